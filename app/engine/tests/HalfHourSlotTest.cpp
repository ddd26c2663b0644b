/*
 * Tests how the statistics fold per-minute grade counts into a day of 48 half-hour slots. Samples
 * in the same minute number as the last one are only counted. A sample in another minute folds the
 * count into the current time's slot, and foldCounted folds it into the slot and day it was
 * counted in, even after midnight. Each slot holds 1800 seconds and four grade counts.
 * setHalfHourSlots refuses a series of any length other than 48.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/DistanceGradeStats.h"
#include "core/Settings.h"
#include "engine/MonitorStatistics.h"
#include "enginetesting/EngineFakes.h"

namespace {

// Arguments follow the field order: seconds, then the slack, slight, good and excellent counts.
HalfHourSlot slot(int seconds, int slack, int slight, int good, int excellent) {
    return HalfHourSlot{seconds, slack, slight, good, excellent};
}

// Index = hour × 2, plus 1 from minute 30: 10:29 gives 20, 10:30 gives 21 and 23:59 gives 47.
TEST(HalfHourIndex, HourTimesTwoPlusOneFromMinuteThirty) {
    EXPECT_EQ(halfHourIndex(0, 0), 0);
    EXPECT_EQ(halfHourIndex(0, 30), 1);
    EXPECT_EQ(halfHourIndex(10, 29), 20);
    EXPECT_EQ(halfHourIndex(10, 30), 21);
    EXPECT_EQ(halfHourIndex(23, 59), 47);
}

// Samples of the distance statistics at given local times; after each, the listed expectedSlots.
TEST(HalfHourFold, PerMinuteAttribution) {
    FakeClock clock;
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(10, 15, 0));
    settings().activeSettings = FeatureSettings::adultDefaults();
    DistanceGradeStats stats(clock);  // last minute 15
    EXPECT_EQ(stats.halfHourSlots(), emptyHalfHourSeries());

    struct Step {
        QTime at;
        float cm;
        std::map<int, HalfHourSlot> expectedSlots;  // every other slot must be empty
    };
    // At 10:16:05 the two 30 cm samples (slack) and the 40 cm one (good) land in slot 20. At 10:29
    // the 50 cm sample adds an excellent. At 10:30 the new sample goes to slot 21. At 11:31 the
    // 11:30 and 11:31 samples give slot 23 two slack counts.
    const std::vector<Step> steps = {
        {QTime(10, 15, 10), 30.0f, {}},  // same minute as the reset: counted only
        {QTime(10, 15, 50), 30.0f, {}},
        {QTime(10, 16, 5), 40.0f, {{20, slot(1800, 2, 0, 1, 0)}}},
        {QTime(10, 29, 0), 50.0f, {{20, slot(1800, 2, 0, 1, 1)}}},  // 10:29 and the first sample of
        {QTime(10, 30, 0), 50.0f, {{20, slot(1800, 2, 0, 1, 1)}, {21, slot(1800, 0, 0, 0, 1)}}},
        // 11:30 has the same minute number as 10:30: no fold, all stays counted
        {QTime(11, 30, 0), 30.0f, {{20, slot(1800, 2, 0, 1, 1)}, {21, slot(1800, 0, 0, 0, 1)}}},
        {QTime(11, 31, 0),
         30.0f,
         {{20, slot(1800, 2, 0, 1, 1)}, {21, slot(1800, 0, 0, 0, 1)}, {23, slot(1800, 2, 0, 0, 0)}}},
        {QTime(23, 59, 0),
         44.0f,
         {{20, slot(1800, 2, 0, 1, 1)},
          {21, slot(1800, 0, 0, 0, 1)},
          {23, slot(1800, 2, 0, 0, 0)},
          {47, slot(1800, 0, 0, 1, 0)}}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + " at " + steps[i].at.toString().toStdString());
        // Only the time changes; the date stays that of the reset.
        clock.local.setTime(steps[i].at);
        stats.addSample(steps[i].cm);
        const HalfHourSeries& series = stats.halfHourSlots();
        ASSERT_EQ(series.size(), 48);
        for (int s = 0; s < 48; ++s) {
            const auto it = steps[i].expectedSlots.find(s);
            // Every slot is compared, so a count that lands in a wrong slot also fails.
            EXPECT_EQ(series[s], it == steps[i].expectedSlots.end() ? HalfHourSlot{} : it->second) << "slot " << s;
        }
    }
}

// Samples counted at given times (none folded by a later minute), then the counted minute folded
// before the day is written: it goes to the half hour it was counted in, the last one when midnight
// has passed meanwhile, and a later sample of the same minute folds only itself.
TEST(HalfHourFold, TheCountedMinuteGoesToItsOwnHalfHourOfItsOwnDay) {
    const QDate day(2024, 3, 7);
    struct Case {
        const char* what;
        QDateTime reset;
        std::vector<QDateTime> samples;
        QDateTime foldedAt;
        std::map<int, HalfHourSlot> expectedSlots;  // every other slot must be empty
    };
    // After midnight the earlier minute still goes to slot 47. When a sample from just after
    // midnight came first, both samples end up in slot 47 of the earlier day. Folding with nothing
    // counted leaves every slot empty.
    const std::vector<Case> cases = {
        {"within the minute",
         QDateTime(day, QTime(10, 15)),
         {QDateTime(day, QTime(10, 15, 10)), QDateTime(day, QTime(10, 15, 50))},
         QDateTime(day, QTime(10, 15, 55)),
         {{20, slot(1800, 0, 0, 0, 2)}}},
        {"the half hour over since",
         QDateTime(day, QTime(10, 29)),
         {QDateTime(day, QTime(10, 29, 50))},
         QDateTime(day, QTime(10, 30, 5)),
         {{20, slot(1800, 0, 0, 0, 1)}}},
        {"midnight passed since",
         QDateTime(day, QTime(23, 59)),
         {QDateTime(day, QTime(23, 59, 58))},
         QDateTime(day.addDays(1), QTime(0, 0, 1)),
         {{47, slot(1800, 0, 0, 0, 1)}}},
        {"a frame after midnight came first",
         QDateTime(day, QTime(23, 59)),
         {QDateTime(day, QTime(23, 59, 58)), QDateTime(day.addDays(1), QTime(0, 0, 0, 300))},
         QDateTime(day.addDays(1), QTime(0, 0, 1)),
         {{47, slot(1800, 0, 0, 0, 2)}}},
        {"nothing counted", QDateTime(day, QTime(10, 15)), {}, QDateTime(day, QTime(10, 15, 55)), {}},
    };
    // Set once for all cases; under these defaults every 50 cm sample is graded excellent.
    settings().activeSettings = FeatureSettings::adultDefaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeClock clock;
        clock.local = c.reset;
        DistanceGradeStats stats(clock);
        for (const QDateTime& at : c.samples) {
            clock.local = at;
            stats.addSample(50.0f);
        }
        clock.local = c.foldedAt;
        stats.foldCounted();
        stats.foldCounted();  // nothing twice
        for (int s = 0; s < 48; ++s) {
            const auto it = c.expectedSlots.find(s);
            EXPECT_EQ(stats.halfHourSlots()[s], it == c.expectedSlots.end() ? HalfHourSlot{} : it->second)
                << "slot " << s;
        }
        // The follow-up samples are taken only when the fold happened on the reset's day.
        if (c.foldedAt.date() != day) continue;
        clock.local = clock.local.addSecs(1);  // the minute's next sample: only itself
        stats.addSample(50.0f);
        clock.local = clock.local.addSecs(60);
        stats.addSample(50.0f);
        HalfHourSlot total;
        // Sums the counts of all slots into total. The samples, plus the two follow-ups, must each
        // be excellent exactly once, so no earlier fold lost a sample or counted one twice.
        addDayLevelCounts(stats.halfHourSlots(), total);
        EXPECT_EQ(total.excellentCount, static_cast<int>(c.samples.size()) + 2);
    }
}

// For each of the three owners, a series of 47, 49 or 0 slots is refused and the earlier 48-slot
// series is kept.
TEST(HalfHourFold, SeriesOfOtherLengthsAreIgnored) {
    FakeClock clock;
    DistanceGradeStats distance(clock);
    AttentionStatistics attention(clock);
    FatigueStatistics fatigue(clock);
    HalfHourSeries mine = emptyHalfHourSeries();
    mine[3] = slot(1800, 1, 2, 3, 4);
    for (HalfHourSeriesOwner* owner : std::vector<HalfHourSeriesOwner*>{&distance, &attention, &fatigue}) {
        owner->setHalfHourSlots(mine);
        for (int size : {47, 49, 0}) {
            SCOPED_TRACE(size);
            owner->setHalfHourSlots(HalfHourSeries(size, slot(1800, 9, 9, 9, 9)));
            EXPECT_EQ(owner->halfHourSlots(), mine);
        }
    }
    // Both attention's day reset and fatigue's slot reset leave an empty 48-slot series.
    attention.resetDay();
    fatigue.resetHalfHourSlots();
    EXPECT_EQ(attention.halfHourSlots(), emptyHalfHourSeries());
    EXPECT_EQ(fatigue.halfHourSlots(), emptyHalfHourSeries());
}

// The minute change at 10:01 folds the 10:00 grades and the new ones into slot 20. Each fatigue
// level fills a different count. Attention's three grades leave the slight count empty.
TEST(HalfHourFold, MonitorsCreditTheirGradesToTheirCounts) {
    FakeClock clock;  // 10:00
    AttentionStatistics attention(clock);
    FatigueStatistics fatigue(clock);
    attention.addGrade(AttentionStatistics::Focus);
    attention.addGrade(AttentionStatistics::Well);
    fatigue.addLevel(FatigueStatistics::Good);
    fatigue.addLevel(FatigueStatistics::Fair);
    fatigue.addLevel(FatigueStatistics::Poor);
    clock.advanceSeconds(60);
    attention.addGrade(AttentionStatistics::Slack);
    fatigue.addLevel(FatigueStatistics::Exhausted);
    EXPECT_EQ(attention.halfHourSlots()[20], slot(1800, 1, 0, 1, 1));
    EXPECT_EQ(fatigue.halfHourSlots()[20], slot(1800, 1, 1, 1, 1));
}

}  // namespace
