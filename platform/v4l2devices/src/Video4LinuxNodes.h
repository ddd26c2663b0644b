#pragma once
// The one walk over a video4linux class folder, shared by the capture-device listing and the
// camera id paths: node names, their sysfs entries and the physical device each belongs to. No
// device node is opened here.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::v4l2::detail {

struct SysfsNode {
    std::string name;             // videoN
    std::filesystem::path entry;  // <class folder>/videoN
    std::string physicalDevice;   // the USB device, else the node's device, else the entry
    bool usb = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// The videoN entries of classDir in node-number order (video2 before video10). The search for a
// node's USB ids climbs from its "device" link towards, but not into, sysfsRoot.
std::vector<SysfsNode> readVideo4LinuxNodes(const std::filesystem::path& classDir,
                                            const std::filesystem::path& sysfsRoot);

// The first line of a sysfs attribute, without its line end and trailing blanks ("" if unreadable).
std::string readAttribute(const std::filesystem::path& file);

}  // namespace platform::v4l2::detail
