/*
 * Implements the session and power layer over two D-Bus connections: the system bus for UPower and
 * logind, and the session bus for the screen saver. The constructor connects both buses,
 * subscribes to PropertiesChanged signals, starts an asynchronous read of seat0's active session,
 * picks one display-state source and starts a thread that waits for the session's end. The slots
 * update cached state (onBattery_, activeSession_) and emit the layer's signals, and the end
 * thread hands its event back through a queued call. numbers_ maps session ids to small numbers,
 * so one id keeps one number for the life of a layer. sessionPower() returns an installed fake or
 * a process-wide real layer.
 */
#include "platform/SessionPower.h"

#include "DBusSessionPower.h"
#include "platform/LogText.h"
#include "platform/SessionEnd.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMetaObject>
#include <QtGlobal>
#include <cstdlib>
#include <systemd/sd-bus.h>

namespace platform {
namespace {

const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kSeatInterface = QStringLiteral("org.freedesktop.login1.Seat");
const QString kSeatPath = QStringLiteral("/org/freedesktop/login1/seat/seat0");
// A C string because sd_bus_path_encode and sd_bus_path_decode take one; they add the separating
// slash and escape the id, so an id such as "7" whose first character is a digit gets an escaped
// path element rather than a plain concatenation.
constexpr char kSessionPathPrefix[] = "/org/freedesktop/login1/session";
const QString kUPower = QStringLiteral("org.freedesktop.UPower");
const QString kUPowerPath = QStringLiteral("/org/freedesktop/UPower");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kBus = QStringLiteral("org.freedesktop.DBus");

// Session ends are rare; the watcher's thread waits for them without a time limit.
constexpr std::chrono::hours kSessionEndWait{24};

// Builds logind's object path for a session id; on failure the result is empty, and the buffer the
// library allocates is released with free.
QString sessionPathOf(const QString& id) {
    char* path = nullptr;
    if (sd_bus_path_encode(kSessionPathPrefix, id.toUtf8().constData(), &path) < 0) return {};
    const QString out = QString::fromUtf8(path);
    std::free(path);
    return out;
}

// The inverse of sessionPathOf: decoding returns 0 for a path outside the session prefix, which
// gives an empty id, so signals from other objects are dropped by the caller.
QString sessionIdOf(const QString& path) {
    char* id = nullptr;
    if (sd_bus_path_decode(path.toUtf8().constData(), kSessionPathPrefix, &id) <= 0) return {};
    const QString out = QString::fromUtf8(id);
    std::free(id);
    return out;
}

// The "changed" map of a PropertiesChanged signal for the given interface; empty otherwise.
QVariantMap changedProperties(const QDBusMessage& message, const QString& interface) {
    // A PropertiesChanged body is (interface, changed map, invalidated list); a short body or one
    // for another interface gives an empty map, so later lookups simply miss.
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2 || args.at(0).toString() != interface) return {};
    return qdbus_cast<QVariantMap>(args.at(1));
}

// "(so)": the id of the session.
QString sessionIdFromStruct(const QVariant& value) {
    QString id;
    QDBusObjectPath path;
    const QDBusArgument arg = value.value<QDBusArgument>();
    // A value that is not a demarshalled structure gives an empty id, which activeConsoleSession
    // treats as no active session.
    if (arg.currentType() != QDBusArgument::StructureType) return {};
    arg.beginStructure();
    arg >> id >> path;
    arg.endStructure();
    return id;
}

// With no address the shared default bus is used; with one, a private connection under a unique
// name is opened and its name recorded so the destructor can disconnect it. connectToBus returns a
// connection object even on failure, so callers check isConnected.
QDBusConnection connectBus(QDBusConnection::BusType type, const QString& address, const QString& name,
                           QStringList& privateConnections) {
    if (address.isEmpty())
        return type == QDBusConnection::SystemBus ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
    privateConnections << name;
    return QDBusConnection::connectToBus(address, name);
}

// The owner's address in hex makes the name unique per layer object, so two layers never share or
// close each other's private connection.
QString uniqueConnectionName(const char* kind, const void* owner) {
    return QStringLiteral("senzo-session-%1-%2").arg(QLatin1String(kind)).arg(reinterpret_cast<quintptr>(owner), 0, 16);
}

// A synchronous question to the bus daemon, bounded by kBusQueryTimeout; a missing bus, an error
// reply or a timeout all count as no owner.
bool nameHasOwner(const QDBusConnection& bus, const QString& name) {
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kBus, QStringLiteral("/org/freedesktop/DBus"), kBus,
                                                       QStringLiteral("NameHasOwner"));
    call << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, static_cast<int>(kBusQueryTimeout.count()));
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().toBool();
}

// When set, sessionPower() returns this instead of the real layer.
SessionPower* gFake = nullptr;

}  // namespace

