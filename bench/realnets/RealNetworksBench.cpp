// The desktop program's full detection pass per 640 x 480 frame with the shipped real networks,
// on one thread: upper-body pose, distance, head pose and eye/mouth on a real portrait.

#include "bodypose/Torsoval.h"
#include "distance/Spanmeter.h"
#include "eyemouth/Ocumo.h"
#include "headpose/Headrix.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <string>

namespace {

struct Models {
    UpperBodyPoseHandle pose = nullptr;
    HeadPoseHandle head = nullptr;
    EyeMouthDetectHandle eyes = nullptr;
    cv::Mat frame;

    Models()
    {
        const std::string model = std::string(SENZO_DIST_DIR) + "/model";
        std::int32_t status = 0;
        pose = txCreateUpperBodyPoseEstimationHandle("", "", &status, (model + "/model1.bin").c_str(), "", "CPU");
        head = txCreateHeadPoseHandle("", "", &status, "", "", "CPU");
        eyes = txCreateEyeMouthDetectHandle("", "", &status, "", model + "/model3.bin", "CPU", "");
        cv::cvtColor(cv::imread(std::string(SENZO_REALNETS_TEST_DATA) + "/portrait.jpg"), frame, cv::COLOR_BGR2RGB);
        std::fflush(stdout);
    }
};

Models& models()
{
    static Models m;
    return m;
}

// Returns whether a face was found (then every later step ran).
bool fullPass(Models& m)
{
    PoseBox box{-1, -1, 0, 0, 0, 0};
    PostureCodes codes;
    PostureAngles angles;
    std::vector<PoseKeypoint> keypoints;
    std::int32_t bent = 0;
    if (txFaceUpperBodyPoseEstimation(m.pose, m.frame, &box, &codes, &angles, keypoints, &bent) != 0 || box.x < 0)
        return false;
    float metres = 0.f;
    const float fov = 70.f;
    const bool adult = true;
    txGetDistanceAIO(&m.frame, &box, &metres, &fov, &adult);  // the variant that prints nothing
    cv::Vec3f head;
    txGetHeadPose(m.head, m.frame, box, &head);
    std::vector<FaceBoxPose> faces{{box.x, box.y, box.x + box.width, box.y + box.height, box.score, 2500.f, head[1],
                                    head[0], head[2]}};
    std::vector<EyeMouthBox> marks;
    std::vector<EyeMouthScores> scores;
    txFaceEyeMouthDetection(m.eyes, m.frame, faces, marks, scores);
    return true;
}

void BM_RealFullDetectionPass(benchmark::State& state)
{
    Models& m = models();
    if (!m.pose || !m.head || !m.eyes || m.frame.empty()) {
        state.SkipWithError("real networks or portrait missing");
        return;
    }
    if (!fullPass(m)) {
        state.SkipWithError("no face found in the portrait");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(fullPass(m));
    state.SetLabel("pose + distance + head + eye/mouth, 640x480, one thread (aim: about 30 ms)");
}
BENCHMARK(BM_RealFullDetectionPass)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
