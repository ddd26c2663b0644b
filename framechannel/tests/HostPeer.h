#pragma once
// A test host driven line by line over its standard input and output.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

class HostPeer {
public:
    // Starts the program and waits for its greeting; null when it does not greet in time.
    static std::unique_ptr<HostPeer> start(const std::string& path);
    ~HostPeer();

    // Sends one command and returns the answer line ("<no answer>" when none came in time).
    std::string ask(const std::string& command,
                    std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    void kill();  // SIGKILL and reap
    int quit();   // asks it to end; the exit status as from waitpid

private:
    HostPeer(pid_t pid, int in, int out) : pid_(pid), in_(in), out_(out) {}
    pid_t pid_;
    int in_;
    int out_;
    std::string pending_;
};
