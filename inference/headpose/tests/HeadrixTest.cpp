// Head pose: the crop rule, the clamps, create / run / release of the library.

#include "headpose/Headrix.h"
#include "headpose/detail/HeadPose.h"
#include "inference/testing/Networks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <stdexcept>

using namespace senzo::headpose;
namespace nets = senzo::inference::testing;

namespace {

// A uniform 640 x 480 frame, large enough that the 120-pixel box at (100, 80) lies wholly inside
// it.
const cv::Mat kImage(480, 640, CV_8UC3, cv::Scalar::all(80));

// Builds a handle from a generated test network instead of the embedded model and discards the
// printed load lines. Status starts at 7, so a create that never writes it fails the check.
HeadPoseHandle createBaked(const std::string& name) {
    const auto w = nets::weights(name);
    std::int32_t status = 7;
    testing::internal::CaptureStdout();
    HeadPoseHandle h = createHandle(nets::description(name), w.data(), w.size(), &status, "", "", "CPU");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    return h;
}

}  // namespace

TEST(HeadPose, CropIsTheBoxLessItsLastColumnAndRowCutToTheImage) {
    struct Case {
        PoseBox box;
        cv::Rect crop;
    };
    const Case cases[] = {
        {{100, 80, 120, 120, 120, 1}, {100, 80, 119, 119}},
        {{0.7f, 80, 120, 120, 120, 1}, {0, 80, 119, 119}},
        {{-10, 80, 120, 120, 120, 1}, {0, 80, 109, 119}},
        {{600, 400, 120, 120, 120, 1}, {600, 400, 40, 80}},
        {{100, 80, 1, 120, 1, 1}, {100, 80, 0, 0}},  // one pixel wide: empty
        // Far outside any int, or not a number: no crop (no signed overflow on the way).
        {{2e9f, 2e9f, 2e9f, 2e9f, 1, 1}, {0, 0, 0, 0}},
        {{100, 80, 2e9f, 2e9f, 1, 1}, {100, 80, 540, 400}},
        {{std::nanf(""), 80, 120, 120, 1, 1}, {0, 0, 0, 0}},
        {{100, 80, 120, 3e10f, 1, 1}, {0, 0, 0, 0}},
    };
    // An expected width of 0 only requires an empty result, so the origin of an empty rectangle is
    // never compared.
    for (const auto& c : cases) {
        const cv::Rect r = cropRect(c.box, {640, 480});
        if (c.crop.width == 0) {
            EXPECT_TRUE(r.empty()) << c.box.x;
        } else {
            EXPECT_EQ(r, c.crop) << c.box.x;
        }
    }
    // The clamp range is -90 to 90. Values inside it, including both ends, pass unchanged.
    for (const auto& [in, out] : std::initializer_list<std::pair<float, float>>{
             {130.f, 90.f}, {-95.5f, -90.f}, {45.25f, 45.25f}, {90.f, 90.f}, {-90.f, -90.f}})
        EXPECT_EQ(clampAngle(in), out);
}

// Uses the exported functions and the embedded model with the GPU device requested. The captured
// output must contain the load message and both timing lines.
TEST(HeadPose, CreatesRunsAndReleases) {
    std::int32_t status = 7;
    testing::internal::CaptureStdout();
    HeadPoseHandle h = txCreateHeadPoseHandle("", "", &status, "", "", "GPU");
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(status, 0);
    for (const char* line : {"Loading model to the device success\n", "txface-headpose: time of init() is ",
                             "txface-headpose: time of warmup() is "})
        EXPECT_NE(printed.find(line), std::string::npos) << line;

    cv::Vec3f angles(7, 7, 7);
    const PoseBox box{100, 80, 120, 120, 120, 1};
    // The handle is checked before the image, so a null handle gives 50001 even when the image is
    // empty as well.
    EXPECT_EQ(txGetHeadPose(nullptr, cv::Mat(), box, &angles), 50001);
    EXPECT_EQ(txGetHeadPose(h, cv::Mat(), box, &angles), 50002);
    // A one-pixel box becomes empty once its last row and column are dropped, so it fails like an
    // empty image. After all three failures the angles must still read 7, 7, 7.
    EXPECT_EQ(txGetHeadPose(h, kImage, {100, 80, 1, 1, 1, 1}, &angles), 50002);  // empty crop
    EXPECT_EQ(angles, cv::Vec3f(7, 7, 7));
    EXPECT_EQ(txGetHeadPose(h, kImage, box, &angles), 0);
    txReleaseHeadPoseHandle(h);
    // Releasing a null handle must be accepted and do nothing.
    txReleaseHeadPoseHandle(nullptr);
}

