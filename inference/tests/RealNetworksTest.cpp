// The shipped program folder's libraries with their real networks, through the normal create path,
// on a real portrait (640 x 480): the whole per-frame sequence of the desktop program.

#include "bodypose/Torsoval.h"
#include "distance/Spanmeter.h"
#include "eyemouth/Ocumo.h"
#include "headpose/Headrix.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <string>

namespace {

struct Frame {
    int poseStatus = -1;
    PoseBox box{-1, -1, 0, 0, 0, 0};
    PostureCodes codes{9, 9};
    PostureAngles angles{0, 0};
    std::vector<PoseKeypoint> keypoints;
    std::int32_t bent = -1;
    float metres = 0;
    cv::Vec3f head{0, 0, 0};
    std::vector<EyeMouthBox> marks;
    std::vector<EyeMouthScores> scores;
};

class RealNetworks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string model = (senzo::testing::distDir() / "model").string();
        std::int32_t status = 0;
        testing::internal::CaptureStdout();
        pose_ = txCreateUpperBodyPoseEstimationHandle("", "", &status, (model + "/model1.bin").c_str(), "", "CPU");
        ASSERT_EQ(status, 0);
        head_ = txCreateHeadPoseHandle("", "", &status, "", "", "CPU");
        ASSERT_EQ(status, 0);
        eyes_ = txCreateEyeMouthDetectHandle("", "", &status, "", model + "/model3.bin", "CPU", "");
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(pose_ && head_ && eyes_);
    }
    static void TearDownTestSuite()
    {
        txReleaseUpperBodyPoseEstimationHandle(pose_);
        txReleaseHeadPoseHandle(head_);
        txReleaseEyeMouthDetectHandle(eyes_);
    }

    static cv::Mat portrait(const char* name)
    {
        cv::Mat bgr = cv::imread(std::string(SENZO_REALNETS_TEST_DATA) + "/" + name), rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        return rgb;
    }

    // The desktop program's sequence: pose, then distance, head pose and eye/mouth for a face.
    static Frame look(const cv::Mat& rgb)
    {
        Frame f;
        f.poseStatus = txFaceUpperBodyPoseEstimation(pose_, rgb, &f.box, &f.codes, &f.angles, f.keypoints, &f.bent);
        if (f.poseStatus != 0 || f.box.x < 0)
            return f;
        const float fov = 70.f;
        const bool adult = true;
        testing::internal::CaptureStdout();
        EXPECT_EQ(txGetDistance(&rgb, &f.box, &f.metres, &fov, &adult), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(txGetHeadPose(head_, rgb, f.box, &f.head), 0);
        std::vector<FaceBoxPose> faces{{f.box.x, f.box.y, f.box.x + f.box.width, f.box.y + f.box.height, f.box.score,
                                        2500.f, f.head[1], f.head[0], f.head[2]}};
        EXPECT_EQ(txFaceEyeMouthDetection(eyes_, rgb, faces, f.marks, f.scores), 0);
        return f;
    }

    static int count(const Frame& f, int cls)
    {
        int n = 0;
        for (const auto& m : f.marks)
            n += m.classId == cls;
        return n;
    }

    static UpperBodyPoseHandle pose_;
    static HeadPoseHandle head_;
    static EyeMouthDetectHandle eyes_;
};

UpperBodyPoseHandle RealNetworks::pose_ = nullptr;
HeadPoseHandle RealNetworks::head_ = nullptr;
EyeMouthDetectHandle RealNetworks::eyes_ = nullptr;

TEST_F(RealNetworks, PortraitGivesFaceLevelPostureHeadAnglesAndOpenEyes)
{
    const Frame f = look(portrait("portrait.jpg"));
    ASSERT_EQ(f.poseStatus, 0);
    ASSERT_GE(f.box.x, 0.f);
    // The face spans about x 220..350, y 80..245 in this frame.
    EXPECT_NEAR(f.box.x + f.box.width / 2, 284, 20);
    EXPECT_NEAR(f.box.y + f.box.height / 2, 164, 20);
    EXPECT_NEAR(f.box.faceWidth, 125, 25);
    EXPECT_GT(f.box.score, 0.9f);
    ASSERT_EQ(f.keypoints.size(), 17u);
    EXPECT_EQ(f.codes.headTilt, 0) << "head tilt angle " << f.angles.headTilt;
    EXPECT_NE(f.codes.shoulderTilt, -1);  // both shoulders found (the suit sits lower on one side)
    EXPECT_EQ(f.bent, 0);
    EXPECT_GT(f.metres, 0.4f);
    EXPECT_LT(f.metres, 1.2f);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(std::fabs(f.head[i]), 10.f) << "angle " << i;
    EXPECT_EQ(count(f, 0), 2);  // two open eyes
    EXPECT_EQ(count(f, 3), 1);  // a closed mouth
    ASSERT_EQ(f.scores.size(), 1u);
    EXPECT_EQ(f.scores[0].eyeClosed, 0.f);
}

TEST_F(RealNetworks, PaintedShutEyesCountAsClosed)
{
    const Frame f = look(portrait("portrait-eyes-closed.jpg"));
    ASSERT_GE(f.box.x, 0.f);
    EXPECT_EQ(count(f, 1), 2);
    ASSERT_EQ(f.scores.size(), 1u);
    EXPECT_GT(f.scores[0].eyeClosed, 0.f);
}

TEST_F(RealNetworks, NobodyInAnEmptyRoom)
{
    const Frame f = look(cv::Mat(480, 640, CV_8UC3, cv::Scalar(120, 110, 100)));
    EXPECT_EQ(f.poseStatus, 0);
    EXPECT_EQ(f.box.x, -1.f);
}

}  // namespace
