/*
 * WorkerThread runs one task at a time on its own std::thread. UpdaterState owns two workers
 * (listCheck, packageDownload) and a stop flag with a condition variable that tasks wait on
 * through pauseUnlessStopping. stopWorkers raises the flag and then joins both workers, and the
 * destructor calls it before closing packageCopy.
 */
#include "updater/UpdaterState.h"

#include <system_error>
#include <unistd.h>

namespace updater {

bool WorkerThread::start(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Busy already set means a task is running: a second start returns false and leaves it alone.
    if (busy_.exchange(true)) return false;
    if (thread_.joinable()) thread_.join();  // its task has ended: only the thread's end is left
    try {
        thread_ = std::thread([this, task = std::move(task)] {
            task();
            // Cleared as the task's last step, so the next start can join this finished thread and
            // reuse the worker.
            busy_ = false;
        });
    } catch (const std::system_error&) {
        busy_ = false;
        return false;
    }
    return true;
}

void WorkerThread::join() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable()) thread_.join();
}

UpdaterState::UpdaterState()
    : checkUpdateUrl(std::string("https://") + SENZO_UPDATE_SERVER_HOST + "/torvex/torvex_senzo/updatelist.xml"),
      downloadUrl(std::string("https://") + SENZO_UPDATE_SERVER_HOST +
                  "/torvex/torvex_senzo/TorvexSenzo_v%s_update.exe") {}

UpdaterState::~UpdaterState() {
    stopWorkers();
    if (shared_.packageCopy >= 0) close(shared_.packageCopy);
}

void UpdaterState::requestStop() {
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stopping_ = true;
    }
    stopCv_.notify_all();
}

bool UpdaterState::pauseUnlessStopping(std::chrono::milliseconds pause) {
    std::unique_lock<std::mutex> lock(stopMutex_);
    // The predicate makes the wait end early once stopping_ is set, so the result is true only if
    // the whole pause went by without a stop.
    return !stopCv_.wait_for(lock, pause, [this] { return stopping_.load(); });
}

void UpdaterState::stopWorkers() {
    requestStop();
    listCheck.join();
    packageDownload.join();
}

}  // namespace updater
