/*
 * Turns session, power and display events into message records and routes them through one
 * dispatcher that acts on NotificationParts. SessionSubscriptions connects platform::SessionPower
 * signals to deliver, which builds a Message and calls route synchronously. SystemNotifications
 * keeps locked_ so that a display turning on does not resume the camera while the session is
 * locked. EndWhileWaiting sends a session end or a termination signal to an exit path while a
 * first-run window waits, then hands termination signals back to hold.
 */
#include "mainwindow/SystemNotifications.h"

#include <cstring>
#include <unistd.h>

#include "core/StartupValues.h"
#include "core/TerminationSignals.h"
#include "engine/CameraManager.h"
#include "platform/SessionPower.h"

using platform::winmsg::Message;
using platform::winmsg::Result;

namespace sysmsg {

// The 16 bytes that begin a power-setting record handled here; records starting with anything else
// are ignored.
const std::array<std::uint8_t, 16> kConsoleDisplayState = {0x56, 0x95, 0xE5, 0x6F, 0x4A, 0x70, 0xA0, 0x47,
                                                           0x8F, 0x24, 0xC2, 0x8D, 0x93, 0x6F, 0xDA, 0x47};

namespace {
// Record layout: 16-byte identifier, a 4-byte data length at 16, and the data from offset 20.
constexpr std::size_t kDataLengthOffset = 16;
constexpr std::size_t kDataOffset = 20;
}  // namespace

// Example: value 1 gives a 24-byte record with the identifier in bytes 0–15, length 4 in bytes
// 16–19 and 1 in bytes 20–23, in host byte order.
std::vector<std::uint8_t> powerSettingRecord(const std::array<std::uint8_t, 16>& setting, std::uint32_t value) {
    std::vector<std::uint8_t> record(kDataOffset + sizeof value);
    std::memcpy(record.data(), setting.data(), setting.size());
    const std::uint32_t length = sizeof value;
    std::memcpy(record.data() + kDataLengthOffset, &length, sizeof length);
    std::memcpy(record.data() + kDataOffset, &value, sizeof value);
    return record;
}

}  // namespace sysmsg

SystemNotifications::SystemNotifications(NotificationParts& parts, platform::SessionPower& session)
    : parts_(parts), session_(session) {}

Result SystemNotifications::route(const Message& message) {
    const std::uint32_t number = message.message;
    // A zero gShowWindowMessage means none is set, so message number 0 never triggers the main
    // window.
    if (gShowWindowMessage != 0 && number == gShowWindowMessage) {
        parts_.showMainAction();
    } else if (number == sysmsg::kQueryEndSession) {
        // Asked whether the session may end, the program only stops capture; the actual end also
        // exits.
        gCameraManager.requestCaptureStop();
    } else if (number == sysmsg::kEndSession) {
        gCameraManager.requestCaptureStop();
        parts_.exitAppAction();
    } else if (number == sysmsg::kPowerBroadcast) {
        onPowerBroadcast(message.wParam, reinterpret_cast<const void*>(message.lParam));
    } else if (number == sysmsg::kSessionChange) {
        onSessionChange(message.wParam, static_cast<std::uint64_t>(message.lParam));
    }
    // Every message returns 0, handled or not.
    return 0;
}

void SystemNotifications::onPowerBroadcast(std::uint64_t event, const void* data) {
    if (event == sysmsg::kPowerStatusChange) {
        parts_.checkPower();
        return;
    }
    // Status changes need no payload; a setting change without data, or any other event, is
    // ignored.
    if (event != sysmsg::kPowerSettingChange || !data) return;
    const auto* record = static_cast<const std::uint8_t*>(data);
    if (std::memcmp(record, sysmsg::kConsoleDisplayState.data(), sysmsg::kConsoleDisplayState.size()) != 0) return;
    std::uint32_t state = 0;
    std::memcpy(&state, record + sysmsg::kDataOffset, sizeof state);
    // Display off always suspends the camera and work time; display on resumes both only while
    // unlocked; other states do nothing.
    if (state == sysmsg::kDisplayOff) {
        setCameraSuspended(true);
        parts_.setWorkTimeRunning(false);
    } else if (state == sysmsg::kDisplayOn && !locked_) {
        setCameraSuspended(false);
        parts_.setWorkTimeRunning(true);
    }
}

