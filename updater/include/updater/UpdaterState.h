#pragma once
// The updater's process-wide record. The fields in `Shared` are written by worker threads and read
// by the window thread, or the other way round: they are reached only through shared() and
// updateShared(), which hold one process-wide lock while a value is copied. Every other field is
// written during start-up, before any second thread exists; the flags and helperWnd are atomic.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace updater {

using WindowHandle = std::uint64_t;

// A thread for one task at a time (a list check, a package download), always joined: no thread
// of the updater runs on while the process ends and tears down what it uses (libcurl, OpenSSL).
class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread() { join(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `task` on a new thread (after joining the last one, which has ended). False when a
    // task still runs or no thread can be made.
    bool start(std::function<void()> task);
    bool busy() const { return busy_; }
    // Waits until the task has ended; at once when there is none.
    void join();

private:
    std::mutex mutex_;  // guards thread_
    std::atomic<bool> busy_{false};
    std::thread thread_;
};

class UpdaterState {
public:
    struct Shared {
        WindowHandle hWndYour = 0;    // the desktop program's reply window; 0 = not known yet
        std::string chkUpNewVersion;  // the version a successful list check found
        // The package that list names: SHA-256 and size of the file the server must send.
        std::array<std::uint8_t, 32> packageSha256{};
        std::uint64_t packageSize = 0;
        std::string packageFile;  // full path of the downloaded package
        bool downPackOK = false;  // the package is downloaded and validated
        // The sealed copy of the validated package, made once, at its check; it is what starts.
        int packageCopy = -1;
        std::int32_t lastError = 0;  // status code reported to the desktop program
    };

    std::string strExecPath;                   // argument 0; its folder is the self-copy source
    std::int32_t nIsUpdate = 0;                // 1 selects self-copy mode
    std::string strCurrentVersion;             // recorded and logged only
    std::string strPhyVersion;                 // the SKU text, quotes removed
    std::string chkUpSKU;                      // copy of strPhyVersion matched against the update list
    std::string strSetup;                      // setup folder, ends with "/"
    std::string tempDir;                       // the user's temporary folder, ends with "/"
    std::string downPackPath;                  // the download folder, ends with "/"
    std::string checkUpdateUrl;                // URL of the update list
    std::string downloadUrl;                   // URL pattern of the package, "%s" for the version
    std::vector<std::string> foldersToDelete;  // folders whose files are deleted at exit
    pid_t parentPid = 0;                       // the process that started the updater; 0 = not watched
    std::atomic<bool> windowLoopRunning{false};
    std::atomic<WindowHandle> helperWnd{0};  // the updater's own hidden window
    // The download folder, opened once it is checked and kept open for the updater's life: files
    // are made and read relative to it, never again by its path. -1 until then.
    std::atomic<int> downloadFolder{-1};
    std::atomic<bool> downloadFolderMadeHere{false};  // this process created it
    // One list check and one package download at a time.
    WorkerThread listCheck;
    WorkerThread packageDownload;

    UpdaterState();
    ~UpdaterState();  // stopWorkers()
    UpdaterState(const UpdaterState&) = delete;
    UpdaterState& operator=(const UpdaterState&) = delete;

    // The updater is ending: workers make no further attempt, their waits and transfers end soon.
    void requestStop();
    bool stopping() const { return stopping_; }
    // The flag downloads watch (TransferSettings::stop).
    const std::atomic<bool>* stopFlag() const { return &stopping_; }
    // Waits `pause`, or less once the updater is ending; false when it is.
    bool pauseUnlessStopping(std::chrono::milliseconds pause);
    // requestStop(), then waits for both workers. Called once no new worker can start (the window
    // thread has ended).
    void stopWorkers();

    Shared shared() const {
        std::lock_guard<std::mutex> lock(sharedLock_);
        return shared_;
    }
    template <class Change>
    void updateShared(Change change) {
        std::lock_guard<std::mutex> lock(sharedLock_);
        change(shared_);
    }

private:
    mutable std::mutex sharedLock_;
    Shared shared_;
    std::atomic<bool> stopping_{false};
    std::mutex stopMutex_;
    std::condition_variable stopCv_;
};

}  // namespace updater
