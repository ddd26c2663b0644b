// Start at log-on (the entry, its command and the launcher script) and the small system settings
// pop-up.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <thread>

#include "SettingsTestSupport.h"
#include "core/ProcessValues.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "engine/DistanceOptions.h"
#include "platform/AutoStart.h"
#include "platform/Process.h"
#include "platform/democamera/DemoScene.h"
#include "settings/SystemSettingsWgt.h"
#include "settings/SystemSwitches.h"
#include "settings/UserSettingWgt.h"
#include "guides/InfomationWgt.h"
#include "testing/Children.h"
#include "testing/SmallDisk.h"
#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;
namespace as = platform::autostart;
using namespace std::chrono_literals;

constexpr char kEntry[] = "TorvexSenzo";

// The arguments of an Exec command line, as a desktop session reads them.
std::vector<std::string> execArguments(const std::string& exec) {
    std::vector<std::string> args;
    std::string current;
    bool inQuotes = false, any = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (inQuotes && c == '\\' && i + 1 < exec.size()) {
            current += exec[++i];
        } else if (c == '"') {
            inQuotes = !inQuotes;
            any = true;
        } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            current += exec[++i];
        } else if (c == ' ' && !inQuotes) {
            if (any || !current.empty()) args.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.empty()) args.push_back(current);
    return args;
}

std::string target() {
    return systemsettings::autoStartCommand(QCoreApplication::applicationDirPath().toStdString(),
                                            demoscene::cameraEnvironment());
}

// Sets an environment value (null: unsets it) for as long as it lives.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentValue() { old_ ? setenv(name_.c_str(), old_->c_str(), 1) : unsetenv(name_.c_str()); }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

const char* const kBackend = demoscene::kBackendEnvironmentName;
const char* const kScene = demoscene::kSceneEnvironmentName;

// A program folder holding the launcher and, as its program, a script that writes what it was
// started with into `record`: its argument count, its arguments, then the two camera values
// ("(unset)" for a missing one). Written in one step, so a reader never sees a part.
void makeRecordingProgramFolder(const fs::path& folder, const fs::path& record) {
    fs::create_directories(folder);
    fs::copy_file(senzo::testing::distDir() / "TorvexSenzo.sh", folder / "TorvexSenzo.sh");
    ASSERT_TRUE(senzo::testing::writeFile(
        folder / "TorvexSenzo", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" \"${" + std::string(kBackend) +
                                    "-(unset)}\" \"${" + kScene + "-(unset)}\" > '" + record.string() +
                                    ".part' && mv '" + record.string() + ".part' '" + record.string() + "'\n"));
    fs::permissions(folder / "TorvexSenzo", fs::perms::owner_all);
}

// The launchers that start the entry at log-on: GLib's (GNOME's session and others) and dex (the
// autostart runner of many window-manager sessions).
struct LauncherTool {
    const char* program;
    QStringList arguments;  // before the entry's file
};

// Starts the entry with this command as the launcher does at log-on, from a session that has no
// camera values of its own; what the program was started with, or why not.
std::string launchEntry(const LauncherTool& tool, const QString& program, const std::string& command,
                        const fs::path& record) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", kBackend, kScene})
        environment.remove(QString::fromLatin1(name));  // nothing of the test's desktop is told
    fs::remove(record);
    if (!as::writeEntry(kEntry, command)) return "the entry was not written";
    QProcess launch;
    launch.setProcessEnvironment(environment);
    launch.start(program, tool.arguments + QStringList{QString::fromStdString(as::entryPath(kEntry))});
    if (!launch.waitForFinished(static_cast<int>(senzo::testing::scaled(10000ms).count())))
        return std::string(tool.program) + " did not end";
    if (launch.exitCode() != 0) return "refused: " + launch.readAllStandardError().toStdString();
    senzo::testing::within(10s, [&] { return fs::exists(record); });
    return senzo::testing::readFile(record);
}

