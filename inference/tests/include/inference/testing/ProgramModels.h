#pragma once
// The three model handles of a program folder, created through the libraries' exports as the
// desktop program does, and its per-frame sequence on one RGB frame. Header only: tests and
// benchmarks link the library set (real or demo) they mean.

#include "bodypose/Torsoval.h"
#include "distance/Spanmeter.h"
#include "eyemouth/Ocumo.h"
#include "headpose/Headrix.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace senzo::inference::testing {

struct ProgramModels {
    UpperBodyPoseHandle pose = nullptr;
    HeadPoseHandle head = nullptr;
    EyeMouthDetectHandle eyes = nullptr;

    // modelFolder: the program folder's model/ (model1.bin, model3.bin). Create prints its lines.
    explicit ProgramModels(const std::string& modelFolder) {
        std::int32_t status = 0;
        pose = txCreateUpperBodyPoseEstimationHandle("", "", &status, (modelFolder + "/model1.bin").c_str(), "", "CPU");
        if (status == 0) head = txCreateHeadPoseHandle("", "", &status, "", "", "CPU");
        if (status == 0)
            eyes = txCreateEyeMouthDetectHandle("", "", &status, "", modelFolder + "/model3.bin", "CPU", "");
    }
    ~ProgramModels() {
        txReleaseUpperBodyPoseEstimationHandle(pose);
        txReleaseHeadPoseHandle(head);
        txReleaseEyeMouthDetectHandle(eyes);
    }
    ProgramModels(const ProgramModels&) = delete;
    ProgramModels& operator=(const ProgramModels&) = delete;

    bool ready() const { return pose && head && eyes; }
};

struct Detection {
    int status = -1;  // of the pose run; the later steps run only for a face
    PoseBox box{0, 0, 0, 0, 0, 0};
    PostureCodes codes{9, 9};
    PostureAngles angles{0, 0};
    std::vector<PoseKeypoint> keypoints;
    std::int32_t bent = -1;
    int distanceStatus = -1;
    float metres = 0;
    int headStatus = -1;
    cv::Vec3f head{0, 0, 0};
    int eyesStatus = -1;
    std::vector<EyeMouthBox> marks;
    std::vector<EyeMouthScores> scores;

    bool hasClass(int cls) const {
        for (const auto& m : marks)
            if (m.classId == cls) return true;
        return false;
    }
};

// Pose; then, for a face, distance (the variant that prints nothing; 70 degrees, adult), head pose
// and eye/mouth with the head angles, as the desktop program's per-frame detection orders them.
inline Detection detect(const ProgramModels& m, const cv::Mat& rgb) {
    Detection d;
    d.status = txFaceUpperBodyPoseEstimation(m.pose, rgb, &d.box, &d.codes, &d.angles, d.keypoints, &d.bent);
    if (d.status != 0 || d.box.x < 0) return d;
    const float fov = 70.f;
    const bool adult = true;
    d.distanceStatus = txGetDistanceAIO(&rgb, &d.box, &d.metres, &fov, &adult);
    d.headStatus = txGetHeadPose(m.head, rgb, d.box, &d.head);
    std::vector<FaceBoxPose> faces{{d.box.x, d.box.y, d.box.x + d.box.width, d.box.y + d.box.height, d.box.score,
                                    2500.f, d.head[1], d.head[0], d.head[2]}};
    d.eyesStatus = txFaceEyeMouthDetection(m.eyes, rgb, faces, d.marks, d.scores);
    return d;
}

}  // namespace senzo::inference::testing
