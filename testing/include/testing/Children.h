#pragma once
// Waiting for child processes in tests.

#include <chrono>
#include <optional>
#include <sys/types.h>

namespace senzo::testing {

// The status (as from waitpid) of a child of this process once it has ended and is reaped;
// nothing at the deadline, or when it is no child of this process (any more).
std::optional<int> reapChildWithin(pid_t pid, std::chrono::milliseconds deadline);

// The exit code in such a status; -1 when there is none or the child did not exit normally.
int exitCodeOf(const std::optional<int>& status);

}  // namespace senzo::testing
