// The shipped program folder's libraries with their real networks, through the normal create path,
// on a real portrait (640 x 480): the whole per-frame sequence of the desktop program.

#include "inference/testing/ProgramModels.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

using senzo::inference::testing::Detection;
using senzo::inference::testing::ProgramModels;

namespace {

// Every case runs on both back ends: as the program chooses (XNNPACK for the shipped networks)
// and on OpenCV alone.
class RealNetworks : public ::testing::TestWithParam<const char*> {
protected:
    // The libraries read SENZO_INFERENCE_ENGINE when they load their networks.
    static const ProgramModels& models() {
        auto& set = sets_[GetParam()];
        if (!set) {
            const char* old = std::getenv("SENZO_INFERENCE_ENGINE");
            const std::string kept = old ? old : "";
            ::setenv("SENZO_INFERENCE_ENGINE", GetParam(), 1);
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            set = std::make_unique<ProgramModels>((senzo::testing::distDir() / "model").string());
            testing::internal::GetCapturedStdout();
            chosen_ = testing::internal::GetCapturedStderr();
            old ? ::setenv("SENZO_INFERENCE_ENGINE", kept.c_str(), 1) : ::unsetenv("SENZO_INFERENCE_ENGINE");
        }
        return *set;
    }

    void SetUp() override { ASSERT_TRUE(models().ready()); }
    static void TearDownTestSuite() { sets_.clear(); }

    static cv::Mat portrait(const char* name) {
        cv::Mat bgr = cv::imread(std::string(SENZO_REALNETS_TEST_DATA) + "/" + name), rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        return rgb;
    }

    static Detection look(const cv::Mat& rgb) {
        const Detection d = senzo::inference::testing::detect(models(), rgb);
        if (d.box.x >= 0) {
            EXPECT_EQ(d.distanceStatus, 0);
            EXPECT_EQ(d.headStatus, 0);
            EXPECT_EQ(d.eyesStatus, 0);
        }
        return d;
    }

    static int count(const Detection& d, int cls) {
        int n = 0;
        for (const auto& m : d.marks) n += m.classId == cls;
        return n;
    }

    static std::map<std::string, std::unique_ptr<ProgramModels>> sets_;
    static std::string chosen_;  // what the libraries said about their back ends
};

std::map<std::string, std::unique_ptr<ProgramModels>> RealNetworks::sets_;
std::string RealNetworks::chosen_;

TEST_P(RealNetworks, EachNetworkSaysWhatRunsIt) {
    const std::string expected = std::string(GetParam()) == "opencv" || !SENZO_WITH_XNNPACK ? "OpenCV" : "XNNPACK";
    for (const char* name : {"torsoval_real", "headrix_real", "ocumo_real"})
        EXPECT_NE(chosen_.find(std::string("\"") + name + "\" runs on " + expected), std::string::npos)
            << name << " in:\n"
            << chosen_;
}

TEST_P(RealNetworks, PortraitGivesFaceLevelPostureHeadAnglesAndOpenEyes) {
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
    for (int i = 0; i < 3; ++i) EXPECT_LT(std::fabs(f.head[i]), 10.f) << "angle " << i;
    EXPECT_EQ(count(f, 0), 2);  // two open eyes
    EXPECT_EQ(count(f, 3), 1);  // a closed mouth
    ASSERT_EQ(f.scores.size(), 1u);
    EXPECT_EQ(f.scores[0].eyeClosed, 0.f);
}

TEST_P(RealNetworks, PaintedShutEyesCountAsClosed) {
    const Detection f = look(portrait("portrait-eyes-closed.jpg"));
    ASSERT_GE(f.box.x, 0.f);
    EXPECT_EQ(count(f, 1), 2);
    ASSERT_EQ(f.scores.size(), 1u);
    EXPECT_GT(f.scores[0].eyeClosed, 0.f);
}

TEST_P(RealNetworks, NobodyInAnEmptyRoom) {
    const Detection f = look(cv::Mat(480, 640, CV_8UC3, cv::Scalar(120, 110, 100)));
    EXPECT_EQ(f.status, 0);
    EXPECT_EQ(f.box.x, -1.f);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RealNetworks, ::testing::Values("auto", "opencv"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
