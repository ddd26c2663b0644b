#pragma once
// Ocumo: eye and mouth states in the face found by the upper-body pose library, and a 30-frame
// window of head-turned, closed-eye and yawn percentages. One call at a time per handle.

#include "inference/PoseBox.h"

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" {

// Input face: box in image pixels, score, a field the caller sets (2500), then head-pose angles
// 1, 0 and 2 (degrees) in that order. Read: the box and the three angles.
struct FaceBoxPose {
    float left;
    float top;
    float right;
    float bottom;
    float score;
    float reserved;
    float headPose1;
    float headPose0;
    float headPose2;
};

// A found eye or mouth, in pixels of the face crop. classId: 0 open eye, 1 closed eye,
// 2 open (yawning) mouth, 3 closed mouth.
struct EyeMouthBox {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    float score;
    std::int32_t classId;
};

// Whole percentages 0 to 100, or -1 in all three for a frame without a usable face.
struct EyeMouthScores {
    float headTurned;
    float eyeClosed;
    float yawn;
};

}  // extern "C"

static_assert(sizeof(FaceBoxPose) == 36 && offsetof(FaceBoxPose, headPose1) == 24 &&
                  offsetof(FaceBoxPose, headPose2) == 32,
              "FaceBoxPose: nine floats, no padding");
static_assert(sizeof(EyeMouthBox) == 24 && offsetof(EyeMouthBox, score) == 16 && offsetof(EyeMouthBox, classId) == 20,
              "EyeMouthBox: four int32, a float, an int32");
static_assert(sizeof(EyeMouthScores) == 12, "EyeMouthScores: three floats");

struct EyeMouthDetectRecord;
typedef EyeMouthDetectRecord* EyeMouthDetectHandle;

extern "C" {

// Only weightsPath is used (the weights file, "model3.bin"); status is never written; the network
// runs on the CPU whatever the device. Engine errors (e.g. an unreadable weights file) leave this
// function as exceptions.
SENZO_INFERENCE_EXPORT EyeMouthDetectHandle txCreateEyeMouthDetectHandle(
    const std::string& unused1, const std::string& unused2, std::int32_t* status, const std::string& unused3,
    const std::string& weightsPath, const char* device, const std::string& unused4);

// image: 8-bit RGB; faces: only the first is used (none: a frame without a usable face).
// boxes are replaced with at most two eyes and one mouth; scores with exactly one record.
// Result: 0, 50001 null handle, 50002 empty image or an engine error (then nothing is touched and
// the window does not move). A face box outside the image is cut to it; an empty cut finds nothing.
SENZO_INFERENCE_EXPORT int txFaceEyeMouthDetection(EyeMouthDetectHandle handle, const cv::Mat& image,
                                                   const std::vector<FaceBoxPose>& faces,
                                                   std::vector<EyeMouthBox>& boxes,
                                                   std::vector<EyeMouthScores>& scores);

// Null does nothing.
SENZO_INFERENCE_EXPORT void txReleaseEyeMouthDetectHandle(EyeMouthDetectHandle handle);

}  // extern "C"
