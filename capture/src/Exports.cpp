// The exports.

#include "FrameReaderSource.h"
#include "Pipeline.h"

namespace {
using camgrab::library;

// Configuration indices run from 1 to 16; others are ignored by setters and read as 0.
bool validIndex(int index) { return index >= 1 && index <= 16; }
}  // namespace

extern "C" {

void config_camera(int index, int value) {
    if (validIndex(index)) library().table[index] = value;
}

void config_camera_sz(int index, const char* text) {
    if (index != CCC_DEVICE) return;
    auto& lib = library();
    std::lock_guard<std::mutex> lock(lib.textMutex);
    // A null text is stored as an empty name, under textMutex.
    lib.deviceName = text ? text : "";
}

int get_config(int index) {
    if (!validIndex(index)) return 0;
    auto& lib = library();
    // Width and height are refreshed from the current source on each read, so the table returns
    // the last delivered size.
    if (index == CCC_SRC_WIDTH || index == CCC_SRC_HEIGHT) {
        // Only the short lock: this runs inside the frame callback with the pipeline mutex held.
        std::lock_guard<std::mutex> lock(lib.publishMutex);
        if (lib.currentSource)
            lib.table[index] =
                index == CCC_SRC_WIDTH ? lib.currentSource->lastWidth() : lib.currentSource->lastHeight();
    }
    return lib.table[index];
}

const char* get_config_sz(void) { return ""; }

void register_callback(CaptureFrameCallback callback) {
    auto& lib = library();
    // Registering either callback clears the other, so at most one is set.
    lib.viewCallback = nullptr;
    lib.callback = callback;
}

void register_view_callback(CaptureFrameViewCallback callback) {
    auto& lib = library();
    lib.callback = nullptr;
    lib.viewCallback = callback;
}

bool write_frame(const CaptureFrameView* frame, uint8_t* dst, uint64_t capacity) {
    return camgrab::writeDelivered(frame, dst, capacity);
}

bool start_camera_pipeline(void) {
    auto& lib = library();
    std::lock_guard<std::mutex> lock(lib.controlMutex);
    // A worker not yet joined means a pipeline is still running, so a second start is refused.
    if (lib.worker.joinable()) return false;
    if (!camgrab::buildPipeline()) return false;
    lib.running = true;
    // running is set before the thread starts, so the loop sees it from its first pass.
    lib.worker = std::thread(camgrab::cameraCaptureLoop);
    return true;
}

void stop_camera_pipeline(void) {
    auto& lib = library();
    std::lock_guard<std::mutex> lock(lib.controlMutex);
    if (!lib.worker.joinable()) return;
    // The pipeline is torn down before the join. After the join the thread is no longer joinable,
    // so a later start is accepted.
    camgrab::teardownPipeline();
    lib.worker.join();
}

int get_camera_status(void) { return GetMCStatus(); }

}  // extern "C"
