#pragma once
// A sysfs-like camera tree for tests: <root>/devices/<usb device>/<interface> and
// <root>/class/videoN/device -> the interface folder. Point SENZO_VIDEO4LINUX_DIR at
// <root>/class.

#include <filesystem>
#include <string>

namespace senzo::testing {

// A USB camera node; index 1 and up are further nodes (metadata) of the same device.
void addFakeUsbCamera(const std::filesystem::path& root, const std::string& node, const std::string& usbDevice,
                      const std::string& vendorId, const std::string& productId, int index = 0);

// A camera node that is not on USB.
void addFakePlatformCamera(const std::filesystem::path& root, const std::string& node);

}  // namespace senzo::testing
