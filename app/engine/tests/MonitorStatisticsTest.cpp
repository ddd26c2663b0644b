// The counting behind the attention and fatigue pages, without a window.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MonitorStatistics.h"
#include "core/Settings.h"
#include "enginetesting/EngineFakes.h"

namespace {

// The field order is seconds, then the four counts from worst to best: for attention slack, a
// field left 0 here, well and focus; for fatigue exhausted, poor, fair and good.
HalfHourSlot slot(int seconds, int slack, int slight, int good, int excellent) {
    return HalfHourSlot{seconds, slack, slight, good, excellent};
}

TEST(AttentionWindowGrade, EveryCountOfEveryWindowSize) {
    // Highest count still Focus, highest count still Well (equal when Well never happens).
    struct Row {
        int size, focusUpTo, wellUpTo;
    };
    // n counts the looks away among size samples. Size 5 grades 0..1 as Focus (1), 2 as Well (2)
    // and 3..5 as 4; for sizes 1 and 2 Well never happens, so any look away gives 4.
    const Row rows[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {4, 1, 1}, {5, 1, 2},
                        {6, 1, 2}, {7, 2, 3}, {8, 2, 3}, {9, 2, 4}, {10, 2, 4}};
    for (const Row& row : rows) {
        for (int n = 0; n <= row.size; ++n) {
            // Grade 3 is never expected from a window.
            const int expected = n <= row.focusUpTo ? 1 : n <= row.wellUpTo ? 2 : 4;
            EXPECT_EQ(attentionWindowGrade(n, row.size), expected) << n << " of " << row.size;
        }
    }
}

TEST(AttentionStatistics, YawBeyond28EitherWayLooksAway) {
    struct Row {
        float yaw;
        int firstGrade;  // a first sample grades a window of one
    };
    // Exactly ±28 stays attentive, and the next float above 28 already looks away. The double
    // 28.00000001 rounds to 28.0f in the cast, so it stays attentive too.
    const Row rows[] = {{28.0f, 1},
                        {-28.0f, 1},
                        {0.0f, 1},
                        {28.01f, 4},
                        {-28.01f, 4},
                        {std::nextafter(28.0f, 29.0f), 4},
                        {static_cast<float>(28.00000001), 1}};
    FakeClock clock;
    for (const Row& row : rows) {
        // A new object per row makes the yaw the only sample, so its grade is that of a window of
        // one: 1 when attentive, 4 when away.
        AttentionStatistics statistics(clock);
        EXPECT_EQ(statistics.addYaw(row.yaw), row.firstGrade) << row.yaw;
    }
}

TEST(AttentionStatistics, TheWindowSlidesOverTheLastTenSamples) {
    FakeClock clock;
    AttentionStatistics statistics(clock);
    // Five looks away, then attentive samples push them out one by one.
    for (int i = 0; i < 5; ++i) statistics.addYaw(40.0f);
    // Trace with the table above: the window grows to ten while all five looks away stay in it
    // (4). Once it is full, each attentive sample pushes one look away out: 4 and 3 away give Well
    // (2), 2 or fewer give Focus (1).
    const int expected[] = {4, 4, 4, 4, 4, 2, 2, 1, 1, 1, 1, 1};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(statistics.addYaw(0.0f), expected[i]);
        EXPECT_LE(statistics.windowSize(), 10);
    }
}

TEST(FatigueLevels, ScoresAgainst35_55_75InSinglePrecision) {
    // Bands: below 35 is 1, from 35 to below 55 is 2, then 3, and 75 and up is 4. The float just
    // under 35 stays 1, so nothing is rounded, and -1 falls into the lowest band.
    const std::pair<float, int> rows[] = {{34.99f, 1}, {35.0f, 2}, {54.99f, 2}, {55.0f, 3},
                                          {74.99f, 3}, {75.0f, 4}, {-1.0f, 1},  {std::nextafter(35.0f, 0.0f), 1},
                                          {100.0f, 4}};
    for (const auto& [score, level] : rows) EXPECT_EQ(fatigueLevelOfScore(score), level) << score;
}

TEST(FatigueLevels, ReminderWhenTheTenthExceedsTheLevel) {
    struct Row {
        float score;
        int level;
        bool reminds;
    };
    // Reminds when a tenth of the score is above the level. 60.0 gives 6.0, which is not above 6,
    // while 60.5 and the float just above 60 are; -1 never reminds.
    const Row rows[] = {{60.0f, 6, false}, {60.5f, 6, true}, {std::nextafter(60.0f, 61.0f), 6, true},
                        {80.0f, 8, false}, {80.5f, 8, true}, {40.0f, 4, false},
                        {41.0f, 4, true},  {-1.0f, 4, false}};
    for (const Row& row : rows)
        EXPECT_EQ(fatigueScoreAboveLevel(row.score, row.level), row.reminds) << row.score << " / " << row.level;
}

