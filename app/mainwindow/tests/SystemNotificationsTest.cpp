// The window's rows for the system's messages, and the session layer's events fed into them.
#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

#include "testing/PumpUntil.h"
#include "core/ProcessValues.h"
#include "core/StartupValues.h"
#include "core/TerminationSignals.h"
#include "engine/CameraManager.h"
#include "mainwindow/SystemNotifications.h"
#include "platform/SessionPower.h"

namespace {

using platform::winmsg::Message;

// Each action appends a short word to log, so a test can compare the exact order of calls with a
// list. mayReopenCamera answers from mayReopen, which lets the display-on and unlock rows be
// steered with or without a camera restart.
class RecordingParts : public NotificationParts {
public:
    void showMainAction() override { log << "show"; }
    void exitAppAction() override { log << "exit"; }
    void checkPower() override { log << "power"; }
    void setWorkTimeRunning(bool run) override { log << (run ? "ticker+" : "ticker-"); }
    void closeCamera() override { log << "close"; }
    void startCapture() override { log << "start"; }
    bool mayReopenCamera() override { return mayReopen; }
    void resetReminders() override { log << "reset"; }
    void computerLocked(bool locked) override { log << (locked ? "locked+" : "locked-"); }

    QStringList log;
    bool mayReopen = true;
};

// SetUp puts this number into gShowWindowMessage, so a message carrying it is the show request;
// the table also sends kShow + 1 to check that a neighbouring number is not taken for it.
constexpr std::uint32_t kShow = 0xC123;
// SetUp makes this the fake source's active session. session() uses it by default, and events for
// any other id are expected to leave the log empty.
constexpr quint32 kConsole = 3;

// When displayRecord is set, deliver does not pass lParam as it stands. It builds a power-setting
// record that holds lParam as the display state and passes a pointer to that record instead.
struct Step {
    std::uint32_t message;
    std::uint64_t wParam;
    std::int64_t lParam;
    bool displayRecord = false;  // lParam is a display state put into a power-setting record
};

// A power-setting-change broadcast, flagged so that deliver wraps the state in a record for the
// console display state.
Step display(std::uint32_t state) { return {sysmsg::kPowerBroadcast, sysmsg::kPowerSettingChange, state, true}; }
// wParam carries the kind of session change and lParam the session id.
Step session(std::uint64_t change, quint32 id = kConsole) { return {sysmsg::kSessionChange, change, id}; }

// Routes the steps in order through rows.route. Every step must return 0, the ignored messages in
// the table included.
void deliver(SystemNotifications& rows, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        Message m;
        m.message = step.message;
        m.wParam = step.wParam;
        m.lParam = step.lParam;
        // record lives inside the loop body, so the buffer that m.lParam points into stays valid
        // until route has returned for this step.
        std::vector<std::uint8_t> record;
        if (step.displayRecord) {
            record = sysmsg::powerSettingRecord(sysmsg::kConsoleDisplayState, static_cast<std::uint32_t>(step.lParam));
            m.lParam = reinterpret_cast<std::intptr_t>(record.data());
        }
        EXPECT_EQ(rows.route(m), 0) << "reported as not handled";
    }
}

// rows is built from parts and source, so it must stay declared after them: members are
// initialised in declaration order. SetUp clears the process-wide values, so flags such as the
// stop request start out false.
class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessValuesForTesting();
        gShowWindowMessage = kShow;
        source.activeSession = kConsole;
    }

    platform::FakeSessionPower source;
    RecordingParts parts;
    SystemNotifications rows{parts, source};
};

