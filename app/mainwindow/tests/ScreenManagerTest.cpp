// The screen manager on a fake monitor count, wired to a real settings page as the main window
// wires it; with the power processor where the two snoozes meet.
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "MainWindowTestSupport.h"
#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "popups/PowerNotices.h"
#include "mainwindow/PowerProcessor.h"
#include "mainwindow/ScreenManager.h"
#include "mainwindow/SystemWiring.h"
#include "mainwindow/TindrellCommunicator.h"
#include "popups/ExScreenNotices.h"
#include "popups/PopupCommon.h"
#include "settings/SettingPage.h"

namespace {

// The monitor count is the member monitors, read through a function on each check, and the fake
// clock drives the poll timer and the notices' auto-close.
class Screens : public MainWindowTest {
protected:
    // The screen manager is not made here, so a test can set the settings and the starting count
    // first; log and monitors are reset because the table test calls SetUp again on one fixture
    // object.
    void SetUp() override {
        MainWindowTest::SetUp();
        log.clear();
        monitors = 1;
        companion = std::make_unique<TindrellCommunicator>(&page());
    }
    // The two managers go before the companion they were wired to, then the base TearDown.
    void TearDown() override {
        screens.reset();
        processor.reset();
        companion.reset();
        MainWindowTest::TearDown();
    }

    // Made as the main window makes it: created, connected, then checked once.
    void create() {
        // The lambda captures this, so every check reads the current monitors rather than the
        // value at creation.
        screens = std::make_unique<ScreenManager>(
            snooze(), [this] { return monitors; }, clock);
        connectScreenManager(*screens, page(), *companion);
        recordSnoozeSignals(*screens, log, &ScreenManager::sigRestoreNoExMonitorStatus);
        // The first check runs at creation, so starting with two monitors snoozes at once.
        screens->onCheckScreen();
    }
    void createPower() {
        // Shares the snooze controller and the clock with the screen manager, so the battery and
        // monitor snoozes act on the same state; its hide-all is wired to hide the notices without
        // logging.
        processor = std::make_unique<PowerProcessor>(snooze(), clock);
        connectPowerProcessor(*processor, page(), *companion);
        QObject::connect(processor.get(), &PowerProcessor::sigHideAllDlg, [this] { processor->hideNotices(); });
    }
    // Changes the count and checks at once rather than waiting for the one-second poll.
    void setMonitors(int count) {
        monitors = count;
        screens->onCheckScreen();
    }
    void setLine(int status) {
        power.acStatus = status;
        processor->checkPowerStatus();
    }
    bool addedShown() const { return screens->exScreenNotice() && screens->exScreenNotice()->isVisible(); }
    bool removedShown() const {
        return screens->exScreenRemovedNotice() && screens->exScreenRemovedNotice()->isVisible();
    }

