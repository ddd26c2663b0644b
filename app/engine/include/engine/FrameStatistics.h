#pragma once
// What one frame result adds to today's statistics, and when the status page is told. A frame
// counts for the attention and fatigue statistics only with a person present while the camera
// runs; the distance and posture statistics take every frame (a missing distance or pose counts
// nothing and clears their current grade). Without a person the page blanks its tiles and chooses
// its banner before this frame's samples are taken, then shows the classes they return.

#include "engine/FrameResult.h"

class AttentionStatistics;
class DistanceGradeStats;
class FatigueStatistics;
class PostureGradeStats;

// The status page's side (RealTimeStatusWgt). Grades of distance and posture: 0 none,
// 1 Excellent, 2 Good, 3 Poor.
class FrameStatusView {
public:
    virtual ~FrameStatusView() = default;
    // A frame with a person present while the camera runs, after all four statistics took it.
    virtual void showCountedFrame(int distanceGrade, int postureGrade) = 0;
    // Any other frame, before its samples: the tiles go blank and the banner is chosen (forced
    // when present).
    virtual void clearForFrame(bool present) = 0;
    // Then the classes its distance and posture samples returned.
    virtual void showDistanceAndPosture(int distanceGrade, int postureGrade) = 0;
};

class FrameStatistics {
public:
    // Distance and posture statistics may be missing: their samples are then not taken and their
    // grade is 0.
    FrameStatistics(DistanceGradeStats* distance, PostureGradeStats* posture, AttentionStatistics& attention,
                    FatigueStatistics& fatigue);

    void updateFrameResult(const FrameResult& result, bool present, FrameStatusView& view);

private:
    int addDistanceSample(const FrameResult& result);
    int addPostureSample(const FrameResult& result);

    DistanceGradeStats* m_distance;
    PostureGradeStats* m_posture;
    AttentionStatistics& m_attention;
    FatigueStatistics& m_fatigue;
};
