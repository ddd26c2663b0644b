#pragma once
// Inside Ocumo: creation from any description, box decoding and selection, the score window.

#include "eyemouth/Ocumo.h"

#include <deque>

namespace senzo::eyemouth {

EyeMouthDetectHandle createHandle(const std::string& description, const std::string& weightsPath);
int run(EyeMouthDetectHandle handle, const cv::Mat& image, const std::vector<FaceBoxPose>& faces,
        std::vector<EyeMouthBox>& boxes, std::vector<EyeMouthScores>& scores);
void release(EyeMouthDetectHandle handle);

inline constexpr float kScoreThreshold = 0.65f;
inline constexpr float kOverlapThreshold = 0.2f;
inline constexpr int kInputSide = 128;

// Appends the kept cells of one 1 x 9 x H x W x A output for a crop of cw x ch pixels.
void decodeOutput(const cv::Mat& output, int cropWidth, int cropHeight, std::vector<EyeMouthBox>& kept);
// At most two eyes (non-maximum suppression) then at most one mouth.
std::vector<EyeMouthBox> selectBoxes(const std::vector<EyeMouthBox>& kept);
float overlap(const EyeMouthBox& a, const EyeMouthBox& b);

class ScoreWindow {
public:
    static constexpr int kLength = 30;
    static constexpr int kResetCount = 5;

    EyeMouthScores update(const FaceBoxPose* face, const std::vector<EyeMouthBox>& boxes);

    std::size_t size() const { return records_.size(); }
    int unusableCount() const { return unusable_; }

private:
    struct Record {
        int headTurned = 0, closedEye = 0, yawn = 0;
    };
    std::deque<Record> records_;
    Record sums_;
    int unusable_ = 0;
};

// The window a handle keeps (what the next usable frame's scores are computed from).
const ScoreWindow& scoreWindowOf(EyeMouthDetectHandle handle);

}  // namespace senzo::eyemouth
