#include "platform/V4l2Devices.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <linux/videodev2.h>
#include <map>

namespace fs = std::filesystem;
using namespace platform::v4l2;

namespace {

FormatInfo format(std::uint32_t fourcc) {
    FormatInfo f;
    f.fourcc = fourcc;
    f.sizes.push_back({640, 480, {{1, 30}}});
    return f;
}

NodeProbe capture(std::vector<std::uint32_t> fourccs, std::uint32_t caps = V4L2_CAP_VIDEO_CAPTURE) {
    NodeProbe p;
    p.capabilities = caps;
    for (auto f : fourccs)
        p.formats.push_back(format(f));
    return p;
}

// A sysfs tree: two nodes of one USB camera (colour + metadata), an infrared node and a depth
// node of a second USB device, and a platform (non-USB) node.
struct FakeSysfs {
    fs::path root = senzo::testing::makeTempDir("sysfs");
    std::map<std::string, NodeProbe> probes;

    void usbDevice(const std::string& dir, const std::string& vid, const std::string& pid) {
        fs::create_directories(root / dir);
        senzo::testing::writeFile(root / dir / "idVendor", vid + "\n");
        senzo::testing::writeFile(root / dir / "idProduct", pid + "\n");
    }
    void node(const std::string& name, const std::string& deviceDir, const std::string& card, NodeProbe probe) {
        const fs::path entry = root / "class/video4linux" / name;
        fs::create_directories(entry);
        fs::create_directories(root / deviceDir);
        fs::create_symlink(fs::relative(root / deviceDir, entry), entry / "device");
        senzo::testing::writeFile(entry / "name", card + "\n");
        probes["/dev/" + name] = std::move(probe);
    }
    std::vector<CaptureDeviceGroup> list() {
        ListOptions o;
        o.sysfsRoot = root.string();
        o.prober = [this](const std::string& path) -> std::optional<NodeProbe> {
            auto it = probes.find(path);
            if (it == probes.end())
                return std::nullopt;
            return it->second;
        };
        return listCaptureGroups(o);
    }
};

}  // namespace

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
    sys.probes.erase("/dev/video4");  // cannot be opened any more

    const auto groups = sys.list();
    ASSERT_EQ(groups.size(), 3u);

    EXPECT_TRUE(groups[0].usb);
    EXPECT_EQ(groups[0].vendorId, 0x046d);
    EXPECT_NE(groups[0].id.find("VID_046D&PID_085E"), std::string::npos) << groups[0].id;
    EXPECT_EQ(groups[0].displayName, "HD Webcam C615");
    ASSERT_EQ(groups[0].nodes.size(), 1u);  // metadata node skipped
    EXPECT_EQ(groups[0].nodes[0].path, "/dev/video0");
    EXPECT_EQ(groups[0].nodes[0].kind, NodeKind::Color);

    EXPECT_NE(groups[1].id.find("VID_04F2&PID_B764"), std::string::npos) << groups[1].id;
    ASSERT_EQ(groups[1].nodes.size(), 2u);
    EXPECT_EQ(groups[1].nodes[0].kind, NodeKind::Infrared);
    EXPECT_EQ(groups[1].nodes[1].kind, NodeKind::Depth);
    EXPECT_EQ(groups[1].nodes[1].path, "/dev/video10");  // numeric order, after video3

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
