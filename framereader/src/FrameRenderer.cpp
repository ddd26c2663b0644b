/*
 * Turns captured frames into caller callbacks: DeliverFrame hands the locked raw bitmap to the raw
 * callback, then builds a displayable bitmap through MakeDisplayBitmap and reports only its size
 * to the converted callback. Colour passes through as premultiplied BGRA, while infrared and depth
 * go row by row through MapBitmapRows into two 1024-entry pseudo-colour tables built from one
 * nine-stop ramp. A pair of thread-locals marks the frame being delivered so HoldFrame can keep
 * its bitmap alive past the callback. Status codes record frames without a picture, unsupported
 * kinds and handled frames.
 */
#include "FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace SDKTemplate {
namespace {

// One ramp stop; RampColour packs a into the top byte and b into the lowest, matching Pixel.
struct Stop {
    int a, r, g, b;
};
// Nine stops give eight equal intervals over [0, 1]; RampColour blends the two stops bounding the
// interval x falls in.
constexpr Stop kStops[9] = {{255, 127, 0, 0},   {255, 255, 0, 0},     {255, 255, 127, 0},
                            {255, 255, 255, 0}, {255, 127, 255, 127}, {255, 0, 255, 255},
                            {255, 0, 127, 255}, {255, 0, 0, 255},     {255, 0, 0, 127}};

struct Tables {
    ColourTable depth{};
    ColourTable infrared{};
    // Index i samples x = i / 1024, so the last entry sits at 1023/1024. The infrared table runs
    // the ramp backwards and steeply: (1 - x)^12 is 1 at index 0 and already below 0.5 by about
    // index 58.
    Tables() {
        for (int i = 0; i < 1024; ++i) {
            const float x = static_cast<float>(i) / 1024.f;
            depth[i] = RampColour(x);
            infrared[i] = RampColour(std::pow(1.f - x, 12.f));
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// Built when the library is loaded, read-only afterwards.
[[maybe_unused]] const Tables& builtAtLoad = tables();

void putPixel(std::uint8_t* out, int x, Pixel p) { std::memcpy(out + 4 * static_cast<std::size_t>(x), &p, 4); }

int tableIndex(float i) {
    // Clamped in float before converting: NaN and infinities never reach the integer conversion.
    if (!(i >= 0.f)) return 0;
    // Values past the table's end take the last entry; an infrared value of 65535 maps to 1024 and
    // becomes 1023.
    if (i > 1023.f) return 1023;
    return static_cast<int>(i);
}

void debugMessage(const char* text) { std::fprintf(stderr, "%s\r\n", text); }

}  // namespace

Pixel RampColour(float x) {
    // a picks the interval and f the 0 to 255 weight inside it: x = 0.3 gives 2.4, so stops 2 and
    // 3 with f = 102. At x = 1, a = 8 is clamped to k = 7 while f is 0, giving stop 7 exactly.
    const int a = static_cast<int>(x * 8.f);
    const int k = std::clamp(a, 0, 7);
    const int f = static_cast<int>((x * 8.f - static_cast<float>(a)) * 255.f);
    const Stop& s0 = kStops[k];
    const Stop& s1 = kStops[k + 1];
    // Integer blend per channel; the byte mask keeps each channel within its own eight bits before
    // shifting.
    auto mix = [&](int c0, int c1) { return static_cast<Pixel>((c0 * (255 - f) + c1 * f) / 255) & 0xFF; };
    return mix(s0.b, s1.b) | (mix(s0.g, s1.g) << 8) | (mix(s0.r, s1.r) << 16) | (mix(s0.a, s1.a) << 24);
}

const ColourTable& DepthColourTable() { return tables().depth; }
const ColourTable& InfraredColourTable() { return tables().infrared; }

void depthRow(int width, const std::uint8_t* in, std::uint8_t* out, float scale, std::uint32_t minDepth,
              std::uint32_t maxDepth) {
    // Without a usable range (zero minimum, maximum not above it, non-finite scale) the
    // arithmetic has no meaning: every pixel stays zero.
    const bool usable = minDepth > 0 && maxDepth > minDepth && std::isfinite(scale);
    // Depth is mapped by inverse distance: t = (1/d - 1/dmin) / (1/dmax - 1/dmin) is 0 at the
    // minimum and 1 at the maximum. With scale 0.001, min 500 and max 4500, a raw 1000 (1 m) gives
    // t = 0.5625, t squared about 0.316, index 324.
    const float near = usable ? 1.f / (scale * static_cast<float>(minDepth)) : 0.f;
    const float span = usable ? 1.f / (scale * static_cast<float>(maxDepth)) - near : 0.f;
    const ColourTable& table = DepthColourTable();
    for (int x = 0; x < width; ++x) {
        std::uint16_t v;
        std::memcpy(&v, in + 2 * static_cast<std::size_t>(x), 2);
        const float d = static_cast<float>(v) * scale;
        // A raw zero carries no reading and is written as pixel 0, all four bytes zero.
        if (!usable || d == 0.f) {
            putPixel(out, x, 0);
            continue;
        }
        const float t = (1.f / d - near) / span;
        putPixel(out, x, table[tableIndex(t * t * 1024.f)]);
    }
}

void infrared16Row(int width, const std::uint8_t* in, std::uint8_t* out) {
    const ColourTable& table = InfraredColourTable();
    for (int x = 0; x < width; ++x) {
        std::uint16_t v;
        std::memcpy(&v, in + 2 * static_cast<std::size_t>(x), 2);
        // Scales the full 16-bit range onto the 1024 entries; the 8-bit row below does the same
        // over 0 to 255.
        putPixel(out, x, table[tableIndex(static_cast<float>(v) / 65535.f * 1024.f)]);
    }
}

void infrared8Row(int width, const std::uint8_t* in, std::uint8_t* out) {
    const ColourTable& table = InfraredColourTable();
    for (int x = 0; x < width; ++x) putPixel(out, x, table[tableIndex(static_cast<float>(in[x]) / 255.f * 1024.f)]);
}

namespace {
// The bitmap whose buffer a raw-frame callback on this thread is reading.
thread_local const std::shared_ptr<mc::SoftwareBitmap>* tDelivering = nullptr;
// Set only while DeliverFrame is inside the raw callback; tDelivering points at DeliverFrame's
// local shared_ptr, valid just for that span.
thread_local const std::uint8_t* tDeliveringData = nullptr;
}  // namespace

std::shared_ptr<mc::SoftwareBitmap> deliveredBitmap(const std::uint8_t* data) {
    // Both the thread and the exact buffer start must match, so another thread or a pointer into
    // the middle of the frame gets null. The returned shared_ptr copy is what keeps the bitmap
    // alive for a hold.
    if (!tDelivering || !data || data != tDeliveringData) return nullptr;
    return *tDelivering;
}

void FrameRenderer::DeliverFrame(const mc::FrameRef& frame) const {
    if (!frame) {
        setStatus(kFrameWithoutPicture);
        return;
    }
    if (raw_) {
        const auto& video = frame->VideoFrame();
        const auto bitmap = video ? video->Bitmap() : nullptr;
        // Without a bitmap the early return skips the converted callback too.
        if (!bitmap) {
            setStatus(kFrameWithoutPicture);
            return;
        }
        auto buffer = bitmap->LockBuffer(mc::BitmapBufferAccessMode::Read);
        tDelivering = &bitmap;
        tDeliveringData = buffer->data();
        // Clears the thread-locals on every way out of the raw callback, an exception included, so
        // a later HoldFrame on this thread cannot reach a finished frame.
        struct Done {
            ~Done() { tDelivering = nullptr, tDeliveringData = nullptr; }
        } done;
        raw_(user_, static_cast<std::uint32_t>(bitmap->PixelWidth()), static_cast<std::uint32_t>(bitmap->PixelHeight()),
             static_cast<std::int32_t>(bitmap->pixelFormat()), buffer->data(), buffer->capacity());
        // Unlocked only after the callback returns, since data points into this lock's buffer.
        buffer->Close();
    }
    if (converted_) {
        // The display bitmap is built only to learn its size and is dropped at once; nothing is
        // reported when building it fails.
        if (auto image = MakeDisplayBitmap(frame->VideoFrame()))
            converted_(user_, static_cast<std::uint32_t>(image->PixelWidth()),
                       static_cast<std::uint32_t>(image->PixelHeight()), 1, nullptr, 0);
    }
    // Reached even when no converted image could be made.
    setStatus(kFrameHandled);
}

std::string FrameRenderer::ReaderSubtypeForKind(mc::MediaFrameSourceKind kind, const mc::FormatPtr& format) {
    switch (kind) {
    // Colour readers are always asked for Bgra8; infrared and depth keep the source's own subtype
    // only when it is one of the accepted ones, else an empty string.
    case mc::MediaFrameSourceKind::Color: return mc::MediaEncodingSubtypes::Bgra8;
    case mc::MediaFrameSourceKind::Infrared:
        if (format && (mc::equalsIgnoreCase(format->subtype, mc::MediaEncodingSubtypes::L8) ||
                       mc::equalsIgnoreCase(format->subtype, mc::MediaEncodingSubtypes::L16)))
            return format->subtype;
        return {};
    case mc::MediaFrameSourceKind::Depth:
        if (format && mc::equalsIgnoreCase(format->subtype, mc::MediaEncodingSubtypes::D16)) return format->subtype;
        return {};
    // Only this case touches the status; an empty result for infrared or depth leaves it
    // unchanged.
    default: setStatus(kKindNotSupported); return {};
    }
}

std::shared_ptr<mc::SoftwareBitmap> FrameRenderer::MakeDisplayBitmap(
    const std::shared_ptr<mc::VideoMediaFrame>& frame) {
    if (!frame) {
        setStatus(kFrameWithoutPicture);
        return nullptr;
    }
    const auto bitmap = frame->Bitmap();
    if (!bitmap) return nullptr;
    const auto format = bitmap->pixelFormat();
    switch (frame->sourceKind()) {
    case mc::MediaFrameSourceKind::Color:
        if (format != mc::BitmapPixelFormat::Bgra8) {
            debugMessage("Color format should have been Bgra8.");
            return nullptr;
        }
        // An already premultiplied bitmap is copied rather than returned, so the caller gets a
        // separate bitmap either way.
        if (bitmap->alphaMode() == mc::BitmapAlphaMode::Premultiplied) return bitmap->Copy();
        return mc::SoftwareBitmap::Convert(bitmap, mc::BitmapPixelFormat::Bgra8, mc::BitmapAlphaMode::Premultiplied);
    case mc::MediaFrameSourceKind::Infrared:
        if (format == mc::BitmapPixelFormat::Gray16) return MapBitmapRows(bitmap, infrared16Row);
        if (format == mc::BitmapPixelFormat::Gray8) return MapBitmapRows(bitmap, infrared8Row);
        debugMessage("Infrared format should have been Gray8 or Gray16.");
        return nullptr;
    case mc::MediaFrameSourceKind::Depth: {
        if (format != mc::BitmapPixelFormat::Gray16) {
            debugMessage("Depth format in unexpected format.");
            return nullptr;
        }
        // Without depth metadata the default-constructed values reach depthRow, whose range check
        // decides whether anything is drawn.
        const mc::DepthMediaFrame depth = frame->depthMediaFrame().value_or(mc::DepthMediaFrame{});
        const float scale = static_cast<float>(depth.depthScaleInMeters);
        const std::uint32_t lo = depth.minReliableDepth, hi = depth.maxReliableDepth;
        return MapBitmapRows(bitmap, [scale, lo, hi](int w, const std::uint8_t* in, std::uint8_t* out) {
            depthRow(w, in, out, scale, lo, hi);
        });
    }
    default: setStatus(kKindNotSupported); return nullptr;
    }
}

std::shared_ptr<mc::SoftwareBitmap> FrameRenderer::MapBitmapRows(const std::shared_ptr<mc::SoftwareBitmap>& input,
                                                                 const RowFunction& row) {
    const int height = input->PixelHeight();
    const int width = input->PixelWidth();
    // Every row is written whole below.
    auto output = mc::SoftwareBitmap::CreateForWriting(mc::BitmapPixelFormat::Bgra8, width, height,
                                                       mc::BitmapAlphaMode::Premultiplied);
    auto in = input->LockBuffer(mc::BitmapBufferAccessMode::Read);
    auto out = output->LockBuffer(mc::BitmapBufferAccessMode::Write);
    // Strides are read separately because input and output rows may be padded differently; width
    // counts pixels, not bytes.
    const int inStride = in->GetPlaneDescription(0).Stride;
    const int outStride = out->GetPlaneDescription(0).Stride;
    const std::uint8_t* src = in->data();
    std::uint8_t* dst = out->data();
    for (int y = 0; y < height; ++y)
        row(width, src + static_cast<std::size_t>(y) * inStride, dst + static_cast<std::size_t>(y) * outStride);
    // Both locks are closed before the new bitmap is returned.
    out->Close();
    in->Close();
    return output;
}

}  // namespace SDKTemplate
