/*
 * Runs the per-frame detections on a normalised BGR frame and fills one FrameResult for the GUI.
 * detectFrame converts the frame to RGB and runs the upper-body pose step only when the models are
 * ready and some feature needs them. A found box is smoothed against the previous one and feeds
 * the distance and head pose steps, while the eye and mouth step runs with or without a box. The
 * pose output buffers and the last box are file-level state, shared between calls without a lock.
 */
#include "engine/FrameDetection.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/InferenceApi.h"

#include <opencv2/imgproc.hpp>
#include <cmath>

namespace {
constexpr float kSmoothingPixels = 10.0f;
constexpr float kEyeMouthReserved = 2500.0f;
constexpr int kClosedEye = 1;
constexpr int kOpenMouth = 2;

// Output buffers of the pose call, reused on every frame.
PostureCodes gPoseTiltClasses{};
PostureAngles gPoseTiltAngles{};
PoseBox gLastPoseBox{};

// A negative box.x after a zero status also counts as nobody. The tilt fields are copied only on
// success, so a failed call leaves the record's -1 classes in place.
bool detectUpperBodyPose(UpperBodyPoseHandle handle, const cv::Mat& rgb, PoseBox& box, FrameResult& record) {
    std::vector<PoseKeypoint> keypoints;
    std::int32_t bentOver = 0;
    const int status =
        inferenceApi().upperBodyPose(handle, rgb, &box, &gPoseTiltClasses, &gPoseTiltAngles, keypoints, &bentOver);
    if (status != 0 || box.x < 0.0f) return false;
    record.headTiltClass = gPoseTiltClasses.headTilt;
    record.headTiltAngle = gPoseTiltAngles.headTilt;
    record.shoulderTiltClass = gPoseTiltClasses.shoulderTilt;
    record.shoulderTiltAngle = gPoseTiltAngles.shoulderTilt;
    record.leaningForward = bentOver != 0;
    return true;
}

bool detectDistance(const cv::Mat& rgb, const PoseBox& box, FrameResult& record) {
    float metres = 0.0f;
    const float fov = gCameraFovDegrees;
    const bool adult = settings().adultMode.load();
    const auto& call = gHighResolutionCamera ? inferenceApi().distanceAio : inferenceApi().distance;
    if (call(&rgb, &box, &metres, &fov, &adult) != 0) return false;
    // The call reports metres, so 0.55 is stored as 55 cm.
    record.distanceCm = metres * 100.0f;
    return true;
}

bool detectHeadPose(HeadPoseHandle handle, const cv::Mat& rgb, const PoseBox& box, FrameResult& record) {
    // Seeded from the record's values, which start at zero, and copied back even when the call
    // fails.
    cv::Vec3f angles(record.headPose[0], record.headPose[1], record.headPose[2]);
    const int status = inferenceApi().headPose(handle, rgb, box, &angles);
    for (int i = 0; i < 3; ++i) record.headPose[i] = angles[i];
    return status == 0;
}

bool detectEyeMouth(EyeMouthDetectHandle handle, const cv::Mat& rgb, const PoseBox& box, FrameResult& record) {
    std::vector<FaceBoxPose> faces;
    std::vector<EyeMouthBox> boxes;
    std::vector<EyeMouthScores> scores;
    if (box.x < 0.0f) {
        // Still counted by the library as a frame without a usable face.
        inferenceApi().eyeMouth(handle, rgb, faces, boxes, scores);
        return false;
    }
    // Passes the box in corner form: x 100, y 50, width 200 and height 240 become 100, 50, 300,
    // 290. The head pose values follow in the order second, first, third of the record's array.
    faces.push_back(FaceBoxPose{box.x, box.y, box.x + box.width, box.y + box.height, box.score, kEyeMouthReserved,
                                record.headPose[1], record.headPose[0], record.headPose[2]});
    if (inferenceApi().eyeMouth(handle, rgb, faces, boxes, scores) != 0) return false;
    // eyesOpen starts true in detectFrame, so any closed-eye box turns it false, and any
    // open-mouth box marks a yawn; boxes of other classes change nothing.
    for (const EyeMouthBox& found : boxes) {
        if (found.classId == kClosedEye) record.eyesOpen = false;
        if (found.classId == kOpenMouth) record.yawning = true;
    }
    // Only the first entry's scores are read, matching the single face passed in.
    if (!scores.empty()) {
        record.headPoseScore = scores[0].headTurned;
        record.eyeClosedScore = scores[0].eyeClosed;
        record.yawnScore = scores[0].yawn;
    }
    return true;
}
}  // namespace

PoseBox& lastPoseBox() { return gLastPoseBox; }

bool anyDetectionEnabled(const CaptureState& state) {
    return state.guideRate.load() || settings().activeSettings.distanceCalculateEnabled.load() ||
           settings().activeSettings.postureCalculateEnabled.load() ||
           settings().activeSettings.attentionCalculateEnabled.load() ||
           settings().activeSettings.fatigueCalculateEnabled.load();
}

void smoothPoseBox(PoseBox& box) {
    if (box.x < 0.0f) return;
    // Only x is compared. Within 10 pixels, the previous box is reused whole: an old x of 100
    // keeps the old box for a new x of 105, while a new x of 112 is kept and remembered.
    if (std::fabs(gLastPoseBox.x - box.x) < kSmoothingPixels)
        box = gLastPoseBox;
    else
        gLastPoseBox = box;
}

void detectFrame(const CaptureState& state, const cv::Mat& frame, FrameResult& record) {
    cv::Mat rgb;
    cv::cvtColor(frame, rgb, cv::COLOR_BGR2RGB);
    // Starts as nobody, so the eye and mouth step sees no face when the pose step is skipped or
    // finds no one.
    PoseBox box{-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    record.eyesOpen = true;
    record.yawning = false;
    // The acquire load pairs with the release store in markModelsReady, so handles written before
    // the flag was set are visible here.
    if (state.modelsReady.load(std::memory_order_acquire) && anyDetectionEnabled(state)) {
        const ModelHandles& models = state.models;
        if (detectUpperBodyPose(models.upperBodyPose, rgb, box, record)) {
            smoothPoseBox(box);
            record.poseBoxes.push_back(box);
            if (state.guideRate.load() || settings().activeSettings.distanceCalculateEnabled.load())
                detectDistance(rgb, box, record);
            if (settings().activeSettings.attentionCalculateEnabled.load())
                detectHeadPose(models.headPose, rgb, box, record);
        } else {
            box.x = -1.0f;  // a non-zero status may have left anything in the box
        }
        if (settings().activeSettings.fatigueCalculateEnabled.load()) detectEyeMouth(models.eyeMouth, rgb, box, record);
    }
    // The RGB image goes into the record even when no detection ran, and processed is set in every
    // case.
    record.image = rgb;
    record.processed = true;
}

void detectAndQueue(const CaptureState& state, const cv::Mat& frame, int status) {
    FrameResult record;
    detectFrame(state, frame, record);
    record.imageStatus = status;
    gFrameResultQueue.push(record);
}

void releaseModelHandles(ModelHandles& models) {
    txReleaseHeadPoseHandle(models.headPose);
    txReleaseUpperBodyPoseEstimationHandle(models.upperBodyPose);
    txReleaseEyeMouthDetectHandle(models.eyeMouth);
    models = ModelHandles();
}
