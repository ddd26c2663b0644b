// Decoding on hand-made maps: selection rules, keypoint search, mapping back and squaring.

#include "bodypose/detail/PoseDecoder.h"
#include "bodypose/detail/Posture.h"
#include "bodypose/detail/UpperBodyPose.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace senzo::bodypose;

namespace {

// Inverse of the logistic, so a cell set to logitOf(p) reads back as p once the decoder applies
// its logistic: p = 0.9 gives ln 9, about 2.197. Only p strictly between 0 and 1 gives a finite
// value.
float logitOf(double p) { return static_cast<float>(std::log(p / (1.0 - p))); }

// One face centre to plant: its cell (col, row), probability p, size w by h in map cells, and
// centre offsets dx, dy that default to zero.
struct Centre {
    int col, row;
    double p;
    float w, h, dx = 0.f, dy = 0.f;
};

// Builds 32 by 32 maps: the keypoint heat maps (seven unless asked otherwise), one face heat map,
// two face size channels, two face offset channels and two keypoint offset channels shared by all
// keypoints. Each centre writes its own cell in all five face maps, and a later centre on the same
// cell overwrites an earlier one.
PoseMaps makeMaps(const std::vector<Centre>& centres, int keypoints = 7) {
    PoseMaps m;
    auto maps = [](int n, float v) {
        std::vector<cv::Mat> out;
        for (int i = 0; i < n; ++i) out.push_back(cv::Mat(32, 32, CV_32F, cv::Scalar(v)));
        return out;
    };
    // Every other cell strongly negative: a zero logit would be 0.5 and pass every threshold.
    m.keypointHeat = maps(keypoints, -10.f);
    m.faceHeat = maps(1, -10.f);
    m.faceSize = maps(2, 0.f);
    m.faceOffset = maps(2, 0.f);
    m.keypointOffset = maps(2, 0.f);
    for (const auto& c : centres) {
        m.faceHeat[0].at<float>(c.row, c.col) = logitOf(c.p);
        m.faceSize[0].at<float>(c.row, c.col) = c.w;
        m.faceSize[1].at<float>(c.row, c.col) = c.h;
        m.faceOffset[0].at<float>(c.row, c.col) = c.dx;
        m.faceOffset[1].at<float>(c.row, c.col) = c.dy;
    }
    return m;
}

// Writes one keypoint's heat cell and the shared offset cell. Because the offset maps are shared,
// two keypoints planted on the same cell both end up with the last call's offsets.
void setKeypoint(PoseMaps& m, int index, int col, int row, float logit, float dx = 0.f, float dy = 0.f) {
    m.keypointHeat[index].at<float>(row, col) = logit;
    m.keypointOffset[0].at<float>(row, col) = dx;
    m.keypointOffset[1].at<float>(row, col) = dy;
}

// Runs the two steps that follow decoding: MapToImage turns the detection from map cells into
// pixels of the given image, then squareFace squares it, or returns nothing when the box leaves
// the image or has no score.
std::optional<PoseBox> boxFor(const Decoded& d, cv::Size image = {640, 480}) {
    return squareFace(MapToImage(image).face(d.detection), image.width, image.height);
}

}  // namespace

// Centre (16, 20) with w = h = 5 gives left 16 - 2.5 = 13.5 and top 20 - 2.5 = 17.5 cells. At 20
// px per cell, with the 480 rows centred in a 640 square, x = 13.5 * 20 = 270 and y = 17.5 * 20 -
// 80 = 270. Five cells are 100 px, so the squared box is 101 on each side while faceWidth stays
// 100.
TEST(PoseDecode, WorkedCaseGivesTheSquaredBox) {
    PoseMaps maps = makeMaps({{16, 20, 0.9, 5.f, 5.f}});
    const Decoded d = decode(maps);
    EXPECT_EQ(d.candidates, 1u);
    EXPECT_FLOAT_EQ(d.detection.left, 13.5f);
    EXPECT_FLOAT_EQ(d.detection.top, 17.5f);
    EXPECT_NEAR(d.detection.score, 0.9f, 1e-6);
    const auto box = boxFor(d);
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->x, 270.f);
    EXPECT_FLOAT_EQ(box->y, 270.f);
    EXPECT_FLOAT_EQ(box->width, 101.f);
    EXPECT_FLOAT_EQ(box->height, 101.f);
    EXPECT_NEAR(box->faceWidth, 100.f, 1e-3);
    EXPECT_NEAR(box->score, 0.9f, 1e-6);
}

