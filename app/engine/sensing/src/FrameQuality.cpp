/*
 * Implements the frame normalisation and quality checks, then the per-thread gate that applies
 * them. normalizeFrame centre-crops wide frames to 4:3 and scales them to 640x480. The gate
 * compares a 64x64 gray thumbnail's histogram with the covered-lens reference and measures mean
 * brightness on an eighth-size gray image. isCorruptedFrame samples three 10x10 patches of the
 * full frame for flat green or black areas.
 */
#include "engine/FrameQuality.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Process.h"

namespace framequality {

namespace {
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
constexpr float kDarkMean = 15.0f;
constexpr float kCoveredSimilarity = 0.5f;
constexpr int kThumbSide = 64;
constexpr int kPatch = 10;

void printLine(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

cv::Mat toGray(const cv::Mat& frame) {
    cv::Mat gray;
    cv::cvtColor(frame, gray, cv::COLOR_BGR2GRAY);
    return gray;
}
}  // namespace

int normalizeFrame(const cv::Mat& source, cv::Mat& destination, int minWidth, int minHeight) {
    if (source.rows == 0 || source.cols == 0) {
        printLine("input image error");
        return kEmptyFrame;
    }
    if (source.rows < minHeight || source.cols < minWidth) {
        printLine("input image size is too small");
        return kTooSmall;
    }
    // Cropped and scaled from a view: the caller's frame is already the one copy it keeps.
    cv::Mat frame = source;
    const float ratio = static_cast<float>(source.rows) / static_cast<float>(source.cols);
    if (ratio < 0.75f) {
        // For example, 1280x720 (ratio 0.5625) gives a new width of 960 around centre 640, so
        // columns 160 to 800 are kept before scaling. An odd new width loses one column to the
        // halving.
        const int newWidth = static_cast<int>(static_cast<double>(frame.rows) / 0.75);
        const int centre = frame.cols / 2;
        frame = frame.colRange(centre - newWidth / 2, centre + newWidth / 2);
    } else if (ratio > 0.75f) {
        printLine("wrong resolution!");
        return kTooTall;
    }
    cv::resize(frame, destination, cv::Size(kFrameWidth, kFrameHeight), 0, 0, cv::INTER_LINEAR);
    return kNormalized;
}

cv::Mat grayHistogram(const cv::Mat& gray) {
    cv::Mat hist;
    const int channels[] = {0};
    const int bins[] = {256};
    const float range[] = {0.0f, 256.0f};
    const float* ranges[] = {range};
    // accumulate is false, so the histogram is rebuilt from zero on each call.
    cv::calcHist(&gray, 1, channels, cv::Mat(), hist, 1, bins, ranges, true, false);
    return hist;
}

float histogramSimilarity(const cv::Mat& a, const cv::Mat& b) {
    // Bins empty in both pictures say nothing about likeness: counting them as matches made any
    // narrow histogram look like any other.
    float sum = 0.0f;
    int compared = 0;
    for (int i = 0; i < 256; ++i) {
        const float x = a.at<float>(i), y = b.at<float>(i);
        if (x == 0.0f && y == 0.0f) continue;
        // For example, counts of 30 and 10 give 1 - 20/30, about 0.33, while a bin that is filled
        // in only one picture adds 0.
        sum += (x == y) ? 1.0f : 1.0f - std::fabs(x - y) / std::max(x, y);
        ++compared;
    }
    return compared == 0 ? 0.0f : sum / static_cast<float>(compared);
}

bool isTooDark(const cv::Mat& frame) {
    const cv::Mat gray = toGray(frame);
    const int pixels =
        static_cast<int>(static_cast<float>(gray.cols) * 0.125f * static_cast<float>(gray.rows) * 0.125f);
    if (pixels <= 0) return true;
    cv::Mat small;
    cv::resize(gray, small, cv::Size(static_cast<int>(gray.cols * 0.125), static_cast<int>(gray.rows * 0.125)), 0, 0,
               cv::INTER_LINEAR);
    const cv::Mat hist = grayHistogram(small);
    float weighted = 0.0f;
    for (int i = 0; i < 256; ++i) weighted += static_cast<float>(i) * hist.at<float>(i);
    return weighted / static_cast<float>(pixels) < kDarkMean;
}

bool isLensCovered(const cv::Mat& frame, const cv::Mat& grayReference) {
    if (grayReference.empty()) return false;
    const cv::Mat referenceHist = grayHistogram(grayReference);
    cv::Mat thumb;
    cv::resize(toGray(frame), thumb, cv::Size(kThumbSide, kThumbSide), 0, 0, cv::INTER_LINEAR);
    return histogramSimilarity(referenceHist, grayHistogram(thumb)) > kCoveredSimilarity;
}

namespace {
cv::Vec3d patchLevel(const cv::Mat& frame, int x, int y) {
    // Clipped to the frame. A patch wholly outside it yields -1 levels, which the callers read as
    // no sample.
    const cv::Rect patch = cv::Rect(x, y, kPatch, kPatch) & cv::Rect(0, 0, frame.cols, frame.rows);
    if (patch.area() == 0) return cv::Vec3d(-1, -1, -1);
    const cv::Scalar sum = cv::sum(frame(patch));
    const double count = 3.0 * patch.area();
    return cv::Vec3d(sum[0] / count, sum[1] / count, sum[2] / count);
}

bool matches(const cv::Vec3d& level, bool brightGreen) {
    if (!(level[0] >= 0.0)) return false;  // patch outside the frame
    if (brightGreen) return level[0] < 1 && level[1] > 82 && level[1] < 86 && level[2] < 1;
    return level[0] < 1 && level[1] < 30 && level[2] < 1;
}
}  // namespace

bool isCorruptedFrame(const cv::Mat& frame) {
    const int w = frame.cols, h = frame.rows;
    // Patches sit at one and two thirds of the frame. For 640x480, the left lower patch is at
    // (213, 310), the right upper at (416, 160) and the right lower at (416, 310).
    const cv::Vec3d leftLower = patchLevel(frame, w / 3, 2 * h / 3 - kPatch);
    const cv::Vec3d rightUpper = patchLevel(frame, 2 * w / 3 - kPatch, h / 3);
    const cv::Vec3d rightLower = patchLevel(frame, 2 * w / 3 - kPatch, 2 * h / 3 - kPatch);
    const cv::Vec3d lower = (leftLower + rightLower) * 0.5;
    const cv::Vec3d right = (rightUpper + rightLower) * 0.5;
    // Checked after the averages are taken, so an average that includes a missing patch is never
    // used for a match.
    if (leftLower[0] < 0 || rightUpper[0] < 0 || rightLower[0] < 0) return false;
    // The lower area may be flat green or black; the right area is checked only for black.
    return matches(lower, true) || matches(lower, false) || matches(right, false);
}

}  // namespace framequality

FrameQualityGate::FrameQualityGate(std::string referencePath) : referencePath_(std::move(referencePath)) {}

std::string FrameQualityGate::defaultReferencePath() { return platform::executableFolder() + "/shelterOff.png"; }

int FrameQualityGate::checkImageQuality(const cv::Mat& normalizedFrame) {
    // The file is read once, on the first frame. A failed read leaves an empty reference, so
    // covered is never reported and the read is not tried again.
    if (referencePending_) {
        reference_ = cv::imread(referencePath_, cv::IMREAD_GRAYSCALE);
        referencePending_ = false;
    }
    const bool covered = framequality::isLensCovered(normalizedFrame, reference_);
    // Both checks run on every frame, and covered wins when both hold.
    const bool dark = framequality::isTooDark(normalizedFrame);
    if (covered) return framequality::kLensCovered;
    return dark ? framequality::kTooDark : framequality::kAccepted;
}
