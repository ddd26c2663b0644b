// Reminders and notices on a real X display divided into monitors the way xrandr --setmonitor,
// some virtual and remote desktops divide one output (Qt sees a single screen there): each opens
// on the primary monitor with its buttons inside that monitor's free area (the monitor cut by the
// work area a window manager sets, here set by hand).
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/ProcessValues.h"
#include "core/StartupValues.h"
#include "platform/Displays.h"
#include "popups/DistanceRemindWgt.h"
#include "popups/ExposeInfoWgt.h"
#include "popups/RestRemindWgt.h"
#include "testing/TestPaths.h"

namespace {

void runX(const QString& program, const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(program, arguments), 0) << program.toStdString();
}

// xrandr --setmonitor arguments, name first ("*" marks the primary), then the monitor's
// <w>/<mmw>x<h>/<mmh>+<x>+<y>, then its output ("none" for all but one).
struct Monitor {
    const char* name;
    const char* geometry;
    const char* output;
};

struct Layout {
    const char* what;
    Monitor first, second;
    QRect workArea;  // _NET_WORKAREA
    QRect primary;
    QRect freeArea;
};

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.what; }

QString text(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

class PopupsOnMonitors : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        userRoot = senzo::testing::makeTempDir("user");
        machineRoot = senzo::testing::makeTempDir("machine");
        setenv("SENZO_USER_REGISTRY_ROOT", userRoot.c_str(), 1);
        setenv("SENZO_MACHINE_REGISTRY_ROOT", machineRoot.c_str(), 1);
        resetProcessValuesForTesting();
        gScaleFactor = 1.0;
        gLanguageIndex = 0;
        const Layout& l = GetParam();
        for (const Monitor& m : {l.first, l.second}) runX("xrandr", {"--setmonitor", m.name, m.geometry, m.output});
        const QRect& w = l.workArea;
        runX("xprop", {"-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                       QStringLiteral("%1, %2, %3, %4").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())});
    }
    void TearDown() override {
        for (const Monitor& m : {GetParam().first, GetParam().second})
            QProcess::execute("xrandr", {"--delmonitor", QString::fromLatin1(m.name).remove('*')});
    }

    // The window and each of its buttons lie inside the area.
    static void expectInside(const QWidget& window, const QRect& area) {
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << text(window.frameGeometry()).toStdString() << " not inside " << text(area).toStdString();
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!button->isVisible()) continue;
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(area.contains(onScreen))
                << button->objectName().toStdString() << " at " << text(onScreen).toStdString();
        }
    }

    std::filesystem::path userRoot, machineRoot;
};

TEST_P(PopupsOnMonitors, RemindersOpenOnThePrimaryMonitorInsideItsFreeArea) {
    const Layout& l = GetParam();
    const platform::Displays& d = platform::displays();
    EXPECT_EQ(text(d.primaryScreenGeometry()), text(l.primary));
    EXPECT_EQ(text(d.primaryWorkArea()), text(l.freeArea));
    EXPECT_EQ(text(d.logicalWorkAreaOf(nullptr)), text(l.freeArea));

    DistanceRemindWgt distance;
    distance.showRemind();
    expectInside(distance, l.freeArea);
    RestRemindWgt rest;
    rest.showRemind(45);
    expectInside(rest, l.freeArea);
    ExposeInfoWgt dark;
    dark.showInfo(false);
    expectInside(dark, l.freeArea);
}

// A 1920 x 1080 monitor is 508 x 286 mm at 96 dpi, a 2560 x 1440 one 677 x 381 mm.
const Layout kLayouts[] = {
    {"PrimaryLeft",
     {"*A", "1920/508x1080/286+0+0", "screen"},
     {"B", "1920/508x1080/286+1920+0", "none"},
     QRect(0, 0, 4480, 1048),
     QRect(0, 0, 1920, 1080),
     QRect(0, 0, 1920, 1048)},
    {"PrimaryRight",
     {"A", "1920/508x1080/286+0+0", "none"},
     {"*B", "1920/508x1080/286+1920+0", "screen"},
     QRect(0, 0, 4480, 1048),
     QRect(1920, 0, 1920, 1080),
     QRect(1920, 0, 1920, 1048)},
    {"LargePrimaryBesideASmallerOne",
     {"*A", "2560/677x1440/381+0+0", "screen"},
     {"B", "1920/508x1080/286+2560+0", "none"},
     QRect(0, 0, 4480, 1400),
     QRect(0, 0, 2560, 1440),
     QRect(0, 0, 2560, 1400)},
    {"SmallerPrimaryRightOfALargeOne",
     {"A", "2560/677x1440/381+0+0", "none"},
     {"*B", "1920/508x1080/286+2560+0", "screen"},
     QRect(0, 0, 4480, 1400),
     QRect(2560, 0, 1920, 1080),
     QRect(2560, 0, 1920, 1080)},
};

INSTANTIATE_TEST_SUITE_P(Layouts, PopupsOnMonitors, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.what); });

}  // namespace
