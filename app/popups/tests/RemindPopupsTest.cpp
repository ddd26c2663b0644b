/*
 * Checks the reminder pop-ups, notices and reminder pictures against the fake displays, settings
 * store and clock that the PopupTest fixture provides. First, each window kind is checked as
 * constructed: object name, size, window-type bits, translucency, hidden and without a parent.
 * Then the shown reminders are placed in the bottom-right corner of the free area across scale
 * factors, panel positions and kids-mode shell files. Further tests cover the hide timer
 * restarting on a second show, the main window's hide-all through HideAllReceiver, the
 * silence-for-today button writing month-day to the store, and label and button texts.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "HideAllReceiver.h"
#include "PopupsTestSupport.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "enginetesting/EngineFakes.h"
#include "popups/AttentionRemindWgt.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/ConfirmUpdateWgt.h"
#include "popups/DistanceRemindWgt.h"
#include "popups/ExScreenNotices.h"
#include "popups/ExposeInfoWgt.h"
#include "popups/FatigueRemindWgt.h"
#include "popups/PopupCommon.h"
#include "popups/PostureRemindWgt.h"
#include "popups/QrCodeWgt.h"
#include "popups/RemindPics.h"
#include "popups/RestRemindWgt.h"
#include "popups/RunningMessageBox.h"

namespace {

// The flag set shared by the four timed reminders, the rest reminder and the running and monitor
// notices.
const Qt::WindowFlags kOnTopTool = Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint;

// One row of the construction check. make returns a new window without a parent, and the loop
// takes ownership of it.
struct KindCase {
    const char* name;
    std::function<QWidget*()> make;
    QSize size;
    Qt::WindowFlags flags;
};

using RemindPopups = PopupTest;

TEST_F(RemindPopups, EveryWindowHasItsSizeFlagsAndTranslucentBackground) {
    const KindCase cases[] = {
        {"AttentionRemindWgt", [] { return new AttentionRemindWgt; }, {412, 288}, kOnTopTool},
        {"DistanceRemindWgt", [] { return new DistanceRemindWgt; }, {442, 318}, kOnTopTool},
        {"PostureRemindWgt", [] { return new PostureRemindWgt; }, {442, 318}, kOnTopTool},
        {"FatigueRemindWgt", [] { return new FatigueRemindWgt; }, {412, 288}, kOnTopTool},
        {"RestRemindWgt", [] { return new RestRemindWgt; }, {442, 318}, kOnTopTool},
        {"RunningMessageBox", [] { return new RunningMessageBox; }, {354, 199}, kOnTopTool},
        {"ExScreenRemindWgt", [] { return new ExScreenRemindWgt; }, {354, 200}, kOnTopTool},
        {"ExScreenRemoveRemindWgt", [] { return new ExScreenRemoveRemindWgt; }, {325, 199}, kOnTopTool},
        {"ExposeInfoWgt",
         [] { return new ExposeInfoWgt; },
         {370, 213},
         Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowStaysOnTopHint},
        {"CameraOpenFailedWgt",
         [] { return new CameraOpenFailedWgt; },
         {393, 373},
         Qt::Window | Qt::FramelessWindowHint},
        {"ConfirmUpdateWgt", [] { return new ConfirmUpdateWgt; }, {333, 193}, Qt::Window | Qt::FramelessWindowHint},
        {"QrCodeWgt", [] { return new QrCodeWgt; }, {242, 225}, Qt::Window | Qt::FramelessWindowHint},
        {"AttentionRemindPic",
         [] { return new AttentionRemindPic; },
         {320, 177},
         Qt::FramelessWindowHint | Qt::ToolTip},
        {"DistanceRemindPic", [] { return new DistanceRemindPic; }, {347, 192}, Qt::FramelessWindowHint | Qt::ToolTip},
        {"PostureRemindPic", [] { return new PostureRemindPic; }, {335, 176}, Qt::FramelessWindowHint | Qt::ToolTip},
        {"FatigueRemindPic", [] { return new FatigueRemindPic; }, {356, 206}, Qt::FramelessWindowHint | Qt::ToolTip},
        {"RestRemindPic", [] { return new RestRemindPic; }, {320, 177}, Qt::FramelessWindowHint | Qt::ToolTip},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Owned by the loop, so each window is deleted at the end of its own iteration.
        std::unique_ptr<QWidget> w(c.make());
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->size(), c.size);
        // Only the window-type and hint bits that the kinds differ in.
        const Qt::WindowFlags mask = Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
        // Only the masked bits are compared, so extra flags a kind sets outside the window type
        // and these two hints do not fail the check.
        EXPECT_EQ(w->windowFlags() & mask, c.flags);
        EXPECT_TRUE(w->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_DOUBLE_EQ(w->windowOpacity(), 1.0);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->parentWidget(), nullptr);
    }
}

// One screen situation. scale goes to gScaleFactor, and the rect, ratio and work area go to the
// fake display. The two INI texts, when not null, become the user and machine kids-mode files.
struct Scenario {
    const char* name;
    double scale;
    QRect logicalScreen;
    double ratio;
    QRect logicalWorkArea;
    const char* userQzk;
    const char* machineQzk;
};

// Expected top-left per window, in the order of the scenarios below.
struct PlacementRow {
    const char* window;
    std::function<QWidget*()> showIt;
    QSize size;
    // Five expected corners, indexed by the scenario number s of the loop below.
    QPoint expected[5];
};

// Each expected corner is the free area's corner minus the window size. Attention (412 × 288) with
// the top panel gives 1920 − 412 = 1508 and 40 + 1040 − 288 = 792. The shell's 80-pixel taskbar at
// ratio 2 leaves 1080 − 40 = 1040, so y is 752. The machine KidsMode file on 1440 rows keeps 96
// free: 1440 − 96 − 288 = 1056. At scale 3.0 the screen counts as 1301 / 3 → 433 by 1000 / 3 →
// 333, giving 21 and 45.
TEST_F(RemindPopups, PlacementInEveryScreenSituation) {
    // clang-format off
    const Scenario scenarios[] = {
        {"4k at 2.0, 2100-pixel work area", 2.0, {0, 0, 1920, 1080}, 2.0, {0, 0, 1920, 1050}, nullptr, nullptr},
        {"kids-mode taskbar 80", 2.0, {0, 0, 1920, 1080}, 2.0, {0, 0, 1920, 1050}, "[General]\nTaskBarHeight=80\nKidsModeUI=1\n", nullptr},
        {"kids mode on 2560: 96", 1.0, {0, 0, 2560, 1440}, 1.0, {0, 0, 2560, 1400}, nullptr, "[General]\nKidsMode=1\n"},
        {"taskbar at the top", 1.0, {0, 0, 1920, 1080}, 1.0, {0, 40, 1920, 1040}, nullptr, nullptr},
        {"scale 3.0 truncates", 3.0, {0, 0, 1301, 1000}, 1.0, {}, nullptr, nullptr},
    };
    // clang-format on
    std::vector<std::unique_ptr<QWidget>> keep;
    // Ownership goes into keep first, so the window outlives this lambda. Only then does
    // showRemind place it.
    auto reminder = [&](RemindPopupBase* w) {
        keep.emplace_back(w);
        w->showRemind();
        return w;
    };
    // clang-format off
    const PlacementRow rows[] = {
        // Every window ends at the free area's corner with its whole size.
        {"attention", [&] { return reminder(new AttentionRemindWgt); }, {412, 288},
         {{1508, 762}, {1508, 752}, {2148, 1056}, {1508, 792}, {21, 45}}},
        {"fatigue", [&] { return reminder(new FatigueRemindWgt); }, {412, 288},
         {{1508, 762}, {1508, 752}, {2148, 1056}, {1508, 792}, {21, 45}}},
        // At 3.0 over a screen of ratio 1 the corner would lie 8 px left of the screen: kept at 0.
        {"distance", [&] { return reminder(new DistanceRemindWgt); }, {442, 318},
         {{1478, 732}, {1478, 722}, {2118, 1026}, {1478, 762}, {0, 15}}},
        {"posture", [&] { return reminder(new PostureRemindWgt); }, {442, 318},
         {{1478, 732}, {1478, 722}, {2118, 1026}, {1478, 762}, {0, 15}}},
        {"rest", [&] { auto* w = new RestRemindWgt; keep.emplace_back(w); w->showRemind(60); return w; }, {442, 318},
         {{1478, 732}, {1478, 722}, {2118, 1026}, {1478, 762}, {0, 15}}},
        {"running", [&] { auto* w = new RunningMessageBox; keep.emplace_back(w); w->showMessage(true); return w; }, {354, 199},
         {{1566, 851}, {1566, 841}, {2206, 1145}, {1566, 881}, {79, 134}}},
        {"monitor connected", [&] { auto* w = new ExScreenRemindWgt; keep.emplace_back(w); return w; }, {354, 200},
         {{1566, 850}, {1566, 840}, {2206, 1144}, {1566, 880}, {79, 133}}},
        {"monitor removed", [&] { auto* w = new ExScreenRemoveRemindWgt; keep.emplace_back(w); return w; }, {325, 199},
         {{1595, 851}, {1595, 841}, {2235, 1145}, {1595, 881}, {108, 134}}},
    };
    // clang-format on
    for (int s = 0; s < 5; ++s) {
        const Scenario& sc = scenarios[s];
        SCOPED_TRACE(sc.name);
        // Both shell files are deleted every round, so a file from an earlier scenario never
        // carries over. Only the ones this scenario names are written again.
        std::filesystem::remove(userRoot / "Qzk.ini");
        std::filesystem::remove(machineRoot / "Qzk.ini");
        if (sc.userQzk) writeUserQzk(sc.userQzk);
        if (sc.machineQzk) writeMachineQzk(sc.machineQzk);
        // The display ratio and gScaleFactor are set separately, which is how the last scenario
        // puts scale 3.0 over a ratio-1 screen.
        displays.screens = {{sc.logicalScreen, sc.ratio, 96.0, sc.logicalWorkArea}};
        gScaleFactor = sc.scale;
        for (const PlacementRow& r : rows) {
            SCOPED_TRACE(r.window);
            // Every row builds a new window, so keep ends up holding all of them until the test
            // ends. The two monitor notices are only constructed, so their geometry is the one set
            // at construction.
            QWidget* w = r.showIt();
            EXPECT_EQ(w->geometry(), QRect(r.expected[s], r.size));
            w->hide();  // alone in the corner: one on screen would send the next clear of it
        }
    }
}

TEST_F(RemindPopups, EveryReminderAndNoticeLiesInsideTheAvailableArea) {
    struct Layout {
        const char* name;
        QRect screen, workArea;  // logical
        const char* userQzk;
    };
    // The kids-mode layout has a work area as large as the screen, so only the shell file takes
    // the taskbar off the free area.
    const Layout layouts[] = {
        {"panel at the bottom", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, nullptr},
        {"panel at the top", {0, 0, 1920, 1080}, {0, 32, 1920, 1048}, nullptr},
        {"panel on the left", {0, 0, 1366, 768}, {48, 0, 1318, 768}, nullptr},
        {"primary right of another", {1920, 0, 1920, 1080}, {1920, 0, 1920, 1040}, nullptr},
        {"kids-mode shell's taskbar",
         {0, 0, 1920, 1080},
         {0, 0, 1920, 1080},
         "[General]\nTaskBarHeight=80\nKidsModeUI=1\n"},
    };
    // Same ownership scheme as in the placement test: windows stay alive in keep after their
    // lambda returns.
    std::vector<std::unique_ptr<QWidget>> keep;
    auto reminder = [&](RemindPopupBase* w) {
        keep.emplace_back(w);
        w->showRemind();
        // The cast gives this lambda the same QWidget* return type as the inline lambdas in the
        // table.
        return static_cast<QWidget*>(w);
    };
    // clang-format off
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"attention", [&] { return reminder(new AttentionRemindWgt); }},
        {"fatigue", [&] { return reminder(new FatigueRemindWgt); }},
        {"distance", [&] { return reminder(new DistanceRemindWgt); }},
        {"posture", [&] { return reminder(new PostureRemindWgt); }},
        {"rest", [&] { auto* w = new RestRemindWgt; keep.emplace_back(w); w->showRemind(45); return w; }},
        {"running", [&] { auto* w = new RunningMessageBox; keep.emplace_back(w); w->showMessage(false); return w; }},
        {"monitor connected", [&] { auto* w = new ExScreenRemindWgt; keep.emplace_back(w); return w; }},
        {"monitor removed", [&] { auto* w = new ExScreenRemoveRemindWgt; keep.emplace_back(w); return w; }},
    };
    // clang-format on
    for (const double scale : {1.0, 2.0}) {
        // Each layout runs at scale 1 and at scale 2, with the display ratio equal to the scale.
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(testing::Message() << layout.name << " at " << scale);
            // Only the user file is used here. Deleting it each round keeps the shell taskbar
            // limited to the last layout.
            std::filesystem::remove(userRoot / "Qzk.ini");
            if (layout.userQzk) writeUserQzk(layout.userQzk);
            displays.screens = {{layout.screen, scale, 96.0, layout.workArea}};
            gScaleFactor = scale;
            // The kids-mode shell's own taskbar (80 physical pixels) is not part of the free area.
            QRect available = layout.workArea;
            // The 80 physical pixels become 80 / scale logical ones, truncated. At scale 1 the
            // bottom edge is 1079 − 80 = 999, and at scale 2 it is 1079 − 40 = 1039.
            if (layout.userQzk) available.setBottom(layout.screen.bottom() - static_cast<int>(80 / scale));
            for (const auto& [name, show] : windows) {
                SCOPED_TRACE(name);
                QWidget* shown = show();
                const QRect placed = shown->geometry();
                // contains() is true only when the whole window rectangle lies inside the free
                // area, edges included.
                EXPECT_TRUE(available.contains(placed))
                    << placed.x() << "," << placed.y() << " " << placed.width() << " x " << placed.height();
                // In the corner: its right and bottom edges are those of the free area.
                EXPECT_EQ(placed.right(), available.right());
                EXPECT_EQ(placed.bottom(), available.bottom());
                shown->hide();
            }
        }
    }
}

// The hide timer is a repeating 6000 ms OnScreenTimer on the fake clock. A second showRemind at
// 4000 ms must restart it, so it falls due at 10000 rather than 6000.
TEST_F(RemindPopups, ShowingTwiceKeepsOneWindowAndRestartsTheSixSeconds) {
    FakeClock clock;
    DistanceRemindWgt popup(nullptr, clock);
    popup.showRemind();
    ASSERT_TRUE(onScreen(popup));
    EXPECT_EQ(popup.hideTimer()->interval(), 6000);
    EXPECT_FALSE(popup.hideTimer()->isSingleShot());
    clock.advanceMs(4000);
    popup.showRemind();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_TRUE(countsFromNow(popup.hideTimer(), clock));
    // The pointer appears once among the top-level widgets, so showing twice did not add a second
    // window.
    EXPECT_EQ(QApplication::topLevelWidgets().count(&popup), 1);
    clock.advanceMs(5999);
    EXPECT_TRUE(popup.isVisible());
    clock.advanceMs(1);
    // After the timeout the window is hidden and the repeating timer is stopped, so it does not
    // fire again every 6000 ms.
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.hideTimer()->isActive());
}

// HideAllReceiver stands in for the main window. It holds the registered reminder windows and the
// picture-quality notice and answers onHideAllDlg.
TEST_F(RemindPopups, HideAllRequestHidesWithTimersStillRunning) {
    HideAllReceiver mainWindow;
    AttentionRemindWgt attention;
    DistanceRemindWgt distance;
    RestRemindWgt rest;
    ExposeInfoWgt quality;
    RunningMessageBox running;
    for (QWidget* w : std::initializer_list<QWidget*>{&attention, &distance, &rest}) mainWindow.addReminderWindow(w);
    mainWindow.setQualityNotice(&quality);
    // With this connection, showing the running box sends its hide-all request to every window
    // registered above.
    QObject::connect(&running, &RunningMessageBox::sigHideDlg, &mainWindow, &HideAllReceiver::onHideAllDlg);

    // With the rest lock on, the rest window runs a lock countdown, and that is what the hide-all
    // leaves in sight.
    settings().activeSettings.restLockEnabled = true;
    attention.showRemind();
    distance.showRemind();
    rest.showRemind(60);
    quality.showInfo(false);
    running.showMessage(false);  // asks for the hide-all with false first

    EXPECT_TRUE(running.isVisible());
    EXPECT_FALSE(attention.isVisible());
    EXPECT_FALSE(distance.isVisible());
    EXPECT_TRUE(rest.isVisible()) << "a running lock countdown stays in sight";
    // The running box must open clear of the countdown it did not hide.
    EXPECT_FALSE(running.geometry().intersects(rest.geometry()));
    EXPECT_TRUE(attention.hideTimer()->isActive());
    EXPECT_TRUE(distance.hideTimer()->isActive());
    EXPECT_TRUE(rest.lockTimer()->isActive());
    EXPECT_TRUE(quality.isVisible()) << "false leaves the picture-quality notice alone";

    // The next timeout only stops the timer; a showRemind before it restarts the full time.
    attention.onHideTimeout();
    EXPECT_FALSE(attention.hideTimer()->isActive());
    EXPECT_FALSE(attention.isVisible());

    // The true form of the hide-all hides the quality notice while its own hide timer keeps
    // running, and leaves the running box up.
    mainWindow.onHideAllDlg(true);
    EXPECT_FALSE(quality.isVisible());
    EXPECT_TRUE(quality.hideTimer()->isActive());
    EXPECT_TRUE(running.isVisible()) << "true hides only the picture-quality notice";
}

// flag points at the in-memory allowed-today switch that the button clears. key is the setting the
// day is written under.
struct SilenceCase {
    const char* name;
    std::function<RemindPopupBase*()> make;
    bool* flag;
    const char* key;
};

TEST_F(RemindPopups, SilenceForTodayClearsTheFlagAndStoresMonthDashDay) {
    const SilenceCase cases[] = {
        {"attention", [] { return new AttentionRemindWgt; }, &settings().attentionPopAllowedToday,
         SettingKeys::attentionPopTodayDiabled},
        {"distance", [] { return new DistanceRemindWgt; }, &settings().distancePopAllowedToday,
         SettingKeys::distancePopTodayDiabled},
        {"posture", [] { return new PostureRemindWgt; }, &settings().posturePopAllowedToday,
         SettingKeys::posturePopTodayDiabled},
        {"fatigue", [] { return new FatigueRemindWgt; }, &settings().fatiguePopAllowedToday,
         SettingKeys::fatiguePopTodayDiabled},
    };
    // One date has a single-digit month and day and the other has two-digit ones, so the stored
    // text is checked for having no zero padding.
    const std::pair<QDate, const char*> days[] = {{QDate(2026, 3, 7), "3-7"}, {QDate(2026, 12, 25), "12-25"}};
    for (const SilenceCase& c : cases) {
        for (const auto& [date, text] : days) {
            SCOPED_TRACE(std::string(c.name) + " " + text);
            // Fixes the day that the popups use as today, so the stored text does not depend on
            // the machine's clock. The flag is then set again, so a flag cleared by the previous
            // date cannot make the check pass on its own.
            popups::setPopupTodayForTesting(date);
            *c.flag = true;
            std::unique_ptr<RemindPopupBase> popup(c.make());
            popup->showRemind();
            // btnUser is the silence-for-today button. One click must clear the flag, store the
            // day, hide the window and stop its timer.
            popup->findChild<QPushButton*>("btnUser")->click();
            EXPECT_FALSE(*c.flag);
            EXPECT_EQ(storedValue(c.key).toString(), text);
            EXPECT_FALSE(popup->isVisible());
            EXPECT_FALSE(popup->hideTimer()->isActive());
        }
    }
    // Only the silenced feature's flag moved.
    EXPECT_TRUE(settings().restPopAllowedToday);
}

TEST_F(RemindPopups, SilenceSurvivesAFailedWrite) {
    // A folder where the settings file should be: the write fails, the run stays silent anyway.
    const QString file = QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).fileName();
    // create_directories returns true only when it made the folder, so the test stops if anything
    // already sits at that path.
    ASSERT_TRUE(std::filesystem::create_directories(file.toStdString()));
    PostureRemindWgt popup;
    popup.showRemind();
    // The slot is called directly. The flag must still fall and the window close even though the
    // store could not be written.
    popup.onBtnUserClicked();
    EXPECT_FALSE(settings().posturePopAllowedToday);
    EXPECT_FALSE(popup.isVisible());
}

// Each window sets its texts and alignment at construction, so they are read here without showing
// the window.
TEST_F(RemindPopups, TextsAndButtons) {
    FatigueRemindWgt fatigue;
    EXPECT_EQ(fatigue.findChild<QLabel*>("label")->text(), QStringLiteral("小疲劳来了，及时休息会儿。"));
    DistanceRemindWgt distance;
    const QString shown = distance.findChild<QLabel*>("label")->text();
    EXPECT_TRUE(shown.contains("One arm ")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("35"));
    PostureRemindWgt posture;
    EXPECT_EQ(posture.findChild<QLabel*>("label")->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(posture.findChild<QWidget*>("widgetInner")->geometry(), QRect(0, 0, 442, 318));
    AttentionRemindWgt attention;
    EXPECT_TRUE(attention.findChild<QLabel*>("label")->text().contains("Stay focused "));
    EXPECT_EQ(attention.findChild<QPushButton*>("btnUser")->text(), QStringLiteral("今天不再提示"));
    EXPECT_EQ(attention.findChild<QPushButton*>("btnClose")->text(), QStringLiteral("知道了"));

    // The close button hides and stops the timer; the distance watcher calls it directly too.
    distance.showRemind();
    // The close button hides the window and stops the timer but leaves the allowed-today flag as
    // the fixture set it.
    distance.findChild<QPushButton*>("btnClose")->click();
    EXPECT_FALSE(distance.isVisible());
    EXPECT_FALSE(distance.hideTimer()->isActive());
    EXPECT_TRUE(settings().distancePopAllowedToday);
}

}  // namespace
