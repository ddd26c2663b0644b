/*
 * Reads a video4linux class folder without opening any device node. The videoN entries are ordered
 * by their number. From each entry's device link, the walk climbs towards the sysfs root to the
 * first folder holding valid hexadecimal idVendor and idProduct files. That folder marks the node
 * as USB and becomes its physical device. readAttribute reads these one-line files here and for
 * the capture listing.
 */
#include "Video4LinuxNodes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace platform::v4l2::detail {
namespace {

// Accepts only 1 to 4 hexadecimal digits, so stoul cannot throw and the value fits 16 bits: "0a15"
// gives 0x0A15, while "", "0x0a15" and "12345" give nullopt.
std::optional<std::uint16_t> readHex16(const fs::path& path) {
    const std::string text = readAttribute(path);
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    return static_cast<std::uint16_t>(std::stoul(text, nullptr, 16));
}

// The number after "video" when everything after it is digits, else -1: "video10" gives 10;
// "video", "video1a" and "media0" give -1.
int nodeNumber(const std::string& name) {
    return name.size() > 5 && name.rfind("video", 0) == 0 &&
                   std::all_of(name.begin() + 5, name.end(),
                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })
               ? std::stoi(name.substr(5))
               : -1;
}

}  // namespace

// An unreadable file leaves the stream failed and the line empty. getline already drops the '\n';
// the loop also strips a '\r' and trailing spaces, so "5e21\r\n" gives "5e21".
std::string readAttribute(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

std::vector<SysfsNode> readVideo4LinuxNodes(const fs::path& classDir, const fs::path& sysfsRoot) {
    std::error_code ec;
    std::vector<std::string> names;
    // A missing folder sets ec, and the loop then sees no entry, so the result is empty instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator(classDir, ec))
        if (nodeNumber(entry.path().filename().string()) >= 0) names.push_back(entry.path().filename().string());
    // Sorted by number, not text: text order would put video10 before video2.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return nodeNumber(a) < nodeNumber(b); });
    // Made canonical so it can equal the canonical ancestors visited below and stop the climb
    // there.
    const fs::path root = fs::weakly_canonical(sysfsRoot, ec);

    std::vector<SysfsNode> nodes;
    for (const std::string& name : names) {
        SysfsNode node;
        node.name = name;
        node.entry = classDir / name;
        // The physical device: the nearest ancestor of the node's device that has USB ids.
        std::error_code lec;
        const fs::path device = fs::canonical(node.entry / "device", lec);
        // When the device link does not resolve, the entry folder stands as the physical device
        // and no climb happens. Otherwise the resolved device folder stands until a USB ancestor
        // replaces it.
        node.physicalDevice = lec ? node.entry.string() : device.string();
        // Stops before the sysfs root or the filesystem root; the first folder with both ids wins,
        // so an interface folder such as usb1/1-2/1-2:1.0 resolves to usb1/1-2.
        for (fs::path p = device; !lec && !p.empty() && p != root && p != p.root_path(); p = p.parent_path()) {
            const auto vendor = readHex16(p / "idVendor");
            const auto product = readHex16(p / "idProduct");
            if (vendor && product) {
                node.usb = true;
                node.vendorId = *vendor;
                node.productId = *product;
                node.physicalDevice = p.string();
                break;
            }
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace platform::v4l2::detail
