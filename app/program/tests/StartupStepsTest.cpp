// The start-up steps that stand alone, as tables.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/StartSwitches.h"
#include "core/StartupValues.h"
#include "platform/LogText.h"
#include "platform/XMonitors.h"
#include "program/StartupSteps.h"
#include "testing/ForgingName.h"
#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using platform::MonitorGeometry;
using platform::XScreenLayout;

// A monitor at x of this size whose width makes `dpi` dots per inch.
MonitorGeometry monitor(int width, int height, double dpi = 96.0, int x = 0, bool primary = false) {
    // The fifth field is the physical width in millimetres: width * 25.4 / dpi, rounded. For
    // example, 1920 px at 96 dpi gives 508 mm. The physical height and y stay 0.
    return {x, 0, width, height, static_cast<int>(std::lround(width * 25.4 / dpi)), 0, primary};
}

// The X display as RandR shows it: the root window around the monitors (none: no RandR).
void feedDisplay(const MonitorGeometry& root, std::optional<std::vector<MonitorGeometry>> monitors) {
    // Replaces the X screen query with a lambda that holds copies of root and monitors. It stays
    // in effect until a test passes nullptr.
    platform::setXScreenLayoutForTesting([=] { return std::optional<XScreenLayout>({root, monitors}); });
}

// One monitor that is also the whole root window.
void feedOneMonitor(const MonitorGeometry& m) { feedDisplay(m, std::vector{m}); }

// A desktop size and the factor expected for it.
struct ScaleCase {
    int width, height;
    double factor;
};

// The edge pairs show each step sits on both axes at once. For example, 2368 x 1364 stays 1.0 but
// 2368 x 1365 gives 2.0, and 4136 x 800 gives 3.0 on width alone.
TEST(StartupScale, FactorByDesktopSize) {
    // clang-format off
    const ScaleCase cases[] = {
        {2560, 1440, 2.0}, {1920, 1080, 1.0}, {3840, 2160, 3.0}, {3000, 1400, 2.0}, {3000, 1300, 1.0},
        // the table's edges: h = width - 600 at 1767/1768, 2651/2652, 3535/3536; v = height - 200
        {2367, 2000, 1.0}, {2368, 1364, 1.0}, {2368, 1365, 2.0}, {3251, 1365, 2.0},
        {3252, 1946, 2.0}, {3252, 1947, 3.0}, {4135, 1946, 2.0}, {4136, 800, 3.0},
    };
    // clang-format on
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(startup::scaleFactorForDesktop(c.width, c.height), c.factor);
        feedOneMonitor(monitor(c.width, c.height));
        // Through the faked display, the same size must also land in gScaleFactor and in
        // QT_SCALE_FACTOR written with one decimal, for example "2.0".
        startup::chooseScaleFactor();
        EXPECT_EQ(gScaleFactor, c.factor);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray::number(c.factor, 'f', 1));
    }
    // Restores the real X query so later tests are not fed this layout.
    platform::setXScreenLayoutForTesting(nullptr);
}

