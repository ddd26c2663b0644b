#pragma once
// Inside Torsoval: creation from any description (tests and benchmarks use their own networks).

#include "bodypose/Torsoval.h"

namespace senzo::bodypose {

UpperBodyPoseHandle createHandle(const std::string& description, std::int32_t* status, const char* weightsPath,
                                 const char* text, const char* device);
int run(UpperBodyPoseHandle handle, const cv::Mat& image, PoseBox* box, PostureCodes* codes, PostureAngles* angles,
        std::vector<PoseKeypoint>& keypoints, std::int32_t* bentOver);
void release(UpperBodyPoseHandle handle);

}  // namespace senzo::bodypose
