#pragma once
// Where each frame result goes. One camera frame signal takes the oldest waiting result; while a
// posture guide runs (the camera manager's guide rate) it goes to the guide (and, with nobody present, to the light
// watcher) and nowhere else; otherwise to today's statistics, which the status page then shows,
// and the work-time manager, then to the distance, posture and attention watchers and one voice
// tick when a person is present, or to the light watcher when nobody is. Results taken during the
// first-run tour are dropped.

#include "engine/FrameResult.h"

// The receivers of frame results outside the guides; the sensing core (engine/SensingCore.h)
// answers each call with its own objects, or hands it to the status page.
class FrameTargets {
public:
    virtual ~FrameTargets() = default;

    // The statistics take the result and the status page shows what they made of it.
    virtual void updateStatusPage(const FrameResult& result, bool present) = 0;
    virtual void setWorkPresence(bool present) = 0;
    // The four watchers forget their running bad-for-some-seconds timing.
    virtual void resetReminders() = 0;
    virtual void checkLight(int imageStatus) = 0;
    virtual void checkDistance(int distanceCm) = 0;
    virtual void checkPosture(int headTiltClass, int shoulderTiltClass, bool leaningForward) = 0;
    virtual void checkAttention(const float (&headPose)[3]) = 0;
    virtual void playNextVoice() = 0;
};

// The posture guides and their first-run tour, which the guide part (the main window's module)
// answers; the sensing core is handed it and passes it to its router. Guide mode itself is the
// camera manager's guide rate (CameraManager::requestGuideRate), which the capture thread reads too.
class GuideTargets {
public:
    virtual ~GuideTargets() = default;

    // While the first-run tour runs, results are dropped.
    virtual bool tourRunning() const = 0;
    virtual bool adultGuideExists() const = 0;
    virtual void updateAdultGuide(const FrameResult& result) = 0;
    // The first-run posture guide is the student guide.
    virtual bool studentGuideActive() const = 0;
    virtual void updateStudentGuide(const FrameResult& result) = 0;
};

class FrameRouter {
public:
    FrameRouter(FrameTargets& targets, GuideTargets& guides) : m_targets(targets), m_guides(guides) {}

    // A face was found, unless distance detection is on and no distance could be measured.
    static bool isPresent(const FrameResult& result);

    // One camera frame signal (through the sensing core): the oldest waiting result, if any, is routed.
    void onFrameSignal();
    void route(const FrameResult& result);
    // The capture thread read no image: the status page and the guides see an empty result; the
    // watchers, the work time and the last presence stay as they are.
    void clearUiData();

private:
    void routeToGuides(const FrameResult& result);

    FrameTargets& m_targets;
    GuideTargets& m_guides;
    bool m_lastPresence = false;
};