    std::unique_ptr<ScreenManager> screens;
    std::unique_ptr<PowerProcessor> processor;
    std::unique_ptr<TindrellCommunicator> companion;
    int monitors = 1;
    QStringList log;
};

// No "hide" entries here: this fixture records no hide-all signal.
const QStringList kSnoozeStart{"d-", "p-", "a-", "f-", "status"};
const QStringList kRestore{"restore", "status"};

// Each row starts the manager at the first count and steps through the rest. For {2, 0, 1} the
// snooze stays: the fall to one comes from 0, not from above one, so there is no restore and no
// report; {3, 2} falls but stays above one, so only telemetry.
TEST_F(Screens, ChangesOfTheMonitorCount) {
    // clang-format off
    const struct {
        const char* what;
        std::function<void()> preset;
        std::vector<int> counts;  // the first is the count at creation
        QStringList log;
        bool snoozed, external;
        QString switches;
        bool added, removed;
        QStringList telemetry;
    } rows[] = {
        {"one monitor at start: nothing", [] {}, {1}, {}, false, false, "rdpaf", false, false, {}},
        {"two at start: snoozed at once, with the notice", [] {}, {2}, kSnoozeStart, true, true, "r----", true, false, {"2"}},
        {"two, then one: restored, with the removal notice", [] {}, {1, 2, 1}, kSnoozeStart + kRestore, false,
         false, "rdpaf", true, true, {"2", "1"}},
        {"three falling to two: telemetry only", [] {}, {3, 2}, kSnoozeStart, true, true, "r----", true, false, {"3", "2"}},
        {"two, none, one: no restore", [] {}, {2, 0, 1}, kSnoozeStart, true, true, "r----", true, false, {"2", "0", "1"}},
        {"snoozeExMonitor off: no snooze", [] { settings().snoozeExMonitor = false; }, {2, 1}, {}, false, false, "rdpaf", false, false,
         {"2", "1"}},
        {"notices switched off", [] { settings().canExMonitorConnectHintShow = false; }, {2, 1}, kSnoozeStart + kRestore,
         false, false, "rdpaf", false, false, {"2", "1"}},
        {"every camera feature off: nothing snoozed",
         [] {
             // Turns the four camera features off, so two monitors have nothing to snooze: the log
             // stays empty while telemetry still counts.
             settings().adultSettings.distanceCalculateEnabled = settings().adultSettings.postureCalculateEnabled = false;
             settings().adultSettings.attentionCalculateEnabled = settings().adultSettings.fatigueCalculateEnabled = false;
             settings().selectActiveSettings();
         },
         {2, 1}, {}, false, false, "r----", false, false, {"2", "1"}},
        {"only fatigue on: its removal notice",
         [] {
             // Only fatigue stays on, so the snooze logs a single entry and the switches read
             // "r---f".
             settings().adultSettings.distanceCalculateEnabled = settings().adultSettings.postureCalculateEnabled = false;
             settings().adultSettings.attentionCalculateEnabled = false;
             settings().selectActiveSettings();
         },
         {2, 1}, QStringList{"f-", "status"} + kRestore, false, false, "r---f", true, true, {"2", "1"}},
        {"removed while on battery: no restore, no notice, still reported",
         [this] { snooze().battery().setCausePresent(true); }, {2, 1}, kSnoozeStart, true, false, "r----", true, false,
         {"2", "1"}},
    };
    // clang-format on
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        row.preset();
        page().refreshFromSettings();
        monitors = row.counts.front();
        create();
        // The first count was taken by create(); the rest go through setMonitors.
        for (std::size_t i = 1; i < row.counts.size(); ++i) setMonitors(row.counts[i]);
        EXPECT_EQ(log, row.log);
        // One report exactly when the last count is 1 and the one before is above 1: {1, 2, 1}
        // gives 1, {2, 0, 1} and {3, 2} give 0.
        EXPECT_EQ(switchStatusReports(),
                  row.counts.size() > 1 && row.counts.back() == 1 && row.counts[row.counts.size() - 2] > 1)
            << "reported after a fall to one";
        EXPECT_EQ(settings().snoozeInForce, row.snoozed);
        EXPECT_EQ(snooze().monitorSnoozeActive(), row.snoozed);
        EXPECT_EQ(snooze().externalMonitorConnected(), row.external);
        EXPECT_EQ(activeSwitches(), row.switches);
        EXPECT_EQ(addedShown(), row.added);
        EXPECT_EQ(removedShown(), row.removed);
        EXPECT_EQ(recordedTelemetry("ScreenCount"), row.telemetry);
        // lastMonitorCount is the count from the latest check, whatever that check did.
        EXPECT_EQ(screens->lastMonitorCount(), row.counts.back());
    }
}

// On the fake clock the poll fires at 1000 ms, not at 999, and reads the new count, here starting
// a snooze; it repeats every second.
TEST_F(Screens, PollsOnceASecond) {
    create();
    monitors = 2;
    clock.advanceMs(999);
    EXPECT_EQ(screens->lastMonitorCount(), 1) << "not before a second";
    clock.advanceMs(1);
    EXPECT_EQ(screens->lastMonitorCount(), 2);
    EXPECT_TRUE(settings().snoozeInForce);
    monitors = 3;
    clock.advanceSeconds(1);
    EXPECT_EQ(screens->lastMonitorCount(), 3) << "and every second after";
}

