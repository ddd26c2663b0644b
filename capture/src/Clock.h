#pragma once
// Time for pacing and the rate selector: a monotonic millisecond count, so a step of the
// calendar clock can neither stall the reader thread nor hold back the selector. Tests replace
// both the clock and the sleep.

#include <cstdint>

namespace camgrab {

using NowFunction = std::uint64_t (*)();
using SleepFunction = void (*)(std::uint64_t milliseconds);

std::uint64_t nowMs();
void sleepMs(std::uint64_t milliseconds);

// Null restores the real clock / sleep.
void setTimeForTesting(NowFunction now, SleepFunction sleep);

}  // namespace camgrab
