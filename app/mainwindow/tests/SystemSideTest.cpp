// The system side alone, with a window that records what it is asked: the session layer's events
// reach the window through the rows, and stop reaching it once the subscriptions end.
#include <QStringList>
#include <QTimer>

#include "MainWindowTestSupport.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/CameraFlags.h"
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

TEST_F(SystemSideAlone, TheScreenPollAndTheNoticesRunOnTheWindowsClock) {
    RecordingWindow window;
    SystemSide side(window, window, page(), clock);
    side.createScreenManager();
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{clock.ms + 1000}) << "the screen poll";
    power.acStatus = 0;
    side.checkPower();
    PowerRemindWgt* notice = side.powerProcessor()->unpluggedNotice();
    ASSERT_TRUE(notice && notice->isVisible());
    ASSERT_TRUE(shownWindowsOnScreen());
    clock.advanceMs(popups::noticeAutoCloseMs(gLanguageIndex));
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(SystemSideAlone, TheSessionLayerReachesTheWindowThroughTheRowsUntilTheSubscriptionsEnd) {
    settings().cameraEnabled = false;  // the unlock does not reopen a camera here
    RecordingWindow window;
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
    EXPECT_EQ(window.log, QStringList({"locked+", "reset", "locked-", "reset", "reset", "ticker-", "hide", "exit"}));
    ASSERT_NE(side.powerProcessor(), nullptr) << "the power-source row made the processor";
    EXPECT_TRUE(gCaptureStopRequested.load());

    window.log.clear();
    side.unregisterNotifications();
    EXPECT_EQ(side.messageWindow(), nullptr);
    events();
    EXPECT_TRUE(window.log.isEmpty()) << window.log.join(", ").toStdString();
}

TEST_F(SystemSideAlone, APendingCompanionCommandWaitsItsDelayThenRunsThroughTheWindowOnTheBus) {
    gStartedByCompanion = true;
    gCompanionCommand = companion::command::kRestOff;
    RecordingWindow window;
    {
        SystemSide refusing(window, window, page());
        refusing.initCompanionAtStartup(false);
        EXPECT_EQ(refusing.companion().commandTimer(), nullptr) << "refused at once";
    }
    SystemSide side(window, window, page());
    side.registerNotifications();
    side.initCompanionAtStartup(true);
    QTimer* timer = side.companion().commandTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(settings().activeSettings.restCalculateEnabled) << "not before its delay";
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_TRUE(senzo::testing::pumpUntil([] { return !settings().activeSettings.restCalculateEnabled; }))
        << "posted to the window, carried out";
}

}  // namespace
