// Create / run / release: the library of the program folder and the same code on baked networks.

#include "bodypose/Torsoval.h"
#include "bodypose/detail/UpperBodyPose.h"
#include "inference/testing/Networks.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nets = senzo::inference::testing;

namespace {

// The weights of the shipped network, found under the distribution folder.
std::string modelPath() { return (senzo::testing::distDir() / "model" / "model1.bin").string(); }

// Every output starts at 7 so that a write by the library is visible.
struct Outputs {
    PoseBox box{7, 7, 7, 7, 7, 7};
    PostureCodes codes{7, 7};
    PostureAngles angles{7, 7};
    std::vector<PoseKeypoint> keypoints;
    std::int32_t bent = 7;

    // Checks box x, y, width and score, both codes, the head angle, the keypoint list and bent;
    // box height, faceWidth and the shoulder angle are not looked at.
    bool untouched() const {
        return box.x == 7 && box.y == 7 && box.width == 7 && box.score == 7 && codes.headTilt == 7 &&
               codes.shoulderTilt == 7 && angles.headTilt == 7 && keypoints.empty() && bent == 7;
    }
};

// Baked networks through the library's own create and run.
UpperBodyPoseHandle createBaked(const std::string& name, std::int32_t* status) {
    // Creates a handle from a test network's description text and weights file, with an empty
    // second path and the CPU device.
    return senzo::bodypose::createHandle(nets::description(name), status, nets::weightsPath(name).c_str(), "", "CPU");
}

UpperBodyPoseHandle createBakedQuietly(const std::string& name) {
    // Status starts at 7, so a create that never sets it fails the check. The create's printed
    // lines are captured and thrown away.
    std::int32_t status = 7;
    testing::internal::CaptureStdout();
    UpperBodyPoseHandle h = createBaked(name, &status);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    return h;
}

int runBaked(UpperBodyPoseHandle h, const cv::Mat& image, Outputs& o) {
    // Returns the run's result code; keypoints are appended to o.keypoints.
    return senzo::bodypose::run(h, image, &o.box, &o.codes, &o.angles, o.keypoints, &o.bent);
}

}  // namespace

TEST(Torsoval, MissingWeightsPrintTwoLinesAndFail) {
    std::int32_t status = 7;
    testing::internal::CaptureStdout();
    UpperBodyPoseHandle h =
        txCreateUpperBodyPoseEstimationHandle("", "", &status, "/nonexistent/model1.bin", "", "CPU");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(status, 20000);
    // No newline follows "create success", so the error text runs on from it on the same line.
    EXPECT_EQ(printed, "txface-UpperBodyPoseEstimation: create successCan not open fin file.\nweights file error!\n");
}

// A folder or a device opens like a file but holds no weights: the same two lines and 20000.
TEST(Torsoval, WeightsThatAreNoRegularFileFailLikeAMissingFile) {
    const auto folder = senzo::testing::makeTempDir();
    // Both a directory and /dev/null must give a null handle, status 20000 and the same printed
    // text.
    for (const std::string& path : {folder.string(), std::string("/dev/null")}) {
        std::int32_t status = 7;
        testing::internal::CaptureStdout();
        UpperBodyPoseHandle h = txCreateUpperBodyPoseEstimationHandle("", "", &status, path.c_str(), "", "CPU");
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(h, nullptr) << path;
        EXPECT_EQ(status, 20000) << path;
        EXPECT_EQ(printed,
                  "txface-UpperBodyPoseEstimation: create successCan not open fin file.\nweights file error!\n");
    }
}

TEST(Torsoval, CreatesOnTheCpuWhateverTheDeviceAndChecksItsInput) {
    std::int32_t status = 7;
    testing::internal::CaptureStdout();
    // The device asked for is GPU, yet the create must succeed with status 0.
    UpperBodyPoseHandle h = txCreateUpperBodyPoseEstimationHandle("", "", &status, modelPath().c_str(), "", "GPU");
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(status, 0);
    // rfind from position 0 matches only at the very start, so the output must begin with the
    // create line. The later lines are only required to appear somewhere.
    EXPECT_EQ(printed.rfind("txface-UpperBodyPoseEstimation: create success", 0), 0u) << printed;
    for (const char* line : {"Loading model to the device success\n",
                             "init time is: ", "txface-UpperBodyPoseEstimation: time of init() is ",
                             "txface-UpperBodyPoseEstimation: time of warmup() is "})
        EXPECT_NE(printed.find(line), std::string::npos) << line;

    struct Case {
        cv::Mat image;
        int result;
        const char* line;
    };
    // 640 x 360 is not 4:3 and gives 60001. An empty image and a four-channel image give 60000.
    // 320 x 240 and 1280 x 960 run with result 0.
    const Case cases[] = {
        {cv::Mat(360, 640, CV_8UC3, cv::Scalar::all(90)), 60001, "input image is not 4:3!\n"},
        {cv::Mat(), 60000, "input image error\n"},
        {cv::Mat(480, 640, CV_8UC4, cv::Scalar::all(90)), 60000, "input image error\n"},
        {cv::Mat(240, 320, CV_8UC3, cv::Scalar::all(90)), 0, ""},
        {cv::Mat(960, 1280, CV_8UC3, cv::Scalar::all(90)), 0, ""},
    };
    for (const auto& c : cases) {
        Outputs o;
        testing::internal::CaptureStdout();
        const int rc = txFaceUpperBodyPoseEstimation(h, c.image, &o.box, &o.codes, &o.angles, o.keypoints, &o.bent);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, c.result) << c.image.cols << "x" << c.image.rows;
        EXPECT_EQ(out, c.line);
        if (rc != 0) {
            // A refused image leaves every watched output at 7.
            EXPECT_TRUE(o.untouched());
        } else {
            EXPECT_EQ(o.keypoints.size(), 17u);  // the shipped network: the 17 COCO keypoints
        }
    }
    txReleaseUpperBodyPoseEstimationHandle(h);
}

