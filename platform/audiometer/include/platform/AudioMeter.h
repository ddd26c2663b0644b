#pragma once
// Whether the default audio output is playing something: one peak reading of the default sink's
// monitor through PulseAudio. Tests install a FakeAudioMeter.

namespace platform {

enum class AudioActivity { Silent, Audible, Unmeasurable };

class AudioMeter {
public:
    virtual ~AudioMeter() = default;
    // Reads the peak once; Unmeasurable when no server answers or a step fails.
    virtual AudioActivity measureDefaultOutput() = 0;
};

// The process-wide meter: the installed fake, else PulseAudio.
AudioMeter& audioMeter();

// Installs a meter (not owned) for tests; nullptr goes back to PulseAudio.
void setAudioMeterForTesting(AudioMeter* fake);

// A peak above this counts as audible.
constexpr float kAudiblePeak = 1e-7f;

// The PulseAudio meter, also usable directly (tests against a private server).
class PulseAudioMeter : public AudioMeter {
public:
    explicit PulseAudioMeter(int timeoutMs = 2500) : m_timeoutMs(timeoutMs) {}
    AudioActivity measureDefaultOutput() override;

private:
    int m_timeoutMs;
};

// Answers what the test sets and counts the readings.
class FakeAudioMeter : public AudioMeter {
public:
    AudioActivity measureDefaultOutput() override {
        ++readings;
        return activity;
    }
    AudioActivity activity = AudioActivity::Silent;
    int readings = 0;
};

}  // namespace platform
