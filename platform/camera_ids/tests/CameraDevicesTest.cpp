/*
 * Checks cameraDevicePaths against a fake sysfs tree built in a temporary folder. A USB video node
 * should give a path carrying the vendor and product ids from its USB device folder. A node whose
 * device is not USB should give a path without them. A node with a non-zero index is left out, and
 * a missing root gives no cameras.
 */
#include "platform/CameraDevices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// A sysfs-like tree: devices/<usb device>/<interface>, class/videoN/device -> interface.
void addUsbNode(const fs::path& root, const std::string& node, const std::string& usbDev,
                const std::string& vid, const std::string& pid, const std::string& index = "0") {
    // The ids sit in the USB device folder, which is the parent of the interface folder that the
    // node's device link points at.
    const fs::path dev = root / "devices" / usbDev;
    fs::create_directories(dev / (usbDev + ":1.0"));
    senzo::testing::writeFile(dev / "idVendor", vid + "\n");
    senzo::testing::writeFile(dev / "idProduct", pid + "\n");
    fs::create_directories(root / "class" / node);
    senzo::testing::writeFile(root / "class" / node / "index", index + "\n");
    fs::create_directory_symlink(dev / (usbDev + ":1.0"), root / "class" / node / "device");
}

TEST(CameraDevices, UsbNodesGiveVidPidPathsOtherNodesDoNot) {
    const fs::path root = senzo::testing::makeTempDir("v4l");
    addUsbNode(root, "video0", "1-1", "04f2", "b6c2");
    addUsbNode(root, "video1", "1-1", "04f2", "b6c2", "1");  // metadata node of the same camera
    fs::create_directories(root / "devices" / "platform-cam");
    fs::create_directories(root / "class" / "video2");
    // video2's device is a plain folder with no idVendor or idProduct files.
    fs::create_directory_symlink(root / "devices" / "platform-cam", root / "class" / "video2" / "device");
    addUsbNode(root, "video10", "2-3", "5986", "2147");

    const auto paths = platform::cameraDevicePaths((root / "class").string());
    // Three paths: video1 (index 1) is dropped, and the expected order puts video2 before video10,
    // so nodes go by number rather than by name.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0].rfind("\\\\?\\usb#vid_04f2&pid_b6c2&mi_00#", 0), 0u) << paths[0];
    EXPECT_EQ(paths[1].find("vid"), std::string::npos) << paths[1];
    EXPECT_EQ(paths[1].find("pid"), std::string::npos) << paths[1];
    EXPECT_NE(paths[2].find("vid_5986&pid_2147"), std::string::npos) << paths[2];
}

TEST(CameraDevices, MissingRootGivesNoCamera) {
    EXPECT_TRUE(platform::cameraDevicePaths("/nonexistent/video4linux").empty());
}

}  // namespace
