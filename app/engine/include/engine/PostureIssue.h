#pragma once
// The kinds of bad posture a day record counts, and which of them was seen most. The day report
// and the posture page word the answer each in their own way.

#include "engine/DayRecord.h"

struct PostureAmounts {
    int headTilt = 0;      // head tilted left or right
    int bentOver = 0;      // leaning forward
    int shoulderTilt = 0;  // shoulders (body) tilted left or right

    // Adds a record's amounts as stored.
    void add(const DayRecord& day);
    int total() const { return headTilt + bentOver + shoulderTilt; }
};

enum class PostureIssue { HeadTilted, ShouldersSlouched, BodySlanted };

// Bent over only when it exceeds both others; the shoulders when they reach the bent-over amount
// and exceed the head; otherwise the head (it wins its ties, and all zero gives the head).
PostureIssue dominantPostureIssue(const PostureAmounts& amounts);
