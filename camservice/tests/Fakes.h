#pragma once
// Fakes for the service's seams: a capture library that records every call, a clock the test
// moves, a console that keeps every text, and the real channel logic under names of its own.

#include "camservice/Seams.h"
#include "framechannel/FrameChannel.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fakes {

// One recording capture library per process, reached through plain functions like the real one.
struct CaptureLog {
    std::mutex mutex;
    std::vector<std::string> calls;  // "config_camera 13 1", "start", "stop", "register set", ...
    int table[17] = {};
    std::atomic<CaptureFrameCallback> callback{nullptr};
    std::atomic<int> status{0};

    void reset();
    void add(std::string call);
    std::vector<std::string> snapshot();
    int count(const std::string& call);
};
CaptureLog& captureLog();
camservice::CaptureApi recordingCapture();
// The same with view callbacks ("register view set", "write_frame"); write_frame turns the
// view's 32-bit pixels into 24-bit ones.
camservice::CaptureApi recordingViewCapture();

// Seconds move only when the test says; sleeps are short real pauses so threads keep turning.
class SteppedClock : public camservice::ServiceClock {
public:
    std::atomic<std::int64_t> mono{1000};
    std::int64_t monotonicSeconds() override { return mono; }
    void sleepFor(std::chrono::milliseconds duration) override;
};

class RecordingConsole : public camservice::Console {
public:
    void print(const std::string& text) override;
    std::string text();
    bool contains(const std::string& part) { return text().find(part) != std::string::npos; }

private:
    std::mutex mutex_;
    std::string text_;
};

// The service's side of a channel of its own; `desktop` is the other side.
class LocalChannel : public camservice::ServiceChannel {
public:
    explicit LocalChannel(const std::string& tag, framechannel::ChannelClock desktopClock);
    ~LocalChannel() override;

    std::unique_ptr<framechannel::FrameChannel> service;
    std::unique_ptr<framechannel::FrameChannel> desktop;

    int getBlockStartStatus() override { return service->getBlockStartStatus(); }
    void setBlockStartStatus(int s) override { service->setBlockStartStatus(s); }
    int getKeepaliveTs() override { return service->getKeepaliveTs(); }
    void setBackendStatus(int s) override { service->setBackendStatus(s); }
    int settingFlagFps() override { return service->settingFlagFps(); }
    int getFps() override { return service->getFps(); }
    int cameraStatus() override { return service->cameraStatus(); }
    void setProcReady(int r) override { service->setProcReady(r); }
    bool addImage(const void* d, std::uint64_t s, int w, int h, std::uint64_t t) override {
        return service->addImage(d, s, w, h, t);
    }
    bool addImageFrom(std::uint64_t s, int w, int h, std::uint64_t t, const Writer& write) override {
        return service->addImageFrom(s, w, h, t, [&](void* slot) { return write(static_cast<std::uint8_t*>(slot)); });
    }
    bool createRequestEvent() override;
    void resetRequestEvent() override;
    void closeRequestEvent() override;
    bool eventExists();

private:
    framechannel::ChannelNames names_;
    std::unique_ptr<platform::NamedEvent> event_;
};

// Polls a condition for up to two seconds of real time, stretched by the suite's time scale.
bool eventually(const std::function<bool()>& condition);

}  // namespace fakes
