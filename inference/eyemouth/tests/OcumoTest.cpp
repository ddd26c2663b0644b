// Create / run / release of the eye/mouth library, and the run path on a baked network.

#include "eyemouth/Ocumo.h"
#include "eyemouth/detail/EyeMouth.h"
#include "inference/testing/Networks.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nets = senzo::inference::testing;

namespace {

std::string modelPath() { return (senzo::testing::distDir() / "model" / "model3.bin").string(); }

// A uniform 640 x 480 gray frame shared by all runs.
const cv::Mat kImage(480, 640, CV_8UC3, cv::Scalar::all(80));

FaceBoxPose straightFace(float left, float top, float side) {
    // All three pose angles are 0, so every frame counts as usable and headTurned stays 0.
    return {left, top, left + side, top + side, 0.9f, 2500.f, 0.f, 0.f, 0.f};
}

}  // namespace

TEST(Ocumo, CreateNeverWritesTheStatusAndRunChecksItsInput) {
    std::int32_t status = 7;
    // The device text is ignored; only the model path is used.
    EyeMouthDetectHandle h = txCreateEyeMouthDetectHandle("", "", &status, "", modelPath(), "GPU", "");
    ASSERT_NE(h, nullptr);
    // The status still holds 7, showing create never writes it.
    EXPECT_EQ(status, 7);

    std::vector<EyeMouthBox> boxes{{1, 2, 3, 4, 0.5f, 1}};
    std::vector<EyeMouthScores> scores{{5, 6, 7}, {8, 9, 10}};
    EXPECT_EQ(txFaceEyeMouthDetection(nullptr, kImage, {}, boxes, scores), 50001);
    EXPECT_EQ(txFaceEyeMouthDetection(h, cv::Mat(), {}, boxes, scores), 50002);
    EXPECT_EQ(txFaceEyeMouthDetection(h, cv::Mat(0, 5, CV_8UC3), {}, boxes, scores), 50002);
    // After both error codes the outputs keep their earlier contents.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(scores.size(), 2u);

    // No face: nothing found, -1 scores, exactly one score record.
    EXPECT_EQ(txFaceEyeMouthDetection(h, kImage, {}, boxes, scores), 0);
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].eyeClosed, -1.f);

    // A face box wholly outside the picture finds nothing but counts as a usable frame.
    EXPECT_EQ(txFaceEyeMouthDetection(h, kImage, {straightFace(700, 500, 50)}, boxes, scores), 0);
    EXPECT_TRUE(boxes.empty());
    // The face lies outside 640 x 480, so the crop is empty and detection is skipped, yet its pose
    // makes the frame usable: 0 rather than -1.
    EXPECT_EQ(scores[0].eyeClosed, 0.f);

    txReleaseEyeMouthDetectHandle(h);
    // Release accepts null.
    txReleaseEyeMouthDetectHandle(nullptr);
}

TEST(Ocumo, UnreadableWeightsRaiseFromCreate) {
    std::int32_t status = 7;
    // Missing weights are read as empty, the network is refused and create throws.
    EXPECT_ANY_THROW(txCreateEyeMouthDetectHandle("", "", &status, "", "/nonexistent/model3.bin", "CPU", ""));
    EXPECT_EQ(status, 7);
}

