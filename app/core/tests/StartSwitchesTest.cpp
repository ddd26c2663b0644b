// What a restart tells the new instance of the start switches, as the window and the companion
// channel left them.
#include <gtest/gtest.h>

#include "core/StartSwitches.h"
#include "core/StartupValues.h"

namespace {

struct RestartCase {
    const char* name;
    bool hidden;
    bool byCompanion;
    int command;  // still to be handed over
    int settingsPage;
    const char* arguments;  // joined by blanks
};

TEST(StartSwitches, ARestartKeepsTheHiddenStartAndOnlyTheCodesNotHandedOver) {
    const RestartCase cases[] = {
        {"shown", false, false, 0, 0, ""},
        {"in the tray", true, false, 0, 0, "-s"},
        {"started by the companion, in the tray", true, true, 0, 0, "/openhidewin"},
        {"started by the companion, opened since", false, true, 0, 0, ""},
        {"a command waiting for its delay", true, true, 0x10, 0, "/openhidewin0010"},
        {"a command waiting, the window shown meanwhile", false, true, 0x111, 0, "/openhidewin4001"},
        {"a settings page waiting", true, true, 0, 0x20, "/openhidewin4006"},
        {"both waiting", true, true, 0x8000, 2, "/openhidewin8000 /openhidewin4004"},
        {"a code no switch carries", true, true, 0x3, 0, "/openhidewin"},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        gStartedByCompanion = c.byCompanion;
        gCompanionCommand = c.command;
        gCompanionSettingsPage = c.settingsPage;
        EXPECT_EQ(startswitches::forRestart(c.hidden).join(' ').toStdString(), c.arguments);
    }
    gStartedByCompanion = false;
    gCompanionCommand = 0;
    gCompanionSettingsPage = 0;
}

// The main window's place goes over whole, as one argument that hides nothing; any other
// argument hands over no place.
TEST(StartSwitches, ThePlaceGoesOverAsOneArgumentThatHidesNothing) {
    for (const QPoint place : {QPoint(0, 0), QPoint(2400, 310), QPoint(-1920, -1080), QPoint(999999, -999999)}) {
        SCOPED_TRACE(place.x());
        const QString argument = startswitches::placeArgument(place);
        EXPECT_EQ(startswitches::placeIn(argument), std::optional<QPoint>(place));
        EXPECT_EQ(startswitches::find(argument), nullptr);
    }
    EXPECT_EQ(startswitches::placeArgument(QPoint(2400, -31)), QStringLiteral("-place=2400,-31"));
    for (const char* other :
         {"-s", "-place=", "-place=1,", "-place=,2", "-place=1;2", "-place=1,2,3", " -place=1,2", "-place=1,2 ",
          "-place=+1,2", "-place=1234567,0", "-place=1.5,2", "-PLACE=1,2", "-place=\u0661,2"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(startswitches::placeIn(QString::fromUtf8(other)), std::nullopt);
    }
}

}  // namespace
