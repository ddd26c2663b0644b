/*
 * Tests parsing vendor and product ids out of camera device paths, and looking up the field of
 * view for fake USB cameras. The fixture points the camera scan at a fresh fake Video4Linux tree
 * through SENZO_VIDEO4LINUX_DIR and restores the default table path and process values before each
 * test. lookupCameraFov writes gCameraFovDegrees and gHighResolutionCamera, so each check resets
 * or relies on their 70-degree, low-resolution defaults.
 */
#include "core/CameraFov.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "core/ProcessValues.h"
#include "core/StartupValues.h"
#include "testing/FakeVideo4Linux.h"
#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;

TEST(CameraIdParsing, Table) {
    struct Row {
        const char* path;
        bool found;
        CameraIdPair id;
    };
    // Only lower-case "vid_" and "pid_" markers are found, and at least one character must follow
    // the four pid digits, as the "#" row against the bare "pid_b6c2" row shows.
    const Row rows[] = {
        {"\\\\?\\usb#vid_174f&pid_11a0&mi_00#6&1#{e5323777-f976-4f5b-9b55-b94699c46e44}\\global",
         true,
         {"174f", "11a0"}},
        {"\\\\?\\USB#VID_04F2&PID_B6C2&MI_00#x", false, {}},          // search is case-sensitive
        {"\\\\?\\usb#vid_04f2&mi_00#{e5323777}\\global", false, {}},  // no pid
        {"\\\\?\\usb#vid_04f2&pid_b6c2", false, {}},                  // pid + 8 reaches the end
        {"\\\\?\\usb#vid_04f2&pid_b6c2#", true, {"04f2", "b6c2"}},
        {"\\\\?\\platform#camera0#{e5323777-f976-4f5b-9b55-b94699c46e44}\\global", false, {}},
        {"", false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        CameraIdPair id;
        EXPECT_EQ(parseCameraIdFromPath(r.path, id), r.found);
        // The id is compared only on success; on failure its contents are not specified.
        if (r.found) {
            EXPECT_EQ(id, r.id);
        }
    }
}

// Passing an ASCII device path through the user code page must equal Qt's own conversion and leave
// the C locale as it was.
TEST(CameraIdParsing, DevicePathsPassThroughTheUserCodePageUnchanged) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const std::u16string path = u"\\\\?\\usb#vid_04f2&pid_b6c2&mi_00#0#{e5323777}\\global";
    EXPECT_EQ(wideToLocal8Bit(path), QString::fromStdU16String(path).toStdString());
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

class CameraFovLookup : public ::testing::Test {
protected:
    // Every test starts from an empty "class" folder, so cameras from an earlier test cannot leak
    // in.
    void SetUp() override {
        root = senzo::testing::makeTempDir("v4l");
        fs::create_directories(root / "class");
        setenv("SENZO_VIDEO4LINUX_DIR", (root / "class").c_str(), 1);
        // BadOrMissingTableKeepsDefaults changes the table path, so it is put back here for each
        // test.
        setFovTablePath(kDefaultFovTablePath);
        resetProcessValuesForTesting();
    }
    void usb(const std::string& node, const std::string& vid, const std::string& pid) {
        senzo::testing::addFakeUsbCamera(root, node, "usb-" + node, vid, pid);
    }
    fs::path root;
};

TEST_F(CameraFovLookup, EveryTableIdGivesItsFieldOfView) {
    struct Row {
        const char* id;
        float fov;
        bool highResolution;
    };
    // One row per table entry, so the count check below catches a row added to or removed from the
    // table.
    const Row table[] = {
        {"04F2 B6C2", 68.3f, false},  {"5986 212B", 72.3f, false}, {"174F 244C", 70.9f, false},
        {"13D3 56FF", 74.9f, false},  {"04F2 B6EE", 70.6f, false}, {"5986 2137", 71.0f, false},
        {"04F2 B6CB", 66.8f, false},  {"04F2 B6CE", 47.8f, false}, {"5986 1135", 47.9f, false},
        {"13D3 5419", 67.3f, false},  {"13D3 5A08", 46.2f, false}, {"04F2 B6DF", 91.8f, false},
        {"174F 180B", 91.8f, false},  {"174F 1176", 46.3f, false}, {"04F2 B6AB", 68.3f, false},
        {"13D3 56F7", 68.3f, false},  {"5986 212A", 70.6f, false}, {"174F 243F", 72.9f, false},
        {"5986 068A", 70.3f, false},  {"04F2 B6BE", 66.8f, false}, {"5986 115D", 58.5f, false},
        {"174F 243E", 59.49f, false}, {"174F 2456", 59.5f, false}, {"5986 116E", 58.5f, false},
        {"174F 11A0", 64.6f, true},   {"5986 2139", 64.6f, true},  {"5986 116D", 64.6f, true},
        {"13D3 56FB", 67.3f, false},  {"04F2 B725", 72.3f, false}, {"04F2 B681", 48.0f, false},
        {"174F 2459", 74.9f, false},  {"04F2 B6F5", 64.6f, true},  {"04F2 B758", 79.6f, false},
        {"30C9 0057", 80.0f, false},  {"5986 2146", 80.0f, false}, {"174F 1811", 79.6f, false},
        {"04F2 B71F", 80.0f, false},  {"30C9 0030", 80.5f, false}, {"5986 214D", 80.1f, false},
        {"5986 2153", 64.6f, true},
    };
    QList<QVariant> entries;
    ASSERT_TRUE(loadFovTable(entries));
    // The table rows above number 40 (13 lines of three plus one).
    ASSERT_EQ(entries.size(), 40);
    int n = 0;
    for (const Row& r : table) {
        SCOPED_TRACE(r.id);
        const QString id = r.id;
        const std::string node = "video" + std::to_string(n++);
        // The tree is wiped so exactly one camera is present for each row.
        fs::remove_all(root / "class");
        // sysfs keeps the ids in lower case
        usb(node, id.left(4).toLower().toStdString(), id.mid(5).toLower().toStdString());
        // Both outputs are reset so a value left by the previous row cannot pass this one.
        gCameraFovDegrees = 70.0f;
        gHighResolutionCamera = false;
        lookupCameraFov();
        // Exact float equality holds as long as the lookup stores the table's number unchanged.
        EXPECT_EQ(gCameraFovDegrees, r.fov);
        EXPECT_EQ(gHighResolutionCamera, r.highResolution);
    }
}

// Example: the platform camera and the unlisted 5986 2147 are both passed over, and 04f2 b6c2
// yields 68.3 degrees.
TEST_F(CameraFovLookup, PassedOverCamerasAndCamerasOffUsb) {
    senzo::testing::addFakePlatformCamera(root, "video0");
    usb("video1", "5986", "2147");
    usb("video2", "04f2", "b6c2");
    lookupCameraFov();
    EXPECT_EQ(gCameraFovDegrees, 68.3f);
    EXPECT_FALSE(gHighResolutionCamera);
}

// Neither an empty tree nor an id absent from the table changes the defaults.
TEST_F(CameraFovLookup, OnlyPassedOverOrNoCameraKeepsDefaults) {
    lookupCameraFov();  // no camera: empty id
    EXPECT_EQ(gCameraFovDegrees, 70.0f);
    usb("video0", "04f2", "b764");
    lookupCameraFov();
    EXPECT_EQ(gCameraFovDegrees, 70.0f);
    EXPECT_FALSE(gHighResolutionCamera);
}

TEST_F(CameraFovLookup, BadOrMissingTableKeepsDefaults) {
    usb("video0", "174f", "11a0");
    const fs::path dir = senzo::testing::makeTempDir("fov");
    // In order: cut-off JSON, an object instead of an array, an entry without "ID", and a file
    // that is never written.
    const std::pair<const char*, const char*> tables[] = {
        {"broken.json", "[{\"ID\": \"174F 11A0\", \"FOV\": 64.6,"},
        {"object.json", "{\"ID\": \"174F 11A0\", \"FOV\": 64.6, \"HighResolution\": 1}"},
        {"noid.json", "[{\"FOV\": 12.0}]"},
        {"missing.json", nullptr},
    };
    for (const auto& [name, text] : tables) {
        SCOPED_TRACE(name);
        if (text) senzo::testing::writeFile(dir / name, text);
        setFovTablePath(QString::fromStdString((dir / name).string()));
        lookupCameraFov();
        EXPECT_EQ(gCameraFovDegrees, 70.0f);
        EXPECT_FALSE(gHighResolutionCamera);
    }
    QList<QVariant> entries;
    // The path still names missing.json from the last loop pass, so loading must fail.
    EXPECT_FALSE(loadFovTable(entries));
}

}  // namespace
