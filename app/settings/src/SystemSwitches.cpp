#include "settings/SystemSwitches.h"

#include <QCoreApplication>

#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/Telemetry.h"
#include "platform/AutoStart.h"

namespace systemsettings {

// GLib's loader looks the first word up as it stands, before it turns %% into %, and refuses the
// whole entry when no such program exists: the first word is a fixed program, and the launcher's
// path the shell's argument.
QString autoStartCommand(const QString& programFolder, const std::vector<demoscene::EnvironmentValue>& camera) {
    const auto quoted = [](const std::string& argument) {
        return QString::fromStdString(platform::autostart::quoteExecArgument(argument));
    };
    QString command;
    if (!camera.empty()) {
        command = QLatin1String(kEnvironmentTool);
        for (const demoscene::EnvironmentValue& v : camera)
            command += QLatin1Char(' ') + quoted(v.name + '=' + v.value);
        command += QLatin1Char(' ');
    }
    const QString launcher = programFolder + QLatin1Char('/') + QLatin1String(kLauncherScriptName);
    return command + QLatin1String(kLauncherShell) + QLatin1Char(' ') + quoted(launcher.toStdString());
}

void setAutoStart(bool on) {
    const std::string stored = platform::autostart::readExec(kAutoStartEntryName);
    const std::string target =
        autoStartCommand(QCoreApplication::applicationDirPath(), demoscene::cameraEnvironment()).toStdString();
    if (on && stored != target) {
        platform::autostart::writeEntry(kAutoStartEntryName, target);
    } else if (!on && !stored.empty()) {
        platform::autostart::removeEntry(kAutoStartEntryName);
    }
}

void writeSetting(const QString& key, bool value) { settings().storeSwitch(key, value); }

void onAutoStartToggled(bool on) {
    settings().setAutoStartEnabled(on);
    Telemetry::instance()->trackSwitch(TelemetryKeys::AutoStart, on, u"Switch", u"Clicked");
    setAutoStart(on);
}

void onSnoozeUnpluggedToggled(bool on, const std::function<void()>& announce) {
    settings().setSnoozeUnplugin(on);
    announce();
    Telemetry::instance()->trackSwitch(TelemetryKeys::SnoozeUnplugged, on, u"Switch", u"Clicked");
}

void onSnoozeExMonitorToggled(bool on, const std::function<void()>& announce) {
    settings().setSnoozeExMonitor(on);
    announce();
    Telemetry::instance()->trackSwitch(TelemetryKeys::SnoozeExternalMonitor, on, u"Switch", u"Clicked");
}

}  // namespace systemsettings
