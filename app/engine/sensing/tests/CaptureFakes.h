#pragma once
// In-process stand-ins for the capture thread's world: a stepped clock, a scripted frame channel
// and a service that only counts.

#include "engine/CaptureSeams.h"
#include "engine/CaptureState.h"
#include "engine/ImageCapturer.h"

#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct SteppedClock : CaptureClock {
    qint64 ms = 0;
    qint64 stopAtMs = -1;           // sets the stop request of `stops` once reached
    CaptureState* stops = nullptr;  // not owned
    std::vector<qint64> sleeps;
    std::function<void()> onSleep;

    qint64 programMs() override { return ms; }
    void sleepMs(qint64 step) override {
        sleeps.push_back(step);
        ms += step;
        if (stops && stopAtMs >= 0 && ms >= stopAtMs) stops->stopRequested = true;
        if (onSleep) onSleep();
    }
};

struct ScriptedFrame {
    int width, height;
    cv::Scalar colour;
    std::int64_t sizeAdjust = 0;  // reported size minus the true one
};

struct FakeChannel : FrameChannel {
    SteppedClock& clock;
    qint64 readyDelayMs = 0;  // after the launch; negative: never
    qint64 launchedAtMs = 0;
    int backend = 1;
    int blockStart = 1;
    std::function<std::optional<ScriptedFrame>(qint64 ms)> frames = [](qint64) { return std::nullopt; };
    std::vector<qint64> cameraStarts, cameraStops;
    std::vector<int> rates;

    explicit FakeChannel(SteppedClock& c) : clock(c) {}
    bool startCamera() override {
        cameraStarts.push_back(clock.ms);
        return true;
    }
    bool stopCamera() override {
        cameraStops.push_back(clock.ms);
        return true;
    }
    void setFps(int fps) override { rates.push_back(fps); }
    int procReady() override { return readyDelayMs >= 0 && clock.ms - launchedAtMs >= readyDelayMs ? 1 : 0; }
    bool getImage(void* dst, std::uint64_t* size, int* width, int* height, std::uint64_t*) override {
        const std::optional<ScriptedFrame> frame = frames(clock.ms);
        if (!frame) return false;
        const cv::Mat image(frame->height, frame->width, CV_8UC3, frame->colour);
        const std::uint64_t bytes = image.total() * 3;
        if (bytes > *size) return false;
        std::memcpy(dst, image.data, bytes);
        *size = bytes + frame->sizeAdjust;
        *width = frame->width;
        *height = frame->height;
        return true;
    }
    int backendStatus() override { return backend; }
    int blockStartStatus() override { return blockStart; }
};

struct CountingService : FrameServiceControl {
    FakeChannel& channel;
    bool signatureValid = true;
    bool startWorks = true;
    std::vector<qint64> launches;
    int stops = 0;
    bool running = false;
    std::string reason;  // why it ended

    explicit CountingService(FakeChannel& c) : channel(c) {}
    // Locked as the real service is: the owner stops it from its own thread while the capture
    // thread may be ending, and a thread that has ended is not joined where the checker sees it.
    bool launch() override {
        std::lock_guard<std::mutex> lock(mutex);
        if (!signatureValid) return false;
        launches.push_back(channel.clock.ms);
        channel.launchedAtMs = channel.clock.ms;
        running = startWorks;
        return true;
    }
    void stop() override {
        std::lock_guard<std::mutex> lock(mutex);
        ++stops;
        running = false;
    }
    bool alive() override {
        std::lock_guard<std::mutex> lock(mutex);
        return running;
    }
    std::string endReason() override {
        std::lock_guard<std::mutex> lock(mutex);
        return running ? std::string() : reason;
    }

private:
    std::mutex mutex;
};

// The capture thread's signals with the stepped time at which each came.
struct SignalLog {
    std::vector<std::pair<std::string, qint64>> events;
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.first == name;
        return n;
    }
    std::vector<qint64> times(const std::string& name) const {
        std::vector<qint64> out;
        for (const auto& e : events)
            if (e.first == name) out.push_back(e.second);
        return out;
    }
    void attach(ImageCapturer& capturer, SteppedClock& clock) {
        auto record = [this, &clock](const char* name) {
            return [this, &clock, name] { events.push_back({name, clock.ms}); };
        };
        QObject::connect(&capturer, &ImageCapturer::sigImageCaptured, &capturer, record("captured"),
                         Qt::DirectConnection);
        QObject::connect(&capturer, &ImageCapturer::sigCameraOpenFailed, &capturer, record("failed"),
                         Qt::DirectConnection);
        QObject::connect(&capturer, &ImageCapturer::sigCameraOpened, &capturer, record("opened"), Qt::DirectConnection);
        QObject::connect(&capturer, &ImageCapturer::sigComputerShutDown, &capturer, record("shutdown"),
                         Qt::DirectConnection);
        QObject::connect(&capturer, &ImageCapturer::sigNoCamera, &capturer, record("nocamera"), Qt::DirectConnection);
    }
};