TEST(Ocumo, BakedBoxesThroughTheRunPath) {
    EyeMouthDetectHandle h =
        senzo::eyemouth::createHandle(nets::description("ocumo_baked"), nets::weightsPath("ocumo_baked"));
    std::vector<EyeMouthBox> boxes;
    std::vector<EyeMouthScores> scores;
    // A 100 x 100 crop: G = 1.28.
    ASSERT_EQ(senzo::eyemouth::run(h, kImage, {straightFace(200, 150, 100)}, boxes, scores), 0);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].classId, 1);
    EXPECT_EQ(boxes[0].left, 37);
    EXPECT_EQ(boxes[0].top, 37);
    EXPECT_EQ(boxes[0].right, 62);
    EXPECT_EQ(boxes[0].bottom, 62);
    EXPECT_EQ(boxes[1].classId, 0);
    EXPECT_EQ(boxes[1].left, 9);
    EXPECT_EQ(boxes[1].bottom, 84);
    EXPECT_EQ(boxes[2].classId, 2);
    EXPECT_EQ(boxes[2].left, 34);
    EXPECT_EQ(boxes[2].top, 78);
    EXPECT_EQ(boxes[2].right, 65);
    EXPECT_EQ(boxes[2].bottom, 93);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].headTurned, 0.f);
    EXPECT_EQ(scores[0].eyeClosed, 3.f);
    EXPECT_EQ(scores[0].yawn, 12.f);

    // A face reaching over the left and top edges is cut to the picture.
    ASSERT_EQ(senzo::eyemouth::run(h, kImage, {straightFace(-28, -28, 128)}, boxes, scores), 0);
    ASSERT_FALSE(boxes.empty());
    // The face cut to the picture is 100 x 100 again, so the same scale gives the same right edge.
    EXPECT_EQ(boxes[0].right, 62);  // crop 100 x 100 again
    senzo::eyemouth::release(h);
}

TEST(Ocumo, EngineErrorsDuringARunLeaveEverythingAsItWas) {
    EyeMouthDetectHandle h =
        senzo::eyemouth::createHandle(nets::description("ocumo_flat"), nets::weightsPath("ocumo_flat"));
    std::vector<EyeMouthBox> boxes;
    std::vector<EyeMouthScores> scores;
    // Without a face the network is not called and the window takes one unusable record.
    EXPECT_EQ(senzo::eyemouth::run(h, kImage, {}, boxes, scores), 0);  // no face: no engine call
    boxes = {{1, 2, 3, 4, 0.5f, 1}};
    scores = {{5, 6, 7}};
    testing::internal::CaptureStdout();
    // A face makes the engine run, which fails here; run prints the error and returns 50002.
    EXPECT_EQ(senzo::eyemouth::run(h, kImage, {straightFace(200, 150, 100)}, boxes, scores), 50002);
    EXPECT_EQ(senzo::eyemouth::run(h, kImage, {straightFace(200, 150, 100)}, boxes, scores), 50002);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].left, 1);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].headTurned, 5.f);
    // Only the run without a face moved the window.
    EXPECT_EQ(senzo::eyemouth::scoreWindowOf(h).size(), 1u);
    EXPECT_EQ(senzo::eyemouth::scoreWindowOf(h).unusableCount(), 1);
    senzo::eyemouth::release(h);
}

// A face record that no cast can take crops nothing: no boxes, and the frame still counts.
TEST(Ocumo, FaceValuesBeyondAnyIntFindNothing) {
    EyeMouthDetectHandle h =
        senzo::eyemouth::createHandle(nets::description("ocumo_baked"), nets::weightsPath("ocumo_baked"));
    // NaN left, left 3e9 beyond int, and right 1e30 giving a width beyond int each make the crop
    // empty.
    for (const FaceBoxPose& face : {straightFace(std::nanf(""), 150, 100), straightFace(3e9f, 150, 100),
                                    FaceBoxPose{100, 100, 1e30f, 200, 0.9f, 2500.f, 0.f, 0.f, 0.f}}) {
        std::vector<EyeMouthBox> boxes{{1, 2, 3, 4, 0.5f, 1}};
        std::vector<EyeMouthScores> scores;
        EXPECT_EQ(senzo::eyemouth::run(h, kImage, {face}, boxes, scores), 0);
        EXPECT_TRUE(boxes.empty());
        ASSERT_EQ(scores.size(), 1u);
        // 0 rather than -1 shows each of these frames still counted as usable.
        EXPECT_EQ(scores[0].eyeClosed, 0.f);
    }
    senzo::eyemouth::release(h);
}