TEST(Torsoval, NullHandlesAreRefusedAndReleasedQuietly) {
    Outputs o;
    // With a null handle and an empty image, 20001 comes back, so the handle is refused before the
    // image is checked.
    EXPECT_EQ(txFaceUpperBodyPoseEstimation(nullptr, cv::Mat(), &o.box, &o.codes, &o.angles, o.keypoints, &o.bent),
              20001);
    EXPECT_TRUE(o.untouched());
    txReleaseUpperBodyPoseEstimationHandle(nullptr);
}

TEST(Torsoval, WorkedCaseThroughTheRunPath) {
    UpperBodyPoseHandle h = createBakedQuietly("torsoval_worked");
    ASSERT_NE(h, nullptr);
    Outputs o;
    // The baked network reproduces the decoder's worked case, so the box matches the one derived
    // there: (270, 270), 101 by 101.
    ASSERT_EQ(runBaked(h, cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(50)), o), 0);
    EXPECT_FLOAT_EQ(o.box.x, 270.f);
    EXPECT_FLOAT_EQ(o.box.y, 270.f);
    EXPECT_FLOAT_EQ(o.box.width, 101.f);
    EXPECT_FLOAT_EQ(o.box.height, 101.f);
    EXPECT_NEAR(o.box.faceWidth, 100.f, 1e-3);
    EXPECT_NEAR(o.box.score, 0.9f, 1e-6);
    ASSERT_EQ(o.keypoints.size(), 7u);
    // Nose (16, 21), eyes (17.5, 20) and (14.5, 20), shoulders (20, 26) and (12, 26) in map cells.
    EXPECT_FLOAT_EQ(o.keypoints[0].x, 320.f);
    EXPECT_FLOAT_EQ(o.keypoints[0].y, 340.f);
    EXPECT_FLOAT_EQ(o.keypoints[1].x, 350.f);
    EXPECT_FLOAT_EQ(o.keypoints[2].x, 290.f);
    EXPECT_FLOAT_EQ(o.keypoints[3].score, 0.f);
    EXPECT_FLOAT_EQ(o.keypoints[5].y, 440.f);
    EXPECT_EQ(o.codes.headTilt, 0);
    EXPECT_FLOAT_EQ(o.angles.headTilt, 90.f);
    EXPECT_EQ(o.codes.shoulderTilt, 0);
    EXPECT_EQ(o.bent, 1);
    txReleaseUpperBodyPoseEstimationHandle(h);
}

// Nobody in the maps, and maps of 1e9 everywhere (the face far outside any int once mapped back):
// nobody, never a made-up box.
TEST(Torsoval, NobodyLeavesTheBoxSizeAsTheCallerHadIt) {
    for (const char* network : {"torsoval_nobody", "torsoval_huge"}) {
        SCOPED_TRACE(network);
        UpperBodyPoseHandle h = createBakedQuietly(network);
        ASSERT_NE(h, nullptr);
        Outputs o;
        ASSERT_EQ(runBaked(h, cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(50)), o), 0);
        // With nobody, x and y become -1 while width and score keep the caller's 7. Every keypoint
        // has score 0, both codes are -1, the head angle is -1000 and bent is 0.
        EXPECT_EQ(o.box.x, -1.f);
        EXPECT_EQ(o.box.y, -1.f);
        EXPECT_EQ(o.box.width, 7.f);
        EXPECT_EQ(o.box.score, 7.f);
        ASSERT_EQ(o.keypoints.size(), 7u);
        for (const auto& k : o.keypoints) EXPECT_EQ(k.score, 0.f);
        EXPECT_EQ(o.codes.headTilt, -1);
        EXPECT_EQ(o.angles.headTilt, -1000.f);
        EXPECT_EQ(o.codes.shoulderTilt, -1);
        EXPECT_EQ(o.bent, 0);
        senzo::bodypose::release(h);
    }
}

TEST(Torsoval, AWrongOutputCountIsALogicError) {
    std::int32_t status = 7;
    testing::internal::CaptureStdout();
    try {
        // The six-output network makes the create throw std::logic_error, after it has printed the
        // output count it found.
        createBaked("torsoval_six", &status);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This model should have 7 output");
    }
    EXPECT_NE(testing::internal::GetCapturedStdout().find("outputInfo_size::6\n"), std::string::npos);
}

TEST(Torsoval, EngineErrorsDuringARunBecomeABadInputResult) {
    std::int32_t status = 7;
    testing::internal::CaptureStdout();
    UpperBodyPoseHandle h = createBaked("torsoval_flat", &status);
    ASSERT_NE(h, nullptr);
    Outputs o;
    // An engine error inside the run comes back as 60000, and no output is touched.
    EXPECT_EQ(runBaked(h, cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(50)), o), 60000);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(o.untouched());
    senzo::bodypose::release(h);
}

TEST(Torsoval, RefusesAnInputOtherThan128By128) {
    std::int32_t status = 7;
    // The worked network's description with one input dimension changed to 64; an empty text means
    // the change could not be made.
    const std::string text = nets::withInputDim(nets::description("torsoval_worked"), 3, "dim_value: 64");
    ASSERT_FALSE(text.empty());
    testing::internal::CaptureStdout();
    try {
        senzo::bodypose::createHandle(text, &status, nets::weightsPath("torsoval_worked").c_str(), "", "CPU");
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        // Creation must throw, naming the required 3 x 128 x 128 input.
        EXPECT_NE(std::string(e.what()).find("3 x 128 x 128"), std::string::npos) << e.what();
    }
    testing::internal::GetCapturedStdout();
}
