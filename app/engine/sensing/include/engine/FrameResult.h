#pragma once
// One camera frame's outcome, carried by value from the capture thread to the GUI thread.

#include "core/BlockingQueue.h"
#include "inference/PoseBox.h"

#include <opencv2/core.hpp>
#include <cstdint>
#include <vector>

struct FrameResult {
    bool processed = false;  // went through the per-frame detection
    bool leaningForward = false;
    bool yawning = false;
    bool eyesOpen = false;
    cv::Mat image;                           // 640x480 RGB; shares its pixels with copies
    float headPose[3] = {0.0f, 0.0f, 0.0f};  // yaw, pitch, roll as the head pose library gives them
    std::vector<PoseBox> poseBoxes;          // empty = nobody; else the smoothed face box
    float distanceCm = -1.0f;                // -1 = not measured
    std::int32_t headTiltClass = -1;
    float headTiltAngle = 0.0f;
    std::int32_t shoulderTiltClass = -1;
    float shoulderTiltAngle = 0.0f;
    float eyeClosedScore = 0.0f;
    float yawnScore = 0.0f;
    float headPoseScore = 0.0f;
    std::int32_t imageStatus = 0;  // 0 accepted, -1 too dark, -2 lens covered
};

// Results from the capture thread to the GUI thread (one per analysed or rejected frame).
extern BlockingQueue<FrameResult> gFrameResultQueue;
// Images; nothing pushes into it, the camera close and the exit path empty it.
extern BlockingQueue<cv::Mat> gImageQueue;

// Takes the oldest result when one waits (GUI thread, the only taker).
bool tryPopFrameResult(FrameResult& out);
// Drops every image of gImageQueue.
void drainImageQueue();
