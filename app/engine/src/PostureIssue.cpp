/*
 * Adds up a day's bad-posture times in three groups and names the largest group as the day's main
 * issue.
 */
#include "engine/PostureIssue.h"

void PostureAmounts::add(const DayRecord& day) {
    headTilt += day.postureBadHeadLeftTime + day.postureBadHeadRightTime;
    bentOver += day.postureBadBentOverTime;
    shoulderTilt += day.postureBadBodyLeftTime + day.postureBadBodyRightTime;
}

// Bent-over must strictly lead both others. Shoulder tilt wins a tie with bent-over. Head tilt
// takes every remaining tie, so all-equal amounts give HeadTilted.
PostureIssue dominantPostureIssue(const PostureAmounts& a) {
    if (a.bentOver > a.shoulderTilt && a.bentOver > a.headTilt) return PostureIssue::BodySlanted;
    if (a.shoulderTilt >= a.bentOver && a.shoulderTilt > a.headTilt) return PostureIssue::ShouldersSlouched;
    return PostureIssue::HeadTilted;
}
