#pragma once
// What the camera frame service needs from outside, as seams that tests fill with fakes: the
// capture library's exports, the frame channel, clocks and sleeps, and the console.

#include "capture/Camgrab.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace camservice {

// The capture library's exports, filled from Camgrab in the program.
struct CaptureApi {
    void (*config_camera)(int index, int value);
    void (*config_camera_sz)(int index, const char* text);
    int (*get_config)(int index);
    const char* (*get_config_sz)();
    void (*register_callback)(CaptureFrameCallback callback);
    bool (*start_camera_pipeline)();
    void (*stop_camera_pipeline)();
    int (*get_camera_status)();
    // Frames before their last conversion, written where the channel keeps them; without these
    // the service takes the converted frames of register_callback.
    void (*register_view_callback)(CaptureFrameViewCallback callback);
    bool (*write_frame)(const CaptureFrameView* frame, std::uint8_t* dst, std::uint64_t capacity);
};

// Where frames go.
class FrameSink {
public:
    virtual ~FrameSink() = default;
    virtual bool addImage(const void* data, std::uint64_t size, int width, int height, std::uint64_t timestamp) = 0;
    // Writes the frame's bytes where it is stored, only when there is room for it; false (stored
    // nothing) when there is none or write fails.
    using Writer = std::function<bool(std::uint8_t* dst)>;
    virtual bool addImageFrom(std::uint64_t size, int width, int height, std::uint64_t timestamp,
                              const Writer& write) = 0;
};

// The frame channel as the service uses it, plus the request event the service creates.
class ServiceChannel : public FrameSink {
public:
    virtual int getBlockStartStatus() = 0;
    virtual void setBlockStartStatus(int status) = 0;
    virtual int getKeepaliveTs() = 0;
    virtual void setBackendStatus(int status) = 0;
    virtual int settingFlagFps() = 0;
    virtual int getFps() = 0;
    virtual int cameraStatus() = 0;
    virtual void setProcReady(int ready) = 0;
    virtual bool createRequestEvent() = 0;
    virtual void resetRequestEvent() = 0;
    virtual void closeRequestEvent() = 0;
};

class ServiceClock {
public:
    virtual ~ServiceClock() = default;
    // Keep-alive age and the stall timer: monotonic seconds, the same clock the desktop program
    // stamps the keep-alive with, so a calendar step changes nothing.
    virtual std::int64_t monotonicSeconds() = 0;
    virtual void sleepFor(std::chrono::milliseconds duration) = 0;
};

ServiceClock& systemClock();

class Console {
public:
    virtual ~Console() = default;
    virtual void print(const std::string& text) = 0;
};

// Standard output, flushed after each text.
Console& standardOutput();

}  // namespace camservice
