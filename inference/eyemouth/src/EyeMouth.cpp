/*
 * Runs an eye/mouth detector on the first face's crop and turns per-frame findings into
 * head-turned, closed-eye and yawn scores. createHandle reads the weights, builds the network and
 * an inference request, and checks that the input is 3 x 128 x 128. run checks its input, crops
 * the first face and calls detect inside a try. detect resizes and scales the crop, infers,
 * decodes both outputs with decodeOutput and filters them with selectBoxes. Only after that
 * succeeds does run update the handle's ScoreWindow and write the outputs, so the scores depend on
 * every earlier successful call on that handle.
 */
#include "eyemouth/detail/EyeMouth.h"

#include "inference/CheckedCast.h"
#include "inference/Engine.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

using senzo::inference::EngineError;
using senzo::inference::InferRequest;
using senzo::inference::InputLayout;
using senzo::inference::Network;

// The object behind a handle: the request, tensor names, expected input shape and the score window
// that carries over from one run call to the next.
struct EyeMouthDetectRecord {
    std::unique_ptr<InferRequest> request;
    std::string inputName = "input/input_data";
    // Decoded in this order, so cells of the first output come first in kept, and the stable sort
    // keeps that order among equal scores.
    std::vector<std::string> outputNames{"pred_lbbox/concat_2", "pred_sbbox/concat_2"};
    int channels = 3, inputHeight = senzo::eyemouth::kInputSide, inputWidth = senzo::eyemouth::kInputSide;
    float scoreThreshold = senzo::eyemouth::kScoreThreshold;
    float overlapThreshold = senzo::eyemouth::kOverlapThreshold;
    senzo::eyemouth::ScoreWindow window;
};

