// The real networks of the three model libraries, run straight through OpenCV with the input each
// library prepares: their output tables and what they see in a real portrait (640 x 480, the
// public-domain NASA portrait of Eileen Collins, plus a copy with the eyes painted shut).
#include <gtest/gtest.h>

#include <opencv2/dnn.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string kNetworks = REALNETS_BUILD_DIR;
const std::string kData = REALNETS_TEST_DATA;

cv::Mat loadRgb(const std::string& name) {
    cv::Mat bgr = cv::imread(kData + "/" + name, cv::IMREAD_COLOR), rgb;
    if (!bgr.empty()) cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    return rgb;
}

cv::Mat planar(const cv::Mat& interleaved)  // H x W x 3 float -> 1 x 3 x H x W
{
    cv::Mat blob;
    cv::dnn::blobFromImage(interleaved, blob);
    return blob;
}

struct Outputs {
    std::vector<std::string> names;
    std::vector<cv::Mat> values;
    const cv::Mat& operator[](const std::string& name) const {
        return values[std::find(names.begin(), names.end(), name) - names.begin()];
    }
};

Outputs run(const std::string& network, const cv::Mat& blob) {
    cv::dnn::Net net = cv::dnn::readNetFromONNX(kNetworks + "/" + network + ".onnx");
    net.setInput(blob);
    Outputs out;
    out.names = net.getUnconnectedOutLayersNames();
    std::sort(out.names.begin(), out.names.end());
    net.forward(out.values, out.names);
    return out;
}

// The upper-body pose library's pre-processing of a 4:3 frame.
cv::Mat poseInput(const cv::Mat& rgb) {
    const float s = static_cast<float>(std::max(rgb.rows, rgb.cols));
    const cv::Point2f c(rgb.cols * 0.5f, rgb.rows * 0.5f);
    const cv::Point2f src[3] = {c, c - cv::Point2f(0, s / 2), c - cv::Point2f(s / 2, s / 2)};
    const cv::Point2f dst[3] = {{64, 64}, {64, 0}, {0, 0}};
    cv::Mat warped, f;
    cv::warpAffine(rgb, warped, cv::getAffineTransform(src, dst), cv::Size(128, 128), cv::INTER_LINEAR,
                   cv::BORDER_CONSTANT, cv::Scalar::all(0));
    warped.convertTo(f, CV_32FC3, 1.0 / 255);
    f -= cv::Scalar(0.408, 0.447, 0.470);
    cv::divide(f, cv::Scalar(0.289, 0.274, 0.278), f);
    return planar(f);
}

float logistic(float v) { return 1.0f / (1.0f + std::exp(-v)); }

float at(const cv::Mat& out, int channel, int row, int col) { return out.ptr<float>(0, channel, row)[col]; }

cv::Point2f mapToImage(cv::Point2f q, const cv::Mat& rgb)  // map cells -> image pixels
{
    const float s = static_cast<float>(std::max(rgb.rows, rgb.cols));
    return cv::Point2f(rgb.cols * 0.5f, rgb.rows * 0.5f) + (q - cv::Point2f(16, 16)) * (s / 32);
}

// The face of the portrait, as a squared box in image pixels (found by the pose network).
const cv::Rect kPortraitFace(201, 81, 166, 166);

TEST(RealPoseNetwork, OutputTableMatchesTheDecoder) {
    const auto out = run("torsoval_real", poseInput(loadRgb("portrait.jpg")));
    const std::vector<std::vector<int>> dims = {{1, 17, 32, 32}, {1, 1, 32, 32}, {1, 2, 32, 32}, {1, 1, 32, 32},
                                                {1, 2, 32, 32},  {1, 2, 32, 32}, {1, 2}};
    ASSERT_EQ(out.values.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(out.names[i]);
        EXPECT_EQ(std::vector<int>(out.values[i].size.p, out.values[i].size.p + out.values[i].dims), dims[i]);
    }
}

