// Reading a child's output once, waiting for it without a deadline, and letting it go.

#include "platform/Process.h"

#include "ProcessInternal.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform {

std::string ChildProcess::readOnce(std::size_t maxBytes, std::chrono::milliseconds deadline) {
    if (maxBytes == 0) return {};
    if (!pending_.empty()) {  // left over from readFirstLine
        std::string part = pending_.substr(0, maxBytes);
        pending_.erase(0, part.size());
        return part;
    }
    if (outFd_ < 0 || drain_) return {};
    const auto end = std::chrono::steady_clock::now() + deadline;
    std::string got(maxBytes, '\0');
    for (;;) {
        pollfd p{outFd_, POLLIN, 0};
        const int n = poll(&p, 1, detail::msLeft(end));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        const ssize_t r = read(outFd_, got.data(), maxBytes);
        if (r < 0 && errno == EINTR) continue;
        got.resize(r > 0 ? static_cast<std::size_t>(r) : 0);
        return got;
    }
}

int ChildProcess::wait() {
    if (!status_ && pid_ > 0) {
        const int status = detail::waitReap(pid_);
        if (status < 0) return -1;
        status_ = status;
    }
    return status_.value_or(-1);
}

int openProcessEnd(pid_t pid) { return pid > 0 ? static_cast<int>(syscall(SYS_pidfd_open, pid, 0)) : -1; }

void killUnlessEndedWithin(int processEnd, std::chrono::milliseconds grace) {
    if (processEnd < 0) return;
    // Through the descriptor, never the pid: one reaped meanwhile names nobody, not its successor.
    const auto killUnlessEnded = [](int end, std::chrono::milliseconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            pollfd p{end, POLLIN, 0};
            const int n = poll(&p, 1, detail::msLeft(until));
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) syscall(SYS_pidfd_send_signal, end, SIGKILL, nullptr, 0);
            break;
        }
        close(end);
    };
    try {
        std::thread(killUnlessEnded, processEnd, grace).detach();
    } catch (const std::system_error&) {
        killUnlessEnded(processEnd, std::chrono::milliseconds(0));
    }
}

void letGo(std::unique_ptr<ChildProcess> child) {
    if (!child) return;
    if (!child->status_ && child->pid_ > 0) {
        const pid_t pid = child->pid_;
        try {
            // Only this pid: waitpid(-1) would take other children's exit codes from their owners.
            std::thread([pid] { detail::waitReap(pid); }).detach();
        } catch (const std::system_error&) {
            // No thread for the wait: the child runs on and is reaped by whoever inherits it
            // once this process ends.
        }
        child->pid_ = -1;  // from here on nothing may signal or wait for it
    }
    child->terminate();  // with no pid left this only closes the pipe and stops its drain
}

}  // namespace platform
