// Normalisation, the quality gate and the corrupted-frame test.
#include "engine/FrameQuality.h"

#include "testing/TestPaths.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using namespace framequality;

// Every gate test reads the same shelterOff.png from the program's dist folder, so they all judge
// frames against one reference.
std::string referencePath() { return (senzo::testing::distDir() / "shelterOff.png").string(); }

// Column x gets blue x%256, green (x/256)*40 and red 100. For example, column 300 is (44, 40,
// 100). Below 1280 columns every column has its own blue and green pair, so any shift in cropping
// shows up in the pixels.
cv::Mat columnRamp(int width, int height) {
    cv::Mat frame(height, width, CV_8UC3);
    for (int x = 0; x < width; ++x) frame.col(x).setTo(cv::Scalar(x % 256, (x / 256) * 40, 100));
    return frame;
}

// Each size is checked for its return code and for the exact line printed on standard output. An
// accepted frame prints nothing and always comes out 640x480, whatever its input size.
TEST(NormalizeFrame, GeometryTable) {
    struct Case {
        int width, height, result;
        const char* line;
    };
    const Case cases[] = {
        {1280, 720, kNormalized, ""},
        {640, 480, kNormalized, ""},
        {480, 640, kTooTall, "wrong resolution!\n"},
        {319, 240, kTooSmall, "input image size is too small\n"},
        {320, 239, kTooSmall, "input image size is too small\n"},
        {320, 240, kNormalized, ""},
        {0, 0, kEmptyFrame, "input image error\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // A width of 0 gives an empty Mat, which is the input for the kEmptyFrame path.
        const cv::Mat source = c.width ? columnRamp(c.width, c.height) : cv::Mat();
        cv::Mat out;
        testing::internal::CaptureStdout();
        EXPECT_EQ(normalizeFrame(source, out, 320, 240), c.result);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
        if (c.result == kNormalized) {
            EXPECT_EQ(out.size(), cv::Size(640, 480));
        }
    }
}

// A 720-row frame cropped to 4:3 is 960 columns wide, centred at (1280-960)/2 = 160. That leaves
// columns 160..1119, which are then linearly resized to 640x480.
TEST(NormalizeFrame, WideFrameKeepsTheCentreColumns) {
    // 1280x720: columns 160..1119 remain; column x carries x in its blue/green channels.
    const cv::Mat source = columnRamp(1280, 720);
    cv::Mat out;
    ASSERT_EQ(normalizeFrame(source, out, 320, 240), kNormalized);
    cv::Mat expected;
    cv::resize(source.colRange(160, 1120), expected, cv::Size(640, 480), 0, 0, cv::INTER_LINEAR);
    // An infinity norm of 0 demands bit-exact equality, so both the crop offset and the
    // interpolation must match.
    EXPECT_EQ(cv::norm(out, expected, cv::NORM_INF), 0.0);
}

TEST(QualityGate, StatusTable) {
    const cv::Mat reference = cv::imread(referencePath(), cv::IMREAD_GRAYSCALE);
    ASSERT_EQ(reference.size(), cv::Size(64, 64)) << "shelterOff.png beside the program";
    cv::Mat likeReference;
    // Nearest-neighbour upscaling adds no new grey levels, so the enlarged frame keeps the
    // reference's histogram shape.
    cv::resize(reference, likeReference, cv::Size(640, 480), 0, 0, cv::INTER_NEAREST);
    cv::cvtColor(likeReference, likeReference, cv::COLOR_GRAY2BGR);

    struct Case {
        const char* name;
        cv::Mat frame;
        int status;
    };
    // The uniform 128 frame is accepted: a frame with a single grey level is not read as covered
    // unless it looks like the reference.
    const Case cases[] = {
        {"black", cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(0)), kTooDark},
        {"uniform grey", cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(128)), kAccepted},
        {"dim uniform", cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(14)), kTooDark},
        {"like the reference", likeReference, kLensCovered},
        {"ramp", columnRamp(640, 480), kAccepted},
    };
    FrameQualityGate gate(referencePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gate.checkImageQuality(c.frame), c.status);
    }
}

