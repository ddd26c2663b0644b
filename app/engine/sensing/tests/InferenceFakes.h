/*
 * Swaps recording fakes into the process-wide inferenceApi() table when constructed and puts the
 * saved table back when destroyed, so the fakes last exactly as long as the object. Each fake call
 * appends its name to calls, and joined() turns that into one space-separated trace. poseX,
 * poseStatus and distanceStatus steer the answers the fakes give. The box each distance call
 * receives and the faces each eye/mouth call receives are kept for later checks.
 */
#pragma once
// Recording stand-ins for the inference libraries, installed into inferenceApi() for one test.

#include "engine/CaptureState.h"
#include "engine/InferenceApi.h"

#include <string>
#include <vector>

struct RecordingInference {
    std::vector<std::string> calls;
    std::vector<PoseBox> distanceBoxes;  // the box each distance call received
    float poseX = 100.0f;                // -1: nobody found
    int poseStatus = 0;
    int distanceStatus = 0;
    std::vector<FaceBoxPose> lastFaces;
    // Member initialisers run before the constructor body, so this copy holds the table as it was
    // before any fake was installed.
    InferenceApi saved = inferenceApi();

    RecordingInference() {
        InferenceApi& api = inferenceApi();
        api.upperBodyPose = [this](UpperBodyPoseHandle, const cv::Mat& image, PoseBox* box, PostureCodes* codes,
                                   PostureAngles* angles, std::vector<PoseKeypoint>& keypoints, std::int32_t* bent) {
            // A frame without three channels is recorded as "pose?", so a test can spot a wrong
            // image format.
            calls.push_back(image.channels() == 3 ? "pose" : "pose?");
            // A non-zero status is returned at once, leaving the box, codes, angles and keypoints
            // unwritten.
            if (poseStatus != 0) return poseStatus;
            *box = PoseBox{poseX, poseX < 0 ? -1.0f : 50.0f, 120, 120, 100, 0.9f};
            *codes = PostureCodes{poseX < 0 ? -1 : 0, poseX < 0 ? -1 : 2};
            *angles = PostureAngles{88.0f, 7.5f};
            keypoints.assign(7, PoseKeypoint{1, 1, 1});
            *bent = 1;
            return 0;
        };
        // Builds one fake for both distance entries; they differ only in the name they record.
        auto distance = [this](const char* name) {
            return [this, name](const cv::Mat*, const PoseBox* box, float* metres, const float*, const bool*) {
                calls.push_back(name);
                distanceBoxes.push_back(*box);
                // Metres are written only on success, so a failing status leaves the caller's
                // value untouched.
                if (distanceStatus == 0) *metres = 0.5f;
                return distanceStatus;
            };
        };
        api.distance = distance("distance");
        api.distanceAio = distance("distanceAio");
        api.headPose = [this](HeadPoseHandle, const cv::Mat&, const PoseBox&, cv::Vec3f* angles) {
            calls.push_back("head");
            *angles = cv::Vec3f(10, 20, 30);
            return 0;
        };
        api.eyeMouth = [this](EyeMouthDetectHandle, const cv::Mat&, const std::vector<FaceBoxPose>& faces,
                              std::vector<EyeMouthBox>& boxes, std::vector<EyeMouthScores>& scores) {
            // The face count becomes part of the trace, for example "eyemouth(2)" for two faces.
            calls.push_back("eyemouth(" + std::to_string(faces.size()) + ")");
            lastFaces = faces;
            boxes = {EyeMouthBox{0, 0, 5, 5, 0.9f, 1}, EyeMouthBox{0, 0, 5, 5, 0.8f, 2}};
            scores = {EyeMouthScores{11, 22, 33}};
            return 0;
        };
    }
    ~RecordingInference() { inferenceApi() = saved; }

    // For example, calls {"pose", "distance"} give "pose distance".
    std::string joined() const {
        std::string out;
        for (const std::string& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }
};
