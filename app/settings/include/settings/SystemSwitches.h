#pragma once
// What the system settings pop-ups share (SystemSettingsWgt and the settings pop-up beside the
// main window): the start-at-log-on entry and the slots of the three program-wide boxes, each of
// which sets the in-memory value, stores it under its key, reports it and, for auto start, brings
// the entry in line.
//
// The entry is the user's XDG autostart entry "TorvexSenzo" (platform/AutoStart.h); its command
// runs the launcher script TorvexSenzo.sh beside the program with /bin/sh, and the script starts
// the program hidden. The script is part of the program folder: nothing here creates or changes it.
// A program started on a chosen camera (the demo program folder on the demo camera) has the entry
// start it on that camera too: the log-on session does not have those environment values.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/democamera/CameraEnvironment.h"

class InfomationWgt;
class QAbstractButton;

namespace systemsettings {

inline constexpr char kAutoStartEntryName[] = "TorvexSenzo";
inline constexpr char kLauncherScriptName[] = "TorvexSenzo.sh";
inline constexpr char kLauncherShell[] = "/bin/sh";
inline constexpr char kEnvironmentTool[] = "/usr/bin/env";

// The entry's command: kLauncherShell, then the launcher in programFolder (its bytes, as the file
// system has them) quoted as one argument, so that no folder name can make it start anything else
// or keep a desktop from starting it. With camera values, kEnvironmentTool goes first and sets
// them, each "NAME=value" quoted as one argument, for the shell and the program it starts. Where a
// word is not plain (platform::autostart::isPlainArgument: a path that is not UTF-8, or one that
// launchers would read each in their own way), the same words through
// platform::autostart::decodingCommand.
std::string autoStartCommand(const std::string& programFolder,
                             const std::vector<demoscene::EnvironmentValue>& camera = {});

// Makes the entry agree with `on`: with on, (re)writes it unless its command is exactly (case
// included) the launcher beside this program (platform::executableFolder) with this program's
// camera values (demoscene::cameraEnvironment); without, removes an entry whose command is not
// empty. Otherwise nothing is written. A demo program folder (programfolder::isDemoFolder), made
// for trying the program, is registered at log-on only by the user's tick (onAutoStartToggled):
// here, with on, it keeps whatever entry there is. True when the entry agrees afterwards. When it cannot be
// written or removed, the first time in a run the entry's file and the system's reason are named
// on standard error and the user is told (makeAutoStartNotice, shown at once without waiting for
// the answer, above other windows), and the auto-start boxes show what the log-on session will
// find (autoStartShown) until the entry agrees again. The stored choice is kept: the next start
// applies it again.
bool setAutoStart(bool on);

// What an auto-start box shows: the stored choice, or, after the entry could not be made to agree
// with it, whether an entry is there.
bool autoStartShown();
// Sets the box to autoStartShown() without running its slot.
void showAutoStart(QAbstractButton& box);

// The message dialog that tells that the log-on entry cannot be saved, with its file (the home
// folder as "~") and why (guides/InfomationWgt.h withWriteReason), not shown yet; it deletes
// itself when closed.
InfomationWgt* makeAutoStartNotice(const QString& file, const QString& reason = QString());

// Stores one bool under the settings key (Settings::storeSwitch).
void writeSetting(const QString& key, bool value);

// The three boxes' slots. announce() emits the pop-up's own change signal; it runs after the value
// is stored and before the telemetry event. After the auto-start slot, a pop-up shows its box with
// showAutoStart. The auto-start slot makes the entry agree as setAutoStart does, and writes it
// also in a demo program folder when the box turns on from off as shown (autoStartShown): the
// user's tick, not the pop-up's showing of what is stored.
void onAutoStartToggled(bool on);
void onSnoozeUnpluggedToggled(bool on, const std::function<void()>& announce);
void onSnoozeExMonitorToggled(bool on, const std::function<void()>& announce);

}  // namespace systemsettings
