/*
 * Test doubles for the capture library, clock, console and frame channel. Each capture fake
 * records its call as a string in one shared CaptureLog, whose table also answers getConfig, so a
 * test scripts what the camera reports and checks the calls afterwards; recordingViewCapture adds
 * the view-callback entries to the plain table. LocalChannel opens a private channel twice, as
 * service and desktop ends, and eventually polls a condition for a scaled two seconds.
 */
#include "Fakes.h"

#include "testing/TimeScale.h"

#include <algorithm>
#include <thread>
#include <unistd.h>

namespace fakes {

// A source starts at 640x480 with every other setting zero, no callback and status 0; the log is
// one static, so this must run between tests.
void CaptureLog::reset() {
    std::lock_guard<std::mutex> lock(mutex);
    calls.clear();
    std::fill(std::begin(table), std::end(table), 0);
    table[CCC_SRC_WIDTH] = 640;
    table[CCC_SRC_HEIGHT] = 480;
    callback = nullptr;
    status = 0;
}

void CaptureLog::add(std::string call) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(std::move(call));
}

std::vector<std::string> CaptureLog::snapshot() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
}

int CaptureLog::count(const std::string& call) {
    auto c = snapshot();
    return static_cast<int>(std::count(c.begin(), c.end(), call));
}

CaptureLog& captureLog() {
    static CaptureLog log;
    return log;
}

namespace {

void configCamera(int index, int value) {
    auto& log = captureLog();
    log.add("config_camera " + std::to_string(index) + " " + std::to_string(value));
    // Indexes outside 1 to 16 are logged but never stored.
    if (index >= 1 && index <= 16) {
        std::lock_guard<std::mutex> lock(log.mutex);
        // The size a source reports is the test's to choose.
        if (index != CCC_SRC_WIDTH && index != CCC_SRC_HEIGHT) log.table[index] = value;
    }
}
void configCameraSz(int index, const char*) { captureLog().add("config_camera_sz " + std::to_string(index)); }
int getConfig(int index) {
    auto& log = captureLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    return index >= 1 && index <= 16 ? log.table[index] : 0;
}
const char* getConfigSz() { return ""; }
void registerCallback(CaptureFrameCallback cb) {
    auto& log = captureLog();
    log.callback = cb;
    log.add(cb ? "register set" : "register null");
}
bool startPipeline() {
    captureLog().add("start");
    return true;
}
void stopPipeline() { captureLog().add("stop"); }
int cameraStatus() { return captureLog().status; }
void registerViewCallback(CaptureFrameViewCallback cb) { captureLog().add(cb ? "register view set" : "register null"); }
bool writeFrame(const CaptureFrameView* frame, std::uint8_t* dst, std::uint64_t capacity) {
    captureLog().add("write_frame");
    // Copies each 4-byte source pixel's first three bytes into a packed 3-bytes-per-pixel
    // destination row by row, so a 2x1 frame with stride 8 writes 6 bytes; refused when frame is
    // null or capacity is below frame->size.
    if (!frame || capacity < frame->size) return false;
    for (int y = 0; y < frame->height; ++y)
        for (int x = 0; x < frame->width; ++x)
            std::copy_n(frame->pixels + static_cast<std::size_t>(y) * frame->stride + x * 4, 3,
                        dst + (static_cast<std::size_t>(y) * frame->width + x) * 3);
    return true;
}

}  // namespace

camservice::CaptureApi recordingCapture() {
    // The last two entries, view registration and frame writing, are left null.
    return {configCamera,  configCameraSz, getConfig,    getConfigSz, registerCallback,
            startPipeline, stopPipeline,   cameraStatus, nullptr,     nullptr};
}

camservice::CaptureApi recordingViewCapture() {
    auto api = recordingCapture();
    api.register_view_callback = registerViewCallback;
    api.write_frame = writeFrame;
    return api;
}

void SteppedClock::sleepFor(std::chrono::milliseconds duration) {
    // Sleeps at most 2 ms, so long waits in the code under test pass quickly.
    std::this_thread::sleep_for(std::min(duration, std::chrono::milliseconds(2)));
}

void RecordingConsole::print(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    text_ += text;
}

std::string RecordingConsole::text() {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_;
}

LocalChannel::LocalChannel(const std::string& tag, framechannel::ChannelClock desktopClock)
    : names_(framechannel::ChannelNames::withTag(tag + "-" + std::to_string(getpid()))) {
    service = framechannel::FrameChannel::open(names_);
    desktop = framechannel::FrameChannel::open(names_, std::move(desktopClock));
}

LocalChannel::~LocalChannel() {
    // The event and both channel ends are released before the three names are unlinked.
    event_.reset();
    service.reset();
    desktop.reset();
    platform::SharedSegment::unlink(names_.section);
    platform::SharedSegment::unlink(names_.mutex);
    platform::SharedSegment::unlink(names_.event);
}

bool LocalChannel::createRequestEvent() {
    event_ = platform::NamedEvent::create(names_.event);
    return event_ != nullptr;
}
void LocalChannel::resetRequestEvent() {
    if (event_) event_->reset();
}
void LocalChannel::closeRequestEvent() { event_.reset(); }
bool LocalChannel::eventExists() { return event_ != nullptr; }

bool eventually(const std::function<bool()>& condition) {
    // Polls every millisecond for up to two scaled seconds, with one last check after the
    // deadline.
    const auto deadline = std::chrono::steady_clock::now() + senzo::testing::scaled(std::chrono::seconds(2));
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace fakes
