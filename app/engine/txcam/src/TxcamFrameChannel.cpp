/*
 * Adapts the FrameChannel interface to the Txcam functions: each override forwards its arguments
 * and returns the result unchanged.
 */
#include "engine/TxcamFrameChannel.h"

#include "framechannel/Txcam.h"

namespace {
class TxcamFrameChannel : public FrameChannel {
public:
    bool startCamera() override { return TxcamStartCamera(); }
    bool stopCamera() override { return TxcamStopCamera(); }
    void setFps(int fps) override { TxcamSetFPS(fps); }
    int procReady() override { return TxcamGetProcReady(); }
    bool getImage(void* dst, std::uint64_t* size, int* width, int* height, std::uint64_t* timestamp) override {
        return TxcamGetImage(dst, size, width, height, timestamp);
    }
    int backendStatus() override { return TxcamGetBackendStatus(); }
    int blockStartStatus() override { return TxcamGetBlockStartStatus(); }
};
}  // namespace

// The function-local static gives one channel per process, built on the first call and shared by
// every caller.
FrameChannel& txcamFrameChannel() {
    static TxcamFrameChannel channel;
    return channel;
}
