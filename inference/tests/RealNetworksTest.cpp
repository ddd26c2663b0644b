// The shipped program folder's libraries with their real networks, through the normal create path,
// on a real portrait (640 x 480): the whole per-frame sequence of the desktop program.

#include "inference/testing/ProgramModels.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

using senzo::inference::testing::Detection;
using senzo::inference::testing::ProgramModels;

namespace {

// Every case runs on both back ends: as the program chooses (XNNPACK for the shipped networks)
// and on OpenCV alone.
class RealNetworks : public ::testing::TestWithParam<const char*> {
protected:
    // The libraries read SENZO_INFERENCE_ENGINE when they load their networks.
    static const ProgramModels& models() {
        // Holds one ProgramModels per back-end name. Each is created on first use and kept until
        // the suite tears down, so each back end loads its networks only once.
        auto& set = sets_[GetParam()];
        if (!set) {
            // The variable is set only while the handles are created. Afterwards it is restored,
            // or removed if it was unset, so later code sees the environment unchanged. The old
            // value is copied into kept first, because setenv may overwrite the string getenv
            // returned.
            const char* old = std::getenv("SENZO_INFERENCE_ENGINE");
            const std::string kept = old ? old : "";
            ::setenv("SENZO_INFERENCE_ENGINE", GetParam(), 1);
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            set = std::make_unique<ProgramModels>((senzo::testing::distDir() / "model").string());
            testing::internal::GetCapturedStdout();
            // The libraries report which back end runs each network on stderr. chosen_ is
            // overwritten by every new set, so it describes the most recently created back end.
            chosen_ = testing::internal::GetCapturedStderr();
            old ? ::setenv("SENZO_INFERENCE_ENGINE", kept.c_str(), 1) : ::unsetenv("SENZO_INFERENCE_ENGINE");
        }
        return *set;
    }

    // Every test first makes sure the set for its back end exists and is complete, so a failed
    // create fails the test before any frame runs.
    void SetUp() override { ASSERT_TRUE(models().ready()); }
    static void TearDownTestSuite() { sets_.clear(); }

    // Pictures are read from the test data folder as BGR and turned to RGB, the order detect is
    // given frames in.
    static cv::Mat portrait(const char* name) {
        cv::Mat bgr = cv::imread(std::string(SENZO_REALNETS_TEST_DATA) + "/" + name), rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        return rgb;
    }

    // Works like detect, but when a face is found the distance, head and eye statuses must all be
    // 0.
    static Detection look(const cv::Mat& rgb) {
        const Detection d = senzo::inference::testing::detect(models(), rgb);
        if (d.box.x >= 0) {
            EXPECT_EQ(d.distanceStatus, 0);
            EXPECT_EQ(d.headStatus, 0);
            EXPECT_EQ(d.eyesStatus, 0);
        }
        return d;
    }

    // Counts the marks of one class. For example, 2 for class 0 means two open eyes.
    static int count(const Detection& d, int cls) {
        int n = 0;
        for (const auto& m : d.marks) n += m.classId == cls;
        return n;
    }