TEST(StartupScale, TheFactorIsThePrimaryMonitorsNotTheWholeScreens) {
    const MonitorGeometry wide = monitor(3840, 1080), left = monitor(1920, 1080), right = monitor(1920, 1080, 96, 1920);
    struct Case {
        const char* what;
        MonitorGeometry root;
        std::optional<std::vector<MonitorGeometry>> monitors;
        double factor;
    } cases[] = {
        {"two 1920 x 1080 side by side", wide, std::vector{left, right}, 1.0},
        {"a 2560 x 1440 primary right of a 1920 x 1080", monitor(4480, 1440),
         std::vector{left, monitor(2560, 1440, 96, 1920, true)}, 2.0},
        {"one 2560 x 1440", monitor(2560, 1440), std::vector{monitor(2560, 1440)}, 2.0},
        {"no RandR: the root window", wide, std::nullopt, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        feedDisplay(c.root, c.monitors);
        startup::chooseScaleFactor();
        EXPECT_EQ(gScaleFactor, c.factor);
    }
    platform::setXScreenLayoutForTesting(nullptr);
}

// Unset, empty and ":9871" must each make readDesktopMetrics fail and the factor fall back to 1.0.
TEST(StartupScale, WithoutADisplayTheFactorIsOne) {
    for (const char* display : {static_cast<const char*>(nullptr), "", ":9871"}) {
        SCOPED_TRACE(display ? display : "(unset)");
        if (display) {
            setenv("DISPLAY", display, 1);
        } else {
            unsetenv("DISPLAY");
        }
        EXPECT_FALSE(startup::readDesktopMetrics());
        // Zeroing first shows that chooseScaleFactor writes 1.0 itself rather than keeping a value
        // left by an earlier test.
        gScaleFactor = 0.0;
        startup::chooseScaleFactor();
        EXPECT_EQ(gScaleFactor, 1.0);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.0");
    }
}

// Pins dpiScaleFactor and chooseScaleFactorByWidth, which the other scale tests never reach.
TEST(StartupScale, TheTwoUncalledRules) {
    struct DpiCase {
        double dpi, factor;
    };
    for (const DpiCase& c :
         {DpiCase{72, 0.75}, {96, 1.0}, {120, 1.0}, {144, 1.0}, {168, 1.0}, {192, 2.0}, {288, 2.0}, {312, 3.0}}) {
        SCOPED_TRACE(c.dpi);
        // 127 mm across: the width in pixels is five times the DPI.
        feedOneMonitor(monitor(static_cast<int>(c.dpi * 5), 1080, c.dpi));
        // For example, 192 dpi gives a width of 960 px and 127 mm, and a factor of 2.0. Everything
        // from 96 to 168 dpi stays at 1.0, and 72 dpi gives 0.75.
        EXPECT_DOUBLE_EQ(startup::dpiScaleFactor(), c.factor);
    }
    // By width alone, the height never matters: 2000 x 100 gives 2.0 while 1999 x 3000 gives 1.0,
    // so the steps fall at 2000 and 3000.
    for (const ScaleCase& c : {ScaleCase{1999, 3000, 1.0}, {2000, 100, 2.0}, {2999, 2000, 2.0}, {3000, 100, 3.0}}) {
        SCOPED_TRACE(c.width);
        feedOneMonitor(monitor(c.width, c.height));
        startup::chooseScaleFactorByWidth();
        EXPECT_EQ(gScaleFactor, c.factor);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray::number(c.factor, 'f', 1));
    }
    platform::setXScreenLayoutForTesting(nullptr);
}

// Each UI language must map to a file and an index, and that file must load from the dist folder
// and hold translations. Both zh-CN and zh_CN work, and languages without a file, such as fr-FR or
// C, fall back to index 0.
TEST(StartupLanguage, TranslationByUiLanguageWithTheFileLoaded) {
    struct Case {
        const char* language;
        const char* file;
        int index;
    };
    const Case cases[] = {
        {"zh-CN", "/languages/zh_CN.qm", 1}, {"zh_CN", "/languages/zh_CN.qm", 1},
        {"zh-SG", "/languages/zh_HK.qm", 2}, {"zh-TW", "/languages/zh_HK.qm", 2},
        {"zh-HK", "/languages/zh_HK.qm", 2}, {"ja-JP", "/languages/japanese.qm", 3},
        {"ja", "/languages/japanese.qm", 3}, {"ko-KR", "/languages/korean.qm", 4},
        {"es-MX", "/languages/es_ES.qm", 5}, {"es-ES", "/languages/es_ES.qm", 5},
        {"fr-FR", "/languages/en.qm", 0},    {"en-US", "/languages/en.qm", 0},
        {"C", "/languages/en.qm", 0},
    };
    const QString dist = QString::fromStdString(senzo::testing::distDir().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The list given holds the tested language first and "en" after it.
        const auto choice = startup::chooseTranslation({QString::fromLatin1(c.language), QStringLiteral("en")});
        EXPECT_EQ(choice.file, QString::fromLatin1(c.file));
        EXPECT_EQ(choice.languageIndex, c.index);
        QTranslator translator;
        EXPECT_TRUE(translator.load(dist + choice.file));
        EXPECT_FALSE(translator.isEmpty());
    }
    // An empty language list also gives index 0.
    EXPECT_EQ(startup::chooseTranslation({}).languageIndex, 0);
}

// installTranslation reports false when the file does not load, yet the translator is still
// installed.
TEST(StartupLanguage, AMissingFileIsInstalledAllTheSame) {
    QTranslator translator;
    EXPECT_FALSE(startup::installTranslation(translator, QStringLiteral("/nonexistent")));
    // Installed: removing it succeeds only for an installed translator.
    EXPECT_TRUE(QCoreApplication::removeTranslator(&translator));
}

// Only the exact upper-case "HK" gives 1; neighbouring codes, lower case and the empty code all
// give 5.
TEST(StartupRegion, HongKongAlone) {
    EXPECT_EQ(startup::regionFlagForCode("HK"), 1);
    for (const char* code : {"HU", "HN", "CN", "TW", "hk", ""}) EXPECT_EQ(startup::regionFlagForCode(code), 5) << code;
}

