#include "testing/PrivatePulse.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "testing/TestPaths.h"

namespace senzo::testing {

PrivatePulse::~PrivatePulse() { stop(); }

bool PrivatePulse::start(std::string* why) {
    stop();
    const std::string dir = makeTempDir("pulse").string();
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    const std::string socketPath = dir + "/native";
    // Root may run a per-user server as long as it is told not to be the system one; -n skips
    // the default script so that only the two modules below are loaded.
    const std::string protocol = "module-native-protocol-unix auth-anonymous=1 socket=" + socketPath;
    ::setenv("PULSE_RUNTIME_PATH", dir.c_str(), 1);
    if (!m_daemon.start({"pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                         "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr", "--log-level=error", "-L",
                         protocol, "-L", "module-null-sink sink_name=senzo_null"},
                        socketPath, why))
        return false;
    ::setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
    return true;
}

void PrivatePulse::stop() {
    if (!m_daemon.running()) return;
    m_daemon.stop();
    ::unsetenv("PULSE_SERVER");
}

}  // namespace senzo::testing
