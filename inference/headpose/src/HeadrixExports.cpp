/*
 * Exports the head pose library's three C entry points. Create rebuilds the network description
 * text from the embedded bytes with the build's model key. It then hands that text, the embedded
 * weights, status, the two text arguments and the device to createHandle. Its two leading string
 * arguments are ignored. Running and releasing pass straight through to run and release.
 */
#include "headpose/detail/HeadPose.h"

#include "inference/Descrambler.h"
#include "senzo/ModelKey.h"

#include <array>

namespace senzo::headpose::embedded {
extern const unsigned char kDescription[];
extern const std::size_t kDescriptionSize;
extern const unsigned char kWeights[];
extern const std::size_t kWeightsSize;
}  // namespace senzo::headpose::embedded

namespace {

// Kept ready in read-only data.
constexpr senzo::inference::DescriptionKey kKey = {senzo::build::kModelKeyBytes[0], senzo::build::kModelKeyBytes[1],
                                                   senzo::build::kModelKeyBytes[2], senzo::build::kModelKeyBytes[3],
                                                   senzo::build::kModelKeyBytes[4], senzo::build::kModelKeyBytes[5],
                                                   senzo::build::kModelKeyBytes[6], senzo::build::kModelKeyBytes[7],
                                                   senzo::build::kModelKeyBytes[8], senzo::build::kModelKeyBytes[9]};

}  // namespace

extern "C" HeadPoseHandle txCreateHeadPoseHandle(const std::string&, const std::string&, std::int32_t* status,
                                                 const char* text1, const char* text2, const char* device) {
    using namespace senzo::headpose::embedded;
    // The text is rebuilt on every create call and is destroyed when this function returns, so
    // createHandle must take what it needs from it before then.
    const std::string description = senzo::inference::descramble(kDescription, kDescriptionSize, kKey);
    return senzo::headpose::createHandle(description, kWeights, kWeightsSize, status, text1, text2, device);
}

// The tests show the result codes: 0 on success, 50001 for a null handle, and 50002 for an empty
// image, an empty crop or unusable network values. The angles are left unchanged on every failure.
extern "C" int txGetHeadPose(HeadPoseHandle handle, const cv::Mat& image, const PoseBox& box, cv::Vec3f* angles) {
    return senzo::headpose::run(handle, image, box, angles);
}

extern "C" void txReleaseHeadPoseHandle(HeadPoseHandle handle) { senzo::headpose::release(handle); }
