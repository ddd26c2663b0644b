/*
 * Tests a meter that, once started, reports the whole seconds passed on the fake clock's program
 * time and ignores its local date and time. Before start and after stop it is not measuring and
 * reports 0, and a new start counts from zero again.
 */
#include <gtest/gtest.h>

#include "enginetesting/EngineFakes.h"
#include "engine/OpenTimeMeter.h"

namespace {

TEST(OpenTimeMeter, NeverStartedIsNotMeasuring) {
    FakeClock clock;
    OpenTimeMeter meter(clock);
    EXPECT_FALSE(meter.isMeasuring());
    EXPECT_EQ(meter.seconds(), 0);
}

TEST(OpenTimeMeter, CountsWholeSecondsOfTheProgramClock) {
    struct Case {
        qint64 elapsedMs;
        int seconds;
    };
    // Seconds are truncated: 999 ms is 0 and 42 500 ms is 42.
    for (const Case& c : {Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{42'500, 42}}) {
        SCOPED_TRACE(std::to_string(c.elapsedMs) + " ms");
        FakeClock clock;
        // The clock is already past zero when the meter is built, so the seconds must count from
        // start rather than from the clock's origin.
        clock.advanceMs(12'345);
        OpenTimeMeter meter(clock);
        meter.start();
        clock.advanceMs(c.elapsedMs);
        EXPECT_TRUE(meter.isMeasuring());
        EXPECT_EQ(meter.seconds(), c.seconds);
    }
}

TEST(OpenTimeMeter, LocalTimeChangesDoNotMatter) {
    FakeClock clock;
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(23, 59, 50));
    OpenTimeMeter meter(clock);
    meter.start();
    clock.advanceSeconds(20);  // past midnight: a new date
    EXPECT_EQ(clock.local.date(), QDate(2024, 3, 8));
    EXPECT_EQ(meter.seconds(), 20);
    clock.local = clock.local.addSecs(-3600);  // the local clock set back
    EXPECT_EQ(meter.seconds(), 20);
}

TEST(OpenTimeMeter, StopEndsAndStartBeginsAgain) {
    FakeClock clock;
    OpenTimeMeter meter(clock);
    meter.start();
    clock.advanceSeconds(5);
    meter.stop();
    EXPECT_FALSE(meter.isMeasuring());
    EXPECT_EQ(meter.seconds(), 0);
    clock.advanceSeconds(5);
    // Counts only the 3 s since the new start; the 5 s before stop and the 5 s while stopped are
    // gone.
    meter.start();
    clock.advanceSeconds(3);
    EXPECT_EQ(meter.seconds(), 3);
}

}  // namespace
