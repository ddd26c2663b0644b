#pragma once
// What the system tells the main window, and the window's answers: a second instance's show
// request, the end of the session, power and display changes, lock and unlock.
//
// route() is the window's row table for the numbers that are not the companion's (the message
// bus window of MainWindowMessages hands them over); the system side (SystemSide.h) holds it and
// answers its parts. SessionSubscriptions turns the session
// layer's events and the end signals into those messages, with the numbers and records the rows
// read, and calls route() on the GUI thread. Everything is reported as not handled.

#include <QMetaObject>
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/WindowMessages.h"

namespace platform {
class SessionPower;
}

namespace sysmsg {

constexpr std::uint32_t kQueryEndSession = 0x11;
constexpr std::uint32_t kEndSession = 0x16;
constexpr std::uint32_t kPowerBroadcast = 0x218;
constexpr std::uint32_t kSessionChange = 0x2B1;

// kPowerBroadcast's events.
constexpr std::uint64_t kPowerStatusChange = 10;
constexpr std::uint64_t kPowerSettingChange = 0x8013;
// kSessionChange's changes.
constexpr std::uint64_t kSessionLock = 7;
constexpr std::uint64_t kSessionUnlock = 8;

// Display states of kConsoleDisplayState.
constexpr std::uint32_t kDisplayOff = 0;
constexpr std::uint32_t kDisplayOn = 1;
constexpr std::uint32_t kDisplayDimmed = 2;

// The power setting of the console display state, {6FE69556-704A-47A0-8F24-C28D936FDA47}, as it
// lies in memory (first three fields little-endian).
extern const std::array<std::uint8_t, 16> kConsoleDisplayState;

// A power-setting record as kPowerSettingChange points at it: the setting, the data length, the
// data.
std::vector<std::uint8_t> powerSettingRecord(const std::array<std::uint8_t, 16>& setting, std::uint32_t value);

}  // namespace sysmsg

// What the rows act on: the system side's parts and, through it, the main window's.
class NotificationParts {
public:
    virtual ~NotificationParts() = default;
    virtual void showMainAction() = 0;              // bring the window forward, when allowed
    virtual void exitAppAction() = 0;               // the exit path
    virtual void checkPower() = 0;                  // the power processor looks at the power source
    virtual void setWorkTimeRunning(bool run) = 0;  // the work-time ticker
    virtual void closeCamera() = 0;                 // waits until the capture thread has ended
    virtual void startCapture() = 0;                // the camera manager's start, lock or not
    virtual bool mayReopenCamera() = 0;             // consent given and a detection feature on
    virtual void resetReminders() = 0;
    virtual void computerLocked(bool locked) = 0;  // the window's lock signal
};

class SystemNotifications {
public:
    SystemNotifications(NotificationParts& parts, platform::SessionPower& session);

    platform::winmsg::Result route(const platform::winmsg::Message& message);

    // event: kPowerStatusChange or kPowerSettingChange; data: a power-setting record for the latter.
    void onPowerBroadcast(std::uint64_t event, const void* data);
    void onSessionChange(std::uint64_t change, std::uint64_t session);
    void setComputerLocked(bool locked);
    // Closes the camera (waiting for the capture thread) or reopens it when it may run.
    void setCameraSuspended(bool suspend);

    bool computerLocked() const { return locked_; }

private:
    NotificationParts& parts_;
    platform::SessionPower& session_;
    bool locked_ = false;
};

// The window's subscriptions to the session layer and the end signals (SIGTERM, SIGHUP, SIGINT).
// Each subscription that could not be made stays empty, and unsubscribe() skips it. A session
// end gives kQueryEndSession, then kEndSession.
class SessionSubscriptions {
public:
    SessionSubscriptions(SystemNotifications& rows, platform::SessionPower& session);
    ~SessionSubscriptions();

    // Lock and unlock of sessions, and the session's end; also hands the end signals (one held
    // since construction started included) to this window.
    void subscribeSession();
    // The power source.
    void subscribePower();
    // The console display state.
    void subscribeDisplay();
    void unsubscribe();

    // The messages that end the session, in order.
    void endSession();

private:
    void deliver(std::uint32_t message, std::uint64_t wParam, std::int64_t lParam);

    SystemNotifications& rows_;
    platform::SessionPower& session_;
    std::vector<QMetaObject::Connection> sessionLinks_;
    QMetaObject::Connection powerLink_;
    QMetaObject::Connection displayLink_;
    bool signalsTaken_ = false;
};

// While construction waits for the user in a first-run window (the tour, the camera consent, the
// posture guide), the session's end and the end signals run `exitPath` at once, one held since
// construction started included. Once it is gone they are held again until the window's
// SessionSubscriptions take them.
class EndWhileWaiting {
public:
    EndWhileWaiting(platform::SessionPower& session, std::function<void()> exitPath);
    ~EndWhileWaiting();
    EndWhileWaiting(const EndWhileWaiting&) = delete;
    EndWhileWaiting& operator=(const EndWhileWaiting&) = delete;

private:
    QMetaObject::Connection sessionEnd_;
};