TEST(RealPoseNetwork, FindsThePortraitsFaceKeypointsAndPosture) {
    const cv::Mat rgb = loadRgb("portrait.jpg");
    ASSERT_FALSE(rgb.empty());
    const auto out = run("torsoval_real", poseInput(rgb));
    const cv::Mat& centre = out.values[1];
    // Every cell above the decoder's 0.08 floor belongs to the face; the best one is confident.
    float best = 0;
    cv::Point bestCell;
    for (int r = 0; r < 32; ++r)
        for (int k = 0; k < 32; ++k) {
            const float p = logistic(at(centre, 0, r, k));
            if (p > 0.08f) {
                const cv::Point2f img = mapToImage(cv::Point2f(k, r), rgb);
                EXPECT_TRUE(kPortraitFace.contains(img)) << "stray face candidate at " << img;
            }
            if (p > best) {
                best = p;
                bestCell = {k, r};
            }
        }
    ASSERT_GT(best, 0.9f);
    const float w = at(out.values[2], 0, bestCell.y, bestCell.x), h = at(out.values[2], 1, bestCell.y, bestCell.x);
    const cv::Point2f faceCentre = mapToImage(cv::Point2f(bestCell.x + at(out.values[4], 0, bestCell.y, bestCell.x),
                                                          bestCell.y + at(out.values[4], 1, bestCell.y, bestCell.x)),
                                              rgb);
    EXPECT_NEAR(faceCentre.x, 284, 15);
    EXPECT_NEAR(faceCentre.y, 164, 15);
    EXPECT_NEAR(w * 20, 125, 20);  // face width in image pixels (20 per cell at 640 x 480)
    EXPECT_GT(h, w);

    // Keypoints 0..6 (nose, eyes, ears, shoulders): eyes inside the face, person's left eye on the
    // picture's right, shoulders below the face.
    std::vector<cv::Point2f> kp;
    for (int c = 0; c < 7; ++c) {
        cv::Point peak;
        double value;
        cv::Mat map(32, 32, CV_32F, const_cast<float*>(out.values[0].ptr<float>(0, c)));
        cv::minMaxLoc(map, nullptr, &value, nullptr, &peak);
        EXPECT_GT(logistic(static_cast<float>(value)), 0.3f) << "keypoint " << c;
        kp.push_back(mapToImage(
            cv::Point2f(peak.x + at(out.values[5], 0, peak.y, peak.x), peak.y + at(out.values[5], 1, peak.y, peak.x)),
            rgb));
    }
    EXPECT_TRUE(kPortraitFace.contains(kp[1]) && kPortraitFace.contains(kp[2]));
    EXPECT_GT(kp[1].x, kp[2].x);
    EXPECT_NEAR(kp[1].y, kp[2].y, 15);
    EXPECT_GT(kp[5].y, kPortraitFace.br().y);
    EXPECT_GT(kp[6].y, kPortraitFace.br().y);
    EXPECT_GT(kp[5].x, kp[6].x);

    const cv::Mat& bent = out.values[6];
    EXPECT_LT(bent.at<float>(0, 1), 0.5f);  // sitting upright
    EXPECT_NEAR(bent.at<float>(0, 0) + bent.at<float>(0, 1), 1.0f, 1e-4);
}

TEST(RealPoseNetwork, NoFaceCandidateWithoutAFace) {
    cv::Mat noise(480, 640, CV_8UC3);
    cv::randu(noise, cv::Scalar::all(0), cv::Scalar::all(256));
    for (const cv::Mat& frame : {cv::Mat(480, 640, CV_8UC3, cv::Scalar(120, 110, 100)), noise}) {
        const auto out = run("torsoval_real", poseInput(frame));
        double maxLogit;
        cv::Mat map(32, 32, CV_32F, const_cast<float*>(out.values[1].ptr<float>()));
        cv::minMaxLoc(map, nullptr, &maxLogit);
        EXPECT_LT(logistic(static_cast<float>(maxLogit)), 0.08f);
    }
}

// The head pose library's crop: box less its last row and column, 64 x 64, min-max stretched.
cv::Mat headInput(const cv::Mat& rgb, const cv::Rect& box) {
    cv::Mat small, stretched, f;
    cv::resize(rgb(cv::Rect(box.x, box.y, box.width - 1, box.height - 1)), small, cv::Size(64, 64), 0, 0,
               cv::INTER_LINEAR);
    cv::normalize(small, stretched, 0, 255, cv::NORM_MINMAX);
    stretched.convertTo(f, CV_32FC3);
    return planar(f);
}

cv::Vec3f angles(const cv::Mat& rgb, const cv::Rect& box) {
    const auto out = run("headrix_real", headInput(rgb, box));
    EXPECT_EQ(out.names, std::vector<std::string>{"angles"});
    EXPECT_EQ(out.values[0].total(), 3u);
    const float* a = out.values[0].ptr<float>();
    return {a[0], a[1], a[2]};
}

