/*
 * Dispatches each camera frame result either to the guides or to the work, distance, posture and
 * attention checks, depending on mode and on whether a person counts as present.
 */
#include "engine/FrameRouter.h"

#include "core/Settings.h"
#include "engine/CameraManager.h"

bool FrameRouter::isPresent(const FrameResult& result) {
    const bool noDistance = static_cast<int>(result.distanceCm) == -1;
    // A person is present when a pose box was found. When distance checking is enabled, the
    // distance must also have been measured, since -1 means none.
    return !result.poseBoxes.empty() && !(settings().activeSettings.distanceCalculateEnabled && noDistance);
}

void FrameRouter::onFrameSignal() {
    FrameResult result;
    // A frame popped during a running tour is dropped.
    if (!tryPopFrameResult(result) || m_guides.tourRunning()) return;
    route(result);
}

void FrameRouter::routeToGuides(const FrameResult& result) {
    if (m_guides.adultGuideExists()) m_guides.updateAdultGuide(result);
    if (m_guides.studentGuideActive()) m_guides.updateStudentGuide(result);
}

void FrameRouter::route(const FrameResult& result) {
    const bool present = isPresent(result);
    // When the guide frame rate is requested, frames feed only the guides, and the light check
    // runs when nobody is present.
    if (gCameraManager.guideRateRequested()) {
        if (!present) m_targets.checkLight(result.imageStatus);
        routeToGuides(result);
        return;
    }

    m_targets.updateStatusPage(result, present);
    // Reminders reset only on the change from absent to present.
    if (present && !m_lastPresence) m_targets.resetReminders();
    m_targets.setWorkPresence(present);
    m_lastPresence = present;
    if (!present) {
        m_targets.checkLight(result.imageStatus);
        return;
    }
    m_targets.checkDistance(static_cast<int>(result.distanceCm));
    // Posture is checked only when the frame was processed.
    if (result.processed) m_targets.checkPosture(result.headTiltClass, result.shoulderTiltClass, result.leaningForward);
    m_targets.checkAttention(result.headPose);
    m_targets.playNextVoice();
}

void FrameRouter::clearUiData() {
    // A default result counts as absent, which clears the status page and the guides.
    const FrameResult empty;
    m_targets.updateStatusPage(empty, false);
    routeToGuides(empty);
}
