#include "FakeSysfs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <linux/videodev2.h>
#include <map>

using namespace platform::v4l2;

using namespace platform::v4l2::testing;

TEST(V4l2Devices, GroupsNodesPerUsbDeviceWithUpperCaseIds) {
    FakeSysfs sys;
    sys.usbDevice("devices/pci0000:00/usb1/1-2", "046d", "085e");
    sys.usbDevice("devices/pci0000:00/usb1/1-5", "04f2", "b764");
    sys.node("video0", "devices/pci0000:00/usb1/1-2/1-2:1.0", "HD Webcam C615", capture({V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG}));
    sys.node("video1", "devices/pci0000:00/usb1/1-2/1-2:1.0", "HD Webcam C615", capture({}, V4L2_CAP_META_CAPTURE));
    sys.node("video2", "devices/pci0000:00/usb1/1-5/1-5:1.2", "Integrated IR Camera", capture({V4L2_PIX_FMT_GREY}));
    sys.node("video10", "devices/pci0000:00/usb1/1-5/1-5:1.4", "Integrated IR Camera", capture({V4L2_PIX_FMT_Z16}));
    sys.node("video3", "devices/platform/vivid.0", "vivid", capture({V4L2_PIX_FMT_Y16, V4L2_PIX_FMT_YUYV}));
    sys.node("video4", "devices/platform/gone", "unplugged", capture({V4L2_PIX_FMT_YUYV}));
    sys.probes.erase(sys.dev("video4"));  // cannot be opened any more

    const auto groups = sys.list();
    ASSERT_EQ(groups.size(), 3u);

    EXPECT_TRUE(groups[0].usb);
    EXPECT_EQ(groups[0].vendorId, 0x046d);
    EXPECT_NE(groups[0].id.find("VID_046D&PID_085E"), std::string::npos) << groups[0].id;
    EXPECT_EQ(groups[0].displayName, "HD Webcam C615");
    ASSERT_EQ(groups[0].nodes.size(), 1u);  // metadata node skipped
    EXPECT_EQ(groups[0].nodes[0].path, sys.dev("video0"));
    EXPECT_EQ(groups[0].nodes[0].kind, NodeKind::Color);

    EXPECT_NE(groups[1].id.find("VID_04F2&PID_B764"), std::string::npos) << groups[1].id;
    ASSERT_EQ(groups[1].nodes.size(), 2u);
    EXPECT_EQ(groups[1].nodes[0].kind, NodeKind::Infrared);
    EXPECT_EQ(groups[1].nodes[1].kind, NodeKind::Depth);
    EXPECT_EQ(groups[1].nodes[1].path, sys.dev("video10"));  // numeric order, after video3

    EXPECT_FALSE(groups[2].usb);
    EXPECT_EQ(groups[2].id.find("VID_"), std::string::npos);
    EXPECT_EQ(groups[2].nodes[0].kind, NodeKind::Infrared);
}

TEST(V4l2Devices, NoSysfsMeansNoGroups) {
    ListOptions o;
    o.sysfsRoot = (senzo::testing::makeTempDir("empty") / "missing").string();
    EXPECT_TRUE(listCaptureGroups(o).empty());
}

TEST(V4l2Devices, SubtypeSpellings) {
    EXPECT_EQ(subtypeName(V4L2_PIX_FMT_YUYV), "YUY2");
    EXPECT_EQ(subtypeName(V4L2_PIX_FMT_NV12), "NV12");
    EXPECT_EQ(subtypeName(V4L2_PIX_FMT_MJPEG), "MJPG");
    EXPECT_EQ(subtypeName(V4L2_PIX_FMT_GREY), "L8");
    EXPECT_EQ(subtypeName(V4L2_PIX_FMT_Y16), "L16");
    EXPECT_EQ(subtypeName(V4L2_PIX_FMT_Z16), "D16");
    EXPECT_EQ(subtypeName(makeFourcc('A', 'B', 'C', 'D')), "ABCD");
}
