#pragma once
// Detection results with a face, for the tests of the posture figure's users.

#include "engine/FrameResult.h"

// A 640 x 480 picture with one face box (x, y, height, faceWidth; the squared box's width is its
// height), head and shoulders straight and level.
inline FrameResult faceFrame(float x, float y, float height, float faceWidth) {
    FrameResult r;
    r.processed = true;
    r.image = cv::Mat(480, 640, CV_8UC3, cv::Scalar(0, 0, 0));
    r.poseBoxes.push_back(PoseBox{x, y, height, height, faceWidth, 0.9f});
    r.distanceCm = 55.0f;
    r.headTiltClass = 0;
    r.headTiltAngle = 90.0f;
    r.shoulderTiltClass = 0;
    r.shoulderTiltAngle = 0.0f;
    return r;
}

// The worked example of the coin game: x 220, y 120, height 200, face width 200.
inline FrameResult centredFace() { return faceFrame(220, 120, 200, 200); }

// A face box whose picture is empty: counts as no face.
inline FrameResult faceWithoutPicture() {
    FrameResult r = centredFace();
    r.image = cv::Mat();
    return r;
}
