/*
 * Turns the video4linux class folder into camera device-interface path texts, one per node whose
 * index attribute is 0 or absent. USB nodes carry their vendor and product ids in lower-case hex.
 * Other nodes carry a running count of such cameras.
 */
#include "platform/CameraDevices.h"

#include "Video4LinuxNodes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kCameraInterfaceClass[] = "{e5323777-f976-4f5b-9b55-b94699c46e44}";

}  // namespace

std::string video4linuxRoot() {
    const char* root = std::getenv("SENZO_VIDEO4LINUX_DIR");
    // A set but empty variable counts as unset.
    return root && *root ? root : "/sys/class/video4linux";
}

std::vector<std::string> cameraDevicePaths(const std::string& root) {
    // The class folder lies two below the sysfs root (/sys/class/video4linux).
    const fs::path classDir(root);
    std::vector<std::string> paths;
    int otherCount = 0;
    for (const v4l2::detail::SysfsNode& node : v4l2::detail::readVideo4LinuxNodes(classDir, classDir / ".." / "..")) {
        const std::string index = v4l2::detail::readAttribute(node.entry / "index");
        // A node without an index attribute is still listed.
        if (!index.empty() && index != "0") continue;
        if (node.usb) {
            char ids[32];
            std::snprintf(ids, sizeof ids, "vid_%04x&pid_%04x", node.vendorId, node.productId);
            // The node part is the count of all paths so far, so after one platform camera the
            // first USB camera gets 1.
            paths.push_back(std::string("\\\\?\\usb#") + ids + "&mi_00#" + std::to_string(paths.size()) + "#" +
                            kCameraInterfaceClass + "\\global");
        } else {
            paths.push_back("\\\\?\\platform#camera" + std::to_string(otherCount++) + "#" + kCameraInterfaceClass +
                            "\\global");
        }
    }
    return paths;
}

}  // namespace platform
