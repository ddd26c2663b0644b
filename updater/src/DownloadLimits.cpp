// The download limits the build sets.
#include "updater/ListCheck.h"
#include "updater/UpdaterHooks.h"

namespace updater {

DownloadLimits listDownloadLimits() {
    return {kMaxListBytes, std::chrono::seconds(SENZO_UPDATE_LIST_DEADLINE_SECONDS)};
}

DownloadLimits packageDownloadLimits() {
    return {SENZO_UPDATE_PACKAGE_MAX_BYTES, std::chrono::seconds(SENZO_UPDATE_PACKAGE_DEADLINE_SECONDS)};
}

}  // namespace updater
