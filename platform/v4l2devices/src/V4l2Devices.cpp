/*
 * Lists the capture devices of a video4linux tree and describes each one. The sysfs walk supplies
 * the videoN nodes in number order, and options.prober answers for each node's device file
 * (probeNode is such a prober, using the V4L2 ioctls). Nodes that are unreadable, not video
 * capture, or without formats are skipped. The others are classified by their formats and grouped
 * by the physical device the walk found. Each group takes its display name from its first capture
 * node, and its id is built from its USB vendor and product ids or, off USB, from the physical
 * device folder's name.
 */
#include "platform/V4l2Devices.h"

#include "Video4LinuxNodes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/videodev2.h>
#include <map>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform::v4l2 {
namespace {

// Driver text fields need not end in a NUL: strnlen stops at the first NUL or at `size`, so a
// completely filled 32-byte field becomes 32 characters without reading past it.
std::string cText(const unsigned char* text, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(text), strnlen(reinterpret_cast<const char*>(text), size));
}

}  // namespace

// Repeats the call while a signal interrupts it (EINTR), so a failure seen by the caller is a real
// one, with errno as the ioctl left it.
int xioctl(int fd, unsigned long request, void* arg) {
    int r;
    do {
        r = ::ioctl(fd, request, arg);
    } while (r < 0 && errno == EINTR);
    return r;
}

// Spells the code lowest byte first, as V4L2 packs it: 'Y','U','Y','V' stored as 0x56595559 gives
// "YUYV". Unprintable bytes become '?', and trailing blanks are cut, so a code padded with spaces
// such as "Y8  " gives "Y8".
std::string fourccText(std::uint32_t fourcc) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((fourcc >> (8 * i)) & 0xFF);
        s += (c >= 32 && c < 127) ? c : '?';
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// RGB24 and BGR24 both map to "RGB24"; any code not in the table falls back to its four-character
// text, so 'A','B','C','D' gives "ABCD".
std::string subtypeName(std::uint32_t fourcc) {
    static const std::map<std::uint32_t, std::string> names = {
        {V4L2_PIX_FMT_YUYV, "YUY2"},     {V4L2_PIX_FMT_NV12, "NV12"},   {V4L2_PIX_FMT_MJPEG, "MJPG"},
        {V4L2_PIX_FMT_GREY, "L8"},       {V4L2_PIX_FMT_Y16, "L16"},     {V4L2_PIX_FMT_Z16, "D16"},
        {V4L2_PIX_FMT_UYVY, "UYVY"},     {V4L2_PIX_FMT_YUV420, "I420"}, {V4L2_PIX_FMT_H264, "H264"},
        {V4L2_PIX_FMT_RGB24, "RGB24"},   {V4L2_PIX_FMT_BGR24, "RGB24"}, {V4L2_PIX_FMT_XBGR32, "RGB32"},
        {V4L2_PIX_FMT_ABGR32, "ARGB32"},
    };
    const auto it = names.find(fourcc);
    return it != names.end() ? it->second : fourccText(fourcc);
}

// A Z16 format makes the node Depth at once, wherever it stands in the list. Otherwise any GREY or
// Y16 format makes it Infrared, so GREY beside YUYV is Infrared. Anything else, an empty list
// included, is Color.
NodeKind kindOfFormats(const std::vector<FormatInfo>& formats) {
    bool infrared = false;
    for (const FormatInfo& f : formats) {
        if (f.fourcc == V4L2_PIX_FMT_Z16) return NodeKind::Depth;
        if (f.fourcc == V4L2_PIX_FMT_GREY || f.fourcc == V4L2_PIX_FMT_Y16) infrared = true;
    }
    return infrared ? NodeKind::Infrared : NodeKind::Color;
}

