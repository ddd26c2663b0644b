#pragma once
// Inside Torsoval: creation from any description (tests and benchmarks use their own networks).

#include "bodypose/Torsoval.h"
#include "bodypose/detail/PoseDecoder.h"

#include <optional>

namespace senzo::bodypose {

UpperBodyPoseHandle createHandle(const std::string& description, std::int32_t* status, const char* weightsPath,
                                 const char* text, const char* device);
int run(UpperBodyPoseHandle handle, const cv::Mat& image, PoseBox* box, PostureCodes* codes, PostureAngles* angles,
        std::vector<PoseKeypoint>& keypoints, std::int32_t* bentOver);
void release(UpperBodyPoseHandle handle);

// The network input for an image: the square around its centre warped to 128 x 128 (3 floats a
// pixel, the image's channel order), scaled to 0..1 and normalised per channel.
void writeInput(const cv::Mat& image, float* input);

// What the maps of one run say, in image pixels: the squared face box (none: nobody), the
// keypoints, and the eyes' vertical gap in map cells that the forced level-head rule compares.
struct PoseReading {
    std::optional<PoseBox> box;
    std::vector<PoseKeypoint> keypoints;
    float eyeRiseCells = 0.f;
};
PoseReading readMaps(PoseMaps& maps, cv::Size image);

// Writes a reading into the run's outputs: the box (x = y = -1 and the rest untouched when
// nobody), the keypoints appended to the caller's list, and the posture classes and angles of
// the list's first seven entries.
void report(const PoseReading& reading, PoseBox& box, PostureCodes& codes, PostureAngles& angles,
            std::vector<PoseKeypoint>& keypoints);

}  // namespace senzo::bodypose
