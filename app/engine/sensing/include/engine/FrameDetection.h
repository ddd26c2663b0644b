#pragma once
// The per-frame detection: runs each model only while its feature (or a posture guide) needs it
// and fills one FrameResult. Capture thread only.

#include "engine/CaptureState.h"
#include "engine/FrameResult.h"

// A posture guide runs (state.guideRate) or any of the four detection switches is on.
bool anyDetectionEnabled(const CaptureState& state);

// frame: 640x480 BGR; record: freshly constructed. The models of state once they are ready.
void detectFrame(const CaptureState& state, const cv::Mat& frame, FrameResult& record);

// A new record through detectFrame with imageStatus = status, pushed on gFrameResultQueue.
void detectAndQueue(const CaptureState& state, const cv::Mat& frame, int status);

// A face that moved less than 10 px sideways keeps the previous box exactly.
void smoothPoseBox(PoseBox& box);

// The last face box taken by smoothPoseBox (all zero at start).
PoseBox& lastPoseBox();

// Releases the three handles (nothing calls it in the program; they live until exit).
void releaseModelHandles(ModelHandles& models);
