/*
 * Routes nowMs and sleepMs through atomic function pointers that start at steady_clock
 * milliseconds and a real thread sleep. setTimeForTesting swaps either one, and a null argument
 * puts the real one back.
 */
#include "Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace camgrab {
namespace {

std::uint64_t steadyNow() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

void realSleep(std::uint64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::atomic<NowFunction> nowFn{steadyNow};
std::atomic<SleepFunction> sleepFn{realSleep};

}  // namespace

std::uint64_t nowMs() { return nowFn.load()(); }

void sleepMs(std::uint64_t milliseconds) { sleepFn.load()(milliseconds); }

void setTimeForTesting(NowFunction now, SleepFunction sleep) {
    nowFn = now ? now : steadyNow;
    sleepFn = sleep ? sleep : realSleep;
}

}  // namespace camgrab