void SystemNotifications::onSessionChange(std::uint64_t change, std::uint64_t session) {
    // Events for sessions other than the active console session are ignored.
    if (session != session_.activeConsoleSession()) return;
    if (change == sysmsg::kSessionLock) {
        setComputerLocked(true);
        gCameraManager.setSessionLocked(true);
    } else if (change == sysmsg::kSessionUnlock) {
        setComputerLocked(false);
        gCameraManager.setSessionLocked(false);
    }
}

// Locking suspends the camera; unlocking asks to resume it, which starts capture only if
// mayReopenCamera allows.
void SystemNotifications::setComputerLocked(bool locked) {
    locked_ = locked;
    parts_.computerLocked(locked);
    setCameraSuspended(locked);
}

void SystemNotifications::setCameraSuspended(bool suspend) {
    if (suspend)
        parts_.closeCamera();
    else if (parts_.mayReopenCamera())
        parts_.startCapture();
    // Reminders are reset on both suspend and resume.
    parts_.resetReminders();
}

// Subscriptions

SessionSubscriptions::SessionSubscriptions(SystemNotifications& rows, platform::SessionPower& session)
    : rows_(rows), session_(session) {}

SessionSubscriptions::~SessionSubscriptions() { unsubscribe(); }

void SessionSubscriptions::deliver(std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
    Message m;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    // The program's own pid marks the message as coming from itself.
    m.senderPid = ::getpid();
    rows_.route(m);
}

// An ending session goes through both steps in order: capture stop, then stop again and exit.
void SessionSubscriptions::endSession() {
    deliver(sysmsg::kQueryEndSession, 1, 0);
    deliver(sysmsg::kEndSession, 1, 0);
}

// The session object is the connection context, and the links are kept so unsubscribe can cut
// them.
void SessionSubscriptions::subscribeSession() {
    sessionLinks_.push_back(
        QObject::connect(&session_, &platform::SessionPower::sessionLocked, &session_,
                         [this](quint32 id) { deliver(sysmsg::kSessionChange, sysmsg::kSessionLock, id); }));
    sessionLinks_.push_back(
        QObject::connect(&session_, &platform::SessionPower::sessionUnlocked, &session_,
                         [this](quint32 id) { deliver(sysmsg::kSessionChange, sysmsg::kSessionUnlock, id); }));
    sessionLinks_.push_back(
        QObject::connect(&session_, &platform::SessionPower::sessionEnded, &session_, [this] { endSession(); }));
    // Recorded so unsubscribe hands termination delivery back only if it was taken here.
    signalsTaken_ = true;
    terminationsignals::deliverTo([this] { endSession(); });
}

void SessionSubscriptions::subscribePower() {
    powerLink_ = QObject::connect(&session_, &platform::SessionPower::powerStatusChanged, &session_,
                                  [this] { deliver(sysmsg::kPowerBroadcast, sysmsg::kPowerStatusChange, 0); });
}

void SessionSubscriptions::subscribeDisplay() {
    displayLink_ =
        QObject::connect(&session_, &platform::SessionPower::displayStateChanged, &session_, [this](int state) {
            const auto record =
                sysmsg::powerSettingRecord(sysmsg::kConsoleDisplayState, static_cast<std::uint32_t>(state));
            // The record is a local vector, valid because deliver routes synchronously and
            // onPowerBroadcast reads it before the lambda returns.
            deliver(sysmsg::kPowerBroadcast, sysmsg::kPowerSettingChange,
                    reinterpret_cast<std::intptr_t>(record.data()));
        });
}

// Called by the destructor; clearing the handles below keeps a second call from disconnecting
// anything again.
void SessionSubscriptions::unsubscribe() {
    for (const auto& link : sessionLinks_) QObject::disconnect(link);
    sessionLinks_.clear();
    if (powerLink_) QObject::disconnect(powerLink_);
    if (displayLink_) QObject::disconnect(displayLink_);
    powerLink_ = {};
    displayLink_ = {};
    // From here the program is ending: a later end signal finds nothing to run.
    if (signalsTaken_) terminationsignals::deliverTo({});
    signalsTaken_ = false;
}

// While a first-run window waits

EndWhileWaiting::EndWhileWaiting(platform::SessionPower& session, std::function<void()> exitPath)
    : sessionEnd_(QObject::connect(&session, &platform::SessionPower::sessionEnded, &session, exitPath)) {
    // The connection above took its own copy of exitPath, so moving it here afterwards leaves that
    // copy intact.
    terminationsignals::deliverTo(std::move(exitPath));
}

EndWhileWaiting::~EndWhileWaiting() {
    QObject::disconnect(sessionEnd_);
    // From here, termination signals go back to hold until a later deliverTo.
    terminationsignals::hold();
}