TEST(AttentionStatistics, DayGradeFromTheSlots) {
    struct Row {
        int focus, well, slack, grade;
    };
    // Counts are summed over both half hours. By the rows, 81 of 100 focus is Focus (1) but 8 of
    // 10 is Well (2), 7 of 10 is still Well and 6 of 10 is 4. One slack keeps 9 focus of 10 at
    // Well, and no samples at all grades 0.
    const Row rows[] = {{8, 2, 0, 2}, {9, 0, 1, 2}, {4, 1, 0, 2}, {81, 19, 0, 1}, {10, 0, 0, 1},
                        {7, 3, 0, 2}, {6, 4, 0, 4}, {0, 0, 1, 4}, {0, 0, 0, 0}};
    FakeClock clock;
    for (const Row& row : rows) {
        AttentionStatistics statistics(clock);
        HalfHourSeries series = emptyHalfHourSeries();
        // Slack goes to half hour 3 and well and focus to half hour 30, so the grade has to gather
        // both.
        series[3] = slot(1800, row.slack, 0, 0, 0);
        series[30] = slot(1800, 0, 0, row.well, row.focus);
        // The series is set straight into the fold, with no samples taken.
        statistics.fold().setSeries(series);
        EXPECT_EQ(statistics.dayGrade(), row.grade) << row.focus << "/" << row.well << "/" << row.slack;
    }
}

TEST(FatigueStatistics, DayGradeInDoubleAndTheWorstHalfHour) {
    struct Row {
        const char* what;
        std::map<int, HalfHourSlot> filled;
        int grade;
        int worst;  // -1: left as the caller's value
    };
    // The rows weigh fair 1, poor 2, exhausted 3 and good 0, and the worst half hour is the
    // heaviest. In the equal-weights row one exhausted (3) ties three fair (3 × 1), so the earlier
    // half hour 7 is named. Good only weighs nothing: grade 1 and no half hour named.
    const Row rows[] = {
        // 0.05 x 2 + 0.15 x 3 in double is just below 0.55: score 54, grade 2.
        {"16 good, 1 poor, 3 exhausted", {{10, slot(1800, 3, 1, 0, 16)}}, 2, 10},
        {"good only", {{4, slot(1800, 0, 0, 0, 30)}}, 1, -1},
        {"equal weights: the earlier", {{7, slot(1800, 1, 0, 0, 5)}, {9, slot(1800, 0, 0, 3, 0)}}, 3, 7},
        {"heavier later", {{7, slot(1800, 0, 0, 1, 5)}, {9, slot(1800, 1, 0, 0, 0)}}, 3, 9},
        {"fair only", {{0, slot(1800, 0, 0, 2, 0)}}, 4, 0},
        {"nothing", {}, 0, -1},
    };
    FakeClock clock;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FatigueStatistics statistics(clock);
        HalfHourSeries series = emptyHalfHourSeries();
        for (const auto& [index, value] : row.filled) series[index] = value;
        statistics.fold().setSeries(series);
        // Starts at -1 so that a row naming no half hour shows the value unchanged.
        int worst = -1;
        EXPECT_EQ(statistics.dayGrade(&worst), row.grade);
        EXPECT_EQ(worst, row.worst);
    }
}

