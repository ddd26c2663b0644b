// The power processor on a fake AC line, wired to a real settings page as the main window wires
// it, with the notices it shows (popups/PowerNotices.h).
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <functional>

#include "MainWindowTestSupport.h"
#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "mainwindow/PowerProcessor.h"
#include "mainwindow/SystemWiring.h"
#include "mainwindow/TindrellCommunicator.h"
#include "popups/PowerNotices.h"
#include "settings/SettingPage.h"

namespace {

// The processor with the main window's connections: the settings page, the companion channel, and
// the window's hide-all slot, which hides the processor's notices.
class Power : public MainWindowTest {
protected:
    // Runs after the base SetUp. The log is cleared here because the table test calls TearDown and
    // SetUp again for each row on one fixture object, and the member would otherwise keep the
    // previous row's entries.
    void SetUp() override {
        MainWindowTest::SetUp();
        log.clear();
        processor = std::make_unique<PowerProcessor>(snooze());
        companion = std::make_unique<TindrellCommunicator>(&page());
        connectPowerProcessor(*processor, page(), *companion);
        recordSnoozeSignals(*processor, log, &PowerProcessor::sigRestorePowerPluginStatus);
        // Stands in for the window's hide-all slot: logs "hide", or "hide(true)" when the flag is
        // set, then hides the processor's notices, so a later check that hides everything also
        // closes an earlier notice.
        QObject::connect(processor.get(), &PowerProcessor::sigHideAllDlg, [this](bool onlyQuality) {
            log << (onlyQuality ? "hide(true)" : "hide");
            processor->hideNotices();
        });
    }
    // The processor goes before the companion, and both before the base TearDown, so nothing wired
    // to the page outlives it.
    void TearDown() override {
        processor.reset();
        companion.reset();
        MainWindowTest::TearDown();
    }

    // Sets the fake line status and runs the check at once, with no timer; the tests use 1 for
    // mains, 0 for battery and 255 for a status that leaves the mains state as it was.
    void check(int status) {
        power.acStatus = status;
        processor->checkPowerStatus();
    }
    // A notice pointer stays null until that notice is first made, so each helper checks for null
    // before asking for visibility.
    bool unpluggedShown() const { return processor->unpluggedNotice() && processor->unpluggedNotice()->isVisible(); }
    bool pluggedShown() const { return processor->pluggedNotice() && processor->pluggedNotice()->isVisible(); }

