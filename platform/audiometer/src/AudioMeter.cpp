/*
 * Measures whether the default PulseAudio sink is playing by recording peak-detected values from
 * its monitor source. PeakReading drives a private pa_mainloop through three bounded waits in
 * order: the context becoming ready, the server info naming the default sink, and at least one
 * value arriving on a record stream from that sink's monitor. All three waits share one deadline
 * set at construction. The callbacks onServerInfo and onRead fill the fields the waits poll. A
 * failing step prints a FAILURE line and gives Unmeasurable, and audioMeter hands out an installed
 * fake instead of the static PulseAudio meter.
 */
#include "platform/AudioMeter.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// One blocking measurement on a private main loop; every wait is bounded by the deadline.
class PeakReading {
public:
    // The deadline is fixed here, so the timeout covers the whole run, not each wait; for example,
    // of 2500 ms, 2000 spent connecting leaves 500 for the rest.
    explicit PeakReading(int timeoutMs) : m_deadline(Clock::now() + std::chrono::milliseconds(timeoutMs)) {}

    int failureCode() const { return m_failureCode; }

    // Stream, then context, then loop: each was made from the next one, and an early failure
    // leaves the later members null, which the checks skip.
    ~PeakReading() {
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop) pa_mainloop_free(m_loop);
    }

    AudioActivity run() {
        m_loop = pa_mainloop_new();
        if (!m_loop) return fail(__LINE__, "pa_mainloop_new()");
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "senzo-audio-meter");
        if (!m_context) return fail(__LINE__, "pa_context_new(api, \"senzo-audio-meter\")");
        // With NOAUTOSPAWN, a missing server makes the connect or the wait fail instead of a
        // server being started.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return fail(__LINE__, "pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr)");
        // The wait stops on READY or on any failed or terminated state, so the state is checked
        // again afterwards to tell the two apart.
        if (!waitFor([this] {
                const pa_context_state_t s = pa_context_get_state(m_context);
                return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
            }) ||
            pa_context_get_state(m_context) != PA_CONTEXT_READY)
            return fail(__LINE__, "pa_context_get_state(context) == PA_CONTEXT_READY");

        pa_operation* op = pa_context_get_server_info(m_context, &PeakReading::onServerInfo, this);
        if (!op) return fail(__LINE__, "pa_context_get_server_info(context, onServerInfo, this)");
        // onServerInfo sets the flag even when no info or no default sink came, so the wait ends
        // and the empty monitor name reports the failure.
        const bool answered = waitFor([this] { return m_haveServerInfo; });
        pa_operation_unref(op);
        if (!answered || m_monitor.empty()) return fail(__LINE__, "default_sink_name of pa_server_info");

        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_FLOAT32NE;
        spec.channels = 1;
        // A mono float stream at a low rate: with PEAK_DETECT each value delivered is a peak over
        // its interval, not an audio sample.
        spec.rate = 25;  // one peak value per 40 ms
        m_stream = pa_stream_new(m_context, "senzo-peak", &spec, nullptr);
        if (!m_stream) return fail(__LINE__, "pa_stream_new(context, \"senzo-peak\", &spec, nullptr)");
        pa_stream_set_read_callback(m_stream, &PeakReading::onRead, this);
        pa_buffer_attr attr;
        // Filling with 0xff sets every field to (uint32_t)-1, which PulseAudio reads as the server
        // default. Only fragsize is then set, to one float, so each peak is delivered as soon as
        // it exists.
        std::memset(&attr, 0xff, sizeof attr);
        attr.fragsize = sizeof(float);
        const auto flags =
            static_cast<pa_stream_flags_t>(PA_STREAM_PEAK_DETECT | PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
        if (pa_stream_connect_record(m_stream, m_monitor.c_str(), &attr, flags) < 0)
            return fail(__LINE__, "pa_stream_connect_record(stream, monitor, &attr, PA_STREAM_PEAK_DETECT)");
        // Ends when kSamplesWanted values have arrived or the stream has failed; zero values is a
        // failure whether time ran out or the stream broke.
        if (!waitFor(
                [this] { return m_samples >= kSamplesWanted || !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)); }) ||
            m_samples == 0)
            return fail(__LINE__, "pa_stream_peek(stream, &data, &bytes)");
        // For example, a peak of 0.3 gives Audible and an idle monitor's 0 gives Silent.
        return m_peak > kAudiblePeak ? AudioActivity::Audible : AudioActivity::Silent;
    }

