#include "update/StartUpdateExeThread.h"

#include "core/MachineModel.h"
#include "platform/SignatureCheck.h"

#include <thread>
#include <unistd.h>

std::atomic<platform::winmsg::Handle> gUpdaterWindow{0};
std::atomic<pid_t> gUpdaterPid{0};

platform::Argv updaterArguments(const std::string& programFolder, const std::string& skuNumber, pid_t parent) {
    const std::string folder =
        programFolder.empty() || programFolder.back() != '/' ? programFolder + "/" : programFolder;
    return {folder + kUpdaterFileName, "0",    "0",       "1.0.1",
            skuModelText(skuNumber),   folder, "-parent", std::to_string(parent)};
}

StartUpdateExeThread::StartUpdateExeThread(QObject* parent) : QThread(parent) {}

StartUpdateExeThread::~StartUpdateExeThread() {
    quit();
    wait();
    keepUpdaterEndWatch(-1);
}

void StartUpdateExeThread::keepUpdaterEndWatch(int fd) {
    if (const int old = m_updaterEnd.exchange(fd); old >= 0) ::close(old);
}

void StartUpdateExeThread::run() {
    if (gUpdaterWindow != 0) {
        emit UpdateExeLauchedSucceed(true);
        return;
    }
    const platform::Argv argv = updaterArguments(platform::executableFolder(), skuNumber(), getpid());
    platform::StartOptions options;
    options.captureOutput = true;
    // Started from a sealed copy that passed its check: the updater that passed is the one that
    // runs, even when its file is rewritten in place meanwhile.
    auto updater = platform::startIfSigned(argv[0], argv, options);
    if (!updater) {
        emit UpdateExeLauchedSucceed(false);
        return;
    }
    std::this_thread::sleep_for(kFirstOutputPause);
    const std::string output = updater->readOnce(kHandleOutputBytes, m_handleDeadline);
    const pid_t pid = updater->pid();
    const platform::winmsg::Handle window = platform::winmsg::parseHandle(output);
    // Opened while the updater is not reaped yet, so its pid names no other process.
    keepUpdaterEndWatch(window != 0 ? platform::openProcessEnd(pid) : -1);
    // The updater must outlive this program to run the setup: never killed, reaped when it ends.
    platform::letGo(std::move(updater));
    gUpdaterPid = window != 0 ? pid : 0;
    gUpdaterWindow = window;
    emit UpdateExeLauchedSucceed(window != 0);
}
