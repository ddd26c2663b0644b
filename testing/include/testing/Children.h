#pragma once
// Waiting for child processes in tests.

#include "testing/TimeScale.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <sys/types.h>
#include <thread>

namespace senzo::testing {

// The status (as from waitpid) of a child of this process once it has ended and is reaped;
// nothing at the deadline, or when it is no child of this process (any more). The deadline is
// what an idle machine needs; it stretches by the suite's time scale.
std::optional<int> reapChildWithin(pid_t pid, std::chrono::milliseconds deadline);

// Ends a child of this process the test is done with and reaps it: SIGTERM first, so that a
// program of the build ends as a stopped service does (in the AddressSanitizer build, after its
// leak check, which SIGKILL would skip), and SIGKILL when it has not ended within `grace`
// (stretched by the suite's time scale). The status as from waitpid; -1 when it is no child.
int endChild(pid_t pid, std::chrono::milliseconds grace = std::chrono::milliseconds(1000));

// The exit code in such a status; -1 when there is none or the child did not exit normally.
int exitCodeOf(const std::optional<int>& status);

// Runs the program at `path` with `argv` (argv[0] included), SIGPIPE at its default and its standard output and error a
// pipe whose reader has already gone, and waits for it: its wait status, or nothing when it could
// not be started.
std::optional<int> runWithOutputReaderGone(const std::string& path, const std::vector<std::string>& argv);

// The running processes whose parent is `parent` and that were started as `name` (the file name
// of argv[0]). A process that ends while it is being read is left out.
std::vector<pid_t> childrenNamed(pid_t parent, const std::string& name);
// The same over the process folder `proc` (tests give a folder of their own).
std::vector<pid_t> childrenNamedIn(const std::filesystem::path& proc, pid_t parent, const std::string& name);

// True once `done()` holds, asked every 50 ms; false when the deadline (what an idle machine needs,
// stretched by the suite's time scale) passed first.
template <typename Predicate>
bool within(std::chrono::milliseconds deadline, Predicate done) {
    const auto end = std::chrono::steady_clock::now() + scaled(deadline);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace senzo::testing
