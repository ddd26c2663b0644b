#pragma once
// Inside Headrix: creation from any description and weights (tests and benchmarks use their
// own networks), the crop rule and the clamp.

#include "headpose/Headrix.h"

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace senzo::headpose {

HeadPoseHandle createHandle(const std::string& description, const std::uint8_t* weights, std::size_t weightsSize,
                            std::int32_t* status, const char* text1, const char* text2, const char* device);
int run(HeadPoseHandle handle, const cv::Mat& image, const PoseBox& box, cv::Vec3f* angles);
void release(HeadPoseHandle handle);

// The box less its last column and row, from the integer parts of its fields, cut to the image.
cv::Rect cropRect(const PoseBox& box, const cv::Size& image);
float clampAngle(float degrees);

// The network input for a crop of the image: scaled to 64 x 64 and stretched so that the
// smallest value of all three channels is 0 and the largest 255 (a uniform crop is all 0).
void writeFace(const cv::Mat& image, const cv::Rect& crop, float* input);

}  // namespace senzo::headpose
