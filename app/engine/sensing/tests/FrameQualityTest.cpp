// Normalisation, the quality gate and the corrupted-frame test.
#include "engine/FrameQuality.h"

#include "testing/TestPaths.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using namespace framequality;

std::string referencePath() { return (senzo::testing::distDir() / "shelterOff.png").string(); }

cv::Mat columnRamp(int width, int height) {
    cv::Mat frame(height, width, CV_8UC3);
    for (int x = 0; x < width; ++x) frame.col(x).setTo(cv::Scalar(x % 256, (x / 256) * 40, 100));
    return frame;
}

TEST(NormalizeFrame, GeometryTable) {
    struct Case {
        int width, height, result;
        const char* line;
    };
    const Case cases[] = {
        {1280, 720, kNormalized, ""},      {640, 480, kNormalized, ""},
        {480, 640, kTooTall, "wrong resolution!\n"},
        {319, 240, kTooSmall, "input image size is too small\n"},
        {320, 239, kTooSmall, "input image size is too small\n"},
        {320, 240, kNormalized, ""},       {0, 0, kEmptyFrame, "input image error\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const cv::Mat source = c.width ? columnRamp(c.width, c.height) : cv::Mat();
        cv::Mat out;
        testing::internal::CaptureStdout();
        EXPECT_EQ(normalizeFrame(source, out, 320, 240), c.result);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
        if (c.result == kNormalized) {
            EXPECT_EQ(out.size(), cv::Size(640, 480));
        }
    }
}

TEST(NormalizeFrame, WideFrameKeepsTheCentreColumns) {
    // 1280x720: columns 160..1119 remain; column x carries x in its blue/green channels.
    const cv::Mat source = columnRamp(1280, 720);
    cv::Mat out;
    ASSERT_EQ(normalizeFrame(source, out, 320, 240), kNormalized);
    cv::Mat expected;
    cv::resize(source.colRange(160, 1120), expected, cv::Size(640, 480), 0, 0, cv::INTER_LINEAR);
    EXPECT_EQ(cv::norm(out, expected, cv::NORM_INF), 0.0);
}

TEST(QualityGate, StatusTable) {
    const cv::Mat reference = cv::imread(referencePath(), cv::IMREAD_GRAYSCALE);
    ASSERT_EQ(reference.size(), cv::Size(64, 64)) << "shelterOff.png beside the program";
    cv::Mat likeReference;
    cv::resize(reference, likeReference, cv::Size(640, 480), 0, 0, cv::INTER_NEAREST);
    cv::cvtColor(likeReference, likeReference, cv::COLOR_GRAY2BGR);

    struct Case {
        const char* name;
        cv::Mat frame;
        int status;
    };
    const Case cases[] = {
        {"black", cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(0)), kTooDark},
        {"uniform grey", cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(128)), kAccepted},
        {"dim uniform", cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(14)), kTooDark},
        {"like the reference", likeReference, kLensCovered},
        {"ramp", columnRamp(640, 480), kAccepted},
    };
    FrameQualityGate gate(referencePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gate.checkImageQuality(c.frame), c.status);
    }
}

TEST(QualityGate, UnreadableReferenceMeansNotCovered) {
    const cv::Mat reference = cv::imread(referencePath(), cv::IMREAD_GRAYSCALE);
    cv::Mat likeReference;
    cv::resize(reference, likeReference, cv::Size(640, 480), 0, 0, cv::INTER_NEAREST);
    cv::cvtColor(likeReference, likeReference, cv::COLOR_GRAY2BGR);
    const auto folder = senzo::testing::makeTempDir();
    senzo::testing::writeFile(folder / "shelterOff.png", "not a picture");
    for (const std::string& path : {(folder / "missing.png").string(), (folder / "shelterOff.png").string()}) {
        FrameQualityGate gate(path);
        EXPECT_EQ(gate.checkImageQuality(likeReference), kAccepted) << path;
        EXPECT_EQ(gate.checkImageQuality(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(0))), kTooDark);
    }
}

TEST(QualityGate, ReferenceSpreadsOverManyGreyLevels) {
    const cv::Mat hist = grayHistogram(cv::imread(referencePath(), cv::IMREAD_GRAYSCALE));
    EXPECT_GE(cv::countNonZero(hist), 128);
}

TEST(CorruptedFrame, PatternTable) {
    auto paintLowerAndRight = [](const cv::Scalar& colour) {
        cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(90, 120, 150));
        frame(cv::Rect(0, 150, 640, 330)).setTo(colour);
        frame(cv::Rect(400, 0, 240, 480)).setTo(colour);
        return frame;
    };
    EXPECT_TRUE(isCorruptedFrame(paintLowerAndRight(cv::Scalar(0, 255, 0))));   // bright green
    EXPECT_TRUE(isCorruptedFrame(paintLowerAndRight(cv::Scalar(0, 60, 0))));    // dark green
    EXPECT_TRUE(isCorruptedFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(0))));
    EXPECT_FALSE(isCorruptedFrame(paintLowerAndRight(cv::Scalar(0, 200, 0))));  // level 66: neither
    EXPECT_FALSE(isCorruptedFrame(paintLowerAndRight(cv::Scalar(3, 255, 0))));  // some blue
    EXPECT_FALSE(isCorruptedFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar(90, 120, 150))));
}

}  // namespace
