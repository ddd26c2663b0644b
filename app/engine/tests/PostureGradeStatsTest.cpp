/*
 * Tests the posture grader. addSample takes a head class, a shoulder class and a leaning flag,
 * keeps the sample in a ten-second window on the fake clock, and returns the grade of the window's
 * tilted share; currentGrade reports the same grade. It also keeps day counts of excellent, good
 * and poor samples, which setCounts can restore and from which the shares and dayGrade come. SetUp
 * loads the adult defaults so posture calculation starts enabled, and the fake clock serves both
 * clock arguments.
 */
#include <gtest/gtest.h>

#include "enginetesting/EngineFakes.h"
#include "core/Settings.h"
#include "engine/PostureGradeStats.h"

namespace {

class PostureGradeStatsTest : public ::testing::Test {
protected:
    void SetUp() override { settings().activeSettings = FeatureSettings::adultDefaults(); }

    // Ten samples one a second; the first `tilted` have the given classes/leaning, the rest are
    // upright. Returns the grade of the tenth.
    int tenSamples(int tilted, int head, int shoulder, bool leaning) {
        int grade = 0;
        for (int i = 0; i < 10; ++i) {
            const bool bad = i < tilted;
            grade = stats.addSample(bad ? head : 0, bad ? shoulder : 0, bad && leaning);
            clock.advanceSeconds(1);
        }
        return grade;
    }

    FakeClock clock;
    PostureGradeStats stats{clock, clock};
};

TEST_F(PostureGradeStatsTest, WindowSharesDecideTheGrade) {
    struct Case {
        const char* name;
        int tilted, head, shoulder;
        bool leaning;
        int grade;
    };
    // Tilted samples out of ten: 2 gives 1, 3 and 5 give 2, and 6 gives 3, whether the six come
    // from head, shoulder or leaning.
    const std::vector<Case> cases = {
        {"2 of 10 head left", 2, 1, 0, false, 1},      {"3 of 10 head left", 3, 1, 0, false, 2},
        {"6 of 10 head left", 6, 1, 0, false, 3},      {"6 of 10 leaning", 6, 0, 0, true, 3},
        {"6 of 10 shoulder right", 6, 0, 2, false, 3}, {"5 of 10 head right", 5, 2, 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the window between cases, so each case grades only its own ten samples.
        stats.reset();
        EXPECT_EQ(tenSamples(c.tilted, c.head, c.shoulder, c.leaning), c.grade);
        EXPECT_EQ(stats.currentGrade(), c.grade);
    }
}

TEST_F(PostureGradeStatsTest, SampleTenSecondsAfterTheOldestStillSeesIt) {
    // Oldest sample tilted; samples at 0..10 s: the one at 10 s is graded with 11 in the window,
    // then the oldest leaves.
    const std::vector<std::pair<int, int>> steps = {{1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1},
                                                    {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("sample at " + std::to_string(i) + " s");
        stats.addSample(steps[i].first, 0, false);
        // The count grows from 1 to 10. The sample at 10 s is graded with 11 in the window, and
        // after that the oldest, at 0 s, is gone, leaving 10.
        EXPECT_EQ(stats.windowCount(), i == 10 ? 10 : static_cast<int>(i + 1));
        clock.advanceSeconds(1);
    }
}

TEST_F(PostureGradeStatsTest, NoPoseOrFeatureOffCountsNothing) {
    // With neither pose class known the sample counts nothing and grades 0; a known head with an
    // unknown shoulder is graded.
    EXPECT_EQ(stats.addSample(-1, -1, true), 0);
    EXPECT_EQ(stats.sampleCount(), 0);
    EXPECT_EQ(stats.addSample(0, -1, false), 1);  // head known: graded
    settings().activeSettings.postureCalculateEnabled = false;
    // With posture calculation off the sample grades 0, clears the current grade and leaves the
    // count at 1.
    EXPECT_EQ(stats.addSample(1, 1, false), 0);
    EXPECT_EQ(stats.currentGrade(), 0);
    EXPECT_EQ(stats.sampleCount(), 1);
}

TEST_F(PostureGradeStatsTest, RestoredCountsGiveTheRightVerdictAndShares) {
    // The argument order is excellent, good, poor: 10 of 40 excellent and 30 poor grade the day 3.
    stats.setCounts(10, 0, 30);
    EXPECT_EQ(stats.sampleCount(), 40);
    EXPECT_FLOAT_EQ(stats.excellentShare(), 0.25f);
    EXPECT_FLOAT_EQ(stats.poorShare(), 0.75f);
    EXPECT_EQ(stats.dayGrade(), 3);
    for (int i = 0; i < 10; ++i) {
        stats.addSample(0, 0, false);
        clock.advanceSeconds(1);
    }
    // Each upright sample counts as excellent, giving 20 of 50 excellent against 30 of 50 poor.
    EXPECT_EQ(stats.excellentCount(), 20);
    EXPECT_FLOAT_EQ(stats.excellentShare(), 0.4f);
    EXPECT_FLOAT_EQ(stats.poorShare(), 0.6f);
    // Shares can carry float error, so their sum is checked against 1 with a small margin.
    EXPECT_LE(stats.excellentShare() + stats.goodShare() + stats.poorShare(), 1.0f + 1e-6f);

    struct Case {
        int excellent, good, poor, verdict;
    };
    // 5/5/5 grades 2, one more excellent makes it 1, a lone poor sample gives 3, and no samples
    // give 0.
    for (const Case& c : std::vector<Case>{{5, 5, 5, 2}, {6, 5, 5, 1}, {0, 0, 1, 3}, {0, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.excellent) + "/" + std::to_string(c.good) + "/" + std::to_string(c.poor));
        stats.setCounts(c.excellent, c.good, c.poor);
        EXPECT_EQ(stats.dayGrade(), c.verdict);
    }
}

}  // namespace