// Each case expects either no squared box, or a selected detection whose left edge is col - w / 2
// in map cells: (16, 8) with w 4 gives 14, and (24, 22) with w 6 gives 21. Rows from 16 on count
// as the lower half. An upper-half face is used only when no lower-half centre reaches 0.1. Row 15
// plus an offset of 1 already counts as lower half.
TEST(PoseDecode, SelectionRules) {
    struct Case {
        const char* what;
        std::vector<Centre> centres;
        bool found;
        float left = 0.f;  // of the selected detection, map cells
    };
    const Case cases[] = {
        {"nobody", {}, false},
        {"centre below 0.1 is no candidate", {{16, 20, 0.09, 5.f, 5.f}}, false},
        {"upper half only: fallback pass", {{16, 8, 0.9, 4.f, 4.f}}, true, 14.f},
        {"a weak lower-half face blocks the fallback", {{10, 20, 0.2, 4.f, 4.f}, {20, 8, 0.9, 4.f, 4.f}}, false},
        {"a lower-half value below 0.1 does not block", {{10, 20, 0.09, 4.f, 4.f}, {20, 8, 0.9, 4.f, 4.f}}, true, 18.f},
        {"larger area wins over score", {{8, 20, 0.95, 4.f, 4.f}, {24, 22, 0.5, 6.f, 6.f}}, true, 21.f},
        {"equal area keeps the earlier", {{8, 20, 0.6, 4.f, 4.f}, {24, 22, 0.95, 4.f, 4.f}}, true, 6.f},
        {"corrected row 16 is the lower half", {{10, 15, 0.2, 4.f, 4.f, 0.f, 1.f}, {20, 8, 0.9, 4.f, 4.f}}, false},
    };
    for (const auto& c : cases) {
        PoseMaps maps = makeMaps(c.centres);
        const Decoded d = decode(maps);
        // Found means the detection also survives squareFace, not just that decode picked
        // something.
        EXPECT_EQ(boxFor(d).has_value(), c.found) << c.what;
        if (c.found) {
            EXPECT_FLOAT_EQ(d.detection.left, c.left) << c.what;
        }
    }
}

TEST(PoseDecode, KeypointSearchAndThreshold) {
    // One candidate: the whole map is searched, so a keypoint far from the face is found.
    PoseMaps one = makeMaps({{16, 20, 0.9, 2.f, 2.f}});
    // Keypoint positions add the offsets to the cell and stay in map cells: x = 2 + 0.25 = 2.25
    // and y = 3 + (-0.5) = 2.5.
    setKeypoint(one, 0, 2, 3, logitOf(0.8), 0.25f, -0.5f);
    Decoded d = decode(one);
    ASSERT_EQ(d.keypoints.size(), 7u);
    EXPECT_FLOAT_EQ(d.keypoints[0].x, 2.25f);
    EXPECT_FLOAT_EQ(d.keypoints[0].y, 2.5f);
    EXPECT_NEAR(d.keypoints[0].score, 0.8f, 1e-6);
    EXPECT_EQ(d.keypoints[1].score, 0.f);  // nothing above 0.3: (0, 0, 0)

    // Two candidates: only columns floor(left - w) .. ceil(left + 2w) and rows from floor(top).
    PoseMaps two = makeMaps({{16, 20, 0.9, 2.f, 2.f}, {4, 4, 0.2, 1.f, 1.f}});
    setKeypoint(two, 0, 2, 3, logitOf(0.8));    // left of and above the window
    setKeypoint(two, 1, 17, 25, logitOf(0.7));  // inside
    setKeypoint(two, 2, 19, 19, logitOf(0.7));  // right edge column 19 is outside (ceil(15 + 4) = 19)
    d = decode(two);
    // The selected face is (16, 20) with w 2, so left is 15 and top is 19. Its window therefore
    // covers columns 13 to 18 and rows from 19 on. That puts (2, 3) and column 19 outside it and
    // (17, 25) inside.
    EXPECT_EQ(d.candidates, 2u);
    EXPECT_EQ(d.keypoints[0].score, 0.f);
    EXPECT_FLOAT_EQ(d.keypoints[1].x, 17.f);
    EXPECT_FLOAT_EQ(d.keypoints[1].y, 25.f);
    EXPECT_EQ(d.keypoints[2].score, 0.f);

    // A peak of exactly 0.3 after the logistic is not a keypoint; just above it is.
    float exact = logitOf(0.3);
    // The first loop steps the logit up until its double-precision logistic, rounded to float,
    // reaches 0.3f. The second steps it back down until the result no longer exceeds 0.3f. This
    // leaves a logit that lands exactly on 0.3f, which the assertion confirms before it is used.
    while (static_cast<float>(1.0 / (std::exp(-static_cast<double>(exact)) + 1.0)) < 0.3f)
        exact = std::nextafter(exact, 1.f);
    while (static_cast<float>(1.0 / (std::exp(-static_cast<double>(exact)) + 1.0)) > 0.3f)
        exact = std::nextafter(exact, -1.f);
    ASSERT_EQ(static_cast<float>(1.0 / (std::exp(-static_cast<double>(exact)) + 1.0)), 0.3f);
    PoseMaps edge = makeMaps({});
    setKeypoint(edge, 3, 10, 10, exact);
    setKeypoint(edge, 4, 12, 10, logitOf(0.31));
    d = decode(edge);
    // Keypoint 3, at exactly 0.3, stays at the not-found (0, 0, 0), which shows the threshold is
    // strict. Keypoint 4, at 0.31, is kept at column 12.
    EXPECT_EQ(d.keypoints[3].x, 0.f);
    EXPECT_EQ(d.keypoints[3].score, 0.f);
    EXPECT_FLOAT_EQ(d.keypoints[4].x, 12.f);
}

