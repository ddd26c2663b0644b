/*
 * Exercises FrameRenderer's conversion of camera frames into displayable BGRA pixels. The colour
 * ramp feeds the depth and infrared lookup tables. The per-row converters index those tables and
 * are driven row by row by MapBitmapRows. MakeDisplayBitmap picks a converter by source kind and
 * pixel format. DeliverFrame hands the raw bitmap and the converted one to the two callbacks.
 * Failures are reported through the shared status read by slots().status, so tests reset it with
 * setStatus before checking.
 */
#include "FrameRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace SDKTemplate;

namespace {

// Packs a pixel with blue in the lowest byte and alpha in the highest, the layout the tables use.
Pixel argb(int a, int r, int g, int b) {
    return static_cast<Pixel>(b) | (static_cast<Pixel>(g) << 8) | (static_cast<Pixel>(r) << 16) |
           (static_cast<Pixel>(a) << 24);
}

// The output starts as 0xDEADBEEF so any pixel the row function fails to write shows up as a
// mismatch. The 16-bit inputs are handed over as raw bytes.
std::vector<Pixel> runRow(const std::function<void(int, const std::uint8_t*, std::uint8_t*)>& row,
                          const std::vector<std::uint16_t>& values) {
    std::vector<Pixel> out(values.size(), 0xDEADBEEF);
    row(static_cast<int>(values.size()), reinterpret_cast<const std::uint8_t*>(values.data()),
        reinterpret_cast<std::uint8_t*>(out.data()));
    return out;
}

std::shared_ptr<mc::VideoMediaFrame> frameOf(mc::MediaFrameSourceKind kind, std::shared_ptr<mc::SoftwareBitmap> bmp,
                                             std::optional<mc::DepthMediaFrame> depth = std::nullopt) {
    return std::make_shared<mc::VideoMediaFrame>(kind, std::move(bmp), depth);
}

// Global because the callbacks are plain function pointers with no capture. Only DeliverFrame uses
// them, so their sizes there start from zero.
struct Calls {
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t, bool, std::uint32_t>> raw, converted;
};
Calls calls;
void raw(void*, std::uint32_t w, std::uint32_t h, std::int32_t f, std::uint8_t* d, std::uint32_t s) {
    calls.raw.emplace_back(w, h, f, d != nullptr, s);
}
void converted(void*, std::uint32_t w, std::uint32_t h, std::int32_t f, std::uint8_t* d, std::uint32_t s) {
    calls.converted.emplace_back(w, h, f, d != nullptr, s);
}

}  // namespace

TEST(FrameRendererTables, RampColourStopsAndBlends) {
    EXPECT_EQ(RampColour(0.f), argb(255, 127, 0, 0));
    EXPECT_EQ(RampColour(1.f), argb(255, 0, 0, 255));      // k clamped to 7, f = 0
    // With eight segments each 1/8 wide, 0.0625 lies halfway through the first one.
    EXPECT_EQ(RampColour(0.0625f), argb(255, 190, 0, 0));  // halfway 0..1: f = 127
    EXPECT_EQ(RampColour(0.999f), argb(255, 0, 0, 128));   // approaching stop 8
    EXPECT_EQ(DepthColourTable()[0], argb(255, 127, 0, 0));
    // Table index i corresponds to ramp position i/1024, so index 512 is RampColour(0.5).
    EXPECT_EQ(DepthColourTable()[512], RampColour(0.5f));
    EXPECT_EQ(InfraredColourTable()[0], argb(255, 0, 0, 255));  // RampColour(1)
    // The infrared table runs the ramp the other way, from its far stop down to its start.
    EXPECT_EQ(InfraredColourTable()[1023], argb(255, 127, 0, 0));
}

TEST(FrameRendererTables, InfraredRows) {
    const auto ir16 = runRow(infrared16Row, {0, 65535, 32768});
    EXPECT_EQ(ir16[0], InfraredColourTable()[0]);
    // 32768 is half of full scale, hence index 512.
    EXPECT_EQ(ir16[1], InfraredColourTable()[1023]);  // index 1024 clamped
    EXPECT_EQ(ir16[2], InfraredColourTable()[512]);
    std::vector<std::uint8_t> eight = {0, 255, 128};
    std::vector<Pixel> out(3);
    infrared8Row(3, eight.data(), reinterpret_cast<std::uint8_t*>(out.data()));
    EXPECT_EQ(out[0], InfraredColourTable()[0]);
    EXPECT_EQ(out[1], InfraredColourTable()[1023]);
    // 128 maps to 514, which is consistent with 128 × 1024 / 255 ≈ 514.
    EXPECT_EQ(out[2], InfraredColourTable()[514]);
}

