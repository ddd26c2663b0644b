#pragma once
// Session, display and power state of the desktop: systemd-logind and UPower on the system bus,
// the screen saver on the session bus (QtDBus), and the end of the session through
// platform/SessionEnd.h. Events are signals of an object that lives on the thread that made it
// (the GUI thread). Tests install a FakeSessionPower, or run the real one against private buses
// (testing/PrivateDBus.h).
//
// "This session" is the one platform::ownLoginSession() finds. logind names sessions by texts;
// each gets a small number here, stable for the run, so that a lock event's session can be
// compared with activeConsoleSession().

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// AC line status of the power query.
constexpr int kAcLineOffline = 0;
constexpr int kAcLineOnline = 1;
constexpr int kAcLineUnknown = 255;

// Console display state (a dimmed display, 2, is not reported here).
constexpr int kDisplayOff = 0;
constexpr int kDisplayOn = 1;

// The longest the power query waits for UPower before it answers kAcLineUnknown; also the limit
// of the other questions the layer asks a bus while the caller waits.
constexpr std::chrono::milliseconds kBusQueryTimeout{500};

class SessionPower : public QObject {
    Q_OBJECT
public:
    // kAcLineOffline on battery, kAcLineOnline on mains, kAcLineUnknown without an answer.
    virtual int acLineStatus() = 0;
    // The session on seat0's console, else this program's own session; 0 when none is known.
    virtual quint32 activeConsoleSession() = 0;

signals:
    // The AC line status may have changed.
    void powerStatusChanged();
    // A session (any of the user's or another's) was locked or unlocked.
    void sessionLocked(quint32 session);
    void sessionUnlocked(quint32 session);
    // kDisplayOff or kDisplayOn.
    void displayStateChanged(int state);
    // This session was removed, or the system is shutting down.
    void sessionEnded();
};

struct SessionBuses {
    QString systemAddress;   // empty: the system bus (DBUS_SYSTEM_BUS_ADDRESS redirects it)
    QString sessionAddress;  // empty: the session bus (DBUS_SESSION_BUS_ADDRESS redirects it)
    // This program's logind session; unset: as ownLoginSession() finds it.
    std::optional<std::string> ownSession;
};

// The real layer on the given buses. Missing buses or services are not errors: the power query
// answers kAcLineUnknown and the events that have no source never come. Says on the log which
// display-state source it chose.
std::unique_ptr<SessionPower> connectSessionPower(const SessionBuses& buses = {});

// The process-wide source: the installed fake, else the real one on the standard buses, made on
// first use (on the GUI thread).
SessionPower& sessionPower();

// Installs a source (not owned) for tests; nullptr goes back to the real one.
void setSessionPowerForTesting(SessionPower* fake);

// Shorthand for sessionPower().acLineStatus().
int acLineStatus();

// Answers what a test sets; the test emits the signals itself.
class FakeSessionPower : public SessionPower {
public:
    int acLineStatus() override {
        ++acQueries;
        return acStatus;
    }
    quint32 activeConsoleSession() override { return activeSession; }

    int acStatus = kAcLineOnline;
    quint32 activeSession = 1;
    int acQueries = 0;
};

}  // namespace platform
