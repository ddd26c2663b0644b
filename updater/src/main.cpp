// Patchrun and its test variant: one source, each linked with its own hooks object.

#include "updater/HttpClient.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterMain.h"
#include "platform/ProgramStart.h"

#include <optional>
#include <unistd.h>

namespace {

// After the program path and the five positional arguments.
constexpr std::size_t kFirstExtraArgument = 6;

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else: the window answers this process only, and the updater ends
    // once it has gone. The desktop program names itself ("-parent <pid>" after the five
    // arguments): killed before this line, it has left the updater to another parent already.
    const pid_t current = getppid();
    const std::optional<pid_t> named = platform::parentArgument({argv, argv + argc}, kFirstExtraArgument);
    // Standard output and error are a pipe that the desktop program closes after one read: a
    // later write must fail, not end the updater.
    platform::beginProgram(argc, argv);
    updater::UpdaterState state;  // its workers are joined before main returns
    state.parentPid = named.value_or(current);
    updater::prepareCurlForThreads();
    updater::attachUpdateLog(updater::defaultUpdateLogPath());
    if (state.parentPid != current) {
        UPDATE_LOG("ParentGone");
        return updater::kExitStartFailed;
    }
    const updater::UpdaterHooks& hooks = updater::updaterHooks();
    const auto window = updater::makeHelperWindow(hooks);
    return updater::updaterMain(argc, argv, hooks, state, *window);
}
