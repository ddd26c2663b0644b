/*
 * Tests how the frame router dispatches recognition results. Each frame signal pops one result
 * from the global queue. In guide mode the result goes to the guides; otherwise it goes to the
 * status page, work time, the watchers and the voice player. Results taken while a tour runs are
 * dropped. RecordingTargets stands for both target interfaces and logs every call in one list,
 * tagging each result by its whole-cm distance. The fixture resets settings and drains the queue
 * first, so no result from another test leaks in.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "engine/FrameResult.h"
#include "engine/FrameRouter.h"
#include "enginetesting/EngineFakes.h"

namespace {

// Records every call, the guides' in the same list, with the one value that tells results apart
// (the distance, whole cm).
struct RecordingTargets : FrameTargets, GuideTargets {
    Events events;
    bool tour = false;
    bool adultGuide = false;
    bool studentGuide = false;

    // Truncates to an int, so an empty result shows as "-1" and 50.9 cm would show as "50".
    static std::string tag(const FrameResult& r) { return std::to_string(static_cast<int>(r.distanceCm)); }

    bool tourRunning() const override { return tour; }
    bool adultGuideExists() const override { return adultGuide; }
    bool studentGuideActive() const override { return studentGuide; }
    void updateAdultGuide(const FrameResult& r) override { events.push_back("adult guide " + tag(r)); }
    void updateStudentGuide(const FrameResult& r) override { events.push_back("student guide " + tag(r)); }
    void updateStatusPage(const FrameResult& r, bool present) override {
        events.push_back("status " + tag(r) + (present ? " present" : " absent"));
    }
    void setWorkPresence(bool present) override { events.push_back(present ? "work present" : "work absent"); }
    void resetReminders() override { events.push_back("reset reminders"); }
    void checkLight(int status) override { events.push_back("light " + std::to_string(status)); }
    void checkDistance(int cm) override { events.push_back("distance " + std::to_string(cm)); }
    // Appends "leaning" only when it is set; none of the expected lists has it.
    void checkPosture(int head, int shoulder, bool leaning) override {
        events.push_back("posture " + std::to_string(head) + " " + std::to_string(shoulder) +
                         (leaning ? " leaning" : ""));
    }
    // Logs only the first head pose angle, which person() sets to 12.
    void checkAttention(const float (&pose)[3]) override {
        events.push_back("attention " + std::to_string(static_cast<int>(pose[0])));
    }
    void playNextVoice() override { events.push_back("voice tick"); }

    Events take() { return std::exchange(events, {}); }
};

// Starts from personAt (one pose box, level head and shoulders), then sets head tilt class 1 and
// first angle 12. A routed person therefore logs "posture 1 0" and "attention 12". Passing
// processed=false gives a frame whose posture is skipped.
FrameResult person(float distanceCm, bool processed = true) {
    FrameResult r = personAt(distanceCm);
    r.processed = processed;
    r.headTiltClass = 1;
    r.headPose[0] = 12.0f;
    return r;
}

// No pose boxes; only the image status, which the light watcher receives.
FrameResult nobody(int status = 0) {
    FrameResult r;
    r.imageStatus = status;
    return r;
}

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        FrameResult waiting;
        // Pops until the global queue is empty. The loop body is empty because popping is the
        // whole work.
        while (tryPopFrameResult(waiting)) {
        }
    }
    RecordingTargets targets;
    FrameRouter router{targets, targets};
};

TEST_F(Routing, PresenceNeedsAFaceAndAMeasuredDistanceWhileDistanceIsOn) {
    const struct {
        bool face;
        float distance;
        bool distanceOn;
        bool present;
    } rows[] = {{true, -1.0f, true, false}, {true, -1.0f, false, true},  {true, -0.5f, true, true},
                {true, 55.0f, true, true},  {false, 55.0f, true, false}, {false, -1.0f, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.face << " " << row.distance << " " << row.distanceOn);
        settings().activeSettings.distanceCalculateEnabled = row.distanceOn;
        FrameResult r = row.face ? person(row.distance) : nobody();
        // Overrides the distance for the face rows as well, so every row gets its own value.
        r.distanceCm = row.distance;
        EXPECT_EQ(FrameRouter::isPresent(r), row.present);
    }
}

TEST_F(Routing, EachSignalTakesTheOldestResultAndAnEmptyQueueFeedsNothing) {
    // With the queue empty, the signal reaches no target.
    router.onFrameSignal();
    EXPECT_TRUE(targets.take().empty());

    for (float cm : {41.0f, 42.0f, 43.0f}) gFrameResultQueue.push(person(cm));
    // First in, first out: 41, 42 and 43 come back in push order, one per signal.
    for (const char* expected : {"status 41 present", "status 42 present", "status 43 present"}) {
        router.onFrameSignal();
        const Events events = targets.take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), expected);
    }
    router.onFrameSignal();
    EXPECT_TRUE(targets.take().empty());
}

TEST_F(Routing, APresentResultGoesToThePageTheWorkTimeTheWatchersAndOneVoiceTick) {
    router.route(person(50));
    // A present frame after none counts as a return. Pending reminder timings are reset first,
    // then work time is marked and the watchers get distance, posture and attention. One voice
    // tick ends the frame.
    EXPECT_EQ(targets.take(), (Events{"status 50 present", "reset reminders", "work present", "distance 50",
                                      "posture 1 0", "attention 12", "voice tick"}));

    // Staying present clears the pending timings only once; a rejected frame skips posture.
    router.route(person(51, false));
    EXPECT_EQ(targets.take(),
              (Events{"status 51 present", "work present", "distance 51", "attention 12", "voice tick"}));
}

TEST_F(Routing, NobodyPresentReachesTheLightWatcherAndNoVoiceTick) {
    router.route(person(50));
    targets.take();
    router.route(nobody(-2));
    // Leaving: the page shows the empty result, work time goes absent and only the light watcher
    // gets the image status. There is no voice tick.
    EXPECT_EQ(targets.take(), (Events{"status -1 absent", "work absent", "light -2"}));

    // Back again: the pending timings are cleared once more.
    router.route(person(60));
    // Index 1 is right after the status entry.
    EXPECT_EQ(targets.take()[1], "reset reminders");
}

TEST_F(Routing, InGuideModeOnlyTheGuidesAndForNobodyTheLightWatcherSeeResults) {
    // Guide mode is read from the camera manager's global capture state; it stays set until it is
    // turned off below.
    gCameraManager.captureState().guideRate = true;
    router.route(person(50));
    EXPECT_TRUE(targets.take().empty());  // no guide made yet

    targets.adultGuide = true;
    router.route(person(50));
    router.route(nobody(-1));
    // With an adult guide, a present result goes only to that guide. An absent one reaches the
    // light watcher before the guide.
    EXPECT_EQ(targets.take(), (Events{"adult guide 50", "light -1", "adult guide -1"}));

    targets.adultGuide = false;
    targets.studentGuide = true;
    router.route(person(45));
    EXPECT_EQ(targets.take(), (Events{"student guide 45"}));

    // Guide results do not count as a return: the first result after the guides is one.
    gCameraManager.captureState().guideRate = false;
    targets.studentGuide = false;
    router.route(person(46));
    EXPECT_EQ(targets.take()[1], "reset reminders");
}

TEST_F(Routing, ResultsTakenDuringTheTourAreDropped) {
    targets.tour = true;
    gFrameResultQueue.push(person(41));
    gFrameResultQueue.push(person(42));
    // One signal pops only the oldest result (41) and drops it during the tour; 42 stays queued
    // for the next signal.
    router.onFrameSignal();
    EXPECT_TRUE(targets.take().empty());
    targets.tour = false;
    router.onFrameSignal();
    EXPECT_EQ(targets.take().front(), "status 42 present");
}

TEST_F(Routing, ClearUiDataShowsAnEmptyResultAndLeavesWatchersWorkTimeAndPresenceAlone) {
    router.route(person(50));
    targets.take();
    targets.adultGuide = true;
    targets.studentGuide = true;
    // Sends an empty result (-1) to the page and to each guide that exists or is active. Work
    // time, the watchers and the kept presence are not touched.
    router.clearUiData();
    EXPECT_EQ(targets.take(), (Events{"status -1 absent", "adult guide -1", "student guide -1"}));
    router.route(person(52));
    EXPECT_EQ(targets.take()[1], "work present");  // no return counted: presence was kept
}

}  // namespace
