/*
 * Spawns a daemon by PATH name. It counts as started only once its Unix socket accepts a
 * connection within a scaled ten-second limit. Early exit or timeout fail and put a reason in
 * *why. stop kills it with SIGKILL and reaps it; start and the destructor call stop first.
 */
#include "testing/PrivateDaemon.h"
#include "testing/TimeScale.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace senzo::testing {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(10);

bool accepts(const std::string& socketPath) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // A path too long for sun_path is refused. The zeroed addr ends the copied path with a NUL,
    // since copy adds none.
    if (socketPath.size() >= sizeof addr.sun_path) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    socketPath.copy(addr.sun_path, socketPath.size());
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

PrivateDaemon::~PrivateDaemon() { stop(); }

bool PrivateDaemon::start(const std::vector<std::string>& args, const std::string& socketPath, std::string* why) {
    stop();
    if (args.empty()) return false;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc = ::posix_spawnp(&pid_, args[0].c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        pid_ = -1;
        if (why) *why = args[0] + " could not be started (" + std::to_string(rc) + ")";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + scaled(kStartLimit);
    // Each round tries the socket first, then checks whether the child exited, then sleeps 20 ms.
    while (std::chrono::steady_clock::now() < deadline) {
        if (accepts(socketPath)) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            if (why) *why = args[0] + " exited during start-up";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop();
    if (why) *why = args[0] + " did not accept clients within " + std::to_string(scaled(kStartLimit).count()) + " s";
    return false;
}

void PrivateDaemon::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

}  // namespace senzo::testing