// Maps through everything a run does after the inference: decoding, mapping back, squaring and
// the posture rules. A map cell is 20 px of a 640 x 480 image; map (16, 16) is pixel (320, 240).
TEST(PoseDecode, BakedCasesThroughTheDecoderAndThePostureRules) {
    // A keypoint cell to plant; {0, 0} means the keypoint is left out.
    struct Point {
        int col, row;
    };
    struct Case {
        const char* what;
        std::vector<Centre> centres;
        Point nose, eye1, eye2, ear3;  // keypoints 0 to 3 at p 0.9 ({0, 0}: none)
        bool found;
        PoseBox box;  // x, y, width, height, faceWidth
        int headClass;
        float headAngle;
    };
    const Point none{0, 0};
    // clang-format off
    const Case cases[] = {
        {"non-square face size: the wider side squares, faceWidth is the width",
         {{16, 20, 0.9, 6.f, 4.f}}, {16, 21}, {17, 20}, {14, 20}, none, true, {260, 260, 121, 121, 120}, 0, 90.f},
        {"centre offsets move the box (dx right, dy up)",
         {{16, 20, 0.9, 5.f, 5.f, 0.5f, -0.25f}}, {16, 21}, {17, 20}, {14, 20}, none, true,
         {280, 265, 101, 101, 100}, 0, 90.f},
        {"a corrected row beyond the map height is not lower half: the fallback finds the upper face",
         {{10, 30, 0.2, 4.f, 4.f, 0.f, 2.5f}, {20, 8, 0.9, 4.f, 4.f}}, none, none, none, none, true,
         {360, 40, 81, 81, 80}, -1, -1000.f},
        {"small box, eyes two cells apart: the forced level head",
         {{16, 20, 0.9, 0.05f, 0.05f}}, {16, 20}, {17, 19}, {14, 21}, none, true, {319, 319, 2, 2, 1}, 0, 90.f},
        {"both eyes left of the nose: unknown",
         {{16, 20, 0.9, 5.f, 5.f}}, {16, 20}, {12, 20}, {13, 20}, none, true, {270, 270, 101, 101, 100}, -1,
         -1000.f},
        {"eye line past the vertical: 360 minus the angle",
         {{16, 20, 0.9, 5.f, 5.f}}, {16, 21}, {13, 19}, {17, 20}, none, true, {270, 270, 101, 101, 100}, 2,
         104.036f},
        {"left ear far from the left eye: profile, level whatever the tilt",
         {{16, 20, 0.9, 5.f, 5.f}}, {16, 20}, {17, 19}, {14, 20}, {22, 19}, true, {270, 270, 101, 101, 100}, 0,
         108.435f},
        {"left ear near the left eye: no profile, the tilt counts",
         {{16, 20, 0.9, 5.f, 5.f}}, {16, 20}, {17, 19}, {14, 20}, {18, 19}, true, {270, 270, 101, 101, 100}, 2,
         108.435f},
    };
    // clang-format on
    for (const Case& c : cases) {
        // In the first case, w 6 and h 4 give a 120 by 80 px face at (260, 280), squared by moving
        // it up 20 px to y 260. In the second, the offsets put the centre at (16.5, 19.75), so
        // left is 14 cells = 280 px and top is 17.25 cells = 265 px. The angles 104.036 and
        // 108.435 are 90 plus atan(1/4) and 90 plus atan(1/3): the eyes are 4 cells across and 1
        // down, or 3 across and 1 down.
        SCOPED_TRACE(c.what);
        PoseMaps maps = makeMaps(c.centres);
        const Point points[4] = {c.nose, c.eye1, c.eye2, c.ear3};
        for (int k = 0; k < 4; ++k)
            if (points[k].col || points[k].row) setKeypoint(maps, k, points[k].col, points[k].row, logitOf(0.9));
        // Every output starts at 7 so that a field the run never writes shows up. report appends
        // to keypoints, which starts empty, so exactly seven entries are expected.
        PoseBox box{7, 7, 7, 7, 7, 7};
        PostureCodes codes{7, 7};
        PostureAngles angles{7, 7};
        std::vector<PoseKeypoint> keypoints;
        report(readMaps(maps, {640, 480}), box, codes, angles, keypoints);
        ASSERT_EQ(keypoints.size(), 7u);
        if (c.found) {
            EXPECT_EQ(box.x, c.box.x);
            EXPECT_EQ(box.y, c.box.y);
            EXPECT_EQ(box.width, c.box.width);
            EXPECT_EQ(box.height, c.box.height);
            EXPECT_NEAR(box.faceWidth, c.box.faceWidth, 1e-3);
        } else {
            // With no face, x must come back as -1; the other box fields are not checked here.
            EXPECT_EQ(box.x, -1.f);
        }
        EXPECT_EQ(codes.headTilt, c.headClass);
        EXPECT_NEAR(angles.headTilt, c.headAngle, 1e-3);
    }
}