// gLanguageIndex 0 to 5 picks the font family that opens the sheet, and indexes 0, 4 and 5 share
// one family. Every sheet also carries the same menu-selection rule.
TEST(StartupLook, StyleSheetFamilyByLanguage) {
    const char* families[] = {"Segoe UI",     "FZLanTingHeiS-R-GB", "Microsoft JhengHei UI",
                              "Yu Gothic UI", "Segoe UI",           "Segoe UI"};
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        gLanguageIndex = index;
        const QString sheet = startup::buildAppStyleSheet();
        EXPECT_TRUE(sheet.startsWith(QStringLiteral("*{font-size:12px;font-family:") + families[index] + ";}"))
            << sheet.toStdString();
        EXPECT_TRUE(sheet.contains("QMenu::item:selected{color:black;background-color:#EFEFEF;border-radius:3px;}"));
    }
}

// One command line, after the program path, and the state expected once it is parsed.
struct CommandCase {
    std::vector<const char*> arguments;  // after the program path
    bool showWindow;
    bool byCompanion;
    int command;
    int settingsPage;
};

// The state that parse reads back; == and PrintTo let EXPECT_EQ compare it and print it.
struct StartState {
    bool showWindow;
    bool byCompanion;
    int command;
    int settingsPage;
    bool operator==(const StartState& o) const {
        return showWindow == o.showWindow && byCompanion == o.byCompanion && command == o.command &&
               settingsPage == o.settingsPage;
    }
};

// Found by gtest through argument lookup for failure messages, for example "hidden by the
// companion command 1 settings page 0".
void PrintTo(const StartState& s, std::ostream* out) {
    *out << (s.showWindow ? "shown" : "hidden") << (s.byCompanion ? " by the companion" : "") << " command "
         << s.command << " settings page " << s.settingsPage;
}

// A start with the arguments after the program path.
StartState parse(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>("/opt/torvex/TorvexSenzo")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // Resets the globals that parseCommandLine sets, so a case is not judged on values left by the
    // previous one.
    gStartedByCompanion = false;
    gCompanionCommand = 0;
    gCompanionSettingsPage = 0;
    bool showWindow = true;
    // showWindow starts true, as at a plain start.
    startup::parseCommandLine(showWindow, static_cast<int>(argv.size()), argv.data());
    return {showWindow, gStartedByCompanion, gCompanionCommand, gCompanionSettingsPage};
}

// From the table: -s is matched after trimming and only in lower case, and the switches are
// case-sensitive. /openhidewin and /openhidepassoobe hide the window as a companion start. A
// four-digit suffix sets a command, or a settings page for 4003 to 4006, while 0003 is ignored
// altogether. With two commands the later one wins, and a page combines with a command.
TEST(StartupCommandLine, EverySwitch) {
    const CommandCase cases[] = {
        {{}, true, false, 0, 0},
        {{"-s"}, false, false, 0, 0},
        {{"  -s\t"}, false, false, 0, 0},
        {{"-S"}, true, false, 0, 0},
        {{"/OPENHIDEWIN"}, true, false, 0, 0},
        {{"/openhidewin"}, false, true, 0, 0},
        {{"/openhidepassoobe"}, false, true, 0, 0},
        {{"/openhidewin0001"}, false, true, 0x1, 0},
        {{"/openhidewin0002"}, false, true, 0x2, 0},
        {{"/openhidewin0010"}, false, true, 0x10, 0},
        {{"/openhidewin0020"}, false, true, 0x20, 0},
        {{"/openhidewin0100"}, false, true, 0x100, 0},
        {{"/openhidewin0200"}, false, true, 0x200, 0},
        {{"/openhidewin1000"}, false, true, 0x1000, 0},
        {{"/openhidewin2000"}, false, true, 0x2000, 0},
        {{"/openhidewin4001"}, false, true, 0x111, 0},
        {{"/openhidewin4002"}, false, true, 0x222, 0},
        {{"/openhidewin4000"}, false, true, 0x4000, 0},
        {{"/openhidewin8000"}, false, true, 0x8000, 0},
        {{"/openhidewin4003"}, false, true, 0, 1},
        {{"/openhidewin4004"}, false, true, 0, 2},
        {{"/openhidewin4005"}, false, true, 0, 0x10},
        {{"/openhidewin4006"}, false, true, 0, 0x20},
        {{"/openhidewin0003"}, true, false, 0, 0},
        {{"-s", "/openhidewin0001"}, false, true, 0x1, 0},
        {{"/openhidewin0001", "/openhidewin0002"}, false, true, 0x2, 0},
        {{"/openhidewin0001", "/openhidewin4004"}, false, true, 0x1, 2},
    };
    for (const CommandCase& c : cases) {
        std::string trace;
        for (const char* argument : c.arguments) trace += std::string(argument) + " ";
        SCOPED_TRACE(trace);
        const std::vector<std::string> arguments(c.arguments.begin(), c.arguments.end());
        // Only the hidden flag is passed to forRestart, yet reparsing its switches must reproduce
        // every field of the first parse.
        const StartState parsed = parse(arguments);
        EXPECT_EQ(parsed, (StartState{c.showWindow, c.byCompanion, c.command, c.settingsPage}));
        // A restart before anything was handed over tells the new instance the same.
        std::vector<std::string> again;
        for (const QString& argument : startswitches::forRestart(!parsed.showWindow))
            again.push_back(argument.toStdString());
        EXPECT_EQ(parse(again), parsed) << "restarted with " << testing::PrintToString(again);
    }
}