TEST(FrameRendererTables, DepthRowsIncludingRangesWithoutMeaning) {
    // Binds the depth scale and the minimum and maximum so depthRow fits the runRow signature.
    auto depth = [](float s, std::uint32_t lo, std::uint32_t hi) {
        return [=](int w, const std::uint8_t* in, std::uint8_t* out) { depthRow(w, in, out, s, lo, hi); };
    };
    const auto normal = runRow(depth(0.001f, 500, 4000), {0, 500, 4000, 250});
    EXPECT_EQ(normal[0], 0u);                        // no depth: transparent black
    EXPECT_EQ(normal[1], DepthColourTable()[0]);     // near end: dark red
    EXPECT_EQ(normal[2], DepthColourTable()[1023]);  // far end, index 1024 clamped
    EXPECT_EQ(normal[3], DepthColourTable()[1023]);  // nearer than the range climbs again, clamped

    struct Case {
        const char* name;
        float scale;
        std::uint32_t lo, hi;
    };
    // For each of these, every pixel must come out transparent black, including values at the
    // range ends and 65535.
    const Case meaningless[] = {
        {"zero minimum", 0.001f, 0, 4000},
        {"maximum equals minimum", 0.001f, 500, 500},
        {"maximum below minimum", 0.001f, 500, 400},
        {"infinite scale", std::numeric_limits<float>::infinity(), 500, 4000},
        {"NaN scale", std::numeric_limits<float>::quiet_NaN(), 500, 4000},
    };
    for (const Case& c : meaningless) {
        SCOPED_TRACE(c.name);
        for (Pixel p : runRow(depth(c.scale, c.lo, c.hi), {1, 500, 4000, 65535})) EXPECT_EQ(p, 0u);
    }
}

TEST(FrameRenderer, ReaderSubtypeForKind) {
    auto fmt = [](const char* subtype) {
        auto f = std::make_shared<mc::MediaFrameFormat>();
        f->subtype = subtype;
        return mc::FormatPtr(f);
    };
    using K = mc::MediaFrameSourceKind;
    setStatus(0);
    // Colour always asks the reader for ARGB32, whatever subtype the source offers.
    EXPECT_EQ(FrameRenderer::ReaderSubtypeForKind(K::Color, fmt("NV12")), "ARGB32");
    // Infrared keeps an 8- or 16-bit gray subtype as given, even in lower case. Any other subtype
    // yields an empty string.
    EXPECT_EQ(FrameRenderer::ReaderSubtypeForKind(K::Infrared, fmt("l8")), "l8");
    EXPECT_EQ(FrameRenderer::ReaderSubtypeForKind(K::Infrared, fmt("L16")), "L16");
    EXPECT_EQ(FrameRenderer::ReaderSubtypeForKind(K::Infrared, fmt("NV12")), "");
    EXPECT_EQ(FrameRenderer::ReaderSubtypeForKind(K::Depth, fmt("D16")), "D16");
    EXPECT_EQ(FrameRenderer::ReaderSubtypeForKind(K::Depth, fmt("L16")), "");
    EXPECT_EQ(slots().status.load(), 0);
    EXPECT_EQ(FrameRenderer::ReaderSubtypeForKind(K::Custom, fmt("NV12")), "");
    // An unsupported kind yields an empty subtype and sets status 4.
    EXPECT_EQ(slots().status.load(), 4);
}

TEST(FrameRenderer, MapBitmapRowsWalksThePlaneStrides) {
    // A 10-pixel Gray8 row occupies 16 bytes, so each row has 6 bytes of padding.
    auto in =
        std::make_shared<mc::SoftwareBitmap>(mc::BitmapPixelFormat::Gray8, 10, 3, mc::BitmapAlphaMode::Ignore, 16);
    std::vector<std::ptrdiff_t> inOffsets, outOffsets;
    const std::uint8_t* inBase = in->bytes();
    const std::uint8_t* outBase = nullptr;
    auto out = FrameRenderer::MapBitmapRows(in, [&](int w, const std::uint8_t* i, std::uint8_t* o) {
        EXPECT_EQ(w, 10);
        if (!outBase) outBase = o;
        inOffsets.push_back(i - inBase);
        outOffsets.push_back(o - outBase);
    });
    EXPECT_EQ(inOffsets, (std::vector<std::ptrdiff_t>{0, 16, 32}));
    // Input rows advance by the 16-byte stride, not the 10-byte width. Output rows advance 40
    // bytes, which is 10 Bgra8 pixels of 4 bytes.
    EXPECT_EQ(outOffsets, (std::vector<std::ptrdiff_t>{0, 40, 80}));
    EXPECT_EQ(out->pixelFormat(), mc::BitmapPixelFormat::Bgra8);
    EXPECT_EQ(out->alphaMode(), mc::BitmapAlphaMode::Premultiplied);
}