// privateConnections_ is declared before system_ and session_, so it already exists when their
// initialisers append to it. Without a system bus no subscriptions are made, but the display
// source and the end watcher are still tried.
DBusSessionPower::DBusSessionPower(const SessionBuses& buses)
    : system_(connectBus(QDBusConnection::SystemBus, buses.systemAddress, uniqueConnectionName("system", this),
                         privateConnections_)),
      session_(connectBus(QDBusConnection::SessionBus, buses.sessionAddress, uniqueConnectionName("user", this),
                          privateConnections_)) {
    // An ownSession given in buses, even an empty one, overrides the logind lookup; an empty one
    // means no idle-hint source, an active-session number of 0 and only a shutdown ending the
    // session.
    ownSession_ = QString::fromStdString(buses.ownSession ? *buses.ownSession : ownLoginSession());
    if (!ownSession_.isEmpty()) ownSessionPath_ = sessionPathOf(ownSession_);

    if (system_.isConnected()) {
        // OnBattery changes keep the cache current; when UPower leaves the bus the cache goes back
        // to unknown so the next acLineStatus asks again.
        subscribe(kUPower, kUPowerPath, kUPower, SLOT(onUPowerProperties(QDBusMessage)));
        auto* watcher = new QDBusServiceWatcher(kUPower, system_, QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &DBusSessionPower::onUPowerGone);
        // An empty path matches every session object; onSessionProperties filters them by path.
        subscribe(kLogin, QString(), kSessionInterface, SLOT(onSessionProperties(QDBusMessage)));
        subscribe(kLogin, kSeatPath, kSeatInterface, SLOT(onSeatProperties(QDBusMessage)));
        // Asynchronous so construction does not block on logind; seat0's change signal is
        // subscribed first, so a change that arrives before the answer wins over it.
        readActiveSession();
    } else {
        // The bus's message may name the address, which comes from the environment.
        qInfo("session: no system bus (%s): no power, lock or session-end events",
              platform::shownText(system_.lastError().message().toStdString()).c_str());
    }
    // Runs after ownSessionPath_ is set, since the IdleHint fallback needs that path.
    chooseDisplaySource();
    watchSessionEnd(buses);
}

// The thread is stopped before the members go: stopping_ keeps it from posting, interrupt() wakes
// a wait of up to a day, and join waits for the loop to exit. Only private connections are
// disconnected; the shared default buses are left as they are.
DBusSessionPower::~DBusSessionPower() {
    if (endThread_.joinable()) {
        stopping_ = true;
        endWatcher_->interrupt();
        endThread_.join();
    }
    for (const QString& name : privateConnections_) QDBusConnection::disconnectFromBus(name);
}

// Every subscription is on the system bus; the interface is matched as the signal's first argument
// and the signature lets the slot take the whole message.
void DBusSessionPower::subscribe(const QString& service, const QString& path, const QString& interface,
                                 const char* slot) {
    system_.connect(service, path, kProperties, QStringLiteral("PropertiesChanged"), {interface},
                    QStringLiteral("sa{sv}as"), this, slot);
}

// The screen saver on the session bus wins; otherwise the own session's IdleHint is used, which
// needs both the system bus and a session path. The choice is made once at construction and
// logged, so a screen saver that appears later is not picked up.
void DBusSessionPower::chooseDisplaySource() {
    if (nameHasOwner(session_, kScreenSaver)) {
        session_.connect(kScreenSaver, QString(), kScreenSaver, QStringLiteral("ActiveChanged"), this,
                         SLOT(onScreenSaverActive(bool)));
        qInfo("session: display state from the screen saver (org.freedesktop.ScreenSaver ActiveChanged)");
    } else if (system_.isConnected() && !ownSessionPath_.isEmpty()) {
        displayFromIdleHint_ = true;
        qInfo("session: display state from logind's IdleHint of session %s",
              platform::shownText(ownSession_.toStdString()).c_str());
    } else {
        qInfo("session: no display state source (no screen saver, no logind session): no display events");
    }
}

// The pending-call watcher is parented to this, so it goes with the layer even if no answer ever
// comes, and the context object keeps the lambda from running after that.
void DBusSessionPower::readActiveSession() {
    QDBusMessage call = QDBusMessage::createMethodCall(kLogin, kSeatPath, kProperties, QStringLiteral("Get"));
    call << kSeatInterface << QStringLiteral("ActiveSession");
    auto* pending =
        new QDBusPendingCallWatcher(system_.asyncCall(call, static_cast<int>(kBusQueryTimeout.count())), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // A change signal that came first is newer than this answer.
        if (reply.isValid() && !activeSessionKnown_) {
            activeSession_ = sessionIdFromStruct(reply.value().variant());
            activeSessionKnown_ = true;
        }
        w->deleteLater();
    });
}

// The watcher gets the own session and the same system bus address; if it cannot connect, no
// thread starts and no end events come.
void DBusSessionPower::watchSessionEnd(const SessionBuses& buses) {
    endWatcher_ = SessionEndWatcher::connect(ownSession_.toStdString(), buses.systemAddress.toStdString());
    if (!endWatcher_) return;
    // Each wait covers at most kSessionEndWait; an end is posted as a queued call so sessionEnded
    // is emitted on the layer's thread, and stopping_ is checked again after the wait so nothing
    // is posted to a layer being destroyed.
    endThread_ = std::thread([this] {
        while (!stopping_) {
            if (endWatcher_->waitForEnd(kSessionEndWait) && !stopping_)
                QMetaObject::invokeMethod(
                    this, [this] { emit sessionEnded(); }, Qt::QueuedConnection);
        }
    });
}

