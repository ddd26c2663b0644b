// The system side alone, with a window that records what it is asked: the session layer's events
// reach the window through the rows, and stop reaching it once the subscriptions end.
#include <QStringList>
#include <QCoreApplication>

#include "MainWindowTestSupport.h"
#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "core/StartupValues.h"
#include "engine/HealthReportSchedule.h"
#include "mainwindow/PowerProcessor.h"
#include "mainwindow/SystemSide.h"
#include "mainwindow/TindrellCommunicator.h"
#include "popups/PopupCommon.h"
#include "popups/PowerNotices.h"
#include "testing/PumpUntil.h"

namespace {

// The window and the sensing core in one log.
class RecordingWindow : public SystemWindow, public SensingControl {
public:
    // Fixed answers: the master switch reads as on and today's work as zero minutes. Every other
    // call from either the side or the schedule lands in the shared log.
    bool isMasterOn() const override { return true; }
    void closeCamera() override { log << "status page close"; }
    void showMainAction() override { log << "show"; }
    void exitAppAction() override { log << "exit"; }
    void hideReminders(bool qualityNoticeOnly) override { log << (qualityNoticeOnly ? "hide(true)" : "hide"); }
    void setWorkTimeRunning(bool run) override { log << (run ? "ticker+" : "ticker-"); }
    void resetReminders() override { log << "reset"; }
    void computerLocked(bool locked) override { log << (locked ? "locked+" : "locked-"); }
    int workMinutesToday() const override { return 0; }

    QStringList log;
};

using SystemSideAlone = MainWindowTest;

// The sensing core as its holders see it through the main window's shutdown: a call once it is
// released would have reached a deleted core.
class ReleasedCore : public SensingControl {
public:
    // Every call goes through called(). Calls before release() are only counted; calls after it
    // are named in callsAfter, so the test shows which holder still called.
    void setWorkTimeRunning(bool) override { called("work time"); }
    void resetReminders() override { called("reset"); }
    void hideReminders(bool) override { called("hide"); }
    // Also counts as a call; 45 is just a fixed answer for the schedule's evening check.
    int workMinutesToday() const override {
        called("minutes");
        return 45;
    }
    void release() { released = true; }

    mutable int callsBefore = 0;
    mutable QStringList callsAfter;

private:
    void called(const char* what) const {
        if (released)
            callsAfter << what;
        else
            ++callsBefore;
    }
    bool released = false;
};

// Its notice does nothing and its checks answer false, so the schedule can run its morning and
// evening checks without making any window.
struct ReportHost : HealthReportHost {
    struct Notice : HealthReportNotice {
        bool checkUsedYesterday() override { return false; }
        void showMorningReport() override {}
        void showEveningReport() override {}
        void hideNotice() override {}
    };
    std::unique_ptr<HealthReportNotice> makeNotice(HealthReportSchedule&) override {
        return std::make_unique<Notice>();
    }
    void refreshStatusPage() override {}
    bool loadYesterdayReport() override { return false; }
    void openReportArea() override {}
};

// The steps before the shutdown give both holders a reason to call the core: a power check on
// battery (acStatus 0), the registered rows, the report checks at 19:00, and a display-off event.
// At least three calls must be counted.
TEST_F(SystemSideAlone, TheHoldersOfTheSensingCoreCallItNoMoreInTheShutdownsOrder) {
    RecordingWindow window;
    ReleasedCore core;
    ReportHost host;
    auto side = std::make_unique<SystemSide>(window, core, page(), clock);
    auto reports = std::make_unique<HealthReportSchedule>(host, core, clock);
    side->createScreenManager();
    power.acStatus = 0;
    side->checkPower();
    side->registerNotifications();
    reports->checkMorningReport();
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(19, 0));
    reports->checkEveningReport();
    emit power.displayStateChanged(0);
    ASSERT_GE(core.callsBefore, 3) << "both hold the core and call it";