// What desktop-file-validate says of the entry; empty when it passes.
std::string validatorComplaints(const QString& validator) {
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(validator, {QString::fromStdString(as::entryPath(kEntry))});
    if (!check.waitForFinished(static_cast<int>(senzo::testing::scaled(10000ms).count()))) return "it did not end";
    const std::string said = check.readAll().toStdString();
    return check.exitCode() == 0 ? said : said + "(exit code " + std::to_string(check.exitCode()) + ")";
}

class AutoStartEntry : public SettingsTest {};

TEST_F(AutoStartEntry, SetAutoStartMakesTheEntryAgree) {
    const std::string here = target();
    std::string upper = here;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string marker = "[Desktop Entry]\nX-Untouched=1\nExec=";
    struct Row {
        const char* what;
        std::string before;  // file text; empty: no entry
        bool on;
        std::string after;  // Exec afterwards
        bool untouched;     // the file was not written
    };
    const Row rows[] = {
        {"none, on", "", true, here, false},
        {"exact, on", marker + here + "\n", true, here, true},
        {"moved program, on", marker + "\"/opt/old/TorvexSenzo.sh\"\n", true, here, false},
        {"other letter case, on", marker + upper + "\n", true, here, false},
        {"none, off", "", false, "", true},
        {"exact, off", marker + here + "\n", false, "", false},
        {"other, off", marker + "/usr/bin/other\n", false, "", false},
        {"no command, off", "[Desktop Entry]\nX-Untouched=1\n", false, "", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        as::removeEntry(kEntry);
        if (!r.before.empty()) {
            ASSERT_TRUE(senzo::testing::writeFile(as::entryPath(kEntry), r.before));
        }
        systemsettings::setAutoStart(r.on);
        EXPECT_EQ(as::readExec(kEntry), r.after);
        const std::string text = senzo::testing::readFile(as::entryPath(kEntry));
        EXPECT_EQ(text == r.before, r.untouched) << text;
    }
    EXPECT_TRUE(storedValues().isEmpty()) << "the entry is not a setting";
}

TEST_F(AutoStartEntry, TheCommandIsTheShellWithTheQuotedLauncherPath) {
    const std::string folder = "/home/u/My 'Apps' #1";
    const std::string command = systemsettings::autoStartCommand(folder);
    EXPECT_EQ(command, "/bin/sh \"/home/u/My 'Apps' #1/TorvexSenzo.sh\"");
    EXPECT_EQ(execArguments(command), std::vector<std::string>({"/bin/sh", "/home/u/My 'Apps' #1/TorvexSenzo.sh"}));

    // Camera values come first, through the environment tool, each quoted as one argument.
    const std::string withCamera =
        systemsettings::autoStartCommand(folder, {{kBackend, "demo"}, {kScene, "/home/u/~HOME 5;.txt"}});
    EXPECT_EQ(withCamera,
              "/usr/bin/env \"SENZO_CAMERA_BACKEND=demo\" "
              "\"SENZO_DEMO_SCENE=/home/u/~HOME 5;.txt\" " +
                  command);
}

// The entry starts the program on the camera this one was started on (the demo program folder on
// the demo camera, as scripts/run.sh starts it): the log-on session has none of its environment.
TEST_F(AutoStartEntry, TheEntryCarriesTheCameraThisProgramWasStartedOn) {
    const std::string launcher = QCoreApplication::applicationDirPath().toStdString() + "/TorvexSenzo.sh";
    const std::string here = fs::current_path().string();
    struct Row {
        const char* what;
        const char* backend;  // null: unset
        const char* scene;
        std::vector<std::string> values;  // what the entry sets, in order
    };
    const Row rows[] = {
        {"no camera chosen", nullptr, nullptr, {}},
        {"empty values choose nothing", "", "", {}},
        {"the demo program folder",
         "demo",
         "/opt/Senzo demo/demo-scene.txt",
         {"SENZO_CAMERA_BACKEND=demo", "SENZO_DEMO_SCENE=/opt/Senzo demo/demo-scene.txt"}},
        {"a back end forced alone", "v4l2", nullptr, {"SENZO_CAMERA_BACKEND=v4l2"}},
        {"a scene without a forced back end", nullptr, "/tmp/scene.txt", {"SENZO_DEMO_SCENE=/tmp/scene.txt"}},
        {"a relative scene, read from the folder it was started in",
         "demo",
         "scenes/s.txt",
         {"SENZO_CAMERA_BACKEND=demo", "SENZO_DEMO_SCENE=" + here + "/scenes/s.txt"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EnvironmentValue backend(kBackend, r.backend);
        EnvironmentValue scene(kScene, r.scene);
        systemsettings::setAutoStart(true);
        std::vector<std::string> expected;
        if (!r.values.empty()) {
            expected.push_back("/usr/bin/env");
            expected.insert(expected.end(), r.values.begin(), r.values.end());
        }
        expected.insert(expected.end(), {"/bin/sh", launcher});
        EXPECT_EQ(execArguments(as::readExec(kEntry)), expected);
    }
}

TEST_F(AutoStartEntry, TheLauncherStartsTheProgramHidden) {
    const fs::path script = senzo::testing::distDir() / "TorvexSenzo.sh";
    struct stat info {};
    ASSERT_EQ(stat(script.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);

    // A program folder whose name would split or cut an unquoted command.
    const fs::path folder = senzo::testing::makeTempDir("launch") / "My \"Apps\" 100% $HOME";
    fs::create_directories(folder);
    fs::copy_file(script, folder / "TorvexSenzo.sh");
    const fs::path record = folder.parent_path() / "arguments.txt";
    ASSERT_TRUE(senzo::testing::writeFile(folder / "TorvexSenzo",
                                          "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.string() + "'\n"));
    fs::permissions(folder / "TorvexSenzo", fs::perms::owner_all);

    // The command as a desktop reads it (the name is not plain: through the decoding pipeline).
    const std::string command = systemsettings::autoStartCommand(folder.string());
    const std::vector<std::string> argv = execArguments(command);
    const platform::RunResult result = platform::runAndCollect(argv, senzo::testing::scaled(10000ms), 4096);
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(senzo::testing::readFile(record), "1\n-s\n");

    // Started by a relative path from its own folder, as a shell would.
    fs::remove(record);
    const fs::path cwd = fs::current_path();
    fs::current_path(folder.parent_path());
    const platform::RunResult relative = platform::runAndCollect(
        {"/bin/sh", folder.filename().string() + "/TorvexSenzo.sh"}, senzo::testing::scaled(10000ms), 4096);
    fs::current_path(cwd);
    EXPECT_EQ(relative.exitCode, 0) << relative.output;
    EXPECT_EQ(senzo::testing::readFile(record), "1\n-s\n");
}

// Program folders whose names would split or cut an unquoted command, be read as field codes or
// as shell syntax, be read differently by one launcher, or cannot be written in the entry's UTF-8
// as they stand.
const char* const kAwkwardFolders[] = {
    "My Apps", "My \"Apps\"", "back\\slash", "cost $HOME `id`", "100% %f %%u",
    "\xe3\x83\x97\xe3\x83\xad\xe3\x82\xb0\xe3\x83\xa9\xe3\x83\xa0 \xc3\x91"
    "and\xc3\xba",
    "all \"'`$%\\ \xc3\xbc", "line\nbreak\ttab", "carriage\rreturn", "bell\x07 and delete\x7f", "next line \xc2\x85",
    "it's; a|b & c <d> (e) *?[f] ~g #h !i {j}", " spaces at both ends ", "-s --option", "NAME=value",
    "printf \\0101 %b \\n", "\xf0\x9f\x98\x80 emoji", "TorvexSenzo",
    // Not UTF-8: names written in another encoding.
    "Latin-1 \xe9t\xe9", "bytes \xff\xfe \\0101 %b $HOME\n", "overlong \xc0\xaf"};

// The entry as each launcher starts it, where the launcher is installed: without camera values,
// and with them (the scene lying in that folder) from a session that has none; every entry passes
// the desktop-file validator.
TEST_F(AutoStartEntry, EachLauncherStartsTheProgramHiddenFromAnyFolder) {
    const LauncherTool tools[] = {{"gio", {QStringLiteral("launch")}}, {"dex", {}}};
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    const fs::path base = senzo::testing::makeTempDir("loader");
    const fs::path record = base / "arguments.txt";
    for (const LauncherTool& tool : tools) {
        SCOPED_TRACE(tool.program);
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
        if (program.isEmpty()) GTEST_SKIP() << tool.program << " is not installed";
        for (const char* name : kAwkwardFolders) {
            SCOPED_TRACE(name);
            const fs::path folder = base / name;
            if (!fs::exists(folder)) makeRecordingProgramFolder(folder, record);
            EXPECT_EQ(launchEntry(tool, program, systemsettings::autoStartCommand(folder.string()), record),
                      "1\n-s\n(unset)\n(unset)\n");
            EXPECT_EQ(validatorComplaints(validator), "");

            const std::string scene = (folder / "demo-scene.txt").string();
            EnvironmentValue backend(kBackend, "demo");
            EnvironmentValue sceneValue(kScene, scene.c_str());
            const std::string command =
                systemsettings::autoStartCommand(folder.string(), demoscene::cameraEnvironment());
            EXPECT_EQ(launchEntry(tool, program, command, record), "1\n-s\ndemo\n" + scene + "\n");
            EXPECT_EQ(validatorComplaints(validator), "");
        }
    }
}

// A demo program folder is registered at log-on only by the user's tick: neither the start that
// applies the stored choice nor the pop-up's showing of it writes an entry there (one that is
// there stays); a program folder's do, as ever. Turning it off removes the entry in both.
TEST_F(AutoStartEntry, TheDemoFolderIsRegisteredAtLogOnOnlyByTheUsersTick) {
    enum class Road { Start, PopupShown, Tick, TickOff };
    const std::string other = "/bin/sh \"/opt/other/TorvexSenzo.sh\"";
    struct Row {
        const char* what;
        bool demo;
        Road road;
        bool stored;         // the stored choice before
        std::string before;  // the entry's command; empty: none
        std::string after;
    };
    const Row rows[] = {
        {"demo, start, on", true, Road::Start, true, "", ""},
        {"demo, start, on, another entry", true, Road::Start, true, other, other},
        {"demo, pop-up shown, on", true, Road::PopupShown, true, "", ""},
        {"demo, tick", true, Road::Tick, false, "", target()},
        {"demo, tick off", true, Road::TickOff, true, target(), ""},
        {"demo, start, off", true, Road::Start, false, other, ""},
        {"program folder, start, on", false, Road::Start, true, "", target()},
        {"program folder, start, on, another entry", false, Road::Start, true, other, target()},
        {"program folder, pop-up shown, on", false, Road::PopupShown, true, "", target()},
        {"program folder, tick", false, Road::Tick, false, "", target()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        resetProcessValuesForTesting();
        clearStore();
        programfolder::setDemoFolderForTesting(r.demo);
        as::removeEntry(kEntry);
        if (!r.before.empty()) {
            ASSERT_TRUE(as::writeEntry(kEntry, r.before));
        }
        settings().autoStartEnabled = r.stored;
        if (r.road == Road::Start) {
            SystemSettingsWgt(nullptr).setAutoStart(r.stored);
        } else {
            UserSettingWgt popup(nullptr);
            popup.showWithSettings();
            if (r.road != Road::PopupShown) popup.findChild<QCheckBox*>("checkBoxAutoStart")->click();
            popup.hide();
        }
        EXPECT_EQ(as::readExec(kEntry), r.after);
        EXPECT_EQ(settings().autoStartEnabled, r.road == Road::Tick || (r.road != Road::TickOff && r.stored));
    }
    programfolder::setDemoFolderForTesting(std::nullopt);
}

// The message dialogs on screen.
QList<InfomationWgt*> shownNotices() {
    QList<InfomationWgt*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* info = qobject_cast<InfomationWgt*>(w); info && info->isVisible()) shown << info;
    return shown;
}

// An entry that cannot be written or removed (no folder can be made for it, a full disk, a
// read-only folder; the last two on a disk of their own, as root's writes are stopped by neither
// file modes nor anything else) is said once in a run, on standard error with the file and the
// system's reason and in a dialog with the file, and the pop-up's box shows what the log-on session
// will find: set so when the pop-up shows, and set back after a click, which stores the choice and
// reports it as before. The choice itself is kept for the next start.
TEST_F(AutoStartEntry, AnEntryThatCannotBeWrittenIsSaidOnceAndTheBoxShowsWhatIsInForce) {
    const fs::path folder = fs::path(as::entryPath(kEntry)).parent_path();
    const std::string entry = as::entryPath(kEntry);
    enum class Cause { FileInPlace, FullDisk, ReadOnly };
    struct Row {
        const char* what;
        Cause cause;
        bool entryBefore;  // ours, written before
        bool on;           // the stored choice
        std::string reason;
    };
    const Row rows[] = {
        {"a file where the folder goes, on", Cause::FileInPlace, false, true, folder.string() + ": Not a directory"},
        {"a full disk, on", Cause::FullDisk, false, true, entry + ": No space left on device"},
        {"a read-only folder, on", Cause::ReadOnly, false, true, folder.string() + ": Read-only file system"},
        {"a read-only folder, off", Cause::ReadOnly, true, false, folder.string() + ": Read-only file system"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        resetProcessValuesForTesting();
        clearStore();
        clearRecordedEvents();
        fs::remove_all(folder);
        std::unique_ptr<senzo::testing::SmallDisk> disk;
        if (r.cause == Cause::FileInPlace) {
            ASSERT_TRUE(senzo::testing::writeFile(folder, "not a folder"));
        } else {
            disk = std::make_unique<senzo::testing::SmallDisk>(folder);
            if (!disk->mounted()) {
                std::cout << "skipped: no file system can be mounted here\n";
                continue;
            }
            if (r.entryBefore) {
                ASSERT_TRUE(as::writeEntry(kEntry, target()));
            }
            r.cause == Cause::FullDisk ? disk->fill() : disk->readOnly();
        }
        settings().autoStartEnabled = r.on;

        // At start-up, as the settings page applies the stored choice.
        ::testing::internal::CaptureStderr();
        SystemSettingsWgt(nullptr).setAutoStart(r.on);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "TorvexSenzo: the log-on entry cannot be saved in " +
                                                                entry + " (" + r.reason +
                                                                "); starting at log-on stays as it is\n");
        ASSERT_EQ(shownNotices().size(), 1);
        QPointer<InfomationWgt> notice = shownNotices().first();
        // The file, and now why (guides/InfomationWgt.h withWriteReason) on a line of its own.
        const QString text = notice->findChild<QLabel*>("labelInfo")->text();
        EXPECT_TRUE(text.contains(": " + QString::fromStdString(entry) + "\nReason: ")) << text.toStdString();
        EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(notice->isModal());
        EXPECT_EQ(systemsettings::autoStartShown(), r.entryBefore);

        UserSettingWgt popup(nullptr);
        QCheckBox* box = popup.findChild<QCheckBox*>("checkBoxAutoStart");
        popup.showWithSettings();
        EXPECT_EQ(box->isChecked(), r.entryBefore);
        EXPECT_EQ(SystemSettingsWgt(nullptr).findChild<QCheckBox*>("checkBoxAutoStart")->isChecked(), r.entryBefore);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>({"Switch/Clicked SnoozeUnplugged=On",
                                                              "Switch/Clicked SnoozeExternalMonitor=On",
                                                              "Switch/Clicked ExperienceImprove=On"}));
        EXPECT_FALSE(storedValues().contains("autoStartEnabled"));

        clearRecordedEvents();
        ::testing::internal::CaptureStderr();
        box->click();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "said once";
        EXPECT_EQ(box->isChecked(), r.entryBefore);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>({r.entryBefore ? "Switch/Clicked AutoStart=Off"
                                                                            : "Switch/Clicked AutoStart=On"}));
        EXPECT_EQ(storedValues().value("autoStartEnabled").toString(), r.entryBefore ? "false" : "true");
        EXPECT_EQ(shownNotices().size(), 1);
        notice->findChild<QPushButton*>("btnOK")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(notice.isNull());
        popup.hide();
        disk.reset();
        fs::remove_all(folder);
    }
    fs::remove_all(folder);

    // Where the entry can be written again the box follows the choice.
    resetProcessValuesForTesting();
    EXPECT_TRUE(systemsettings::setAutoStart(true));
    EXPECT_TRUE(systemsettings::autoStartShown());
    EXPECT_EQ(as::readExec(kEntry), target());
    EXPECT_TRUE(shownNotices().isEmpty());
}

class SystemSettings : public SettingsTest {};

TEST_F(SystemSettings, BuildingItRunsNoSlot) {
    for (const bool aio : {false, true}) {
        SCOPED_TRACE(aio ? "all-in-one" : "with battery");
        settings().autoStartEnabled = settings().snoozeUnplugin = true;
        settings().snoozeExMonitor = false;
        gAioSkuFlag = aio;
        SystemSettingsWgt w(nullptr);
        EXPECT_TRUE(recordedEvents().empty());
        EXPECT_TRUE(storedValues().isEmpty());
        EXPECT_EQ(as::readExec(kEntry), "");
        EXPECT_TRUE(w.findChild<QCheckBox*>("checkBoxAutoStart")->isChecked());
        EXPECT_TRUE(w.findChild<QCheckBox*>("checkBoxSnoozeUnplugged")->isChecked());
        EXPECT_FALSE(w.findChild<QCheckBox*>("checkBoxSnoozeExpandedMoniotors")->isChecked());
        EXPECT_EQ(w.findChild<QCheckBox*>("checkBoxSnoozeUnplugged")->isHidden(), aio);
        EXPECT_GE(w.width(), 180);
        EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(w.windowFlags() & Qt::Tool);
        EXPECT_TRUE(w.testAttribute(Qt::WA_TranslucentBackground));
    }
}

TEST_F(SystemSettings, EachBoxStoresAnnouncesAndReports) {
    settings().autoStartEnabled = settings().snoozeUnplugin = settings().snoozeExMonitor = false;
    SystemSettingsWgt w(nullptr);
    std::vector<std::string> order;
    QObject::connect(&w, &SystemSettingsWgt::sigSnoozeUnpluggedStatusChanged, [&] {
        order.push_back("signal, stored " + storedValues().value("snoozeUnplugin").toString().toStdString() + ", " +
                        std::to_string(recordedEvents().size()) + " events");
    });
    QSignalSpy monitor(&w, &SystemSettingsWgt::sigSnoozeExMonitorStatusChanged);

    w.findChild<QCheckBox*>("checkBoxSnoozeUnplugged")->click();
    EXPECT_TRUE(settings().snoozeUnplugin);
    EXPECT_EQ(order, std::vector<std::string>({"signal, stored true, 0 events"}));
    w.findChild<QCheckBox*>("checkBoxSnoozeExpandedMoniotors")->click();
    EXPECT_EQ(monitor.count(), 1);
    w.findChild<QCheckBox*>("checkBoxAutoStart")->click();
    EXPECT_TRUE(settings().autoStartEnabled);
    EXPECT_EQ(as::readExec(kEntry), target());
    EXPECT_EQ(recordedEvents(),
              std::vector<std::string>({"Switch/Clicked SnoozeUnplugged=On", "Switch/Clicked SnoozeExternalMonitor=On",
                                        "Switch/Clicked AutoStart=On"}));
    EXPECT_EQ(storedValues().value("autoStartEnabled").toString(), "true");
    w.findChild<QCheckBox*>("checkBoxAutoStart")->click();
    EXPECT_EQ(as::readExec(kEntry), "");
}

TEST_F(SystemSettings, ClosesWhenAnotherWindowBecomesActive) {
    SystemSettingsWgt w(nullptr);
    QWidget other;
    w.show();
    other.show();
    QApplication::setActiveWindow(&w);
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&w, &change);
    EXPECT_TRUE(w.isVisible());
    QApplication::setActiveWindow(&other);
    QApplication::sendEvent(&w, &change);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
