#pragma once
// The face box the upper-body pose library finds; read by the head pose, eye/mouth and distance
// libraries and by the desktop program.

#include <cstddef>

extern "C" {

// x, y, width, height: squared face box in image pixels (whole numbers); faceWidth: detected
// face width in pixels before squaring; score: face-centre heatmap value (0 to 1).
// Nobody found: x = y = -1.
struct PoseBox {
    float x;
    float y;
    float width;
    float height;
    float faceWidth;
    float score;
};

}  // extern "C"

static_assert(sizeof(PoseBox) == 24, "PoseBox crosses library boundaries: six floats, no padding");
static_assert(offsetof(PoseBox, faceWidth) == 16 && offsetof(PoseBox, score) == 20, "PoseBox layout");

#if defined(__GNUC__)
#define SENZO_INFERENCE_EXPORT __attribute__((visibility("default")))
#else
#define SENZO_INFERENCE_EXPORT
#endif
