// Cost of turning one 640x480 frame into a displayable image, and of drawing one demo frame.

#include "FrameRenderer.h"
#include "platform/democamera/DemoScene.h"

#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<mc::VideoMediaFrame> frame(mc::MediaFrameSourceKind kind, mc::BitmapPixelFormat format) {
    auto bmp = std::make_shared<mc::SoftwareBitmap>(format, 640, 480, mc::BitmapAlphaMode::Ignore);
    // Fills every byte with i * 7 modulo 256; Gray16 gives 640 * 480 * 2 = 614,400 bytes, Bgra8
    // twice that.
    for (std::size_t i = 0; i < bmp->byteCount(); ++i) bmp->bytes()[i] = static_cast<std::uint8_t>(i * 7);
    return std::make_shared<mc::VideoMediaFrame>(kind, bmp, mc::DepthMediaFrame{0.001, 200, 4000});
}

void display(benchmark::State& state, mc::MediaFrameSourceKind kind, mc::BitmapPixelFormat format) {
    const auto f = frame(kind, format);
    // The frame is built once before the loop, so only MakeDisplayBitmap is timed.
    for (auto _ : state) benchmark::DoNotOptimize(SDKTemplate::FrameRenderer::MakeDisplayBitmap(f));
}

// Depth and infrared share the 16-bit grey format and differ only in the source kind passed down.
void BM_DepthToDisplay(benchmark::State& s) {
    display(s, mc::MediaFrameSourceKind::Depth, mc::BitmapPixelFormat::Gray16);
}
void BM_Infrared16ToDisplay(benchmark::State& s) {
    display(s, mc::MediaFrameSourceKind::Infrared, mc::BitmapPixelFormat::Gray16);
}
void BM_ColourToDisplay(benchmark::State& s) {
    display(s, mc::MediaFrameSourceKind::Color, mc::BitmapPixelFormat::Bgra8);
}

void BM_RenderDemoFrame(benchmark::State& state) {
    demoscene::Scene scene;
    // Four bytes per pixel; the stride passed to render is one row, 640 * 4 = 2560 bytes.
    std::vector<std::uint8_t> out(640 * 480 * 4);
    for (auto _ : state) {
        demoscene::render(scene, 640, 480, out.data(), 640 * 4);
        benchmark::DoNotOptimize(out.data());
    }
}

}  // namespace

// No unit is set on these four, so they report in nanoseconds.
BENCHMARK(BM_DepthToDisplay);
BENCHMARK(BM_Infrared16ToDisplay);
BENCHMARK(BM_ColourToDisplay);
BENCHMARK(BM_RenderDemoFrame);