// Network values no cast can take: nobody, and no keypoint from a non-finite offset.
TEST(PoseDecode, ValuesBeyondAnyIntAreNotFound) {
    // Each centre carries a value that overflows int once scaled to pixels: a 1e9 size, a 1e9 or
    // -1e9 offset, or an infinite width. Keypoint 0 also gets a NaN x offset. Every case must give
    // no box and a keypoint 0 score of 0.
    const Centre garbage[] = {{16, 20, 0.9, 1e9f, 1e9f},
                              {16, 20, 0.9, 5.f, 5.f, 1e9f, 0.f},
                              {16, 20, 0.9, INFINITY, 5.f},
                              {16, 20, 0.9, 5.f, 5.f, 0.f, -1e9f}};
    for (const Centre& c : garbage) {
        PoseMaps maps = makeMaps({c});
        setKeypoint(maps, 0, 16, 21, logitOf(0.9), std::nanf(""), 0.f);
        const PoseReading r = readMaps(maps, {640, 480});
        EXPECT_FALSE(r.box.has_value()) << c.w << " " << c.dx << " " << c.dy;
        EXPECT_EQ(r.keypoints[0].score, 0.f);
    }
    EXPECT_FALSE(squareFace({200, 600, 100, 100, 0.9f}, 640, 480).has_value());  // wholly below
    EXPECT_FALSE(squareFace({200, 200, -50, -50, 0.9f}, 640, 480).has_value());  // negative size
}

TEST(PoseDecode, KeypointsAreAppendedToTheCallersList) {
    PoseMaps maps = makeMaps({{16, 20, 0.9, 5.f, 5.f}});
    setKeypoint(maps, 0, 16, 21, logitOf(0.9));
    PoseBox box{};
    PostureCodes codes{};
    PostureAngles angles{};
    // The caller's entry stays first and the seven decoded keypoints follow it. Keypoint 0, at
    // cell (16, 21), is therefore index 1: x = 16 * 20 = 320 and y = 21 * 20 - 80 = 340.
    std::vector<PoseKeypoint> keypoints{{1.f, 2.f, 3.f}};
    report(readMaps(maps, {640, 480}), box, codes, angles, keypoints);
    ASSERT_EQ(keypoints.size(), 8u);
    EXPECT_EQ(keypoints[0].x, 1.f);
    EXPECT_FLOAT_EQ(keypoints[1].x, 320.f);
    EXPECT_FLOAT_EQ(keypoints[1].y, 340.f);
}

