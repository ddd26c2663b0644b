#pragma once
// The real session and power layer over QtDBus (platform/SessionPower.h).

#include "platform/SessionPower.h"

#include <QDBusConnection>
#include <QHash>
#include <atomic>
#include <thread>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace platform {

class SessionEndWatcher;

class DBusSessionPower : public SessionPower {
    Q_OBJECT
public:
    explicit DBusSessionPower(const SessionBuses& buses);
    ~DBusSessionPower() override;

    int acLineStatus() override;
    quint32 activeConsoleSession() override;

private slots:
    // QtDBus delivers bus signals only to slots named by their signature.
    void onUPowerProperties(const QDBusMessage& message);
    void onSessionProperties(const QDBusMessage& message);
    void onSeatProperties(const QDBusMessage& message);
    void onScreenSaverActive(bool active);
    void onUPowerGone();

private:
    quint32 numberOf(const QString& session);
    void subscribe(const QString& service, const QString& path, const QString& interface, const char* slot);
    void chooseDisplaySource();
    void readActiveSession();
    void watchSessionEnd(const SessionBuses& buses);

    QStringList privateConnections_;  // made before the two connections, which add to it
    QDBusConnection system_;
    QDBusConnection session_;
    QString ownSession_;
    QString ownSessionPath_;
    bool displayFromIdleHint_ = false;
    int onBattery_ = -1;     // -1: not known; else 0 or 1 as UPower last said
    QString activeSession_;  // seat0's, once known
    bool activeSessionKnown_ = false;
    QHash<QString, quint32> numbers_;

    std::unique_ptr<SessionEndWatcher> endWatcher_;
    std::atomic<bool> stopping_{false};
    std::thread endThread_;
};

}  // namespace platform
