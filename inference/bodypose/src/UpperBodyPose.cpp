/*
 * Owns the model behind each handle and one frame's path through it. createHandle reads the
 * weights, loads a CPU model with seven outputs and warms it up. run checks the image, then infer
 * warps and normalises the frame, runs the model and collects the maps and the classifier.
 * readMaps turns the maps into pixels and report fills the caller's outputs.
 */
#include "bodypose/detail/UpperBodyPose.h"

#include "bodypose/detail/Posture.h"
#include "inference/Engine.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

struct UpperBodyPoseRecord {
    senzo::inference::CpuModel model;
    std::string weightsPath, text, device;
};

namespace senzo::bodypose {
namespace {

constexpr int kNullHandle = 20001;
constexpr int kLoadFailed = 20000;
constexpr int kBadImage = 60000;
constexpr int kNot43 = 60001;
constexpr int kSide = 128;
constexpr std::size_t kOutputs = 7;

// Only a failed read of the weights returns false. Errors inside loadCpuModel, such as a wrong
// output count, leave as exceptions through createHandle.
bool load(UpperBodyPoseRecord& h, const std::string& description) {
    const double start = inference::processorMilliseconds();
    std::vector<std::uint8_t> weights;
    if (!inference::readWeightsFile(h.weightsPath, weights)) {
        std::cout << "Can not open fin file." << std::endl;
        std::cout << "weights file error!" << std::endl;
        return false;
    }
    inference::CpuModelOptions options;
    options.outputCount = kOutputs;
    options.outputCountError = "This model should have 7 output";
    options.printOutputCount = true;
    options.inputSide = kSide;
    h.model = inference::loadCpuModel(description, weights.data(), weights.size(), options);
    std::cout << "init time is: " << (inference::processorMilliseconds() - start) << "ms" << std::endl;
    return true;
}

struct Result {
    PoseReading reading;
    std::int32_t bentOver = 0;
};

Result infer(UpperBodyPoseRecord& h, const cv::Mat& image) {
    writeInput(image, h.model.request->input());
    h.model.request->infer();
    PoseMaps maps;
    // The output order is fixed: 0 is keypoint heat, 1 face heat, 2 face size, 4 face offset and 5
    // keypoint offset. Output 3 is never read, and 6 is the classifier.
    std::vector<cv::Mat>* slots[6] = {&maps.keypointHeat, &maps.faceHeat,      &maps.faceSize, nullptr,
                                      &maps.faceOffset,   &maps.keypointOffset};
    for (std::size_t i = 0; i < 6; ++i)
        if (slots[i]) *slots[i] = h.model.request->channels(h.model.outputs[i].name);
    Result r;
    const cv::Mat& classifier = h.model.request->output(h.model.outputs[6].name);
    if (classifier.dims < 2 || classifier.size[1] != 2) std::cout << "error" << std::endl;
    // The classifier's second value above 0.5 sets bentOver. A classifier that is not float, or
    // has fewer than two values, leaves it 0.
    if (classifier.total() >= 2 && classifier.type() == CV_32F) r.bentOver = classifier.ptr<float>()[1] > 0.5f ? 1 : 0;
    r.reading = readMaps(maps, image.size());
    return r;
}

// The square of side s around the image's centre, scaled to kSide x kSide. Where s is a whole
// number of times kSide and the square's corner falls on a pixel (640 x 480, 1280 x 960), every
// input pixel lies on an image pixel, where the bilinear warp reads that pixel alone: it is copied.
cv::Mat warpedSquare(const cv::Mat& image) {
    // Example for 640 x 480: side is 640, left 0, top -80 and step 5. Input row y reads image row
    // 5y - 80, so input rows 0..15 and 112..127 stay black.
    const int side = std::max(image.rows, image.cols);
    const int left = (image.cols - side) / 2, top = (image.rows - side) / 2;
    if (side % kSide == 0 && (image.cols - side) % 2 == 0 && (image.rows - side) % 2 == 0) {
        const int step = side / kSide;
        cv::Mat warped(kSide, kSide, CV_8UC3, cv::Scalar::all(0));
        for (int y = 0; y < kSide; ++y) {
            const int row = top + y * step;
            if (row < 0 || row >= image.rows) continue;
            const cv::Vec3b* from = image.ptr<cv::Vec3b>(row);
            cv::Vec3b* to = warped.ptr<cv::Vec3b>(y);
            for (int x = 0; x < kSide; ++x) {
                const int col = left + x * step;
                if (col >= 0 && col < image.cols) to[x] = from[col];
            }
        }
        return warped;
    }
    const float s = static_cast<float>(side);
    const cv::Point2f c(image.cols * 0.5f, image.rows * 0.5f);
    const cv::Point2f from[3] = {c, c - cv::Point2f(0.f, s / 2), c - cv::Point2f(s / 2, s / 2)};
    const cv::Point2f to[3] = {{64.f, 64.f}, {64.f, 0.f}, {0.f, 0.f}};
    cv::Mat warped;
    cv::warpAffine(image, warped, cv::getAffineTransform(from, to), cv::Size(kSide, kSide), cv::INTER_LINEAR,
                   cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return warped;
}

}  // namespace

void writeInput(const cv::Mat& image, float* input) {
    // Scaled to 0..1 and normalised per channel: each of the 256 levels of each channel once.
    static const auto kLevels = [] {
        constexpr float kMean[3] = {0.408f, 0.447f, 0.470f}, kDeviation[3] = {0.289f, 0.274f, 0.278f};
        std::array<std::array<float, 256>, 3> levels{};
        for (int k = 0; k < 3; ++k)
            for (int v = 0; v < 256; ++v) levels[k][v] = (v * (1.f / 255.f) - kMean[k]) / kDeviation[k];
        return levels;
    }();
    const cv::Mat warped = warpedSquare(image);
    const std::uint8_t* pixels = warped.ptr<std::uint8_t>();
    // warped is freshly allocated and so continuous, which lets its bytes be walked as one flat
    // run of 128 * 128 * 3.
    for (int i = 0; i < kSide * kSide * 3; i += 3)
        for (int k = 0; k < 3; ++k) input[i + k] = kLevels[k][pixels[i + k]];
}

PoseReading readMaps(PoseMaps& maps, cv::Size image) {
    const Decoded decoded = decode(maps);
    const MapToImage toImage(image);
    PoseReading r;
    r.keypoints = toImage.keypoints(decoded.keypoints);
    r.box = squareFace(toImage.face(decoded.detection), image.width, image.height);
    // The gap is taken between the decoded map points, before they become pixels. A missing eye's
    // 0 counts as a coordinate, and with fewer than three keypoints the gap stays 0.
    if (decoded.keypoints.size() > 2) r.eyeRiseCells = std::fabs(decoded.keypoints[1].y - decoded.keypoints[2].y);
    return r;
}

void report(const PoseReading& reading, PoseBox& box, PostureCodes& codes, PostureAngles& angles,
            std::vector<PoseKeypoint>& keypoints) {
    if (reading.box) {
        box = *reading.box;
    } else {
        box.x = -1.f;
        box.y = -1.f;
    }
    keypoints.insert(keypoints.end(), reading.keypoints.begin(), reading.keypoints.end());
    // Posture reads the first seven entries of the caller's whole list, so entries passed in
    // already come first. Slots beyond the list stay zero and read as not found.
    PoseKeypoint first[7] = {};
    for (std::size_t i = 0; i < 7 && i < keypoints.size(); ++i) first[i] = keypoints[i];
    classifyPosture(first, box, reading.eyeRiseCells, codes, angles);
}

UpperBodyPoseHandle createHandle(const std::string& description, std::int32_t* status, const char* weightsPath,
                                 const char* text, const char* device) {
    if (status) *status = 0;
    // The record is owned here until the return, so a failed read or an exception from load or
    // warmUp frees it. Afterwards the caller owns it until release.
    auto h = std::make_unique<UpperBodyPoseRecord>();
    h->weightsPath = weightsPath ? weightsPath : "";
    h->text = text ? text : "";
    h->device = device ? device : "";
    std::printf("txface-UpperBodyPoseEstimation: create success");
    std::fflush(stdout);

    double t = inference::processorMilliseconds();
    if (!load(*h, description)) {
        if (status) *status = kLoadFailed;
        return nullptr;
    }
    std::printf("txface-UpperBodyPoseEstimation: time of init() is %lf seconds\n",
                (inference::processorMilliseconds() - t) / 1000);
    t = inference::processorMilliseconds();
    inference::warmUp(h->model, kSide);
    std::printf("txface-UpperBodyPoseEstimation: time of warmup() is %lf seconds\n",
                (inference::processorMilliseconds() - t) / 1000);
    std::fflush(stdout);
    return h.release();
}

int run(UpperBodyPoseHandle h, const cv::Mat& image, PoseBox* box, PostureCodes* codes, PostureAngles* angles,
        std::vector<PoseKeypoint>& keypoints, std::int32_t* bentOver) {
    if (!h) return kNullHandle;
    if (image.rows == 0 || image.cols == 0 || image.type() != CV_8UC3 || !box || !codes || !angles || !bentOver) {
        std::cout << "input image error" << std::endl;
        return kBadImage;
    }
    // The float ratio must be exactly 0.75: 480 / 640 and 960 / 1280 pass, 481 / 640 does not.
    if (static_cast<float>(image.rows) / static_cast<float>(image.cols) != 0.75f) {
        std::cout << "input image is not 4:3!" << std::endl;
        return kNot43;
    }
    Result r;
    // Engine and OpenCV errors must not leave the run function: the caller's capture thread
    // would end the program. Nothing is written before the inference has succeeded.
    try {
        r = infer(*h, image);
    } catch (const std::exception& e) {
        std::cout << "txface-UpperBodyPoseEstimation: " << e.what() << std::endl;
        return kBadImage;
    } catch (...) {
        std::cout << "txface-UpperBodyPoseEstimation: unknown error" << std::endl;
        return kBadImage;
    }
    report(r.reading, *box, *codes, *angles, keypoints);
    *bentOver = r.bentOver;
    return 0;
}

// Deleting the record frees its model too; a null handle deletes nothing.
void release(UpperBodyPoseHandle h) { delete h; }

}  // namespace senzo::bodypose
