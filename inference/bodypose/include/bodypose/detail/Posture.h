#pragma once
// Inside Torsoval: head and shoulder tilt from the first seven keypoints.

#include "bodypose/Torsoval.h"

namespace senzo::bodypose {

inline constexpr float kUnknownAngle = -1000.f;

// 1: profile (head counts as level), 0: not, -1: undecided.
int profileTest(const PoseKeypoint* k);

// k: at least seven keypoints in image pixels. eyeRiseCells: vertical distance of the two eyes
// in map cells as decoded; box: the face box written for this frame.
void classifyPosture(const PoseKeypoint* k, const PoseBox& box, float eyeRiseCells, PostureCodes& codes,
                     PostureAngles& angles);

}  // namespace senzo::bodypose
