/*
 * Locks the desktop session by asking logind over the system bus, or hands the request to a fake a
 * test installed. LogindScreenLock looks up the session that holds this process with
 * GetSessionByPID and keeps the "auto" session path when that lookup fails, then calls Lock on
 * that session. screenLock() picks g_fake when it is set and otherwise a function-local logind
 * lock built on first use. setScreenLockForTesting only swaps the pointer, so a fake must outlive
 * its installation.
 */
#include "platform/ScreenLock.h"

#include "platform/LogText.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QtGlobal>
#include <unistd.h>

namespace platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
// Bounds each of the two bus calls, so one request waits at most about six seconds when logind
// never answers.
constexpr int kCallTimeoutMs = 3000;

class LogindScreenLock : public ScreenLock {
public:
    bool lockWorkStation() override {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected()) {
            qWarning("screenlock: no system bus");
            return false;
        }
        QDBusInterface manager(kService, kManagerPath, kManager, bus);
        manager.setTimeout(kCallTimeoutMs);
        // The session that holds this process; "auto" lets logind pick it when the process is
        // not in a session of its own (started by a user service).
        QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");
        const QDBusReply<QDBusObjectPath> byPid =
            manager.call(QStringLiteral("GetSessionByPID"), static_cast<quint32>(::getpid()));
        // An error reply or a timeout leaves the "auto" path in place.
        if (byPid.isValid()) sessionPath = byPid.value().path();
        QDBusInterface session(kService, sessionPath, kSession, bus);
        session.setTimeout(kCallTimeoutMs);
        const QDBusMessage reply = session.call(QStringLiteral("Lock"));
        // Only an error reply counts as failure; its text passes through shownText before it is
        // logged.
        if (reply.type() == QDBusMessage::ErrorMessage) {
            qWarning("screenlock: %s", platform::shownText(reply.errorMessage().toStdString()).c_str());
            return false;
        }
        return true;
    }
};

// Read on every call to screenLock(); null selects the logind lock.
ScreenLock* g_fake = nullptr;

}  // namespace

ScreenLock& screenLock() {
    // Holds no state, so each request opens its own bus interfaces.
    static LogindScreenLock logind;
    return g_fake ? *g_fake : static_cast<ScreenLock&>(logind);
}

void setScreenLockForTesting(ScreenLock* fake) { g_fake = fake; }

bool lockWorkStation() { return screenLock().lockWorkStation(); }

}  // namespace platform