// nullopt when the node cannot be opened or does not answer VIDIOC_QUERYCAP. O_NONBLOCK keeps the
// open from waiting on the device, and the descriptor is closed on every way out.
std::optional<NodeProbe> probeNode(const std::string& devicePath) {
    const int fd = ::open(devicePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    NodeProbe probe;
    v4l2_capability cap{};
    if (xioctl(fd, VIDIOC_QUERYCAP, &cap) < 0) {
        ::close(fd);
        return std::nullopt;
    }
    // With V4L2_CAP_DEVICE_CAPS set, device_caps describes this node alone, while capabilities
    // covers the whole device; taking device_caps keeps a metadata node of a camera from looking
    // like a capture node.
    probe.capabilities = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    probe.card = cText(cap.card, sizeof cap.card);
    probe.driver = cText(cap.driver, sizeof cap.driver);
    probe.busInfo = cText(cap.bus_info, sizeof cap.bus_info);
    // Only capture nodes have their formats enumerated; any other node returns with no formats,
    // which the listing treats as a reason to skip it.
    if (probe.capabilities & V4L2_CAP_VIDEO_CAPTURE) {
        // Indexes run from 0 until the driver fails the query (EINVAL past the last entry), so no
        // count is needed beforehand.
        for (std::uint32_t i = 0;; ++i) {
            v4l2_fmtdesc desc{};
            desc.index = i;
            desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            if (xioctl(fd, VIDIOC_ENUM_FMT, &desc) < 0) break;
            FormatInfo format;
            format.fourcc = desc.pixelformat;
            format.description = cText(desc.description, sizeof desc.description);
            // At most 256 sizes per format and 64 intervals per size are read, which bounds the
            // work for a driver that never ends a list.
            for (std::uint32_t s = 0; s < 256; ++s) {
                v4l2_frmsizeenum size{};
                size.index = s;
                size.pixel_format = desc.pixelformat;
                if (xioctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) < 0) break;
                SizeInfo info;
                if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                    info.width = size.discrete.width;
                    info.height = size.discrete.height;
                } else {  // stepwise or continuous: offer the largest size only
                    info.width = size.stepwise.max_width;
                    info.height = size.stepwise.max_height;
                }
                for (std::uint32_t k = 0; k < 64; ++k) {
                    v4l2_frmivalenum ival{};
                    ival.index = k;
                    ival.pixel_format = desc.pixelformat;
                    ival.width = info.width;
                    ival.height = info.height;
                    if (xioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &ival) < 0) break;
                    if (ival.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
                        info.intervals.push_back({ival.discrete.numerator, ival.discrete.denominator});
                    } else {
                        info.intervals.push_back({ival.stepwise.min.numerator, ival.stepwise.min.denominator});
                        break;
                    }
                }
                format.sizes.push_back(std::move(info));
                // A stepwise size range is the single entry at index 0, so after its largest size
                // the loop stops instead of asking for index 1.
                if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE) break;
            }
            probe.formats.push_back(std::move(format));
        }
    }
    ::close(fd);
    return probe;
}

// A missing class folder gives no nodes and so no groups. Groups come out in the order of their
// lowest-numbered capture node, and nodes inside a group in number order.
std::vector<CaptureDeviceGroup> listCaptureGroups(const ListOptions& options) {
    std::vector<CaptureDeviceGroup> groups;
    const fs::path classDir = fs::path(options.sysfsRoot) / "class" / "video4linux";
    for (const detail::SysfsNode& sysfsNode : detail::readVideo4LinuxNodes(classDir, options.sysfsRoot)) {
        // The device file is taken to be devDir plus the sysfs entry's name, which lets tests
        // point devDir at a scratch folder.
        const std::string devPath = (fs::path(options.devDir) / sysfsNode.name).string();
        // Without a prober every node counts as unreadable and is skipped.
        const auto probe = options.prober ? options.prober(devPath) : std::nullopt;
        if (!probe || !(probe->capabilities & V4L2_CAP_VIDEO_CAPTURE) || probe->formats.empty())
            continue;  // metadata-only, output or unreadable node

        CaptureNode node;
        node.path = devPath;
        // The sysfs name attribute wins; the driver's card text is used only when that attribute
        // is missing or empty.
        node.name = detail::readAttribute(sysfsNode.entry / "name");
        if (node.name.empty()) node.name = probe->card;
        node.kind = kindOfFormats(probe->formats);
        node.probe = *probe;

        // All interfaces of one USB device climb to the same device folder in the sysfs walk, so
        // its color, infrared and depth nodes share this key and land in one group.
        const std::string& key = sysfsNode.physicalDevice;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const CaptureDeviceGroup& g) { return g.sysfsPath == key; });
        if (group == groups.end()) {
            CaptureDeviceGroup g;
            g.sysfsPath = key;
            g.usb = sysfsNode.usb;
            g.vendorId = sysfsNode.vendorId;
            g.productId = sysfsNode.productId;
            g.displayName = node.name;
            char id[160];
            // A USB group gets an id such as \\?\USB#VID_5E21&PID_0A15#1-2#video4linux, with the
            // ids upper-case and padded to four digits. Any other group uses only the physical
            // device folder's name. snprintf cuts an id that is too long to 159 characters.
            if (g.usb)
                std::snprintf(id, sizeof id, "\\\\?\\USB#VID_%04X&PID_%04X#%s#video4linux", g.vendorId, g.productId,
                              fs::path(key).filename().c_str());
            else
                std::snprintf(id, sizeof id, "\\\\?\\V4L2#%s#video4linux", fs::path(key).filename().c_str());
            g.id = id;
            groups.push_back(std::move(g));
            // Points at the group just appended; the find_if result was end(), and push_back may
            // have moved the vector's elements.
            group = groups.end() - 1;
        }
        group->nodes.push_back(std::move(node));
    }
    return groups;
}

}  // namespace platform::v4l2
