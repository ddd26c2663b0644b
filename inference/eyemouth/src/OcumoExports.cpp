/*
 * Exposes the eye/mouth library through three C-linkage functions that forward to create, run and
 * release. Creation reads only the weights path and never writes the status. The network
 * description is embedded and is turned into text with a key built at run time.
 */
#include "eyemouth/detail/EyeMouth.h"

#include "inference/Descrambler.h"
#include "senzo/ModelKey.h"

namespace senzo::eyemouth::embedded {
// The embedded description bytes and their count, passed to descramble with the key.
extern const unsigned char kDescription[];
extern const std::size_t kDescriptionSize;
}  // namespace senzo::eyemouth::embedded

// Every argument but weightsPath is ignored, and exceptions from createHandle leave this function.
extern "C" EyeMouthDetectHandle txCreateEyeMouthDetectHandle(const std::string&, const std::string&, std::int32_t*,
                                                             const std::string&, const std::string& weightsPath,
                                                             const char*, const std::string&) {
    using namespace senzo::eyemouth::embedded;
    // The key is put together at run time from two constants of the code.
    const auto key = senzo::inference::keyFromParts(senzo::build::kModelKeyMixed, senzo::build::kModelKeyMask);
    const std::string description = senzo::inference::descramble(kDescription, kDescriptionSize, key);
    return senzo::eyemouth::createHandle(description, weightsPath);
}

extern "C" int txFaceEyeMouthDetection(EyeMouthDetectHandle handle, const cv::Mat& image,
                                       const std::vector<FaceBoxPose>& faces, std::vector<EyeMouthBox>& boxes,
                                       std::vector<EyeMouthScores>& scores) {
    // Forwards unchanged; see run for the result codes.
    return senzo::eyemouth::run(handle, image, faces, boxes, scores);
}

// A null handle does nothing.
extern "C" void txReleaseEyeMouthDetectHandle(EyeMouthDetectHandle handle) { senzo::eyemouth::release(handle); }
