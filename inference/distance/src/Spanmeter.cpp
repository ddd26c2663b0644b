/*
 * Computes face-to-screen distance by pinhole geometry: half the field of view plus a fixed offset
 * gives an angle whose tangent relates the reference face width to the box's face width in pixels,
 * and the face centre's horizontal offset from pixel 320 adds a sideways term combined by
 * Pythagoras. Both exported functions forward to one routine, which differs between them only in
 * the offset rule, how the face width is rounded and whether it prints.
 */
#include "distance/Spanmeter.h"

#include "inference/CheckedCast.h"

#include <cmath>
#include <iostream>

namespace {

constexpr int kBadInput = 60000;
constexpr float kAdultFaceWidth = 0.145f;
constexpr float kChildFaceWidth = 0.125f;
constexpr float kReferenceWidth = 640.f;
constexpr double kReferenceCentre = 320.0;
constexpr double kWideOffsetDeg = 8.0;
constexpr double kNarrowOffsetDeg = 18.0;
constexpr double kWideFovDeg = 60.0;

// 45 / atan(1) is 180 / pi, so dividing degrees by it gives radians.
const float kDegreesPerRadian = static_cast<float>(45.0 / std::atan(1.0));

enum class Variant { Standard, HighResolution };

int distance(const cv::Mat* image, const PoseBox* box, float* result, const float* fov, const bool* adult,
             Variant variant) {
    // Missing pointers count as unusable input rather than a crash.
    if (!image || !box || !result || !fov || !adult) return kBadInput;
    // A value that is not finite or beyond any int is unusable input like a negative one.
    using senzo::inference::truncatedInt;
    const bool highRes = variant == Variant::HighResolution;
    const auto height = truncatedInt(box->height), x = truncatedInt(box->x), y = truncatedInt(box->y);
    const auto wholeFaceWidth = truncatedInt(box->faceWidth);
    // Only the row count of the image is checked, so a 480 x 0 image still succeeds; height and y
    // are only validated, never used in the result.
    if (image->rows <= 0 || !height || *height <= 0) return kBadInput;
    // The high-resolution variant needs the truncated width to be at least 1, so 0.5 is refused
    // there, while the standard one needs only a positive float; the negated comparison also
    // refuses NaN.
    if (!wholeFaceWidth || (highRes ? *wholeFaceWidth <= 0 : !(box->faceWidth > 0.f))) return kBadInput;
    if (!x || *x < 0 || !y || *y < 0) return kBadInput;

    const float faceWidth = highRes ? static_cast<float>(*wholeFaceWidth) : box->faceWidth;
    // Worked: fov 78 is over 60, so the standard variant uses 39 + 8 = 47 degrees; exactly 60
    // takes the 18 degree offset, 30 + 18 = 48, and the high-resolution variant always adds 18.
    const double offset = (!highRes && *fov > kWideFovDeg) ? kWideOffsetDeg : kNarrowOffsetDeg;
    const float halfAngle = static_cast<float>(static_cast<double>(*fov) * 0.5 + offset);
    const float angle = halfAngle / kDegreesPerRadian;
    const float reference = *adult ? kAdultFaceWidth : kChildFaceWidth;
    const float t = std::tan(angle);
    const float disCenter = (reference * kReferenceWidth) / (t * faceWidth);
    const float ww = t * disCenter;
    // The tangent cancels in ww, which is reference * 640 / faceWidth. Worked for x 470, width
    // 100, fov 78: disCenter is 92.8 / (1.0724 * 100), about 0.8654; ww 0.928; |50 + 470 - 320| /
    // 640 * 0.5 * 0.928 = 0.145; distance sqrt(0.145^2 + 0.8654^2), about 0.8774.
    const float faceCenterToCenter =
        static_cast<float>(std::fabs(static_cast<double>(faceWidth) * 0.5 + *x - kReferenceCentre) / 640.0 * 0.5 * ww);
    const float dist = std::sqrt(faceCenterToCenter * faceCenterToCenter + disCenter * disCenter);

    if (!highRes) {
        std::cout << "disCenter" << disCenter << '\n'
                  << "ww" << ww << '\n'
                  << "faceCenterToCenter" << faceCenterToCenter << '\n'
                  << "disFaceToScreen" << dist << std::endl;
    }
    *result = dist;
    // The standard variant prints the final distance a second time after writing it, so it appears
    // twice; a refused call prints nothing because every check comes first.
    if (!highRes) std::cout << "disFaceToScreen" << dist << std::endl;
    return 0;
}

}  // namespace

extern "C" int txGetDistance(const cv::Mat* image, const PoseBox* box, float* distanceMetres, const float* fovDegrees,
                             const bool* adult) {
    return distance(image, box, distanceMetres, fovDegrees, adult, Variant::Standard);
}

extern "C" int txGetDistanceAIO(const cv::Mat* image, const PoseBox* box, float* distanceMetres,
                                const float* fovDegrees, const bool* adult) {
    return distance(image, box, distanceMetres, fovDegrees, adult, Variant::HighResolution);
}
