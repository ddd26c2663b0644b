#pragma once
// A private D-Bus message bus (dbus-daemon with the session bus configuration, on a socket in a
// fresh folder of the test), to stand in for the system or the session bus. Tests serve fake
// services on it (for example build/tests/dbus_fake_services) and point the code under test at
// address(), or at DBUS_SYSTEM_BUS_ADDRESS / DBUS_SESSION_BUS_ADDRESS set to it.

#include <string>

#include "testing/PrivateDaemon.h"

namespace senzo::testing {

class PrivateDBus {
public:
    // Starts the bus and waits until it accepts clients; false with the reason in *why.
    bool start(std::string* why);
    void stop() { m_daemon.stop(); }
    // "unix:path=<socket>"; empty before a successful start.
    const std::string& address() const { return m_address; }

private:
    PrivateDaemon m_daemon;
    std::string m_address;
};

}  // namespace senzo::testing
