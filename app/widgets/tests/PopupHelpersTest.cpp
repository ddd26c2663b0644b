#include "widgets/PopupHelpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/StartSwitches.h"
#include "core/StartupValues.h"
#include "platform/Displays.h"
#include "testing/TestPaths.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/PlaceFollower.h"

namespace {

namespace fs = std::filesystem;

struct PlacementCase {
    const char* name;
    double scale;
    QRect logicalScreen;
    double ratio;
    QRect logicalWorkArea;
    const char* userQzk;     // contents of the per-user Qzk key, or nullptr
    const char* machineQzk;  // contents of the machine-wide Qzk key, or nullptr
    int width, height;
    QPoint expected;
};

class PopupPlacement : public ::testing::TestWithParam<PlacementCase> {
protected:
    void SetUp() override {
        const PlacementCase& c = GetParam();
        machineRoot = senzo::testing::makeTempDir("machine");
        setenv("SENZO_MACHINE_REGISTRY_ROOT", machineRoot.c_str(), 1);
        userRoot = senzo::testing::makeTempDir("user");
        setenv("SENZO_USER_REGISTRY_ROOT", userRoot.c_str(), 1);
        if (c.userQzk) senzo::testing::writeFile(userRoot / "Qzk.ini", c.userQzk);
        if (c.machineQzk) senzo::testing::writeFile(machineRoot / "Qzk.ini", c.machineQzk);
        fake.screens = {{c.logicalScreen, c.ratio, 96.0, c.logicalWorkArea}};
        platform::setDisplaysForTesting(&fake);
        gScaleFactor = c.scale;
    }
    void TearDown() override { platform::setDisplaysForTesting(nullptr); }

    fs::path machineRoot, userRoot;
    platform::FakeDisplays fake;
};

TEST_P(PopupPlacement, Position) {
    const PlacementCase& c = GetParam();
    int x = -1, y = -1;
    calcPopupPosition(x, y, c.width, c.height);
    EXPECT_EQ(QPoint(x, y), c.expected);
}

const QRect k4kLogical(0, 0, 1920, 1080);      // 3840 × 2160 at ratio 2
const QRect k4kWorkLogical(0, 0, 1920, 1050);  // (0, 0, 3840, 2100)

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, PopupPlacement,
    ::testing::Values(
        PlacementCase{"WorkAreaCorner", 2.0, k4kLogical, 2.0, k4kWorkLogical, nullptr, nullptr, 384, 282, {1536, 768}},
        PlacementCase{"ShellTaskbarWithKidsUi", 2.0, k4kLogical, 2.0, k4kWorkLogical,
                      "[General]\nTaskBarHeight=80\nKidsModeUI=1\n", nullptr, 384, 282, {1536, 758}},
        PlacementCase{"ShellTaskbarWithoutKidsUiIgnoresMachineKidsMode", 2.0, k4kLogical, 2.0, k4kWorkLogical,
                      "[General]\nTaskBarHeight=80\nKidsModeUI=0\n", "[General]\nKidsMode=1\n", 384, 282, {1536, 768}},
        PlacementCase{"MachineKidsModeSubtracts96On2560", 1.0, QRect(0, 0, 2560, 1440), 1.0, QRect(0, 0, 2560, 1400),
                      nullptr, "[General]\nKidsMode=1\n", 400, 300, {2160, 1044}},
        PlacementCase{"TaskbarAtTopUsesScreenCorner", 1.0, QRect(0, 0, 1920, 1080), 1.0, QRect(0, 40, 1920, 1040),
                      nullptr, nullptr, 400, 300, {1520, 780}},
        PlacementCase{"ScaleThreeTruncates", 3.0, QRect(0, 0, 1301, 1000), 1.0, {}, nullptr, nullptr, 100, 100,
                      {333, 233}},
        // A primary screen right of another monitor: placed on the primary, not at the desktop's
        // origin, whatever side its panel is on.
        PlacementCase{"OffsetPrimaryBottomPanel", 1.0, QRect(1920, 0, 1920, 1080), 1.0, QRect(1920, 0, 1920, 1040),
                      nullptr, nullptr, 400, 300, {3440, 740}},
        PlacementCase{"OffsetPrimaryLeftPanel", 1.0, QRect(1920, 0, 1920, 1080), 1.0, QRect(1960, 0, 1880, 1080),
                      nullptr, nullptr, 400, 300, {3440, 780}},
        PlacementCase{"OffsetPrimaryBelowAndScaled", 2.0, QRect(0, 1080, 1920, 1080), 2.0, QRect(0, 1080, 1920, 1050),
                      nullptr, nullptr, 384, 282, {1536, 1848}},
        PlacementCase{"OffsetPrimaryKidsShell", 1.0, QRect(1920, 0, 1920, 1080), 1.0, QRect(1920, 0, 1920, 1040),
                      "[General]\nTaskBarHeight=80\nKidsModeUI=1\n", nullptr, 400, 300, {3440, 700}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(KidsModeTaskbarHeight, SeventyTwoPerFullHdWidth) {
    platform::FakeDisplays fake;
    platform::setDisplaysForTesting(&fake);
    const std::pair<int, int> cases[] = {{2560, 96}, {1920, 72}, {1366, 51}, {3840, 144}};
    for (const auto& [width, height] : cases) {
        fake.screens = {{QRect(0, 0, width, 1000), 1.0, 96.0, {}}};
        EXPECT_EQ(kidsModeTaskbarHeight(), height) << width;
    }
    platform::setDisplaysForTesting(nullptr);
}

// The first screen is the primary.
using Screens = QVector<platform::FakeDisplays::Screen>;
const Screens kPrimaryLeftOfLarger = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)},
                                      {QRect(1920, 0, 2560, 1440), 1.0, 96.0, QRect(1920, 0, 2560, 1400)}};
