#pragma once
// Camgrab: the capture library behind the camera frame service. A configuration table of
// sixteen integers filled before a start, one capture pipeline at a time on a worker thread of
// the library, one frame callback, and the frame reader's status.

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CAMGRAB_EXPORT __attribute__((visibility("default")))

// Indexes of the configuration table (1 to 16; 3, 4 and 10 are reserved).
enum {
    CCC_LOG_LEVEL = 1,
    CCC_ERROR = 2,  // 1 after an element failed to initialise in the last build
    CCC_DEVICE = 5,
    CCC_SRC_WIDTH = 6,  // get_config refreshes it from the last frame while a pipeline exists
    CCC_SRC_HEIGHT = 7,
    CCC_SRC_FPS = 8,
    CCC_SRC_FORMAT = 9,
    CCC_OUT_WIDTH = 11,
    CCC_OUT_HEIGHT = 12,
    CCC_OUT_FPS = 13,  // at least 1; fixed when a pipeline is built
    CCC_OUT_FORMAT = 14,
    CCC_KEEP_SIZE = 15,  // non-zero: frames keep the camera's size
    CCC_DSHOW_STEP = 16,
};

// Receives one frame: `size` bytes of pixels valid only during the call, the frame's size in
// pixels and its capture time in milliseconds. The slot is emptied before each delivery: a
// callback that wants the next frame registers itself again (allowed from inside the call).
typedef void (*CaptureFrameCallback)(const uint8_t* data, uint64_t size, int32_t width, int32_t height,
                                     int64_t timestamp);

// A frame handed over before its last conversion, for a receiver that wants the delivered
// pixels written where it keeps them (the frame channel) instead of in the library's buffer:
// `pixels` are the bytes the frame is made of (code 34 or 32: blue, green, red, alpha; 29:
// blue, green, red), valid only during the call; the frame as delivered is width x height in
// `size` bytes (24-bit for the service's configuration). write_frame writes those bytes.
typedef struct CaptureFrameView {
    const uint8_t* pixels;
    int32_t code;
    int32_t stride;  // bytes per row of pixels
    int32_t width;
    int32_t height;
    uint64_t size;
    int64_t timestamp;
    const void* context;  // the library's
} CaptureFrameView;
typedef void (*CaptureFrameViewCallback)(const CaptureFrameView* frame);

// Stores a value (indexes outside 1 to 16 are ignored); it takes effect at its next use.
CAMGRAB_EXPORT void config_camera(int index, int value);
// Keeps a copy of the text for index 5; other indexes are ignored.
CAMGRAB_EXPORT void config_camera_sz(int index, const char* text);
// The stored value; 0 for indexes outside 1 to 16.
CAMGRAB_EXPORT int get_config(int index);
// Always an empty text owned by the library.
CAMGRAB_EXPORT const char* get_config_sz(void);
// Fills the one callback slot (null empties it).
CAMGRAB_EXPORT void register_callback(CaptureFrameCallback callback);
// Fills the same slot with a view callback (null empties it); the rules are those of
// register_callback.
CAMGRAB_EXPORT void register_view_callback(CaptureFrameViewCallback callback);
// During a view callback: writes the frame's `size` delivered bytes to dst (converting them
// there, the only time they are); false when capacity is short or the frame cannot be written.
CAMGRAB_EXPORT bool write_frame(const CaptureFrameView* frame, uint8_t* dst, uint64_t capacity);
// Builds the pipeline on the caller's thread and starts the worker; false when a worker runs
// already or the build fails (CCC_ERROR is then 1).
CAMGRAB_EXPORT bool start_camera_pipeline(void);
// Tears the pipeline down and waits for the worker. Never from inside the frame callback.
CAMGRAB_EXPORT void stop_camera_pipeline(void);
// The frame reader's status, forwarded unchanged.
CAMGRAB_EXPORT int get_camera_status(void);

#undef CAMGRAB_EXPORT

#ifdef __cplusplus
}
#endif
