#include "updater/WindowMode.h"

#include "updater/UpdateLog.h"
#include "updater/UpdaterMain.h"

#include "platform/Process.h"

#include <cstdio>
#include <poll.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace updater {

void writeHandleLine(WindowHandle handle) {
    std::fputs((handleText(handle) + "\n").c_str(), stdout);
    std::fflush(stdout);  // the desktop program reads it while the updater runs on
}

bool parentGone(const UpdaterState& state) { return state.parentPid != 0 && getppid() != state.parentPid; }

int openProcess(pid_t pid) { return platform::openProcessEnd(pid); }

namespace {

// Waits `pause`, or less once the process open as `process` has ended; true when it has.
bool endedWithin(int process, std::chrono::milliseconds pause) {
    if (process < 0) {
        std::this_thread::sleep_for(pause);
        return false;
    }
    pollfd p{process, POLLIN, 0};
    return poll(&p, 1, static_cast<int>(pause.count())) > 0 && (p.revents & POLLIN) != 0;
}

}  // namespace

int runWindowMode(UpdaterState& state, HelperWindow& window, const std::function<int(pid_t)>& openParent) {
    state.windowLoopRunning = true;
    std::thread thread;
    try {
        thread = std::thread([&state, &window] { window.run(state); });
    } catch (const std::system_error&) {
        UPDATE_LOG("CreateThreadError");
        return kExitStartFailed;
    }
    // Without its parent nobody is left to tell the updater to quit: it quits by itself. Messages
    // the parent posted before it ended are still taken before the quit message. The parent's end
    // is waited for where the system tells it, so a loaded machine does not stretch the wait;
    // opened after the thread's start, a parent that ended before is caught by parentGone.
    const int parent = state.parentPid != 0 && openParent ? openParent(state.parentPid) : -1;
    bool parentEnded = false;
    while (state.windowLoopRunning && !parentEnded && !parentGone(state))
        parentEnded = endedWithin(parent, kWindowLoopPoll);
    if (parent >= 0) close(parent);
    window.postQuitToThread();
    thread.join();
    // No worker may run on into the process's end (libcurl and OpenSSL are torn down there): a
    // check or download under way is aborted and waited for.
    state.stopWorkers();
    UPDATE_LOG("Exit");
    return 0;
}

}  // namespace updater
