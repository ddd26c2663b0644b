#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <vector>

#include "enginetesting/EngineFakes.h"
#include "engine/Clocks.h"
#include "testing/PumpUntil.h"

namespace {

// Runs the event loop until the condition holds; zero-delay timers fire within a few passes.
bool processUntil(const std::function<bool()>& done) {
    for (int pass = 0; pass < 1000 && !done(); ++pass) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return done();
}

TEST(SystemClockSchedules, OneShotFiresOnceAndCanBeRearmedOrCancelled) {
    const ProgramClock& clock = systemProgramClock();
    int calls = 0;
    ScheduleHandle once = clock.schedule(0, [&] { ++calls; });
    EXPECT_TRUE(once->active());
    ASSERT_TRUE(processUntil([&] { return calls == 1; }));
    EXPECT_FALSE(once->active());

    once->rearm();
    EXPECT_TRUE(once->active());
    ASSERT_TRUE(processUntil([&] { return calls == 2; }));

    // Cancelled, or dropped with its handle: neither calls back. A repeating schedule made after
    // them marks the passes in which they would have fired.
    int later = 0;
    once->rearm();
    once->cancel();
    ScheduleHandle dropped = clock.schedule(0, [&] { ++calls; });
    dropped.reset();
    ScheduleHandle marker = clock.every(0, [&] { ++later; });
    ASSERT_TRUE(processUntil([&] { return later >= 3; }));
    EXPECT_EQ(calls, 2);
}

TEST(SystemClockSchedules, RepeatingFiresUntilCancelledFromItsOwnCall) {
    int calls = 0;
    ScheduleHandle tick;
    tick = systemProgramClock().every(0, [&] {
        if (++calls == 3) tick->cancel();
    });
    ASSERT_TRUE(processUntil([&] { return calls >= 3; }));
    EXPECT_FALSE(tick->active());
    int more = 0;
    ScheduleHandle marker = systemProgramClock().every(0, [&] { ++more; });
    ASSERT_TRUE(processUntil([&] { return more >= 3; }));
    EXPECT_EQ(calls, 3);
}

TEST(SystemClockSchedules, NeverFireBeforeTheirTime) {
    // Intervals whose ends fall at different fractions of a second, where coarse timers would round
    // some of them down to a nearby boundary.
    const ProgramClock& clock = systemProgramClock();
    struct Fired {
        qint64 intervalMs, armedMs = -1, firedMs = -1;
    };
    std::vector<Fired> fired;
    for (qint64 interval = 400; interval < 1000; interval += 37) fired.push_back({interval});
    std::vector<ScheduleHandle> schedules;
    for (Fired& f : fired) {
        f.armedMs = clock.elapsedMs();
        schedules.push_back(clock.schedule(f.intervalMs, [&f, &clock] { f.firedMs = clock.elapsedMs(); }));
    }
    // Three ticks of a repeating schedule come no sooner than three intervals.
    const qint64 tickMs = 330;
    const qint64 ticksArmed = clock.elapsedMs();
    qint64 thirdTick = -1;
    int ticks = 0;
    ScheduleHandle tick = clock.every(tickMs, [&] {
        if (++ticks == 3) thirdTick = clock.elapsedMs();
    });
    const auto allFired = [&] {
        return thirdTick >= 0 && std::all_of(fired.begin(), fired.end(), [](const Fired& f) { return f.firedMs >= 0; });
    };
    ASSERT_TRUE(senzo::testing::pumpUntil(allFired, std::chrono::seconds(30)));
    for (const Fired& f : fired) {
        SCOPED_TRACE(f.intervalMs);
        EXPECT_GE(f.firedMs - f.armedMs, f.intervalMs);
    }
    EXPECT_GE(thirdTick - ticksArmed, 3 * tickMs);
}

TEST(SteppedClockSchedules, StepsFireDueCallsInTimeOrderAtTheirTimes) {
    FakeClock clock;
    Events calls;
    const auto record = [&](const char* what) {
        return [&calls, &clock, what] { calls.push_back(what + std::string(" at ") + std::to_string(clock.ms)); };
    };
    ScheduleHandle late = clock.schedule(3000, record("late"));
    ScheduleHandle tick = clock.every(1000, record("tick"));
    ScheduleHandle early = clock.schedule(1000, record("early"));  // same time as the first tick, armed after it
    clock.advanceMs(999);
    EXPECT_EQ(calls, Events{});
    clock.advanceSeconds(3);
    EXPECT_EQ(calls, (Events{"tick at 1000", "early at 1000", "tick at 2000", "late at 3000", "tick at 3000"}));
    EXPECT_EQ(clock.ms, 3999);
    EXPECT_EQ(clock.local, QDateTime(QDate(2024, 3, 7), QTime(10, 0, 3, 999)));

    // Re-armed from now; cancelled and dropped schedules stay quiet.
    calls.clear();
    late->rearm();
    tick->cancel();
    early.reset();
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{6999});
    clock.advanceSeconds(10);
    EXPECT_EQ(calls, Events{"late at 6999"});
    EXPECT_TRUE(clock.pendingDueMs().empty());
}

}  // namespace
