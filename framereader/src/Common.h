#pragma once
// Process-wide state of the frame reader (status code, callback slots), its logger and text helpers.

#include "framereader/Framepump.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace SDKTemplate {

// Status codes as GetMCStatus reports them.
enum Status : std::int32_t {
    kLoaded = 0,
    kFrameHandled = 1,
    kStartEntered = 2,
    kNoSourceGroup = 3,
    kKindNotSupported = 4,
    kStopped = 5,
    kFrameWithoutPicture = 6,
    kCaptureStartFailed = 7
};

struct Slots {
    std::atomic<std::int32_t> status{kLoaded};
    std::atomic<LoggerCallback> logger{nullptr};
    std::atomic<SelectFrameSourceCallback> groupChooser{nullptr};
    std::atomic<SelectFrameSourceCallback> sourceChooser{nullptr};
    std::atomic<SelectFrameFormatCallback> formatChooser{nullptr};
};
Slots& slots();
inline void setStatus(std::int32_t s) { slots().status.store(s); }

// Ends a start sequence at the step where a chooser gave an index outside its list.
struct StartAborted : std::runtime_error {
    StartAborted() : std::runtime_error("index outside the list") {}
};

// Numbered log lines: "[n] hh:mm:ss : message"; a line written while no logger is set is dropped
// but still takes its number.
class SimpleLogger {
public:
    void log(const std::string& message);

private:
    std::atomic<std::uint32_t> counter_{0};
};

std::u16string toUtf16(const std::string& utf8);
std::string toUtf8(const std::u16string& text);

// The wait for the first source group sleeps through this (tests replace it).
using Sleeper = std::function<void(std::chrono::milliseconds)>;
void setGroupWaitSleeper(Sleeper sleeper);  // null restores the real sleep
void groupWaitSleep(std::chrono::milliseconds duration);

}  // namespace SDKTemplate