const Screens kTwoPrimaryRight = {{QRect(1920, 0, 1920, 1080), 1.0, 96.0, {}},
                                  {QRect(0, 0, 1920, 1080), 1.0, 96.0, {}}};
const Screens kLargePrimaryLeftOfSmaller = {{QRect(0, 0, 2560, 1440), 1.0, 96.0, {}},
                                            {QRect(2560, 0, 1920, 1080), 1.0, 96.0, {}}};

TEST(PlaceClearOf, TheCornerWhenFreeElseRightAboveOrBesideTheNoticesOnScreen) {
    const QRect area(0, 0, 1920, 1040);
    const QRect report(1452, 706, 468, 334);   // the health report notice in the corner
    const QRect running(1566, 841, 354, 199);  // the running notice in the corner
    const struct {
        const char* what;
        QRect wanted;
        QVector<QRect> taken;
        QRect area;
        QPoint expected;
    } rows[] = {
        {"nothing else on screen", report, {}, area, {1452, 706}},
        {"another notice elsewhere", report, {QRect(0, 0, 100, 100)}, area, {1452, 706}},
        {"the running notice in the corner: right above it", report, {running}, area, {1452, 507}},
        {"the report in the corner: right above it", running, {report}, area, {1566, 507}},
        {"two stacked already: above both", report, {running, QRect(1452, 507, 468, 334)}, area, {1452, 173}},
        {"no room above: the column left of them", report, {QRect(1452, 100, 468, 940)}, area, {984, 706}},
        {"no room anywhere: the corner",
         QRect(32, 66, 468, 334),
         {QRect(0, 0, 500, 400)},
         QRect(0, 0, 500, 400),
         {32, 66}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(placeClearOf(row.wanted, row.taken, row.area), row.expected);
    }
}

// The main window coming back and the pages that take its place go to its recorded place while the
// window that stood there was mostly on a monitor with its title band in reach, moved wholly inside
// the free area of that monitor; else centred on the primary monitor's free area.
TEST(PlaceFor, TheRecordedPlaceKeptOnAMonitorElseCentred) {
    platform::FakeDisplays fake;
    platform::setDisplaysForTesting(&fake);
    const QSize window(884, 582);
    const QSize box(412, 288);  // the suggestion box
    const Screens primaryOnly = {kPrimaryLeftOfLarger.first()};
    const QPoint centred(518, 229);  // in the primary's free area, 1920 x 1040
    const struct {
        const char* what;
        const Screens& screens;
        QPoint place;
        QSize stood;  // the window recorded there; empty: one of the window's size
        QPoint expected;
    } rows[] = {
        {"inside its free area: there", kPrimaryLeftOfLarger, {300, 150}, {}, {300, 150}},
        {"hanging off the bottom of the primary's free area", kPrimaryLeftOfLarger, {300, 700}, {}, {300, 458}},
        {"hanging off the left and top, the title band in reach", kPrimaryLeftOfLarger, {-200, -50}, {}, {0, 0}},
        {"mostly on the second monitor", kPrimaryLeftOfLarger, {1500, 200}, {}, {1920, 200}},
        {"hanging off the second monitor's right and bottom", kPrimaryLeftOfLarger, {3900, 1000}, {}, {3596, 818}},
        // Centres on no monitor: the monitor with the largest part of the window, or the nearest.
        {"partly off the left edge, the primary right", kTwoPrimaryRight, {-400, 300}, {}, {0, 300}},
        {"partly off the right edge, the primary right", kTwoPrimaryRight, {3350, 300}, {}, {2956, 300}},
        {"below the smaller monitor's bottom", kLargePrimaryLeftOfSmaller, {3000, 600}, {}, {3000, 498}},
        // Not mostly on a monitor, or the title band out of reach: centred on the primary.
        {"a sliver the window manager left on the primary", primaryOnly, {1832, 250}, {}, centred},
        {"its title bar 450 px above the screen", kPrimaryLeftOfLarger, {300, -450}, {}, centred},
        {"mostly on, its title band above the screen", kPrimaryLeftOfLarger, {300, -250}, {}, centred},
        {"in the corner under the smaller monitor", kLargePrimaryLeftOfSmaller, {3000, 1200}, {}, {838, 429}},
        {"on a monitor that is gone", primaryOnly, {2500, 400}, {}, centred},
        // Judged by the window that stood there: the box dragged to a corner brings the window
        // into that corner.
        {"the box dragged to the primary's bottom-right corner", kPrimaryLeftOfLarger, {1500, 750}, box, {1036, 458}},
        {"the box dragged to the second monitor's corner", kPrimaryLeftOfLarger, {4060, 1100}, box, {3596, 818}},
        {"a sliver of the box on the primary", primaryOnly, {1850, 400}, box, centred},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake.screens = row.screens;
        MainWindowPresence presence;
        presence.recordPlace(row.place, row.stood);
        EXPECT_EQ(presence.placeFor(window), row.expected);
        EXPECT_EQ(presence.place(), row.place) << "the recorded place stays";
    }
    platform::setDisplaysForTesting(nullptr);
}

// A page opened from the main window in sight, or the main window back from a page in sight, opens
// at its place on the monitor that holds the largest part of it, wholly inside that monitor's free
// area, however little of it lies on a monitor. Once the window has gone to the tray (by the next
// turn of the event loop) its place is a remembered one again.
TEST(PlaceFor, FromAWindowInSightOnTheMonitorThatHoldsMostOfIt) {
    platform::FakeDisplays fake;
    platform::setDisplaysForTesting(&fake);
    const QSize window(884, 582);
    QWidget main(nullptr, Qt::FramelessWindowHint);
    const PlaceFollower follower(&main);  // marks it the main window and tells its hiding
    main.resize(window);
    const struct {
        const char* what;
        const Screens& screens;
        QPoint place;
        QPoint inSight, remembered;
    } rows[] = {
        {"more than half off the left monitor's outer edge, the primary right",
         kTwoPrimaryRight,
         {-500, 300},
         {0, 300},
         {2438, 249}},
        {"its title bar above the screen", kPrimaryLeftOfLarger, {300, -250}, {300, 0}, {518, 229}},
        {"most of it under the smaller monitor", kLargePrimaryLeftOfSmaller, {3000, 900}, {3000, 498}, {838, 429}},
        {"wholly on the second monitor", kPrimaryLeftOfLarger, {2500, 300}, {2500, 300}, {2500, 300}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake.screens = row.screens;
        main.move(row.place);
        main.show();
        mainWindowPresence().recordPlace(row.place, window);
        EXPECT_EQ(mainWindowPresence().placeFor(window), row.inSight) << "the main window shown";
        main.hide();
        EXPECT_EQ(mainWindowPresence().placeFor(window), row.inSight) << "hidden for the page that opens now";
        QCoreApplication::processEvents();
        EXPECT_EQ(mainWindowPresence().placeFor(window), row.remembered) << "back from the tray";
    }
    mainWindowPresence().recordPlace(QPoint());
    platform::setDisplaysForTesting(nullptr);
}

// After a DPI restart the main window comes back where the old program had it, on whichever
// monitor, while the window there is mostly on one with its title bar in reach, kept wholly on it;
// the place goes over in physical pixels, so a changed scale finds it again.
TEST(RestartedWindowPosition, AtTheHandedPlaceKeptOnItsMonitorWhileMostlyOnItElseCentred) {
    platform::FakeDisplays fake;
    platform::setDisplaysForTesting(&fake);
    const QSize window(884, 582);
    const QPoint centred(518, 229);  // in the primary's free area, 1920 x 1040
    const Screens primaryOnly = {kPrimaryLeftOfLarger.first()};
    const Screens primaryScaled = {{QRect(0, 0, 1920, 1080), 2.0, 192.0, QRect(0, 0, 1920, 1040)}};
    const struct {
        const char* what;
        const Screens& screens;
        std::optional<QPoint> handed;  // physical pixels
        QPoint expected;
    } rows[] = {
        {"no place handed", kPrimaryLeftOfLarger, std::nullopt, centred},
        {"on the primary", kPrimaryLeftOfLarger, QPoint(300, 150), {300, 150}},
        {"on the second monitor", kPrimaryLeftOfLarger, QPoint(2500, 400), {2500, 400}},
        {"mostly on the second monitor, off its right edge", kPrimaryLeftOfLarger, QPoint(4000, 400), {3596, 400}},
        {"hanging off the primary's bottom", kPrimaryLeftOfLarger, QPoint(300, 600), {300, 458}},
        {"a sliver off the second monitor's right edge", kPrimaryLeftOfLarger, QPoint(4392, 400), centred},
        {"88 px left on the primary by the window manager", primaryOnly, QPoint(1832, 250), centred},
        {"its title bar 450 px above the screen", kPrimaryLeftOfLarger, QPoint(300, -450), centred},
        {"on a second monitor that is gone", primaryOnly, QPoint(2500, 400), centred},
        {"left of every monitor", kPrimaryLeftOfLarger, QPoint(-900, 100), centred},
        {"only over the primary's panel, below its free area", kPrimaryLeftOfLarger, QPoint(300, 1045), centred},
        {"on a primary now scaled by 2", primaryScaled, QPoint(2000, 400), {1000, 200}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake.screens = row.screens;
        EXPECT_EQ(restartedWindowPosition(window, row.handed), row.expected);
    }

    // The old program hands over its presence's place; the new one finds it again.
    for (const Screens* screens : {&kPrimaryLeftOfLarger, &primaryScaled}) {
        fake.screens = *screens;
        mainWindowPresence().recordPlace(QPoint(700, 90));
        const std::optional<QPoint> handed = startswitches::placeIn(restartPlaceArgument());
        ASSERT_TRUE(handed);
        EXPECT_EQ(*handed, QPoint(700, 90) * screens->first().devicePixelRatio);
        EXPECT_EQ(restartedWindowPosition(window, handed), QPoint(700, 90));
    }
    mainWindowPresence().recordPlace(QPoint());
    platform::setDisplaysForTesting(nullptr);
}

TEST(DialogPosition, CentredOverTheProgramsLargestShownWindowInsideItsMonitorsFreeArea) {
    platform::FakeDisplays fake;
    fake.screens = kPrimaryLeftOfLarger;
    platform::setDisplaysForTesting(&fake);
    // Frameless, as the program's windows are.
    QWidget dialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog);
    dialog.resize(544, 279);
    EXPECT_EQ(dialogPosition(dialog), QPoint(688, 380)) << "no window shown: the primary's centre";
    {
        // A notice in the primary's corner, which never takes the keyboard, is no window to centre over.
        QWidget notice(nullptr,
                       Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        notice.setGeometry(1566, 841, 354, 199);
        notice.show();
        EXPECT_EQ(dialogPosition(dialog), QPoint(688, 380)) << "over the notice in the corner";
    }
    {
        // Nor is the tray icon's window (Qt's own, kept out of the window manager's stacking).
        QWidget trayIcon(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        trayIcon.setGeometry(1890, 1050, 22, 22);
        trayIcon.show();
        EXPECT_EQ(dialogPosition(dialog), QPoint(688, 380)) << "over the tray icon";
    }

    QWidget page(nullptr, Qt::FramelessWindowHint);
    QWidget notice(nullptr, Qt::FramelessWindowHint);  // a smaller window of the program on another monitor
    notice.setGeometry(2000, 100, 300, 200);
    notice.show();
    const struct {
        const char* what;
        const Screens& screens;
        QPoint page, dialog;
    } rows[] = {
        {"over the page on the primary", kPrimaryLeftOfLarger, {300, 150}, {470, 301}},
        {"over the page on the second monitor", kPrimaryLeftOfLarger, {2500, 300}, {2670, 451}},
        {"the page hanging off the second monitor's right and bottom",
         kPrimaryLeftOfLarger,
         {3900, 1000},
         {3936, 1121}},
        {"the page hanging off the primary's top and left", kPrimaryLeftOfLarger, {-300, -200}, {0, 0}},
        // Centres on no monitor: the monitor with the largest part of the page, or the nearest.
        {"the page partly off the left edge, the primary right", kTwoPrimaryRight, {-500, 300}, {0, 451}},
        {"the page below the smaller monitor's bottom", kLargePrimaryLeftOfSmaller, {3000, 600}, {3170, 751}},
        {"the page in the corner under the smaller monitor", kLargePrimaryLeftOfSmaller, {3000, 1200}, {3170, 801}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake.screens = row.screens;
        page.setGeometry(QRect(row.page, QSize(884, 582)));
        page.show();
        EXPECT_EQ(dialogPosition(dialog), row.dialog);
    }

    // Placed when first shown; a place the user gave it afterwards is kept at the next showing.
    fake.screens = kPrimaryLeftOfLarger;
    placeOverProgramWhenShown(dialog);
    page.move(300, 150);
    dialog.show();
    EXPECT_EQ(dialog.pos(), QPoint(470, 301));
    dialog.hide();
    dialog.move(10, 20);
    dialog.show();
    EXPECT_EQ(dialog.pos(), QPoint(10, 20));
    platform::setDisplaysForTesting(nullptr);
}

// A window that comes without the user's action (the camera window, 393 x 373) comes centred over
// the main window while it is shown, inside its monitor's free area, else centred in the primary
// monitor's free area: never by the tray icon, a window of the program too (on whichever monitor
// the tray is). It keeps clear of what the user must see: the lock countdown and the reminders in
// the corner, the tray panel open, moved the least way.
TEST(UnaskedWindowPosition, OverTheMainWindowShownElseThePrimarysCentreClearOfWhatTheUserMustSee) {
    platform::FakeDisplays fake;
    platform::setDisplaysForTesting(&fake);
    const Screens small = {{QRect(0, 0, 1366, 768), 1.0, 96.0, QRect(0, 0, 1366, 738)}};
    const Screens primaryOnly = {kPrimaryLeftOfLarger.first()};
    const QRect countdown(1000, 450, 366, 288);  // in the corner at 1366 x 738
    const struct {
        const char* what;
        const Screens& screens;
        QRect trayIcon;
        std::optional<QRect> mainWindow;
        QVector<QRect> keptUncovered;
        QPoint expected;
    } rows[] = {
        {"in the tray at 1366 x 768", small, {1330, 740, 22, 22}, {}, {}, {486, 182}},
        {"in the tray at 1920 x 1080", primaryOnly, {1890, 1050, 22, 22}, {}, {}, {763, 333}},
        {"the tray on the second monitor", kPrimaryLeftOfLarger, {4400, 1410, 22, 22}, {}, {}, {763, 333}},
        {"the primary right, the tray on the left one", kTwoPrimaryRight, {1880, 1050, 22, 22}, {}, {}, {2683, 353}},
        {"the main window on the second monitor",
         kPrimaryLeftOfLarger,
         {1890, 1050, 22, 22},
         QRect(2500, 300, 884, 582),
         {},
         {2745, 404}},
        {"the main window hanging off the second monitor's right",
         kPrimaryLeftOfLarger,
         {1890, 1050, 22, 22},
         QRect(4000, 300, 884, 582),
         {},
         {4087, 404}},
        {"the lock countdown where it would come",
         small,
         {1330, 740, 22, 22},
         QRect(482, 156, 884, 582),
         {countdown},
         {607, 260}},
        {"the countdown, a reminder above it and the tray panel beside them",
         small,
         {1330, 740, 22, 22},
         QRect(482, 156, 884, 582),
         {countdown, QRect(1000, 162, 366, 288), QRect(692, 393, 308, 345)},
         {607, 20}},
    };
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(393, 373);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fake.screens = row.screens;
        QWidget trayIcon(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        trayIcon.setGeometry(row.trayIcon);
        trayIcon.show();
        QWidget mainWindow(nullptr, Qt::FramelessWindowHint);
        markAsMainWindowOrPage(mainWindow);
        if (row.mainWindow) {
            mainWindow.setGeometry(*row.mainWindow);
            mainWindow.show();
        }
        std::vector<std::unique_ptr<QWidget>> kept;
        for (const QRect& place : row.keptUncovered) {
            kept.push_back(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::Tool));
            keepUncoveredWhileShown(*kept.back());
            kept.back()->setGeometry(place);
            kept.back()->show();
        }
        const QPoint at = unaskedWindowPosition(window);
        EXPECT_EQ(at, row.expected);
        for (const QRect& place : row.keptUncovered)
            EXPECT_FALSE(QRect(at, window.size()).intersects(place)) << "over what the user must see";
    }
    platform::setDisplaysForTesting(nullptr);
}

TEST(PlaceNearestClearOf, TheLeastWayClearInsideTheArea) {
    const QRect area(0, 0, 1366, 738);
    const QRect wanted(486, 182, 393, 373);
    const struct {
        const char* what;
        QVector<QRect> taken;
        QPoint expected;
    } rows[] = {
        {"nothing in the way", {QRect(1000, 450, 366, 288)}, {486, 182}},
        {"a window over its right: left of it", {QRect(800, 100, 300, 500)}, {407, 182}},
        {"a window over its bottom: above it", {QRect(300, 500, 800, 238)}, {486, 127}},
        {"up against the area's edge: the other side", {QRect(0, 0, 700, 738)}, {700, 182}},
        {"no place clear: where it was wanted", {QRect(0, 0, 1366, 738)}, {486, 182}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(placeNearestClearOf(wanted, row.taken, area), row.expected);
    }
}

}  // namespace