    std::unique_ptr<PowerProcessor> processor;
    std::unique_ptr<TindrellCommunicator> companion;
    QStringList log;
};

// The log a snooze start leaves, from the hide-all slot and the recorded snooze signals, and below
// it the log a restore leaves.
const QStringList kSnoozeStart{"hide", "d-", "p-", "a-", "f-", "status"};
const QStringList kRestore{"hide", "restore", "status"};

// Lets a row add one entry to an expected log, as in kSnoozeStart + "hide".
QStringList operator+(const QStringList& a, const char* b) { return a + QStringList{b}; }

// Each row runs its statuses in order on a fresh fixture. For "battery, then mains", 0 starts the
// snooze (kSnoozeStart, unplugged notice) and 1 restores it (kRestore, one report, plugged notice,
// switches back to "rdpaf"); the unplugged notice is gone because the second check's hide-all hid
// it.
TEST_F(Power, ChangesOfTheLineStatus) {
    // clang-format off
    const struct {
        const char* what;
        std::function<void()> preset;
        std::vector<int> statuses;
        QStringList log;
        int reports;  // switch-status reports
        bool snoozed;
        // The active switch string: "rdpaf" with every switch on, "r----" with all but the first
        // off.
        QString switches;
        bool unplugged, plugged;
        QStringList telemetry;
    } rows[] = {
        {"starting on mains: hide and report, nothing snoozed", [] {}, {1}, {"hide"}, 1, false, "rdpaf", false, false, {"1"}},
        {"starting on battery: snoozed at once, with the notice", [] {}, {0}, kSnoozeStart, 0, true, "r----", true, false,
         {"0"}},
        {"battery, then mains: restored, with the notice", [] {}, {0, 1}, kSnoozeStart + kRestore, 1, false, "rdpaf", false,
         true, {"0", "1"}},
        {"battery with every camera feature off: nothing but the hiding",
         [] {
             // Turns the four camera features off in the stored profile, then selectActiveSettings
             // makes the active profile follow, so a battery snooze has nothing to switch off.
             settings().adultSettings.distanceCalculateEnabled = settings().adultSettings.postureCalculateEnabled = false;
             settings().adultSettings.attentionCalculateEnabled = settings().adultSettings.fatigueCalculateEnabled = false;
             settings().selectActiveSettings();
         },
         {0}, {"hide"}, 0, false, "r----", false, false, {"0"}},
        {"unknown after mains: telemetry only; mains again counts", [] {}, {1, 255, 1}, {"hide", "hide"}, 2, false, "rdpaf",
         false, false, {"1", "255", "1"}},
        {"mains while an external monitor is connected: stays snoozed",
         [this] { snooze().externalMonitor().setCausePresent(true); }, {0, 1}, kSnoozeStart + "hide", 1, true, "r----",
         false, false, {"0", "1"}},
        {"battery again while snoozed (0, 255, 0): only the hiding", [] {}, {0, 255, 0}, kSnoozeStart + "hide", 0, true,
         "r----", false, false, {"0", "255", "0"}},
        {"snoozeUnplugin off: no snooze", [] { settings().snoozeUnplugin = false; }, {0}, {"hide"}, 0, false, "rdpaf", false, false,
         {"0"}},
        {"snoozeUnplugin off keeps a monitor snooze in force",
         [this] {
             settings().snoozeUnplugin = false;
             // Nobody listening; the snooze holds the camera features all the same.
             ASSERT_EQ(snooze().externalMonitor().start(), SnoozeController::Start::Started);
         },
         {0}, {"hide"}, 0, true, "r----", false, false, {"0"}},
        {"notices switched off: snooze and restore without them", [] { settings().canPowerUnPluginHintShow = false; }, {0, 1},
         kSnoozeStart + kRestore, 1, false, "rdpaf", false, false, {"0", "1"}},
        {"the same status twice: the second is no change", [] {}, {1, 1}, {"hide"}, 1, false, "rdpaf", false, false, {"1"}},
    };
    // clang-format on
    for (const auto& row : rows) {
        // TearDown then SetUp gives each row fresh objects; the preset runs before
        // refreshFromSettings so the page shows the row's settings before the first check.
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        row.preset();
        page().refreshFromSettings();
        for (int status : row.statuses) check(status);
        EXPECT_EQ(log, row.log);
        EXPECT_EQ(switchStatusReports(), row.reports);
        EXPECT_EQ(settings().snoozeInForce, row.snoozed);
        // The battery snooze counts as active only while no monitor snooze holds; in the row where
        // the monitor snooze was started by hand, the snooze is in force yet this expects false.
        EXPECT_EQ(snooze().batterySnoozeActive(), row.snoozed && !snooze().monitorSnoozeActive());
        EXPECT_EQ(activeSwitches(), row.switches);
        // Expected mains state: the last status other than 255, with 0 meaning battery. {1, 255,
        // 1} gives true, {0, 255, 0} gives false.
        bool mains = true;  // 255 leaves it as it was
        for (int status : row.statuses)
            if (status != 255) mains = status != 0;
        EXPECT_EQ(snooze().onACPower(), mains);
        EXPECT_EQ(unpluggedShown(), row.unplugged);
        EXPECT_EQ(pluggedShown(), row.plugged);
        EXPECT_EQ(recordedTelemetry("PowerByAC"), row.telemetry);
        // lastLineStatus follows every status passed to check, so it equals the row's final one.
        EXPECT_EQ(processor->lastLineStatus(), row.statuses.back());
    }
}

// A snooze changes only the active profile: nothing is written under the adult distance key, the
// stored adult flags stay on, the snoozed copy has distance off and rest on, and mains brings the
// active profile back equal to the adult one.
TEST_F(Power, TheStoredProfileIsUntouchedByASnoozeAndComesBack) {
    // page() is called for its effect alone, before the first check, as in the other single tests.
    page();
    check(0);
    EXPECT_TRUE(settings().adultSettings.distanceCalculateEnabled &&
                settings().adultSettings.attentionCalculateEnabled);
    EXPECT_FALSE(
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).contains("distanceCalculateEnabled_Adult"));
    EXPECT_FALSE(settings().adultSnoozedSettings.distanceCalculateEnabled);
    EXPECT_TRUE(settings().adultSnoozedSettings.restCalculateEnabled);
    check(1);
    EXPECT_EQ(activeSwitches(), "rdpaf");
    EXPECT_EQ(settings().activeSettings, settings().adultSettings);
}

