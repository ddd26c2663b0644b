// A rendered demo frame through the demo program folder (demo networks): the drawn face box,
// keypoints, eye and mouth states and head angles come back.

#include "distance/Spanmeter.h"
#include "inference/testing/ProgramModels.h"
#include "platform/democamera/DemoFigureRender.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace senzo::demofigure;
using senzo::inference::testing::Detection;
using senzo::inference::testing::ProgramModels;

namespace {

using Seen = Detection;

// One set of demo model handles is shared by the whole suite and created once from the demo
// program folder. The tests only read through it.
class DemoFigure : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing::internal::CaptureStdout();
        models_ = std::make_unique<ProgramModels>((senzo::testing::demoDistDir() / "model").string());
        testing::internal::GetCapturedStdout();
        // ready is false if any of the three handles failed to create, and then the suite setup
        // fails.
        ASSERT_TRUE(models_->ready());
    }
    static void TearDownTestSuite() { models_.reset(); }

    // Renders the figure (nullptr renders an empty room) and runs the per-frame sequence. The head
    // and eye statuses are checked only when a face was found, because detect skips those steps
    // otherwise.
    static Seen look(const Figure* figure) {
        const Seen s = senzo::inference::testing::detect(*models_, renderFigure(figure));
        if (s.box.x >= 0) {
            EXPECT_EQ(s.headStatus, 0);
            EXPECT_EQ(s.eyesStatus, 0);
        }
        return s;
    }

    static bool hasClass(const Seen& s, int cls) { return s.hasClass(cls); }

    static std::unique_ptr<ProgramModels> models_;
};

std::unique_ptr<ProgramModels> DemoFigure::models_;

void expectNear(const PoseKeypoint& k, Point p, float tolerance, const char* what) {
    // Renderer coordinates put pixel centres at +0.5.
    EXPECT_NEAR(k.x, p.x - 0.5f, tolerance) << what;
    EXPECT_NEAR(k.y, p.y - 0.5f, tolerance) << what;
    // A keypoint counts as found only with a score above 0.3, on top of its position falling
    // within the tolerance.
    EXPECT_GT(k.score, 0.3f) << what;
}

}  // namespace

TEST_F(DemoFigure, FindsTheDrawnFaceKeypointsAndOpenFeatures) {
    const Figure f;
    const Seen s = look(&f);
    ASSERT_EQ(s.status, 0);
    const float R = f.radius;
    EXPECT_NEAR(s.box.x, f.centreX - R, 4.f);
    EXPECT_NEAR(s.box.y, f.centreY - R, 4.f);
    EXPECT_NEAR(s.box.width, 2 * R, 6.f);
    EXPECT_NEAR(s.box.faceWidth, 2 * R, 6.f);
    ASSERT_GE(s.keypoints.size(), 7u);
    const Layout l = layoutOf(f);
    // Layout points are named from the picture's side, keypoints from the person's. So keypoint 1,
    // the person's left eye, is the eye drawn on the picture's right.
    expectNear(s.keypoints[0], l.nose, 6.f, "nose");
    expectNear(s.keypoints[1], l.rightEye.centre, 3.f, "person's left eye");
    expectNear(s.keypoints[2], l.leftEye.centre, 3.f, "person's right eye");
    expectNear(s.keypoints[3], l.rightEar.centre, 4.f, "person's left ear");
    expectNear(s.keypoints[4], l.leftEar.centre, 4.f, "person's right ear");
    expectNear(s.keypoints[5], l.rightShoulder.centre, 4.f, "person's left shoulder");
    expectNear(s.keypoints[6], l.leftShoulder.centre, 4.f, "person's right shoulder");
    EXPECT_EQ(s.codes.headTilt, 0);
    EXPECT_EQ(s.codes.shoulderTilt, 0);
    EXPECT_EQ(s.bent, 0);
    EXPECT_NEAR(s.head[0], 0.f, 3.f);
    EXPECT_NEAR(s.head[2], 0.f, 3.f);
    // The classes as these tests use them: 0 open eye, 1 closed eye, 2 open mouth, 3 closed mouth.
    EXPECT_TRUE(hasClass(s, 0));
    EXPECT_FALSE(hasClass(s, 1));
    EXPECT_TRUE(hasClass(s, 3));
    EXPECT_FALSE(hasClass(s, 2));

    // The face box found by detect drives txGetDistance with a 78-degree field of view, and its
    // printed output is discarded. A default figure must land between 0.3 and 0.8 metres.
    float metres = 0.f, fov = 78.f;
    bool adult = true;
    const cv::Mat rgb = renderFigure(&f);
    testing::internal::CaptureStdout();
    EXPECT_EQ(txGetDistance(&rgb, &s.box, &metres, &fov, &adult), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_GT(metres, 0.3f);
    EXPECT_LT(metres, 0.8f);
}

TEST_F(DemoFigure, ReportsClosedEyesOpenMouthTiltTurnAndLeaning) {
    Figure closed;
    closed.eyesClosed = true;
    closed.mouthOpen = true;
    const Seen a = look(&closed);
    EXPECT_TRUE(hasClass(a, 1));
    EXPECT_FALSE(hasClass(a, 0));
    EXPECT_TRUE(hasClass(a, 2));

    Figure tilted;
    tilted.tiltDeg = 15.f;  // picture's right eye, the person's left, goes down
    const Seen b = look(&tilted);
    EXPECT_EQ(b.codes.headTilt, 1);
    // The posture angle reads 75, which is 90 less the 15-degree tilt. The head pose roll,
    // head[2], reads the tilt itself.
    EXPECT_NEAR(b.angles.headTilt, 75.f, 3.f);
    EXPECT_NEAR(b.head[2], 15.f, 3.f);
    tilted.tiltDeg = -15.f;
    // Tilting the other way changes the code from 1 to 2; 0 stands for level.
    EXPECT_EQ(look(&tilted).codes.headTilt, 2);

    Figure turned;
    turned.turnDeg = 30.f;
    const Seen c = look(&turned);
    EXPECT_NEAR(c.head[0], 30.f, 6.f);
    turned.turnDeg = -30.f;
    EXPECT_NEAR(look(&turned).head[0], -30.f, 6.f);

    Figure close;
    // A face radius of 0.26 of the frame height (124.8 pixels), set low in the frame, must be read
    // as leaning (bent = 1).
    close.radius = 0.26f * 480;
    close.centreY = 230.f;
    EXPECT_EQ(look(&close).bent, 1);
}

TEST_F(DemoFigure, AnEmptyRoomIsNobody) {
    const Seen s = look(nullptr);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.box.x, -1.f);
    EXPECT_EQ(s.box.y, -1.f);
    // With nobody found the pose run still succeeds with status 0. Both posture codes are -1, and
    // detect runs none of the later steps.
    EXPECT_EQ(s.codes.headTilt, -1);
    EXPECT_EQ(s.codes.shoulderTilt, -1);
}
