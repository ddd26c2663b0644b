// The hooks object of the updater's test variant, never linked into Patchrun: a CA file named by
// SENZO_UPDATER_TEST_CA, short self-copy wait and low-speed limit, a forced "no GUID" case
// (SENZO_UPDATER_TEST_NO_GUID=1), "update-test.cfg" read from the working directory, the
// self-copy source taken from argument 0, and a pause of SENZO_UPDATER_TEST_START_PAUSE_MS
// between the package's last check and its start.

#include "updater/UpdaterHooks.h"

#include <cstdlib>
#include <cstring>

namespace updater {
namespace {

constexpr std::chrono::milliseconds kTestSelfCopyWait{200};
constexpr long kTestLowSpeedSeconds = 2;

}  // namespace

const UpdaterHooks& updaterHooks() {
    static const UpdaterHooks hooks = [] {
        UpdaterHooks h;
        h.selfCopyWait = kTestSelfCopyWait;
        if (const char* ca = std::getenv("SENZO_UPDATER_TEST_CA"); ca && *ca) h.transfer.caFile = ca;
        h.transfer.lowSpeedSeconds = kTestLowSpeedSeconds;
        const char* noGuid = std::getenv("SENZO_UPDATER_TEST_NO_GUID");
        h.forceNoGuid = noGuid && std::strcmp(noGuid, "1") == 0;
        h.readTestConfig = true;
        h.selfCopySource = SelfCopySource::ArgumentZero;
        if (const char* pause = std::getenv("SENZO_UPDATER_TEST_START_PAUSE_MS"))
            h.packageStartPause = std::chrono::milliseconds(std::strtol(pause, nullptr, 10));
        return h;
    }();
    return hooks;
}

}  // namespace updater
