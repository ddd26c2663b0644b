#pragma once
// A program driven line by line over its standard input and output (standard error is
// inherited), e.g. a test host that answers one line per command.

#include "testing/TimeScale.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace senzo::testing {

class HostPeer {
public:
    // Starts argv[0] with this process's environment and waits up to ten seconds for the
    // greeting line (none when empty); null when it does not start or greet. Every wait here is
    // what an idle machine needs, stretched by the suite's time scale.
    static std::unique_ptr<HostPeer> start(const std::vector<std::string>& argv, const std::string& greeting = "hello");
    static std::unique_ptr<HostPeer> start(const std::string& path) { return start(std::vector<std::string>{path}); }
    // Ends a peer still running as endChild does (testing/Children.h): SIGTERM, SIGKILL after a
    // grace.
    ~HostPeer();

    pid_t pid() const { return pid_; }
    void signal(int sig);
    // Waits for its own end; the status as from waitpid, nothing at the deadline.
    std::optional<int> waitExit(std::chrono::milliseconds timeout);

    // Sends one command and returns the answer line ("<no answer>" when none came in time).
    std::string ask(const std::string& command, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    // The next line; with a timeout of 0, only one that has already come.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    void kill();  // SIGKILL and reap, as a crash ends it
    // Asks it to end ("quit") and waits up to `timeout` (stretched) for that: the status as from
    // waitpid. A peer that has not ended by then is ended as the destructor does, and says so on
    // standard error: a hung peer ends its test with a failure, not in a wait without end.
    int quit(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

private:
    HostPeer(pid_t pid, int in, int out, std::string program)
        : pid_(pid), in_(in), out_(out), program_(std::move(program)) {}
    // SIGKILL and reap a running peer: the status as from waitpid (-1 when none came).
    int killAndReap();
    // End a running peer as the destructor does: the status as from waitpid.
    int end();
    pid_t pid_;
    int in_;
    int out_;
    std::string program_;
    std::string pending_;
};

}  // namespace senzo::testing
