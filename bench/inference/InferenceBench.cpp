// Time per 640 x 480 frame of each inference run function on one thread, with networks of
// realistic size, and the whole per-frame sequence against the one-second frame budget.

#include "bodypose/detail/UpperBodyPose.h"
#include "distance/Spanmeter.h"
#include "eyemouth/detail/EyeMouth.h"
#include "headpose/detail/HeadPose.h"
#include "inference/testing/Networks.h"
#include "platform/democamera/DemoFigureRender.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace nets = senzo::inference::testing;

namespace {

// One frame per second; budget_share divides the measured frame time by this.
constexpr double kFrameBudgetMs = 1000.0;

// The handles and the rendered frame are shared by all benchmarks through models().
struct Models {
    UpperBodyPoseHandle pose = nullptr;
    HeadPoseHandle head = nullptr;
    EyeMouthDetectHandle eyes = nullptr;
    cv::Mat frame;

    Models() {
        std::int32_t status = 0;
        pose = senzo::bodypose::createHandle(nets::description("torsoval_shaped"), &status,
                                             nets::weightsPath("torsoval_shaped").c_str(), "", "CPU");
        // The head network's weights are passed from memory as data and size, while pose and
        // eye/mouth are given paths.
        const auto w = nets::weights("headrix_shaped");
        head = senzo::headpose::createHandle(nets::description("headrix_shaped"), w.data(), w.size(), &status, "", "",
                                             "CPU");
        eyes = senzo::eyemouth::createHandle(nets::description("ocumo_shaped"), nets::weightsPath("ocumo_shaped"));
        const senzo::demofigure::Figure figure;
        frame = senzo::demofigure::renderFigure(&figure);
        // Flushes anything printed while loading before the benchmark report is written.
        std::fflush(stdout);
    }
};

Models& models() {
    // Built on the first call, which each benchmark makes before its loop, so loading never falls
    // inside a timed loop.
    static Models m;
    return m;
}

// One fixed face box feeds the head, eye/mouth and distance runs.
const PoseBox kFace{243, 125, 153, 153, 152, 1};

int runPose(Models& m, PoseBox& box) {
    PostureCodes codes;
    PostureAngles angles;
    std::vector<PoseKeypoint> keypoints;
    std::int32_t bent = 0;
    // Returns run's status; the codes, angles, keypoints and bent flag are thrown away.
    return senzo::bodypose::run(m.pose, m.frame, &box, &codes, &angles, keypoints, &bent);
}

int runHead(Models& m, cv::Vec3f& angles) { return senzo::headpose::run(m.head, m.frame, kFace, &angles); }

int runEyes(Models& m, const cv::Vec3f& angles) {
    // The box becomes corner form, here 243 + 153 = 396 and 125 + 153 = 278, and the angles go in
    // as elements 1, 0 and 2.
    std::vector<FaceBoxPose> faces{{kFace.x, kFace.y, kFace.x + kFace.width, kFace.y + kFace.height, kFace.score,
                                    2500.f, angles[1], angles[0], angles[2]}};
    std::vector<EyeMouthBox> boxes;
    std::vector<EyeMouthScores> scores;
    return senzo::eyemouth::run(m.eyes, m.frame, faces, boxes, scores);
}

int runDistance(Models& m, float& metres) {
    // Field of view 70 and adult are fixed for every distance run.
    const float fov = 70.f;
    const bool adult = true;
    // The high-resolution variant prints nothing, which keeps the report readable.
    return txGetDistanceAIO(&m.frame, &kFace, &metres, &fov, &adult);
}

void BM_UpperBodyPose(benchmark::State& state) {
    Models& m = models();
    for (auto _ : state) {
        PoseBox box{};
        benchmark::DoNotOptimize(runPose(m, box));
    }
}

void BM_HeadPose(benchmark::State& state) {
    Models& m = models();
    for (auto _ : state) {
        cv::Vec3f angles;
        benchmark::DoNotOptimize(runHead(m, angles));
    }
}

void BM_EyeMouth(benchmark::State& state) {
    Models& m = models();
    // cv::Vec3f() is all zeros, so this run gets zero angles, unlike the full sequence.
    for (auto _ : state) benchmark::DoNotOptimize(runEyes(m, cv::Vec3f()));
}

void BM_Distance(benchmark::State& state) {
    Models& m = models();
    for (auto _ : state) {
        float metres = 0.f;
        benchmark::DoNotOptimize(runDistance(m, metres));
    }
}

// Runs pose, distance and head pose, then eye/mouth with the angles head pose just produced.
void BM_FullFrameSequence(benchmark::State& state) {
    Models& m = models();
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PoseBox box{};
        cv::Vec3f angles;
        float metres = 0.f;
        benchmark::DoNotOptimize(runPose(m, box));
        benchmark::DoNotOptimize(runDistance(m, metres));
        benchmark::DoNotOptimize(runHead(m, angles));
        benchmark::DoNotOptimize(runEyes(m, angles));
        // Wall time of the four runs, summed apart from the library's own timing for the counters
        // below.
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Share of the one-second frame budget one frame takes (below 1 keeps up).
    const double frameMs = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0.0;
    // For example, 450 ms summed over 3 iterations gives frame_ms 150 and budget_share 0.15.
    state.counters["frame_ms"] = frameMs;
    state.counters["budget_share"] = frameMs / kFrameBudgetMs;
}

}  // namespace

BENCHMARK(BM_UpperBodyPose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadPose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EyeMouth)->Unit(benchmark::kMillisecond);
// Distance is reported in microseconds, the other runs in milliseconds.
BENCHMARK(BM_Distance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFrameSequence)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
