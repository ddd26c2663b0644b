/*
 * Drives the snooze controller's two causes, battery and external monitor, through a side that
 * records what each announces. The settings singleton and the stored settings are reset before
 * every test, so adult mode starts with attention on and fatigue off. Each cause switches off the
 * camera features that are on and holds the snooze flag. It then ends the snooze only if the other
 * cause does not hold it. A restore brings back the user's profile, including edits made during
 * the snooze.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "core/ProcessValues.h"
#include "core/Settings.h"
#include "core/SettingKeys.h"
#include "engine/Snooze.h"
#include "enginetesting/EngineFakes.h"

namespace {

// A cause's side that records what it announces: "d-", "p-", "a-", "f-", "restore", "status".
struct RecordingSide : SnoozeSide {
    Events& events;
    explicit RecordingSide(Events& events) : events(events) {}
    // The names are pushed in a fixed order (distance, posture, attention, fatigue), so the tests
    // can compare whole event lists. Only the switches that are true are recorded.
    void switchFeaturesOff(const CameraSwitches& on) override {
        for (const auto& [off, name] : {std::pair{on.distance, "d-"}, std::pair{on.posture, "p-"},
                                        std::pair{on.attention, "a-"}, std::pair{on.fatigue, "f-"}})
            if (off) events.push_back(name);
    }
    void announceRestored() override { events.push_back("restore"); }
    void announceSwitchStatus() override { events.push_back("status"); }
};

class Snooze : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the stored settings, so values saved by earlier tests (such as the permission
        // flags) cannot leak in.
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).clear();
        resetProcessValuesForTesting();
        settings().adultMode = true;
        settings().adultSettings.attentionCalculateEnabled = true;
        settings().adultSettings.fatigueCalculateEnabled = false;
        // Copies the adult profile into the active set. The watchers and start() read the active
        // set.
        settings().selectActiveSettings();
        battery.setSide(side);
        monitor.setSide(side);
    }
    // Hands back the events so far and empties the list, so each check sees only what followed the
    // previous one.
    Events take() { return std::exchange(events, {}); }

    // Declared before side, which binds to it. Likewise snooze is declared before the two cause
    // references taken from it, so member initialisation order keeps both valid.
    Events events;
    RecordingSide side{events};
    SnoozeController snooze;
    SnoozeController::Cause& battery = snooze.battery();
    SnoozeController::Cause& monitor = snooze.externalMonitor();
};

TEST_F(Snooze, AStartSwitchesOffWhatWasOnInOrderAndARestoreBringsTheProfileBack) {
    ASSERT_TRUE(settings().activeSettings.distanceCalculateEnabled &&
                settings().activeSettings.postureCalculateEnabled);
    // The battery cause is present, so the controller no longer reports mains power.
    battery.setCausePresent(true);
    EXPECT_FALSE(snooze.onACPower());
    EXPECT_EQ(battery.start(), SnoozeController::Start::Started);
    // Fatigue was off in SetUp, so there is no "f-". The status announcement comes last.
    EXPECT_EQ(take(), (Events{"d-", "p-", "a-", "status"}));
    EXPECT_TRUE(settings().snoozeInForce && snooze.batterySnoozeActive());
    EXPECT_TRUE(battery.switchedOff().attention);
    EXPECT_FALSE(battery.switchedOff().fatigue);
    EXPECT_FALSE(settings().adultSnoozedSettings.distanceCalculateEnabled);
    // The snoozed copy turns the camera features off but keeps the other values, such as the work
    // time, as the profile has them.
    EXPECT_EQ(settings().adultSnoozedSettings.workTimeDuration, settings().adultSettings.workTimeDuration);

    // Everything is off now: a second start finds nothing on.
    settings().activeSettings = settings().adultSnoozedSettings;
    // The active set was replaced by the all-off snoozed copy, so the monitor finds no feature to
    // switch off. It announces nothing.
    EXPECT_EQ(monitor.start(), SnoozeController::Start::NothingOn);
    EXPECT_TRUE(take().empty());

    battery.restore();
    // A restore announces itself and then the switch status, in that order.
    EXPECT_EQ(take(), (Events{"restore", "status"}));
    EXPECT_FALSE(settings().snoozeInForce || snooze.batterySnoozeActive());
    EXPECT_TRUE(settings().activeSettings.distanceCalculateEnabled);
}

TEST_F(Snooze, EachCauseEndsTheSnoozeOnlyWhenTheOtherDoesNotHoldIt) {
    const struct {
        const char* what;
        bool onMains, monitorConnected;
        bool batteryMayEnd, monitorMayEnd;
    } rows[] = {{"mains, one monitor", true, false, true, true},
                {"mains, external monitor", true, true, false, true},
                {"battery, one monitor", false, false, true, false},
                {"battery, external monitor", false, true, false, false}};
    // Each row sets both causes and then checks mayEnd twice. First the snooze flag is forced on,
    // and a cause may end it only when the other cause is absent. Then the flag is off, and
    // neither cause may end anything.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        battery.setCausePresent(!row.onMains);
        monitor.setCausePresent(row.monitorConnected);
        settings().snoozeInForce = true;
        EXPECT_EQ(battery.mayEnd(), row.batteryMayEnd);
        EXPECT_EQ(monitor.mayEnd(), row.monitorMayEnd);
        settings().snoozeInForce = false;
        EXPECT_FALSE(battery.mayEnd() || monitor.mayEnd());
    }
}

TEST_F(Snooze, ACauseTheUserDoesNotAllowLeavesTheOtherCausesSnoozeInForce) {
    monitor.setCausePresent(true);
    ASSERT_EQ(monitor.start(), SnoozeController::Start::Started);
    take();

    // With this permission withdrawn, the battery start is refused. The monitor keeps its snooze
    // and the flag.
    settings().snoozeUnplugin = false;
    EXPECT_EQ(battery.start(), SnoozeController::Start::NotAllowed);
    EXPECT_TRUE(settings().snoozeInForce) << "the monitor still holds it";
    EXPECT_FALSE(snooze.batterySnoozeActive());

    settings().snoozeExMonitor = false;
    // Re-reading the permission drops the monitor as a present cause. With no cause left holding
    // it, the snooze flag clears, and none of this announces anything.
    monitor.permissionChanged();  // withdrawing the permission withdraws the cause
    EXPECT_FALSE(snooze.externalMonitorConnected());
    EXPECT_EQ(monitor.start(), SnoozeController::Start::NotAllowed);
    EXPECT_FALSE(snooze.monitorSnoozeActive());
    EXPECT_FALSE(settings().snoozeInForce) << "neither cause holds it any more";
    EXPECT_TRUE(take().empty());
}

TEST_F(Snooze, ACauseIsHeardThroughTheSideThatHoldsItAndNobodyElse) {
    // A screen manager made again: the new one takes the cause before the old one goes.
    Events later;
    RecordingSide successor{later};
    // The new side is attached before the old one is released. The start's announcements go only
    // to the successor.
    monitor.setSide(successor);
    monitor.releaseSide(side);
    ASSERT_EQ(monitor.start(), SnoozeController::Start::Started);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(later, (Events{"d-", "p-", "a-", "status"}));

    // Once its side has gone too, the cause still decides, silently.
    monitor.releaseSide(successor);
    later.clear();
    // With no side attached, the restore still clears the flag and the snooze state and brings
    // distance back. It announces nothing.
    monitor.restore();
    EXPECT_TRUE(later.empty());
    EXPECT_FALSE(settings().snoozeInForce || snooze.monitorSnoozeActive());
    EXPECT_TRUE(settings().activeSettings.distanceCalculateEnabled);
}

// A snooze holds the camera features off where the watchers look and nowhere else: the profile
// and the file keep what the user chose, an edit made meanwhile reaches both, and the restore
// brings the profile back as the user left it, by either cause.
TEST_F(Snooze, ItHoldsTheFeaturesInTheActiveSetAloneAndWhatTheUserChangedMeanwhileStays) {
    for (SnoozeController::Cause* cause : {&battery, &monitor}) {
        SCOPED_TRACE(cause == &battery ? "battery" : "external monitor");
        // Each cause starts from a cleared store and fresh adult defaults, so the battery pass
        // leaves nothing for the monitor pass.
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).clear();
        settings().adultSettings = FeatureSettings::adultDefaults();
        settings().adultSettings.attentionCalculateEnabled = true;
        settings().selectActiveSettings();
        const FeatureSettings chosen = settings().adultSettings;
        ASSERT_EQ(cause->start(), SnoozeController::Start::Started);
        take();
        EXPECT_FALSE(activeCameraSwitches().any()) << "held where the watchers look";
        EXPECT_TRUE(settings().adultSettings == chosen);

        // These edits are made during the snooze. The store shows the adult-profile key written as
        // the text "false".
        settings().setFeatureValue(&FeatureSettings::restCalculateEnabled, false);
        settings().saveEdit(&FeatureSettings::restCalculateEnabled);
        settings().setFeatureValue(&FeatureSettings::distancePopEnabled, false);
        settings().saveEdit(&FeatureSettings::distancePopEnabled);
        EXPECT_EQ(QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication)
                      .value("restCalculateEnabled_Adult")
                      .toString(),
                  "false");

        // After restore the active set equals the adult profile. So the edits stay off, and the
        // camera features the snooze held are back on.
        cause->restore();
        EXPECT_FALSE(settings().activeSettings.restCalculateEnabled || settings().activeSettings.distancePopEnabled);
        EXPECT_TRUE(settings().activeSettings.distanceCalculateEnabled &&
                    settings().activeSettings.attentionCalculateEnabled);
        EXPECT_TRUE(settings().activeSettings == settings().adultSettings);
    }
}

TEST_F(Snooze, EachControllerHoldsItsOwnCauses) {
    battery.setCausePresent(true);
    monitor.setCausePresent(true);
    ASSERT_EQ(battery.start(), SnoozeController::Start::Started);
    // A fresh controller reports mains, no monitor and no snooze, whatever the fixture's
    // controller holds.
    const SnoozeController another;
    EXPECT_TRUE(another.onACPower());
    EXPECT_FALSE(another.externalMonitorConnected() || another.batterySnoozeActive() || another.monitorSnoozeActive());
}

}  // namespace