// The place a DPI restart hands over shows nothing and hides nothing; the last one given counts.
TEST(StartupCommandLine, APlaceHandedOverIsReadBesideTheSwitches) {
    // argv[0] is itself a -place switch. The empty case expecting no place shows handedPlace skips
    // argv[0]. A semicolon in place of the comma gives no place, and negative coordinates are
    // kept.
    const struct {
        std::vector<const char*> arguments;
        bool showWindow;
        std::optional<QPoint> place;
    } cases[] = {
        {{"-place=2300,250"}, true, QPoint(2300, 250)},
        {{"-s", "-place=-40,12"}, false, QPoint(-40, 12)},
        {{"-place=1,2", "-place=3,4"}, true, QPoint(3, 4)},
        {{"-place=2300;250"}, true, std::nullopt},
        {{}, true, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv{const_cast<char*>("-place=9,9")};  // the program path is none
        for (const char* argument : c.arguments) argv.push_back(const_cast<char*>(argument));
        SCOPED_TRACE(argv.size());
        bool showWindow = true;
        startup::parseCommandLine(showWindow, static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(showWindow, c.showWindow);
        EXPECT_EQ(startup::handedPlace(static_cast<int>(argv.size()), argv.data()), c.place);
    }
}

// parseCommandLine reads argv[0] like any other argument, so a path that is itself
// "/openhidewin0010" hides the window and sets command 0x10.
TEST(StartupCommandLine, TheProgramPathIsComparedLikeAnyArgument) {
    char* argv[] = {const_cast<char*>("/openhidewin0010")};
    bool showWindow = true;
    gCompanionCommand = 0;
    startup::parseCommandLine(showWindow, 1, argv);
    EXPECT_FALSE(showWindow);
    EXPECT_EQ(gCompanionCommand, 0x10);
}

// After a first write, TimeVer is changed and Version removed. The second write must restore all
// four ...Ver keys to 1, the version string and InstallPath, so stored values never outlast a
// start.
TEST(StartupSettings, VersionGroupIsRewrittenAtEveryStart) {
    startup::writeVersionGroup();
    QSettings settings(SettingKeys::kOrganisation, SettingKeys::kApplication);
    settings.setValue("config/TimeVer", 7);
    settings.remove("config/Version");
    settings.sync();
    startup::writeVersionGroup();
    settings.sync();
    for (const char* key : {"AttentionVer", "DistanceVer", "PostureVer", "TimeVer"})
        EXPECT_EQ(settings.value(QStringLiteral("config/") + key).toInt(), 1) << key;
    EXPECT_EQ(settings.value("config/Version").toString(), "2.0.74");
    EXPECT_EQ(settings.value("config/InstallPath").toString(), QCoreApplication::applicationDirPath());
}

// What keeps the settings file from being made private is named with its path: the reason alone
// does not tell the user where to look.
TEST(StartupSettings, WhatKeepsTheSettingsFileFromBeingPrivateIsNamed) {
    // The file QSettings would use, as bytes in the local file-name encoding.
    const fs::path file =
        QFile::encodeName(QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).fileName()).toStdString();
    const fs::path folder = file.parent_path();
    // Each case breaks the path in one way and expects the errno text for the path that caused it:
    // a symlink at the file gives ELOOP on the file, and a plain file where the folder goes gives
    // ENOTDIR on the folder.
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::string named;
    } cases[] = {
        {"the file is a link",
         [&] {
             fs::create_directories(folder);
             fs::remove(file);
             fs::create_symlink(folder / "elsewhere.conf", file);
         },
         file.string() + ": " + std::strerror(ELOOP)},
        {"a file where its folder goes",
         [&] {
             fs::remove_all(folder);
             senzo::testing::writeFile(folder, "");
         },
         folder.string() + ": " + std::strerror(ENOTDIR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        ::testing::internal::CaptureStderr();
        startup::keepSettingsPrivate();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("TorvexSenzo: cannot make the settings file private: " + c.named + "\n"), std::string::npos)
            << said;
        // Removing the folder lets the next case start from nothing.
        fs::remove_all(folder);
    }
    resetProcessValuesForTesting();
}

// The config home sits two levels below a fresh temporary folder, so setupDataDir must create the
// missing parents and set gDataDir to that folder plus the application name.
TEST(StartupDataDir, MadeWithItsParentsInAFreshHome) {
    const auto config = senzo::testing::makeTempDir("home") / "fresh" / ".config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    startup::setupDataDir();
    const QString expected = QString::fromStdString(config.string()) + "/" + QCoreApplication::applicationName();
    EXPECT_EQ(QString::fromStdString(gDataDir), expected);
    EXPECT_TRUE(QDir(expected).exists());
}

// The data folder is the user's alone whatever the umask, and one left open by an older start
// is closed.
TEST(StartupDataDir, PrivateUnderALooseUmaskAndTightenedWhenOpen) {
    // Under umask 002 new folders would get group write. The data folder and the config folder
    // above it must still come out 0700, and a data folder reopened to 0775 must be closed again
    // by the next setupDataDir.
    const mode_t umaskBefore = ::umask(002);
    const auto config = senzo::testing::makeTempDir("home") / "fresh" / ".config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const auto modeOf = [](const std::string& path) {
        // lstat judges a link itself rather than its target; only the permission bits (07777) are
        // kept.
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    };
    startup::setupDataDir();
    EXPECT_EQ(modeOf(gDataDir), 0700u);
    EXPECT_EQ(modeOf(config.string()), 0700u);
    ::chmod(gDataDir.c_str(), 0775);
    startup::setupDataDir();
    EXPECT_EQ(modeOf(gDataDir), 0700u);
    ::umask(umaskBefore);
}

