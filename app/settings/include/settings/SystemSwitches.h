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
#include <vector>

#include "platform/democamera/CameraEnvironment.h"

namespace systemsettings {

inline constexpr char kAutoStartEntryName[] = "TorvexSenzo";
inline constexpr char kLauncherScriptName[] = "TorvexSenzo.sh";
inline constexpr char kLauncherShell[] = "/bin/sh";
inline constexpr char kEnvironmentTool[] = "/usr/bin/env";

// The entry's command: kLauncherShell, then the launcher in programFolder quoted as one argument,
// so that no folder name can make it start anything else or keep a desktop from starting it. With
// camera values, kEnvironmentTool goes first and sets them, each "NAME=value" quoted as one
// argument, for the shell and the program it starts.
QString autoStartCommand(const QString& programFolder, const std::vector<demoscene::EnvironmentValue>& camera = {});

// Makes the entry agree with `on`: with on, (re)writes it unless its command is exactly (case
// included) the launcher beside this program with this program's camera values
// (demoscene::cameraEnvironment); without, removes an entry whose command is not empty. Otherwise
// nothing is written.
void setAutoStart(bool on);

// Stores one bool under the settings key (Settings::storeSwitch).
void writeSetting(const QString& key, bool value);

// The three boxes' slots. announce() emits the pop-up's own change signal; it runs after the value
// is stored and before the telemetry event.
void onAutoStartToggled(bool on);
void onSnoozeUnpluggedToggled(bool on, const std::function<void()>& announce);
void onSnoozeExMonitorToggled(bool on, const std::function<void()>& announce);

}  // namespace systemsettings
