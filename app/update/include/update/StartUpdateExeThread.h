#pragma once
// Starts the updater Patchrun beside the program, after its signature check, and learns the
// handle of its hidden window from the first thing it writes.

#include "platform/Process.h"
#include "platform/WindowMessages.h"

#include "core/SeenThread.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

// The running updater's window (0: none known) and its process, which alone may answer the
// update driver. Written and cleared by the update driver, once it has heard the launch.
extern std::atomic<platform::winmsg::Handle> gUpdaterWindow;
extern std::atomic<pid_t> gUpdaterPid;

// What one launch found: its number, the updater's window (0: none started, or no handle line)
// and process, and a descriptor that becomes readable once that updater has ended (-1: none, or
// the system cannot tell). Whoever takes it owns the descriptor.
struct UpdaterLaunch {
    std::uint64_t number = 0;
    platform::winmsg::Handle window = 0;
    pid_t pid = 0;
    int endWatch = -1;
};

inline constexpr const char* kUpdaterFileName = "Patchrun";

// The updater's argument vector: its path in `programFolder`, update mode "0", caller window "0",
// the version "1.0.1", the SKU's model text (after its first "FM_") and the program folder with
// a trailing "/"; then "-parent" and `parent` (this process), so that an updater whose program
// died while it started ends at once instead of waiting for a parent it never had.
platform::Argv updaterArguments(const std::string& programFolder, const std::string& skuNumber, pid_t parent);

class StartUpdateExeThread : public SeenThread {
    Q_OBJECT

public:
    // The updater writes its handle line at once: after this pause one read of at most
    // kHandleOutputBytes, which waits at most the deadline; nothing by then is a failed launch.
    static constexpr std::chrono::milliseconds kFirstOutputPause{200};
    static constexpr std::size_t kHandleOutputBytes = 1024;
    static constexpr std::chrono::milliseconds kHandleDeadline{10000};

    explicit StartUpdateExeThread(QObject* parent = nullptr);
    // Asks a running launch to end and waits for it; closes a watch nobody took.
    ~StartUpdateExeThread() override;

    void setHandleDeadline(std::chrono::milliseconds deadline) { m_handleDeadline = deadline; }

    // Starts a launch and gives its number; 0 while the last one has not reported, or what it
    // found has not been taken yet.
    std::uint64_t launch();
    // What the last launch found, once it has reported; taken once.
    std::optional<UpdaterLaunch> takeLaunch();

signals:
    // Exactly once per run, after what it found can be taken: true when an updater window is known.
    void UpdateExeLauchedSucceed(bool launched);

protected:
    void run() override;

private:
    // What the run found, to be taken.
    void keep(UpdaterLaunch found);

    std::chrono::milliseconds m_handleDeadline = kHandleDeadline;
    std::mutex m_mutex;
    std::uint64_t m_launches = 0;
    bool m_reporting = false;  // a launch runs that has not reported yet
    std::optional<UpdaterLaunch> m_found;
};