TEST(FrameRenderer, MakeDisplayBitmap) {
    using K = mc::MediaFrameSourceKind;
    // Built with the default alpha mode; it comes back as a separate copy with identical bytes.
    auto premultiplied = std::make_shared<mc::SoftwareBitmap>(mc::BitmapPixelFormat::Bgra8, 2, 1);
    std::memset(premultiplied->bytes(), 0x80, premultiplied->byteCount());
    auto copy = FrameRenderer::MakeDisplayBitmap(frameOf(K::Color, premultiplied));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, premultiplied);
    EXPECT_EQ(std::memcmp(copy->bytes(), premultiplied->bytes(), 8), 0);  // copied as it is

    auto straight =
        std::make_shared<mc::SoftwareBitmap>(mc::BitmapPixelFormat::Bgra8, 1, 1, mc::BitmapAlphaMode::Straight);
    // Straight alpha 128: blue 200 × 128 / 255 ≈ 100.4, so about 100 after premultiplying, while
    // alpha stays 128.
    const std::uint8_t px[4] = {200, 100, 50, 128};
    std::memcpy(straight->bytes(), px, 4);
    auto converted = FrameRenderer::MakeDisplayBitmap(frameOf(K::Color, straight));
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->alphaMode(), mc::BitmapAlphaMode::Premultiplied);
    EXPECT_NEAR(converted->bytes()[0], 100, 1);
    EXPECT_EQ(converted->bytes()[3], 128);

    auto nv12 = std::make_shared<mc::SoftwareBitmap>(mc::BitmapPixelFormat::Nv12, 2, 2);
    auto gray16 = std::make_shared<mc::SoftwareBitmap>(mc::BitmapPixelFormat::Gray16, 2, 2);
    auto gray8 = std::make_shared<mc::SoftwareBitmap>(mc::BitmapPixelFormat::Gray8, 2, 2);
    ::testing::internal::CaptureStderr();
    // A format mismatch returns null and writes one line ending in "\r\n" to stderr.
    EXPECT_FALSE(FrameRenderer::MakeDisplayBitmap(frameOf(K::Color, nv12)));
    EXPECT_FALSE(FrameRenderer::MakeDisplayBitmap(frameOf(K::Infrared, nv12)));
    EXPECT_FALSE(FrameRenderer::MakeDisplayBitmap(frameOf(K::Depth, gray8)));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Color format should have been Bgra8.\r\nInfrared format should have been Gray8 or Gray16.\r\n"
              "Depth format in unexpected format.\r\n");
    EXPECT_TRUE(FrameRenderer::MakeDisplayBitmap(frameOf(K::Infrared, gray8)));
    EXPECT_TRUE(FrameRenderer::MakeDisplayBitmap(frameOf(K::Infrared, gray16)));
    // A depth frame needs Gray16 together with its scale and range.
    EXPECT_TRUE(FrameRenderer::MakeDisplayBitmap(frameOf(K::Depth, gray16, mc::DepthMediaFrame{0.001, 500, 4000})));
    EXPECT_FALSE(FrameRenderer::MakeDisplayBitmap(frameOf(K::Color, nullptr)));

    setStatus(0);
    // An unsupported kind returns null and sets status 4. A null frame sets 6.
    EXPECT_FALSE(FrameRenderer::MakeDisplayBitmap(frameOf(K::Image, gray8)));
    EXPECT_EQ(slots().status.load(), 4);
    EXPECT_FALSE(FrameRenderer::MakeDisplayBitmap(nullptr));
    EXPECT_EQ(slots().status.load(), 6);
}

TEST(FrameRenderer, DeliverFrame) {
    using K = mc::MediaFrameSourceKind;
    // A colour frame in another pixel format: raw runs, no converted image, status 1.
    auto nv12 = std::make_shared<mc::SoftwareBitmap>(mc::BitmapPixelFormat::Nv12, 4, 2, mc::BitmapAlphaMode::Ignore, 8);
    const FrameRenderer both(nullptr, raw, converted);
    ::testing::internal::CaptureStderr();
    both.DeliverFrame(std::make_shared<mc::MediaFrameReference>(K::Color, nullptr, frameOf(K::Color, nv12)));
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(calls.raw.size(), 1u);
    EXPECT_EQ(calls.raw[0], std::make_tuple(4u, 2u, 103, true, 8u * 3));
    EXPECT_TRUE(calls.converted.empty());
    EXPECT_EQ(slots().status.load(), 1);

    // Raw only: a frame without a video part or without a bitmap gives 6 and nothing else.
    const FrameRenderer rawOnly(nullptr, raw, nullptr);
    rawOnly.DeliverFrame(std::make_shared<mc::MediaFrameReference>(K::Color, nullptr, nullptr));
    EXPECT_EQ(slots().status.load(), 6);
    rawOnly.DeliverFrame(nullptr);
    EXPECT_EQ(slots().status.load(), 6);
    // Neither null case reaches the raw callback, so the count stays at one.
    EXPECT_EQ(calls.raw.size(), 1u);

    // Converted only: 6 inside MakeDisplayBitmap, then 1 at the end.
    const FrameRenderer convertedOnly(nullptr, nullptr, converted);
    convertedOnly.DeliverFrame(std::make_shared<mc::MediaFrameReference>(K::Color, nullptr, nullptr));
    EXPECT_EQ(slots().status.load(), 1);
    auto bgra = std::make_shared<mc::SoftwareBitmap>(mc::BitmapPixelFormat::Bgra8, 6, 5);
    convertedOnly.DeliverFrame(std::make_shared<mc::MediaFrameReference>(K::Color, nullptr, frameOf(K::Color, bgra)));
    ASSERT_EQ(calls.converted.size(), 1u);
    // The converted callback is reported with the 6 × 5 size, format 1, a null pointer and zero
    // length.
    EXPECT_EQ(calls.converted[0], std::make_tuple(6u, 5u, 1, false, 0u));
}