    // TorvexSenzo::shutdown: the subscriptions end, the core goes, then the side, then the schedule.
    side->unregisterNotifications();
    side->restoreSwitchesAtExit();
    side->quitUpdateHelper();
    // The core is marked gone before the side and then the schedule are destroyed. Anything their
    // destructors call on it is recorded in callsAfter and fails the test.
    core.release();
    side.reset();
    reports.reset();
    EXPECT_TRUE(core.callsAfter.isEmpty()) << core.callsAfter.join(", ").toStdString();
}

TEST_F(SystemSideAlone, TheScreenPollAndTheNoticesRunOnTheWindowsClock) {
    RecordingWindow window;
    // The window serves as both the window and the sensing control. With the fixture's clock
    // passed in, createScreenManager schedules exactly one poll, due 1000 ms after the current
    // time.
    SystemSide side(window, window, page(), clock);
    side.createScreenManager();
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{clock.ms + 1000}) << "the screen poll";
    power.acStatus = 0;
    side.checkPower();
    // On battery, checkPower shows the unplugged notice. Advancing the clock by the auto-close
    // time for the current language hides it, which shows the notice's timer runs on the same
    // clock.
    PowerRemindWgt* notice = side.powerProcessor()->unpluggedNotice();
    ASSERT_TRUE(notice && notice->isVisible());
    ASSERT_TRUE(shownWindowsOnScreen());
    clock.advanceMs(popups::noticeAutoCloseMs(gLanguageIndex));
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(SystemSideAlone, TheSessionLayerReachesTheWindowThroughTheRowsUntilTheSubscriptionsEnd) {
    // With the camera off, the log below has neither the window's close nor a start among its
    // entries.
    settings().cameraEnabled = false;  // the unlock does not reopen a camera here
    RecordingWindow window;
    // Built without the clock argument.
    SystemSide side(window, window, page());
    side.registerNotifications();
    const auto events = [&] {
        emit power.sessionLocked(power.activeSession);
        emit power.sessionUnlocked(power.activeSession);
        emit power.displayStateChanged(0);
        emit power.powerStatusChanged();
        emit power.sessionEnded();
    };
    events();
    // Each emitted event adds its entries in emission order. The power-status event also makes the
    // power processor, checked next.
    EXPECT_EQ(window.log, QStringList({"locked+", "reset", "locked-", "reset", "reset", "ticker-", "hide", "exit"}));
    ASSERT_NE(side.powerProcessor(), nullptr) << "the power-source row made the processor";
    EXPECT_TRUE(gCameraManager.captureStopRequested());

    window.log.clear();
    side.unregisterNotifications();
    // Unregistering also drops the message window, and replaying the same events logs nothing.
    EXPECT_EQ(side.messageWindow(), nullptr);
    events();
    EXPECT_TRUE(window.log.isEmpty()) << window.log.join(", ").toStdString();
}

TEST_F(SystemSideAlone, APendingCompanionCommandWaitsItsDelayThenRunsThroughTheWindowOnTheBus) {
    gStartedByCompanion = true;
    gCompanionCommand = companion::command::kRestOff;
    RecordingWindow window;
    {
        // With the refusal (false), no command timer is made, and this side is destroyed before
        // the next one is built.
        SystemSide refusing(window, window, page(), clock);
        refusing.initCompanionAtStartup(false);
        EXPECT_EQ(refusing.companion().commandTimer(), nullptr) << "refused at once";
    }
    // The refusal consumed the pending command, so it is set again for the accepting side.
    gCompanionCommand = companion::command::kRestOff;  // the refusal answered it
    SystemSide side(window, window, page(), clock);
    side.registerNotifications();
    side.initCompanionAtStartup(true);
    ASSERT_NE(side.companion().commandTimer(), nullptr);
    // One millisecond short of kStartupDelayMs, even after processing events, the command has not
    // run. The last millisecond lets the window carry it out through posted events, so the test
    // pumps until rest calculation is off.
    clock.advanceMs(TindrellCommunicator::kStartupDelayMs - 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(settings().activeSettings.restCalculateEnabled) << "not before its delay";
    clock.advanceMs(1);
    EXPECT_TRUE(senzo::testing::pumpUntil([] { return !settings().activeSettings.restCalculateEnabled; }))
        << "posted to the window, carried out";
}

}  // namespace
