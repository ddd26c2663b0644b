#include "settings/SystemSwitches.h"

#include <QAbstractButton>
#include <QFile>
#include <QSignalBlocker>
#include <cerrno>
#include <iostream>
#include <optional>

#include "core/ProcessValues.h"
#include "core/ProgramFolder.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/Telemetry.h"
#include "guides/InfomationWgt.h"
#include "platform/AutoStart.h"
#include "platform/LogText.h"
#include "platform/Process.h"
#include "platform/UserFiles.h"
#include "popups/KeyboardOnShow.h"

namespace systemsettings {

namespace {

// An entry that could not be made to agree with the choice: said once in a run, and what the
// log-on session finds is shown until an entry agrees again.
struct EntryFailure {
    bool said = false;
    std::optional<bool> inForce;  // an entry is there
};
EntryFailure gEntryFailure;
const ProcessValueDefaults entryFailureDefaults{gEntryFailure};

void sayOnce(const std::string& entry, const std::string& reason) {
    if (gEntryFailure.said) return;
    gEntryFailure.said = true;
    std::cerr << "TorvexSenzo: the log-on entry cannot be saved in " << platform::shownText(entry) << " ("
              << platform::shownText(reason) << "); starting at log-on stays as it is" << std::endl;
    // After the user's click on the box, or at the start that applies the stored choice: the
    // keyboard is taken only from a window of ours.
    popups::showAnsweringUser(
        *makeAutoStartNotice(QFile::decodeName(entry.c_str()), QFile::decodeName(reason.c_str())));
}

}  // namespace

// GLib's loader looks the first word up as it stands, before it turns %% into %, and refuses the
// whole entry when no such program exists: the first word is a fixed program, and the launcher's
// path the shell's argument.
std::string autoStartCommand(const std::string& programFolder, const std::vector<demoscene::EnvironmentValue>& camera) {
    namespace as = platform::autostart;
    std::vector<std::string> values;
    for (const demoscene::EnvironmentValue& v : camera) values.push_back(v.name + '=' + v.value);
    const std::string launcher = programFolder + '/' + kLauncherScriptName;
    bool asTheyStand = as::isPlainArgument(launcher);
    for (const std::string& value : values) asTheyStand = asTheyStand && as::isPlainArgument(value);
    if (!asTheyStand) {
        std::vector<std::string> argv;
        if (!values.empty()) argv.emplace_back(kEnvironmentTool);
        argv.insert(argv.end(), values.begin(), values.end());
        argv.emplace_back(kLauncherShell);
        argv.push_back(launcher);
        return as::decodingCommand(argv);
    }
    std::string command;
    if (!values.empty()) {
        command = kEnvironmentTool;
        for (const std::string& value : values) command += ' ' + as::quoteExecArgument(value);
        command += ' ';
    }
    return command + kLauncherShell + ' ' + as::quoteExecArgument(launcher);
}

namespace {

// With mayWrite false an entry is only removed, never written.
bool makeEntryAgree(bool on, bool mayWrite) {
    namespace as = platform::autostart;
    const std::string stored = as::readExec(kAutoStartEntryName);
    const std::string folder = platform::executableFolder();
    const auto failed = [](int error) {
        return platform::files::whyNotWritten(as::entryPath(kAutoStartEntryName), error);
    };
    std::string why;
    if (on && !mayWrite) {
        // Whatever entry there is stays.
    } else if (on && as::entryPath(kAutoStartEntryName).empty()) {
        why = "neither XDG_CONFIG_HOME nor HOME is an absolute path";
    } else if (on && folder.empty()) {
        why = "the program's own folder cannot be told";
    } else if (on) {
        const std::string target = autoStartCommand(folder, demoscene::cameraEnvironment());
        if (stored != target && !as::writeEntry(kAutoStartEntryName, target)) why = failed(errno);
    } else if (!stored.empty() && !as::removeEntry(kAutoStartEntryName)) {
        why = failed(errno);
    }
    if (why.empty()) {
        gEntryFailure.inForce.reset();
        return true;
    }
    gEntryFailure.inForce = !as::readExec(kAutoStartEntryName).empty();
    sayOnce(as::entryPath(kAutoStartEntryName), why);
    return false;
}

}  // namespace

bool setAutoStart(bool on) { return makeEntryAgree(on, !programfolder::isDemoFolder()); }

bool autoStartShown() { return gEntryFailure.inForce.value_or(settings().autoStartEnabled); }

void showAutoStart(QAbstractButton& box) {
    const QSignalBlocker quiet(box);
    box.setChecked(autoStartShown());
}

InfomationWgt* makeAutoStartNotice(const QString& file, const QString& reason) {
    auto* notice = new InfomationWgt(nullptr);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowFlag(Qt::WindowStaysOnTopHint);
    notice->setText(withWriteReason(InfomationWgt::tr("The log-on entry cannot be saved, so starting when you log in "
                                                      "cannot be changed. Entry file: %1")
                                        .arg(shownFilePath(file)),
                                    file, reason));
    return notice;
}

void writeSetting(const QString& key, bool value) { settings().storeSwitch(key, value); }

void onAutoStartToggled(bool on) {
    // The user's tick turns it on; the pop-up's showing only sets the box to what is in force.
    const bool ticked = on && !autoStartShown();
    settings().setAutoStartEnabled(on);
    Telemetry::instance()->trackSwitch(TelemetryKeys::AutoStart, on, u"Switch", u"Clicked");
    makeEntryAgree(on, ticked || !programfolder::isDemoFolder());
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
