/*
 * Exported C entry points. Creation turns the embedded network description into text and passes
 * it, with the weights path, to createHandle. Estimation and release go straight to run and
 * release.
 */
#include "bodypose/detail/UpperBodyPose.h"

#include "inference/Descrambler.h"
#include "senzo/ModelKey.h"

namespace senzo::bodypose::embedded {
extern const unsigned char kDescription[];
extern const std::size_t kDescriptionSize;
}  // namespace senzo::bodypose::embedded

extern "C" UpperBodyPoseHandle txCreateUpperBodyPoseEstimationHandle(const std::string&, const std::string&,
                                                                     std::int32_t* status, const char* weightsPath,
                                                                     const char* text, const char* device) {
    using namespace senzo::bodypose::embedded;
    // The key is put together at run time from two constants of the code.
    const auto key = senzo::inference::keyFromParts(senzo::build::kModelKeyMixed, senzo::build::kModelKeyMask);
    // The description is rebuilt on every creation; only the weights are read from the file named
    // by weightsPath.
    const std::string description = senzo::inference::descramble(kDescription, kDescriptionSize, key);
    return senzo::bodypose::createHandle(description, status, weightsPath, text, device);
}

extern "C" int txFaceUpperBodyPoseEstimation(UpperBodyPoseHandle handle, const cv::Mat& image, PoseBox* box,
                                             PostureCodes* codes, PostureAngles* angles,
                                             std::vector<PoseKeypoint>& keypoints, std::int32_t* bentOver) {
    // Result codes and the rules on what gets written are those of run.
    return senzo::bodypose::run(handle, image, box, codes, angles, keypoints, bentOver);
}

extern "C" void txReleaseUpperBodyPoseEstimationHandle(UpperBodyPoseHandle handle) { senzo::bodypose::release(handle); }