namespace senzo::eyemouth {
namespace {

// Codes run returns: 50001 for a null handle, 50002 for a bad image or any error during detection.
constexpr int kNullHandle = 50001;
constexpr int kBadImage = 50002;
// Planes of the output's second dimension: 0 to 3 are x, y, w, h in network pixels, 4 is
// confidence, 5 to 8 are the four class probabilities.
constexpr int kPlanes = 9;

// Classes 0 and 1 go through eye suppression and any other class counts as a mouth; ScoreWindow
// reads 1 as a closed eye and 2 as a yawn.
bool isEye(const EyeMouthBox& b) { return b.classId == 0 || b.classId == 1; }

void sortByScore(std::vector<EyeMouthBox>& v) {
    std::stable_sort(v.begin(), v.end(), [](const EyeMouthBox& a, const EyeMouthBox& b) { return a.score > b.score; });
}

std::vector<EyeMouthBox> detect(EyeMouthDetectRecord& h, const cv::Mat& crop) {
    cv::Mat resized;
    // The crop is stretched to 128 x 128 whatever its aspect, and pixel values are then scaled to
    // 0..1.
    cv::resize(crop, resized, cv::Size(h.inputWidth, h.inputHeight), 0, 0, cv::INTER_LINEAR);
    // The planes the network takes, written as its back end reads them.
    float* buffer = h.request->input();
    // `in` wraps the request buffer with the same size and type, so convertTo writes the
    // interleaved floats straight into it; createHandle's shape check makes the sizes agree.
    if (h.request->layout() == InputLayout::NHWC) {
        cv::Mat in(h.inputHeight, h.inputWidth, CV_32FC3, buffer);
        resized.convertTo(in, CV_32FC3, 1.0 / 255);
    } else {
        // Planar layout: each plane Mat wraps its own slice of the buffer at offset c x 128 x 128,
        // and split fills them in place.
        cv::Mat scaled;
        resized.convertTo(scaled, CV_32FC3, 1.0 / 255);
        std::vector<cv::Mat> planes;
        for (int c = 0; c < h.channels; ++c)
            planes.emplace_back(h.inputHeight, h.inputWidth, CV_32F,
                                buffer + static_cast<std::size_t>(c) * h.inputHeight * h.inputWidth);
        cv::split(scaled, planes);
    }
    h.request->infer();
    std::vector<EyeMouthBox> kept;
    for (const auto& name : h.outputNames) decodeOutput(h.request->output(name), crop.cols, crop.rows, kept);
    return selectBoxes(kept);
}

}  // namespace

// A tensor that is not 5-dimensional, has batch other than 1, fewer than 9 planes or non-float
// data throws; run turns that into 50002.
void decodeOutput(const cv::Mat& out, int cw, int ch, std::vector<EyeMouthBox>& kept) {
    if (out.dims != 5 || out.size[0] != 1 || out.size[1] < kPlanes || out.type() != CV_32F)
        throw EngineError("eye/mouth output is not 1 x 9 x H x W x A");
    const int H = out.size[2], W = out.size[3], A = out.size[4];
    const float* v = out.ptr<float>();
    // Indexes plane-major, then grid row t, column i and anchor j, for batch 0 only.
    auto at = [&](int p, int t, int i, int j) { return v[((static_cast<std::size_t>(p) * H + t) * W + i) * A + j]; };
    // Network-to-crop scale from the crop width, e.g. a 100-pixel-wide crop gives 1.28 and maps
    // network x 64 to 50.
    const float G = static_cast<float>(kInputSide) / static_cast<float>(cw);
    for (int t = 0; t < H; ++t)
        for (int i = 0; i < W; ++i)
            for (int j = 0; j < A; ++j) {
                // Argmax over the four class planes with a strict comparison, so a tie goes to the
                // lower class (0.7 and 0.7 picks class 0).
                int cls = 0;
                float best = at(5, t, i, j);
                for (int c = 1; c < 4; ++c)
                    if (at(5 + c, t, i, j) > best) {
                        best = at(5 + c, t, i, j);
                        cls = c;
                    }
                // Class probability times confidence, e.g. 0.9 x 0.7 = 0.63, which falls below
                // 0.65 and is skipped.
                const float score = best * at(4, t, i, j);
                const float x = at(0, t, i, j), y = at(1, t, i, j), w = at(2, t, i, j), hh = at(3, t, i, j);
                // Written as negated comparisons so a NaN score, width or height also skips the
                // cell.
                if (!(score > kScoreThreshold) || !(w > 0.f) || !(hh > 0.f)) continue;
                // Centre and size become corners in crop pixels, e.g. x 64, w 32, G 1.28 gives
                // left 48 / 1.28 = 37.5, truncated to 37, and right 62.5, truncated to 62.
                const auto left = inference::truncatedInt((x - w * 0.5f) / G);
                const auto top = inference::truncatedInt((y - hh * 0.5f) / G);
                const auto right = inference::truncatedInt((x + w * 0.5f) / G);
                const auto bottom = inference::truncatedInt((y + hh * 0.5f) / G);
                if (!left || !top || !right || !bottom) continue;  // not finite or far outside: no box
                // Clamps to 0..hi inclusive, so an edge can equal the crop width or height.
                auto limit = [](int n, int hi) { return std::min(std::max(n, 0), hi); };
                EyeMouthBox b;
                b.left = limit(*left, cw);
                b.top = limit(*top, ch);
                b.right = limit(*right, cw);
                b.bottom = limit(*bottom, ch);
                b.score = score;
                b.classId = cls;
                kept.push_back(b);
            }
}

float overlap(const EyeMouthBox& a, const EyeMouthBox& b) {
    // The intersection counts pixels inclusively (+1) but the areas do not, so identical 20 x 20
    // boxes give 441 / 359, above 1.
    const int iw = std::max(0, std::min(a.right, b.right) - std::max(a.left, b.left) + 1);
    const int ih = std::max(0, std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1);
    const int inter = iw * ih;
    auto area = [](const EyeMouthBox& r) { return std::max(0, (r.right - r.left) * (r.bottom - r.top)); };
    return static_cast<float>(inter) / static_cast<float>(area(a) + area(b) - inter);
}

// Eyes are chosen greedily: take the best, drop the rest overlapping it by more than 0.2, repeat
// up to two times. E.g. boxes (10,10,30,30) and (14,14,34,34) overlap 289 / 511 and the second
// goes; (26,10,46,30) overlaps 105 / 695 and stays.
std::vector<EyeMouthBox> selectBoxes(const std::vector<EyeMouthBox>& kept) {
    std::vector<EyeMouthBox> eyes, mouths, result;
    for (const auto& b : kept) (isEye(b) ? eyes : mouths).push_back(b);
    sortByScore(eyes);
    int eyesOut = 0;
    // Eyes are sorted, so the first one below 0.65 ends the loop for all the rest.
    while (!eyes.empty() && eyes.front().score >= kScoreThreshold && eyesOut < 2) {
        const EyeMouthBox first = eyes.front();
        result.push_back(first);
        ++eyesOut;
        std::vector<EyeMouthBox> rest;
        for (std::size_t i = 1; i < eyes.size(); ++i)
            if (!(overlap(first, eyes[i]) > kOverlapThreshold)) rest.push_back(eyes[i]);
        eyes.swap(rest);
    }
    sortByScore(mouths);
    // Only the single best mouth of class 2 or 3 is kept, and only when it beats 0.65 strictly.
    if (!mouths.empty() && mouths.front().score > kScoreThreshold) result.push_back(mouths.front());
    return result;
}

// A frame is usable with a face and pose angles inside 20, 20 and 25 degrees. Every call pushes
// one record, a zero one for unusable frames, evicting the oldest once 30 are held. Running sums
// avoid summing the deque again.
EyeMouthScores ScoreWindow::update(const FaceBoxPose* face, const std::vector<EyeMouthBox>& boxes) {
    const bool usable = face && std::fabs(face->headPose0) < 20.f && std::fabs(face->headPose1) < 20.f &&
                        std::fabs(face->headPose2) < 25.f;
    Record record;
    if (usable) {
        unusable_ = 0;
        // Only a third angle between 20 and 25 degrees in size marks the head as turned, since 25
        // and above is unusable.
        record.headTurned = std::fabs(face->headPose2) > 20.f ? 1 : 0;
        for (const auto& b : boxes) {
            if (b.classId == 1) record.closedEye = 1;
            if (b.classId == 2) record.yawn = 1;
        }
    } else {
        ++unusable_;
    }
    if (static_cast<int>(records_.size()) >= kLength) {
        const Record& old = records_.front();
        sums_.headTurned -= old.headTurned;
        sums_.closedEye -= old.closedEye;
        sums_.yawn -= old.yawn;
        records_.pop_front();
    }
    records_.push_back(record);
    sums_.headTurned += record.headTurned;
    sums_.closedEye += record.closedEye;
    sums_.yawn += record.yawn;

    if (usable) {
        // Percentages use integer division over the full length 30, not the current size, so one
        // closed-eye record gives 3. The yawn share saturates at 8 records: 7 gives 87, and 8 or
        // more give 100.
        return {static_cast<float>(sums_.headTurned * 100 / kLength),
                static_cast<float>(sums_.closedEye * 100 / kLength),
                static_cast<float>(sums_.yawn > 8 ? 100 : sums_.yawn * 100 / 8)};
    }
    // The fifth unusable frame in a row empties the window; a usable frame resets the run count to
    // 0.
    if (unusable_ == kResetCount) {
        records_.clear();
        sums_ = Record{};
        unusable_ = 0;
    }
    return {-1.f, -1.f, -1.f};
}

EyeMouthDetectHandle createHandle(const std::string& description, const std::string& weightsPath) {
    auto h = std::make_unique<EyeMouthDetectRecord>();
    // An unreadable file leaves the weights empty; the engine then refuses the network.
    std::vector<std::uint8_t> weights;
    // Nothing here catches, so read and network errors reach the caller as exceptions.
    inference::readWeightsFile(weightsPath, weights);
    auto network = Network::read(description, weights.data(), weights.size());
    // Created with the back end's own layout; detect picks its write path from layout().
    h->request = std::make_unique<InferRequest>(network, h->inputName, InputLayout::AsBackEnd);
    // On a mismatch the throw leaves h to free the record.
    if (h->request->inputChannels() != h->channels || h->request->inputHeight() != h->inputHeight ||
        h->request->inputWidth() != h->inputWidth)
        throw EngineError("the eye/mouth network does not take 3 x 128 x 128");
    return h.release();
}

int run(EyeMouthDetectHandle h, const cv::Mat& image, const std::vector<FaceBoxPose>& faces,
        std::vector<EyeMouthBox>& boxes, std::vector<EyeMouthScores>& scores) {
    // Error codes return before boxes and scores are touched.
    if (!h) return kNullHandle;
    if (image.rows == 0 || image.cols == 0 || image.type() != CV_8UC3) return kBadImage;
    std::vector<EyeMouthBox> found;
    // Engine and OpenCV errors must not leave the run function: the caller's capture thread
    // would end the program. Nothing is touched before the detection has succeeded.
    try {
        // Only the first face is used.
        if (!faces.empty()) {
            const FaceBoxPose& f = faces.front();
            const auto left = inference::truncatedInt(f.left), top = inference::truncatedInt(f.top);
            const auto width = inference::truncatedInt(static_cast<double>(f.right - f.left));
            const auto height = inference::truncatedInt(static_cast<double>(f.bottom - f.top));
            // Any coordinate that cannot become an int yields an empty rect; insideImage cuts the
            // rest to the picture, e.g. (-28, -28) with side 128 becomes 100 x 100 at the origin.
            const cv::Rect crop = left && top && width && height
                                      ? inference::insideImage(*left, *top, *width, *height, image.size())
                                      : cv::Rect();
            // An empty crop skips detection but still falls through to the window update, so the
            // frame counts by its pose alone.
            if (!crop.empty()) found = detect(*h, image(crop));
        }
    } catch (const std::exception& e) {
        std::cout << "txface-eyemouth: " << e.what() << std::endl;
        return kBadImage;
    } catch (...) {
        std::cout << "txface-eyemouth: unknown error" << std::endl;
        return kBadImage;
    }
    // Reached only when detection succeeded or was skipped, so a caught error leaves the window
    // unchanged.
    const EyeMouthScores s = h->window.update(faces.empty() ? nullptr : &faces.front(), found);
    boxes = std::move(found);
    // Always exactly one score record on success.
    scores.assign(1, s);
    return 0;
}

// Dereferences the handle, so it must not be null.
const ScoreWindow& scoreWindowOf(EyeMouthDetectHandle h) { return h->window; }

// Deleting null does nothing.
void release(EyeMouthDetectHandle h) { delete h; }

}  // namespace senzo::eyemouth
