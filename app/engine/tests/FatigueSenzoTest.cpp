#include <gtest/gtest.h>

#include <QPointer>

#include "engine/FatigueSenzo.h"
#include "engine/MonitorStatistics.h"
#include "EngineFakes.h"

namespace {

const Events kReminder = {"voice 5", "make Fatigue", "hideDlg false", "show Fatigue"};
const Events kRepeat = {"voice 5", "hideDlg false", "show Fatigue"};  // window already made

class FatigueSenzoTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        sinks.listen(watcher, &FatigueSenzo::sigHideDlg, "hideDlg");
        QObject::connect(&statistics, &FatigueStatistics::sigFatigueRemindWgtShow, &watcher,
                         &FatigueSenzo::FatigueRemindWgtShow);
    }

    FakeClock clock;
    RecordingSinks sinks;
    FatigueSenzo watcher{sinks, sinks, clock};
    FatigueStatistics statistics{clock};
};

TEST_F(FatigueSenzoTest, ArmedAtFirstThenDisarmedForThirtySeconds) {
    EXPECT_TRUE(watcher.armed());
    EXPECT_EQ(watcher.cooldownTimer(), nullptr);

    statistics.addScore(70.0f);
    EXPECT_EQ(sinks.take(), kReminder);
    EXPECT_FALSE(watcher.armed());
    ASSERT_NE(watcher.cooldownTimer(), nullptr);
    EXPECT_TRUE(watcher.cooldownTimer()->isActive());
    EXPECT_EQ(watcher.cooldownTimer()->interval(), 30000);

    // Disarmed: a second request neither acts nor touches the timer.
    const_cast<QTimer*>(watcher.cooldownTimer())->stop();
    statistics.addScore(70.0f);
    EXPECT_TRUE(sinks.take().empty());
    EXPECT_FALSE(watcher.cooldownTimer()->isActive());

    // The timeout arms again and stops the timer, so it fires once per reminder.
    const_cast<QTimer*>(watcher.cooldownTimer())->start();
    QMetaObject::invokeMethod(const_cast<QTimer*>(watcher.cooldownTimer()), "timeout");
    EXPECT_TRUE(watcher.armed());
    EXPECT_FALSE(watcher.cooldownTimer()->isActive());
    statistics.addScore(70.0f);
    EXPECT_EQ(sinks.take(), kRepeat);
}

TEST_F(FatigueSenzoTest, ARequestWithinThirtySecondsDoesNothingAndTheFirstAfterActs) {
    TimerByClock cooldown{clock};
    const auto step = [&](int second) {
        clock.ms = second * 1000LL;
        const auto poll = [&] { cooldown.poll(watcher.cooldownTimer(), [&] { watcher.FatigueRemindWgtTimeout(); }); };
        poll();
        statistics.addScore(80.0f);
        poll();
        return sinks.take();
    };
    EXPECT_EQ(step(0), kReminder);
    EXPECT_EQ(step(1), Events{});
    EXPECT_EQ(step(29), Events{});
    EXPECT_EQ(step(30), kRepeat);
}

TEST_F(FatigueSenzoTest, SwitchesAndTheDayFlag) {
    struct Row {
        const char* what;
        bool voice, popUp, allowedToday;
        Events events;
        bool disarmed;
    };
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
        activeSettings.fatigueVoiceEnabled = row.voice;
        activeSettings.fatiguePopEnabled = row.popUp;
        fatiguePopAllowedToday = row.allowedToday;
        fresh.FatigueRemindWgtShow();
        EXPECT_EQ(sinks.take(), row.events);
        EXPECT_EQ(fresh.armed(), !row.disarmed);
        EXPECT_EQ(fresh.cooldownTimer() && fresh.cooldownTimer()->isActive(), row.disarmed);
    }
}

TEST_F(FatigueSenzoTest, HidingReachesTheWindowOnlyOnceItIsMade) {
    watcher.hideRemindWgt();
    EXPECT_TRUE(sinks.take().empty());
    statistics.addScore(70.0f);
    sinks.take();
    watcher.hideRemindWgt();
    EXPECT_EQ(sinks.take(), Events{"hide Fatigue"});
}

TEST_F(FatigueSenzoTest, TheCooldownTimerGoesWithTheWatcher) {
    auto owned = std::make_unique<FatigueSenzo>(sinks, sinks, clock);
    owned->FatigueRemindWgtShow();
    QPointer<const QTimer> timer = owned->cooldownTimer();
    ASSERT_FALSE(timer.isNull());
    owned.reset();
    EXPECT_TRUE(timer.isNull());
}

}  // namespace
