// One frame hand-off through the channel (add + get, both under the mutex) for the two frame
// sizes the service delivers, reported as frames per second and as a ratio to a plain copy of
// the same bytes.
#include "framechannel/FrameChannel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

double plainCopyNanoseconds(std::vector<std::uint8_t>& from, std::vector<std::uint8_t>& to) {
    constexpr int kRounds = 50;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void BM_HandOff(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const auto names = framechannel::ChannelNames::withTag("bench-" + std::to_string(getpid()));
    auto channel = framechannel::FrameChannel::open(names);
    if (!channel) {
        state.SkipWithError("cannot map the frame section");
        return;
    }
    const std::uint64_t size = static_cast<std::uint64_t>(width) * height * 3;
    std::vector<std::uint8_t> frame(size, 0x5A);
    std::vector<std::uint8_t> out(2592 * 1944 * 3);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        channel->addImage(frame.data(), size, width, height, 1);
        std::uint64_t got = out.size(), ts = 0;
        int w = 0, h = 0;
        benchmark::DoNotOptimize(channel->getImage(out.data(), &got, &w, &h, &ts));
    }
    const double handOffNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // One hand-off is two copies (into the section and out of it).
    state.counters["ratio_to_plain_copy"] = handOffNs / plainCopyNanoseconds(frame, out);
    channel.reset();
    platform::SharedSegment::unlink(names.section);
    platform::SharedSegment::unlink(names.mutex);
}

BENCHMARK(BM_HandOff)->Args({640, 480})->Args({1280, 720})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
