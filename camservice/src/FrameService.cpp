/*
 * Runs the camera side of the frame service. The loader loop checks the channel once a pass: it
 * ends when the keep-alive is more than 8 seconds old, forwards a requested frame rate, and starts
 * or stops the camera thread when the channel's camera status changes. The camera thread sets up
 * the capture table, starts the pipeline and registers a frame callback; its watchdog thread sets
 * restart_ after more than 4 seconds without a handed-over frame, and the camera thread then stops
 * the pipeline, pauses and starts it again. The static callbacks reach the service through
 * gService, check that the frame is whole, log its exposure and pass its bytes to the sink,
 * cropped to 640 x 480 when keep-size is off.
 */
#include "camservice/FrameService.h"

#include <algorithm>
#include <vector>

namespace camservice {
namespace {

// The capture library's callback has no user pointer: it reaches the one service this way.
std::atomic<FrameService*> gService{nullptr};

// Bounds on the mean channel value from exposureLevel; a level between them logs nothing.
constexpr double kUnderExposed = 30.0;
constexpr double kOverExposed = 220.0;
constexpr int kCropWidth = 640;
constexpr int kCropHeight = 480;

// Sums blue, green and red over a size x size square with its top-left pixel at (left, top); there
// is no bounds check, so the caller must keep the square inside the frame.
std::uint64_t regionSum(const std::uint8_t* pixels, int bytesPerPixel, std::size_t stride, int left, int top,
                        int size) {
    std::uint64_t sum = 0;
    for (int y = top; y < top + size; ++y) {
        const std::uint8_t* px = pixels + static_cast<std::size_t>(y) * stride +
                                 static_cast<std::size_t>(left) * static_cast<std::size_t>(bytesPerPixel);
        for (int x = 0; x < size; ++x, px += bytesPerPixel) sum += px[0] + px[1] + px[2];
    }
    return sum;
}

}  // namespace

// For 640 x 480 the 10-pixel squares start at (213,160), (213,310), (416,160) and (416,310), and
// the 20-pixel centre square starts at (310,230).
double exposureLevel(const std::uint8_t* pixels, int w, int h, int bytesPerPixel, std::size_t stride) {
    // At 20 x 20 the largest reach is w/3 + 10 = 16 and w/2 + 10 = 20, so every square still fits.
    if (w < 20 || h < 20) return -1.0;
    auto region = [&](int left, int top, int size) {
        return regionSum(pixels, bytesPerPixel, stride, left, top, size);
    };
    std::uint64_t sum = region(w / 3, h / 3, 10) + region(w / 3, (2 * h) / 3 - 10, 10) +
                        region((2 * w) / 3 - 10, h / 3, 10) + region((2 * w) / 3 - 10, (2 * h) / 3 - 10, 10) +
                        region(w / 2 - 10, h / 2 - 10, 20);
    // 2400 is 4 squares of 100 pixels plus one of 400, times three channels, so the result is the
    // mean channel value, from 0 to 255.
    return static_cast<double>(sum) / 2400.0;
}

FrameService::FrameService(ServiceChannel& channel, CaptureApi capture, ServiceClock& clock, Console& console)
    : channel_(channel), capture_(capture), clock_(clock), console_(console) {
    // The most recently constructed service receives the frames.
    gService = this;
}

FrameService::~FrameService() {
    // The camera thread is joined before the pointer is cleared.
    stopCapture();
    FrameService* self = this;
    // Clears the pointer only when it still points here, so a newer service keeps its
    // registration.
    gService.compare_exchange_strong(self, nullptr);
}

void FrameService::printLine(const std::string& text) { console_.print(text); }

int FrameService::loaderThread() {
    // When begin fails, loaderEnd is not called.
    if (!loaderBegin()) return 1;
    // running is read before each pass, and a pass that finds the keep-alive lost also ends the
    // loop.
    while (running && loaderPass()) {
    }
    loaderEnd();
    return 0;
}

bool FrameService::loaderBegin() {
    printLine("Start ThreadFunctionLoader.\n");
    // Status 0 becomes 1; any other status, such as the 2 that sessionEnding writes, is left as it
    // is.
    if (channel_.getBlockStartStatus() == 0) channel_.setBlockStartStatus(1);
    if (!channel_.createRequestEvent()) return false;
    printLine("Begin camera loop.\n");
    lastCameraStatus_ = 0;
    pause_ = kPassWhileOff;
    startSeconds_ = static_cast<std::uint32_t>(clock_.monotonicSeconds());
    return true;
}

bool FrameService::loaderPass() {
    const std::uint32_t now = static_cast<std::uint32_t>(clock_.monotonicSeconds());
    const std::uint32_t stamp = static_cast<std::uint32_t>(channel_.getKeepaliveTs());
    // Counted from the later of the stamp and this service's start: the desktop program starts
    // the service before it writes its first stamp.
    const std::uint32_t age = std::min<std::uint32_t>(now - stamp, now - startSeconds_);
    // Example: the service started at 100, no stamp yet (0), now 105: min(105, 5) = 5, so the loop
    // goes on. With a stamp of 103 at 120: min(17, 20) = 17 > 8, so the loop ends. A stamp later
    // than now wraps to a huge value, and the start-based age wins.
    if (age > kKeepaliveLimitSeconds) {
        running = false;
        printLine("Camera loop exit TxcamGetKeepaliveTS.\n");
        return false;
    }
    channel_.setBackendStatus(capture_.get_camera_status());
    // The rate comes from shared memory: only a sane one reaches the capture table.
    if (channel_.settingFlagFps() != 0) setCaptureFps(std::clamp(channel_.getFps(), kMinFps, kMaxFps));
    // Acts only on a change of status. A start while a capture still runs is refused by
    // startCapture.
    if (channel_.cameraStatus() != lastCameraStatus_) {
        lastCameraStatus_ = channel_.cameraStatus();
        const char* text;
        if (lastCameraStatus_ != 0) {
            startCapture(&channel_);
            text = "start_loader";
            pause_ = kPassWhileOn;
        } else {
            stopCapture();
            text = "stop_loader";
            pause_ = kPassWhileOff;
        }
        printLine(std::string("Camera ") + text + ".\n");
        // The request event is reset only after a change has been handled.
        channel_.resetRequestEvent();
    }
    clock_.sleepFor(pause_);
    // Readiness is set after each pass's sleep, so a pass takes 100 ms while the camera is off and
    // 1000 ms while it is on.
    channel_.setProcReady(1);
    return true;
}

void FrameService::loaderEnd() {
    channel_.setProcReady(0);
    printLine("End camera loop.\n");
    // Only status 1 stops the capture here; stopCapture with no thread running just returns.
    if (channel_.cameraStatus() == 1) stopCapture();
    channel_.closeRequestEvent();
}

bool FrameService::startCapture(FrameSink* sink) {
    std::lock_guard<std::mutex> lock(threadMutex_);
    // Refuses while a capture is flagged, a sink is set, or an earlier thread has not been joined.
    if (captureRunning_ || sink_ != nullptr || camera_.joinable()) return false;
    sink_ = sink;
    captureRunning_ = true;
    camera_ = std::thread([this] { cameraCaptureThread(); });
    return true;
}

void FrameService::stopCapture() {
    // The flags are cleared before the lock is taken, so the camera loops can end while the join
    // waits. The join also waits for the watchdog thread, which can be inside its 10 s sleep.
    captureRunning_ = false;
    sink_ = nullptr;
    std::lock_guard<std::mutex> lock(threadMutex_);
    if (camera_.joinable()) camera_.join();
}

// The camera thread writes kStartFps when it begins, and that replaces any rate set before.
void FrameService::setCaptureFps(int fps) { capture_.config_camera(CCC_OUT_FPS, fps); }

void FrameService::cameraCaptureThread() {
    // The table is written once per thread, and each restart below reuses these values.
    capture_.config_camera(CCC_DEVICE, 0);
    capture_.config_camera(CCC_SRC_WIDTH, 1280);
    capture_.config_camera(CCC_SRC_HEIGHT, 720);
    capture_.config_camera(CCC_SRC_FPS, 30);
    capture_.config_camera(CCC_SRC_FORMAT, kFormatBgr24);
    capture_.config_camera(CCC_OUT_WIDTH, 640);
    capture_.config_camera(CCC_OUT_HEIGHT, 480);
    capture_.config_camera(CCC_OUT_FPS, kStartFps);
    capture_.config_camera(CCC_OUT_FORMAT, kFormatBgr24);
    capture_.config_camera(CCC_KEEP_SIZE, 1);

    // The watchdog shares captureRunning_ and ends at most one kWatchdogPeriod after it clears.
    std::thread watchdog([this] { frameWatchdogThread(); });
    while (captureRunning_) {
        // The watchdog counts from this start, not from a stale frame while the camera opens.
        lastFrameTime_ = clock_.monotonicSeconds();
        restart_ = false;
        capture_.start_camera_pipeline();  // a failure shows as CCC_ERROR
        lastFrameTime_ = clock_.monotonicSeconds();
        printLine("get_config(CCC_ERROR)=" + std::to_string(capture_.get_config(CCC_ERROR)) + "\n");
        printLine(std::string("DEVICE_NAME=") + capture_.get_config_sz() + "\n");
        printLine(std::string("DEVICE_PATH=") + capture_.get_config_sz() + "\n");
        registerFrameCallback();
        while (captureRunning_) {
            // restart_ comes from the watchdog; the callback is unregistered before the pipeline
            // is stopped.
            if (restart_) {
                capture_.register_callback(nullptr);
                break;
            }
            clock_.sleepFor(kCameraPoll);
        }
        capture_.stop_camera_pipeline();
        clock_.sleepFor(kRestartPause);
    }
    watchdog.join();
}

void FrameService::frameWatchdogThread() {
    while (captureRunning_) {
        clock_.sleepFor(kWatchdogPeriod);
        watchdogTest();
    }
}

void FrameService::watchdogTest() {
    // Example: a last frame at 100 and a test at 105 give 5 > 4, so a restart is requested; a test
    // at 104 requests none.
    if (clock_.monotonicSeconds() - lastFrameTime_ > kStallLimitSeconds) restart_ = true;
}

void FrameService::registerFrameCallback() {
    // The view path is used only when both of its exports are present.
    if (capture_.register_view_callback && capture_.write_frame)
        capture_.register_view_callback(&FrameService::onCameraFrameView);
    else
        capture_.register_callback(&FrameService::onCameraFrame);
}

void FrameService::onCameraFrame(const std::uint8_t* data, std::uint64_t size, std::int32_t width, std::int32_t height,
                                 std::int64_t timestamp) {
    // A frame that arrives when no service is registered is dropped.
    if (FrameService* s = gService.load()) s->onFrame(data, size, width, height, timestamp);
}

void FrameService::onCameraFrameView(const CaptureFrameView* frame) {
    if (FrameService* s = gService.load()) s->onFrameView(frame);
}

void FrameService::onFrame(const std::uint8_t* data, std::uint64_t size, int width, int height,
                           std::int64_t timestamp) {
    // Only a frame whose bytes cover its stated size is looked at.
    const bool whole = data && width > 0 && height > 0 &&
                       size >= static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 3;
    // A converted frame is its own 24-bit bytes, with rows width * 3 apart, so it needs no writer.
    Arrival a{whole ? data : nullptr, 3, static_cast<std::size_t>(width) * 3, width, height, timestamp, data, {}};
    handOver(a);
}

void FrameService::onFrameView(const CaptureFrameView* frame) {
    // Only a frame whose pixels cover its stated size is looked at.
    const int bytes = !frame ? 0 : frame->code == kFormatBgr24 ? 3 : 4;
    // The stride only has to reach width * bytes, but size must equal the 24-bit size exactly. For
    // 640 x 480 BGRA the stride must be at least 2560 and the size 921600.
    const bool whole = frame && frame->pixels && frame->width > 0 && frame->height > 0 &&
                       frame->stride >= frame->width * bytes &&
                       frame->size == static_cast<std::uint64_t>(frame->width) * frame->height * 3;
    Arrival a{};
    if (whole) {
        const auto write = capture_.write_frame;
        a = Arrival{frame->pixels,
                    bytes,
                    static_cast<std::size_t>(frame->stride),
                    frame->width,
                    frame->height,
                    frame->timestamp,
                    nullptr,
                    [write, frame](std::uint8_t* dst) { return write(frame, dst, frame->size); }};
    }
    handOver(a);
}

void FrameService::handOver(const Arrival& a) {
    // A frame that is not whole is neither examined nor handed over.
    if (a.pixels) {
        const double level = exposureLevel(a.pixels, a.width, a.height, a.bytesPerPixel, a.stride);
        if (level >= 0.0 && level < kUnderExposed)
            printLine("less exposure image\n");
        else if (level > kOverExposed)
            printLine("over exposure image\n");

        // The test uses the configured source size, not the size of this frame.
        if (capture_.get_config(CCC_SRC_WIDTH) < kMinSourceWidth ||
            capture_.get_config(CCC_SRC_HEIGHT) < kMinSourceHeight) {
            printLine("image too small\n");
        } else {
            // Only frames that pass the size test reset the stall timer, so "too small" frames
            // still lead to a restart.
            lastFrameTime_ = clock_.monotonicSeconds();
            const std::uint64_t size = static_cast<std::uint64_t>(a.width) * static_cast<std::uint64_t>(a.height) * 3;
            FrameSink* sink = sink_.load();
            // Frames smaller than the crop are handed over whole.
            if (capture_.get_config(CCC_KEEP_SIZE) == 0 && a.width >= kCropWidth && a.height >= kCropHeight) {
                std::vector<std::uint8_t> whole;
                const std::uint8_t* bgr = a.bgr;
                if (!bgr) {
                    whole.resize(size);
                    // If the writer fails, bgr stays null and nothing is copied or added.
                    if (!a.write(whole.data())) whole.clear();
                    bgr = whole.empty() ? nullptr : whole.data();
                }
                const int left = (a.width - kCropWidth) / 2, top = (a.height - kCropHeight) / 2;
                std::vector<std::uint8_t> crop(static_cast<std::size_t>(kCropWidth) * kCropHeight * 3);
                for (int y = 0; bgr && y < kCropHeight; ++y)
                    std::copy_n(bgr + (static_cast<std::size_t>(top + y) * a.width + left) * 3, kCropWidth * 3,
                                crop.data() + static_cast<std::size_t>(y) * kCropWidth * 3);
                if (bgr && sink)
                    sink->addImage(crop.data(), crop.size(), kCropWidth, kCropHeight,
                                   static_cast<std::uint64_t>(a.timestamp));
            } else if (sink && a.bgr) {
                // The frame is handed over at its own size, uncropped.
                sink->addImage(a.bgr, size, a.width, a.height, static_cast<std::uint64_t>(a.timestamp));
            } else if (sink) {
                // Converted straight into the channel, and only when it has room for the frame.
                sink->addImageFrom(size, a.width, a.height, static_cast<std::uint64_t>(a.timestamp), a.write);
            }
        }
    }
    // The callback is registered again after every frame, whether or not the frame was handed
    // over.
    registerFrameCallback();
}

// Status 2 survives a later loaderBegin, which only replaces 0.
void FrameService::sessionEnding() { channel_.setBlockStartStatus(2); }

}  // namespace camservice
