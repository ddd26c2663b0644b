#include "platform/Process.h"

#include "ProcessInternal.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/syscall.h>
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

// The signals a child starts with at their default action, whatever this process does with them
// (every program of ours ignores SIGPIPE).
sigset_t childDefaultSignals() {
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    return defaults;
}

// Spawns `path` with stdin from /dev/null, stdout to `outFd` and stderr to `errFd` (each
// /dev/null when -1). Every descriptor above 2 is closed in the child, so only the pipe is
// inherited.
pid_t spawnWith(const std::string& path, const Argv& argv, int outFd, int errFd,
                Grouping grouping = Grouping::Inherit) {
    if (argv.empty()) return -1;
    SpawnPlan plan(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    for (const auto& [fd, target] : {std::pair{outFd, 1}, std::pair{errFd, 2}}) {
        if (fd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, fd, target);
        } else {
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
        }
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    const sigset_t defaults = childDefaultSignals();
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
    pid_t pid = argv.empty() ? -1 : spawnWith(argv[0], argv, fds[1], fds[1], Grouping::OwnGroup);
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
    // The start of what came, when kept (keepErrorText).
    bool keepsText = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::string text;
    bool textDone = false;

    void take(const char* bytes, std::size_t size) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (textDone) return;
        text.append(bytes, std::min(size, kErrorTextLimit - text.size()));
        if (text.size() < kErrorTextLimit) return;
        textDone = true;
        changed.notify_all();
    }
    void finish() {
        const std::lock_guard<std::mutex> lock(mutex);
        textDone = true;
        changed.notify_all();
    }
};

namespace {

// What the child of a start from a descriptor needs, all made before the fork: between fork and
// exec the child of a threaded process may only make system calls.
struct DescriptorStart {
    int programFd = -1;  // close-on-exec, above 2
    int nullIn = -1;     // /dev/null for reading, above 2
    int output = -1;     // standard output: the capture pipe or /dev/null, above 2
    int errors = -1;     // standard error: the capture pipe or /dev/null, above 2
    int inherited = -1;  // close-on-exec, above 2, left open for the program; or -1
    int report = -1;     // write end of the close-on-exec pipe that carries a failed start's errno
    Grouping grouping = Grouping::Inherit;
    sigset_t defaults;
    char* const* argv = nullptr;
    char* const* envp = nullptr;
    long openMax = 0;
};

// The child's side: the same set-up posix_spawn gives a start from a path, then execveat on the
// descriptor itself, so no name in any folder stands between the check and the start.
[[noreturn]] void execInChild(const DescriptorStart& s) {
    // Handlers of this process never run in the child; the mask is still full here (see below).
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig) {
        if (sig == SIGKILL || sig == SIGSTOP) continue;
        struct sigaction now {};
        if (sigaction(sig, nullptr, &now) != 0) continue;
        const bool caught = now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN;
        if (caught || sigismember(&s.defaults, sig)) sigaction(sig, &byDefault, nullptr);
    }
    bool ready = true;
    if (s.grouping == Grouping::NewSession) ready = setsid() >= 0;
    if (s.grouping == Grouping::OwnGroup) ready = setpgid(0, 0) == 0;
    ready = ready && dup2(s.nullIn, 0) == 0 && dup2(s.output, 1) == 1 && dup2(s.errors, 2) == 2;
    // Everything above the standard streams closes at exec, the program's descriptor included,
    // except the one the program is to inherit.
    if (ready && close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        for (long fd = 3; fd < s.openMax; ++fd) fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    if (ready && s.inherited >= 0) ready = fcntl(s.inherited, F_SETFD, 0) == 0;
    sigset_t none;
    sigemptyset(&none);
    if (ready) {
        sigprocmask(SIG_SETMASK, &none, nullptr);
        syscall(SYS_execveat, s.programFd, "", s.argv, s.envp, AT_EMPTY_PATH);
    }
    const int cause = errno;
    [[maybe_unused]] const ssize_t reported = write(s.report, &cause, sizeof cause);
    _exit(127);
}

// This process's environment with `folder` put first in LD_LIBRARY_PATH.
std::vector<std::string> withLibraryFolder(const std::string& folder) {
    constexpr std::string_view kName = "LD_LIBRARY_PATH=";
    std::vector<std::string> env;
    std::string paths = folder;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry(*e);
        if (entry.compare(0, kName.size(), kName) != 0) {
            env.emplace_back(entry);
        } else if (entry.size() > kName.size()) {
            paths += ":" + std::string(entry.substr(kName.size()));
        }
    }
    env.push_back(std::string(kName) + paths);
    return env;
}

