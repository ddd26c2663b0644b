#include "platform/Process.h"

#include "ProcessInternal.h"
#include "platform/RuntimeDir.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

int aboveStandardStreams(int fd) {
    if (fd < 0 || fd > 2) return fd;
    return fcntl(fd, F_DUPFD_CLOEXEC, 3);
}

namespace {

using Clock = std::chrono::steady_clock;

// Where a child stands among process groups: in this process's group, leading a group of its
// own (which its descendants join, so they can be killed with it), or leading a session.
enum class Grouping { Inherit, OwnGroup, NewSession };

struct SpawnPlan {
    std::vector<std::string> args;
    std::vector<char*> argvPtrs;

    explicit SpawnPlan(const Argv& argv) : args(argv) {
        for (auto& a : args) argvPtrs.push_back(a.data());
        argvPtrs.push_back(nullptr);
    }
};

// Spawns `path` with stdin from /dev/null and stdout+stderr to `outFd` (or /dev/null when -1).
// Every descriptor above 2 is closed in the child, so only the pipe is inherited.
pid_t spawnWith(const std::string& path, const Argv& argv, int outFd, int keepFd = -1,
                Grouping grouping = Grouping::Inherit) {
    if (argv.empty()) return -1;
    SpawnPlan plan(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    if (keepFd >= 3) {
        // The path is /proc/self/fd/<keepFd>: that descriptor must survive until exec, which
        // resolves the path before close-on-exec closes it, so it is not left open in the child.
        for (int fd = 3; fd < keepFd; ++fd) posix_spawn_file_actions_addclose(&actions, fd);
        posix_spawn_file_actions_addclosefrom_np(&actions, keepFd + 1);
    } else {
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    }

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (grouping == Grouping::NewSession) flags |= POSIX_SPAWN_SETSID;
    if (grouping == Grouping::OwnGroup) {
        posix_spawnattr_setpgroup(&attr, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attr, flags);

    pid_t pid = -1;
    int rc = posix_spawn(&pid, path.c_str(), &actions, &attr, plan.argvPtrs.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) errno = rc;
    return rc == 0 ? pid : -1;
}

void fillStatus(RunResult& r, int status) {
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.termSignal = WTERMSIG(status);
}

}  // namespace

namespace detail {

int waitReap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

int msLeft(Clock::time_point end) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left < 0) return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

}  // namespace detail

using detail::msLeft;
using detail::waitReap;

namespace {

// A pipe whose two ends lie above the standard descriptors (see aboveStandardStreams).
bool openPipe(int fds[2]) {
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    for (int i = 0; i < 2; ++i) {
        const int moved = aboveStandardStreams(fds[i]);
        if (moved != fds[i]) close(fds[i]);
        fds[i] = moved;
    }
    if (fds[0] >= 0 && fds[1] >= 0) return true;
    for (int i = 0; i < 2; ++i)
        if (fds[i] >= 0) close(fds[i]);
    return false;
}

// How often the reading looks whether the child has ended while its output is quiet.
constexpr int kEndCheckMs = 20;

// True once the child has ended; it stays unreaped (a zombie keeps its process group id
// taken, so the group can still be killed safely).
bool hasEnded(pid_t pid) {
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        if (errno != EINTR) return true;  // nothing left to wait for
    return info.si_pid == pid;
}

}  // namespace

RunResult runAndCollect(const Argv& argv, std::chrono::milliseconds deadline, std::size_t keepBytes) {
    RunResult result;
    int fds[2];
    if (!openPipe(fds)) return result;
    pid_t pid = argv.empty() ? -1 : spawnWith(argv[0], argv, fds[1], -1, Grouping::OwnGroup);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return result;
    }
    result.started = true;

