/*
 * Provides capture sources for scripted devices. bind copies one FakeDevice into a FakeSource that
 * keeps a reference to its FakeVideoInputDevices, so the owner must outlive every source it binds.
 * A source lists its scripted formats, accepts any format, and offers each property key 0..16 the
 * range 0..255 with default 128. run starts a thread that hands the same sample to the receiver
 * about every 10 ms and bumps the owner's counters until stop joins it.
 */
#include "platform/VideoInput.h"

#include <thread>

namespace platform::dshow {
namespace {

class FakeSource : public CaptureSource {
public:
    FakeSource(FakeDevice device, FakeVideoInputDevices& owner) : device_(std::move(device)), owner_(owner) {
        // With no formats, current_ keeps the MediaType defaults, whose width and height of 0 make
        // the grey sample empty.
        if (!device_.formats.empty()) current_ = device_.formats.front();
    }
    // Joins any running thread so it cannot call into a destroyed source or receiver.
    ~FakeSource() override { stop(); }

    bool hasVideoControl() const override { return device_.videoControl; }
    int capabilityRecordSize() const override { return kVideoCapabilityRecordSize; }
    std::vector<MediaType> capabilities() override { return device_.formats; }
    bool setFormat(const MediaType& type) override {
        current_ = type;
        return true;
    }
    std::optional<PropertyRange> propertyRange(int key) override {
        if (key < 0 || key >= kPropertyKeyCount) return std::nullopt;
        return PropertyRange{0, 255, 1, 128};
    }
    // Nothing is stored: the result only says whether the key and the value 0..255 are accepted.
    bool setProperty(int key, long value) override { return propertyRange(key) && value >= 0 && value <= 255; }

    bool run(SampleReceiver* receiver) override {
        if (device_.busy || !receiver) return false;
        // Joins a thread left from an earlier run before thread_ is assigned again, since
        // assigning over a joinable std::thread terminates the program.
        stop();
        ++owner_.runs;
        std::vector<std::uint8_t> sample = device_.sample;
        // Two bytes a pixel of 0x80, e.g. 640 x 480 gives 614400 bytes; a width or height of 0
        // gives an empty buffer passed with length 0.
        if (sample.empty()) sample.assign(static_cast<std::size_t>(current_.width) * current_.height * 2, 0x80);
        stopping_ = false;
        running_ = true;
        // The sample is captured by value and the lambda is mutable, so data() gives the non-const
        // pointer bufferCB takes.
        thread_ = std::thread([this, receiver, sample]() mutable {
            double time = 0;
            while (!stopping_) {
                ++owner_.samples;
                receiver->bufferCB(time, sample.data(), static_cast<long>(sample.size()));
                time += 0.01;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        return true;
    }
    void stop() override {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        running_ = false;
    }
    bool running() const override { return running_; }

private:
    FakeDevice device_;
    FakeVideoInputDevices& owner_;
    MediaType current_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> running_{false};
    std::thread thread_;
};

}  // namespace

std::vector<DeviceEntry> FakeVideoInputDevices::enumerate() {
    ++enumerations;
    std::vector<DeviceEntry> out;
    for (const auto& d : devices_) out.push_back(d.entry);
    return out;
}

std::unique_ptr<CaptureSource> FakeVideoInputDevices::bind(std::size_t position) {
    // Positions count from 1; an out-of-range position returns null without counting a bind.
    if (position < 1 || position > devices_.size()) return nullptr;
    ++binds;
    return std::make_unique<FakeSource>(devices_[position - 1], *this);
}

}  // namespace platform::dshow
