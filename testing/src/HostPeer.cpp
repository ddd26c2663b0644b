/*
 * Runs a helper program as a child whose stdin and stdout are pipes, and talks to it one line at a
 * time. start spawns it and can wait for a greeting line. readLine keeps partial reads in pending_
 * between calls, and ask writes one command and reads one reply. end, kill, waitExit and quit reap
 * the child and set pid_ to -1, which the destructor checks before ending it.
 */
#include "testing/HostPeer.h"

#include "testing/Children.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace senzo::testing {

std::unique_ptr<HostPeer> HostPeer::start(const std::vector<std::string>& args, const std::string& greeting) {
    if (args.empty()) return nullptr;
    int toChild[2], fromChild[2];
    // Close-on-exec keeps the parent's pipe ends out of the child; the dup2 actions below give the
    // child its own copies as descriptors 0 and 1, which do not carry the flag.
    if (pipe2(toChild, O_CLOEXEC) != 0) return nullptr;
    if (pipe2(fromChild, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does no PATH search, so args[0] must be a path to the program.
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends, so a read on fromChild sees end of file once the child
    // exits.
    close(toChild[0]);
    close(fromChild[1]);
    if (rc != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return nullptr;
    }
    std::unique_ptr<HostPeer> peer(new HostPeer(pid, toChild[1], fromChild[0], args[0]));
    // On a missing or different greeting the function returns null, and the unique_ptr's
    // destructor then ends the child and closes both pipes.
    if (!greeting.empty() && peer->readLine(std::chrono::milliseconds(10000)) != std::optional<std::string>(greeting))
        return nullptr;
    return peer;
}

HostPeer::~HostPeer() {
    if (pid_ > 0) end();
    close(in_);
    close(out_);
}

// Returns the next line without its newline. Bytes after that newline stay in pending_ for the
// next call. Returns nullopt on timeout, end of file or a read error.
std::optional<std::string> HostPeer::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + scaled(timeout);
    for (;;) {
        const auto nl = pending_.find('\n');
        if (nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        // Clamped at zero, because a negative poll timeout would wait forever.
        const auto left = std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                     deadline - std::chrono::steady_clock::now()));
        pollfd p{out_, POLLIN, 0};
        // Past the deadline it still takes what has already come.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            // A poll that fails or times out while time is left is retried.
            if (left.count() == 0) return std::nullopt;
            continue;
        }
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return std::nullopt;
        pending_.append(buf, static_cast<std::size_t>(n));
    }
}

// A short write or a missing reply both come back as "<no answer>".
std::string HostPeer::ask(const std::string& command, std::chrono::milliseconds timeout) {
    const std::string line = command + "\n";
    if (write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "<no answer>";
    return readLine(timeout).value_or("<no answer>");
}

// Retries waitpid only on EINTR. Returns the raw wait status, or -1 if waitpid failed.
int HostPeer::killAndReap() {
    int status = -1;
    ::kill(pid_, SIGKILL);
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
}

int HostPeer::end() {
    const int status = endChild(pid_);
    // Death by SIGKILL is logged, since the message takes it to mean the child outlived the
    // gentler stop in endChild.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        std::fprintf(stderr, "HostPeer: %s (pid %d) did not end on SIGTERM; killed\n", program_.c_str(),
                     static_cast<int>(pid_));
    pid_ = -1;
    return status;
}

void HostPeer::kill() {
    if (pid_ > 0) killAndReap();
}

void HostPeer::signal(int sig) {
    if (pid_ > 0) ::kill(pid_, sig);
}

// Polls waitpid every 10 ms until the scaled deadline. On timeout the child keeps running and pid_
// is left as is.
std::optional<int> HostPeer::waitExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + scaled(timeout);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            return status;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        struct timespec pause = {0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

// The write's result is ignored. If the child does not exit in time, the call falls back to end().
// Returns -1 when the child is already reaped.
int HostPeer::quit(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return -1;
    (void)!write(in_, "quit\n", 5);
    if (const auto status = waitExit(timeout)) return *status;
    std::fprintf(stderr, "HostPeer: %s (pid %d) did not end within %lld ms of \"quit\"; ended\n", program_.c_str(),
                 static_cast<int>(pid_), static_cast<long long>(scaled(timeout).count()));
    return end();
}

}  // namespace senzo::testing