    const auto end = Clock::now() + deadline;
    char buf[4096];
    auto keep = [&](ssize_t got) {
        std::size_t room = keepBytes > result.output.size() ? keepBytes - result.output.size() : 0;
        std::size_t take = std::min<std::size_t>(room, static_cast<std::size_t>(got));
        result.output.append(buf, take);
        result.droppedBytes += static_cast<std::size_t>(got) - take;
    };
    // Read until every writer has closed the pipe or the child itself has ended. A descendant it
    // left running may hold the pipe open for ever: once the child has ended, what it wrote is
    // already in the pipe, so that is drained and the reading ends.
    for (;;) {
        const bool ended = hasEnded(pid);
        pollfd p{fds[0], POLLIN, 0};
        const int n = poll(&p, 1, ended ? 0 : std::min(msLeft(end), kEndCheckMs));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n == 0 && ended)) break;  // drained
        if (n > 0) {
            const ssize_t got = read(fds[0], buf, sizeof buf);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;  // end of file: every writer closed
            keep(got);
        }
        if (msLeft(end) == 0) {
            result.timedOut = !ended;
            break;
        }
    }
    close(fds[0]);

    // Output closed; the child normally ends right after. Bound that wait by the deadline too.
    while (!result.timedOut && !hasEnded(pid)) {
        if (msLeft(end) == 0) {
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The child and whatever it left behind in its group; then the child is reaped.
    kill(-pid, SIGKILL);
    fillStatus(result, waitReap(pid));
    return result;
}

struct ChildProcess::Drain {
    std::atomic<bool> stop{false};
    std::thread thread;
};

namespace {

// A program started by /proc/self/fd/N would take "N" as its process name. It is started through
// a link named as its file instead, "<name>" -> "/proc/self/fd/N", made in a folder of its own in
// the private runtime folder (nobody else can change it) and removed once the start is over. The
// child resolves the link itself, while the descriptor is still open in it.
class NamedStart {
public:
    NamedStart(const std::string& argv0, int fd) {
        const auto slash = argv0.rfind('/');
        const std::string name = slash == std::string::npos ? argv0 : argv0.substr(slash + 1);
        if (name.empty() || name == "." || name == ".." || name.size() > NAME_MAX) return;
        const RuntimeDir runtime = privateRuntimeDir();
        if (!runtime.ok()) return;
        std::string folder = runtime.path + "/start-XXXXXX";
        if (!mkdtemp(folder.data())) return;
        folder_ = folder;
        const std::string link = folder + "/" + name;
        if (symlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link.c_str()) == 0) link_ = link;
    }
    ~NamedStart() {
        if (!link_.empty()) unlink(link_.c_str());
        if (!folder_.empty()) rmdir(folder_.c_str());
    }
    NamedStart(const NamedStart&) = delete;
    NamedStart& operator=(const NamedStart&) = delete;

    // The path to start, or empty when no link could be made.
    const std::string& path() const { return link_; }

private:
    std::string folder_;
    std::string link_;
};

}  // namespace

std::unique_ptr<ChildProcess> startProcessImpl(const Argv& argv, int fd, bool fromFd, StartOptions options) {
    if (argv.empty()) return nullptr;
    std::optional<NamedStart> named;
    if (fromFd) named.emplace(argv[0], fd);
    std::string path = !fromFd                  ? argv[0]
                       : !named->path().empty() ? named->path()
                                                : "/proc/self/fd/" + std::to_string(fd);
    int fds[2] = {-1, -1};
    if (options.captureOutput && !openPipe(fds)) return nullptr;
    pid_t pid =
        spawnWith(path, argv, fds[1], fromFd ? fd : -1, options.newSession ? Grouping::NewSession : Grouping::Inherit);
    const int cause = errno;
    if (fds[1] >= 0) close(fds[1]);
    if (pid < 0) {
        if (fds[0] >= 0) close(fds[0]);
        named.reset();
        errno = cause;  // why the start failed, for the caller
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, fds[0]));
}

std::unique_ptr<ChildProcess> startProcess(const Argv& argv, StartOptions options) {
    return startProcessImpl(argv, -1, false, options);
}

