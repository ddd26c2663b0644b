#pragma once
// Float to integer steps of the model libraries. A network or a caller can hand any float; a
// value that is not finite or does not fit must never reach a cast (undefined behaviour), and
// the libraries then report "not found" instead of a made-up box.

#include <opencv2/core/types.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace senzo::inference {

// The value truncated toward zero, or nothing when it is not finite or outside the int range.
inline std::optional<int> truncatedInt(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double whole = std::trunc(value);
    if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(whole);
}

// The part of the rectangle (left, top, width, height) inside the image, computed without
// overflow; empty when they do not meet.
inline cv::Rect insideImage(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                            const cv::Size& image) {
    const std::int64_t x0 = std::max<std::int64_t>(left, 0), y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t x1 = std::min<std::int64_t>(left + width, image.width);
    const std::int64_t y1 = std::min<std::int64_t>(top + height, image.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return cv::Rect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
}

}  // namespace senzo::inference