// Counts of the day that no half hour holds any more count in the day grade and weigh in the half
// hour last named the worst; a half hour of the run must outweigh them all to be named instead.
TEST(FatigueStatistics, CountsNoHalfHourHoldsWeighInTheirPeak) {
    // In the first row the kept counts weigh 300 × 3 + 700 = 1600 in half hour 10 against 120 for
    // the run, so 10 stays the worst. In the second, 40 exhausted (120) beat 100 fair (100), so 20
    // is named, and 220 of 440 samples scores 50, grade 2. In the third both weigh 120, and 20 is
    // earlier than 30.
    const struct {
        const char* what;
        HalfHourSlot unslotted;
        // -1 names no half hour for the kept counts, so only a half hour of the run can be named,
        // however heavy the kept counts are.
        int unslottedSlot;
        HalfHourSlot run;  // in half hour 20
        int grade;
        int worst;
    } rows[] = {
        {"the kept peak outweighs the run", slot(0, 300, 0, 700, 5), 10, slot(1800, 0, 0, 120, 0), 4, 10},
        {"the run outweighs it", slot(0, 0, 0, 100, 300), 10, slot(1800, 40, 0, 0, 0), 2, 20},
        {"equal weights: the earlier", slot(0, 0, 0, 120, 0), 30, slot(1800, 40, 0, 0, 0), 4, 20},
        {"nothing ran", slot(0, 0, 10, 0, 5), 10, slot(0, 0, 0, 0, 0), 4, 10},
        {"no peak kept", slot(0, 0, 0, 700, 0), -1, slot(1800, 0, 0, 1, 0), 4, 20},
        {"good only: no peak", slot(0, 0, 0, 0, 50), 10, slot(1800, 0, 0, 0, 2), 1, -1},
    };
    FakeClock clock;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FatigueStatistics statistics(clock);
        HalfHourSeries series = emptyHalfHourSeries();
        series[20] = row.run;
        statistics.fold().setSeries(series);
        int worst = -1;
        EXPECT_EQ(statistics.dayGrade(&worst, row.unslotted, row.unslottedSlot), row.grade);
        EXPECT_EQ(worst, row.worst);
    }
    // Attention takes kept counts too. 120 focus alone is Focus; adding 200 slack, 300 well and
    // 400 focus leaves 520 focus of 1020, which grades 4.
    AttentionStatistics attention(clock);
    HalfHourSeries series = emptyHalfHourSeries();
    series[20] = slot(1800, 0, 0, 0, 120);
    attention.fold().setSeries(series);
    EXPECT_EQ(attention.dayGrade(), 1);
    EXPECT_EQ(attention.dayGrade(slot(0, 200, 0, 300, 400)), 4);
}

TEST(MonitorStatistics, DayGradesFallBackOnTheMinuteNotFoldedYet) {
    FakeClock clock;  // 10:00, the last fold minute
    AttentionStatistics attention(clock);
    FatigueStatistics fatigue(clock);
    // Nothing counted yet, so both grade 0.
    EXPECT_EQ(attention.dayGrade(), 0);
    EXPECT_EQ(fatigue.dayGrade(nullptr), 0);
    attention.addGrade(4);
    fatigue.countLevel(3);
    // 10:00 is the minute of the last fold, so this fold moves nothing into the series, as the
    // asserts show.
    fatigue.foldMinute();
    ASSERT_EQ(attention.fold().series(), emptyHalfHourSeries());
    ASSERT_EQ(fatigue.fold().series(), emptyHalfHourSeries());
    // The day grades still see the pending counts: a single pending grade 4, and a single pending
    // level 3, each grade the day 4.
    EXPECT_EQ(attention.dayGrade(), 4);
    int worst = 12;
    EXPECT_EQ(fatigue.dayGrade(&worst), 4);
    // The pending counts belong to no half hour, so the caller's 12 is left as it was.
    EXPECT_EQ(worst, 12);
}

TEST(MonitorStatistics, DayLevelTotalsFieldByField) {
    FakeClock clock;
    FatigueStatistics fatigueStats(clock);
    AttentionStatistics attentionStats(clock);
    HalfHourSeries fatigue = emptyHalfHourSeries();
    fatigue[3] = HalfHourSlot{1800, 1, 2, 3, 4};
    fatigue[40] = HalfHourSlot{1800, 10, 20, 30, 40};
    HalfHourSeries attention = emptyHalfHourSeries();
    attention[7] = HalfHourSlot{1800, 5, 0, 6, 7};
    fatigueStats.setHalfHourSlots(fatigue);
    attentionStats.setHalfHourSlots(attention);
    HalfHourSlot fatigueTotals{77, 0, 0, 0, 0};
    HalfHourSlot attentionTotals{};
    // Adds the four counts of every slot into the totals and leaves the totals' seconds alone: 77
    // stays 77 and 0 stays 0.
    addDayLevelCounts(fatigueStats.halfHourSlots(), fatigueTotals);
    addDayLevelCounts(attentionStats.halfHourSlots(), attentionTotals);
    EXPECT_EQ(fatigueTotals, (HalfHourSlot{77, 11, 22, 33, 44}));
    EXPECT_EQ(attentionTotals, (HalfHourSlot{0, 5, 0, 6, 7}));
}

TEST(MonitorStatistics, CurrentHalfHour) {
    FakeClock clock;
    // The index is twice the hour, plus one from minute 30 on: 9:29 is 18, 9:30 is 19, and the day
    // runs from 0 at midnight to 47.
    const std::pair<QTime, int> rows[] = {{QTime(9, 29), 18},  {QTime(9, 30), 19}, {QTime(14, 29), 28},
                                          {QTime(16, 30), 33}, {QTime(0, 0), 0},   {QTime(23, 59), 47}};
    for (const auto& [time, index] : rows) {
        clock.local.setTime(time);
        EXPECT_EQ(currentHalfHour(clock), index) << time.toString().toStdString();
    }
}

