#pragma once
// Headrix: head pose (three angles in degrees, -90 to 90) from the face box of an RGB frame.
// The network and its weights are inside the library. One call at a time per handle.

#include "inference/PoseBox.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <string>

struct HeadPoseRecord;
typedef HeadPoseRecord* HeadPoseHandle;

extern "C" {

// The two leading strings are ignored; the three texts are kept but not used (the network always
// runs on the CPU). Status: 0, 20001 when loading failed, 20002 when the warm-up failed (handle
// null then). Engine errors may leave this function as exceptions.
SENZO_INFERENCE_EXPORT HeadPoseHandle txCreateHeadPoseHandle(const std::string& unused1, const std::string& unused2,
                                                             std::int32_t* status, const char* text1, const char* text2,
                                                             const char* device);

// image: 8-bit RGB. Result: 0 (angles written), 50001 null handle, 50002 empty image, a box
// whose crop is empty, or an engine error (angles untouched).
SENZO_INFERENCE_EXPORT int txGetHeadPose(HeadPoseHandle handle, const cv::Mat& image, const PoseBox& box,
                                         cv::Vec3f* angles);

// Null does nothing.
SENZO_INFERENCE_EXPORT void txReleaseHeadPoseHandle(HeadPoseHandle handle);

}  // extern "C"
