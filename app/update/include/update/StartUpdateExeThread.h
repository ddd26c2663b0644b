#pragma once
// Starts the updater Patchrun beside the program, after its signature check, and learns the
// handle of its hidden window from the first thing it writes.

#include "platform/Process.h"
#include "platform/WindowMessages.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

// The running updater's window (0: none known) and its process, which alone may answer the
// update driver. Written by the launch thread before it reports, cleared by the update driver.
extern std::atomic<platform::winmsg::Handle> gUpdaterWindow;
extern std::atomic<pid_t> gUpdaterPid;

inline constexpr const char* kUpdaterFileName = "Patchrun";

// The updater's argument vector: its path in `programFolder`, update mode "0", caller window "0",
// the version "1.0.1", the SKU's model text (after its first "FM_") and the program folder with
// a trailing "/"; then "-parent" and `parent` (this process), so that an updater whose program
// died while it started ends at once instead of waiting for a parent it never had.
platform::Argv updaterArguments(const std::string& programFolder, const std::string& skuNumber, pid_t parent);

class StartUpdateExeThread : public QThread {
    Q_OBJECT

public:
    // The updater writes its handle line at once: after this pause one read of at most
    // kHandleOutputBytes, which waits at most the deadline; nothing by then is a failed launch.
    static constexpr std::chrono::milliseconds kFirstOutputPause{200};
    static constexpr std::size_t kHandleOutputBytes = 1024;
    static constexpr std::chrono::milliseconds kHandleDeadline{10000};

    explicit StartUpdateExeThread(QObject* parent = nullptr);
    // Asks a running launch to end and waits for it.
    ~StartUpdateExeThread() override;

    void setHandleDeadline(std::chrono::milliseconds deadline) { m_handleDeadline = deadline; }

    // After a launch that reported true: a descriptor that becomes readable once the updater it
    // started has ended (the caller owns it), or -1 (none was started, it was taken already, or
    // the system cannot tell).
    int takeUpdaterEndWatch() { return m_updaterEnd.exchange(-1); }

signals:
    // Exactly once per run: true when an updater window is known.
    void UpdateExeLauchedSucceed(bool launched);

protected:
    void run() override;

private:
    // Replaces the watch not taken yet, closing it.
    void keepUpdaterEndWatch(int fd);

    std::chrono::milliseconds m_handleDeadline = kHandleDeadline;
    std::atomic<int> m_updaterEnd{-1};
};