// Starts the program open as `programFd` (close-on-exec, above 2); the child's pid, or -1 with
// errno saying why. posix_spawn can only start a path, so this forks and sets the child up as
// spawnWith does; the parent learns of a failed exec through a close-on-exec pipe.
pid_t spawnFromFd(int programFd, const Argv& argv, int outFd, int errFd, Grouping grouping,
                  const std::string& libraryFolder) {
    SpawnPlan plan(argv);
    DescriptorStart s;
    s.programFd = programFd;
    s.grouping = grouping;
    s.defaults = childDefaultSignals();
    s.argv = plan.argvPtrs.data();
    s.envp = environ;
    s.openMax = sysconf(_SC_OPEN_MAX);
    const auto openAbove = [](const char* path, int flags) {
        const int fd = open(path, flags | O_CLOEXEC);
        const int moved = aboveStandardStreams(fd);
        if (moved != fd) close(fd);
        return moved;
    };
    std::vector<std::string> env;
    std::vector<char*> envPtrs;
    if (!libraryFolder.empty()) {
        // The loader knows the folder by the descriptor the child inherits: a name that holds
        // no separator, whatever the folder's own name holds.
        s.inherited = openAbove(libraryFolder.c_str(), O_PATH | O_DIRECTORY);
        if (s.inherited < 0) return -1;
        env = withLibraryFolder("/proc/self/fd/" + std::to_string(s.inherited));
        for (auto& e : env) envPtrs.push_back(e.data());
        envPtrs.push_back(nullptr);
        s.envp = envPtrs.data();
    }
    s.nullIn = openAbove("/dev/null", O_RDONLY);
    const int nullOut = outFd >= 0 && errFd >= 0 ? -1 : openAbove("/dev/null", O_WRONLY);
    s.output = outFd >= 0 ? outFd : nullOut;
    s.errors = errFd >= 0 ? errFd : nullOut;
    int report[2] = {-1, -1};
    pid_t pid = -1;
    const bool prepared = s.nullIn >= 0 && s.output >= 0 && s.errors >= 0 && openPipe(report);
    int cause = errno;
    if (prepared) {
        s.report = report[1];
        // No signal may reach a handler of this process in the child before they are reset.
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        pid = fork();
        if (pid == 0) execInChild(s);
        cause = errno;
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        close(report[1]);
    }
    for (int fd : {s.nullIn, nullOut, s.inherited})
        if (fd >= 0) close(fd);
    if (pid > 0) {
        int failed = 0;
        ssize_t got;
        while ((got = read(report[0], &failed, sizeof failed)) < 0 && errno == EINTR) {
        }
        if (got == static_cast<ssize_t>(sizeof failed)) {  // the exec failed; the child has ended
            waitReap(pid);
            pid = -1;
            cause = failed;
        }
    }
    if (report[0] >= 0) close(report[0]);
    errno = cause;
    return pid;
}

// A script's interpreter opens the file again by name (/dev/fd/N), which a descriptor closed at
// exec no longer has, and leaving it open would hand the checked file to whatever runs: only
// programs start from a descriptor.
bool isScript(int fd) {
    char head[2];
    return pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) && head[0] == '#' && head[1] == '!';
}

}  // namespace

std::unique_ptr<ChildProcess> startProcessImpl(const Argv& argv, int fd, bool fromFd, StartOptions options) {
    if (argv.empty()) return nullptr;
    int fds[2] = {-1, -1};
    const bool keepErrors = options.keepErrorText && !options.captureOutput;
    if ((options.captureOutput || keepErrors) && !openPipe(fds)) return nullptr;
    const int outFd = options.captureOutput ? fds[1] : -1;
    const Grouping grouping = options.newSession ? Grouping::NewSession : Grouping::Inherit;
    const pid_t pid = fromFd ? spawnFromFd(fd, argv, outFd, fds[1], grouping, options.libraryFolder)
                             : spawnWith(argv[0], argv, outFd, fds[1], grouping);
    const int cause = errno;
    if (fds[1] >= 0) close(fds[1]);
    if (pid < 0) {
        if (fds[0] >= 0) close(fds[0]);
        errno = cause;  // why the start failed, for the caller
        return nullptr;
    }
    std::unique_ptr<ChildProcess> child(new ChildProcess(pid, fds[0]));
    if (keepErrors) child->startDrain(true);
    return child;
}

std::unique_ptr<ChildProcess> startProcess(const Argv& argv, StartOptions options) {
    return startProcessImpl(argv, -1, false, options);
}

std::unique_ptr<ChildProcess> startProcessFromFd(int fd, const Argv& argv, StartOptions options) {
    if (fd < 0) return nullptr;
    if (isScript(fd)) {
        errno = ENOEXEC;
        return nullptr;
    }
    const int usable = aboveStandardStreams(fd);
    if (usable < 0) return nullptr;
    auto child = startProcessImpl(argv, usable, true, options);
    const int cause = errno;
    if (usable != fd) close(usable);
    errno = cause;
    return child;
}

