#pragma once
// A server process that a test starts for itself (a sound server, a message bus): started from an
// argument vector with this process's environment, ready once its Unix socket accepts clients,
// killed and reaped when stopped or destroyed.

#include <string>
#include <sys/types.h>
#include <vector>

namespace senzo::testing {

class PrivateDaemon {
public:
    PrivateDaemon() = default;
    ~PrivateDaemon();
    PrivateDaemon(const PrivateDaemon&) = delete;
    PrivateDaemon& operator=(const PrivateDaemon&) = delete;

    // Starts argv (argv[0] looked up on PATH) and waits up to 10 s until `socketPath` accepts a
    // connection. On failure returns false with the reason in *why; nothing is left running.
    bool start(const std::vector<std::string>& argv, const std::string& socketPath, std::string* why);
    void stop();
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

}  // namespace senzo::testing
