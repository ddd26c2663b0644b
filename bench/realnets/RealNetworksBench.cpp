// The desktop program's full detection pass per 640 x 480 frame with the shipped real networks,
// on one thread: upper-body pose, distance, head pose and eye/mouth on a real portrait; and each
// library's run on its own. Every case runs twice in the same process: with the back end chosen
// automatically (XNNPACK where it takes the network) and with OpenCV alone.

#include "inference/testing/ProgramModels.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

using senzo::inference::testing::Detection;
using senzo::inference::testing::ProgramModels;

// The handles of one back end choice: the libraries read SENZO_INFERENCE_ENGINE when they load.
const ProgramModels& modelsFor(const std::string& engine) {
    static std::map<std::string, std::unique_ptr<ProgramModels>> sets;
    auto& set = sets[engine];
    if (!set) {
        ::setenv("SENZO_INFERENCE_ENGINE", engine.c_str(), 1);
        set = std::make_unique<ProgramModels>(std::string(SENZO_DIST_DIR) + "/model");
        ::unsetenv("SENZO_INFERENCE_ENGINE");
        std::fflush(stdout);
    }
    return *set;
}

const cv::Mat& portrait() {
    static const cv::Mat rgb = [] {
        cv::Mat bgr = cv::imread(std::string(SENZO_REALNETS_TEST_DATA) + "/portrait.jpg"), out;
        if (!bgr.empty()) cv::cvtColor(bgr, out, cv::COLOR_BGR2RGB);
        return out;
    }();
    return rgb;
}

// The models and a first pass that reached the eye/mouth step, or why not.
const ProgramModels* ready(benchmark::State& state, const std::string& engine, Detection& first) {
    const ProgramModels& models = modelsFor(engine);
    if (!models.ready() || portrait().empty()) {
        state.SkipWithError("real networks or portrait missing");
        return nullptr;
    }
    first = senzo::inference::testing::detect(models, portrait());
    if (first.eyesStatus != 0) {
        state.SkipWithError("the pass did not reach the eye/mouth step");
        return nullptr;
    }
    return &models;
}

void BM_RealFullDetectionPass(benchmark::State& state, const std::string& engine) {
    Detection first;
    const ProgramModels* models = ready(state, engine, first);
    if (!models) return;
    for (auto _ : state) benchmark::DoNotOptimize(senzo::inference::testing::detect(*models, portrait()));
    state.SetLabel("pose + distance + head + eye/mouth, 640x480, one thread (aim: at most 10 ms)");
}

void BM_RealPose(benchmark::State& state, const std::string& engine) {
    Detection first;
    const ProgramModels* models = ready(state, engine, first);
    if (!models) return;
    for (auto _ : state) {
        Detection d;
        d.status =
            txFaceUpperBodyPoseEstimation(models->pose, portrait(), &d.box, &d.codes, &d.angles, d.keypoints, &d.bent);
        benchmark::DoNotOptimize(d);
    }
}

void BM_RealHeadPose(benchmark::State& state, const std::string& engine) {
    Detection first;
    const ProgramModels* models = ready(state, engine, first);
    if (!models) return;
    for (auto _ : state) {
        cv::Vec3f angles;
        benchmark::DoNotOptimize(txGetHeadPose(models->head, portrait(), first.box, &angles));
    }
}

void BM_RealEyeMouth(benchmark::State& state, const std::string& engine) {
    Detection first;
    const ProgramModels* models = ready(state, engine, first);
    if (!models) return;
    const std::vector<FaceBoxPose> faces{{first.box.x, first.box.y, first.box.x + first.box.width,
                                          first.box.y + first.box.height, first.box.score, 2500.f, first.head[1],
                                          first.head[0], first.head[2]}};
    for (auto _ : state) {
        std::vector<EyeMouthBox> marks;
        std::vector<EyeMouthScores> scores;
        benchmark::DoNotOptimize(txFaceEyeMouthDetection(models->eyes, portrait(), faces, marks, scores));
    }
}

// Five rounds each; on a machine shared with other work the fastest round ("_min") is the figure
// to compare with the goal.
void rounds(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

#define SENZO_BOTH_ENGINES(bench)                                       \
    BENCHMARK_CAPTURE(bench, auto, std::string("auto"))->Apply(rounds); \
    BENCHMARK_CAPTURE(bench, opencv, std::string("opencv"))->Apply(rounds)

SENZO_BOTH_ENGINES(BM_RealFullDetectionPass);
SENZO_BOTH_ENGINES(BM_RealPose);
SENZO_BOTH_ENGINES(BM_RealHeadPose);
SENZO_BOTH_ENGINES(BM_RealEyeMouth);

}  // namespace

BENCHMARK_MAIN();
