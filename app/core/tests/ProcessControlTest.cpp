// Ending the process at once and restarting it: real processes through a probe program, and the
// recorders that tests of windows use.
#include <QCoreApplication>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <thread>
#include <sys/wait.h>

#include "core/ProcessControl.h"
#include "core/ProgramFolder.h"
#include "platform/Process.h"
#include "platform/SingleInstance.h"
#include "testing/Children.h"
#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct ProbeRun {
    int exitCode = -1;
    std::string output;
    pid_t pid = 0;
};

ProbeRun runProbe(const platform::Argv& arguments, const std::string& probe = SENZO_PROCESS_CONTROL_PROBE) {
    platform::Argv argv{probe};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    platform::StartOptions options;
    options.captureOutput = true;
    auto child = platform::startProcess(argv, options);
    ProbeRun run;
    if (!child) return run;
    run.pid = child->pid();
    const int status = child->wait();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (std::string part; !(part = child->readOnce(4096, senzo::testing::scaled(1000ms))).empty();) run.output += part;
    return run;
}

TEST(ProcessControl, ExitEndsAtOnceOrAsExitDoesWithTheCodeAfterFlushingStandardOutput) {
    const ProbeRun immediate = runProbe({"exit", "7"});
    EXPECT_EQ(immediate.exitCode, 7);
    EXPECT_EQ(immediate.output, "buffered by iostream, buffered by stdio");  // and no static destructor
    const ProbeRun afterShutdown = runProbe({"exit-after", "5"});
    EXPECT_EQ(afterShutdown.exitCode, 5);
    EXPECT_EQ(afterShutdown.output, "buffered by iostream, buffered by stdiostatic destructors ran\n");
    // Either way the instance lock and the window went with the process.
    EXPECT_TRUE(fs::is_empty(fs::path(std::getenv("XDG_RUNTIME_DIR")) / "torvex-senzo"));
}

// The restarted instance's mark: its arguments, the single-instance lock, the old window.
std::string restartedMark(const fs::path& marker) {
    // The new instance runs on its own; give it time to start.
    senzo::testing::within(10s, [&] { return fs::exists(marker); });
    std::string mark;
    std::getline(std::ifstream(marker), mark);
    // It holds the instance lock until it ends; the next run must not meet it.
    senzo::testing::within(
        10s, [] { return platform::acquireInstanceLock("TorvexSenzo") == platform::InstanceLock::Acquired; });
    platform::releaseInstanceLock();
    return mark;
}

TEST(ProcessControl, RestartFreesTheLockAndTheLayerThenStartsTheProgramWithItsArgumentsAndEndsWithZero) {
    for (const char* how : {"", "after"}) {
        SCOPED_TRACE(how);
        const fs::path marker = senzo::testing::makeTempDir("restart") / "restarted.txt";
        setenv("PROBE_MARKER", marker.c_str(), 1);
        const ProbeRun run = runProbe(*how ? platform::Argv{"restart", how} : platform::Argv{"restart"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output,
                  std::string("buffered by iostream, buffered by stdio") + (*how ? "static destructors ran\n" : ""));
        EXPECT_EQ(restartedMark(marker), "restarted|two words|$(touch started-by-a-shell);*| locked nowindow")
            << "each argument as it was given, no shell between";
    }
}

// A copy of the probe in a folder of that name.
std::string probeIn(const std::string& folderName) {
    const fs::path folder = senzo::testing::makeTempDir("program") / folderName;
    fs::create_directories(folder);
    fs::copy_file(SENZO_PROCESS_CONTROL_PROBE, folder / "probe");
    return (folder / "probe").string();
}

TEST(ProcessControl, RestartStartsTheProgramFromAFolderOfAnyName) {
    for (const senzo::testing::FolderName& folder : senzo::testing::kFolderNames) {
        SCOPED_TRACE(folder.what);
        const fs::path marker = senzo::testing::makeTempDir("restart") / "restarted.txt";
        setenv("PROBE_MARKER", marker.c_str(), 1);
        const ProbeRun run = runProbe({"restart"}, probeIn(folder.name));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(restartedMark(marker), "restarted|two words|$(touch started-by-a-shell);*| locked nowindow");
    }
}

// Qt's file functions reach the files beside the program by its folder's own name where they can
// carry it, else by the folder's descriptor.
TEST(ProgramFolder, QtReachesTheFilesBesideTheProgramUnderAnyFolderName) {
    for (const senzo::testing::FolderName& folder : senzo::testing::kFolderNames) {
        SCOPED_TRACE(folder.what);
        const std::string probe = probeIn(folder.name);
        const ProbeRun run = runProbe({"folder"}, probe);
        EXPECT_EQ(run.exitCode, 0);
        if (folder.what == std::string("plain") || folder.what == std::string("UTF-8"))
            EXPECT_EQ(run.output, fs::path(probe).parent_path().string() + "|found\nstatic destructors ran\n")
                << "its own name, as ever";
        else
            EXPECT_TRUE(
                std::regex_match(run.output, std::regex("/proc/self/fd/[0-9]+\\|found\nstatic destructors ran\n")))
                << run.output;
    }
}

// Another program reads the path from the URL byte by byte; names Qt can carry come out as
// QUrl::fromLocalFile makes them.
TEST(ProgramFolder, AFileUrlNamesThatVeryFile) {
    const std::string paths[] = {
        "/home/u/Torvex Senzo/Resources/html/PrivacyAgreement.html",
        "/home/u/My #1 100% ?x [y];a=b&c+d,e@f!g'h(i)*~/page.html",
        "/home/u/Senzo \xc3\xa9t\xc3\xa9/page.html",
        "/home/u/Senzo \xe9t\xe9/page.html",
        "/home/u/Senzo \xe9t\xe9 \xff\xfe \xc0\xaf #%25?/page.html",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const QUrl url = programfolder::fileUrl(path);
        ASSERT_TRUE(url.isValid());
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(QByteArray::fromPercentEncoding(url.toEncoded().mid(7)).toStdString(), path);
        const QString name = QString::fromStdString(path);
        if (name.toStdString() == path) EXPECT_EQ(url, QUrl::fromLocalFile(name));
    }
}

TEST(ProcessControl, RecordersTakeThePlaceOfTheEndAndTheStart) {
    using processcontrol::ProcessEnd;
    std::vector<std::string> calls;
    processcontrol::setExitForTesting([&](int code, ProcessEnd how) {
        calls.push_back("exit " + std::to_string(code) + (how == ProcessEnd::AfterShutdown ? " after shutdown" : ""));
    });
    processcontrol::setDetachedStartForTesting([&](const std::string& program, const QStringList& arguments) {
        calls.push_back("start " + program + " [" + arguments.join(' ').toStdString() + "]");
    });
    processcontrol::exitProcess(3);
    processcontrol::restartProgram();
    processcontrol::exitProcess(0, ProcessEnd::AfterShutdown);
    processcontrol::setRestartArguments({"-s"});
    processcontrol::restartProgram(ProcessEnd::AfterShutdown);
    processcontrol::restartProgram(ProcessEnd::AfterShutdown, {"/openhidewin"});
    processcontrol::setRestartArguments({});
    processcontrol::setExitForTesting(nullptr);
    processcontrol::setDetachedStartForTesting(nullptr);
    const std::string start = "start " + QCoreApplication::applicationFilePath().toStdString();
    EXPECT_EQ(calls,
              std::vector<std::string>({"exit 3", start + " []", "exit 0", "exit 0 after shutdown", start + " [-s]",
                                        "exit 0 after shutdown", start + " [/openhidewin]", "exit 0 after shutdown"}));
}

}  // namespace
