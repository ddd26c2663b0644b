/*
 * Test helpers that build a scratch sysfs tree and answer device probes from a map keyed by device
 * path, so listCaptureGroups runs without a camera. A test adds USB device folders with id files,
 * then nodes whose device links point into them, then calls list(). Erasing a node's probe from
 * the map makes that node look unopenable.
 */
#pragma once
// A sysfs tree of video4linux nodes and USB devices, with the driver answers for each node.

#include "platform/V4l2Devices.h"
#include "testing/TestPaths.h"

#include <filesystem>
#include <linux/videodev2.h>
#include <map>

namespace platform::v4l2::testing {

namespace fs = std::filesystem;

// One 640x480 size at one interval of 1/30 s, enough for a node to be kept.
inline FormatInfo format(std::uint32_t fourcc) {
    FormatInfo f;
    f.fourcc = fourcc;
    f.sizes.push_back({640, 480, {{1, 30}}});
    return f;
}

// capture({}) gives a capture node without formats, which the listing skips as it does a metadata
// node.
inline NodeProbe capture(std::vector<std::uint32_t> fourccs, std::uint32_t caps = V4L2_CAP_VIDEO_CAPTURE) {
    NodeProbe p;
    p.capabilities = caps;
    for (auto f : fourccs) p.formats.push_back(format(f));
    return p;
}

// The test builds the tree; the prober answers for the nodes it was told about.
struct FakeSysfs {
    fs::path root = senzo::testing::makeTempDir("sysfs");
    std::string dev(const std::string& name) const { return (root / "dev" / name).string(); }
    std::map<std::string, NodeProbe> probes;

    void usbDevice(const std::string& dir, const std::string& vid, const std::string& pid) {
        fs::create_directories(root / dir);
        senzo::testing::writeFile(root / dir / "idVendor", vid + "\n");
        senzo::testing::writeFile(root / dir / "idProduct", pid + "\n");
    }
    void node(const std::string& name, const std::string& deviceDir, const std::string& card, NodeProbe probe) {
        const fs::path entry = root / "class/video4linux" / name;
        fs::create_directories(entry);
        fs::create_directories(root / deviceDir);
        // A relative link resolves inside the scratch root wherever that root lies, so
        // fs::canonical lands on the fake device folder.
        fs::create_symlink(fs::relative(root / deviceDir, entry), entry / "device");
        senzo::testing::writeFile(entry / "name", card + "\n");
        probes[(root / "dev" / name).string()] = std::move(probe);
    }
    ListOptions options() {
        ListOptions o;
        o.sysfsRoot = root.string();
        o.devDir = (root / "dev").string();  // never a real camera node
        // The prober holds `this`, so the options must not outlive this FakeSysfs; it hands back a
        // copy of the stored probe, or nullopt for a path it was not told about.
        o.prober = [this](const std::string& path) -> std::optional<NodeProbe> {
            auto it = probes.find(path);
            if (it == probes.end()) return std::nullopt;
            return it->second;
        };
        return o;
    }
    std::vector<CaptureDeviceGroup> list() { return listCaptureGroups(options()); }
};

}  // namespace platform::v4l2::testing