std::unique_ptr<ChildProcess> startProcessFromFd(int fd, const Argv& argv, StartOptions options) {
    if (fd < 0) return nullptr;
    const int usable = aboveStandardStreams(fd);
    if (usable < 0) return nullptr;
    auto child = startProcessImpl(argv, usable, true, options);
    const int cause = errno;
    if (usable != fd) close(usable);
    errno = cause;
    return child;
}

int sealedCopy(int fd, const std::string& name, std::string* why) {
    const auto fail = [why](int copy, const std::string& text) {
        const int cause = errno;
        if (copy >= 0) close(copy);
        if (why) *why = text + ": " + std::strerror(cause);
        return -1;
    };
    // Newer kernels may make memory files unrunnable unless asked otherwise; older ones do not
    // know the flag.
    constexpr unsigned kExecutable = 0x0010U;  // MFD_EXEC
    const std::string label = name.substr(0, 200);
    int copy = memfd_create(label.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING | kExecutable);
    if (copy < 0 && errno == EINVAL) copy = memfd_create(label.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (copy < 0) return fail(-1, "cannot make a memory file");
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t got = pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(copy, "cannot read the file");
        if (got == 0) break;
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = write(copy, buffer + put, static_cast<std::size_t>(got - put));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return fail(copy, "cannot fill the memory file");
            put += n;
        }
        at += got;
    }
    if (fcntl(copy, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        return fail(copy, "cannot seal the memory file");
    if (access(("/proc/self/fd/" + std::to_string(copy)).c_str(), X_OK) != 0)
        return fail(copy, "the system does not run programs from memory files");
    return copy;
}

ChildProcess::ChildProcess(pid_t pid, int outFd) : pid_(pid), outFd_(outFd) {}

ChildProcess::~ChildProcess() { terminate(); }

std::optional<std::string> ChildProcess::readFirstLine(std::chrono::milliseconds deadline) {
    if (outFd_ < 0 || drain_) return std::nullopt;
    const auto end = Clock::now() + deadline;
    std::optional<std::string> line;
    char buf[512];
    while (!line) {
        auto nl = pending_.find('\n');
        if (nl != std::string::npos) {
            std::string l = pending_.substr(0, nl);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            line = l;
            break;
        }
        pollfd p{outFd_, POLLIN, 0};
        int n = poll(&p, 1, msLeft(end));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ssize_t got = read(outFd_, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        pending_.append(buf, static_cast<std::size_t>(got));
        if (pending_.size() > 65536) break;  // no line in a sane amount of output
    }
    startDrain();
    return line;
}

void ChildProcess::startDrain() {
    if (drain_ || outFd_ < 0) return;
    drain_ = std::make_unique<Drain>();
    int fd = outFd_;
    Drain* d = drain_.get();
    d->thread = std::thread([fd, d] {
        char buf[4096];
        while (!d->stop.load()) {
            pollfd p{fd, POLLIN, 0};
            int n = poll(&p, 1, 100);
            if (n <= 0) continue;
            ssize_t got = read(fd, buf, sizeof buf);
            if (got == 0 || (got < 0 && errno != EINTR)) break;
        }
    });
}

bool ChildProcess::running() {
    if (status_) return false;
    int status = 0;
    pid_t w = waitpid(pid_, &status, WNOHANG);
    if (w == pid_) {
        status_ = status;
        return false;
    }
    return w == 0;
}

bool ChildProcess::waitFor(std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    while (running()) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void ChildProcess::terminate() {
    if (!status_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        int status = waitReap(pid_);
        status_ = status;
    }
    if (drain_) {
        drain_->stop = true;
        if (drain_->thread.joinable()) drain_->thread.join();
        drain_.reset();
    }
    if (outFd_ >= 0) {
        close(outFd_);
        outFd_ = -1;
    }
}

std::string folderOfLoadedObject(const void* addressInObject) {
    Dl_info info{};
    if (!dladdr(addressInObject, &info) || !info.dli_fname) return {};
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved)) return {};
    std::string p(resolved);
    auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

std::string executableFolder() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string p(buf, static_cast<std::size_t>(n));
    auto slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

}  // namespace platform
