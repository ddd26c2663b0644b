#pragma once
// Bounds in tests on how long something may take, stretched for the build and for the machine:
// instrumented code (the sanitizer builds) runs several times slower, and so does everything on a
// machine busy with more than it has processors for. A bound that holds on an idle machine in a
// plain build does not hold there, and the test would fail for no fault. Bounds a rule of the
// system sets stay as they are.
//
// The factor is the build's (SENZO_TEST_TIME_SCALE, cmake/Senzo.cmake, which also stretches the
// test time-outs) times the machine's: the load of the last minute per processor, rounded up
// (1 on a machine with processors to spare), or the whole number in the environment variable
// SENZO_TEST_LOAD_SCALE when that is set. Each test runs in a process of its own, so the load is
// read as the test starts.

#include <chrono>

#if !defined(SENZO_TEST_TIME_SCALE) || !defined(SENZO_TEST_MOST_LOAD_SCALE)
#error "SENZO_TEST_TIME_SCALE and SENZO_TEST_MOST_LOAD_SCALE come with Senzo::testing"
#endif

namespace senzo::testing {

constexpr int kBuildTimeScale = SENZO_TEST_TIME_SCALE;
// The machine's part can stretch a bound at most this many times: past that, a test would
// rather meet its time-out than wait on. CTest's time-outs lie past what it can reach
// (cmake/Senzo.cmake).
constexpr int kMostLoadScale = SENZO_TEST_MOST_LOAD_SCALE;

// The machine's part of the factor, read once per process.
int loadTimeScale();
// The factor from SENZO_TEST_LOAD_SCALE's value (null when unset), else from the load average
// text ("/proc/loadavg") and the number of processors.
int loadTimeScaleOf(const char* setting, const char* loadAverage, long processors);

inline int timeScale() { return kBuildTimeScale * loadTimeScale(); }

template <typename Rep, typename Period>
std::chrono::duration<Rep, Period> scaled(std::chrono::duration<Rep, Period> bound) {
    return bound * timeScale();
}

}  // namespace senzo::testing