namespace {

// The bytes of `fd` from its start in a new sealed memory file made with `kindFlag` (retried
// without it on kernels that do not know it). More than `maxBytes` is refused before it is copied.
int sealedMemoryCopy(int fd, const std::string& name, unsigned kindFlag, std::uint64_t maxBytes, std::string* why) {
    const auto refuse = [why](int copy, const std::string& text) {
        if (copy >= 0) close(copy);
        if (why) *why = text;
        return -1;
    };
    // strerror is taken before close can change errno.
    const auto fail = [&refuse](int copy, const std::string& text) {
        return refuse(copy, text + ": " + std::strerror(errno));
    };
    const std::string label = name.substr(0, 200);
    int copy = memfd_create(label.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING | kindFlag);
    if (copy < 0 && errno == EINVAL) copy = memfd_create(label.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (copy < 0) return fail(-1, "cannot make a memory file");
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t got = pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(copy, "cannot read the file");
        if (got == 0) break;
        if (static_cast<std::uint64_t>(at) + static_cast<std::uint64_t>(got) > maxBytes)
            return refuse(copy, "larger than " + std::to_string(maxBytes) + " bytes");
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
    return copy;
}

}  // namespace

int sealedCopy(int fd, const std::string& name, std::string* why) {
    // Newer kernels may make memory files unrunnable unless asked otherwise.
    constexpr unsigned kExecutable = 0x0010U;  // MFD_EXEC
    const int copy = sealedMemoryCopy(fd, name, kExecutable, std::numeric_limits<std::uint64_t>::max(), why);
    if (copy < 0) return -1;
    if (access(("/proc/self/fd/" + std::to_string(copy)).c_str(), X_OK) != 0) {
        if (why) *why = std::string("the system does not run programs from memory files: ") + std::strerror(errno);
        close(copy);
        return -1;
    }
    return copy;
}

int sealedDataCopy(int fd, const std::string& name, std::uint64_t maxBytes, std::string* why) {
    // Data is never run: unrunnable where the kernel knows how, which systems that allow no
    // runnable memory files demand.
    constexpr unsigned kNoExec = 0x0008U;  // MFD_NOEXEC_SEAL
    return sealedMemoryCopy(fd, name, kNoExec, maxBytes, why);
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

void ChildProcess::startDrain(bool keepErrorText) {
    if (drain_ || outFd_ < 0) return;
    drain_ = std::make_unique<Drain>();
    drain_->keepsText = keepErrorText;
    int fd = outFd_;
    Drain* d = drain_.get();
    d->thread = std::thread([fd, d] {
        char buf[4096];
        while (!d->stop.load()) {
            pollfd p{fd, POLLIN, 0};
            int n = poll(&p, 1, 100);
            if (n <= 0) continue;
            ssize_t got = read(fd, buf, sizeof buf);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            if (d->keepsText) d->take(buf, static_cast<std::size_t>(got));
        }
        d->finish();
    });
}

std::optional<std::string> ChildProcess::errorText(std::chrono::milliseconds deadline) {
    if (!drain_ || !drain_->keepsText) return std::nullopt;
    Drain& d = *drain_;
    std::unique_lock<std::mutex> lock(d.mutex);
    d.changed.wait_for(lock, deadline, [&d] { return d.textDone; });
    if (d.text.empty()) return std::nullopt;
    return d.text;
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

namespace {

constexpr std::string_view kMemoryFilePrefix = "/memfd:";
constexpr std::string_view kRemovedSuffix = " (deleted)";

std::string runningImage() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

bool isMemoryFile(const std::string& image) {
    return image.compare(0, kMemoryFilePrefix.size(), kMemoryFilePrefix) == 0;
}

std::string firstArgument() {
    const int fd = open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    char buf[PATH_MAX + 1];
    const ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) return {};
    buf[n] = '\0';
    return buf;
}

}  // namespace

std::string runningProgramPath() {
    const std::string image = runningImage();
    if (!isMemoryFile(image)) return image;
    std::string name = image.substr(kMemoryFilePrefix.size());
    if (name.size() >= kRemovedSuffix.size() &&
        name.compare(name.size() - kRemovedSuffix.size(), kRemovedSuffix.size(), kRemovedSuffix) == 0)
        name.resize(name.size() - kRemovedSuffix.size());
    // The copy carries the file's name; its folder only the starter knows, and says in argv[0].
    const std::string first = firstArgument();
    const auto slash = first.rfind('/');
    if (first.empty() || first[0] != '/' || slash == std::string::npos || first.substr(slash + 1) != name) return {};
    return first;
}

bool runningFromMemoryCopy() { return isMemoryFile(runningImage()); }

std::string executableFolder() {
    const std::string p = runningProgramPath();
    const auto slash = p.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : p.substr(0, slash);
}

std::string executableFolderAlias() {
    static const std::string alias = [] {
        const std::string folder = executableFolder();
        if (folder.empty()) return std::string();
        const int opened = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int fd = aboveStandardStreams(opened);
        if (fd != opened && opened >= 0) close(opened);
        return fd < 0 ? std::string() : "/proc/self/fd/" + std::to_string(fd);
    }();
    return alias;
}

}  // namespace platform
