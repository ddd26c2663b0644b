#include "testing/Children.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace senzo::testing {
namespace {

// The whole file, or nothing when it cannot be opened or read: a process that ends meanwhile
// takes its files with it (open fails, or a read fails with ESRCH), and so does any other fault.
std::optional<std::string> readWhole(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            text.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

}  // namespace

std::optional<int> reapChildWithin(pid_t pid, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + scaled(deadline);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return status;
        if (r < 0 || std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int endChild(pid_t pid, std::chrono::milliseconds grace) {
    int status = -1;
    // Only a child of this process is signalled: a number that is none may be another's.
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended != 0) return ended == pid ? status : -1;
    ::kill(pid, SIGTERM);
    if (const auto reaped = reapChildWithin(pid, grace)) return *reaped;
    ::kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

int exitCodeOf(const std::optional<int>& status) { return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1; }

std::vector<pid_t> childrenNamed(pid_t parent, const std::string& name) {
    return childrenNamedIn("/proc", parent, name);
}

std::vector<pid_t> childrenNamedIn(const std::filesystem::path& proc, pid_t parent, const std::string& name) {
    std::vector<pid_t> found;
    std::error_code error;
    // Stepped with an error code: a listing that fails part way gives what it had so far.
    for (std::filesystem::directory_iterator it(proc, error), end; !error && it != end; it.increment(error)) {
        const std::string id = it->path().filename();
        if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto text = readWhole(it->path() / "stat");
        if (!text) continue;
        // pid (comm) state ppid ...; comm may hold spaces and parentheses.
        const auto close = text->rfind(')');
        char state = 0;
        pid_t ppid = 0;
        if (close == std::string::npos || std::sscanf(text->c_str() + close + 1, " %c %d", &state, &ppid) != 2)
            continue;
        if (ppid != parent || state == 'Z') continue;
        // The program name from argv[0].
        const auto cmdline = readWhole(it->path() / "cmdline");
        if (!cmdline || cmdline->empty()) continue;
        const std::string first = cmdline->substr(0, cmdline->find('\0'));
        if (std::filesystem::path(first).filename() == name) found.push_back(static_cast<pid_t>(std::stol(id)));
    }
    return found;
}

std::optional<int> runWithOutputReaderGone(const std::string& path, const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    close(out[0]);
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        dup2(out[1], 1);
        dup2(out[1], 2);
        execv(path.c_str(), args.data());
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return std::nullopt;
    return status;
}

}  // namespace senzo::testing
