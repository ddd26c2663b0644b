#pragma once
// Helpers shared by the process layer's source files.

#include <chrono>
#include <sys/types.h>

namespace platform::detail {

// waitpid without a deadline, retried on EINTR; the status, or -1 when it cannot be waited for.
int waitReap(pid_t pid);

// Milliseconds left until `end`, clamped to 0..INT_MAX, for poll().
int msLeft(std::chrono::steady_clock::time_point end);

}  // namespace platform::detail
