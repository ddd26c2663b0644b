#pragma once
// The end of the frame path: hands each frame's bitmap to the caller's raw callback and tells the
// converted callback about a displayable image (colour as premultiplied BGRA, infrared and depth
// in pseudo-colour).

#include "Common.h"

#include "platform/mediacapture/MediaCapture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace SDKTemplate {

// A BGRA pixel as one little-endian word: blue in the lowest byte, alpha in the highest.
using Pixel = std::uint32_t;
using ColourTable = std::array<Pixel, 1024>;

Pixel RampColour(float x);
const ColourTable& DepthColourTable();
const ColourTable& InfraredColourTable();

// Row functions: pixel count, input row, output row of BGRA pixels.
void depthRow(int width, const std::uint8_t* in, std::uint8_t* out, float scale, std::uint32_t minDepth,
              std::uint32_t maxDepth);
void infrared16Row(int width, const std::uint8_t* in, std::uint8_t* out);
void infrared8Row(int width, const std::uint8_t* in, std::uint8_t* out);

// Inside a raw-frame callback on this thread: the bitmap being delivered, when data is its
// buffer; null otherwise.
std::shared_ptr<mc::SoftwareBitmap> deliveredBitmap(const std::uint8_t* data);

class FrameRenderer {
public:
    FrameRenderer(void* user, FrameCallback raw, FrameCallback converted)
        : user_(user), raw_(raw), converted_(converted) {}

    void DeliverFrame(const mc::FrameRef& frame) const;

    static std::string ReaderSubtypeForKind(mc::MediaFrameSourceKind kind, const mc::FormatPtr& format);
    static std::shared_ptr<mc::SoftwareBitmap> MakeDisplayBitmap(const std::shared_ptr<mc::VideoMediaFrame>& frame);

    using RowFunction = std::function<void(int, const std::uint8_t*, std::uint8_t*)>;
    static std::shared_ptr<mc::SoftwareBitmap> MapBitmapRows(const std::shared_ptr<mc::SoftwareBitmap>& input,
                                                             const RowFunction& row);

private:
    void* user_;
    FrameCallback raw_;
    FrameCallback converted_;
};

}  // namespace SDKTemplate
