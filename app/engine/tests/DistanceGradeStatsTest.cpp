/*
 * Pins down DistanceGradeStats, which grades distance samples in centimetres, counts them per
 * grade, keeps a running mean and gives a verdict for the day. Counts and a mean that are set
 * separately must combine as if the samples had been added one by one.
 */
#include <gtest/gtest.h>

#include "enginetesting/EngineFakes.h"
#include "core/Settings.h"
#include "engine/DistanceGradeStats.h"

namespace {

class DistanceGradeStatsTest : public ::testing::Test {
protected:
    // Each test starts from the adult defaults, so a setting changed by one test, like
    // distanceCalculateEnabled below, does not leak into the next.
    void SetUp() override { settings().activeSettings = FeatureSettings::adultDefaults(); }
    FakeClock clock;
    DistanceGradeStats stats{clock};
};

TEST_F(DistanceGradeStatsTest, GradesByFixedLimits) {
    // Below 35 cm grades 3; from 35 up to but not including 45 grades 2; 45 and above grades 1. A
    // reading of 0 still counts as 3, while a negative reading grades 0.
    const std::vector<std::pair<float, int>> cases = {{34.9f, 3}, {35.0f, 2}, {44.99f, 2}, {45.0f, 1},
                                                      {0.0f, 3},  {-1.0f, 0}, {120.0f, 1}};
    for (const auto& [cm, grade] : cases) {
        SCOPED_TRACE(cm);
        EXPECT_EQ(stats.addSample(cm), grade);
        EXPECT_EQ(stats.currentGrade(), grade);
    }
    EXPECT_EQ(stats.sampleCount(), 6);  // -1 counted nothing
    // Grade 1 is counted as excellent (45 and 120), grade 2 as good, and grade 3 as poor (34.9 and
    // 0).
    EXPECT_EQ(stats.excellentCount(), 2);
    EXPECT_EQ(stats.goodCount(), 2);
    EXPECT_EQ(stats.poorCount(), 2);
    settings().activeSettings.distanceCalculateEnabled = false;
    // With the feature switched off, the current grade reads 0 even though samples were taken.
    EXPECT_EQ(stats.currentGrade(), 0);
}

TEST_F(DistanceGradeStatsTest, RunningMeanIsKeptExactAndReadRounded) {
    stats.addSample(40.0f);
    stats.addSample(41.0f);
    EXPECT_EQ(stats.averageDistance(), 41);  // 40.5
    stats.addSample(39.0f);
    EXPECT_EQ(stats.averageDistance(), 40);
    stats.addSample(40.2f);
    EXPECT_EQ(stats.averageDistance(), 40);  // 40.05

    // A day of estimates scattered around 40 cm stores 40, however many samples it has.
    for (const float spread : {0.6f, 3.7f, 12.5f}) {
        SCOPED_TRACE(spread);
        stats.reset();
        // The mean must still read 40 after 3000 alternating samples, whatever the spread.
        for (int i = 0; i < 3000; ++i) stats.addSample(i % 2 == 0 ? 40.0f - spread : 40.0f + spread);
        EXPECT_EQ(stats.averageDistance(), 40);
    }
}

TEST_F(DistanceGradeStatsTest, RestoredMeanWeighsAsManySamplesAsTheRestoredCounts) {
    stats.setCounts(2, 1, 0);
    // Setting the mean leaves the counts alone; the mean is taken as the average of the three
    // samples already counted.
    stats.setAverageDistance(50);
    EXPECT_EQ(stats.sampleCount(), 3);
    EXPECT_FLOAT_EQ(stats.excellentShare(), 2.0f / 3.0f);
    stats.addSample(30.0f);
    EXPECT_EQ(stats.averageDistance(), 45);  // (150 + 30) / 4
    EXPECT_FLOAT_EQ(stats.excellentShare() + stats.goodShare() + stats.poorShare(), 1.0f);
    // 30 cm grades 3, so the counts become 2, 1, 1 and the day is still judged 1.
    EXPECT_EQ(stats.dayGrade(), 1);
}

TEST_F(DistanceGradeStatsTest, DayVerdict) {
    struct Case {
        int excellent, good, poor, verdict;
    };
    for (const Case& c :
         std::vector<Case>{{5, 5, 5, 2}, {6, 5, 5, 1}, {0, 0, 1, 3}, {0, 0, 0, 0}, {3, 3, 4, 3}, {4, 1, 4, 1}}) {
        SCOPED_TRACE(std::to_string(c.excellent) + "/" + std::to_string(c.good) + "/" + std::to_string(c.poor));
        stats.setCounts(c.excellent, c.good, c.poor);
        EXPECT_EQ(stats.dayGrade(), c.verdict);
    }
    stats.reset();
    EXPECT_EQ(stats.sampleCount(), 0);
    EXPECT_EQ(stats.averageDistance(), 0);
    EXPECT_EQ(stats.dayGrade(), 0);
}

}  // namespace