    static std::map<std::string, std::unique_ptr<ProgramModels>> sets_;
    static std::string chosen_;  // what the libraries said about their back ends
};

std::map<std::string, std::unique_ptr<ProgramModels>> RealNetworks::sets_;
std::string RealNetworks::chosen_;

// Chosen automatically, each runs wholly on XNNPACK: no part is left to an OpenCV tail.
TEST_P(RealNetworks, EachNetworkSaysWhatRunsIt) {
    // With the opencv parameter, or in a build without XNNPACK, every network must report OpenCV.
    // Otherwise it must report XNNPACK running all of it, matched on the text up to "all ".
    const std::string expected =
        std::string(GetParam()) == "opencv" || !SENZO_WITH_XNNPACK ? "OpenCV" : "XNNPACK (all ";
    for (const char* name : {"torsoval_real", "headrix_real", "ocumo_real"})
        EXPECT_NE(chosen_.find(std::string("\"") + name + "\" runs on " + expected), std::string::npos)
            << name << " in:\n"
            << chosen_;
}

TEST_P(RealNetworks, PortraitGivesFaceLevelPostureHeadAnglesAndOpenEyes) {
    const Detection f = look(portrait("portrait.jpg"));
    ASSERT_EQ(f.status, 0);
    ASSERT_GE(f.box.x, 0.f);
    // The face spans about x 220..350, y 80..245 in this frame.
    EXPECT_NEAR(f.box.x + f.box.width / 2, 284, 20);
    EXPECT_NEAR(f.box.y + f.box.height / 2, 164, 20);
    EXPECT_NEAR(f.box.faceWidth, 125, 25);
    EXPECT_GT(f.box.score, 0.9f);
    // The real pose network gives 17 keypoints. The other checks only use the first seven.
    ASSERT_EQ(f.keypoints.size(), 17u);
    EXPECT_EQ(f.codes.headTilt, 0) << "head tilt angle " << f.angles.headTilt;
    EXPECT_NE(f.codes.shoulderTilt, -1);  // both shoulders found (the suit sits lower on one side)
    EXPECT_EQ(f.bent, 0);
    EXPECT_GT(f.metres, 0.4f);
    EXPECT_LT(f.metres, 1.2f);
    for (int i = 0; i < 3; ++i) EXPECT_LT(std::fabs(f.head[i]), 10.f) << "angle " << i;
    EXPECT_EQ(count(f, 0), 2);  // two open eyes
    EXPECT_EQ(count(f, 3), 1);  // a closed mouth
    ASSERT_EQ(f.scores.size(), 1u);
    // Open eyes must give an eyeClosed score of exactly 0, while the closed-eyes picture must give
    // more than 0.
    EXPECT_EQ(f.scores[0].eyeClosed, 0.f);
}

TEST_P(RealNetworks, PaintedShutEyesCountAsClosed) {
    const Detection f = look(portrait("portrait-eyes-closed.jpg"));
    ASSERT_GE(f.box.x, 0.f);
    EXPECT_EQ(count(f, 1), 2);
    ASSERT_EQ(f.scores.size(), 1u);
    EXPECT_GT(f.scores[0].eyeClosed, 0.f);
}

TEST_P(RealNetworks, NobodyInAnEmptyRoom) {
    // A uniform frame: the pose run must succeed with status 0 and report nobody as x = -1.
    const Detection f = look(cv::Mat(480, 640, CV_8UC3, cv::Scalar(120, 110, 100)));
    EXPECT_EQ(f.status, 0);
    EXPECT_EQ(f.box.x, -1.f);
}

// Readings of the held pictures as the networks gave them when they were made: a change of the
// networks or of their glue must keep them, within what the two back ends agree to (1e-3, relative
// above 1).
struct Reading {
    int status;
    PoseBox box;
    PoseKeypoint keypoints[7];
    PostureCodes codes;
    PostureAngles angles;
    std::int32_t bent;
    float metres;
    float head[3];
    std::vector<EyeMouthBox> marks;
    EyeMouthScores scores;
};

bool near(double got, double want) { return std::fabs(got - want) <= 1e-3 * std::max(1.0, std::fabs(want)); }

TEST_P(RealNetworks, HeldPicturesGiveTheRecordedReadings) {
    const cv::Mat rgb = portrait("portrait.jpg");
    cv::Mat turned, mirrored;
    // The turned frame rotates the portrait 20 degrees clockwise about the face centre (284, 164),
    // keeping its size. The mirrored frame flips it left to right.
    cv::warpAffine(rgb, turned, cv::getRotationMatrix2D(cv::Point2f(284, 164), -20, 1.0), rgb.size());
    cv::flip(rgb, mirrored, 1);
    const std::pair<cv::Mat, Reading> cases[] = {
        // portrait
        {rgb, Reading{0,
                      {199, 83, 164, 164, 130.151, 0.99512},
                      {{275.058, 151.536, 0.57648},
                       {304.525, 127.667, 0.811118},
                       {253.901, 123.432, 0.805742},
                       {342.834, 151.22, 0.599607},
                       {223.058, 140.816, 0.447162},
                       {395.987, 338.713, 0.628641},
                       {151.265, 292.873, 0.671724}},
                      {0, 1},
                      {85.2181, 10.6093},
                      0,
                      0.538828,
                      {0.499433, -0.575042, 1.72119},
                      {{91, 32, 129, 61, 0.887526, 0}, {37, 31, 75, 60, 0.801226, 0}, {42, 68, 120, 131, 0.99994, 3}},
                      {0, 0, 0}}},
        // eyes closed
        {portrait("portrait-eyes-closed.jpg"),
         Reading{0,
                 {205, 89, 153, 153, 121.739, 0.984131},
                 {{279.097, 153.101, 0.478715},
                  {307.543, 129.94, 0.751771},
                  {257.245, 124.673, 0.628302},
                  {342.253, 152.418, 0.59533},
                  {224.224, 139.796, 0.427943},
                  {395.124, 338.384, 0.632291},
                  {152.281, 293.553, 0.655319}},
                 {0, 1},
                 {84.023, 10.4594},
                 0,
                 0.578854,
                 {-1.24787, 1.16416, 0.432387},
                 {{33, 29, 69, 57, 0.943411, 1}, {84, 30, 121, 58, 0.846394, 1}, {36, 63, 113, 125, 0.999951, 3}},
                 {0, 3, 0}}},
        // turned
        {turned,
         Reading{0,
                 {216, 79, 162, 162, 129.248, 0.997973},
                 {{278.464, 154.019, 0.452144},
                  {311.832, 142.696, 0.649868},
                  {269.009, 119.728, 0.657599},
                  {334.486, 174.348, 0.450369},
                  {238.928, 118.608, 0.479568},
                  {326.1, 326.658, 0.430867},
                  {152.83, 197.639, 0.449468}},
                 {1, 1},
                 {61.7925, 36.6716},
                 0,
                 0.542546,
                 {-4.42118, -1.52528, 11.2175},
                 {{83, 45, 121, 73, 0.988701, 0}, {33, 35, 68, 62, 0.927829, 0}, {26, 73, 94, 128, 0.999996, 3}},
                 {0, 3, 0}}},
        // mirrored
        {mirrored,
         Reading{0,
                 {279, 81, 163, 163, 129.555, 0.99959},
                 {{364.076, 152.635, 0.588396},
                  {385.639, 123.292, 0.770591},
                  {332.719, 130.182, 0.847855},
                  {419.19, 134.191, 0.444777},
                  {297.691, 152.585, 0.501286},
                  {512.208, 307.911, 0.571819},
                  {237.563, 333.191, 0.683539}},
                 {2, 2},
                 {97.4182, 5.2591},
                 0,
                 0.542252,
                 {0.0369373, -0.547963, -2.77769},
                 {{32, 34, 71, 64, 0.962737, 0}, {87, 32, 125, 61, 0.9601, 0}, {42, 70, 120, 132, 0.999986, 3}},
                 {0, 3, 0}}}};
    // Each frame must reproduce every recorded value. Floats are compared with near; status,
    // codes, bent, mark rectangles and classes must match exactly.
    for (const auto& [frame, want] : cases) {
        const Detection got = look(frame);
        ASSERT_EQ(got.status, want.status);
        const float gotBox[] = {got.box.x, got.box.y, got.box.width, got.box.height, got.box.faceWidth, got.box.score};
        const float wantBox[] = {want.box.x,      want.box.y,         want.box.width,
                                 want.box.height, want.box.faceWidth, want.box.score};
        // The box is flattened into six floats so that one loop checks every field.
        for (int i = 0; i < 6; ++i) EXPECT_PRED2(near, gotBox[i], wantBox[i]) << "box value " << i;
        // Only the first seven keypoints are recorded, so any further keypoints are not compared.
        ASSERT_GE(got.keypoints.size(), 7u);
        for (int k = 0; k < 7; ++k) {
            EXPECT_PRED2(near, got.keypoints[k].x, want.keypoints[k].x) << "keypoint " << k;
            EXPECT_PRED2(near, got.keypoints[k].y, want.keypoints[k].y) << "keypoint " << k;
            EXPECT_PRED2(near, got.keypoints[k].score, want.keypoints[k].score) << "keypoint " << k;
        }
        EXPECT_EQ(got.codes.headTilt, want.codes.headTilt);
        EXPECT_EQ(got.codes.shoulderTilt, want.codes.shoulderTilt);
        EXPECT_PRED2(near, got.angles.headTilt, want.angles.headTilt);
        EXPECT_PRED2(near, got.angles.shoulderTilt, want.angles.shoulderTilt);
        EXPECT_EQ(got.bent, want.bent);
        EXPECT_PRED2(near, got.metres, want.metres);
        for (int i = 0; i < 3; ++i) EXPECT_PRED2(near, got.head[i], want.head[i]) << "head angle " << i;
        // Marks are compared pairwise in order, so the count must match first, and any reordering
        // of the eye/mouth output fails.
        ASSERT_EQ(got.marks.size(), want.marks.size());
        for (std::size_t i = 0; i < want.marks.size(); ++i) {
            const EyeMouthBox &g = got.marks[i], &w = want.marks[i];
            EXPECT_EQ(std::vector<int>({g.left, g.top, g.right, g.bottom, g.classId}),
                      std::vector<int>({w.left, w.top, w.right, w.bottom, w.classId}))
                << "mark " << i;
            EXPECT_PRED2(near, g.score, w.score) << "mark " << i;
        }
        // Scores are compared exactly, not with near, because the recorded values are whole
        // numbers such as 0 and 3. Only the first entry is compared.
        ASSERT_EQ(got.scores.size(), 1u);
        EXPECT_EQ(got.scores[0].headTurned, want.scores.headTurned);
        EXPECT_EQ(got.scores[0].eyeClosed, want.scores.eyeClosed);
        EXPECT_EQ(got.scores[0].yawn, want.scores.yawn);
    }
}

// Every test runs once with auto and once with opencv, and the parameter string itself names each
// instance.
INSTANTIATE_TEST_SUITE_P(BackEnds, RealNetworks, ::testing::Values("auto", "opencv"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
