/*
 * Turns the first seven keypoints into head and shoulder tilt classes and angles. classifyPosture
 * first asks profileTest whether the face is seen from the side, then measures the eye line
 * against the vertical and the shoulder line against the horizontal, and last may force the head
 * to level. Each call writes both codes and both angles.
 */
#include "bodypose/detail/Posture.h"

#include <cmath>

namespace senzo::bodypose {
namespace {

constexpr float kHeadLow = 82.0f;
constexpr float kHeadHigh = 96.1f;
constexpr float kProfileRatio = 2.26f;
constexpr float kEyeConfidence = 0.65f;
constexpr float kEyeDrop = 3.3f;
constexpr float kSideMargin = 3.f;
constexpr float kTiny = 0.000001f;
constexpr float kLeftShoulderBand = 4.7f;
constexpr float kRightShoulderBand = 4.4f;
constexpr float kLevelAngle = 90.0f;
constexpr float kHalf = 0.5f;

bool atOrigin(const PoseKeypoint& p) { return p.x == 0.f && p.y == 0.f; }
bool bothNonZero(const PoseKeypoint& p) { return p.x != 0.f && p.y != 0.f; }

float distance(const PoseKeypoint& a, const PoseKeypoint& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float degrees(float radians) { return static_cast<float>(static_cast<double>(radians) * 180.0 / 3.14159265); }

// An eye counts as missing when both coordinates are below 1e-6. That covers the (0, 0) of a
// keypoint that was not found, and also any point whose two coordinates are both negative.
bool missingEye(const PoseKeypoint& e) { return static_cast<double>(e.x) < kTiny && static_cast<double>(e.y) < kTiny; }

bool doubtfulEye(const PoseKeypoint& e, const PoseKeypoint& nose) {
    return e.score < kEyeConfidence && e.y >= nose.y + kEyeDrop;
}

}  // namespace

int profileTest(const PoseKeypoint* k) {
    if (atOrigin(k[0]) || atOrigin(k[1]) || atOrigin(k[2])) return 1;
    // Both ears found, or both absent, leaves the test undecided. Otherwise the side of the found
    // ear decides, by the ratio of its ear-to-eye distance over the nose-to-eye distance, and
    // kTiny keeps the division finite. Example: the ear 50 px and the nose 20 px from that eye
    // give 2.5 > 2.26, a profile.
    if ((bothNonZero(k[3]) && bothNonZero(k[4])) || (atOrigin(k[3]) && atOrigin(k[4]))) return -1;
    double ratio;
    if (atOrigin(k[3]))
        ratio = static_cast<double>(distance(k[4], k[2])) / (static_cast<double>(distance(k[0], k[2])) + kTiny);
    else
        ratio = static_cast<double>(distance(k[3], k[1])) / (static_cast<double>(distance(k[0], k[1])) + kTiny);
    return ratio > static_cast<double>(kProfileRatio) ? 1 : 0;
}

void classifyPosture(const PoseKeypoint* k, const PoseBox& box, float eyeRiseCells, PostureCodes& codes,
                     PostureAngles& angles) {
    // Head tilt from the eye line.
    const int profile = profileTest(k);
    const PoseKeypoint &nose = k[0], &e1 = k[1], &e2 = k[2];
    if (missingEye(e1) || missingEye(e2) || doubtfulEye(e1, nose) || doubtfulEye(e2, nose) ||
        (e1.x > nose.x + kSideMargin && e2.x > nose.x + kSideMargin) ||
        (e1.x < nose.x - kSideMargin && e2.x < nose.x - kSideMargin)) {
        codes.headTilt = -1;
        angles.headTilt = kUnknownAngle;
    } else {
        // A is the direction from e2 to e1 and V is 90, so the angle is their difference folded
        // into 0..180. Example: e1 right of e2 and lower by a 10-degree slope gives A = 10 and
        // angle 80, class 1. The same slope upward gives A = -10, angle 100, class 2.
        const float A = degrees(std::atan2(e1.y - e2.y, e1.x - e2.x));
        const float V = degrees(std::atan2(2.f, 0.f));
        float angle;
        if (V * A >= 0.f) {
            angle = std::fabs(A - V);
        } else {
            angle = std::fabs(A) + std::fabs(V);
            if (angle > 180.f) angle = 360.f - angle;
        }
        angles.headTilt = angle;
        if ((angle > kHeadLow && angle < kHeadHigh) || profile == 1)
            codes.headTilt = 0;
        else
            codes.headTilt = angle <= kHeadLow ? 1 : 2;
    }

    // Shoulder tilt.
    const PoseKeypoint &s5 = k[5], &s6 = k[6];
    // The angle is only measured when the left shoulder lies at or right of the right one and all
    // four coordinates are non-zero, so it stays within 0..90. Example: shoulders 100 px apart
    // with the left 10 px lower give 5.7 degrees, above 4.7, so class 1.
    if (s6.x > s5.x || s5.x == 0.f || s5.y == 0.f || s6.x == 0.f || s6.y == 0.f) {
        codes.shoulderTilt = -1;
        angles.shoulderTilt = kUnknownAngle;
    } else {
        const float angle = std::fabs(degrees(std::atan2(s5.y - s6.y, s5.x - s6.x)));
        angles.shoulderTilt = angle;
        if (s5.y > s6.y)
            codes.shoulderTilt = angle > kLeftShoulderBand ? 1 : 0;
        else
            codes.shoulderTilt = angle > kRightShoulderBand ? 2 : 0;
    }

    // Compares a distance in map cells with half the box height in pixels, so it only fires for
    // eyes far apart vertically in a very small box; kept so until its intent is known.
    if (box.x != -1.0f && eyeRiseCells > kHalf * box.height) {
        // This replaces any head result from above, an unknown one included.
        angles.headTilt = kLevelAngle;
        codes.headTilt = 0;
    }
}

}  // namespace senzo::bodypose
