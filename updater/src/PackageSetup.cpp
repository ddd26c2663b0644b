#include "updater/PackageSetup.h"

#include "updater/HttpClient.h"
#include "updater/ListCheck.h"
#include "updater/UpdateLog.h"
#include "updater/UpdateMessages.h"
#include "updater/UpdateProtocol.h"

#include "platform/SignatureCheck.h"
#include "platform/Process.h"
#include "platform/Trust.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace updater {
namespace {

namespace wm = platform::winmsg;

void logPrepareError(std::int32_t code) { UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE lastError=" + std::to_string(code)); }

// A valid package that cannot run here: the desktop program hears it as a failed update.
void reportCannotStart(UpdaterState& state, const std::string& why) {
    UPDATE_LOG("package cannot be started: " + why);
    failWith(state, kFailureCannotStart);
}

// How a package download ended.
enum class PackageEnd {
    Ready,     // validated, 1036 posted
    Reported,  // a failure already reported to the desktop program
    Failed,    // every attempt failed, or none could be made
    Stopped,   // the updater is ending
};

// The package's name in the download folder, from its full path.
std::string nameOf(const std::string& packageFile) {
    const auto slash = packageFile.rfind('/');
    return slash == std::string::npos ? packageFile : packageFile.substr(slash + 1);
}

enum class CopyMatch { Same, Missing, Changed };

// A setup the user confirmed that is not started: the desktop program waits for the start before
// it ends, so it is told why not, shows it and goes on.
wm::Result refuseSetup(UpdaterState& state, wm::Result result) {
    const auto code = static_cast<std::int32_t>(result);
    failWith(state, code);
    return result;
}

// Whether `name` in the folder still holds the bytes of the sealed copy `copy`. Read side by
// side, a chunk at a time: the comparison costs no memory of the package's size. A name that is
// no regular file (a FIFO would block a read) counts as missing.
CopyMatch compareWithCopy(int folder, const std::string& name, int copy) {
    if (folder < 0 || copy < 0) return CopyMatch::Missing;
    const int file = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return CopyMatch::Missing;
    struct stat fileStat {};
    struct stat copyStat {};
    CopyMatch match = CopyMatch::Changed;
    if (fstat(file, &fileStat) != 0 || !S_ISREG(fileStat.st_mode)) {
        match = CopyMatch::Missing;
    } else if (fstat(copy, &copyStat) == 0 && fileStat.st_size == copyStat.st_size) {
        std::vector<char> a(64 * 1024), b(64 * 1024);
        off_t at = 0;
        for (;;) {
            const ssize_t got = pread(file, a.data(), a.size(), at);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 || pread(copy, b.data(), static_cast<std::size_t>(got), at) != got ||
                std::memcmp(a.data(), b.data(), static_cast<std::size_t>(got)) != 0)
                break;
            if (got == 0) {
                match = at == copyStat.st_size ? CopyMatch::Same : CopyMatch::Changed;
                break;
            }
            at += got;
        }
    }
    close(file);
    return match;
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
    if (state.packageDownload.busy()) {
        // The running download posts 1036 when the package is ready; a second one would write
        // the same file.
        UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE download running");
    } else if (!state.packageDownload.start([&state, hooks] { downloadPackage(state, hooks); })) {
        UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE CreateThreadError");
    }
    return kPrepareAccepted;
}

namespace {

PackageEnd fetchPackage(UpdaterState& state, const UpdaterHooks& hooks) {
    if (!state.pauseUnlessStopping(kWorkerStartWait)) return PackageEnd::Stopped;
    setLastError(state, 2);
    logPrepareError(2);
    const UpdaterState::Shared named = state.shared();
    const std::string& version = named.chkUpNewVersion;
    const std::string url = packageUrl(state.downloadUrl, version);
    UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE url=" + loggedText(url));
    const std::string name = packageNameFor(version);
    const std::string file = state.downPackPath + name;
    state.updateShared([&file](UpdaterState::Shared& s) { s.packageFile = file; });
    if (url.size() > kMaxPackageUrl) {
        UPDATE_LOG("wm_recv_WMU_UPDATE_PREPARE url too long");
        setLastError(state, 6);
        logPrepareError(6);
        return PackageEnd::Failed;
    }
    // The list names the package's size: a download may grow to it and no further.
    DownloadLimits limits = hooks.packageLimits;
    if (named.packageSize == 0 || named.packageSize > limits.maxBytes) {
        UPDATE_LOG(named.packageSize == 0 ? std::string("package refused: no list names it")
                                          : "package refused: the list names " + std::to_string(named.packageSize) +
                                                " bytes, more than " + std::to_string(limits.maxBytes));
        setLastError(state, 6);
        logPrepareError(6);
        return PackageEnd::Failed;
    }
    limits.maxBytes = named.packageSize;
    const int folder = downloadFolder(state);
    if (folder < 0) {
        UPDATE_LOG("download dir not usable: " + loggedText(state.downPackPath));
        setLastError(state, 6);
        logPrepareError(6);
        return PackageEnd::Failed;
    }
    const auto failed = [&state](const DataTo&) {
        setLastError(state, 6);
        logPrepareError(6);
    };
    TransferSettings transfer = hooks.transfer;
    transfer.stop = state.stopFlag();
    for (int attempt = 0; attempt < kDownloadAttempts && !state.stopping(); ++attempt) {
        // Only a download that ended well is looked at: one cut short at its size or broken off
        // would only fail.
        if (downloadWithin(url, name, folder, transfer, limits, failed) != DownloadEnd::Done) continue;
        // The file itself must be the one the list names, by size and digest, before any copy of
        // it is made: another answer, signed or not, costs no memory and is never checked.
        const int received = platform::openTrustedFile(pathInFolder(folder, name));
        if (received < 0) {
            UPDATE_LOG("Validate exe failed, the package cannot be opened");
            continue;
        }
        struct stat receivedStat {};
        if (fstat(received, &receivedStat) != 0 ||
            static_cast<std::uint64_t>(receivedStat.st_size) != named.packageSize) {
            UPDATE_LOG("package refused: " + std::to_string(receivedStat.st_size) + " bytes, the list names " +
                       std::to_string(named.packageSize));
            close(received);
            continue;
        }
        if (platform::trust::sha256Fd(received, named.packageSize) != named.packageSha256) {
            UPDATE_LOG("package refused: its SHA-256 is not the one the list names");
            close(received);
            continue;
        }
        // Checked as it will be started: a sealed copy of it, which must be runnable here. The
        // copy is kept: the confirmation checks it again and starts it. One copy per download:
        // one that fails below could only have been changed on this machine after its digest
        // passed, so no further attempt is made.
        std::string copyProblem;
        const int copy = platform::sealedCopy(received, name, &copyProblem);
        close(received);
        if (copy < 0) {
            reportCannotStart(state, copyProblem);
            return PackageEnd::Reported;
        }
        struct stat copyStat {};
        if (fstat(copy, &copyStat) != 0 || static_cast<std::uint64_t>(copyStat.st_size) != named.packageSize ||
            platform::trust::sha256Fd(copy, named.packageSize) != named.packageSha256) {
            UPDATE_LOG("package refused: it changed while it was copied");
            close(copy);
            return PackageEnd::Failed;
        }
        const std::int32_t status = platform::SignatureCheck::validateAssembly(platform::descriptorPath(copy).c_str());
        if (status != 0) {
            UPDATE_LOG("Validate exe failed, status=" + std::to_string(status));
            close(copy);
            return PackageEnd::Failed;
        }
        UPDATE_LOG("Validate exe succeed");
        state.updateShared([copy](UpdaterState::Shared& s) {
            s.packageCopy = copy;
            s.downPackOK = true;
            s.lastError = 1;
        });
        wm::postMessage(replyWindow(state), WMU_UPDATE_PREPARE, WMU_UPDATE_PREPARE, 0);
        logPrepareError(1);
        return PackageEnd::Ready;
    }
    return state.stopping() ? PackageEnd::Stopped : PackageEnd::Failed;
}

}  // namespace

void downloadPackage(UpdaterState& state, UpdaterHooks hooks) {
    // Without a word the desktop program would wait for the package for good, its download
    // dialog open. An updater that is ending was told to, or has lost its program: nobody waits.
    if (fetchPackage(state, hooks) == PackageEnd::Failed && !state.stopping())
        reportFailure(state, state.shared().lastError);
}

wm::Result onUpdateReady(UpdaterState& state, const UpdaterHooks& hooks) {
    const UpdaterState::Shared now = state.shared();
    UPDATE_LOG(std::string("wm_recv_WMU_UPDATE_READLY downPackOK=") + (now.downPackOK ? "1" : "0"));
    UPDATE_LOG("wm_recv_WMU_UPDATE_READLY nIsUpdate=" + std::to_string(state.nIsUpdate));
    if (!now.downPackOK) return refuseSetup(state, kReadyNotValidated);
    if (state.nIsUpdate != 0) return refuseSetup(state, kReadyRefused);
    // The package in the download folder must still be the one that passed its check; its copy
    // made then is checked once more and started, so what runs is what was checked.
    const int copy = now.packageCopy;
    switch (compareWithCopy(state.downloadFolder, nameOf(now.packageFile), copy)) {
    case CopyMatch::Same: break;
    case CopyMatch::Missing:
        UPDATE_LOG("wm_recv_WMU_UPDATE_READLY package missing");
        return refuseSetup(state, kReadyPackageInvalid);
    case CopyMatch::Changed:
        UPDATE_LOG("wm_recv_WMU_UPDATE_READLY package changed since its check");
        return refuseSetup(state, kReadyPackageInvalid);
    }
    const std::int32_t status = platform::SignatureCheck::validateAssembly(wideFromLocal(descriptorFile(copy)).c_str());
    if (status != 0) {
        UPDATE_LOG("wm_recv_WMU_UPDATE_READLY Validate exe failed, status=" + std::to_string(status));
        return refuseSetup(state, kReadyPackageInvalid);
    }
    if (hooks.packageStartPause.count() > 0) {
        UPDATE_LOG("package start paused");
        std::this_thread::sleep_for(hooks.packageStartPause);
    }
    platform::StartOptions options;
    options.newSession = true;  // standard streams on /dev/null, never the desktop program's pipe
    auto setup = platform::startProcessFromFd(copy, {now.packageFile, kSilentSwitch}, options);
    const int cause = errno;
    state.updateShared([](UpdaterState::Shared& s) { s.packageCopy = -1; });
    close(copy);
    if (setup) {
        platform::letGo(std::move(setup));  // the setup outlives the updater
        UPDATE_LOG("wm_recv_WMU_UPDATE_READLY setup started");
        // The desktop program ends only now, for the setup to install.
        wm::postMessage(replyWindow(state), WMU_UPDATE_READLY, WMU_UPDATE_READLY, 0);
        UPDATE_LOG("wm_send_WMU_UPDATE_READLY");
    } else {
        reportCannotStart(state, std::string("the start failed: ") + std::strerror(cause));
    }
    std::this_thread::sleep_for(kQuitAfterSetupWait);
    wm::postMessage(static_cast<wm::Handle>(state.helperWnd.load()), WMU_QUIT, 0, 0);
    UPDATE_LOG("wm_recv_WMU_UPDATE_READLY");
    return kReadyStarted;
}

}  // namespace updater
