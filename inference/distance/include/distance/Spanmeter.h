#pragma once
// Spanmeter: face-to-screen distance (metres) from the face box by pinhole geometry.
// No state; both functions may run on any thread.

#include "inference/PoseBox.h"

#include <opencv2/core.hpp>

extern "C" {

// Results: 0 success (distance written), 60000 unusable input (nothing written or printed).
// image: only its row count is read. fovDegrees: the camera's horizontal field of view.
// adult: non-zero selects the adult reference face width (0.145 m), zero the child one (0.125 m).
// Prints the intermediate values on standard output.
SENZO_INFERENCE_EXPORT int txGetDistance(const cv::Mat* image, const PoseBox* box, float* distanceMetres,
                                         const float* fovDegrees, const bool* adult);

// For high-resolution cameras: fixed 18 degree offset, whole-pixel face width, prints nothing.
SENZO_INFERENCE_EXPORT int txGetDistanceAIO(const cv::Mat* image, const PoseBox* box, float* distanceMetres,
                                            const float* fovDegrees, const bool* adult);

}  // extern "C"
