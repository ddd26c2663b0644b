#pragma once
// Bounds in tests on how long something may take, stretched for the build: instrumented code
// (the sanitizer builds) runs several times slower, and a bound that holds on a loaded machine in
// a plain build does not hold there. The same factor stretches the test time-outs
// (SENZO_TEST_TIME_SCALE, cmake/Senzo.cmake). Bounds a rule of the system sets stay as they are.

#include <chrono>

#ifndef SENZO_TEST_TIME_SCALE
#error "SENZO_TEST_TIME_SCALE comes with Senzo::testing"
#endif

namespace senzo::testing {

constexpr int kTimeScale = SENZO_TEST_TIME_SCALE;

template <typename Rep, typename Period>
constexpr std::chrono::duration<Rep, Period> scaled(std::chrono::duration<Rep, Period> bound) {
    return bound * kTimeScale;
}

}  // namespace senzo::testing
