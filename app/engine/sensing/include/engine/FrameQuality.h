#pragma once
// Brings a camera frame to the 640x480 (4:3) geometry the models expect and rejects frames that
// cannot show a person. All images are 8-bit B, G, R.

#include <opencv2/core.hpp>
#include <string>

namespace framequality {

enum Normalization { kNormalized = 0, kEmptyFrame = -1, kTooSmall = -2, kTooTall = -3 };
enum Status { kAccepted = 0, kTooDark = -1, kLensCovered = -2 };

// Crops a frame wider than 4:3 to its centre and scales it to 640x480, reading the source in
// place (the destination must not share its memory). Prints one line on standard output for
// each rejection.
int normalizeFrame(const cv::Mat& source, cv::Mat& destination, int minWidth = 320, int minHeight = 240);

// 256 float bins over 0..256 of a one-channel image, not normalised.
cv::Mat grayHistogram(const cv::Mat& gray);
// Per-bin likeness of raw counts, averaged over the bins that are not empty in both (0..1;
// 0 when both histograms are empty).
float histogramSimilarity(const cv::Mat& a, const cv::Mat& b);

bool isTooDark(const cv::Mat& frame);
// An empty reference never matches: without the picture nothing reads as covered.
bool isLensCovered(const cv::Mat& frame, const cv::Mat& grayReference);
// A camera stack that hands NV12/MJPG bytes inside a Bgra8 frame leaves flat green or black
// patches in the lower and right areas.
bool isCorruptedFrame(const cv::Mat& frame);

}  // namespace framequality

// The quality step of one capture thread: loads the covered-lens reference on first use.
class FrameQualityGate {
public:
    // referencePath: the grayscale picture of a covered lens ("shelterOff.png" beside the
    // program by default).
    explicit FrameQualityGate(std::string referencePath);
    static std::string defaultReferencePath();

    // 0 accepted, -1 too dark, -2 lens covered (covered wins).
    int checkImageQuality(const cv::Mat& normalizedFrame);

private:
    std::string referencePath_;
    bool referencePending_ = true;
    cv::Mat reference_;
};
