// The debug overlay's canvas comes from the program folder and holds the frame region.
#include "widgets/DebugOverlay.h"

#include "testing/TestPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugOverlay, CanvasFromTheProgramFolderHoldsTheFrame) {
    cv::Mat canvas = overlay::loadOverlayBackground(senzo::testing::distDir().string());
    ASSERT_FALSE(canvas.empty());
    EXPECT_GE(canvas.cols, 680);
    EXPECT_GE(canvas.rows, 630);

    cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(0, 0, 0));
    frame(cv::Rect(0, 0, 10, 10)).setTo(cv::Scalar(7, 7, 7));  // top left, mirrored to the right
    overlay::resetOverlayFaceBox();
    overlay::drawFaceBox(canvas, frame, PoseBox{200, 100, 120, 120, 100, 0.9f});
    EXPECT_EQ(canvas.at<cv::Vec3b>(150 + 5, 40 + 639 - 5), cv::Vec3b(7, 7, 7));
    // The box edge is drawn in the highlight colour (mirrored: x 200 -> 439).
    EXPECT_EQ(canvas.at<cv::Vec3b>(150 + 160, 40 + 439), cv::Vec3b(255, 255, 0));

    // A second canvas is a fresh copy.
    const cv::Mat again = overlay::loadOverlayBackground();
    EXPECT_NE(cv::norm(again, canvas, cv::NORM_INF), 0.0);
}

}  // namespace