// Numbers are handed out from 1 in first-seen order and 0 stands for an empty id. For example
// numberOf("c1") gives 1, numberOf("7") then gives 2, and numberOf("c1") again gives 1; the
// numbers only compare within one layer.
quint32 DBusSessionPower::numberOf(const QString& session) {
    if (session.isEmpty()) return 0;
    const auto it = numbers_.constFind(session);
    if (it != numbers_.constEnd()) return it.value();
    const quint32 number = static_cast<quint32>(numbers_.size()) + 1;
    numbers_.insert(session, number);
    return number;
}

// The bus is queried only while the cache is unknown; after that the value kept current by
// onUPowerProperties is returned without a call. A failed or timed-out query, or a value that is
// not a bool, leaves it unknown, so the next call tries again.
int DBusSessionPower::acLineStatus() {
    if (onBattery_ < 0 && system_.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(kUPower, kUPowerPath, kProperties, QStringLiteral("Get"));
        call << kUPower << QStringLiteral("OnBattery");
        const QDBusMessage reply = system_.call(call, QDBus::Block, static_cast<int>(kBusQueryTimeout.count()));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const QVariant value = reply.arguments().first().value<QDBusVariant>().variant();
            if (value.type() == QVariant::Bool) onBattery_ = value.toBool() ? 1 : 0;
        }
    }
    if (onBattery_ < 0) return kAcLineUnknown;
    return onBattery_ == 1 ? kAcLineOffline : kAcLineOnline;
}

// seat0's session once the asynchronous read or a change signal has given a non-empty one; until
// then, or while the seat has none, the own session stands in, and if both are empty the result is
// 0.
quint32 DBusSessionPower::activeConsoleSession() {
    return numberOf(activeSessionKnown_ && !activeSession_.isEmpty() ? activeSession_ : ownSession_);
}

// Only OnBattery changes emit, and each accepted signal emits once whether or not the value
// differs from the cached one.
void DBusSessionPower::onUPowerProperties(const QDBusMessage& message) {
    if (message.path() != kUPowerPath) return;
    const QVariantMap changed = changedProperties(message, kUPower);
    const auto it = changed.constFind(QStringLiteral("OnBattery"));
    if (it == changed.constEnd() || it->type() != QVariant::Bool) return;
    onBattery_ = it->toBool() ? 1 : 0;
    emit powerStatusChanged();
}

// Unknown again, so acLineStatus asks the next owner instead of returning a stale value.
void DBusSessionPower::onUPowerGone() { onBattery_ = -1; }

// Lock events come for every session, numbered by numberOf so a consumer can compare them with
// activeConsoleSession; IdleHint counts only for the own session and only when it is the chosen
// display source. A signal carrying both properties emits the lock event first.
void DBusSessionPower::onSessionProperties(const QDBusMessage& message) {
    const QString id = sessionIdOf(message.path());
    if (id.isEmpty()) return;
    const QVariantMap changed = changedProperties(message, kSessionInterface);
    const auto locked = changed.constFind(QStringLiteral("LockedHint"));
    if (locked != changed.constEnd()) {
        if (locked->toBool())
            emit sessionLocked(numberOf(id));
        else
            emit sessionUnlocked(numberOf(id));
    }
    const auto idle = changed.constFind(QStringLiteral("IdleHint"));
    if (displayFromIdleHint_ && id == ownSession_ && idle != changed.constEnd())
        emit displayStateChanged(idle->toBool() ? kDisplayOff : kDisplayOn);
}

// A change signal replaces the cached session and marks it known, which makes a later answer to
// readActiveSession be ignored.
void DBusSessionPower::onSeatProperties(const QDBusMessage& message) {
    if (message.path() != kSeatPath) return;
    const QVariantMap changed = changedProperties(message, kSeatInterface);
    const auto it = changed.constFind(QStringLiteral("ActiveSession"));
    if (it == changed.constEnd()) return;
    activeSession_ = sessionIdFromStruct(*it);
    activeSessionKnown_ = true;
}

// An active screen saver means the display is off.
void DBusSessionPower::onScreenSaverActive(bool active) { emit displayStateChanged(active ? kDisplayOff : kDisplayOn); }

std::unique_ptr<SessionPower> connectSessionPower(const SessionBuses& buses) {
    return std::make_unique<DBusSessionPower>(buses);
}

// An installed fake takes precedence; otherwise the real layer is built on the first call with the
// default buses argument and kept until the process exits.
SessionPower& sessionPower() {
    if (gFake) return *gFake;
    static const std::unique_ptr<SessionPower> real = connectSessionPower();
    return *real;
}

void setSessionPowerForTesting(SessionPower* fake) { gFake = fake; }

int acLineStatus() { return sessionPower().acLineStatus(); }

}  // namespace platform