// Each kind of notice closes after noticeMs on the fake clock, a length that depends on
// gLanguageIndex: visible at noticeMs - 1, hidden one millisecond later.
TEST_F(Screens, TheNoticesCloseThemselvesOnTheGivenClock) {
    const qint64 noticeMs = popups::noticeAutoCloseMs(gLanguageIndex);
    createPower();
    create();
    setMonitors(2);
    ASSERT_TRUE(addedShown());
    ASSERT_TRUE(shownWindowsOnScreen());
    clock.advanceMs(noticeMs - 1);
    EXPECT_TRUE(addedShown());
    clock.advanceMs(1);
    EXPECT_FALSE(addedShown());
    setMonitors(1);
    ASSERT_TRUE(removedShown());
    // The removal notice and the unplugged notice are both open here, and both close after one
    // more noticeMs.
    setLine(0);
    ASSERT_TRUE(processor->unpluggedNotice() && processor->unpluggedNotice()->isVisible());
    ASSERT_TRUE(shownWindowsOnScreen());
    clock.advanceMs(noticeMs);
    EXPECT_FALSE(removedShown());
    EXPECT_FALSE(processor->unpluggedNotice()->isVisible());
}

// The removal notice text is composed from the restored feature flags, with attention off before
// the snooze.
TEST_F(Screens, TheRemovalNoticeListsTheRestoredFeatures) {
    settings().adultSettings.attentionCalculateEnabled = false;
    settings().selectActiveSettings();
    page().refreshFromSettings();
    create();
    setMonitors(2);
    setMonitors(1);
    ASSERT_TRUE(removedShown());
    EXPECT_EQ(screens->exScreenRemovedNotice()->findChild<QLabel*>("labelRemind")->text(),
              ExScreenRemoveRemindWgt::composeMessage(true, true, false, true));
}

// "Still on" restores; a rise to three still counts as connected and snoozes nothing, and only a
// fall to one then a rise to two snoozes again.
TEST_F(Screens, KeepOnRestoresAndTheSnoozeWaitsForTheNextRise) {
    create();
    setMonitors(2);
    screens->exScreenNotice()->findChild<QPushButton*>("btnStillOn")->click();
    EXPECT_FALSE(settings().snoozeInForce);
    EXPECT_EQ(activeSwitches(), "rdpaf");
    EXPECT_EQ(log, kSnoozeStart + kRestore);
    setMonitors(3);
    EXPECT_EQ(activeSwitches(), "rdpaf") << "still counted as connected";
    setMonitors(1);
    setMonitors(2);
    EXPECT_EQ(activeSwitches(), "r----");
}

// With one monitor, toggling snoozeExMonitor logs nothing. With it off, two monitors are counted
// but not snoozed; turning it on snoozes with the added notice; turning it off restores without
// the removal notice, clears the connected flag and reads the count anew, here 3 though no check
// ran.
TEST_F(Screens, ChangingSnoozeExMonitorWithOneAndTwoMonitors) {
    create();
    settings().snoozeExMonitor = false;
    emit page().sigSnoozeExMonitorChanged();
    settings().snoozeExMonitor = true;
    emit page().sigSnoozeExMonitorChanged();
    EXPECT_TRUE(log.isEmpty()) << "one monitor: nothing";

    settings().snoozeExMonitor = false;
    setMonitors(2);  // counted, not snoozed
    EXPECT_TRUE(snooze().externalMonitorConnected());
    settings().snoozeExMonitor = true;
    emit page().sigSnoozeExMonitorChanged();
    EXPECT_EQ(log, kSnoozeStart);
    EXPECT_TRUE(addedShown());

    log.clear();
    settings().snoozeExMonitor = false;
    monitors = 3;
    emit page().sigSnoozeExMonitorChanged();
    EXPECT_EQ(log, kRestore) << "restored without a notice";
    EXPECT_FALSE(removedShown());
    EXPECT_FALSE(snooze().externalMonitorConnected());
    EXPECT_EQ(screens->lastMonitorCount(), 3);
    EXPECT_EQ(activeSwitches(), "rdpaf");
}

