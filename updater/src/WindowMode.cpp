#include "updater/WindowMode.h"

#include "updater/UpdateLog.h"
#include "updater/UpdaterMain.h"

#include <cstdio>
#include <system_error>
#include <thread>

namespace updater {

void writeHandleLine(WindowHandle handle) {
    std::fputs((handleText(handle) + "\n").c_str(), stdout);
    std::fflush(stdout);  // the desktop program reads it while the updater runs on
}

int runWindowMode(UpdaterState& state, HelperWindow& window) {
    state.windowLoopRunning = true;
    std::thread thread;
    try {
        thread = std::thread([&state, &window] { window.run(state); });
    } catch (const std::system_error&) {
        UPDATE_LOG("CreateThreadError");
        return kExitStartFailed;
    }
    while (state.windowLoopRunning) std::this_thread::sleep_for(kWindowLoopPoll);
    window.postQuitToThread();
    thread.join();
    UPDATE_LOG("Exit");
    return 0;
}

}  // namespace updater
