/*
 * Runs listCaptureGroups over a FakeSysfs tree with two USB devices and two platform devices. It
 * checks the grouping, the id text, the node kinds and the numeric order. It also checks that a
 * missing sysfs root gives no group and how pixel formats are spelled.
 */
#include "FakeSysfs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <linux/videodev2.h>
#include <map>

using namespace platform::v4l2;

using namespace platform::v4l2::testing;

TEST(V4l2Devices, GroupsNodesPerUsbDeviceWithUpperCaseIds) {
    FakeSysfs sys;
    sys.usbDevice("devices/pci0000:00/usb1/1-2", "5e21", "0a15");
    sys.usbDevice("devices/pci0000:00/usb1/1-5", "5e22", "b0c4");
    sys.node("video0", "devices/pci0000:00/usb1/1-2/1-2:1.0", "Orbi Desk Camera 60",
             capture({V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG}));
    sys.node("video1", "devices/pci0000:00/usb1/1-2/1-2:1.0", "Orbi Desk Camera 60",
             capture({}, V4L2_CAP_META_CAPTURE));
    sys.node("video2", "devices/pci0000:00/usb1/1-5/1-5:1.2", "Integrated IR Camera", capture({V4L2_PIX_FMT_GREY}));
    sys.node("video10", "devices/pci0000:00/usb1/1-5/1-5:1.4", "Integrated IR Camera", capture({V4L2_PIX_FMT_Z16}));
    sys.node("video3", "devices/platform/vivid.0", "vivid", capture({V4L2_PIX_FMT_Y16, V4L2_PIX_FMT_YUYV}));
    sys.node("video4", "devices/platform/gone", "unplugged", capture({V4L2_PIX_FMT_YUYV}));
    sys.probes.erase(sys.dev("video4"));  // cannot be opened any more

    const auto groups = sys.list();
    // Three groups: video1 has no format and video4 no probe, so the unplugged platform device
    // forms no group.
    ASSERT_EQ(groups.size(), 3u);

    EXPECT_TRUE(groups[0].usb);
    EXPECT_EQ(groups[0].vendorId, 0x5e21);
    EXPECT_NE(groups[0].id.find("VID_5E21&PID_0A15"), std::string::npos) << groups[0].id;
    EXPECT_EQ(groups[0].displayName, "Orbi Desk Camera 60");
    ASSERT_EQ(groups[0].nodes.size(), 1u);  // metadata node skipped
    EXPECT_EQ(groups[0].nodes[0].path, sys.dev("video0"));
    EXPECT_EQ(groups[0].nodes[0].kind, NodeKind::Color);

    EXPECT_NE(groups[1].id.find("VID_5E22&PID_B0C4"), std::string::npos) << groups[1].id;
    ASSERT_EQ(groups[1].nodes.size(), 2u);
    // video2 (GREY) and video10 (Z16) both climb to usb1/1-5, so they share one group as Infrared
    // and Depth.
    EXPECT_EQ(groups[1].nodes[0].kind, NodeKind::Infrared);
    EXPECT_EQ(groups[1].nodes[1].kind, NodeKind::Depth);
    EXPECT_EQ(groups[1].nodes[1].path, sys.dev("video10"));  // numeric order, after video3

    EXPECT_FALSE(groups[2].usb);
    EXPECT_EQ(groups[2].id.find("VID_"), std::string::npos);
    // The platform node offers Y16 beside YUYV, which is enough to make it Infrared.
    EXPECT_EQ(groups[2].nodes[0].kind, NodeKind::Infrared);
}

TEST(V4l2Devices, NoSysfsMeansNoGroups) {
    ListOptions o;
    // No prober is set, but the class folder is not found before any probe would be needed.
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
