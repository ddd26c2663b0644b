/*
 * Builds a fake sysfs-like camera tree under a root folder. Each camera gets a class/<node> folder
 * whose "device" symlink points into devices/. For a USB camera, the link targets an interface
 * folder whose parent holds idVendor and idProduct.
 */
#include "testing/FakeVideo4Linux.h"

#include "testing/TestPaths.h"

namespace senzo::testing {

namespace fs = std::filesystem;

void addFakeUsbCamera(const fs::path& root, const std::string& node, const std::string& usbDevice,
                      const std::string& vendorId, const std::string& productId, int index) {
    const fs::path device = root / "devices" / usbDevice;
    // The link targets the ":1.0" interface folder, not the device, so idVendor and idProduct sit
    // one level above where the symlink lands.
    const fs::path interface = device / (usbDevice + ":1.0");
    fs::create_directories(interface);
    writeFile(device / "idVendor", vendorId + "\n");
    writeFile(device / "idProduct", productId + "\n");
    fs::create_directories(root / "class" / node);
    writeFile(root / "class" / node / "index", std::to_string(index) + "\n");
    fs::create_directory_symlink(interface, root / "class" / node / "device");
}

// A platform camera gets an empty device folder and no index file.
void addFakePlatformCamera(const fs::path& root, const std::string& node) {
    const fs::path device = root / "devices" / ("platform-" + node);
    fs::create_directories(device);
    fs::create_directories(root / "class" / node);
    fs::create_directory_symlink(device, root / "class" / node / "device");
}

}  // namespace senzo::testing