TEST_F(Notifications, RowsTable) {
    // A 16-byte setting identifier, used at the end for a record that the rows must not take as
    // the display's.
    const std::array<std::uint8_t, 16> otherSetting = {1, 2, 3};
    // stopRequested and sessionLocked are the camera manager's flags expected after the steps;
    // sessionLocked is also what the rows must report through computerLocked.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QStringList expected;
        bool mayReopen = true;
        bool stopRequested = false;
        bool sessionLocked = false;
    };
    // Trace of "lock then unlock": the lock logs locked+, close, reset and the unlock logs
    // locked-, start, reset. "display on while locked" shows that display-on adds nothing while
    // the session is locked. With mayReopen false, display-on drops "start" but keeps reset and
    // ticker+.
    const std::vector<Case> cases = {
        {"show request", {{kShow, 0, 0}}, {"show"}},
        {"query end alone: the stop flag only", {{sysmsg::kQueryEndSession, 0, 0}}, {}, true, true},
        {"query end then end", {{sysmsg::kQueryEndSession, 0, 0}, {sysmsg::kEndSession, 0, 0}}, {"exit"}, true, true},
        {"end whatever wParam says", {{sysmsg::kEndSession, 1, 0}}, {"exit"}, true, true},
        {"power source changed", {{sysmsg::kPowerBroadcast, sysmsg::kPowerStatusChange, 0}}, {"power"}},
        {"suspend and resume ignored", {{sysmsg::kPowerBroadcast, 4, 0}, {sysmsg::kPowerBroadcast, 7, 0}}, {}},
        {"display off", {display(sysmsg::kDisplayOff)}, {"close", "reset", "ticker-"}},
        {"display on", {display(sysmsg::kDisplayOn)}, {"start", "reset", "ticker+"}},
        {"display on, no feature", {display(sysmsg::kDisplayOn)}, {"reset", "ticker+"}, false},
        {"display dimmed", {display(sysmsg::kDisplayDimmed)}, {}},
        {"unknown display state", {display(7)}, {}},
        {"lock", {session(sysmsg::kSessionLock)}, {"locked+", "close", "reset"}, true, false, true},
        {"display on while locked",
         {session(sysmsg::kSessionLock), display(sysmsg::kDisplayOn)},
         {"locked+", "close", "reset"},
         true,
         false,
         true},
        {"lock then unlock",
         {session(sysmsg::kSessionLock), session(sysmsg::kSessionUnlock)},
         {"locked+", "close", "reset", "locked-", "start", "reset"}},
        {"another session", {session(sysmsg::kSessionLock, kConsole + 1), session(sysmsg::kSessionUnlock, 0)}, {}},
        {"other session change", {session(5)}, {}},
        {"other messages", {{0x10, 0, 0}, {0x400, 0, 0}, {kShow + 1, 0, 0}}, {}},
    };
    // Each case runs SetUp again and builds its own parts and rows, so the stop request or the
    // lock from one case cannot leak into the next. The fixture's rows is only used after the
    // loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        RecordingParts p;
        p.mayReopen = c.mayReopen;
        SystemNotifications r{p, source};
        deliver(r, c.steps);
        EXPECT_EQ(p.log, c.expected);
        EXPECT_EQ(gCameraManager.captureStopRequested(), c.stopRequested);
        EXPECT_EQ(gCameraManager.sessionLocked(), c.sessionLocked);
        EXPECT_EQ(r.computerLocked(), c.sessionLocked);
    }

    // A display record for another power setting is not the display's.
    SetUp();
    // This calls the row for the power broadcast directly, with the record's pointer, rather than
    // going through route.
    const auto record = sysmsg::powerSettingRecord(otherSetting, sysmsg::kDisplayOff);
    rows.onPowerBroadcast(sysmsg::kPowerSettingChange, record.data());
    EXPECT_TRUE(parts.log.isEmpty());
}

// Pins powerSettingRecord's output byte for byte, so any change to its layout fails here.
TEST_F(Notifications, TheRecordIsLaidOutAsThePowerSettingBroadcast) {
    const auto record = sysmsg::powerSettingRecord(sysmsg::kConsoleDisplayState, 2);
    const std::vector<std::uint8_t> expected = {0x56, 0x95, 0xE5, 0x6F, 0x4A, 0x70, 0xA0, 0x47, 0x8F, 0x24, 0xC2, 0x8D,
                                                0x93, 0x6F, 0xDA, 0x47, 4,    0,    0,    0,    2,    0,    0,    0};
    EXPECT_EQ(record, expected);
}

