/*
 * Estimates three head-pose angles from a face box using a CPU model. createHandle keeps the three
 * texts, loads the model with one output and a 64-pixel square input, warms it up and prints both
 * times. run crops the box, writes the stretched 64 x 64 face into the request's input, infers and
 * clamps the first three output values to -90..90. Each run writes the handle's shared input
 * buffer, so calls on one handle must not overlap.
 */
#include "headpose/detail/HeadPose.h"

#include "inference/CheckedCast.h"
#include "inference/Engine.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>

// The texts are only stored; run reads only the model.
struct HeadPoseRecord {
    senzo::inference::CpuModel model;
    std::string text1, text2, device;
};

namespace senzo::headpose {
namespace {

constexpr int kNullHandle = 50001;
constexpr int kBadImage = 50002;
constexpr int kLoadFailed = 20001;
constexpr int kSide = 64;

// Requires exactly one output, with the given message when the count differs, a batch of one and a
// 64-pixel square input.
bool load(HeadPoseRecord& h, const std::string& description, const std::uint8_t* weights, std::size_t size) {
    inference::CpuModelOptions options;
    options.outputCount = 1;
    options.outputCountError = "This model should have 1 output";
    options.reportOtherErrors = true;
    options.batchOfOne = true;
    options.inputSide = kSide;
    h.model = inference::loadCpuModel(description, weights, size, options);
    return true;
}

}  // namespace

// E.g. x 10.7, w 20 gives left 10, width 10 + 20 - 1 - 10 = 19; x -5, w 20 gives left 0, width 14.
// The sums use 64 bits so large fields cannot overflow, and any field that cannot become an int
// gives an empty rect.
cv::Rect cropRect(const PoseBox& box, const cv::Size& image) {
    const auto X = inference::truncatedInt(box.x), Y = inference::truncatedInt(box.y);
    const auto W = inference::truncatedInt(box.width), H = inference::truncatedInt(box.height);
    if (!X || !Y || !W || !H) return {};
    const std::int64_t left = std::max(0, *X), top = std::max(0, *Y);
    return inference::insideImage(left, top, std::int64_t{*X} + *W - 1 - left, std::int64_t{*Y} + *H - 1 - top, image);
}

// NaN would pass through unchanged, but run rejects non-finite values first.
float clampAngle(float degrees) {
    if (degrees > 90.f) return 90.f;
    if (degrees < -90.f) return -90.f;
    return degrees;
}

void writeFace(const cv::Mat& image, const cv::Rect& crop, float* input) {
    cv::Mat face;
    cv::resize(image(crop), face, cv::Size(kSide, kSide), 0, 0, cv::INTER_LINEAR);
    // Stretches the 8-bit resized face before the float conversion, so the values are rounded to
    // integers.
    cv::normalize(face, face, 0, 255, cv::NORM_MINMAX);
    // Wraps the request's input, so convertTo writes the interleaved floats into it.
    cv::Mat in(kSide, kSide, CV_32FC3, input);
    face.convertTo(in, CV_32FC3, 1.0, 0.0);
}

HeadPoseHandle createHandle(const std::string& description, const std::uint8_t* weights, std::size_t weightsSize,
                            std::int32_t* status, const char* text1, const char* text2, const char* device) {
    // Set to 0 before loading; it is overwritten only on the load-failure path, and exceptions
    // from loading or warm-up leave this function.
    if (status) *status = 0;
    auto h = std::make_unique<HeadPoseRecord>();
    h->text1 = text1 ? text1 : "";
    h->text2 = text2 ? text2 : "";
    h->device = device ? device : "";

    double t = inference::processorMilliseconds();
    if (!load(*h, description, weights, weightsSize)) {
        if (status) *status = kLoadFailed;
        return nullptr;
    }
    std::printf("txface-headpose: time of init() is %lf seconds\n", (inference::processorMilliseconds() - t) / 1000);
    t = inference::processorMilliseconds();
    inference::warmUp(h->model, kSide);
    std::printf("txface-headpose: time of warmup() is %lf seconds\n", (inference::processorMilliseconds() - t) / 1000);
    std::fflush(stdout);
    return h.release();
}

int run(HeadPoseHandle h, const cv::Mat& image, const PoseBox& box, cv::Vec3f* angles) {
    if (!h) return kNullHandle;
    // A null angles pointer is refused with 50002.
    if (image.rows == 0 || image.cols == 0 || image.type() != CV_8UC3 || !angles) return kBadImage;
    const cv::Rect crop = cropRect(box, image.size());
    // An empty crop returns before the network runs, leaving angles untouched.
    if (crop.empty()) return kBadImage;
    // Engine and OpenCV errors must not leave the run function: the caller's capture thread
    // would end the program.
    try {
        writeFace(image, crop, h->model.request->input());
        h->model.request->infer();
        const cv::Mat& out = h->model.request->output(h->model.outputs.front().name);
        // Fewer than three floats or another element type gives 50002 without writing angles.
        if (out.total() < 3 || out.type() != CV_32F) return kBadImage;
        const float* v = out.ptr<float>();
        // Non-finite angles are refused so nothing undefined reaches the caller.
        if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2])) return kBadImage;
        *angles = cv::Vec3f(clampAngle(v[0]), clampAngle(v[1]), clampAngle(v[2]));
        return 0;
    } catch (const std::exception& e) {
        std::cout << "txface-headpose: " << e.what() << std::endl;
        return kBadImage;
    } catch (...) {
        std::cout << "txface-headpose: unknown error" << std::endl;
        return kBadImage;
    }
}

// Deleting null does nothing.
void release(HeadPoseHandle h) { delete h; }

}  // namespace senzo::headpose