// When the reference is missing, or is a file that is not an image, the gate never answers
// kLensCovered. A frame that looks like the reference then falls to kTooDark, because its mean is
// below 15.
TEST(QualityGate, UnreadableReferenceMeansNotCovered) {
    const cv::Mat reference = cv::imread(referencePath(), cv::IMREAD_GRAYSCALE);
    cv::Mat likeReference;
    cv::resize(reference, likeReference, cv::Size(640, 480), 0, 0, cv::INTER_NEAREST);
    cv::cvtColor(likeReference, likeReference, cv::COLOR_GRAY2BGR);
    const auto folder = senzo::testing::makeTempDir();
    senzo::testing::writeFile(folder / "shelterOff.png", "not a picture");
    for (const std::string& path : {(folder / "missing.png").string(), (folder / "shelterOff.png").string()}) {
        FrameQualityGate gate(path);
        EXPECT_EQ(gate.checkImageQuality(likeReference), kTooDark) << path;  // dark, not covered
        EXPECT_EQ(gate.checkImageQuality(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(0))), kTooDark);
    }
}

// Fixes the reference's properties that the other tests rely on: a mean below 15, no pixel above
// 20, and at most 20 non-empty histogram bins.
TEST(QualityGate, ReferenceIsADarkNarrowBand) {
    const cv::Mat reference = cv::imread(referencePath(), cv::IMREAD_GRAYSCALE);
    ASSERT_EQ(reference.size(), cv::Size(64, 64));
    EXPECT_LT(cv::mean(reference)[0], 15.0);
    double lowest = 0, highest = 0;
    cv::minMaxLoc(reference, &lowest, &highest);
    EXPECT_LE(highest, 20.0);
    EXPECT_LE(cv::countNonZero(grayHistogram(reference)), 20);
}

TEST(HistogramSimilarity, BinsEmptyInBothAreNotCompared) {
    cv::Mat a = cv::Mat::zeros(256, 1, CV_32F), b = cv::Mat::zeros(256, 1, CV_32F);
    a.at<float>(10) = 100.0f;
    b.at<float>(10) = 100.0f;
    EXPECT_FLOAT_EQ(histogramSimilarity(a, b), 1.0f);
    b.at<float>(10) = 50.0f;
    b.at<float>(11) = 50.0f;
    // Only bins 10 and 11 are filled in either histogram. 50 against 100 scores 0.5 and 50 against
    // 0 scores 0, averaging to 0.25.
    EXPECT_FLOAT_EQ(histogramSimilarity(a, b), 0.25f);  // (0.5 + 0) over two bins
    a.at<float>(10) = 0.0f;
    b = cv::Mat::zeros(256, 1, CV_32F);
    // Two all-empty histograms leave no bin to compare and give 0, not 1.
    EXPECT_FLOAT_EQ(histogramSimilarity(a, b), 0.0f);
}

// A camera behind a closed shutter: a dark level with sensor noise, clipped at black.
cv::Mat coveredLens(double level, double noise, int seed) {
    // Noise is drawn in float, and converting to 8-bit saturates negative values to 0. That makes
    // the black clipping a real shutter shows.
    cv::Mat grey(480, 640, CV_32F);
    cv::RNG(static_cast<std::uint64_t>(seed)).fill(grey, cv::RNG::NORMAL, level, noise);
    grey.convertTo(grey, CV_8U);
    cv::Mat frame;
    cv::cvtColor(grey, frame, cv::COLOR_GRAY2BGR);
    return frame;
}

cv::Mat scaled(const cv::Mat& frame, double factor) {
    cv::Mat out;
    // A depth of -1 keeps the 8-bit type, so each channel is multiplied by the factor and
    // saturated.
    frame.convertTo(out, -1, factor);
    return out;
}

cv::Mat noisy(const cv::Mat& frame, double sigma, int seed) {
    cv::Mat noise(frame.size(), CV_32FC3), out;
    // Noise is added in float and then saturated back to 8-bit, so dark pixels clip at 0 just as
    // coveredLens does.
    cv::RNG(static_cast<std::uint64_t>(seed)).fill(noise, cv::RNG::NORMAL, 0.0, sigma);
    frame.convertTo(out, CV_32FC3);
    out += noise;
    out.convertTo(out, CV_8UC3);
    return out;
}

