/*
 * Turns each frame's result into the day's running statistics and tells the status view what to
 * show. A frame counts toward attention and fatigue only when someone is present and the camera
 * manager reports the camera running. Distance and posture samples are added on every call. The
 * distance and posture statistics are optional pointers, while attention and fatigue are required
 * references.
 */
#include "engine/FrameStatistics.h"

#include "engine/CameraManager.h"
#include "engine/DistanceGradeStats.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"

FrameStatistics::FrameStatistics(DistanceGradeStats* distance, PostureGradeStats* posture,
                                 AttentionStatistics& attention, FatigueStatistics& fatigue)
    : m_distance(distance), m_posture(posture), m_attention(attention), m_fatigue(fatigue) {}

// A null distance statistic yields grade 0, which the view receives like any other grade.
int FrameStatistics::addDistanceSample(const FrameResult& result) {
    return m_distance ? m_distance->addSample(result.distanceCm) : 0;
}

int FrameStatistics::addPostureSample(const FrameResult& result) {
    return m_posture ? m_posture->addSample(result.headTiltClass, result.shoulderTiltClass, result.leaningForward) : 0;
}

// Counted frames feed attention and fatigue before distance and posture are graded, then return
// early. Every other frame clears the view and shows distance and posture only.
void FrameStatistics::updateFrameResult(const FrameResult& result, bool present, FrameStatusView& view) {
    if (present && gCameraManager.cameraRunning()) {
        m_attention.addHeadYaw(result.headPose[0]);
        m_fatigue.addScore(fatigueScore(result.eyeClosedScore, result.yawnScore, result.headPoseScore));
        const int distanceGrade = addDistanceSample(result);
        const int postureGrade = addPostureSample(result);
        view.showCountedFrame(distanceGrade, postureGrade);
        return;
    }
    // The frame is not counted, but distance and posture are still sampled so their grades stay
    // current on the view.
    view.clearForFrame(present);
    const int distanceGrade = addDistanceSample(result);
    const int postureGrade = addPostureSample(result);
    view.showDistanceAndPosture(distanceGrade, postureGrade);
}
