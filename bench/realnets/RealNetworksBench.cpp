// The desktop program's full detection pass per 640 x 480 frame with the shipped real networks,
// on one thread: upper-body pose, distance, head pose and eye/mouth on a real portrait.

#include "inference/testing/ProgramModels.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <string>

namespace {

using senzo::inference::testing::ProgramModels;

void BM_RealFullDetectionPass(benchmark::State& state)
{
    static const ProgramModels models(std::string(SENZO_DIST_DIR) + "/model");
    std::fflush(stdout);
    cv::Mat frame;
    const cv::Mat bgr = cv::imread(std::string(SENZO_REALNETS_TEST_DATA) + "/portrait.jpg");
    if (!models.ready() || bgr.empty()) {
        state.SkipWithError("real networks or portrait missing");
        return;
    }
    cv::cvtColor(bgr, frame, cv::COLOR_BGR2RGB);
    if (senzo::inference::testing::detect(models, frame).eyesStatus != 0) {
        state.SkipWithError("the pass did not reach the eye/mouth step");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(senzo::inference::testing::detect(models, frame));
    state.SetLabel("pose + distance + head + eye/mouth, 640x480, one thread (aim: about 30 ms)");
}
BENCHMARK(BM_RealFullDetectionPass)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
