#include "core/ProcessControl.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <unistd.h>

#include "platform/Process.h"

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

void startDetached(const QString& program, const QStringList& arguments) {
    if (startRecorder()) {
        startRecorder()(program, arguments);
        return;
    }
    platform::Argv argv{program.toStdString()};
    for (const QString& argument : arguments) argv.push_back(argument.toStdString());
    platform::letGo(platform::startProcess(argv));
}

}  // namespace

void exitProcess(int code) {
    if (exitRecorder()) {
        exitRecorder()(code);
        return;
    }
    std::cout.flush();
    std::fflush(stdout);
    _exit(code);
}

void restartProgram() {
    startDetached(QCoreApplication::applicationFilePath(), {});
    exitProcess(0);
}

void setExitForTesting(ExitRecorder recorder) { exitRecorder() = std::move(recorder); }

void setDetachedStartForTesting(StartRecorder recorder) { startRecorder() = std::move(recorder); }

}  // namespace processcontrol
