/*
 * renderFigure paints the background, gets the marks from layoutOf and fills them back to front
 * with fillEllipse, so later marks cover earlier ones. A null figure gives the bare background.
 */
#pragma once
// Draws the demo figure into an RGB image (tests and benchmarks; the demo camera has its own).
// Header only: its users link OpenCV.

#include "platform/democamera/DemoFigure.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace senzo::demofigure {

inline void fillEllipse(cv::Mat& rgb, const Ellipse& e, Rgb colour) {
    if (!e.visible || e.halfWidth <= 0.f || e.halfHeight <= 0.f) return;
    // A square of half-side reach around the centre holds the ellipse at any rotation, and the
    // square is clipped to the image. Example: centre (10, 10) with half axes 3 and 1 scans x and
    // y from 7 to 13.
    const float reach = std::max(e.halfWidth, e.halfHeight);
    // The angle is negated so that each pixel offset is turned back into the ellipse's unrotated
    // frame.
    const float a = -e.angleDeg * 3.14159265f / 180.f;
    const int x0 = std::max(0, int(std::floor(e.centre.x - reach)));
    const int x1 = std::min(rgb.cols - 1, int(std::ceil(e.centre.x + reach)));
    const int y0 = std::max(0, int(std::floor(e.centre.y - reach)));
    const int y1 = std::min(rgb.rows - 1, int(std::ceil(e.centre.y + reach)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Offsets are measured from pixel centres, matching the inside test of the figure
            // contract.
            const float dx = x + 0.5f - e.centre.x, dy = y + 0.5f - e.centre.y;
            const float u = (dx * std::cos(a) - dy * std::sin(a)) / e.halfWidth;
            const float v = (dx * std::sin(a) + dy * std::cos(a)) / e.halfHeight;
            if (u * u + v * v <= 1.f) rgb.at<cv::Vec3b>(y, x) = cv::Vec3b(colour.r, colour.g, colour.b);
        }
}

inline cv::Mat renderFigure(const Figure* figure, int width = 640, int height = 480) {
    cv::Mat rgb(height, width, CV_8UC3, cv::Scalar(kBackground.r, kBackground.g, kBackground.b));
    if (!figure) return rgb;
    const Layout l = layoutOf(*figure);
    fillEllipse(rgb, l.leftShoulder, kShoulder);
    fillEllipse(rgb, l.rightShoulder, kShoulder);
    fillEllipse(rgb, l.face, kFace);
    fillEllipse(rgb, l.leftEar, kEar);
    fillEllipse(rgb, l.rightEar, kEar);
    fillEllipse(rgb, l.leftEye, kEye);
    fillEllipse(rgb, l.rightEye, kEye);
    fillEllipse(rgb, l.mouth, kMouth);
    return rgb;
}

}  // namespace senzo::demofigure
