#pragma once
// Drawing routines that paint detection results onto a copy of a camera frame for inspection.
// Nothing in the program calls them. Images are 8-bit B, G, R.

#include "bodypose/Torsoval.h"

#include <opencv2/core.hpp>
#include <string>
#include <vector>

namespace overlay {

// The frame's place on the canvas.
inline const cv::Rect kFrameRegion(40, 150, 640, 480);

// A deep copy of "background.jpg" beside the program (read once; folder given for tests; the
// first call's folder wins). Empty when it cannot be read.
cv::Mat loadOverlayBackground(const std::string& folder = std::string());

// Draws the (smoothed) face box on a mirrored copy of the frame placed at kFrameRegion. Nothing
// is placed when the canvas is too small for the region.
void drawFaceBox(cv::Mat& canvas, const cv::Mat& frame, const PoseBox& box);
// Forgets the box held for smoothing.
void resetOverlayFaceBox();

cv::Mat& drawHeadPoseText(cv::Mat& image, const float headPose[3]);
cv::Mat& drawDistanceText(cv::Mat& image, float distanceCm);
cv::Mat& drawLeanText(cv::Mat& image, bool leaning);
void drawCross(cv::Mat& image, const cv::Point& centre, const cv::Scalar& colour);

void drawPostureOverlay(cv::Mat& canvas, const PoseBox& firstBox, const PoseBox& secondBox, const float headPose[3],
                        int headClass, int shoulderClass, float headAngle, float shoulderAngle,
                        const std::vector<PoseKeypoint>& keypoints, bool withShoulders);

}  // namespace overlay
