#pragma once
// Torsoval: the face box, upper-body keypoints, head and shoulder tilt classes and a bent-over
// flag from one RGB frame (4:3). One call at a time per handle; a handle may be used from another
// thread than the one that created it.

#include "inference/PoseBox.h"

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" {

// [0] head tilt: -1 unknown, 0 level, 1 toward the person's left, 2 toward the right.
// [1] shoulder tilt: -1 unknown, 0 level, 1 left shoulder lower, 2 right shoulder lower.
struct PostureCodes {
    std::int32_t headTilt;
    std::int32_t shoulderTilt;
};

// Degrees; -1000 when the class is -1. [0] eye line from the downward vertical (90 = level),
// [1] shoulder line from the horizontal.
struct PostureAngles {
    float headTilt;
    float shoulderTilt;
};

// Image pixels; (0, 0, 0) for a keypoint that was not found. Order: nose, left eye, right eye,
// left ear, right ear, left shoulder, right shoulder ("left" = the person's left).
struct PoseKeypoint {
    float x;
    float y;
    float score;
};

}  // extern "C"

static_assert(sizeof(PostureCodes) == 8 && offsetof(PostureCodes, shoulderTilt) == 4, "two int32");
static_assert(sizeof(PostureAngles) == 8 && offsetof(PostureAngles, shoulderTilt) == 4, "two floats");
static_assert(sizeof(PoseKeypoint) == 12 && offsetof(PoseKeypoint, score) == 8, "three floats");

struct UpperBodyPoseRecord;
typedef UpperBodyPoseRecord* UpperBodyPoseHandle;

extern "C" {

// The two strings are ignored; weightsPath names the weights file ("model1.bin"); the last two
// texts are kept but not used (the network always runs on the CPU). Status: 0, or 20000 with a
// null handle when the weights cannot be read. A network without exactly 7 outputs raises
// std::logic_error; other engine errors may leave this function as exceptions too.
SENZO_INFERENCE_EXPORT UpperBodyPoseHandle txCreateUpperBodyPoseEstimationHandle(const std::string& unused1,
                                                                                 const std::string& unused2,
                                                                                 std::int32_t* status,
                                                                                 const char* weightsPath,
                                                                                 const char* text, const char* device);

// image: 8-bit RGB, rows : cols = 3 : 4. Keypoints are appended to `keypoints` (pass it empty).
// Result: 0; 20001 null handle; 60000 empty image or an engine error; 60001 not 4:3. On a
// non-zero result nothing is written. Nobody found: result 0 with box x = y = -1.
SENZO_INFERENCE_EXPORT int txFaceUpperBodyPoseEstimation(UpperBodyPoseHandle handle, const cv::Mat& image, PoseBox* box,
                                                         PostureCodes* codes, PostureAngles* angles,
                                                         std::vector<PoseKeypoint>& keypoints, std::int32_t* bentOver);

// Null does nothing.
SENZO_INFERENCE_EXPORT void txReleaseUpperBodyPoseEstimationHandle(UpperBodyPoseHandle handle);

}  // extern "C"
