#include "updater/PackageSetup.h"

#include "updater/HttpClient.h"
#include "updater/ListCheck.h"
#include "updater/UpdateLog.h"
#include "updater/UpdateMessages.h"
#include "updater/UpdateProtocol.h"

#include "platform/SignatureCheck.h"
#include "platform/Process.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace updater {
namespace {

namespace wm = platform::winmsg;

// Not answered by the validation library: the file could not be opened.
constexpr std::int32_t kNotOpened = std::numeric_limits<std::int32_t>::min();

void logPrepareError(std::int32_t code) { UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE lastError=" + std::to_string(code)); }

// A valid package that cannot run here: the desktop program hears it as a failed update.
void reportCannotStart(UpdaterState& state, const std::string& why) {
    UPDATE_LOG("package cannot be started: " + why);
    setLastError(state, kFailureCannotStart);
    wm::postMessage(replyWindow(state), WMU_UPDATE_ERROR, static_cast<std::uint32_t>(kFailureCannotStart), 0);
}

// The package's name in the download folder, from its full path.
std::string nameOf(const std::string& packageFile) {
    const auto slash = packageFile.rfind('/');
    return slash == std::string::npos ? packageFile : packageFile.substr(slash + 1);
}

}  // namespace

std::string packageUrl(const std::string& downloadUrl, const std::string& version) {
    std::string url = downloadUrl;
    if (const auto at = url.find("%s"); at != std::string::npos) url.replace(at, 2, version);
    return url;
}

std::string packageNameFor(const std::string& version) { return "TorvexSenzo_v" + version + "_update.exe"; }

std::string packageFileFor(const std::string& downPackPath, const std::string& version) {
    return downPackPath + packageNameFor(version);
}

wm::Result onUpdatePrepare(UpdaterState& state, const UpdaterHooks& hooks, std::uint64_t wParam) {
    takeReplyWindow(state, wParam);
    UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE hWndYour=" + handleText(state.shared().hWndYour));
    const UpdaterState::Shared now = state.shared();
    if (now.chkUpNewVersion.empty()) {
        setLastError(state, 3);
        logPrepareError(3);
        return kPrepareNoVersion;
    }
    if (now.downPackOK) {
        wm::postMessage(replyWindow(state), WMU_UPDATE_PREPARE, WMU_UPDATE_PREPARE, 0);
        UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE PostMessage");
        return kPrepareAccepted;
    }
    if (!state.packageDownloadRunning.exchange(true)) {
        std::thread([&state, hooks] {
            downloadPackage(state, hooks);
            state.packageDownloadRunning = false;
        }).detach();
    } else {
        // The running download posts 1036 when the package is ready; a second one would write
        // the same file.
        UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE download running");
    }
    return kPrepareAccepted;
}

void downloadPackage(UpdaterState& state, UpdaterHooks hooks) {
    std::this_thread::sleep_for(kWorkerStartWait);
    setLastError(state, 2);
    logPrepareError(2);
    const std::string version = state.shared().chkUpNewVersion;
    const std::string url = packageUrl(state.downloadUrl, version);
    UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE url=" + url);
    const std::string name = packageNameFor(version);
    const std::string file = state.downPackPath + name;
    state.updateShared([&file](UpdaterState::Shared& s) { s.packageFile = file; });
    if (url.size() > kMaxPackageUrl) {
        UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE url too long");
        setLastError(state, 6);
        logPrepareError(6);
        return;
    }
    const int folder = downloadFolder(state);
    if (folder < 0) {
        UPDATE_LOG("download dir not usable: " + state.downPackPath);
        setLastError(state, 6);
        logPrepareError(6);
        return;
    }
    const auto failed = [&state](const DataTo&) {
        setLastError(state, 6);
        logPrepareError(6);
    };
    for (int attempt = 0; attempt < kDownloadAttempts; ++attempt) {
        downloadWithin(url, name, folder, hooks.transfer, hooks.packageLimits, failed);
        // Checked as it would be started: a sealed copy of it, which must be runnable here.
        std::int32_t status = kNotOpened;
        std::string copyProblem;
        const int copy = platform::sealedCopyIfSigned(platform::SignatureCheck::instance(), pathInFolder(folder, name),
                                                      &status, &copyProblem);
        if (copy < 0) {
            if (!copyProblem.empty()) {
                reportCannotStart(state, copyProblem);
                return;
            }
            if (status != kNotOpened) UPDATE_LOG("Validate exe failed, status=" + std::to_string(status));
            continue;
        }
        close(copy);
        UPDATE_LOG("Validate exe succeed");
        state.updateShared([](UpdaterState::Shared& s) {
            s.downPackOK = true;
            s.lastError = 1;
        });
        wm::postMessage(replyWindow(state), WMU_UPDATE_PREPARE, WMU_UPDATE_PREPARE, 0);
        logPrepareError(1);
        return;
    }
}

wm::Result onUpdateReady(UpdaterState& state, const UpdaterHooks& hooks) {
    const UpdaterState::Shared now = state.shared();
    UPDATE_LOG(std::string("wm_recv_WMU_UPDATE_READLY downPackOK=") + (now.downPackOK ? "1" : "0"));
    UPDATE_LOG("wm_recv_WMU_UPDATE_READLY nIsUpdate=" + std::to_string(state.nIsUpdate));
    if (!now.downPackOK) return kReadyNotValidated;
    if (state.nIsUpdate != 0) return kReadyRefused;
    // Checked once more, as a sealed copy, and started from that copy: a package replaced or
    // rewritten after this check is never the one that runs.
    const int folder = state.downloadFolder;
    std::string copyProblem;
    const int copy =
        folder < 0 ? -1
                   : platform::sealedCopyIfSigned(platform::SignatureCheck::instance(),
                                                  pathInFolder(folder, nameOf(now.packageFile)), nullptr, &copyProblem);
    if (copy < 0) {
        if (!copyProblem.empty()) UPDATE_LOG("package cannot be started: " + copyProblem);
        return kReadyPackageInvalid;
    }
    if (hooks.packageStartPause.count() > 0) {
        UPDATE_LOG("package start paused");
        std::this_thread::sleep_for(hooks.packageStartPause);
    }
    platform::StartOptions options;
    options.newSession = true;  // standard streams on /dev/null, never the desktop program's pipe
    auto setup = platform::startProcessFromFd(copy, {now.packageFile, kSilentSwitch}, options);
    const int cause = errno;
    close(copy);
    if (setup) {
        platform::letGo(std::move(setup));  // the setup outlives the updater
    } else {
        reportCannotStart(state, std::string("the start failed: ") + std::strerror(cause));
    }
    std::this_thread::sleep_for(kQuitAfterSetupWait);
    wm::postMessage(static_cast<wm::Handle>(state.helperWnd.load()), WMU_QUIT, 0, 0);
    UPDATE_LOG("wm_recv_WMU_UPDATE_READLY");
    return kReadyStarted;
}

}  // namespace updater
