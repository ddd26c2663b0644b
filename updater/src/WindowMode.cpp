#include "updater/WindowMode.h"

#include "updater/UpdateLog.h"
#include "updater/UpdaterMain.h"

#include <cstdio>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace updater {

void writeHandleLine(WindowHandle handle) {
    std::fputs((handleText(handle) + "\n").c_str(), stdout);
    std::fflush(stdout);  // the desktop program reads it while the updater runs on
}

bool parentGone(const UpdaterState& state) { return state.parentPid != 0 && getppid() != state.parentPid; }

int runWindowMode(UpdaterState& state, HelperWindow& window) {
    state.windowLoopRunning = true;
    std::thread thread;
    try {
        thread = std::thread([&state, &window] { window.run(state); });
    } catch (const std::system_error&) {
        UPDATE_LOG("CreateThreadError");
        return kExitStartFailed;
    }
    // Without its parent nobody is left to tell the updater to quit: it quits by itself. Messages
    // the parent posted before it ended are still taken before the quit message.
    while (state.windowLoopRunning && !parentGone(state)) std::this_thread::sleep_for(kWindowLoopPoll);
    window.postQuitToThread();
    thread.join();
    // No worker may run on into the process's end (libcurl and OpenSSL are torn down there): a
    // check or download under way is aborted and waited for.
    state.stopWorkers();
    UPDATE_LOG("Exit");
    return 0;
}

}  // namespace updater
