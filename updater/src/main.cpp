// Patchrun and its test variant: one source, each linked with its own hooks object.

#include "updater/HttpClient.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterMain.h"
#include "platform/ProgramStart.h"

#include <unistd.h>

int main(int argc, char** argv) {
    // Taken before anything else: the window answers this process only, and the updater ends
    // once it has gone.
    const pid_t parent = getppid();
    updater::UpdaterState state;  // its workers are joined before main returns
    state.parentPid = parent;
    // Standard output and error are a pipe that the desktop program closes after one read: a
    // later write must fail, not end the updater.
    platform::beginProgram(argc, argv);
    updater::prepareCurlForThreads();
    updater::attachUpdateLog(updater::defaultUpdateLogPath());
    const updater::UpdaterHooks& hooks = updater::updaterHooks();
    const auto window = updater::makeHelperWindow(hooks);
    return updater::updaterMain(argc, argv, hooks, state, *window);
}