TEST(HeadPose, NetworkAnglesAreClamped) {
    HeadPoseHandle h = createBaked("headrix_clamp");
    ASSERT_NE(h, nullptr);
    cv::Vec3f angles;
    ASSERT_EQ(run(h, kImage, {100, 80, 120, 120, 120, 1}, &angles), 0);
    EXPECT_EQ(angles, cv::Vec3f(90.f, -90.f, 45.25f));
    release(h);
}

// writeFace fills a 64 x 64 x 3 float buffer from the crop, stretching values to 0..255 with one
// minimum and one maximum taken over all channels. In the ramp the crop spans 40..140, so channel
// 0 at 40 maps to 0 and channel 2 at 80 maps to 255 * 40 / 100, about 102.
TEST(HeadPose, TheCropIsStretchedOverAllThreeChannels) {
    std::vector<float> input(64 * 64 * 3, -1.f);
    writeFace(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(90)), {100, 80, 119, 119}, input.data());
    // A crop with no spread at all must map every value to 0.
    EXPECT_EQ(*std::min_element(input.begin(), input.end()), 0.f);  // a uniform grey crop becomes 0
    EXPECT_EQ(*std::max_element(input.begin(), input.end()), 0.f);

    cv::Mat ramp(480, 640, CV_8UC3, cv::Scalar(40, 60, 80));
    ramp(cv::Rect(150, 80, 70, 120)).setTo(cv::Scalar(100, 120, 140));
    writeFace(ramp, {100, 80, 119, 119}, input.data());
    // input[0] and input[2] are the first pixel's first and third channels, so the buffer is laid
    // out pixel by pixel.
    EXPECT_EQ(input[0], 0.f);  // blue of the darkest part: the minimum over all channels
    EXPECT_EQ(input[2], 255.f * 40 / 100);
    EXPECT_EQ(*std::max_element(input.begin(), input.end()), 255.f);
}

// Too few values, or an angle that is not a number: a bad input result, the angles untouched.
TEST(HeadPose, UnusableNetworkValuesAreABadInputResult) {
    // Each network gets its own handle, and that handle is released before the next network is
    // tried.
    for (const char* network : {"headrix_short", "headrix_nan"}) {
        SCOPED_TRACE(network);
        HeadPoseHandle h = createBaked(network);
        ASSERT_NE(h, nullptr);
        cv::Vec3f angles(7, 7, 7);
        EXPECT_EQ(run(h, kImage, {100, 80, 120, 120, 120, 1}, &angles), 50002);
        EXPECT_EQ(angles, cv::Vec3f(7, 7, 7));
        release(h);
    }
}

// torsoval_worked belongs to another library and has an output count other than one. createHandle
// checks that count and throws std::logic_error instead of returning a status.
TEST(HeadPose, ANetworkWithoutExactlyOneOutputIsALogicError) {
    const auto w = nets::weights("torsoval_worked");
    std::int32_t status = 7;
    try {
        createHandle(nets::description("torsoval_worked"), w.data(), w.size(), &status, "", "", "CPU");
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This model should have 1 output");
    }
}

// Dimension 2 of the first input is rewritten to 32, so the input is no longer 3 x 64 x 64.
// Creation must throw with a message naming the expected shape.
TEST(HeadPose, RefusesAnInputOtherThan64By64) {
    const auto w = nets::weights("headrix_clamp");
    const std::string text = nets::withInputDim(nets::description("headrix_clamp"), 2, "dim_value: 32");
    // An empty text means withInputDim found no such dimension. The assertion keeps the test from
    // silently passing on the original network.
    ASSERT_FALSE(text.empty());
    std::int32_t status = 7;
    testing::internal::CaptureStdout();
    try {
        createHandle(text, w.data(), w.size(), &status, "", "", "CPU");
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("3 x 64 x 64"), std::string::npos) << e.what();
    }
    testing::internal::GetCapturedStdout();
}

// The batch dimension (index 0) is rewritten to a fixed 4 or a named N. The handle must still run
// one image and give the same clamped angles as the unchanged network.
TEST(HeadPose, RunsSingleImagesWhateverBatchTheNetworkDeclares) {
    const auto w = nets::weights("headrix_clamp");
    for (const char* batch : {"dim_value: 4", "dim_param: \"N\""}) {
        const std::string text = nets::withInputDim(nets::description("headrix_clamp"), 0, batch);
        ASSERT_FALSE(text.empty());
        std::int32_t status = 7;
        testing::internal::CaptureStdout();
        HeadPoseHandle h = createHandle(text, w.data(), w.size(), &status, "", "", "CPU");
        testing::internal::GetCapturedStdout();
        ASSERT_NE(h, nullptr) << batch;
        EXPECT_EQ(status, 0);
        cv::Vec3f angles;
        ASSERT_EQ(run(h, kImage, {100, 80, 120, 120, 120, 1}, &angles), 0) << batch;
        EXPECT_EQ(angles, cv::Vec3f(90.f, -90.f, 45.25f)) << batch;
        release(h);
    }
}
