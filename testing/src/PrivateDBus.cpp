/*
 * Starts a dbus-daemon with the session config on a socket in a fresh temporary folder; m_address
 * stays empty unless the daemon accepts clients.
 */
#include "testing/PrivateDBus.h"

#include "testing/TestPaths.h"

namespace senzo::testing {

bool PrivateDBus::start(std::string* why) {
    m_address.clear();
    const std::string socketPath = (makeTempDir("bus") / "socket").string();
    const std::string address = "unix:path=" + socketPath;
    if (!m_daemon.start({"dbus-daemon", "--config-file=/usr/share/dbus-1/session.conf", "--nofork", "--nopidfile",
                         "--address=" + address},
                        socketPath, why))
        return false;
    m_address = address;
    return true;
}

}  // namespace senzo::testing
