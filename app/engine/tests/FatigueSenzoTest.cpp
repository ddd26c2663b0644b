/*
 * Tests the fatigue watcher's cooldown. Each reminder request, from the fatigue statistics or a
 * direct slot call, plays voice prompt 5 and shows the fatigue window, then disarms the watcher
 * for 30 s. The fixture connects the statistics' remind signal to the watcher's slot. It also
 * records both sinks and the hide-dialog signal in one list, so each expectation is an ordered
 * list of calls. The clock's pending due times show whether a cooldown is scheduled and when it
 * ends.
 */
#include <gtest/gtest.h>

#include "engine/FatigueSenzo.h"
#include "core/Settings.h"
#include "engine/MonitorStatistics.h"
#include "enginetesting/EngineFakes.h"

namespace {

// Only the first reminder makes the window. The voice prompt comes first, and the hide-dialog
// signal is emitted with false before the window is shown.
const Events kReminder = {"voice 5", "make Fatigue", "hideDlg false", "show Fatigue"};
const Events kRepeat = {"voice 5", "hideDlg false", "show Fatigue"};  // window already made

class FatigueSenzoTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        // Connected before any request, so the "hideDlg" entries fall between the make and show
        // entries in the recorded order.
        sinks.listen(watcher, &FatigueSenzo::sigHideDlg, "hideDlg");
        QObject::connect(&statistics, &FatigueStatistics::sigFatigueRemindWgtShow, &watcher,
                         &FatigueSenzo::FatigueRemindWgtShow);
    }

    FakeClock clock;
    RecordingSinks sinks;
    // The recorder serves as both the reminder sink and the voice sink. The watcher and the
    // statistics share one clock, so score times and cooldown times agree.
    FatigueSenzo watcher{sinks, sinks, clock};
    FatigueStatistics statistics{clock};
};

TEST_F(FatigueSenzoTest, ArmedAtFirstThenDisarmedForThirtySeconds) {
    EXPECT_TRUE(watcher.armed());
    EXPECT_TRUE(clock.pendingDueMs().empty());

    // A score of 70 makes the statistics emit its remind signal, which reaches the watcher through
    // the connection made in SetUp.
    statistics.addScore(70.0f);
    EXPECT_EQ(sinks.take(), kReminder);
    EXPECT_FALSE(watcher.armed());
    // The cooldown ends at 0 + 30000 ms.
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{30000});

    // Disarmed: a second request neither acts nor moves the end of the cooldown.
    clock.advanceSeconds(10);
    statistics.addScore(70.0f);
    EXPECT_TRUE(sinks.take().empty());
    // Still 30000, not 10000 + 30000 = 40000: a request while disarmed does not restart the
    // cooldown.
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{30000});

    // The end arms again and fires once per reminder.
    clock.advanceSeconds(20);
    // After 30 s in all, the due time has passed, so the watcher is armed again and nothing is
    // pending.
    EXPECT_TRUE(watcher.armed());
    EXPECT_TRUE(clock.pendingDueMs().empty());
    statistics.addScore(70.0f);
    EXPECT_EQ(sinks.take(), kRepeat);
    // The new cooldown ends at 30000 + 30000 = 60000 ms.
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{60000});
}

TEST_F(FatigueSenzoTest, ARequestWithinThirtySecondsDoesNothingAndTheFirstAfterActs) {
    const auto step = [&](int second) {
        // advanceTo sets an absolute time, so step(29) is 29 s after the first reminder.
        clock.advanceTo(second * 1000LL);
        statistics.addScore(80.0f);
        return sinks.take();
    };
    EXPECT_EQ(step(0), kReminder);
    EXPECT_EQ(step(1), Events{});
    EXPECT_EQ(step(29), Events{});
    // At exactly 30 s the cooldown is over, so a request at the due time itself acts.
    EXPECT_EQ(step(30), kRepeat);
}

TEST_F(FatigueSenzoTest, SwitchesAndTheDayFlag) {
    struct Row {
        const char* what;
        bool voice, popUp, allowedToday;
        Events events;
        bool disarmed;
    };
    // Each row uses a fresh watcher, so the window is made again whenever the pop-up is on. A
    // false day flag suppresses everything and leaves the watcher armed. Every other combination
    // disarms, even when nothing is shown.
    const Row rows[] = {
        {"voice only", true, false, true, {"voice 5"}, true},
        {"pop-up only", false, true, true, {"make Fatigue", "hideDlg false", "show Fatigue"}, true},
        {"neither: still disarms", false, false, true, {}, true},
        {"silenced today", true, true, false, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FatigueSenzo fresh{sinks, sinks, clock};
        sinks.listen(fresh, &FatigueSenzo::sigHideDlg, "hideDlg");
        settings().activeSettings.fatigueVoiceEnabled = row.voice;
        settings().activeSettings.fatiguePopEnabled = row.popUp;
        settings().fatiguePopAllowedToday = row.allowedToday;
        fresh.FatigueRemindWgtShow();
        EXPECT_EQ(sinks.take(), row.events);
        EXPECT_EQ(fresh.armed(), !row.disarmed);
        // One pending due time exactly when disarmed. Each row's watcher is destroyed at the end
        // of its iteration, which takes its cooldown with it, so counts from earlier rows do not
        // add up.
        EXPECT_EQ(clock.pendingDueMs().size(), row.disarmed ? 1u : 0u);
    }
}

TEST_F(FatigueSenzoTest, HidingReachesTheWindowOnlyOnceItIsMade) {
    // Before any reminder no window exists, so hiding records nothing.
    watcher.hideRemindWgt();
    EXPECT_TRUE(sinks.take().empty());
    statistics.addScore(70.0f);
    // Discards the reminder's events; only the hide call is checked.
    sinks.take();
    watcher.hideRemindWgt();
    EXPECT_EQ(sinks.take(), Events{"hide Fatigue"});
}

TEST_F(FatigueSenzoTest, TheCooldownGoesWithTheWatcher) {
    auto owned = std::make_unique<FatigueSenzo>(sinks, sinks, clock);
    owned->FatigueRemindWgtShow();
    ASSERT_EQ(clock.pendingDueMs().size(), 1u);
    owned.reset();
    // Destroying the watcher removes its pending cooldown from the clock.
    EXPECT_TRUE(clock.pendingDueMs().empty());
    clock.advanceSeconds(60);  // nothing left to call into the deleted watcher
}

}  // namespace
