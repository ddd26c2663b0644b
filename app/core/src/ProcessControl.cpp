#include "core/ProcessControl.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include "platform/Process.h"
#include "platform/SingleInstance.h"
#include "platform/WindowMessages.h"

namespace processcontrol {
namespace {

ExitRecorder& exitRecorder() {
    static ExitRecorder recorder;
    return recorder;
}

StartRecorder& startRecorder() {
    static StartRecorder recorder;
    return recorder;
}

QStringList& storedRestartArguments() {
    static QStringList arguments;
    return arguments;
}

void startDetached(const std::string& program, const QStringList& arguments) {
    if (startRecorder()) {
        startRecorder()(program, arguments);
        return;
    }
    platform::Argv argv{program};
    for (const QString& argument : arguments) argv.push_back(argument.toStdString());
    platform::letGo(platform::startProcess(argv));
}

}  // namespace

void exitProcess(int code, ProcessEnd how) {
    if (exitRecorder()) {
        exitRecorder()(code, how);
        return;
    }
    if (how == ProcessEnd::AfterShutdown) std::exit(code);
    std::cout.flush();
    std::fflush(stdout);
    // No static destructor runs, but the platform layers take their files out of the runtime
    // folder (their quick-exit handlers).
    std::quick_exit(code);
}

void restartProgram(ProcessEnd how, const QStringList& arguments) {
    platform::releaseInstanceLock();
    platform::winmsg::leave();
    // The file's own bytes: Qt's name for it loses those of a folder named in another encoding.
    startDetached(platform::runningProgramPath(), arguments);
    exitProcess(0, how);
}

void restartProgram(ProcessEnd how) { restartProgram(how, storedRestartArguments()); }

void setRestartArguments(const QStringList& arguments) { storedRestartArguments() = arguments; }

QStringList restartArguments() { return storedRestartArguments(); }

void setExitForTesting(ExitRecorder recorder) { exitRecorder() = std::move(recorder); }

void setDetachedStartForTesting(StartRecorder recorder) { startRecorder() = std::move(recorder); }

}  // namespace processcontrol
