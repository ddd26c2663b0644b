#pragma once
// What a picture's layout takes, counted in a width that cannot overflow: a bitmap and a
// camera's raw frame are checked against the same rule.

#include "platform/mediacapture/MediaCapture.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace mc {

// The bytes a row of `width` pixels needs. YUY2 and NV12 hold one chroma pair for every two
// pixels, so an odd width takes a whole last pair. Throws PlatformError for an unknown format.
std::int64_t rowBytes(BitmapPixelFormat format, int width);

// The bytes of a picture whose rows, in every plane, lie `stride` bytes apart (NV12: a chroma row
// for every two luma rows, the last one for a single row as well). Nothing when a dimension is
// not positive, the rows are narrower than the format needs, or the picture is larger than a
// bitmap's buffer can describe (its plane offsets and strides are 32-bit).
std::optional<std::size_t> layoutBytes(BitmapPixelFormat format, int width, int height, std::int64_t stride);

}  // namespace mc
