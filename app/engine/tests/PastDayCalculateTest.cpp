/*
 * Tests the calculator that turns a list of per-level sample counts into a total, a score,
 * per-level shares and grades, along with its static share helpers and countPercents. The score is
 * 100 times the count-weighted mean level index: {8, 1, 1} gives (1 + 2) / 10 × 100 = 30, and {0,
 * 0, 0, 1} gives 300. It is -1 with no samples and with a two-level list. Each setCounts replaces
 * the counts, and both grade functions return 0 when there is no score.
 */
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

#include "engine/PastDayCalculate.h"
#include "engine/SharePercents.h"

namespace {

TEST(PastDayCalculate, NewCalculatorHasNoSample) {
    PastDayCalculate calculator;
    EXPECT_EQ(calculator.total(), 0);
    EXPECT_FLOAT_EQ(calculator.score(), -1.0f);
    EXPECT_EQ(calculator.grade(20, 50), 0);
    EXPECT_EQ(calculator.fourLevelGrade(35, 55, 75), 0);
}

struct ThreeLevelCase {
    QList<int> counts;
    int total;
    float score;
    QList<float> shares;
    int grade;
};

TEST(PastDayCalculate, CountsToSharesScoreAndGrade) {
    const ThreeLevelCase cases[] = {
        {{0, 0, 0}, 0, -1.0f, {0.0f, 0.0f, 0.0f}, 0},
        {{10, 0, 0}, 10, 0.0f, {1.0f, 0.0f, 0.0f}, 1},
        // A threshold belongs to the band above it.
        {{4, 1, 0}, 5, 20.0f, {0.8f, 0.2f, 0.0f}, 2},
        {{8, 1, 1}, 10, 30.0f, {0.8f, 0.1f, 0.1f}, 2},
        {{80, 10, 10}, 100, 30.0f, {0.8f, 0.1f, 0.1f}, 2},
        // Shares rounded up one by one add up to more than 1.
        {{0, 1, 2}, 3, 166.66666f, {0.0f, 0.34f, 0.67f}, 3},
        {{0, 0, 5}, 5, 200.0f, {0.0f, 0.0f, 1.0f}, 3},
        // Two levels: no score although there are samples.
        {{1, 6}, 7, -1.0f, {0.15f, 0.86f}, 0},
    };
    for (const ThreeLevelCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(
            std::vector<std::decay_t<decltype(c.counts[0])>>(c.counts.begin(), c.counts.end())));
        PastDayCalculate calculator;
        calculator.setCounts(c.counts);
        EXPECT_EQ(calculator.total(), c.total);
        EXPECT_FLOAT_EQ(calculator.score(), c.score);
        // Starts with a stray value to show that levelShares replaces the list with one share per
        // level.
        QList<float> shares = {9.0f};
        calculator.levelShares(shares);
        ASSERT_EQ(shares.size(), c.shares.size());
        for (int i = 0; i < shares.size(); ++i) EXPECT_FLOAT_EQ(shares[i], c.shares[i]) << "share " << i;
        // grade(20, 50) gives 1 below 20, 2 below 50, 3 from 50 on, and 0 without a score.
        EXPECT_EQ(calculator.grade(20, 50), c.grade);
    }
}

// 1/3 × 100 is not exact in single precision: the score is a hair off 100 and still Poor.
TEST(PastDayCalculate, ThreeEqualCountsScoreAboutOneHundred) {
    PastDayCalculate calculator;
    calculator.setCounts({1, 1, 1});
    EXPECT_NEAR(calculator.score(), 100.0f, 0.001f);
    EXPECT_EQ(calculator.grade(20, 50), 3);
    QList<float> shares;
    calculator.levelShares(shares);
    // Each third rounds up to 0.34, so the shares add to 1.02.
    EXPECT_EQ(shares, (QList<float>{0.34f, 0.34f, 0.34f}));
}

TEST(PastDayCalculate, FourLevelScoreAndGrade) {
    const struct {
        QList<int> counts;
        float score;
        int grade;
    } cases[] = {
        {{100, 0, 0, 0}, 0.0f, 1},  {{66, 34, 0, 0}, 34.0f, 1}, {{65, 35, 0, 0}, 35.0f, 2}, {{45, 55, 0, 0}, 55.0f, 3},
        {{25, 75, 0, 0}, 75.0f, 4}, {{0, 0, 0, 1}, 300.0f, 4},  {{0, 0, 0, 0}, -1.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(
            std::vector<std::decay_t<decltype(c.counts[0])>>(c.counts.begin(), c.counts.end())));
        PastDayCalculate calculator;
        calculator.setCounts(c.counts);
        EXPECT_FLOAT_EQ(calculator.score(), c.score);
        // fourLevelGrade(35, 55, 75): 34 is 1, exactly 35 is 2, 55 is 3, and 75 and above is 4.
        EXPECT_EQ(calculator.fourLevelGrade(35, 55, 75), c.grade);
    }
}

