#pragma once
// The updater's process-wide record. The fields in `Shared` are written by worker threads and read
// by the window thread, or the other way round: they are reached only through shared() and
// updateShared(), which hold one process-wide lock while a value is copied. Every other field is
// written during start-up, before any second thread exists; the flags and helperWnd are atomic.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace updater {

using WindowHandle = std::uint64_t;

class UpdaterState {
public:
    struct Shared {
        WindowHandle hWndYour = 0;    // the desktop program's reply window; 0 = not known yet
        std::string chkUpNewVersion;  // the version a successful list check found
        std::string packageFile;      // full path of the downloaded package
        bool downPackOK = false;      // the package is downloaded and validated
        std::int32_t lastError = 0;   // status code reported to the desktop program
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
    std::atomic<bool> listCheckRunning{false};
    std::atomic<bool> packageDownloadRunning{false};

    UpdaterState();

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
};

}  // namespace updater
