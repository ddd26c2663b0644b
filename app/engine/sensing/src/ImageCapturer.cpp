#include "engine/ImageCapturer.h"

#include "engine/FrameDetection.h"
#include "engine/FrameResult.h"
#include "platform/LogText.h"

#include <cstdio>

namespace {
constexpr int kBlockStartSessionEnding = 2;

bool isBackendFailure(int status) { return status == 0 || status == 2 || status == 3 || status == 7; }

void logLine(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}
}  // namespace

ImageCapturer::ImageCapturer(CaptureState& state, QObject* parent, CaptureEnvironment environment)
    : QThread(parent),
      state_(state),
      channel_(environment.channel),
      service_(environment.service ? environment.service : std::make_shared<SignedFrameService>()),
      clock_(environment.clock ? *environment.clock : CaptureClock::system()),
      qualityGate_(environment.shutterReferencePath.empty() ? FrameQualityGate::defaultReferencePath()
                                                            : environment.shutterReferencePath),
      frameBuffer_(kFrameBufferBytes) {}

ImageCapturer::~ImageCapturer() {
    state_.stopRequested = true;
    service_->stop();
    const std::lock_guard<std::mutex> ended(running_);
}

void ImageCapturer::stopAndKillService() {
    state_.stopRequested = true;
    service_->stop();
}

qint64 ImageCapturer::nowSeconds() { return clock_.programMs() / 1000; }

void ImageCapturer::sleepInterruptible(qint64 ms) {
    for (qint64 step = 0; step < ms / 100 && !state_.stopRequested; ++step) clock_.sleepMs(100);
}

bool ImageCapturer::sessionEnding() {
    if (channel_->blockStartStatus() != kBlockStartSessionEnding) return false;
    state_.stopRequested = true;
    service_->stop();
    emit sigComputerShutDown();
    return true;
}

void ImageCapturer::run() {
    const std::lock_guard<std::mutex> running(running_);
    backendFailureCount_ = 0;
    cameraFailureReported_ = false;
    if (!channel_) {
        logLine("capture: no frame channel");
        return;
    }
    while (!state_.stopRequested) {
        if (runCycle() == CycleEnd::Finish) break;
    }
}

ImageCapturer::CycleEnd ImageCapturer::runCycle() {
    if (sessionEnding()) return CycleEnd::Finish;
    if (!service_->launch()) return CycleEnd::Finish;  // the service failed its signature check

    bool readinessFailed = false;
    if (!waitForReadiness(readinessFailed)) {
        service_->stop();
        return CycleEnd::Finish;
    }
    if (!readinessFailed) {
        channel_->startCamera();
        cameraOpened_ = false;
        lastFrameTime_ = nowSeconds();
        const qint64 cycleStart = lastFrameTime_;
        while (!state_.stopRequested) {
            if (nowSeconds() - lastFrameTime_ > kStallSeconds) break;
            if (sessionEnding()) break;
            if (backendAsksRestart(cycleStart)) break;
            std::uint64_t size = frameBuffer_.size();
            int width = 0, height = 0;
            std::uint64_t timestamp = 0;
            const bool got = channel_->getImage(frameBuffer_.data(), &size, &width, &height, &timestamp);
            const int rate = state_.guideRate ? 5 : 1;
            if (!got) {
                clock_.sleepMs(kNoFramePauseMs);
                emit sigNoCamera();
                continue;
            }
            const qint64 passStart = clock_.programMs();
            channel_->setFps(rate);
            if (!cameraOpened_) {
                cameraOpened_ = true;
                cameraFailureReported_ = false;
                backendFailureCount_ = 0;
                state_.cameraRunning = true;
                state_.cameraFailed = false;
                emit sigCameraOpened();
            }
            handleFrame(size, width, height);
            const qint64 rest = 1000 / rate - (clock_.programMs() - passStart);
            clock_.sleepMs(rest > 0 ? rest : 0);
        }
    }
    channel_->stopCamera();
    sleepInterruptible(kRestartWaitMs);
    service_->stop();
    sleepInterruptible(kRestartWaitMs);
    return CycleEnd::Restart;
}

// Polls readiness every 500 ms. False when the stop request ended the wait. A service that is
// not ready within the limit, or that has ended, sets `failed` (counted like a failing back end).
// Once the failure has been reported, a service that ended is restarted only at the stall pace,
// not every two seconds.
bool ImageCapturer::waitForReadiness(bool& failed) {
    const qint64 launchedAt = clock_.programMs();
    while (!state_.stopRequested) {
        if (channel_->procReady() != 0) return true;
        const qint64 waitedMs = clock_.programMs() - launchedAt;
        const bool gone = !service_->alive();
        const bool ended = gone && (!cameraFailureReported_ || waitedMs / 1000 > kStallSeconds);
        if (waitedMs >= kReadinessLimitMs || ended) {
            logLine("capture: the camera service did not become ready");
            if (gone) reportServiceEnd();
            failed = true;
            if (!cameraFailureReported_) countBackendFailure();
            return true;
        }
        clock_.sleepMs(kReadinessPollMs);
    }
    return false;
}

// Why the service ended, once: a service that dies the same way at every restart says it once.
// The whole reason on one line: a line break in it (a folder's name in the loader's message)
// shows as '?' like every character that could forge a line.
void ImageCapturer::reportServiceEnd() {
    std::string reason = service_->endReason();
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    if (reason.empty() || reason == reportedEndReason_) return;
    reportedEndReason_ = reason;
    std::fprintf(stderr, "capture: the camera service ended before it was ready: %s\n",
                 platform::shownText(reason).c_str());
    std::fflush(stderr);
}

bool ImageCapturer::backendAsksRestart(qint64 cycleStart) {
    if (cameraFailureReported_) return false;
    if (nowSeconds() - cycleStart <= kBackendGraceSeconds) return false;
    if (!isBackendFailure(channel_->backendStatus())) return false;
    countBackendFailure();
    return true;
}

void ImageCapturer::countBackendFailure() {
    ++backendFailureCount_;
    if (backendFailureCount_ == 2) {
        state_.cameraRunning = false;
        state_.cameraFailed = true;
        emit sigCameraOpenFailed();
        cameraFailureReported_ = true;
        cameraOpened_ = false;
    }
}

void ImageCapturer::handleFrame(std::uint64_t size, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // The channel's numbers are outside input: the frame must be exactly what they describe.
    const std::uint64_t expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 3u;
    if (expected != size || size > frameBuffer_.size()) return;
    // The channel copied the frame into the buffer: that is the capture thread's own copy, and
    // everything below reads it in place.
    const cv::Mat full(height, width, CV_8UC3, frameBuffer_.data());
    cv::Mat normalized;
    if (framequality::normalizeFrame(full, normalized, 320, 240) != framequality::kNormalized) return;

    const int status = qualityGate_.checkImageQuality(normalized);
    if (status == framequality::kTooDark || status == framequality::kLensCovered) {
        lastFrameTime_ = nowSeconds();
        FrameResult record;
        record.imageStatus = status;
        gFrameResultQueue.push(record);
        emit sigImageCaptured();
        return;
    }
    if (framequality::isCorruptedFrame(full)) {
        logLine("there is a bug for mediacapture which give nv12/mjpg inside bgra frame");
        return;
    }
    lastFrameTime_ = nowSeconds();
    detectAndQueue(state_, normalized, framequality::kAccepted);
    emit sigImageCaptured();
}
