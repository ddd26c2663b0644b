// Cost per frame on one core of the capture thread's quality step (normalise, gate, corrupted
// test) and of one full detection pass (every feature on) with the networks of the program
// folder, on the demo figure.
#include "core/Settings.h"
#include "engine/FrameDetection.h"
#include "engine/FrameQuality.h"
#include "engine/InferenceApi.h"
#include "platform/democamera/DemoFigureRender.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Program folder fixed at build time; the gate image and the model files are read from it.
const std::string kDist = SENZO_DIST_DIR;

cv::Mat demoFrameBgr(int width, int height) {
    const senzo::demofigure::Figure figure;
    cv::Mat bgr;
    // The figure comes out in RGB and is converted here, so every benchmark gets BGR pixels.
    cv::cvtColor(senzo::demofigure::renderFigure(&figure, width, height), bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

void BM_QualityStep(benchmark::State& state) {
    // One OpenCV thread, so the timing is that of one core.
    cv::setNumThreads(1);
    const cv::Mat full = demoFrameBgr(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    FrameQualityGate gate(kDist + "/shelterOff.png");
    for (auto _ : state) {
        cv::Mat normalized;
        // Normalised to 320x240 on each pass; the gate checks that copy while the corruption test
        // reads the full frame.
        framequality::normalizeFrame(full, normalized, 320, 240);
        benchmark::DoNotOptimize(gate.checkImageQuality(normalized));
        benchmark::DoNotOptimize(framequality::isCorruptedFrame(full));
    }
}
// Run at 640x480 and 1280x720 to show how the step scales with the source size.
BENCHMARK(BM_QualityStep)->Args({640, 480})->Args({1280, 720})->Unit(benchmark::kMicrosecond);

void BM_DetectionPass(benchmark::State& state) {
    cv::setNumThreads(1);
    std::int32_t status = 0;
    const std::string empty;
    CaptureState capture;
    capture.models.upperBodyPose =
        txCreateUpperBodyPoseEstimationHandle(empty, empty, &status, (kDist + "/model/model1.bin").c_str(), "", "CPU");
    capture.models.headPose = txCreateHeadPoseHandle(empty, empty, &status, "", "", "CPU");
    capture.models.eyeMouth =
        txCreateEyeMouthDetectHandle(empty, empty, &status, empty, kDist + "/model/model3.bin", "CPU", empty);
    capture.modelsReady = true;
    // All four feature flags are switched on in the process-wide settings before timing and stay
    // on afterwards.
    for (auto* flag :
         {&settings().activeSettings.distanceCalculateEnabled, &settings().activeSettings.postureCalculateEnabled,
          &settings().activeSettings.attentionCalculateEnabled, &settings().activeSettings.fatigueCalculateEnabled})
        flag->store(true);
    const cv::Mat frame = demoFrameBgr(640, 480);
    std::size_t faces = 0;
    for (auto _ : state) {
        FrameResult record;
        detectFrame(capture, frame, record);
        faces += record.poseBoxes.size();
    }
    // kAvgIterations divides the sum by the iteration count, e.g. 50 boxes over 50 passes reports
    // 1.
    state.counters["faces_per_pass"] =
        benchmark::Counter(static_cast<double>(faces), benchmark::Counter::kAvgIterations);
    // Released only after the loop, as the handles are shared by every pass.
    releaseModelHandles(capture.models);
}
BENCHMARK(BM_DetectionPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
