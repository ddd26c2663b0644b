#pragma once
// The program half of the camera frame service: command line, install and remove, the console
// ("-debug") run, the service-manager run with its status reports and event-log texts, and the
// body that runs the session thread and the loader thread.

#include "camservice/FrameService.h"
#include "platform/ServiceControl.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace camservice {

constexpr char kShortName[] = "TxFsSenzo";

// How often a console run ("-debug") checks that the process that started it is still there.
constexpr std::chrono::milliseconds kParentCheckInterval{250};

// Watches for the end of the user's session (not a query the user can still cancel).
class SessionEndWatch {
public:
    virtual ~SessionEndWatch() = default;
    // Returns when `running` clears (it may look only now and then, or when interrupted); calls
    // onEnd each time the session ends meanwhile.
    virtual void watch(const std::atomic<bool>& running, const std::function<void()>& onEnd) = 0;
    // Called from another thread once `running` has cleared: a watch in progress returns soon.
    virtual void interrupt() {}
};

struct ProgramParts {
    platform::service::ServiceManager& manager;
    Console& console;
    ServiceClock& clock;
    ServiceChannel& channel;
    FrameService& service;
    // Null when there is nothing to watch (no logind, no system bus).
    std::function<std::unique_ptr<SessionEndWatch>()> sessionWatch;
    // The program's own full path; empty when it cannot be read.
    std::function<std::string()> programPath;
    // The current parent process (getppid); null: a console run does not watch its parent.
    std::function<pid_t()> parentPid;
    // Ends the process at once, leaving the frame channel as a normal end does (quick_exit).
    std::function<void()> endAtOnce;
    // A descriptor that becomes readable when the given process ends (a pidfd), or -1; null or
    // -1: the parent is looked at every kParentCheckInterval instead of waited for.
    std::function<int(pid_t)> openProcess = nullptr;
};

class ServiceProgram {
public:
    explicit ServiceProgram(ProgramParts parts);

    // The command line dispatch; the process exit code.
    int run(const std::vector<std::string>& args);

    // SIGINT / SIGTERM: Ctrl+C in a console run, the stop control under the service manager.
    void onStopSignal();
    // SIGHUP in a console run: the session has ended.
    void onHangup();

    void serviceStart();
    void serviceStop();
    bool debugMode() const { return debug_; }

private:
    void installService();
    void removeService();
    void cmdDebugService(const std::vector<std::string>& args);
    void watchParent(pid_t parent);
    // True when the parent's end was seen through its descriptor; false when it cannot tell.
    bool awaitParentEnd(pid_t parent, int processFd);
    void parentEnded();
    void serviceMain();
    void serviceCtrlHandler(platform::service::Control control);
    bool reportServiceStatus(platform::service::State state, std::uint32_t exitCode, std::uint32_t waitHintMs);
    void reportEventLogError(const std::string& text);
    std::string lastErrorText() const;
    void sessionThread();
    // After `running` has cleared: the session thread returns without waiting out a poll.
    void wakeSessionThread();

    ProgramParts p_;
    std::atomic<bool> debug_{false};
    std::mutex statusMutex_;
    std::uint32_t checkpoint_ = 1;
    platform::service::State currentState_ = platform::service::State::Stopped;
    std::uint32_t savedError_ = 0;
    std::atomic<bool> stopEvent_{false};
    std::mutex watchMutex_;
    std::condition_variable watchWake_;
    bool watchDone_ = false;
    int watchDoneFd_ = -1;  // readable once the watch is to end (eventfd)
    std::mutex sessionMutex_;
    std::condition_variable sessionWake_;
    SessionEndWatch* sessionWatch_ = nullptr;  // the session thread's, while it watches
};

}  // namespace camservice
