#include "platform/CameraDevices.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kCameraInterfaceClass[] = "{e5323777-f976-4f5b-9b55-b94699c46e44}";

std::string firstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

bool isHex4(const std::string& s) {
    return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The USB device folder holds idVendor and idProduct; the node's "device" link points at the
// interface folder below it.
bool usbIds(const fs::path& node, std::string& vendor, std::string& product) {
    std::error_code ec;
    fs::path dir = fs::canonical(node / "device", ec);
    if (ec) return false;
    for (int level = 0; level < 3 && !dir.empty(); ++level, dir = dir.parent_path()) {
        if (fs::exists(dir / "idVendor", ec) && fs::exists(dir / "idProduct", ec)) {
            vendor = firstLine(dir / "idVendor");
            product = firstLine(dir / "idProduct");
            return isHex4(vendor) && isHex4(product);
        }
    }
    return false;
}

}  // namespace

std::string video4linuxRoot() {
    const char* root = std::getenv("SENZO_VIDEO4LINUX_DIR");
    return root && *root ? root : "/sys/class/video4linux";
}

std::vector<std::string> cameraDevicePaths(const std::string& root) {
    std::vector<fs::path> nodes;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("video", 0) == 0) nodes.push_back(it->path());
    }
    // video2 before video10
    std::sort(nodes.begin(), nodes.end(), [](const fs::path& a, const fs::path& b) {
        const std::string x = a.filename().string(), y = b.filename().string();
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });

    std::vector<std::string> paths;
    int otherCount = 0;
    for (const fs::path& node : nodes) {
        const std::string index = firstLine(node / "index");
        if (!index.empty() && index != "0") continue;
        std::string vendor, product;
        if (usbIds(node, vendor, product)) {
            paths.push_back("\\\\?\\usb#vid_" + vendor + "&pid_" + product + "&mi_00#" +
                            std::to_string(paths.size()) + "#" + kCameraInterfaceClass + "\\global");
        } else {
            paths.push_back("\\\\?\\platform#camera" + std::to_string(otherCount++) + "#" +
                            kCameraInterfaceClass + "\\global");
        }
    }
    return paths;
}

}  // namespace platform