// A folder's name in a start-up line is outside text: whatever it holds (a line break that would
// start a forged line, a direction override, bytes that are no UTF-8) the line stays one line
// that shows it cleaned.
TEST(StartupOutsideText, FolderNamesInTheStartUpLinesShowCleanOnOneLine) {
    // The home folder is named with kForgingName, and a plain file named "file" sits beside it.
    const fs::path temp = senzo::testing::makeTempDir("home"), home = temp / senzo::testing::kForgingName;
    fs::create_directories(home);
    senzo::testing::writeFile(temp / "file", "");
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> run;
        std::string line;
    } cases[] = {
        // Qt reads the variable's bytes as text: a file ahead of the name keeps the folder from
        // being made whatever Qt made of the name.
        {"data folder under a file",
         [&] { setenv("XDG_CONFIG_HOME", (temp / "file" / senzo::testing::kForgingName / ".config").c_str(), 1); },
         [] { startup::setupDataDir(); },
         "TorvexSenzo: cannot make the data folder " + platform::shownText((temp / "file").string())},
        {"runtime folder open to others",
         [&] {
             // owner_all plus read and enter for group and others gives mode 0755, which the
             // single-instance check must refuse.
             fs::create_directory(home / "runtime");
             fs::permissions(home / "runtime", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                   fs::perms::others_read | fs::perms::others_exec);
             setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
         },
         [] { EXPECT_FALSE(startup::isAnotherInstanceRunning()); },
         "TorvexSenzo: the single-instance test cannot be made: the runtime folder " +
             platform::shownText((home / "runtime").string()) + " is open to other users"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        ::testing::internal::CaptureStderr();
        c.run();
        const std::string said = ::testing::internal::GetCapturedStderr();
        // rfind(line, 0) == 0 checks that stderr starts with the expected line. Exactly one
        // newline shows the folder name did not split it into more lines, and showsForgery must
        // find nothing in the text.
        EXPECT_EQ(said.rfind(c.line, 0), 0u) << platform::shownText(said);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << platform::shownText(said);
        EXPECT_FALSE(senzo::testing::showsForgery(said)) << platform::shownText(said);
    }
}

}  // namespace
