// Box decoding, selection and the score window of the eye/mouth library.

#include "eyemouth/detail/EyeMouth.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace senzo::eyemouth;

namespace {

struct Cell {
    float x, y, w, h, conf, p0, p1, p2, p3;
};

cv::Mat output(const std::vector<Cell>& cells) {
    const int sizes[5] = {1, 9, 1, static_cast<int>(cells.size()), 1};
    cv::Mat m(5, sizes, CV_32F, cv::Scalar(0));
    float* v = m.ptr<float>();
    const int W = static_cast<int>(cells.size());
    for (int i = 0; i < W; ++i) {
        const float planes[9] = {cells[i].x,  cells[i].y,  cells[i].w,  cells[i].h, cells[i].conf,
                                 cells[i].p0, cells[i].p1, cells[i].p2, cells[i].p3};
        for (int p = 0; p < 9; ++p) v[p * W + i] = planes[p];
    }
    return m;
}

EyeMouthBox box(int l, int t, int r, int b, float score, int cls) { return {l, t, r, b, score, cls}; }

FaceBoxPose face(float a0, float a1, float a2) {
    // angles 1, 0, 2 in that order
    return {0, 0, 100, 100, 0.9f, 2500.f, a1, a0, a2};
}

}  // namespace

TEST(EyeMouthDecode, ScalesToTheCropAndKeepsOnlySureCells) {
    std::vector<EyeMouthBox> kept;
    decodeOutput(output({{64, 64, 32, 32, 1.f, 0.1f, 0.9f, 0.f, 0.f},      // kept: (37, 37, 62, 62)
                         {64, 64, 32, 32, 0.7f, 0.9f, 0.f, 0.f, 0.f},      // 0.63: dropped
                         {64, 64, 0, 32, 1.f, 0.9f, 0.f, 0.f, 0.f},        // no width: dropped
                         {-10, 140, 40, 40, 1.f, 0.7f, 0.7f, 0.f, 0.f}}),  // tie: class 0, clamped
                 100, 80, kept);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].left, 37);
    EXPECT_EQ(kept[0].top, 37);
    EXPECT_EQ(kept[0].right, 62);
    EXPECT_EQ(kept[0].bottom, 62);
    EXPECT_EQ(kept[0].classId, 1);
    EXPECT_FLOAT_EQ(kept[0].score, 0.9f);
    EXPECT_EQ(kept[1].classId, 0);
    EXPECT_EQ(kept[1].left, 0);     // (-30) / 1.28 truncates to -23, limited to 0
    EXPECT_EQ(kept[1].right, 7);    // 10 / 1.28
    EXPECT_EQ(kept[1].bottom, 80);  // limited to the crop height
    EXPECT_THROW(decodeOutput(cv::Mat(1, 9, CV_32F), 100, 100, kept), std::exception);

    // Edges no cast can take are no box (not one limited to the crop).
    kept.clear();
    decodeOutput(output({{1e12f, 64, 32, 32, 1.f, 0.1f, 0.9f, 0.f, 0.f},
                         {64, INFINITY, 32, 32, 1.f, 0.1f, 0.9f, 0.f, 0.f},
                         {64, 64, 32, std::nanf(""), 1.f, 0.1f, 0.9f, 0.f, 0.f}}),
                 100, 80, kept);
    EXPECT_TRUE(kept.empty());
}

TEST(EyeMouthSelect, TwoEyesByScoreWithSuppressionThenOneMouth) {
    // The second overlaps the first by more than 0.2 and goes; the third stays as the second eye.
    const EyeMouthBox a = box(10, 10, 30, 30, 0.9f, 0), b = box(14, 14, 34, 34, 0.85f, 1),
                      c = box(26, 10, 46, 30, 0.8f, 0);
    ASSERT_GT(overlap(a, b), 0.2f);
    ASSERT_LE(overlap(a, c), 0.2f);
    const EyeMouthBox yawn = box(30, 60, 60, 80, 0.7f, 2), shut = box(30, 60, 60, 80, 0.9f, 3);
    auto out = selectBoxes({yawn, c, b, a, shut});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].score, 0.9f);
    EXPECT_EQ(out[1].score, 0.8f);
    EXPECT_EQ(out[2].classId, 3);  // the better mouth only

    // Diagonal neighbours without overlap both stay; identical boxes overlap above 1.
    const EyeMouthBox far = box(60, 60, 80, 80, 0.7f, 1);
    EXPECT_EQ(selectBoxes({a, far}).size(), 2u);
    EXPECT_GT(overlap(a, a), 1.f);
    EXPECT_TRUE(selectBoxes({}).empty());
}

TEST(EyeMouthWindow, UnusableFramesAndResets) {
    ScoreWindow w;
    const std::vector<EyeMouthBox> closedEye{box(1, 1, 5, 5, 0.9f, 1)};
    const std::vector<EyeMouthBox> none;

    // No face: -1 in all three, a zero record is pushed.
    EyeMouthScores s = w.update(nullptr, none);
    EXPECT_EQ(s.headTurned, -1.f);
    EXPECT_EQ(s.eyeClosed, -1.f);
    EXPECT_EQ(s.yawn, -1.f);
    EXPECT_EQ(w.size(), 1u);
    EXPECT_EQ(w.unusableCount(), 1);

    const FaceBoxPose edge = face(20.f, 0.f, 0.f), tilted = face(0.f, 0.f, 26.f);
    w.update(&edge, none);  // |angle 0| = 20 is unusable
    w.update(&tilted, none);
    w.update(nullptr, none);
    EXPECT_EQ(w.unusableCount(), 4);
    w.update(nullptr, none);  // the fifth empties the window
    EXPECT_EQ(w.size(), 0u);
    EXPECT_EQ(w.unusableCount(), 0);

    const FaceBoxPose straight = face(0.f, 0.f, 0.f);
    s = w.update(&straight, closedEye);
    EXPECT_EQ(s.eyeClosed, 3.f);  // 1 * 100 / 30
    EXPECT_EQ(s.headTurned, 0.f);
    const FaceBoxPose turned = face(0.f, 0.f, -22.f);
    s = w.update(&turned, none);
    EXPECT_EQ(s.headTurned, 3.f);
}

TEST(EyeMouthWindow, YawnShareAndWindowLength) {
    const FaceBoxPose straight = face(0.f, 0.f, 0.f);
    const std::vector<EyeMouthBox> yawn{box(1, 1, 5, 5, 0.9f, 2)}, closedEye{box(1, 1, 5, 5, 0.9f, 1)};
    const std::pair<int, float> cases[] = {{7, 87.f}, {8, 100.f}, {9, 100.f}};
    for (const auto& [frames, expected] : cases) {
        ScoreWindow w;
        EyeMouthScores s{};
        for (int i = 0; i < frames; ++i) s = w.update(&straight, yawn);
        EXPECT_EQ(s.yawn, expected) << frames;
    }

    // 30 closed-eye frames give 100; the 31st pushes the oldest out.
    ScoreWindow w;
    EyeMouthScores s{};
    for (int i = 0; i < 30; ++i) s = w.update(&straight, closedEye);
    EXPECT_EQ(s.eyeClosed, 100.f);
    s = w.update(&straight, {});
    EXPECT_EQ(s.eyeClosed, 96.f);  // 29 * 100 / 30
    EXPECT_EQ(w.size(), 30u);
}
