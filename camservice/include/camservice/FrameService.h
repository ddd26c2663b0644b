#pragma once
// The working half of the camera frame service: the loader loop that follows the desktop
// program's requests through the frame channel, the camera thread with its watchdog, and the
// frame callback that checks each frame and hands it to the channel.

#include "camservice/Seams.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace camservice {

constexpr char kServiceName[] = "TxFrameServerSenzoService";

// Values the camera thread writes into the capture table at each start.
constexpr int kFormatBgr24 = 29;
constexpr int kStartFps = 5;
constexpr int kMinFps = 1;
constexpr int kMaxFps = 30;
constexpr std::int64_t kKeepaliveLimitSeconds = 8;
constexpr std::int64_t kStallLimitSeconds = 4;
constexpr std::chrono::milliseconds kPassWhileOff{100};
constexpr std::chrono::milliseconds kPassWhileOn{1000};
constexpr std::chrono::milliseconds kCameraPoll{1000};
constexpr std::chrono::milliseconds kRestartPause{2000};
constexpr std::chrono::milliseconds kWatchdogPeriod{10000};
constexpr int kMinSourceWidth = 320;
constexpr int kMinSourceHeight = 240;

class FrameService {
public:
    FrameService(ServiceChannel& channel, CaptureApi capture, ServiceClock& clock, Console& console);
    ~FrameService();  // stops a running capture
    FrameService(const FrameService&) = delete;
    FrameService& operator=(const FrameService&) = delete;

    std::atomic<bool> running{false};  // the service running flag

    // ThreadFunctionLoader: begin, passes while running, end. Returns the thread's end code.
    int loaderThread();
    // Steps before the loop; false (end code 1) when the request event cannot be created.
    bool loaderBegin();
    // One pass; false when the keep-alive is lost (the loop ends).
    bool loaderPass();
    void loaderEnd();

    bool startCapture(FrameSink* sink);
    void stopCapture();
    void setCaptureFps(int fps);
    bool captureRunning() const { return captureRunning_; }

    // One test of the watchdog, after its sleep: sets the restart flag on a stall.
    void watchdogTest();
    bool restartRequested() const { return restart_; }

    // The frame callback's work (onCameraFrame forwards here).
    void onFrame(const std::uint8_t* data, std::uint64_t size, int width, int height, std::int64_t timestamp);
    static void onCameraFrame(const std::uint8_t* data, std::uint64_t size, std::int32_t width, std::int32_t height,
                              std::int64_t timestamp);
    // The same for a frame not yet converted (when the capture library offers it): it is looked
    // at where it lies and written into the channel only when the channel has room for it.
    void onFrameView(const CaptureFrameView* frame);
    static void onCameraFrameView(const CaptureFrameView* frame);

    // The user session is ending.
    void sessionEnding();

    std::int64_t lastFrameTime() const { return lastFrameTime_; }

private:
    // A frame as the callback sees it: pixels to look at (3 or 4 bytes a pixel, blue first; null
    // when the frame is not whole), and its 24-bit bytes, given or to be written.
    struct Arrival {
        const std::uint8_t* pixels;
        int bytesPerPixel;
        std::size_t stride;
        int width;
        int height;
        std::int64_t timestamp;
        const std::uint8_t* bgr;  // the 24-bit bytes when they exist already
        FrameSink::Writer write;  // otherwise: writes them
    };
    void handOver(const Arrival& frame);
    void registerFrameCallback();
    void cameraCaptureThread();
    void frameWatchdogThread();
    void printLine(const std::string& text);

    ServiceChannel& channel_;
    const CaptureApi capture_;
    ServiceClock& clock_;
    Console& console_;

    std::atomic<bool> captureRunning_{false};
    std::atomic<bool> restart_{false};
    std::atomic<std::int64_t> lastFrameTime_{0};
    std::atomic<FrameSink*> sink_{nullptr};
    std::mutex threadMutex_;  // guards camera_ between startCapture and stopCapture
    std::thread camera_;

    // Loader state across passes.
    std::uint32_t startSeconds_ = 0;  // monotonic seconds at the loader's begin
    int lastCameraStatus_ = 0;
    std::chrono::milliseconds pause_ = kPassWhileOff;
};

// Mean of the three channels over the five test regions, or a negative value when the frame
// is too small for them (under 20 x 20). Rows are `stride` bytes of 3 or 4 bytes a pixel (blue,
// green, red first).
double exposureLevel(const std::uint8_t* pixels, int width, int height, int bytesPerPixel, std::size_t stride);

}  // namespace camservice
