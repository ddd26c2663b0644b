// Cost per 1280x720 frame of the converter (32-bit to 24-bit colour) against a plain copy of the
// same bytes, and of the source's copy into a pooled buffer.

#include "Elements.h"
#include "FrameReaderSource.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace camgrab;

// Every benchmark here uses this size; at 4 bytes per pixel one frame is 1280 * 720 * 4 =
// 3,686,400 bytes.
constexpr int kWidth = 1280, kHeight = 720;

std::vector<std::uint8_t> bgraFrame() {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kWidth) * kHeight * 4);
    // Byte i holds i * 7 truncated to 8 bits, e.g. byte 40 holds 280 - 256 = 24, so the frame is
    // not uniform.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    return bytes;
}

void BM_ConvertBgraToBgr(benchmark::State& state) {
    auto bytes = bgraFrame();
    Senzo44 converter;
    ConverterParams p{kCodeBgr24, kPoolBufferSize};
    // Set up once outside the timed loop, so only push and pull are measured.
    converter.init(&p);
    FrameHandle f;
    f.kind = kFrameKind;
    // The header points into bytes, so that vector must outlive the loop.
    f.header = Senzo33{kCodeBgra32, bytes.data(), bytes.size(), kWidth, kHeight, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(converter.push(f));
        FrameHandle out;
        converter.pull(out);
        benchmark::DoNotOptimize(out.header.pixels);
    }
    // Counts the 32-bit input bytes, the same count BM_PlainCopy reports, so the two throughputs
    // compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_PlainCopy(benchmark::State& state) {
    auto bytes = bgraFrame();
    std::vector<std::uint8_t> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        // Keeps the copy from being dropped as a store nobody reads.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_SourceCopyIntoPool(benchmark::State& state) {
    auto bytes = bgraFrame();
    Pipeline pipeline;
    pipeline.pool = std::make_unique<PreAllocBuffers>();
    auto* source = new FrameReaderSource;
    source->pipeline = &pipeline;
    pipeline.elements.emplace_back(source);
    SourceParams params;
    params.pacingRate = 0;
    source->prepare(params);
    for (auto _ : state) {
        // Each iteration copies the frame in, pulls it back out and releases the handle, so
        // handles do not pile up across iterations.
        FrameReaderSource::onRawFrame(source, kWidth, kHeight, 87, bytes.data(),
                                      static_cast<std::uint32_t>(bytes.size()));
        FrameHandle out;
        source->pull(out);
        releaseHandle(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_ConvertBgraToBgr)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SourceCopyIntoPool)->Unit(benchmark::kMicrosecond);

}  // namespace
