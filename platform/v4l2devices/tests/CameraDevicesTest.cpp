/*
 * Checks cameraDevicePaths over a fake video4linux tree. Of the four nodes, the one marked as a
 * metadata node gives no path. The USB nodes give paths carrying their vendor and product ids, and
 * the platform node gives a path without them. A root that does not exist gives no path at all.
 */
#include "platform/CameraDevices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/FakeVideo4Linux.h"
#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;

TEST(CameraDevices, UsbNodesGiveVidPidPathsOtherNodesDoNot) {
    const fs::path root = senzo::testing::makeTempDir("v4l");
    senzo::testing::addFakeUsbCamera(root, "video0", "1-1", "04f2", "b6c2");
    senzo::testing::addFakeUsbCamera(root, "video1", "1-1", "04f2", "b6c2", 1);  // metadata node
    senzo::testing::addFakePlatformCamera(root, "video2");
    senzo::testing::addFakeUsbCamera(root, "video10", "2-3", "5986", "2147");

    const auto paths = platform::cameraDevicePaths((root / "class").string());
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