// The expected status below uses this grey mean: under 15 means kTooDark, otherwise kAccepted.
double grayMean(const cv::Mat& frame) {
    cv::Mat gray;
    cv::cvtColor(frame, gray, cv::COLOR_BGR2GRAY);
    return cv::mean(gray)[0];
}

// Ordinary photos, also dimmed, are never read as a covered lens (a dim office must still be
// watched); only what a closed shutter gives is.
TEST(QualityGate, NaturalPhotosAreNeverCoveredClosedShuttersAre) {
    const std::string photos[] = {SENZO_PORTRAIT_PHOTO, SENZO_SENSING_TEST_PHOTOS "/cat.jpg",
                                  SENZO_SENSING_TEST_PHOTOS "/coffee.jpg", SENZO_SENSING_TEST_PHOTOS "/camera.jpg",
                                  SENZO_SENSING_TEST_PHOTOS "/rocket.jpg"};
    FrameQualityGate gate(referencePath());
    for (const std::string& photo : photos) {
        const cv::Mat image = cv::imread(photo, cv::IMREAD_COLOR);
        ASSERT_FALSE(image.empty()) << photo;
        cv::Mat frame;
        // The photos are normalised first, so the gate sees the same 640x480 frames the capture
        // path produces.
        ASSERT_EQ(normalizeFrame(image, frame, 320, 240), kNormalized) << photo;
        const std::pair<const char*, cv::Mat> variants[] = {
            {"as it is", frame},
            {"x0.5", scaled(frame, 0.5)},
            {"x0.25", scaled(frame, 0.25)},
            {"noise", noisy(frame, 8.0, 1)},
            {"x0.25 and noise", noisy(scaled(frame, 0.25), 3.0, 2)},
        };
        for (const auto& [name, variant] : variants) {
            SCOPED_TRACE(photo + " " + name);
            const int status = gate.checkImageQuality(variant);
            EXPECT_NE(status, kLensCovered);
            // Besides never being covered, each variant must get exactly the status its grey mean
            // predicts and nothing else.
            EXPECT_EQ(status, grayMean(variant) < 15.0 ? kTooDark : kAccepted) << "mean " << grayMean(variant);
        }
    }
    // Three level and noise pairs with three seeds each give nine shutter frames, and every one
    // must be kLensCovered.
    const struct { double level, noise; } shutters[] = {{1, 6}, {2, 5}, {3, 4}};
    for (const auto& s : shutters) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("level " + std::to_string(s.level) + " noise " + std::to_string(s.noise));
            EXPECT_EQ(gate.checkImageQuality(coveredLens(s.level, s.noise, seed)), kLensCovered);
        }
    }
}

TEST(CorruptedFrame, PatternTable) {
    // Fills rows 150..479 and columns 400..639 with the colour, leaving only the top-left 400x150
    // block in the neutral (90, 120, 150).
    auto paintLowerAndRight = [](const cv::Scalar& colour) {
        cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(90, 120, 150));
        frame(cv::Rect(0, 150, 640, 330)).setTo(colour);
        frame(cv::Rect(400, 0, 240, 480)).setTo(colour);
        return frame;
    };
    EXPECT_TRUE(isCorruptedFrame(paintLowerAndRight(cv::Scalar(0, 255, 0))));  // bright green
    EXPECT_TRUE(isCorruptedFrame(paintLowerAndRight(cv::Scalar(0, 60, 0))));   // dark green
    EXPECT_TRUE(isCorruptedFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(0))));
    EXPECT_FALSE(isCorruptedFrame(paintLowerAndRight(cv::Scalar(0, 200, 0))));  // level 66: neither
    EXPECT_FALSE(isCorruptedFrame(paintLowerAndRight(cv::Scalar(3, 255, 0))));  // some blue
    EXPECT_FALSE(isCorruptedFrame(cv::Mat(480, 640, CV_8UC3, cv::Scalar(90, 120, 150))));
}

}  // namespace