// The input: the image's own channel order, each scaled to 0..1 and normalised with its mean and
// deviation; outside the image (the square's top and bottom bands) the border value 0.
TEST(PoseDecode, InputIsNormalisedPerChannelInTheImagesOrder) {
    // The input is 128 x 128 with three interleaved channels per pixel, stored row by row, so
    // pixel (row, col) starts at (row * 128 + col) * 3.
    std::vector<float> input(128 * 128 * 3);
    // The scalar (255, 0, 102) scales to 1.0, 0.0 and 0.4, which are checked against the means and
    // deviations in the same channel order.
    writeInput(cv::Mat(480, 640, CV_8UC3, cv::Scalar(255, 0, 102)), input.data());
    const float* centre = &input[(64 * 128 + 64) * 3];
    EXPECT_NEAR(centre[0], (1.0 - 0.408) / 0.289, 1e-5);
    EXPECT_NEAR(centre[1], (0.0 - 0.447) / 0.274, 1e-5);
    EXPECT_NEAR(centre[2], (0.4 - 0.470) / 0.278, 1e-5);
    // A 640 x 480 frame squared to 128 keeps 480 * 128 / 640 = 96 image rows, with 16-row bands
    // above and below. Row 2 lies in the top band, where the border value 0 normalises to minus
    // the mean over the deviation.
    const float* top = &input[(2 * 128 + 64) * 3];
    EXPECT_NEAR(top[0], -0.408 / 0.289, 1e-5);
    EXPECT_NEAR(top[2], -0.470 / 0.278, 1e-5);
}

// The input as its steps read: the bilinear warp of the centred square, scaled, less the means,
// over the deviations; for frames whose pixels the input meets whole (copied) and others.
TEST(PoseDecode, InputIsTheWarpedSquareNormalised) {
    cv::RNG rng(7);
    for (const cv::Size size : {cv::Size(640, 480), cv::Size(1280, 960), cv::Size(320, 240), cv::Size(800, 600)}) {
        cv::Mat image(size, CV_8UC3);
        rng.fill(image, cv::RNG::UNIFORM, 0, 256);
        const float s = static_cast<float>(std::max(size.width, size.height));
        const cv::Point2f c(size.width * 0.5f, size.height * 0.5f);
        // The three point pairs fix the affine map. The frame centre goes to (64, 64), the point
        // half a side above it goes to (64, 0), and the square's top-left corner goes to (0, 0).
        // The scale is therefore 128 / s: 0.2 for 640 x 480, 0.4 for 320 x 240.
        const cv::Point2f from[3] = {c, c - cv::Point2f(0.f, s / 2), c - cv::Point2f(s / 2, s / 2)};
        const cv::Point2f to[3] = {{64.f, 64.f}, {64.f, 0.f}, {0.f, 0.f}};
        cv::Mat warped, want;
        cv::warpAffine(image, warped, cv::getAffineTransform(from, to), cv::Size(128, 128), cv::INTER_LINEAR,
                       cv::BORDER_CONSTANT, cv::Scalar::all(0));
        warped.convertTo(want, CV_32FC3, 1.0 / 255);
        cv::subtract(want, cv::Scalar(0.408, 0.447, 0.470), want);
        cv::divide(want, cv::Scalar(0.289, 0.274, 0.278), want);
        std::vector<float> input(128 * 128 * 3);
        writeInput(image, input.data());
        // The input, read as a 128 x 128 three-channel float image, must match the reference
        // within 1e-5 in every element.
        EXPECT_LE(cv::norm(cv::Mat(128, 128, CV_32FC3, input.data()), want, cv::NORM_INF), 1e-5) << size;
    }
}

