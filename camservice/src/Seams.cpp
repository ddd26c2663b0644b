/*
 * Supplies the real clock and console behind the ServiceClock and Console seams; each accessor
 * hands out one function-local static, built on its first call and shared by every caller.
 */
#include "camservice/Seams.h"

#include <cstdio>
#include <thread>
#include <time.h>

namespace camservice {
namespace {

class SystemClock : public ServiceClock {
public:
    std::int64_t monotonicSeconds() override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        // Whole seconds only, since the nanosecond part is dropped.
        return ts.tv_sec;
    }
    void sleepFor(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

class StandardOutput : public Console {
public:
    void print(const std::string& text) override {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
};

}  // namespace

ServiceClock& systemClock() {
    static SystemClock clock;
    return clock;
}

Console& standardOutput() {
    static StandardOutput out;
    return out;
}

}  // namespace camservice
