#include "testing/PrivatePulse.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "testing/TestPaths.h"

extern char** environ;

namespace senzo::testing {
namespace {

bool accepts(const std::string& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof addr.sun_path) {
        ::close(fd);
        return false;
    }
    socketPath.copy(addr.sun_path, socketPath.size());
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

PrivatePulse::~PrivatePulse() { stop(); }

bool PrivatePulse::start(std::string* why) {
    stop();
    m_dir = makeTempDir("pulse").string();
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
    const std::string socketPath = m_dir + "/native";
    // Root may run a per-user server as long as it is told not to be the system one; -n skips
    // the default script so that only the two modules below are loaded.
    const std::string protocol = "module-native-protocol-unix auth-anonymous=1 socket=" + socketPath;
    std::vector<std::string> args = {"pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                                     "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
                                     "-L", protocol, "-L", "module-null-sink sink_name=senzo_null"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    ::setenv("PULSE_RUNTIME_PATH", m_dir.c_str(), 1);
    const int rc = ::posix_spawnp(&m_pid, "pulseaudio", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        m_pid = -1;
        if (why) *why = "pulseaudio could not be started (" + std::to_string(rc) + ")";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (accepts(socketPath)) {
            ::setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
            return true;
        }
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            if (why) *why = "pulseaudio exited during start-up";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    stop();
    if (why) *why = "pulseaudio did not accept clients within 10 s";
    return false;
}

void PrivatePulse::stop() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        ::unsetenv("PULSE_SERVER");
    }
}

}  // namespace senzo::testing