TEST(PastDayCalculate, LaterCountsReplaceEverything) {
    PastDayCalculate calculator;
    calculator.setCounts({0, 0, 9});
    // The second call drops the nine samples of the last level entirely.
    calculator.setCounts({3, 0, 0});
    EXPECT_EQ(calculator.total(), 3);
    EXPECT_FLOAT_EQ(calculator.score(), 0.0f);
    EXPECT_EQ(calculator.grade(20, 50), 1);
}

TEST(PastDayCalculate, RoundedShareRoundsUpToAHundredth) {
    const struct {
        int count, total;
        float share;
    } cases[] = {{29, 100, 0.29f}, {1, 7, 0.15f}, {1, 3, 0.34f}, {2, 3, 0.67f},
                 {53, 100, 0.53f}, {0, 5, 0.0f},  {5, 5, 1.0f},  {3, 0, 0.0f}};
    // Each share rounds up to the next hundredth: 1 of 7 is 0.1428… and becomes 0.15, exact
    // hundredths stay as they are, and a zero total gives 0.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PastDayCalculate::roundedShare(c.count, c.total), c.share) << c.count << " of " << c.total;
    }
}

TEST(PastDayCalculate, PercentOfIsUnrounded) {
    // Plain percentage with no rounding up: 1 of 8 is exactly 12.5.
    EXPECT_FLOAT_EQ(PastDayCalculate::percentOf(1, 8), 12.5f);
    EXPECT_FLOAT_EQ(PastDayCalculate::percentOf(1, 3), 100.0f / 3.0f);
}

TEST(PastDayCalculate, ScaleToShareTruncatesTwice) {
    QList<int> values = {50, 30, 20};
    PastDayCalculate::scaleToShare(0.25f, values, 100);
    // Each value is first turned into a whole percent of the total and truncated, then multiplied
    // by the share and truncated again: 30 → 30 % → 7.5 → 7.
    EXPECT_EQ(values, (QList<int>{12, 7, 5}));

    // 1 × 100 / 3 truncates to 33 before the share: 0.5 × 33 = 16.5 → 16.
    values = {1, 1, 1};
    PastDayCalculate::scaleToShare(0.5f, values, 3);
    EXPECT_EQ(values, (QList<int>{16, 16, 16}));

    // The share as its whole percent: 0.53f × 100 is 52.99999, yet all of the level is 53 %.
    values = {40, 0};
    PastDayCalculate::scaleToShare(0.53f, values, 40);
    EXPECT_EQ(values, (QList<int>{53, 0}));

    // A month of seconds: the product with 100 does not overflow.
    values = {30 * 86400};
    PastDayCalculate::scaleToShare(1.0f, values, 30 * 86400);
    EXPECT_EQ(values, (QList<int>{100}));
}

// Tool-tip percentages of sample counts: rounded, completed to 100 by the best level, and never a
// point for a level without samples.
TEST(CountPercents, RoundedCompletedAndNothingForNone) {
    const struct {
        const char* what;
        QList<qint64> counts;
        QList<int> percents;
    } cases[] = {
        {"one of each: the best takes the rest", {1, 1, 1}, {34, 33, 33}},
        {"50 / 33.3 / 16.7", {3, 2, 1}, {50, 33, 17}},
        {"no best sample, two levels", {0, 1, 2}, {0, 33, 67}},
        {"no best sample, rounding leaves a point", {0, 1, 1, 1}, {0, 34, 33, 33}},
        {"no best sample, rounding takes a point", {0, 1, 7}, {0, 13, 87}},
        {"a few samples round to 0", {1796, 2, 0, 2}, {100, 0, 0, 0}},
        {"a level without samples stays 0", {1, 0, 2}, {33, 0, 67}},
        {"no sample at all", {0, 0, 0}, {0, 0, 0}},
        {"a count below 0 counts as none", {900, 0, -500}, {100, 0, 0}},
    };
    // In {3, 2, 1} the exact 50, 33.3 and 16.7 round to 50, 33 and 17, which already make 100. A
    // negative count gives 0 and adds nothing to the total, so 900 alone is 100.
    for (const auto& c : cases) EXPECT_EQ(countPercents(c.counts), c.percents) << c.what;
}

}  // namespace
