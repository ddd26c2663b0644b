// The desktop program's full detection pass per 640 x 480 frame with the shipped real networks,
// on one thread: upper-body pose, distance, head pose and eye/mouth on a real portrait; and each
// library's run on its own. Every case runs twice in the same process: with the back end chosen
// automatically (XNNPACK where it takes the network) and with OpenCV alone.
//
// The full pass is also set against the one-core multiply-add floor measured in the same run: the
// time one core would need for the multiply-adds of the pass's convolutions at its best rate of
// fused multiply-adds. Its counter "x_floor" is the pass's CPU time over that floor.

#include "inference/Engine.h"
#include "inference/testing/Networks.h"
#include "inference/testing/ProgramModels.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// --- the one-core multiply-add floor ------------------------------------------------------------

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Independent chains of fused multiply-adds, enough of them to keep every multiply-add unit busy
// whatever its latency; each chain settles at 1 (x * m + a with a = 1 - m), so no value overflows
// or turns subnormal. Returns the sum so that nothing is left out.
#if defined(__x86_64__)
__attribute__((target("avx512f"))) float chains512(long loops) {
    constexpr int kChains = 16;
    const __m512 m = _mm512_set1_ps(0.999999f), a = _mm512_set1_ps(1.0f - 0.999999f);
    __m512 x[kChains];
    for (auto& v : x) v = _mm512_set1_ps(0.5f);
    for (long i = 0; i < loops; ++i)
#pragma GCC unroll 16
        for (auto& v : x) v = _mm512_fmadd_ps(v, m, a);
    __m512 sum = x[0];
    for (int k = 1; k < kChains; ++k) sum = _mm512_add_ps(sum, x[k]);
    float lanes[16];
    _mm512_storeu_ps(lanes, sum);
    float total = 0.f;
    for (float v : lanes) total += v;
    return total;
}

__attribute__((target("avx2,fma"))) float chains256(long loops) {
    constexpr int kChains = 12;  // 16 registers, two of them constants
    const __m256 m = _mm256_set1_ps(0.999999f), a = _mm256_set1_ps(1.0f - 0.999999f);
    __m256 x[kChains];
    for (auto& v : x) v = _mm256_set1_ps(0.5f);
    for (long i = 0; i < loops; ++i)
#pragma GCC unroll 12
        for (auto& v : x) v = _mm256_fmadd_ps(v, m, a);
    __m256 sum = x[0];
    for (int k = 1; k < kChains; ++k) sum = _mm256_add_ps(sum, x[k]);
    float lanes[8];
    _mm256_storeu_ps(lanes, sum);
    float total = 0.f;
    for (float v : lanes) total += v;
    return total;
}
#endif

struct FmaRate {
    double perSecond = 0;
    const char* how = "";
};

// One core's rate at its best: the fastest of several short runs in the widest vectors the
// processor has (other work on the machine can only slow a run down).
FmaRate measureFmaRate() {
    float (*run)(long) = nullptr;
    double perLoop = 0;
    FmaRate rate;
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx512f")) {
        run = chains512;
        perLoop = 16 * 16;
        rate.how = "AVX-512";
    } else if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
        run = chains256;
        perLoop = 12 * 8;
        rate.how = "AVX2";
    }
#endif
    if (!run) return rate;
    constexpr long kLoops = 4'000'000;
    volatile float sink = 0.f;
    for (int i = 0; i < 15; ++i) {
        const double start = threadSeconds();
        sink = sink + run(kLoops);
        const double seconds = threadSeconds() - start;
        if (seconds > 0) rate.perSecond = std::max(rate.perSecond, kLoops * perLoop / seconds);
    }
    return rate;
}

// Multiply-adds of one full pass: the three networks once each.
double passMultiplyAdds() {
    double total = 0;
    for (const char* name : {"torsoval_real", "headrix_real", "ocumo_real"}) {
        const std::string base = std::string(SENZO_REALNETS_DIR) + "/" + name;
        const std::string blob = senzo::inference::testing::readNetworkFile(base + ".bin");
        total += senzo::inference::Network::read(senzo::inference::testing::readNetworkFile(base + ".onnxtxt"),
                                                 reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size())
                     ->multiplyAdds();
    }
    return total;
}

struct Floor {
    double seconds = 0;
    std::string text;
};

const Floor& passFloor() {
    static const Floor floor = [] {
        Floor f;
        const FmaRate rate = measureFmaRate();
        const double work = passMultiplyAdds();
        char text[160];
        if (rate.perSecond > 0 && work > 0) {
            f.seconds = work / rate.perSecond;
            std::snprintf(text, sizeof text, "floor %.2f ms: %.1f M multiply-adds at %.1f G/s (%s, one core)",
                          f.seconds * 1e3, work / 1e6, rate.perSecond / 1e9, rate.how);
        } else {
            std::snprintf(text, sizeof text, "no floor: no fused multiply-add rate measured here");
        }
        f.text = text;
        return f;
    }();
    return floor;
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
    const Floor& floor = passFloor();
    const double start = threadSeconds();
    for (auto _ : state) benchmark::DoNotOptimize(senzo::inference::testing::detect(*models, portrait()));
    // CPU time per pass over the floor.
    const double perPass =
        (threadSeconds() - start) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    if (floor.seconds > 0) state.counters["x_floor"] = perPass / floor.seconds;
    state.SetLabel("pose + distance + head + eye/mouth, 640x480, one thread (aim: at most 10 ms); " + floor.text);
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
// to compare with the goal, and medians over several runs are the figures to compare between two
// versions.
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
