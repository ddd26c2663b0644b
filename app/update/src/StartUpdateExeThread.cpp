#include "update/StartUpdateExeThread.h"

#include "core/MachineModel.h"
#include "platform/SignatureCheck.h"

#include <thread>
#include <unistd.h>
#include <utility>

std::atomic<platform::winmsg::Handle> gUpdaterWindow{0};
std::atomic<pid_t> gUpdaterPid{0};

platform::Argv updaterArguments(const std::string& programFolder, const std::string& skuNumber, pid_t parent) {
    const std::string folder =
        programFolder.empty() || programFolder.back() != '/' ? programFolder + "/" : programFolder;
    return {folder + kUpdaterFileName, "0",    "0",       "1.0.1",
            skuModelText(skuNumber),   folder, "-parent", std::to_string(parent)};
}

StartUpdateExeThread::StartUpdateExeThread(QObject* parent) : SeenThread(parent) {}

StartUpdateExeThread::~StartUpdateExeThread() {
    quit();
    waitSeen();
    if (m_found && m_found->endWatch >= 0) ::close(m_found->endWatch);
}

std::uint64_t StartUpdateExeThread::launch() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_reporting || m_found) return 0;
        m_reporting = true;
    }
    // A run that has reported is about to end: start() would do nothing before it has.
    waitSeen();
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::uint64_t number = ++m_launches;
    start();
    return number;
}

std::optional<UpdaterLaunch> StartUpdateExeThread::takeLaunch() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_found, std::nullopt);
}

void StartUpdateExeThread::keep(UpdaterLaunch found) {
    std::lock_guard<std::mutex> lock(m_mutex);
    found.number = m_launches;
    m_found = found;
    m_reporting = false;
}

void StartUpdateExeThread::run() {
    const RunScope scope(*this);
    const platform::Argv argv = updaterArguments(platform::executableFolder(), skuNumber(), getpid());
    platform::StartOptions options;
    options.captureOutput = true;
    // Started from a sealed copy that passed its check: the updater that passed is the one that
    // runs, even when its file is rewritten in place meanwhile.
    auto updater = platform::startIfSigned(argv[0], argv, options);
    if (!updater) {
        keep({});
        emit UpdateExeLauchedSucceed(false);
        return;
    }
    std::this_thread::sleep_for(kFirstOutputPause);
    const std::string output = updater->readOnce(kHandleOutputBytes, m_handleDeadline);
    UpdaterLaunch found;
    found.window = platform::winmsg::parseHandle(output);
    found.pid = found.window != 0 ? updater->pid() : 0;
    // Opened while the updater is not reaped yet, so its pid names no other process.
    found.endWatch = found.window != 0 ? platform::openProcessEnd(updater->pid()) : -1;
    // The updater must outlive this program to run the setup: never killed, reaped when it ends.
    platform::letGo(std::move(updater));
    const bool launched = found.window != 0;
    keep(found);
    emit UpdateExeLauchedSucceed(launched);
}
