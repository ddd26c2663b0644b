/*
 * Tests the Displays interface against Qt's own screens and against a FakeDisplays installed with
 * setDisplaysForTesting. It also tests countMonitors, which counts the connected connectors in the
 * folder SENZO_DRM_DIR names and falls back to the screen count. Each test that installs a fake
 * sets it back to nullptr at the end, so later tests see Qt's screens again. The log tests collect
 * Qt messages into gLog through a message handler and remove the handler before checking.
 */
#include "platform/Displays.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "testing/ForgingName.h"
#include "testing/TestPaths.h"

namespace {

TEST(Displays, QtSourceReportsTheOffscreenScreenInPhysicalPixels) {
    platform::Displays& d = platform::displays();
    const QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(d.screenCount(), QGuiApplication::screens().size());
    // Qt gives logical geometry; Displays reports physical pixels, the size times the device pixel
    // ratio.
    EXPECT_EQ(d.primaryScreenSize(), s->geometry().size() * s->devicePixelRatio());
    QWidget w;
    EXPECT_EQ(d.screenIndexOf(&w), 0);
    EXPECT_GT(d.logicalDpiOf(&w), 0.0);
    EXPECT_EQ(d.logicalWorkAreaOf(&w), s->availableGeometry());
}

TEST(Displays, FakePicksTheScreenUnderTheWidgetCentre) {
    platform::FakeDisplays fake;
    // The fields are geometry, scale, logical DPI and work area; an empty work area means none is
    // given.
    fake.screens = {{QRect(0, 0, 1920, 1080), 1.5, 144.0, QRect(0, 0, 1920, 1040)},
                    {QRect(1920, 0, 1920, 1080), 1.0, 96.0, {}}};
    platform::setDisplaysForTesting(&fake);
    platform::Displays& d = platform::displays();
    EXPECT_EQ(d.screenCount(), 2);
    // 1920×1080 at scale 1.5 gives 2880×1620, and the work area's height of 1040 gives 1560.
    EXPECT_EQ(d.primaryScreenSize(), QSize(2880, 1620));
    EXPECT_EQ(d.primaryWorkArea(), QRect(0, 0, 2880, 1560));
    QWidget w;
    w.setGeometry(100, 100, 200, 100);
    // The centre (200,150) lies on the first screen; after the move, the centre's x of 2600 lies
    // on the second.
    EXPECT_EQ(d.screenIndexOf(&w), 0);
    EXPECT_EQ(d.logicalDpiOf(&w), 144.0);
    // Work areas come back in logical pixels, unscaled.
    EXPECT_EQ(d.logicalWorkAreaOf(&w), QRect(0, 0, 1920, 1040));
    w.move(2500, 100);
    EXPECT_EQ(d.screenIndexOf(&w), 1);
    EXPECT_EQ(d.logicalDpiOf(&w), 96.0);
    EXPECT_EQ(d.logicalWorkAreaOf(&w), QRect(1920, 0, 1920, 1080));  // no work area given: the screen
    platform::setDisplaysForTesting(nullptr);
}

// As Qt maps a screen: its top-left stays in physical pixels, the rest is scaled from there; a point
// on no screen goes by the nearest one.
TEST(Displays, PointsGoToPhysicalPixelsAndBackThroughTheScaleOfTheirScreen) {
    platform::FakeDisplays fake;
    fake.screens = {{QRect(0, 0, 1920, 1080), 2.0, 192.0, {}}, {QRect(3840, 0, 1920, 1080), 1.0, 96.0, {}}};
    platform::setDisplaysForTesting(&fake);
    const platform::Displays& d = platform::displays();
    struct Row {
        const char* what;
        QPoint logical, device;
    };
    // The second screen starts at logical x 3840, the primary's physical width, so its points map
    // unchanged. A point off every screen uses the nearest screen's scale: (-30,-10) times 2 on
    // the primary.
    const Row rows[] = {
        {"on the scaled primary", QPoint(100, 50), QPoint(200, 100)},
        {"on the second screen, right of the primary's physical edge", QPoint(4000, 500), QPoint(4000, 500)},
        {"left of and above every screen", QPoint(-30, -10), QPoint(-60, -20)},
        {"below the second screen", QPoint(4500, 1200), QPoint(4500, 1200)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(d.toDevicePoint(r.logical), r.device);
        // Each row is checked in both directions, so the mapping must round-trip.
        EXPECT_EQ(d.toLogicalPoint(r.device), r.logical);
    }
    platform::setDisplaysForTesting(nullptr);

    const QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    const platform::Displays& qt = platform::displays();
    const QPoint inside = s->geometry().topLeft() + QPoint(40, 30);
    // The live Qt screen is checked the same way: its top-left stays fixed and the offset is
    // scaled.
    EXPECT_EQ(qt.toDevicePoint(inside), s->geometry().topLeft() + QPoint(40, 30) * s->devicePixelRatio());
    EXPECT_EQ(qt.toLogicalPoint(qt.toDevicePoint(inside)), inside);
}

// A fake /sys/class/drm: connector folders (as links to device folders, like sysfs) with their
// status, and the entries that are not connectors.
std::filesystem::path drmTree(const std::map<std::string, std::string>& connectors) {
    namespace fs = std::filesystem;
    const fs::path root = senzo::testing::makeTempDir("drm");
    const fs::path devices = root / "devices";
    fs::create_directories(root / "class");
    fs::create_directories(devices / "card0");
    // card0 and version are entries without a status, and the test rows expect neither to be
    // counted.
    fs::create_directory_symlink(devices / "card0", root / "class" / "card0");  // a card has no status
    senzo::testing::writeFile(root / "class" / "version", "drm 1.1.0\n");
    for (const auto& [name, status] : connectors) {
        senzo::testing::writeFile(devices / name / "status", status + "\n");
        fs::create_directory_symlink(devices / name, root / "class" / name);
    }
    // countMonitors is pointed at this class folder through SENZO_DRM_DIR.
    return root / "class";
}

TEST(CountMonitors, ConnectedConnectorsCountEachOnceElseTheScreens) {
    platform::FakeDisplays fake;
    // Three screens, so the fallback count of 3 differs from every connector count in the rows.
    fake.screens = {{QRect(0, 0, 1920, 1080)}, {QRect(1920, 0, 1920, 1080)}, {QRect(3840, 0, 1920, 1080)}};
    platform::setDisplaysForTesting(&fake);
    const struct {
        const char* what;
        std::map<std::string, std::string> connectors;
        int expected;
    } rows[] = {
        {"two connected", {{"card0-eDP-1", "connected"}, {"card0-HDMI-A-1", "connected"}}, 2},
        {"one of them disconnected", {{"card0-eDP-1", "connected"}, {"card0-HDMI-A-1", "disconnected"}}, 1},
        {"two cards, the same connector name", {{"card0-DP-1", "connected"}, {"card1-DP-1", "connected"}}, 2},
        {"connectors but none connected", {{"card0-DP-1", "disconnected"}, {"card0-DP-2", "unknown"}}, 0},
        {"no connector: the screens", {}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        setenv("SENZO_DRM_DIR", drmTree(row.connectors).c_str(), 1);
        EXPECT_EQ(platform::countMonitors(), row.expected);
    }
    // A missing folder falls back to the screens as well.
    setenv("SENZO_DRM_DIR", "/nonexistent/drm", 1);
    EXPECT_EQ(platform::countMonitors(), 3);
    platform::setDisplaysForTesting(nullptr);
}

// The message handler is a captureless lambda, so it writes to this global.
QStringList gLog;

// The folder comes from the environment: whatever its name holds, each line shows it cleaned.
TEST(CountMonitors, TheFolderInTheLinesShowsCleanOnOneLine) {
    // The folder's name comes from ForgingName; the checks below require each log line to show it
    // on one line, without what showsForgery looks for.
    const auto folder = senzo::testing::makeTempDir("drm") / senzo::testing::kForgingName;
    std::filesystem::create_directory(folder);
    gLog.clear();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { gLog << text; });
    setenv("SENZO_DRM_DIR", folder.c_str(), 1);
    platform::countMonitors();
    setenv("SENZO_DRM_DIR", drmTree({{"card0-eDP-1", "connected"}}).c_str(), 1);
    platform::countMonitors();
    qInstallMessageHandler(nullptr);
    // Exactly one line per call: one for the empty folder and one for the connector tree.
    ASSERT_EQ(gLog.size(), 2) << gLog.join('\n').toStdString();
    for (const QString& line : gLog) {
        EXPECT_FALSE(line.contains('\n')) << line.toStdString();
        EXPECT_FALSE(senzo::testing::showsForgery(line.toStdString())) << line.toStdString();
    }
    EXPECT_TRUE(gLog[0].startsWith("display: no display connector under ")) << gLog[0].toStdString();
}

TEST(CountMonitors, TheSourceIsLoggedWhenItChanges) {
    gLog.clear();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { gLog << text; });
    setenv("SENZO_DRM_DIR", drmTree({{"card0-eDP-1", "connected"}}).c_str(), 1);
    platform::countMonitors();
    // The same source twice logs once; the switch to an empty tree logs again.
    platform::countMonitors();
    setenv("SENZO_DRM_DIR", drmTree({}).c_str(), 1);
    platform::countMonitors();
    qInstallMessageHandler(nullptr);
    ASSERT_EQ(gLog.size(), 2) << gLog.join('\n').toStdString();
    EXPECT_TRUE(gLog[0].contains("counted from the connectors")) << gLog[0].toStdString();
    EXPECT_TRUE(gLog[1].contains("counted as screens")) << gLog[1].toStdString();
}

}  // namespace
