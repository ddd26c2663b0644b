#include "updater/UpdaterMain.h"

#include "updater/SelfCopy.h"
#include "updater/Startup.h"
#include "updater/UpdateLog.h"

namespace updater {
namespace {

int startUp(int argc, const char* const* argv, const UpdaterHooks& hooks, UpdaterState& state,
            HelperWindow& window) {
    UPDATE_LOG("main");
    if (!takeArguments(state, argc, argv)) {
        UPDATE_LOG("ParamError");
        return kExitStartFailed;
    }
    logArguments(state);
    if (!readTempDir(state)) {
        UPDATE_LOG("TempPathError");
        return kExitStartFailed;
    }
    const std::string folderName = newFolderName(hooks.forceNoGuid);
    recordDelPath(folderName);  // when the settings cannot be written, start-up goes on
    state.downPackPath = state.tempDir + folderName + "/";
    if (hooks.readTestConfig && !loadUpdateConfig(state)) {
        UPDATE_LOG("load_config_file error");
        return kExitStartFailed;
    }
    if (state.nIsUpdate == 1) return runSelfCopy(state, hooks);
    return runWindowMode(state, window);
}

}  // namespace

int updaterMain(int argc, const char* const* argv, const UpdaterHooks& hooks, UpdaterState& state,
                HelperWindow& window) {
    const int code = startUp(argc, argv, hooks, state, window);
    deleteQueuedFolders(state);
    return code;
}

}  // namespace updater