TEST(RealHeadPoseNetwork, FrontalPortraitIsNearZeroAndTiltsHaveTheirSign) {
    const cv::Mat rgb = loadRgb("portrait.jpg");
    const cv::Vec3f front = angles(rgb, kPortraitFace);
    for (int i = 0; i < 3; ++i) EXPECT_LT(std::fabs(front[i]), 8.0f) << "angle " << i;

    // Turning the picture clockwise lowers the picture's right eye: roll grows (FaceMesh expects
    // upright crops and under-reads roll beyond about 10 degrees).
    cv::Mat turned;
    const cv::Point2f centre(kPortraitFace.x + kPortraitFace.width / 2.0f,
                             kPortraitFace.y + kPortraitFace.height / 2.0f);
    cv::warpAffine(rgb, turned, cv::getRotationMatrix2D(centre, -20, 1.0), rgb.size());
    EXPECT_GT(angles(turned, kPortraitFace)[2], front[2] + 4);
    // A mirror image turns the roll around.
    cv::Mat mirrored;
    cv::flip(rgb, mirrored, 1);
    const cv::Rect mirroredBox(rgb.cols - kPortraitFace.br().x, kPortraitFace.y, kPortraitFace.width,
                               kPortraitFace.height);
    const cv::Vec3f m = angles(mirrored, mirroredBox);
    EXPECT_NEAR(m[2], -front[2], 2.0f);
    EXPECT_NEAR(m[0], -front[0], 3.0f);
}

// The eye and mouth library's input: crop, 128 x 128, 0..1, planar.
struct Slot {
    float x, y, w, h, conf, p[4];
};

std::vector<Slot> slots(const cv::Mat& out)  // 1 x 9 x H x W x A
{
    std::vector<Slot> result;
    const int cells = out.size[2] * out.size[3] * out.size[4];
    for (int j = 0; j < cells; ++j) {
        float v[9];
        for (int p = 0; p < 9; ++p) v[p] = out.ptr<float>()[p * cells + j];
        result.push_back({v[0], v[1], v[2], v[3], v[4], {v[5], v[6], v[7], v[8]}});
    }
    return result;
}

std::vector<std::vector<Slot>> eyeMouth(const std::string& picture) {
    const cv::Mat rgb = loadRgb(picture);
    cv::Mat small, f;
    cv::resize(rgb(kPortraitFace), small, cv::Size(128, 128), 0, 0, cv::INTER_LINEAR);
    small.convertTo(f, CV_32FC3, 1.0 / 255);
    cv::dnn::Net net = cv::dnn::readNetFromONNX(kNetworks + "/ocumo_real.onnx");
    net.setInput(planar(f), "input/input_data");
    std::vector<cv::Mat> outs;
    net.forward(outs, std::vector<std::string>{"pred_lbbox/concat_2", "pred_sbbox/concat_2"});
    EXPECT_EQ(outs[0].dims, 5);
    return {slots(outs[0]), slots(outs[1])};
}

TEST(RealEyeMouthNetwork, OpenEyesClosedMouthInThePortrait) {
    const auto s = eyeMouth("portrait.jpg");
    ASSERT_EQ(s[0].size(), 2u);
    ASSERT_EQ(s[1].size(), 1u);
    for (const Slot& eye : s[0]) {
        EXPECT_GT(eye.p[0] * eye.conf, 0.65f);  // open
        EXPECT_GT(eye.w, 0);
        EXPECT_GT(eye.h, 0);
        EXPECT_LT(eye.y, 64);  // upper half of the crop
    }
    EXPECT_LT(std::min(s[0][0].x, s[0][1].x), 64);
    EXPECT_GT(std::max(s[0][0].x, s[0][1].x), 64);
    const Slot& mouth = s[1][0];
    EXPECT_GT(mouth.p[3] * mouth.conf, 0.65f);  // closed mouth
    EXPECT_GT(mouth.y, 64);
}

TEST(RealEyeMouthNetwork, PaintedShutEyesAreClosed) {
    const auto s = eyeMouth("portrait-eyes-closed.jpg");
    for (const Slot& eye : s[0]) EXPECT_GT(eye.p[1] * eye.conf, 0.65f);  // closed
}

}  // namespace