// "Still on" ends the snooze at once and hides the notice; a repeated battery status is no change,
// mains then has nothing to restore and no notice, and only the next change to battery snoozes
// again.
TEST_F(Power, KeepOnRestoresUntilTheLineStatusChangesAgain) {
    page();
    check(0);
    ASSERT_TRUE(unpluggedShown());
    processor->unpluggedNotice()->findChild<QPushButton*>("btnStillOn")->click();
    EXPECT_FALSE(unpluggedShown());
    EXPECT_EQ(log, (kSnoozeStart + QStringList{"restore", "status"}));
    EXPECT_FALSE(settings().snoozeInForce);
    EXPECT_EQ(activeSwitches(), "rdpaf");
    EXPECT_EQ(recordedTelemetry("StillOnUnplugin"), QStringList{"On"});

    log.clear();
    check(0);
    EXPECT_TRUE(log.isEmpty()) << "the line status did not change";
    EXPECT_EQ(activeSwitches(), "rdpaf");
    check(1);
    EXPECT_EQ(log, QStringList{"hide"}) << "nothing to restore, no notice";
    // A single switch-status report in all by this point.
    EXPECT_EQ(switchStatusReports(), 1);
    EXPECT_FALSE(pluggedShown());
    check(0);
    EXPECT_EQ(activeSwitches(), "r----") << "the next change to battery snoozes again";
}

// "Do not remind" stores the flag in settings and under its QSettings key and records telemetry,
// but the snooze stays; afterwards mains restores with no plugged notice ever made, and battery
// snoozes again while the first unplugged notice stays hidden and is not replaced.
TEST_F(Power, NoRemindStoresItAndOnlyTheNoticesStop) {
    page();
    check(0);
    PowerRemindWgt* first = processor->unpluggedNotice();
    first->findChild<QPushButton*>("btnNoRemind")->click();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(settings().canPowerUnPluginHintShow);
    EXPECT_EQ(
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value(SettingKeys::canPowerUnPluginHintShow),
        QVariant(false));
    EXPECT_EQ(recordedTelemetry("NoRemindUnplugin"), QStringList{"On"});
    EXPECT_TRUE(settings().snoozeInForce) << "the snooze goes on";

    check(1);
    EXPECT_EQ(activeSwitches(), "rdpaf");
    EXPECT_EQ(processor->pluggedNotice(), nullptr);
    check(0);
    EXPECT_EQ(activeSwitches(), "r----");
    EXPECT_EQ(processor->unpluggedNotice(), first) << "no new notice";
    EXPECT_FALSE(first->isVisible());
}

// On mains, toggling snoozeUnplugin either way logs nothing.
TEST_F(Power, ChangingSnoozeUnpluginActsOnlyOnBattery) {
    page();
    // On mains: switching it off says "on mains" and nothing more.
    check(1);
    log.clear();
    settings().snoozeUnplugin = false;
    // The battery cause is set by hand; after the signal the controller must still read as on
    // mains.
    snooze().battery().setCausePresent(true);
    emit page().sigSnoozePluginChanged();
    EXPECT_TRUE(snooze().onACPower());
    EXPECT_TRUE(log.isEmpty());
    settings().snoozeUnplugin = true;
    emit page().sigSnoozePluginChanged();
    EXPECT_TRUE(log.isEmpty());

    // On battery without the snooze allowed, then allowed: the snooze starts.
    settings().snoozeUnplugin = false;
    // With snoozeUnplugin off, a change to battery snoozes nothing.
    check(0);
    EXPECT_EQ(activeSwitches(), "rdpaf");
    log.clear();
    settings().snoozeUnplugin = true;
    // Allowing it while on battery starts the same snooze a battery check would, notice included.
    emit page().sigSnoozePluginChanged();
    EXPECT_EQ(log, kSnoozeStart);
    EXPECT_TRUE(unpluggedShown());

    // On battery, switched off again: restored without a notice, and counted as on mains.
    log.clear();
    settings().snoozeUnplugin = false;
    // Forbidding it on battery restores with the restore log and no plugged notice, and the
    // controller then reads as on mains.
    emit page().sigSnoozePluginChanged();
    EXPECT_EQ(log, kRestore);
    EXPECT_EQ(switchStatusReports(), 2) << "the first check's, and this restore's";
    EXPECT_TRUE(snooze().onACPower());
    EXPECT_FALSE(settings().snoozeInForce);
    EXPECT_EQ(activeSwitches(), "rdpaf");
    EXPECT_EQ(processor->pluggedNotice(), nullptr);
}

// Two features are off before the snooze, so the plugged notice's text must match composeMessage
// built from the four flags, here with false twice.
TEST_F(Power, ThePluggedNoticeListsTheRestoredFeatures) {
    settings().adultSettings.distanceCalculateEnabled = false;
    settings().adultSettings.attentionCalculateEnabled = false;
    settings().selectActiveSettings();
    page().refreshFromSettings();
    check(0);
    check(1);
    ASSERT_TRUE(pluggedShown());
    EXPECT_EQ(processor->pluggedNotice()->findChild<QLabel*>("labelRemind")->text(),
              PowerPluginRemindWgt::composeMessage(false, true, false, true));
}

}  // namespace