// The logistic of every map value as its formula gives it in double precision, stored as float:
// logits of heat maps, large ones of either sign, tiny ones, zeros, infinities and NaN; rows whose
// length is no multiple of four.
TEST(PoseDecode, LogisticIsTheDoublePrecisionFormula) {
    cv::RNG rng(11);
    cv::Mat map(1000, 4003, CV_32F);
    rng.fill(map, cv::RNG::UNIFORM, -40.f, 40.f);
    map.rowRange(0, 100).setTo(0.f);
    // Rows 0 to 49 are refilled with values in -1000..1000 and rows 50 to 99 with values within
    // 1e-3 of zero. The 4003 columns make no row length a multiple of four.
    rng.fill(map.rowRange(0, 50), cv::RNG::UNIFORM, -1000.f, 1000.f);
    rng.fill(map.rowRange(50, 100), cv::RNG::UNIFORM, -1e-3f, 1e-3f);
    const float specials[] = {0.f, -0.f, 1e-30f, 88.f, -88.f, 104.f, -745.f, 1e30f, -1e30f, INFINITY, -INFINITY, NAN};
    for (int i = 0; i < 12; ++i) map.at<float>(100, i) = specials[i];
    cv::Mat want = map.clone();
    for (float& v : cv::Mat_<float>(want)) v = static_cast<float>(1.0 / (std::exp(-static_cast<double>(v)) + 1.0));
    logistic(map);
    int differing = 0;
    for (int i = 0; i < static_cast<int>(map.total()); ++i) {
        const float got = map.ptr<float>()[i], expected = want.ptr<float>()[i];
        // Matches need exact equality, and a NaN matches only a NaN; -0 and 0 count as equal here.
        differing += !(got == expected || (std::isnan(got) && std::isnan(expected)));
    }
    EXPECT_EQ(differing, 0);
}

TEST(PoseDecode, PeakThinningKeepsOnlyWindowMaxima) {
    cv::Mat m(32, 32, CV_32F, cv::Scalar(0.f));
    m.at<float>(10, 10) = 0.9f;
    m.at<float>(10, 11) = 0.5f;  // beside the peak
    m.at<float>(20, 20) = 0.4f;  // alone
    m.at<float>(5, 5) = 0.6f;    // a tie survives
    m.at<float>(5, 6) = 0.6f;
    // thinPeaks works in place on a single map; the cells checked below show which values a
    // window's maximum lets through.
    thinPeaks(m);
    EXPECT_EQ(m.at<float>(10, 10), 0.9f);
    EXPECT_EQ(m.at<float>(10, 11), 0.f);
    EXPECT_EQ(m.at<float>(20, 20), 0.4f);
    EXPECT_EQ(m.at<float>(5, 5), 0.6f);
    EXPECT_EQ(m.at<float>(5, 6), 0.6f);
}

namespace {

// The thinning as its rule reads, window by window: the decoder's faster form must leave every
// map as this does (ties, zeros of either sign, values below zero and NaN included).
void thinWindowByWindow(cv::Mat& map) {
    // Slides a 3 x 3 window over every position that fits wholly inside the map, in row-major
    // order, and zeroes each cell that differs from the window's maximum. The work is in place, so
    // zeros written by one window feed the next. A map with fewer than 3 rows or columns is left
    // as it is.
    for (int j = 0; j + 3 <= map.rows; ++j)
        for (int k = 0; k + 3 <= map.cols; ++k) {
            // The maximum starts at 0, and std::max keeps its first argument when the second is
            // smaller or NaN. A window of negatives and NaN therefore has maximum 0 and loses
            // those cells, while a -0.f equals 0 and keeps its sign.
            float m = 0.f;
            for (int r = j; r < j + 3; ++r)
                for (int c = k; c < k + 3; ++c) m = std::max(m, map.at<float>(r, c));
            for (int r = j; r < j + 3; ++r)
                for (int c = k; c < k + 3; ++c)
                    if (map.at<float>(r, c) != m) map.at<float>(r, c) = 0.f;
        }
}

}  // namespace

TEST(PoseDecode, PeakThinningLeavesWhatTheWindowByWindowRuleLeaves) {
    cv::RNG rng(48);
    const float picks[] = {0.f, -0.f, 0.25f, 0.5f, 0.75f, 1.f, -0.5f, NAN};
    for (int trial = 0; trial < 3000; ++trial) {
        // Sizes run from 1 to 11 in each direction, so many maps are too small for any window.
        cv::Mat map(rng.uniform(1, 12), rng.uniform(1, 12), CV_32F);
        for (float& v : cv::Mat_<float>(map))
            v = rng.uniform(0, 3) == 0 ? rng.uniform(0.f, 1.f) : picks[rng.uniform(0, 8)];
        cv::Mat want = map.clone();
        thinWindowByWindow(want);
        thinPeaks(map);
        for (int i = 0; i < static_cast<int>(map.total()); ++i) {
            const float got = map.ptr<float>()[i], expected = want.ptr<float>()[i];
            // A NaN must stay NaN. Any other value must match exactly, down to the sign of a zero.
            ASSERT_TRUE(std::isnan(got) ? std::isnan(expected)
                                        : got == expected && std::signbit(got) == std::signbit(expected))
                << "trial " << trial << ", cell " << i << ": " << got << " vs " << expected;
        }
    }
}