// The screen manager snoozes first; on battery the features are already off, so no battery snooze
// starts; removing the monitor keeps the snooze because the battery still holds it, with no
// removal notice, and mains then restores and shows the plugged notice.
TEST_F(Screens, AMonitorRemovedOnBatteryIsRestoredByThePowerProcessorOnMains) {
    createPower();
    setLine(1);
    create();
    setMonitors(2);
    setLine(0);  // every camera feature is already off: no battery snooze
    EXPECT_FALSE(snooze().batterySnoozeActive());
    setMonitors(1);
    EXPECT_TRUE(settings().snoozeInForce) << "the battery still justifies it";
    EXPECT_EQ(switchStatusReports(), 2) << "the check on mains and the removal";
    EXPECT_FALSE(removedShown());
    setLine(1);
    EXPECT_FALSE(settings().snoozeInForce);
    EXPECT_EQ(activeSwitches(), "rdpaf");
    EXPECT_TRUE(processor->pluggedNotice() && processor->pluggedNotice()->isVisible());
}

// The battery snooze comes first, so two monitors add no snooze or notice but are marked
// connected; mains keeps the snooze while the monitor is there, and removing it restores with the
// removal notice.
TEST_F(Screens, AMonitorDuringABatterySnoozeHoldsItOnMainsUntilRemoved) {
    createPower();
    create();
    setLine(0);
    ASSERT_TRUE(snooze().batterySnoozeActive());
    log.clear();
    setMonitors(2);
    EXPECT_TRUE(log.isEmpty()) << "no external-monitor snooze, no notice";
    EXPECT_FALSE(addedShown());
    EXPECT_TRUE(snooze().externalMonitorConnected());
    setLine(1);
    EXPECT_TRUE(settings().snoozeInForce) << "mains does not restore while the monitor is there";
    EXPECT_EQ(activeSwitches(), "r----");
    setMonitors(1);
    EXPECT_FALSE(settings().snoozeInForce);
    EXPECT_EQ(activeSwitches(), "rdpaf");
    EXPECT_TRUE(removedShown());
    EXPECT_TRUE(snooze().batterySnoozeActive()) << "the screen manager's restore leaves the battery flag";
}

// With both snoozes in force, "Still on" on the monitor notice restores at once, without waiting
// for mains.
TEST_F(Screens, KeepOnDuringBothSnoozesRestoresAtOnce) {
    createPower();
    create();
    setMonitors(2);
    setLine(0);
    screens->exScreenNotice()->findChild<QPushButton*>("btnStillOn")->click();
    EXPECT_FALSE(settings().snoozeInForce);
    EXPECT_EQ(activeSwitches(), "rdpaf");
}

// The switches are saved at create(), with attention off; distance is turned off afterwards. With
// one screen nothing changes; with two, restoreSwitchesAtExit brings distance back and sets
// MoreScreenStatus.
TEST_F(Screens, TheSwitchesSavedAtCreationComeBackOnceAtExitWithMoreScreens) {
    settings().adultSettings.attentionCalculateEnabled = false;
    settings().selectActiveSettings();
    page().refreshFromSettings();
    create();
    settings().activeSettings.distanceCalculateEnabled = false;
    displays.screens = {{QRect(0, 0, 1920, 1080)}};
    screens->restoreSwitchesAtExit();
    EXPECT_EQ(activeSwitches(), "r-p-f") << "one screen: nothing";
    EXPECT_FALSE(settings().MoreScreenStatus);

    displays.screens.append({QRect(1920, 0, 1920, 1080)});
    screens->restoreSwitchesAtExit();
    EXPECT_EQ(activeSwitches(), "rdp-f");
    EXPECT_TRUE(settings().MoreScreenStatus);
    // After save and load, the step leaves the switches as load set them, and it changes nothing
    // again when distance is turned off by hand.
    settings().save();

    settings().activeSettings.distanceCalculateEnabled = false;
    settings().MoreScreenStatus = false;
    settings().load();
    screens->restoreSwitchesAtExit();
    EXPECT_EQ(settings().activeSettings.distanceCalculateEnabled, settings().adultSettings.distanceCalculateEnabled)
        << "as read, not restored";
    settings().activeSettings.distanceCalculateEnabled = false;
    screens->restoreSwitchesAtExit();
    EXPECT_FALSE(settings().activeSettings.distanceCalculateEnabled) << "stored as set: the step does nothing";

    // clearSwitchesAtExit turns off every switch but the first.
    screens->clearSwitchesAtExit();
    EXPECT_EQ(activeSwitches(), "r----");
}

}  // namespace
