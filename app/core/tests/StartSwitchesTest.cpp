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

}  // namespace