TEST(PoseDecode, MappingBackAndClamps) {
    const MapToImage vga({640, 480});
    EXPECT_EQ(vga({0.f, 0.f}), cv::Point2f(0.f, 0.f));  // not found stays at the origin
    // x = 17 * 20 = 340 and y = 4 * 20 - 80 = 0.
    EXPECT_EQ(vga({17.f, 4.f}), cv::Point2f(340.f, 0.f));
    EXPECT_EQ(MapToImage({320, 240})({17.f, 16.f}), cv::Point2f(170.f, 120.f));   // 10 px per cell
    EXPECT_EQ(MapToImage({1280, 960})({17.f, 16.f}), cv::Point2f(680.f, 480.f));  // 40 px per cell

    // x = cols + 5 clamps to cols; cols + 11 becomes 0 and keeps y; y beyond rows + 10 clears both.
    const auto k = vga.keypoints(
        {{32.25f, 20.f, 0.9f}, {32.55f, 20.f, 0.9f}, {20.f, 28.25f, 0.9f}, {20.f, 28.55f, 0.9f}, {-1.f, 20.f, 0.9f}});
    // 32.25 * 20 = 645 = cols + 5 becomes 640. 32.55 * 20 = 651 = cols + 11 becomes 0 while y = 20
    // * 20 - 80 = 320 stays. 28.25 * 20 - 80 = 485 = rows + 5 becomes 480. 28.55 gives 491 = rows
    // + 11, which clears both coordinates.
    EXPECT_FLOAT_EQ(k[0].x, 640.f);
    EXPECT_FLOAT_EQ(k[1].x, 0.f);
    EXPECT_FLOAT_EQ(k[1].y, 320.f);
    EXPECT_FLOAT_EQ(k[2].y, 480.f);
    EXPECT_FLOAT_EQ(k[3].x, 0.f);
    EXPECT_FLOAT_EQ(k[3].y, 0.f);
    EXPECT_FLOAT_EQ(k[4].x, -20.f);  // below zero stays
    EXPECT_FLOAT_EQ(k[4].score, 0.9f);
}

TEST(PoseDecode, SquaringDropsBoxesOffLeftTopRightAndClipsTheBottom) {
    struct Case {
        const char* what;
        FaceRect rect;
        bool given;
        PoseBox box;
    };
    const Case cases[] = {
        {"inside", {270, 270, 100, 100, 0.9f}, true, {270, 270, 101, 101, 100, 0.9f}},
        {"taller than wide: widened to the left", {300, 100, 80, 100, 0.9f}, true, {290, 100, 101, 101, 80, 0.9f}},
        {"wider than tall: moved up", {300, 100, 100, 80, 0.9f}, true, {300, 90, 101, 101, 100, 0.9f}},
        {"off the left edge", {-30, 200, 100, 100, 0.9f}, false, {}},
        {"off the top edge", {200, -30, 100, 100, 0.9f}, false, {}},
        {"off the right edge", {580, 200, 100, 100, 0.9f}, false, {}},
        {"off the bottom edge: clipped", {200, 420, 100, 100, 0.9f}, true, {200, 400, 101, 80, 100, 0.9f}},
        {"score 0", {270, 270, 100, 100, 0.f}, false, {}},
    };
    // Sides come out one more than the longer face side, and faceWidth keeps the rect's own width.
    // The shorter side grows by moving its near edge: 80 by 100 starts 10 px further left, and 100
    // by 80 starts 10 px higher. Boxes crossing the left, top or right edge are dropped, as is
    // score 0. The one past the bottom comes back at y 400 with height 80, ending at row 480.
    for (const auto& c : cases) {
        const auto box = squareFace(c.rect, 640, 480);
        ASSERT_EQ(box.has_value(), c.given) << c.what;
        if (!box) continue;
        EXPECT_EQ(box->x, c.box.x) << c.what;
        EXPECT_EQ(box->y, c.box.y) << c.what;
        EXPECT_EQ(box->width, c.box.width) << c.what;
        EXPECT_EQ(box->height, c.box.height) << c.what;
        EXPECT_EQ(box->faceWidth, c.box.faceWidth) << c.what;
    }
}
