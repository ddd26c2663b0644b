/*
 * Exercises both distance entry points on a default 480 x 640 image and face box, comparing
 * results with the pinhole formula worked by hand, checking what each variant prints on standard
 * output, and checking which inputs are refused with 60000 while the output value and standard
 * output stay untouched.
 */
#include "distance/Spanmeter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Defaults each case starts from: a 78 degree field of view with the adult reference, so the
// standard variant works at 39 + 8 = 47 degrees.
struct Call {
    float fov = 78.f;
    bool adult = true;
    PoseBox box{270.f, 100.f, 101.f, 101.f, 100.f, 0.9f};
    cv::Mat image = cv::Mat(480, 640, CV_8UC3);
};

// Selects the variant; out is written only on success.
int run(bool aio, Call& c, float& out) {
    return aio ? txGetDistanceAIO(&c.image, &c.box, &out, &c.fov, &c.adult)
               : txGetDistance(&c.image, &c.box, &out, &c.fov, &c.adult);
}

}  // namespace

TEST(Spanmeter, WorkedExamples) {
    struct Case {
        float x, faceWidth, fov;
        bool adult;
        double expected;
    };
    // Distance for a face centred at pixel 320 (x 270 plus half of 100), where the sideways term
    // is zero; the child case scales it by 0.125 / 0.145.
    const double centred = 0.145 * 640 / (std::tan(47.0 * M_PI / 180) * 100);
    const Case cases[] = {
        {270, 100, 78, true, 0.865374},
        {470, 100, 78, true, 0.877438},
        {270, 100, 78, false, centred * 0.125 / 0.145},  // child face width
        // 60 degrees exactly counts as narrow: 30 + 18
        {270, 100, 60, true, 0.145 * 640 / (std::tan(48.0 * M_PI / 180) * 100)},
        {270, 100, 60.5f, true, 0.145 * 640 / (std::tan(38.25 * M_PI / 180) * 100)},
    };
    for (const auto& k : cases) {
        Call c;
        c.box.x = k.x;
        c.box.faceWidth = k.faceWidth;
        c.fov = k.fov;
        c.adult = k.adult;
        float out = -1.f;
        // Standard output is captured so that the printed intermediates can be inspected and do
        // not mix with the test's own output.
        testing::internal::CaptureStdout();
        ASSERT_EQ(run(false, c, out), 0);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NEAR(out, k.expected, 1e-5) << "x " << k.x << " fov " << k.fov;
        // Only the off-centre 78 degree case checks printed intermediates: there the sideways term
        // is 0.145 m and ww is 0.928.
        if (k.x == 470.f && k.fov == 78.f) {
            EXPECT_NE(printed.find("faceCenterToCenter0.145\n"), std::string::npos) << printed;
            EXPECT_NE(printed.find("ww0.928"), std::string::npos) << printed;
        }
    }
}

TEST(Spanmeter, PrintsTheFinalDistanceTwiceAndTheHighResolutionVariantNothing) {
    Call c;
    float out = 0.f;
    testing::internal::CaptureStdout();
    ASSERT_EQ(run(false, c, out), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    // rfind from position 0 checks that the output begins with disCenter.
    EXPECT_EQ(printed.rfind("disCenter", 0), 0u);
    const auto first = printed.find("disFaceToScreen");
    ASSERT_NE(first, std::string::npos);
    // A second match after the first shows that the final distance is printed twice.
    EXPECT_NE(printed.find("disFaceToScreen", first + 1), std::string::npos);

    // AIO: always 18 degrees and a whole-pixel face width.
    c.box.faceWidth = 100.7f;
    float aio = 0.f;
    testing::internal::CaptureStdout();
    ASSERT_EQ(run(true, c, aio), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // AIO ignores the wide-angle rule, so 78 / 2 + 18 = 57 degrees, and 100.7 truncates to 100;
    // with x 270 the face is centred and side comes out 0.
    const double t = std::tan(57.0 * M_PI / 180);
    const double dc = 0.145 * 640 / (t * 100);
    const double side = std::fabs(50 + 270 - 320.0) / 640 * 0.5 * t * dc;
    EXPECT_NEAR(aio, std::sqrt(dc * dc + side * side), 1e-5);
}

TEST(Spanmeter, RejectsUnusableInputWithoutWriting) {
    struct Case {
        const char* what;
        void (*change)(Call&);
        int standard, aio;
    };
    // Each case changes one field of a fresh Call; the no-columns, faceWidth 0.5 and x -0.5 cases
    // show what is not refused and where the two variants differ.
    const Case cases[] = {
        {"no rows", [](Call& c) { c.image = cv::Mat(); }, 60000, 60000},
        {"rows but no columns", [](Call& c) { c.image = cv::Mat(480, 0, CV_8UC3); }, 0, 0},
        {"height 0.9", [](Call& c) { c.box.height = 0.9f; }, 60000, 60000},
        {"faceWidth 0", [](Call& c) { c.box.faceWidth = 0.f; }, 60000, 60000},
        {"faceWidth 0.5", [](Call& c) { c.box.faceWidth = 0.5f; }, 0, 60000},
        {"x -0.5 truncates to 0", [](Call& c) { c.box.x = -0.5f; }, 0, 0},
        {"x -1", [](Call& c) { c.box.x = -1.f; }, 60000, 60000},
        {"y -2", [](Call& c) { c.box.y = -2.f; }, 60000, 60000},
        // Values no cast can take: unusable, never a not-a-number distance.
        {"faceWidth NaN", [](Call& c) { c.box.faceWidth = std::nanf(""); }, 60000, 60000},
        {"faceWidth infinite", [](Call& c) { c.box.faceWidth = INFINITY; }, 60000, 60000},
        {"height NaN", [](Call& c) { c.box.height = std::nanf(""); }, 60000, 60000},
        {"height 1e30", [](Call& c) { c.box.height = 1e30f; }, 60000, 60000},
        {"x NaN", [](Call& c) { c.box.x = std::nanf(""); }, 60000, 60000},
        {"y 3e9", [](Call& c) { c.box.y = 3e9f; }, 60000, 60000},
    };
    // Every case runs on both variants with out preset to 42, so a refusal that wrote a result or
    // printed anything would show.
    for (const auto& k : cases) {
        for (bool aio : {false, true}) {
            Call c;
            k.change(c);
            float out = 42.f;
            testing::internal::CaptureStdout();
            const int rc = run(aio, c, out);
            const std::string printed = testing::internal::GetCapturedStdout();
            EXPECT_EQ(rc, aio ? k.aio : k.standard) << k.what << (aio ? " (AIO)" : "");
            if (rc != 0) {
                EXPECT_EQ(out, 42.f) << k.what;
                EXPECT_EQ(printed, "") << k.what;
            }
        }
    }
    // Null pointers are refused before any field is read.
    Call c;
    float out = 0.f;
    EXPECT_EQ(txGetDistance(&c.image, nullptr, &out, &c.fov, &c.adult), 60000);
    EXPECT_EQ(txGetDistanceAIO(nullptr, &c.box, &out, &c.fov, &c.adult), 60000);
}
