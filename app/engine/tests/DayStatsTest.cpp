/*
 * Checks how DayStats totals a day in four states: fresh, restored from a DayRecord, fed by
 * update, and cleared by reset. The head and body tilt maps are keyed by side, with key 1 read as
 * left and key 2 as right. Both keys must exist even when no input supplied them, while any other
 * key is carried along untouched.
 */
#include <gtest/gtest.h>

#include "engine/DayRecord.h"
#include "engine/DayStats.h"

namespace {

using Map = QMap<int32_t, int32_t>;

TEST(DayStats, StartsAtZeroWithBothSidesInEachMap) {
    DayStats stats;
    EXPECT_EQ(stats.workSeconds(), 0);
    EXPECT_EQ(stats.distanceSeconds(), 0);
    EXPECT_EQ(stats.postureSeconds(), 0);
    EXPECT_EQ(stats.headTiltSeconds(), (Map{{1, 0}, {2, 0}}));
    EXPECT_EQ(stats.bodyTiltSeconds(), (Map{{1, 0}, {2, 0}}));
    int32_t distance = 0, posture = 0;
    stats.goodPercents(distance, posture);
    // With a zero total, both percentages are reported as -1 instead of being computed.
    EXPECT_EQ(distance, -1);
    EXPECT_EQ(posture, -1);
}

TEST(DayStats, RestoredFromTheTenTimeFieldsOfARecord) {
    DayRecord record;
    // workTime is held in minutes: 95 comes back from workSeconds as 5700.
    record.workTime = 95;
    record.distanceGoodTime = 3000;
    record.distanceBadTime = 600;
    record.postureGoodTime = 2500;
    record.postureBadTime = 700;
    record.postureBadBodyLeftTime = 11;
    record.postureBadBodyRightTime = 12;
    record.postureBadHeadLeftTime = 21;
    record.postureBadHeadRightTime = 22;
    record.postureBadBentOverTime = 7;
    DayStats stats;
    stats.setFromRecord(record);

    EXPECT_EQ(stats.workSeconds(), 95 * 60);
    // Each total is good plus bad (3000 + 600 and 2500 + 700); the five bad-posture detail fields
    // are not added in.
    EXPECT_EQ(stats.distanceSeconds(), 3600);
    EXPECT_EQ(stats.postureSeconds(), 3200);
    const DayStats::DistanceCounts distance = stats.distanceCounts();
    EXPECT_EQ(distance.good, 3000);
    EXPECT_EQ(distance.bad, 600);
    const DayStats::PostureCounts posture = stats.postureCounts();
    EXPECT_EQ(posture.good, 2500);
    EXPECT_EQ(posture.bad, 700);
    EXPECT_EQ(posture.headLeft, 21);
    EXPECT_EQ(posture.headRight, 22);
    EXPECT_EQ(posture.bodyLeft, 11);
    EXPECT_EQ(posture.bodyRight, 12);
    EXPECT_EQ(posture.bentOver, 7);
    int32_t distancePercent = 0, posturePercent = 0;
    stats.goodPercents(distancePercent, posturePercent);
    EXPECT_EQ(distancePercent, 83);  // 3000 * 100 / 3600, integer division
    // 2500 * 100 / 3200 = 78.125, truncated to 78.
    EXPECT_EQ(posturePercent, 78);
}

TEST(DayStats, UpdateTakesCopiesAndAMissingSideReadsAsZeroAndIsAdded) {
    DayStats stats;
    Map head{{1, 40}};
    Map body{{2, 9}, {5, 3}};
    stats.update(12, 500, 400, 100, 50, head, body, 4);
    // Changing the caller's map after update must not reach the stats, so update has to keep its
    // own copy.
    head[1] = 999;  // the record holds its own copy

    // The first argument of update is in minutes too: 12 gives 720 seconds.
    EXPECT_EQ(stats.workSeconds(), 720);
    const DayStats::PostureCounts counts = stats.postureCounts();
    EXPECT_EQ(counts.good, 350);
    EXPECT_EQ(counts.bad, 50);
    EXPECT_EQ(counts.headLeft, 40);
    // Head had no key 2, so headRight reads 0; body had no key 1, so bodyLeft reads 0.
    EXPECT_EQ(counts.headRight, 0);
    EXPECT_EQ(counts.bodyLeft, 0);
    EXPECT_EQ(counts.bodyRight, 9);
    EXPECT_EQ(counts.bentOver, 4);
    EXPECT_EQ(stats.headTiltSeconds(), (Map{{1, 40}, {2, 0}}));
    // The missing side is inserted at zero, and the extra key 5 is kept as given.
    EXPECT_EQ(stats.bodyTiltSeconds(), (Map{{1, 0}, {2, 9}, {5, 3}}));
    EXPECT_EQ(stats.distanceCounts().good, 400);
    EXPECT_EQ(stats.distanceCounts().bad, 100);
}

TEST(DayStats, ResetZeroesTheSidesAndKeepsOtherKeys) {
    DayStats stats;
    stats.update(12, 500, 400, 100, 50, Map{{1, 40}, {2, 1}}, Map{{2, 9}, {5, 3}}, 4);
    stats.reset();
    EXPECT_EQ(stats.workSeconds(), 0);
    EXPECT_EQ(stats.distanceSeconds(), 0);
    EXPECT_EQ(stats.postureSeconds(), 0);
    EXPECT_EQ(stats.distanceCounts().bad, 0);
    EXPECT_EQ(stats.postureCounts().bentOver, 0);
    EXPECT_EQ(stats.headTiltSeconds(), (Map{{1, 0}, {2, 0}}));
    // Only keys 1 and 2 are zeroed; key 5 keeps its value of 3 after reset.
    EXPECT_EQ(stats.bodyTiltSeconds(), (Map{{1, 0}, {2, 0}, {5, 3}}));
}

}  // namespace
