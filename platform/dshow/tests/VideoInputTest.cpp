// Scripted devices, the auto-reset event and the choice of devices.

#include "FakeSysfs.h"
#include "platform/V4l2VideoInput.h"
#include "testing/Children.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace platform::dshow;
using namespace std::chrono_literals;

namespace {
// Records how many samples arrived and the length of the last one; atomics because bufferCB runs
// on the source's thread while the test reads them.
struct Counting : SampleReceiver {
    std::atomic<int> samples{0};
    std::atomic<long> length{0};
    long bufferCB(double, std::uint8_t*, long l) override {
        length = l;
        ++samples;
        return 0;
    }
};
}  // namespace

TEST(VideoInput, ScriptedDevicesAndFormats) {
    // The first format line comes before any device and is dropped, "H264 bad" fails to parse, and
    // the second device has no '|', so it has no path.
    auto fake = parseFakeDevices(
        "# two cameras\n"
        "format = YUY2 1x1@1\n"  // before any device: ignored
        "device = Desk Camera | \\\\?\\usb#vid_1111&pid_2222\n"
        "format = YUY2 640x480@30\n"
        "format = MJPG 1280x720\n"
        "format = H264 bad\n"
        "video_control = 0\n"
        "device = Busy Camera\n"
        "format = RGB24 320x240@15\n"
        "busy = 1\n");
    const auto list = fake->enumerate();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*list[0].friendlyName, u"Desk Camera");
    EXPECT_EQ(*list[0].devicePath, u"\\\\?\\usb#vid_1111&pid_2222");
    EXPECT_FALSE(list[1].devicePath);
    // Binding is 1-based: index 0 and index 3 (one past the two devices) both give null.
    EXPECT_EQ(fake->bind(0), nullptr);
    EXPECT_EQ(fake->bind(3), nullptr);

    auto desk = fake->bind(1);
    ASSERT_TRUE(desk);
    EXPECT_FALSE(desk->hasVideoControl());
    const auto caps = desk->capabilities();
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_EQ(caps[0].subtype, Subtype::YUY2);
    // YUY2 at 30 fps: 10,000,000 / 30 = 333,333. The MJPG format has no rate, so 0.
    EXPECT_EQ(caps[0].avgTimePerFrame, 333'333);
    EXPECT_EQ(caps[1].subtype, Subtype::MJPG);
    EXPECT_EQ(caps[1].avgTimePerFrame, 0);

    Counting receiver;
    ASSERT_TRUE(desk->run(&receiver));
    senzo::testing::within(5s, [&] { return receiver.samples > 0; });
    desk->stop();
    EXPECT_FALSE(desk->running());
    const int seen = receiver.samples;
    EXPECT_GE(seen, 1);
    // Samples use the first format, YUY2 640x480 at two bytes a pixel: 614,400 bytes.
    EXPECT_EQ(receiver.length, 640 * 480 * 2);
    // Waits past a few frame periods (30 fps is about 33 ms each) to show that stop really ended
    // delivery.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(receiver.samples, seen) << "no sample after stop";

    auto busy = fake->bind(2);
    ASSERT_TRUE(busy);
    // A device scripted as busy binds but refuses to run.
    EXPECT_FALSE(busy->run(&receiver));
    // The two out-of-range binds are not counted, only the successful ones; of the two runs, only
    // the successful one counts.
    EXPECT_EQ(fake->binds, 2);
    EXPECT_EQ(fake->runs, 1);
}

TEST(VideoInput, AutoResetEvent) {
    AutoResetEvent event;
    // Nothing has been set yet, so a zero-length wait fails at once.
    EXPECT_FALSE(event.wait(0ms));
    event.set();
    event.set();
    EXPECT_TRUE(event.wait(0ms));
    EXPECT_FALSE(event.wait(0ms)) << "one wait consumes the signal";
    // The set comes from another thread while wait may already be sleeping, which exercises the
    // notify path; scaled stretches the timeout for slow runs.
    std::thread setter([&] { event.set(); });
    EXPECT_TRUE(event.wait(senzo::testing::scaled(5s)));
    setter.join();
}

TEST(VideoInput, FakeFileOrOverride) {
    const auto path = senzo::testing::makeTempDir("devices") / "devices.txt";
    senzo::testing::writeFile(path, "device = From File\n");
    // Overwrites the variable (last argument 1) so videoInputDevices reads this file.
    setenv(kFakeDevicesEnvironmentName, path.c_str(), 1);
    ASSERT_EQ(videoInputDevices()->enumerate().size(), 1u);
    auto mine = parseFakeDevices("");
    overrideVideoInputDevices(mine);
    // An override returns the very object passed in, not a copy.
    EXPECT_EQ(videoInputDevices(), mine);
    overrideVideoInputDevices(nullptr);
    senzo::testing::writeFile(path, "");
    // With the override cleared, the now-empty file is read again, which shows the file is reread
    // on each call.
    EXPECT_TRUE(videoInputDevices()->enumerate().empty());
}

// Three nodes share one USB interface. video0 is replaced by a plain file, video1 offers only
// GREY, and video2 is metadata-only, yet they list as a single camera.
TEST(VideoInput, V4l2CamerasOnePerDevice) {
    platform::v4l2::testing::FakeSysfs sysfs;
    sysfs.usbDevice("devices/usb1/1-2", "5e21", "0c25");
    sysfs.node("video0", "devices/usb1/1-2/1-2:1.0", "Desk Webcam",
               platform::v4l2::testing::capture({V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG}));
    sysfs.node("video1", "devices/usb1/1-2/1-2:1.0", "Desk Webcam",
               platform::v4l2::testing::capture({V4L2_PIX_FMT_GREY}));
    sysfs.node("video2", "devices/usb1/1-2/1-2:1.0", "Desk Webcam",
               platform::v4l2::testing::capture({}, V4L2_CAP_META_CAPTURE));
    senzo::testing::writeFile(sysfs.dev("video0"), "");  // a plain file: every ioctl fails
    auto devices = v4l2VideoInputDevices(sysfs.options());
    const auto list = devices->enumerate();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(*list[0].friendlyName, u"Desk Webcam");
    // The path carries the USB vendor and product ids in upper case.
    EXPECT_NE(list[0].devicePath->find(u"VID_5E21&PID_0C25"), std::u16string::npos);
    auto source = devices->bind(1);
    ASSERT_TRUE(source);
    const auto caps = source->capabilities();
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_EQ(caps[0].subtype, Subtype::YUY2);
    EXPECT_EQ(caps[0].width, 640);
    EXPECT_EQ(caps[0].avgTimePerFrame, 333'333);
    EXPECT_EQ(caps[1].subtype, Subtype::MJPG);
    // A node that refuses (as one the frame reader streams from does) fails quietly.
    EXPECT_FALSE(source->setFormat(caps[0]));
    Counting receiver;
    EXPECT_FALSE(source->run(&receiver));
    EXPECT_FALSE(source->running());
    // With one listed camera, index 2 is out of range.
    EXPECT_EQ(devices->bind(2), nullptr);
}
