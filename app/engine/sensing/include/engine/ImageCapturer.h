#pragma once
// The capture thread: starts the camera frame service, waits for its readiness, asks for the
// camera and reads one frame at a time, normalises it, gates its quality and runs the per-frame
// detection; each outcome goes onto gFrameResultQueue, announced by a signal. It restarts the
// service after a stall or a failing back end and reports the camera failure.

#include "engine/CaptureSeams.h"
#include "engine/CaptureState.h"
#include "engine/FrameQuality.h"

#include <QThread>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ImageCapturer : public QThread {
    Q_OBJECT
public:
    static constexpr std::uint64_t kFrameBufferBytes = 2592ull * 1944ull * 3ull;
    static constexpr qint64 kStallSeconds = 8;
    static constexpr qint64 kBackendGraceSeconds = 5;
    // The service has this long from its start to report readiness.
    static constexpr qint64 kReadinessLimitMs = 10000;
    static constexpr qint64 kReadinessPollMs = 500;
    static constexpr qint64 kNoFramePauseMs = 200;
    static constexpr qint64 kRestartWaitMs = 1000;

    // state: its camera manager's (outlives the thread).
    explicit ImageCapturer(CaptureState& state, QObject* parent = nullptr, CaptureEnvironment environment = {});
    ~ImageCapturer() override;

    // The capture loop; public so that tests can drive it on their own thread.
    void run() override;

    // Sets the stop request and terminates the service process.
    void stopAndKillService();

signals:
    void sigImageCaptured();
    void sigCameraOpenFailed();
    void sigCameraOpened();
    void sigComputerShutDown();
    void sigNoCamera();

private:
    enum class CycleEnd { Restart, Finish };
    CycleEnd runCycle();
    bool waitForReadiness(bool& failed);
    bool backendAsksRestart(qint64 cycleStart);
    void countBackendFailure();
    void handleFrame(std::uint64_t size, int width, int height);
    void sleepInterruptible(qint64 ms);
    qint64 nowSeconds();  // whole seconds of the program clock
    bool sessionEnding();
    void reportServiceEnd();

    CaptureState& state_;
    // Held while run() runs and taken by the destructor: the loop reads this object (its state
    // reference) after its last call into the service, and an ended QThread is waited for through
    // a futex the thread checker cannot see.
    std::mutex running_;
    FrameChannel* channel_;
    std::shared_ptr<FrameServiceControl> service_;
    CaptureClock& clock_;
    FrameQualityGate qualityGate_;
    std::vector<std::uint8_t> frameBuffer_;
    int backendFailureCount_ = 0;
    bool cameraOpened_ = false;
    bool cameraFailureReported_ = false;
    qint64 lastFrameTime_ = 0;       // program clock, whole seconds
    std::string reportedEndReason_;  // the service's last end reason put on standard error
};