// Samples through the statistics' own entry points, with the watchers' settings (both switches on,
// fatigue level 6).
class MonitorSamples : public ::testing::Test {
protected:
    void SetUp() override { resetWatcherSettings(); }
    FakeClock clock;
};

TEST_F(MonitorSamples, FatigueRemindsAboveTheLevelAndCountsMinuteByMinute) {
    clock.local.setTime(QTime(10, 28, 0));
    FatigueStatistics monitor(clock);  // last fold minute 28
    int reminders = 0;
    std::vector<int> levels;
    QObject::connect(&monitor, &FatigueStatistics::sigFatigueRemindWgtShow, [&] { ++reminders; });
    QObject::connect(&monitor, &FatigueStatistics::sigScoreNum, [&](RealTimeGrade level) { levels.push_back(level); });
    struct Step {
        QTime at;
        float score;
    };
    const Step steps[] = {{QTime(10, 29, 5), 60.0f},
                          {QTime(10, 29, 40), 60.5f},
                          {QTime(10, 29, 50), 80.0f},
                          {QTime(10, 30, 2), -1.0f},
                          {QTime(10, 30, 30), 10.0f}};
    for (const Step& step : steps) {
        clock.local.setTime(step.at);
        monitor.addScore(step.score);
    }
    EXPECT_EQ(reminders, 2);  // 60.5 and 80; 60.0 is not above 6
    // Each score's level in the 35/55/75 bands: 60 and 60.5 are 3, 80 is 4, and -1 and 10 are 1.
    EXPECT_EQ(levels, (std::vector<int>{3, 3, 4, 1, 1}));
    // 10:29 folded at its first sample (minute 29 after 28) into slot 20; its other two samples and
    // the first of 10:30 into the 10:30 slot.
    EXPECT_EQ(monitor.halfHourSlots()[20], (HalfHourSlot{1800, 0, 1, 0, 0}));
    // Counts are by level, worst first. 80 (level 4), 60.5 (level 3) and -1 (level 1) fill the
    // 10:30 slot; 10.0 at 10:30:30 shares the fold minute and stays pending.
    EXPECT_EQ(monitor.halfHourSlots()[21], (HalfHourSlot{1800, 1, 1, 0, 1}));
    // The current level is that of the last score, 10.
    EXPECT_EQ(monitor.currentLevel(), 1);

    // Samples at 11:30 have the minute of the last fold: they stay counted, not folded.
    clock.local.setTime(QTime(11, 30, 10));
    monitor.addScore(90.0f);
    EXPECT_EQ(monitor.halfHourSlots()[23], HalfHourSlot{});
    clock.local.setTime(QTime(11, 31, 0));
    monitor.addScore(0.0f);
    // The fold at 11:31 files every pending count under the current half hour. 10.0 from 10:30:30,
    // 90 and 0 give one level 4 and two level 1.
    EXPECT_EQ(monitor.halfHourSlots()[23], (HalfHourSlot{1800, 1, 0, 0, 2}));

    settings().activeSettings.fatigueCalculateEnabled = false;
    monitor.addScore(99.0f);
    // Still 3, because the third reminder came from 90 at 11:30. With calculation off, 99 gives
    // neither a reminder nor a level, so the count stays at seven levels.
    EXPECT_EQ(reminders, 3);
    EXPECT_EQ(levels.size(), 7u);
}

TEST_F(MonitorSamples, AttentionFoldsThe1029GradesIntoThe1030Slot) {
    clock.local.setTime(QTime(10, 15, 0));
    // Construction makes 15 the last fold minute.
    AttentionStatistics monitor(clock);
    const std::pair<QTime, float> samples[] = {
        {QTime(10, 15, 20), 0.0f}, {QTime(10, 29, 0), 0.0f}, {QTime(10, 29, 30), 0.0f}, {QTime(10, 30, 0), 0.0f}};
    for (const auto& [at, yaw] : samples) {
        clock.local.setTime(at);
        monitor.addHeadYaw(yaw);
    }
    // Minute 29 folds the 10:15:20 sample and its own into slot 20. Minute 30 folds 10:29:30 and
    // 10:30:00 into slot 21, and each upright yaw counts as focus.
    EXPECT_EQ(monitor.halfHourSlots()[20], (HalfHourSlot{1800, 0, 0, 0, 2}));
    EXPECT_EQ(monitor.halfHourSlots()[21], (HalfHourSlot{1800, 0, 0, 0, 2}));

    clock.local.setTime(QTime(11, 30, 0));  // the minute of the last fold
    monitor.addHeadYaw(0.0f);
    EXPECT_EQ(monitor.halfHourSlots()[23], HalfHourSlot{});
    // The pending sample still counts, so the day grade is Focus.
    EXPECT_EQ(monitor.dayGrade(), 1);
}

}  // namespace
