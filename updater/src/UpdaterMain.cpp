#include "updater/UpdaterMain.h"

#include "updater/ListCheck.h"
#include "updater/SelfCopy.h"
#include "updater/Startup.h"
#include "updater/UpdateLog.h"

#include <unistd.h>

namespace updater {
namespace {

int startUp(int argc, const char* const* argv, const UpdaterHooks& hooks, UpdaterState& state, HelperWindow& window) {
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
    state.downPackPath = state.tempDir + folderName + "/";
    // Others can read the name where it is recorded: the folder exists, private, before that.
    if (downloadFolder(state) >= 0) {
        recordDelPath(folderName);  // when the settings cannot be written, start-up goes on
    } else {
        UPDATE_LOG("download dir not usable: " + loggedText(state.downPackPath));
    }
    const std::string madeFolder = state.downPackPath;
    if (hooks.readTestConfig && !loadUpdateConfig(state)) {
        UPDATE_LOG("load_config_file error");
        return kExitStartFailed;
    }
    if (state.downPackPath != madeFolder) {  // the test configuration names a folder of its own
        if (const int fd = state.downloadFolder.exchange(-1); fd >= 0) close(fd);
        if (state.downloadFolderMadeHere.exchange(false)) rmdir(madeFolder.c_str());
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
