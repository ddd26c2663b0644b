#include "eyemouth/detail/EyeMouth.h"

#include "scrambler/Scrambler.h"
#include "senzo/ModelKey.h"

namespace senzo::eyemouth::embedded {
extern const unsigned char kDescription[];
extern const std::size_t kDescriptionSize;
}  // namespace senzo::eyemouth::embedded

namespace {

// Built at run time from two constants of the code.
senzo::scrambler::Key buildKey()
{
    senzo::scrambler::Key key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(senzo::build::kModelKeyMixed[i] - senzo::build::kModelKeyMask[i]);
    return key;
}

}  // namespace

extern "C" EyeMouthDetectHandle txCreateEyeMouthDetectHandle(const std::string&, const std::string&, std::int32_t*,
                                                             const std::string&, const std::string& weightsPath,
                                                             const char*, const std::string&)
{
    using namespace senzo::eyemouth::embedded;
    const std::string description = senzo::scrambler::descramble(kDescription, kDescriptionSize, buildKey());
    return senzo::eyemouth::createHandle(description, weightsPath);
}

extern "C" int txFaceEyeMouthDetection(EyeMouthDetectHandle handle, const cv::Mat& image,
                                       const std::vector<FaceBoxPose>& faces, std::vector<EyeMouthBox>& boxes,
                                       std::vector<EyeMouthScores>& scores)
{
    return senzo::eyemouth::run(handle, image, faces, boxes, scores);
}

extern "C" void txReleaseEyeMouthDetectHandle(EyeMouthDetectHandle handle)
{
    senzo::eyemouth::release(handle);
}
