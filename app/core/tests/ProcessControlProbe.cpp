// A small program for the process-control tests:
//   probe exit <code>         holds the single-instance lock and a window on the window-message
//                             layer, writes a text without a line end, then ends through
//                             exitProcess(code)
//   probe exit-after <code>   the same, ending as after the shutdown sequence
//   probe restart [after]     holds the single-instance lock and a window titled "probe" on the
//                             window-message layer, writes a text, then restartProgram() with
//                             kRestartArguments set at its start; with "after" it ends only once
//                             the new instance has left its mark
//   probe restarted ...       (the restarted instance) writes into the file named by PROBE_MARKER
//                             its arguments after the program path, each followed by "|", whether
//                             it took the single-instance lock and whether a window titled "probe"
//                             is on the layer, then ends
//   probe folder              writes programfolder::forFiles() (as Qt encodes file names) and
//                             "|found" when its own file opens through it, else "|missing"
#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include "core/ProcessControl.h"
#include "core/ProgramFolder.h"
#include "testing/TimeScale.h"
#include "platform/SingleInstance.h"
#include "platform/WindowMessages.h"

namespace {

// Set by a restart that ends as after the shutdown sequence: this process then lives on until the
// new instance has left its mark, so the new one meets it still running.
const char* gAwaitedMark = nullptr;

// Would write a line at normal process end (static destructors).
struct AtNormalEnd {
    ~AtNormalEnd() {
        const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(std::chrono::seconds(10));
        while (gAwaitedMark && !std::ifstream(gAwaitedMark) && std::chrono::steady_clock::now() < end) usleep(50000);
        std::printf("static destructors ran\n");
    }
} atNormalEnd;

constexpr char kLockName[] = "TorvexSenzo";

// What a shell would split or run, had one a part in the start.
const QStringList kRestartArguments = {"restarted", "two words", "$(touch started-by-a-shell);*"};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using processcontrol::ProcessEnd;
    if (argc < 2) return 2;
    const std::string mode = argv[1];
    if (mode == "folder") {
        const QString folder = programfolder::forFiles();
        const bool found = QFile(folder + QStringLiteral("/probe")).open(QIODevice::ReadOnly);
        std::cout << QFile::encodeName(folder).toStdString() << (found ? "|found" : "|missing") << std::endl;
        return 0;
    }
    if (mode == "restarted") {
        const char* marker = std::getenv("PROBE_MARKER");
        if (!marker) return 2;
        const bool locked = platform::acquireInstanceLock(kLockName) == platform::InstanceLock::Acquired;
        const bool oldWindow = platform::winmsg::findWindow(std::nullopt, std::string("probe")) != 0;
        const std::string temporary = std::string(marker) + ".part";
        {
            std::ofstream mark(temporary);
            for (int i = 1; i < argc; ++i) mark << argv[i] << '|';
            mark << (locked ? " locked" : " refused") << (oldWindow ? " window" : " nowindow") << '\n';
        }
        std::rename(temporary.c_str(), marker);
        return 0;
    }
    const ProcessEnd how = mode == "exit-after" || (argc == 3 && std::string(argv[2]) == "after")
                               ? ProcessEnd::AfterShutdown
                               : ProcessEnd::Immediate;
    if (mode == "restart" || mode == "exit" || mode == "exit-after") {
        if (platform::acquireInstanceLock(kLockName) != platform::InstanceLock::Acquired) return 4;
        if (!platform::winmsg::createWindow("", "probe", [](const platform::winmsg::Message&) { return 0; })) return 5;
        if (how == ProcessEnd::AfterShutdown) gAwaitedMark = std::getenv("PROBE_MARKER");
    }
    std::cout << "buffered by iostream, ";
    std::printf("buffered by stdio");
    if ((mode == "exit" || mode == "exit-after") && argc == 3) processcontrol::exitProcess(std::atoi(argv[2]), how);
    if (mode == "restart") {
        processcontrol::setRestartArguments(kRestartArguments);
        processcontrol::restartProgram(how);
    }
    return 3;
}
