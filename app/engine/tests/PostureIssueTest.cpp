/*
 * Tests choosing one posture issue from head-tilt, bent-over and shoulder-tilt amounts, and adding
 * a day record's stored sides into PostureAmounts.
 */
#include <gtest/gtest.h>

#include "engine/PostureIssue.h"

namespace {

TEST(PostureIssue, DominantIssueAndItsTies) {
    using Issue = PostureIssue;
    const struct {
        int head, bent, shoulder;
        Issue issue;
    } cases[] = {
        {10, 10, 5, Issue::HeadTilted}, {5, 10, 10, Issue::ShouldersSlouched}, {5, 12, 10, Issue::BodySlanted},
        {10, 5, 10, Issue::HeadTilted}, {0, 0, 0, Issue::HeadTilted},
    };
    // HeadTilted wins its ties with either amount and is the answer when all are 0. Bent over tied
    // with shoulders gives ShouldersSlouched, while bent over alone largest gives BodySlanted.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.head << " " << c.bent << " " << c.shoulder);
        EXPECT_EQ(dominantPostureIssue({c.head, c.bent, c.shoulder}), c.issue);
    }
}

TEST(PostureIssue, AmountsAddTheStoredSides) {
    DayRecord day;
    day.postureBadHeadLeftTime = 1;
    day.postureBadHeadRightTime = 2;
    day.postureBadBentOverTime = 4;
    day.postureBadBodyLeftTime = 8;
    day.postureBadBodyRightTime = 16;
    PostureAmounts amounts;
    amounts.add(day);
    // Powers of two show which fields feed which sum: head left + right is 3, bent over 4 and body
    // left + right 24, each added twice.
    amounts.add(day);
    EXPECT_EQ(amounts.headTilt, 6);
    EXPECT_EQ(amounts.bentOver, 8);
    EXPECT_EQ(amounts.shoulderTilt, 48);
    EXPECT_EQ(amounts.total(), 62);
}

}  // namespace
