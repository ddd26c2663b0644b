/*
 * Checks the head and shoulder rules of classifyPosture on seven hand-placed keypoints in image
 * pixels. Pose holds a level default with the nose at k0, eyes at k1 and k2, ears at k3 and k4 and
 * shoulders at k5 and k6, plus a face box and an eye-rise value. eyesTilted and shouldersTilted
 * rotate one pair by a given angle. classify runs the rules on outputs preset to 7, so any field
 * the rules leave unwritten shows up as 7.
 */
#include "bodypose/detail/Posture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace senzo::bodypose;

namespace {

constexpr double kPi = 3.14159265358979;

// The default is level: eyes 60 px apart at y 200 above the nose at y 230, ears at y 210,
// shoulders 160 px apart at y 300, and a 140 px face box at (250, 150).
struct Pose {
    PoseKeypoint k[7] = {{320, 230, 0.9f}, {350, 200, 0.9f}, {290, 200, 0.9f}, {380, 210, 0.9f},
                         {260, 210, 0.9f}, {400, 300, 0.9f}, {240, 300, 0.9f}};
    PoseBox box{250, 150, 140, 140, 140, 0.9f};
    float eyeRise = 0.f;
};

// Left eye (k1) placed 60 px right of the right eye, lower by the given angle.
Pose eyesTilted(double degrees) {
    Pose p;
    // Positive degrees move k1 down, since image y grows downward; 10 degrees gives a drop of 60
    // sin 10°, about 10.4 px.
    p.k[1].x = p.k[2].x + static_cast<float>(60 * std::cos(degrees * kPi / 180));
    p.k[1].y = p.k[2].y + static_cast<float>(60 * std::sin(degrees * kPi / 180));
    return p;
}

Pose shouldersTilted(double degrees) {
    Pose p;
    // Same construction for the shoulders: k5 is placed 160 px from k6 at the given angle,
    // positive meaning k5 is lower.
    p.k[5].x = p.k[6].x + static_cast<float>(160 * std::cos(degrees * kPi / 180));
    p.k[5].y = p.k[6].y + static_cast<float>(160 * std::sin(degrees * kPi / 180));
    return p;
}

std::pair<PostureCodes, PostureAngles> classify(const Pose& p) {
    // The 7s reveal any output classifyPosture leaves unset.
    PostureCodes c{7, 7};
    PostureAngles a{7, 7};
    classifyPosture(p.k, p.box, p.eyeRise, c, a);
    return {c, a};
}

}  // namespace

TEST(Posture, HeadTilt) {
    struct Case {
        const char* what;
        Pose pose;
        int cls;
        float angle;  // -1 to skip
    };
    Pose profile = eyesTilted(10);
    profile.k[3] = {0, 0, 0};
    profile.k[4] = {profile.k[2].x - 200, profile.k[2].y, 0.9f};  // |k4 - k2| > 2.26 |k0 - k2|
    Pose noEye;
    noEye.k[1] = {0, 0, 0};
    Pose bothRight;
    // Both eyes end up just right of the nose at x 320.
    bothRight.k[1].x = 324;
    bothRight.k[2].x = 324.5f;
    bothRight.k[1].y = bothRight.k[2].y = 200;
    Pose lowWeakEye;
    // k2 sits 4 px below the nose at y 230; only its score differs between the two cases.
    lowWeakEye.k[2] = {290, 234, 0.5f};
    Pose lowSureEye = lowWeakEye;
    lowSureEye.k[2].score = 0.7f;
    Pose forced = eyesTilted(20);
    forced.box.height = 2;
    forced.eyeRise = 1.5f;  // map cells, compared with half the box height in pixels
    Pose nobodyForced = forced;
    // Clearing the box x turns off forcing, and the 20° tilt then gives class 1 and 90 - 20 = 70.
    nobodyForced.box.x = -1.f;

    const Case cases[] = {
        {"level", Pose{}, 0, 90.f},
        {"left eye lower by 10", eyesTilted(10), 1, 80.f},
        {"left eye higher by 7", eyesTilted(-7), 2, 97.f},
        {"left eye higher by 6", eyesTilted(-6), 0, 96.f},
        {"profile keeps level, angle still given", profile, 0, 80.f},
        {"eye at the origin", noEye, -1, -1000.f},
        {"both eyes right of the nose", bothRight, -1, -1000.f},
        {"weak eye below the nose", lowWeakEye, -1, -1000.f},
        {"sure eye below the nose", lowSureEye, 2, -1.f},
        {"forced level", forced, 0, 90.f},
        {"forced level needs a face", nobodyForced, 1, 70.f},
    };
    // The angle is 90 minus the drop of k1 in degrees, so 10 down gives 80 and 7 up gives 97. A
    // 10° drop is class 1, a 7° rise is class 2, and a 6° rise is still level.
    for (const auto& c : cases) {
        const auto [codes, angles] = classify(c.pose);
        EXPECT_EQ(codes.headTilt, c.cls) << c.what;
        if (c.angle != -1.f) {
            EXPECT_NEAR(angles.headTilt, c.angle, 1e-3) << c.what;
        }
    }
}

TEST(Posture, ProfileTest) {
    Pose p;
    // -1 is returned when both ears or neither ear is present, and 1 when one ear remains but the
    // nose is at the origin. With one ear and the nose, the result comes from comparing the
    // ear-to-eye distance with the nose-to-eye distance.
    EXPECT_EQ(profileTest(p.k), -1);  // both ears
    p.k[3] = {0, 0, 0};
    EXPECT_EQ(profileTest(p.k), 0);  // |k4 - k2| = 31.6 vs |k0 - k2| = 42.4
    p.k[4] = {0, 0, 0};
    EXPECT_EQ(profileTest(p.k), -1);  // no ear
    p.k[0] = {0, 0, 0};
    EXPECT_EQ(profileTest(p.k), 1);  // nose missing
}

TEST(Posture, ShoulderTilt) {
    struct Case {
        const char* what;
        Pose pose;
        int cls;
        float angle;
    };
    Pose crossed;
    // k6 at x 401 passes k5 at x 400, so the shoulders are crossed.
    crossed.k[6].x = 401;
    Pose cleared;
    cleared.k[5].x = 0;
    const Case cases[] = {
        {"level", Pose{}, 0, 0.f},
        {"left lower by 4.6", shouldersTilted(4.6), 0, 4.6f},
        {"left lower by 4.8", shouldersTilted(4.8), 1, 4.8f},
        {"right lower by 4.3", shouldersTilted(-4.3), 0, 4.3f},
        {"right lower by 4.5", shouldersTilted(-4.5), 2, 4.5f},
        {"crossed", crossed, -1, -1000.f},
        {"cleared x", cleared, -1, -1000.f},
    };
    // Angles are reported unsigned, so right-lower 4.3 gives 4.3. Left-lower turns class 1 between
    // 4.6° and 4.8°, and right-lower turns class 2 between 4.3° and 4.5°. Crossed or cleared
    // shoulders give -1 and -1000.
    for (const auto& c : cases) {
        const auto [codes, angles] = classify(c.pose);
        EXPECT_EQ(codes.shoulderTilt, c.cls) << c.what;
        EXPECT_NEAR(angles.shoulderTilt, c.angle, 1e-3) << c.what;
    }
}
