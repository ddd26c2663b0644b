// The shipped program folder's libraries with their real networks, through the normal create path,
// on a real portrait (640 x 480): the whole per-frame sequence of the desktop program.

#include "inference/testing/ProgramModels.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <memory>
#include <string>

using senzo::inference::testing::Detection;
using senzo::inference::testing::ProgramModels;

namespace {

class RealNetworks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testing::internal::CaptureStdout();
        models_ = std::make_unique<ProgramModels>((senzo::testing::distDir() / "model").string());
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(models_->ready());
    }
    static void TearDownTestSuite() { models_.reset(); }

    static cv::Mat portrait(const char* name)
    {
        cv::Mat bgr = cv::imread(std::string(SENZO_REALNETS_TEST_DATA) + "/" + name), rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        return rgb;
    }

    static Detection look(const cv::Mat& rgb)
    {
        const Detection d = senzo::inference::testing::detect(*models_, rgb);
        if (d.box.x >= 0) {
            EXPECT_EQ(d.distanceStatus, 0);
            EXPECT_EQ(d.headStatus, 0);
            EXPECT_EQ(d.eyesStatus, 0);
        }
        return d;
    }

    static int count(const Detection& d, int cls)
    {
        int n = 0;
        for (const auto& m : d.marks)
            n += m.classId == cls;
        return n;
    }

    static std::unique_ptr<ProgramModels> models_;
};

std::unique_ptr<ProgramModels> RealNetworks::models_;

TEST_F(RealNetworks, PortraitGivesFaceLevelPostureHeadAnglesAndOpenEyes)
{
    const Detection f = look(portrait("portrait.jpg"));
    ASSERT_EQ(f.status, 0);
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
    const Detection f = look(portrait("portrait-eyes-closed.jpg"));
    ASSERT_GE(f.box.x, 0.f);
    EXPECT_EQ(count(f, 1), 2);
    ASSERT_EQ(f.scores.size(), 1u);
    EXPECT_GT(f.scores[0].eyeClosed, 0.f);
}

TEST_F(RealNetworks, NobodyInAnEmptyRoom)
{
    const Detection f = look(cv::Mat(480, 640, CV_8UC3, cv::Scalar(120, 110, 100)));
    EXPECT_EQ(f.status, 0);
    EXPECT_EQ(f.box.x, -1.f);
}

}  // namespace
