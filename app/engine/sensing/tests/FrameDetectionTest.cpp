// Which library runs for each combination of feature switches and guide mode, what the record
// takes from each, and the face box smoothing.
#include "engine/FrameDetection.h"

#include "InferenceFakes.h"
#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/StartupValues.h"

#include <gtest/gtest.h>

namespace {

// One row of feature switches. fast sets the capture state's guide-rate flag, not a setting.
struct Switches {
    bool distance, posture, attention, fatigue, fast;
};

class Detection : public ::testing::Test {
protected:
    CaptureState capture;

    // The smoothed box lives between frames in lastPoseBox, so it is cleared here along with the
    // switches. That way each test starts from the same shared state.
    void SetUp() override {
        lastPoseBox() = PoseBox{};
        capture.modelsReady = true;
        gHighResolutionCamera = false;
        set({false, false, false, false, false});
    }
    void TearDown() override {
        gHighResolutionCamera = false;
        settings().activeSettings = FeatureSettings();
    }
    void set(const Switches& s) {
        settings().activeSettings.distanceCalculateEnabled = s.distance;
        settings().activeSettings.postureCalculateEnabled = s.posture;
        settings().activeSettings.attentionCalculateEnabled = s.attention;
        settings().activeSettings.fatigueCalculateEnabled = s.fatigue;
        capture.guideRate = s.fast;
    }
    // A BGR frame of 10, 20, 30, so a swap of the channels in the record can be seen.
    const cv::Mat frame{480, 640, CV_8UC3, cv::Scalar(10, 20, 30)};
};

TEST_F(Detection, SwitchMatrix) {
    struct Case {
        Switches switches;
        bool face;
        const char* calls;
    };
    // With every switch off no library runs; otherwise pose runs first. Distance or fast adds
    // distance, and attention adds head pose, but both only when a face was found. Fatigue adds
    // eye-mouth with the number of faces found, even when that number is zero.
    const Case cases[] = {
        {{false, false, false, false, false}, true, ""},
        {{true, false, false, false, false}, true, "pose distance"},
        {{false, true, false, false, false}, true, "pose"},
        {{false, false, true, false, false}, true, "pose head"},
        {{false, false, false, true, false}, true, "pose eyemouth(1)"},
        {{false, false, false, true, false}, false, "pose eyemouth(0)"},
        {{false, false, false, false, true}, true, "pose distance"},
        {{true, true, true, true, false}, true, "pose distance head eyemouth(1)"},
        {{true, true, true, true, true}, false, "pose eyemouth(0)"},
        {{true, false, true, false, false}, false, "pose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("expected: ") + c.calls);
        RecordingInference fake;
        // A negative pose x makes the fake report no face; 100 reports one.
        fake.poseX = c.face ? 100.0f : -1.0f;
        set(c.switches);
        FrameResult record;
        detectFrame(capture, frame, record);
        EXPECT_EQ(fake.joined(), c.calls);
        EXPECT_TRUE(record.processed);
        // The pixel 10, 20, 30 comes back as 30, 20, 10, so the record holds the frame in RGB
        // order.
        EXPECT_EQ(record.image.at<cv::Vec3b>(0, 0), cv::Vec3b(30, 20, 10)) << "RGB order";
        // A pose box is kept only when a face was found and at least one library ran.
        EXPECT_EQ(record.poseBoxes.size(), (c.face && std::string(c.calls).size()) ? 1u : 0u);
    }
}

TEST_F(Detection, ModelsNotReadyRunsNothing) {
    RecordingInference fake;
    set({true, true, true, true, true});
    // With models not ready no library runs, yet the record is still marked processed and keeps
    // its initial values.
    capture.modelsReady = false;
    FrameResult record;
    detectFrame(capture, frame, record);
    EXPECT_EQ(fake.joined(), "");
    EXPECT_TRUE(record.processed);
    EXPECT_TRUE(record.eyesOpen);
    EXPECT_TRUE(record.poseBoxes.empty());
}

TEST_F(Detection, RecordTakesEachLibrarysOutput) {
    RecordingInference fake;
    set({true, true, true, true, false});
    FrameResult record;
    detectFrame(capture, frame, record);
    // Each expected value is the fake's scripted output, carried into the matching record field.
    EXPECT_EQ(record.distanceCm, 50.0f);
    EXPECT_EQ(record.headTiltClass, 0);
    EXPECT_EQ(record.shoulderTiltClass, 2);
    EXPECT_EQ(record.headTiltAngle, 88.0f);
    EXPECT_EQ(record.shoulderTiltAngle, 7.5f);
    EXPECT_TRUE(record.leaningForward);
    EXPECT_EQ(record.headPose[0], 10.0f);
    EXPECT_FALSE(record.eyesOpen);
    EXPECT_TRUE(record.yawning);
    EXPECT_EQ(record.headPoseScore, 11.0f);
    EXPECT_EQ(record.eyeClosedScore, 22.0f);
    EXPECT_EQ(record.yawnScore, 33.0f);
    ASSERT_EQ(fake.lastFaces.size(), 1u);
    // Box corners, score, the constant, then head pose 1, 0, 2.
    const FaceBoxPose& f = fake.lastFaces[0];
    EXPECT_EQ(f.right, 220.0f);
    EXPECT_EQ(f.reserved, 2500.0f);
    EXPECT_EQ(f.headPose1, 20.0f);
    EXPECT_EQ(f.headPose0, 10.0f);
    EXPECT_EQ(f.headPose2, 30.0f);
}

TEST_F(Detection, FailuresLeaveInitialValues) {
    RecordingInference fake;
    set({true, true, false, true, false});
    // A nonzero distance status leaves distanceCm at its initial -1 while the pose box is still
    // kept.
    fake.distanceStatus = 60000;
    FrameResult record;
    detectFrame(capture, frame, record);
    EXPECT_EQ(record.distanceCm, -1.0f);
    EXPECT_EQ(record.poseBoxes.size(), 1u);

    // Nobody found: fatigue still asks with an empty list and keeps the record's scores.
    fake.poseX = -1.0f;
    FrameResult nobody;
    detectFrame(capture, frame, nobody);
    // No face: the head tilt class stays -1 and the eye scores keep their initial values.
    EXPECT_EQ(nobody.headTiltClass, -1);
    EXPECT_EQ(nobody.eyeClosedScore, 0.0f);
    EXPECT_TRUE(nobody.eyesOpen);

    // A failed pose call yields no boxes and leaves leaningForward false.
    fake.poseStatus = 60001;
    FrameResult failed;
    detectFrame(capture, frame, failed);
    EXPECT_TRUE(failed.poseBoxes.empty());
    EXPECT_FALSE(failed.leaningForward);
}

TEST_F(Detection, HighResolutionCameraUsesTheAllInOneDistance) {
    RecordingInference fake;
    set({true, false, false, false, false});
    // The high-resolution flag switches distance to the all-in-one entry point.
    gHighResolutionCamera = true;
    FrameResult record;
    detectFrame(capture, frame, record);
    EXPECT_EQ(fake.joined(), "pose distanceAio");
}

TEST_F(Detection, BoxSmoothingSequence) {
    RecordingInference fake;
    set({true, false, false, false, false});
    struct Step {
        float x, expectedX;
    };
    // A move of less than 10 keeps the previous box: 105 and 109.5 stay at 100, while 111 (a move
    // of 11) is taken. From 111, 101.5 (a move of 9.5) stays, and 101 (exactly 10) is taken.
    const Step steps[] = {{100, 100}, {105, 100}, {109.5f, 100}, {111, 111}, {101.5f, 111}, {101, 101}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        fake.poseX = s.x;
        FrameResult record;
        detectFrame(capture, frame, record);
        ASSERT_EQ(record.poseBoxes.size(), 1u);
        EXPECT_EQ(record.poseBoxes[0].x, s.expectedX);
        // Distance is given the smoothed box, not the raw one.
        EXPECT_EQ(fake.distanceBoxes.back().x, s.expectedX);
    }
}

TEST_F(Detection, DetectAndQueuePushesOneRecord) {
    RecordingInference fake;
    // Exactly one record is queued, so the second pop finds the queue empty and returns false
    // without waiting.
    detectAndQueue(capture, frame, 0);
    FrameResult out;
    ASSERT_TRUE(tryPopFrameResult(out));
    EXPECT_TRUE(out.processed);
    EXPECT_EQ(out.imageStatus, 0);
    EXPECT_FALSE(tryPopFrameResult(out));
}

}  // namespace
