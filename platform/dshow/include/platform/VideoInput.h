#pragma once
// Video input devices for a capture graph: list the devices, bind one as a capture source, read
// and set its stream formats and camera properties, and run it into a sample receiver. The
// machine's devices are V4L2 capture nodes; tests script fake devices.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::dshow {

// The three texts a device's property bag may hold; a device is listed when it has one.
struct DeviceEntry {
    std::optional<std::u16string> friendlyName;
    std::optional<std::u16string> description;
    std::optional<std::u16string> devicePath;
};

enum class Subtype { YUY2, RGB24, RGB555, RGB565, MJPG, Other };

// One stream capability of a capture source.
struct MediaType {
    bool video = true;              // major type video
    bool videoInfo = true;          // the format block is a video info header
    std::uint32_t formatSize = 88;  // bytes in the format block
    Subtype subtype = Subtype::YUY2;
    std::int32_t bitCount = 16;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int64_t avgTimePerFrame = 0;  // 100 ns units; 0 when the device gives no rate
};

// Size of the stream configuration's capability record for video.
constexpr int kVideoCapabilityRecordSize = 128;

// Camera property keys: 0..9 video processing amplifier (brightness, contrast, hue, saturation,
// sharpness, gamma, colour enable, white balance, backlight compensation, gain), 10..16 camera
// control (pan, tilt, roll, zoom, exposure, iris, focus).
constexpr int kPropertyKeyCount = 17;

struct PropertyRange {
    long min = 0;
    long max = 0;
    long step = 1;
    long defaultValue = 0;
};

// Receives samples on the device's streaming thread.
class SampleReceiver {
public:
    virtual ~SampleReceiver() = default;
    virtual long bufferCB(double sampleTime, std::uint8_t* buffer, long length) = 0;
};

// A bound capture source together with its grabber path (source -> grabber -> null renderer).
class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    virtual bool hasVideoControl() const = 0;
    virtual int capabilityRecordSize() const = 0;
    virtual std::vector<MediaType> capabilities() = 0;
    virtual bool setFormat(const MediaType& type) = 0;
    virtual std::optional<PropertyRange> propertyRange(int key) = 0;
    virtual bool setProperty(int key, long value) = 0;  // manual mode
    // Starts streaming samples into the receiver (which must outlive the run); false when the
    // device cannot stream (busy, gone).
    virtual bool run(SampleReceiver* receiver) = 0;
    // Returns once no sample callback runs any more.
    virtual void stop() = 0;
    virtual bool running() const = 0;
};

class VideoInputDevices {
public:
    virtual ~VideoInputDevices() = default;
    virtual std::vector<DeviceEntry> enumerate() = 0;
    // position counts from 1 in the order of enumerate(); null when it cannot be bound.
    virtual std::unique_ptr<CaptureSource> bind(std::size_t position) = 0;
};

// The devices in use: a test override, else the fake devices scripted by the file named in
// SENZO_VIDEO_INPUT_FAKE (an empty file: no device), else the machine's V4L2 devices.
std::shared_ptr<VideoInputDevices> videoInputDevices();
void overrideVideoInputDevices(std::shared_ptr<VideoInputDevices> devices);  // null: back to normal
constexpr const char* kFakeDevicesEnvironmentName = "SENZO_VIDEO_INPUT_FAKE";

std::shared_ptr<VideoInputDevices> v4l2VideoInputDevices();

// Scripted devices. Counters show what the caller did.
struct FakeDevice {
    DeviceEntry entry;
    std::vector<MediaType> formats;
    bool videoControl = true;
    bool busy = false;                 // binds, but will not stream (another reader has it)
    std::vector<std::uint8_t> sample;  // delivered every 10 ms while running; empty: the format's size of grey
};

class FakeVideoInputDevices : public VideoInputDevices {
public:
    explicit FakeVideoInputDevices(std::vector<FakeDevice> devices) : devices_(std::move(devices)) {}
    std::vector<DeviceEntry> enumerate() override;
    std::unique_ptr<CaptureSource> bind(std::size_t position) override;

    std::atomic<int> enumerations{0};
    std::atomic<int> binds{0};
    std::atomic<int> runs{0};
    std::atomic<int> samples{0};

private:
    std::vector<FakeDevice> devices_;
};

// "device = <friendly name> | <device path>", then for that device "format = YUY2 640x480@30"
// lines (subtypes YUY2 RGB24 RGB555 RGB565 MJPG, anything else is Other), "busy = 1",
// "video_control = 0". Lines starting with # are comments.
std::shared_ptr<FakeVideoInputDevices> parseFakeDevices(const std::string& text);

// In-process auto-reset event: a wait consumes the signal.
class AutoResetEvent {
public:
    void set();
    bool wait(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool signalled_ = false;
};

}  // namespace platform::dshow