TEST_F(Notifications, TheSessionLayerAndTheEndSignalsFeedTheRows) {
    // hold defers the termination signals. The SIGTERM raised next is held, and nothing is logged,
    // not even by the early handler.
    terminationsignals::install([this] { parts.log << "early"; });
    terminationsignals::hold();
    std::raise(SIGTERM);  // during construction: held
    // Three rounds of event processing give a queued delivery the chance to run, so the empty log
    // shows that the signal is really held.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(parts.log.isEmpty());

    // Once all three subscriptions are in place, the held SIGTERM arrives as the rows' "exit" (not
    // the early handler's entry) and sets the camera manager's stop flag.
    SessionSubscriptions subscriptions(rows, source);
    subscriptions.subscribePower();
    subscriptions.subscribeDisplay();
    subscriptions.subscribeSession();
    EXPECT_EQ(parts.log, QStringList({"exit"})) << "the held signal comes right after the registrations";
    EXPECT_TRUE(gCameraManager.captureStopRequested());
    parts.log.clear();

    // Trace of the 11 expected entries: the lock gives locked+, close, reset; display-on while
    // locked gives nothing; the other session's unlock gives nothing; the console unlock gives
    // locked-, start, reset; display-off gives close, reset, ticker-; then power and exit.
    emit source.sessionLocked(kConsole);
    emit source.displayStateChanged(platform::kDisplayOn);
    emit source.sessionUnlocked(kConsole + 1);
    emit source.sessionUnlocked(kConsole);
    emit source.displayStateChanged(platform::kDisplayOff);
    emit source.powerStatusChanged();
    emit source.sessionEnded();
    EXPECT_EQ(parts.log, QStringList({"locked+", "close", "reset", "locked-", "start", "reset", "close", "reset",
                                      "ticker-", "power", "exit"}));

    // SIGHUP arrives after the hold and is delivered asynchronously. The test therefore pumps
    // until a twelfth entry appears, which must be another exit.
    std::raise(SIGHUP);
    ASSERT_TRUE(senzo::testing::pumpUntil([&] { return parts.log.size() == 12; }));
    EXPECT_EQ(parts.log.back(), "exit");

    // Unsubscribed (the shutdown): the layer's events and the signals reach nothing.
    parts.log.clear();
    // After unsubscribe, neither the source's signals nor SIGINT reach the parts.
    subscriptions.unsubscribe();
    emit source.sessionLocked(kConsole);
    emit source.powerStatusChanged();
    emit source.sessionEnded();
    std::raise(SIGINT);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(parts.log.isEmpty());
}

// EndWhileWaiting runs a signal held before it at construction, then sends SIGINT (pumped until
// the second entry) and sessionEnded (a third entry) to its own exit path.
TEST_F(Notifications, WhileAFirstRunWindowWaitsTheEndRunsTheExitPathAtOnce) {
    terminationsignals::install([this] { parts.log << "early"; });
    terminationsignals::hold();
    std::raise(SIGTERM);  // during construction, before the wait: held
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    {
        const EndWhileWaiting waiting(source, [this] { parts.log << "exit path"; });
        EXPECT_EQ(parts.log, QStringList({"exit path"})) << "the held signal at once";
        std::raise(SIGINT);
        ASSERT_TRUE(senzo::testing::pumpUntil([&] { return parts.log.size() == 2; }));
        emit source.sessionEnded();
        EXPECT_EQ(parts.log, QStringList({"exit path", "exit path", "exit path"}));
    }
    // The wait is over: held again until the registrations.
    parts.log.clear();
    // Once the wait is over, signals are held again. This session end comes before any
    // subscription and is lost, so subscribeSession alone delivers just the held SIGHUP, as one
    // "exit".
    emit source.sessionEnded();
    std::raise(SIGHUP);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(parts.log.isEmpty());
    SessionSubscriptions subscriptions(rows, source);
    subscriptions.subscribeSession();
    EXPECT_EQ(parts.log, QStringList({"exit"}));
}

}  // namespace
