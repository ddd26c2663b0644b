#pragma once
// PL_DShowCam: the video-device source of the one-shot grab, over a capture graph DShowCamera
// (device, grabber, null renderer) and its sample grabber callback.

#include "Pipeline.h"
#include "platform/VideoInput.h"

#include <map>
#include <optional>

namespace camgrab {

namespace dshow = platform::dshow;

// Format codes of the format list.
enum FormatCode : std::int32_t {
    kFmtYuy2 = 0,
    kFmtRgb24 = 2,
    kFmtRgb555 = 3,
    kFmtRgb565 = 4,
    kFmtMjpg = 5,
    kFmtOther = -1
};
constexpr std::int32_t kHandOffMode = 7;

struct DShowParams {
    std::int32_t device = 0;
    std::int32_t format = -1;  // below 0: choose by score
    std::uint8_t oneShot = 1;
    std::int32_t width = 640;
    std::int32_t height = 480;
    std::int32_t fps = 25;
    std::int32_t pixelCode = kCodeBgra32;
    std::string name;
    std::string path;
    std::int32_t outWidth = 0;
    std::int32_t outHeight = 0;
    std::int32_t outFps = 0;
    std::int32_t outCode = 0;
    std::map<int, long> properties;
};

struct DeviceListEntry {
    std::u16string friendlyName, description, devicePath;
    std::size_t position = 0;  // from 1
};

struct FormatListEntry {
    std::int32_t code = kFmtOther;
    std::int32_t bits = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::size_t capability = 0;
    std::int32_t fps = 0;
};

// 10,000,000 / interval; a format without an interval has 0 frames per second.
std::int32_t framesPerSecond(std::int64_t avgTimePerFrame);
float formatScore(const FormatListEntry& f, std::int32_t fps, std::int32_t width, std::int32_t height,
                  std::int32_t code);
// Highest score, first on ties; none for an empty list.
std::optional<std::size_t> chooseFormat(const std::vector<FormatListEntry>& formats, std::int32_t fps,
                                        std::int32_t width, std::int32_t height, std::int32_t code);
// YUY2 (Y0 U Y1 V per pixel pair) to red, green, blue bytes; false (nothing written) when the
// input is shorter than width x height x 2 or the size is not positive.
bool yuy2ToRgb24(const std::uint8_t* in, std::uint64_t length, std::int32_t width, std::int32_t height,
                 std::vector<std::uint8_t>& out);

using FrameHandler = void (*)(void* context, const std::uint8_t* buffer, long length);

class SampleGrabberCallback : public dshow::SampleReceiver {
public:
    SampleGrabberCallback(std::int32_t mode, std::int32_t width, std::int32_t height)
        : mode_(mode), width_(width), height_(height) {}
    long bufferCB(double sampleTime, std::uint8_t* buffer, long length) override;

    void handOff(FrameHandler handler, void* context);
    std::atomic<bool> pending{false};
    std::atomic<bool> closing{false};
    dshow::AutoResetEvent grabEvent;  // in-process: no other program can signal a grab

private:
    std::int32_t mode_;
    std::int32_t previousMode_ = 0;
    std::int32_t width_, height_;
    FrameHandler handler_ = nullptr;
    void* context_ = nullptr;
    std::vector<std::uint8_t> converted_, first_;
};

class DShowCamera {
public:
    explicit DShowCamera(std::shared_ptr<dshow::VideoInputDevices> devices) : devices_(std::move(devices)) {}
    virtual ~DShowCamera();

    void enumerateDevices();
    bool openDevice(std::size_t index);
    void readFormats();
    bool buildGraph();
    bool setFormat(std::size_t index);
    bool setProperty(int key, long value);
    bool startGraph();
    void stopGraph();
    bool graphRunning() const { return source_ && source_->running(); }

    std::vector<DeviceListEntry> devices;
    std::vector<FormatListEntry> formats;
    std::unique_ptr<SampleGrabberCallback> callback;
    std::optional<std::size_t> chosen;

private:
    std::shared_ptr<dshow::VideoInputDevices> devices_;
    std::unique_ptr<dshow::CaptureSource> source_;
    std::vector<dshow::MediaType> capabilities_;
    std::map<int, dshow::PropertyRange> ranges_;
    bool graphBuilt_ = false;
};

class PL_DShowCam : public Senzo22 {
public:
    ~PL_DShowCam() override;
    bool init(const void* params) override;
    void stop() override;
    bool push(FrameHandle&) override { return false; }
    bool pull(FrameHandle& out) override;

    std::int32_t error() const { return error_; }
    const DShowParams& params() const { return params_; }

private:
    static void onSample(void* context, const std::uint8_t* buffer, long length);
    void giveBackSample();

    DShowParams params_;
    std::unique_ptr<DShowCamera> camera_;
    bool graphRunning_ = false;
    std::mutex sampleMutex_;
    PoolBuffer* sample_ = nullptr;
    int grabs_ = 0;
    std::int32_t error_ = 0;
};

}  // namespace camgrab