private:
    static constexpr int kSamplesWanted = 1;

    // Runs the loop one iteration at a time until done() holds, passing the time left in
    // microseconds as the poll timeout, so a quiet server cannot hold the wait past the deadline.
    // Returns false on timeout or on any loop error.
    template <typename Done>
    bool waitFor(Done done) {
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(m_deadline - Clock::now()).count();
            if (left <= 0) return false;
            if (pa_mainloop_prepare(m_loop, static_cast<int>(left)) < 0 || pa_mainloop_poll(m_loop) < 0 ||
                pa_mainloop_dispatch(m_loop) < 0)
                return false;
        }
        return true;
    }

    static void onServerInfo(pa_context*, const pa_server_info* info, void* self) {
        auto* me = static_cast<PeakReading*>(self);
        if (info && info->default_sink_name) me->m_monitor = std::string(info->default_sink_name) + ".monitor";
        me->m_haveServerInfo = true;
    }

    // Drains every readable fragment: each peek must be followed by a drop before the next peek.
    static void onRead(pa_stream* stream, size_t, void* self) {
        auto* me = static_cast<PeakReading*>(self);
        const void* data = nullptr;
        size_t bytes = 0;
        while (pa_stream_readable_size(stream) > 0) {
            if (pa_stream_peek(stream, &data, &bytes) < 0) return;
            // A zero size means nothing is buffered, and no drop may follow then.
            if (bytes == 0) break;
            if (data) {  // null data with a size marks a hole in the stream
                const auto* samples = static_cast<const float*>(data);
                for (size_t i = 0; i < bytes / sizeof(float); ++i) {
                    // Keeps the largest magnitude, so a negative swing counts as much as a
                    // positive one; every value read is counted.
                    me->m_peak = std::max(me->m_peak, samples[i] < 0 ? -samples[i] : samples[i]);
                    ++me->m_samples;
                }
            }
            pa_stream_drop(stream);
        }
    }

    // The failing step's line: its code in hexadecimal and decimal, where and which call.
    AudioActivity fail(int line, const char* call) {
        // Without a context there is no PulseAudio errno to ask, so PA_ERR_UNKNOWN is reported.
        int code = m_context ? pa_context_errno(m_context) : PA_ERR_UNKNOWN;
        if (code == PA_OK) code = PA_ERR_TIMEOUT;  // a wait that ran out leaves no error behind
        // Kept so the caller can read the code after run returns.
        m_failureCode = code;
        std::printf("FAILURE 0x%08X (%i) at line %d of windowsSoundCheck: %s (%s)\n", static_cast<unsigned>(code), code,
                    line, call, pa_strerror(code));
        return AudioActivity::Unmeasurable;
    }

    Clock::time_point m_deadline;
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_haveServerInfo = false;
    std::string m_monitor;
    float m_peak = 0.0f;
    int m_samples = 0;
    int m_failureCode = 0;
};

// Not owned; set only through setAudioMeterForTesting.
AudioMeter* g_fake = nullptr;

}  // namespace

AudioActivity PulseAudioMeter::measureDefaultOutput() {
    // A fresh reading for each call: no connection survives between measurements, and the
    // destructor closes everything before this returns.
    PeakReading reading(m_timeoutMs);
    const AudioActivity activity = reading.run();
    m_lastFailure = reading.failureCode();
    return activity;
}

AudioMeter& audioMeter() {
    // Created on the first call with the default 2500 ms timeout, and returned only while no fake
    // is installed.
    static PulseAudioMeter pulse;
    return g_fake ? *g_fake : static_cast<AudioMeter&>(pulse);
}

void setAudioMeterForTesting(AudioMeter* fake) { g_fake = fake; }

}  // namespace platform
