#pragma once
// Lists the machine's V4L2 video capture devices, grouped per physical device through sysfs
// (a USB camera with a colour node and an infrared node is one group). Shared by the frame
// reader's V4L2 back end and the capture library's video-device listing. The same walk of
// /sys/class/video4linux gives the camera id paths of platform/CameraDevices.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::v4l2 {

struct Fraction {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 0;
};

struct SizeInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Fraction> intervals;  // frame intervals in seconds (1/30 = 30 fps)
};

struct FormatInfo {
    std::uint32_t fourcc = 0;
    std::string description;
    std::vector<SizeInfo> sizes;
};

// What the driver tells about one /dev/video node.
struct NodeProbe {
    std::uint32_t capabilities = 0;  // device capabilities (V4L2_CAP_*)
    std::string card;
    std::string driver;
    std::string busInfo;
    std::vector<FormatInfo> formats;
};

enum class NodeKind { Color, Infrared, Depth };

struct CaptureNode {
    std::string path;  // /dev/videoN
    std::string name;  // card name
    NodeKind kind = NodeKind::Color;
    NodeProbe probe;
};

struct CaptureDeviceGroup {
    std::string id;           // contains VID_XXXX&PID_YYYY (upper-case hex) for USB devices
    std::string displayName;  // card name of the first node
    bool usb = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string sysfsPath;  // the physical device the nodes belong to
    std::vector<CaptureNode> nodes;
};

using Prober = std::function<std::optional<NodeProbe>(const std::string& devicePath)>;

// Opens the node read-only and asks the driver (capabilities, formats, sizes, intervals).
std::optional<NodeProbe> probeNode(const std::string& devicePath);

struct ListOptions {
    std::string sysfsRoot = "/sys";
    std::string devDir = "/dev";
    Prober prober = probeNode;
};

// Video capture nodes only: metadata-only nodes and nodes that cannot be probed are skipped.
std::vector<CaptureDeviceGroup> listCaptureGroups(const ListOptions& options = {});

// GREY, Y16 → infrared; Z16 → depth; anything else colour.
NodeKind kindOfFormats(const std::vector<FormatInfo>& formats);

// The media subtype spelling of a pixel format: YUYV → YUY2, GREY → L8, Y16 → L16, Z16 → D16,
// NV12, MJPG, ...; other codes as their four characters.
std::string subtypeName(std::uint32_t fourcc);

// ioctl, repeated while interrupted by a signal.
int xioctl(int fd, unsigned long request, void* arg);
std::string fourccText(std::uint32_t fourcc);
constexpr std::uint32_t makeFourcc(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24);
}

}  // namespace platform::v4l2
