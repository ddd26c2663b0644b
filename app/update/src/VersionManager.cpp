#include "update/VersionManager.h"

#include "core/StartupValues.h"
#include "guides/InfomationWgt.h"
#include "popups/ConfirmUpdateWgt.h"
#include "popups/KeyboardOnShow.h"
#include "update/PackageDownloadingWgt.h"
#include "update/StartUpdateExeThread.h"
#include "updater/UpdateFolder.h"
#include "updater/UpdateMessages.h"
#include "updater/UpdateVersion.h"

#include "platform/Process.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace wm = platform::winmsg;

QString versionFromCopyData(const wm::CopyData& data) {
    const auto end = std::find(data.bytes.begin(), data.bytes.end(), std::uint8_t{0});
    return QString::fromLatin1(reinterpret_cast<const char*>(data.bytes.data()),
                               static_cast<int>(end - data.bytes.begin()));
}

VersionManager::VersionManager(QWidget* parent)
    : QWidget(parent), m_handleDeadline(StartUpdateExeThread::kHandleDeadline) {
    m_window = std::make_unique<wm::QtMessageWindow>(QStringLiteral("VersionManager"), QString(),
                                                     [this](const wm::Message& m) { return nativeEvent(m); });
    bindToUpdater();
}

VersionManager::~VersionManager() { dropUpdaterEndWatch(); }

std::optional<int> VersionManager::compareWithOwnVersion(const QString& offered) {
    // Only Latin-1 text comes from a reply; anything else is no version anyway.
    const auto theirs = updater::parseVersion(offered.toLatin1().toStdString());
    const auto mine = updater::parseVersion(gAppVersion.toLatin1().toStdString());
    if (!theirs || !mine) return std::nullopt;
    return updater::compareVersions(*theirs, *mine);
}

bool VersionManager::shoudUpdate(const QString& offered) {
    const std::optional<int> order = compareWithOwnVersion(offered);
    return order && *order > 0;
}

void VersionManager::stopWaitingForPackage() {
    m_userRequested = false;
    if (m_downloading && m_downloading->isVisible()) m_downloading->hide();
}

bool VersionManager::userWaiting() const { return m_userRequested && m_downloading && m_downloading->isVisible(); }

bool VersionManager::questionUp() const { return m_confirm && m_confirm->isVisible(); }

void VersionManager::failRequest(std::int32_t code) {
    // Nobody asked for the check at start-up: its failures would greet the user at every start.
    // Once its question is up the user is looking at it, and OK would end the program for nothing.
    if (!userWaiting() && m_setup != Setup::Asked && !questionUp()) {
        std::fprintf(stderr, "update: a failure of an update nobody waits for, not shown: code %d\n", int(code));
        return;
    }
    // Asked for by the user, who waits for it in the program (before anything closes here): the
    // automatic check's question was asked by nobody, and a user who went on typing in another
    // program waits there.
    const bool userWaitsHere =
        (userWaiting() || m_setup == Setup::Asked || (questionUp() && !m_confirm->isAutomatic())) &&
        popups::programHoldsKeyboard();
    // A newer version was offered, and the failure came after that: it is still known, so the
    // update button offers it again, as after Cancel; the user told the update failed can retry.
    const bool offered = m_setup == Setup::Asked || questionUp();
    m_setup = Setup::None;
    if (questionUp()) m_confirm->hide();
    stopWaitingForPackage();
    // The request is over: its updater, which may hold a package copy, is let go now rather than
    // at the next press or the program's end. Anything it still sends is dropped.
    m_checkUpdater = 0;
    letUpdaterGo(true);
    if (offered) emit sigNewVersionDownloded();
    showInfo(tr("更新失败,错误码：%1").arg(code), userWaitsHere);
}

bool VersionManager::fromCheckUnderWay(const wm::Message& message) const {
    return message.senderPid == getpid() || (m_checkUpdater != 0 && message.senderPid == m_checkUpdater);
}

void VersionManager::watchUpdaterEnd(int fd) {
    dropUpdaterEndWatch();
    m_updaterEndFd = fd;
    m_updaterEnd = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_updaterEnd, &QSocketNotifier::activated, this, &VersionManager::onUpdaterGone);
}

int VersionManager::takeUpdaterEndWatch() {
    if (m_updaterEnd) {
        m_updaterEnd->setEnabled(false);
        m_updaterEnd->deleteLater();  // it may be the one whose signal runs now
        m_updaterEnd = nullptr;
    }
    return std::exchange(m_updaterEndFd, -1);
}

void VersionManager::dropUpdaterEndWatch() {
    const int end = takeUpdaterEndWatch();
    if (end >= 0) ::close(end);
}

void VersionManager::forgetUpdater() { letUpdaterGo(false); }

void VersionManager::letUpdaterGo(bool askToQuit) {
    const int end = takeUpdaterEndWatch();
    const wm::Handle window = gUpdaterWindow.exchange(0);
    gUpdaterPid = 0;
    bindToUpdater();
    // Nothing here waits for it: a hung updater would hold the window for the send's time-out.
    if (askToQuit && window) wm::postMessageAsync(window, updater::WMU_QUIT, 0, 0);
    // One whose setup has started ends by itself once it has; any other that has not ended
    // within the grace is hung, and would hold its package copy until the program's end.
    if (m_setup == Setup::Started) {
        if (end >= 0) ::close(end);
    } else {
        platform::killUnlessEndedWithin(end, m_quitGrace);
    }
}

bool VersionManager::updaterEnded() const {
    pollfd end{m_updaterEndFd, POLLIN, 0};
    return m_updaterEndFd >= 0 && ::poll(&end, 1, 0) > 0;
}

void VersionManager::onUpdaterGone() {
    forgetUpdater();
    // What it reported before its end is still taken, and first: its reports were queued here
    // before it ended, though its end may be heard before them (that the setup started, or why
    // not). Its check is not over until another starts.
    wm::dispatchPending();
    // An updater that has started the setup ends by itself.
    if (m_setup != Setup::Started) failRequest(updater::kFailureUpdaterGone);
}

void VersionManager::bindToUpdater() {
    const pid_t updater = gUpdaterPid;
    wm::bindPeer(m_window->handle(), updater != 0 ? updater : getpid());
}

namespace {

// The code of a failure report: its wParam as a 32-bit signed number.
std::int32_t failureCode(const wm::Message& message) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(message.wParam));
}

}  // namespace

wm::Result VersionManager::nativeEvent(const wm::Message& message) {
    // A report taken from the queue after its updater was let go (the user's request replaced the
    // check at start-up) belongs to that check, not to the one under way now.
    if (!fromCheckUnderWay(message)) {
        if (message.message == updater::WMU_UPDATE_ERROR)
            std::fprintf(stderr, "update: a failure of an updater let go, dropped: code %d\n",
                         int(failureCode(message)));
        return 0;
    }
    if (message.message == wm::WM_COPYDATA) {
        // Replies are told apart by their wParam; the status reply (1034) is not used.
        if (message.wParam == updater::WMU_CHECK_UPDATE && message.copyData) {
            const QString version = versionFromCopyData(*message.copyData);
            if (!version.isEmpty()) {
                // Whoever answers the update host may replay an older signed list: asked for by
                // the user, the same version is fetched again (a repair), an older one never, nor
                // a text that is no version.
                const std::optional<int> offer = compareWithOwnVersion(version);
                if (offer && (*offer > 0 || (m_userRequested && *offer == 0))) {
                    requestPackage();
                } else if (!offer) {
                    // The updater refuses such a list itself (4): this reply is as refused.
                    if (userWaiting()) {
                        failRequest(updater::kFailureListRefused);
                    } else if (m_userRequested) {
                        stopWaitingForPackage();
                    }
                } else if (m_userRequested) {
                    // The user waiting in the dialog is told why it closes.
                    const bool waiting = userWaiting();
                    const bool waitsHere = waiting && popups::programHoldsKeyboard();
                    stopWaitingForPackage();
                    if (waiting) showInfo(tr("Currently the latest version"), waitsHere);
                }
            }
        }
    } else if (message.message == updater::WMU_UPDATE_PREPARE) {
        if (m_userRequested) {
            m_userRequested = false;
            showConfirmUpdate(0);
            if (m_downloading && m_downloading->isVisible()) m_downloading->hide();
        } else {
            showConfirmUpdate(1);
        }
    } else if (message.message == updater::WMU_UPDATE_READLY) {
        // The setup the user confirmed has started: now the program ends, for it to install. Its
        // end, which releases this object and its window, runs from the event loop, not inside
        // the message's delivery to that window.
        if (m_setup == Setup::Asked) {
            m_setup = Setup::Started;
            QTimer::singleShot(0, this, [this] { emit sigExit(); });
        }
    } else if (message.message == updater::WMU_UPDATE_ERROR) {
        // No package-ready message follows, or the setup confirmed does not start. Shown only to a
        // user who waits for it.
        const std::int32_t code = failureCode(message);
        // An updater that cannot start the setup confirmed ends by itself, as one that started it
        // does: its end is no further failure.
        if (m_setup == Setup::Asked && code == updater::kFailureCannotStart) forgetUpdater();
        failRequest(code);
    }
    return 0;
}

bool VersionManager::requestPackage() {
    const wm::SendResult answer =
        wm::sendMessage(gUpdaterWindow, updater::WMU_UPDATE_PREPARE, m_window->handle(), 0, updater::kPeerSendTimeout);
    return answer.handled() && answer.result == updater::kPrepareAccepted;
}

void VersionManager::quitUpdateHelper() {
    // The question asks about its package: OK would have another updater run a setup it never
    // fetched.
    if (questionUp()) m_confirm->hide();
    // Forgotten before it is told: a reply or report it sends meanwhile is refused, and one
    // already queued here is dropped when it comes out. Its end is asked for, not a failure.
    m_checkUpdater = 0;
    letUpdaterGo(true);
    m_setup = Setup::None;
}

void VersionManager::removeUpdateTempDir() {
    const updater::RecordedUpdateFolder recorded = updater::recordedUpdateFolder();
    if (recorded.tempDir.isEmpty() || recorded.delPath.isEmpty()) return;
    updater::removeUpdateFolder(recorded.tempDir, recorded.delPath);  // anything but the updater's own folder stays
}

void VersionManager::showConfirmUpdate(int variant) {
    if (!m_confirm) {
        m_confirm = std::make_unique<ConfirmUpdateWgt>();
        connect(m_confirm.get(), &ConfirmUpdateWgt::sigOK, this, &VersionManager::onConfirmUpdate);
        connect(m_confirm.get(), &ConfirmUpdateWgt::sigCancel, this, &VersionManager::onCancelUpdate);
    }
    m_confirm->setMode(variant != 0);
    m_confirm->showUpdateInfo();
}

void VersionManager::showInfo(const QString& text, bool userWaitsHere) {
    if (userWaitsHere) {
        InfomationWgt dialog;
        dialog.setText(text);
        dialog.exec();
        return;
    }
    // A modal dialog takes the keyboard as it comes: this one holds nothing up, and a stray key
    // typed in another program does not close it unread.
    if (!m_failureNotice) m_failureNotice = std::make_unique<InfomationWgt>();
    m_failureNotice->setText(text);
    popups::showLeavingKeyboard(*m_failureNotice);
}

void VersionManager::CheckExistNewVersion() {
    if (!m_launchThread) {
        m_launchThread = std::make_unique<StartUpdateExeThread>();
        m_launchThread->setHandleDeadline(m_handleDeadline);
        connect(m_launchThread.get(), &StartUpdateExeThread::UpdateExeLauchedSucceed, this,
                &VersionManager::onLaunchReported);
    }
    if (gUpdaterWindow != 0) {
        UpdateExeLauchedSucceed(true);  // the updater already runs
    } else if (!launchPending()) {
        // The last updater's folder; that of one still running (known, or launched and not heard
        // yet) is in use.
        removeUpdateTempDir();
        m_checkUpdater = 0;  // a new updater, a new check
        m_setup = Setup::None;
        startLaunch();
    }
    // Otherwise a launch not heard yet serves this check too: its updater has been asked nothing.
}

void VersionManager::startLaunch() {
    m_launchAwaited = m_launchThread->launch();
    m_launchWanted = m_launchAwaited == 0;  // one let go still runs: this one starts at its report
}

void VersionManager::letLaunchGo() {
    m_launchAwaited = 0;
    m_launchWanted = false;
}

void VersionManager::onLaunchReported() {
    std::optional<UpdaterLaunch> found = m_launchThread ? m_launchThread->takeLaunch() : std::nullopt;
    if (!found) return;
    if (found->number != m_launchAwaited) {
        // A launch let go: nobody waits for its updater, which is told to end, without a wait.
        if (found->window) wm::postMessageAsync(found->window, updater::WMU_QUIT, 0, 0);
        platform::killUnlessEndedWithin(found->endWatch, m_quitGrace);
        if (m_launchWanted) startLaunch();
        return;
    }
    m_launchAwaited = 0;
    takeUpdater(*found);
}

void VersionManager::takeUpdater(const UpdaterLaunch& launch) {
    // Known from here on: only now can a user's request let it go.
    gUpdaterPid = launch.pid;
    gUpdaterWindow = launch.window;
    if (launch.endWatch >= 0) watchUpdaterEnd(launch.endWatch);
    UpdateExeLauchedSucceed(launch.window != 0);
}

void VersionManager::UpdateExeLauchedSucceed(bool launched) {
    if (!launched) {
        failRequest(updater::kFailureUpdaterNotStarted);
        return;
    }
    bindToUpdater();
    m_checkUpdater = gUpdaterPid;
    // A window that takes no message will never answer either.
    if (!wm::postMessage(gUpdaterWindow, updater::WMU_CHECK_UPDATE, m_window->handle(), 0)) onUpdaterGone();
}

void VersionManager::onConfirmUpdate() {
    m_setup = Setup::Asked;
    // Its end may be heard only after this click: an updater that has ended runs no setup, and
    // the program goes on.
    if (updaterEnded() || !wm::postMessage(gUpdaterWindow, updater::WMU_UPDATE_READLY, 0, updater::kReadyLParam)) {
        forgetUpdater();
        failRequest(updater::kFailureUpdaterGone);
        return;
    }
    // The program ends once the updater says the setup has started. Until then the package may
    // still be found changed, the setup may not start, or the updater may end: the user is then
    // shown the failure by the program, which is still running.
}

void VersionManager::onCancelUpdate() {
    removeUpdateTempDir();
    emit sigNewVersionDownloded();
}

void VersionManager::onUpdateBtnClicked() {
    // The setup confirmed is starting: another updater would let it start with the program still
    // running. The program ends in a moment, or shows why the setup did not start.
    if (m_setup == Setup::Asked) return;
    // The check the user asked for still runs: its dialog comes to the front for them, and its
    // updater goes on; a second one would only start the check again.
    if (userWaiting()) {
        popups::showAnsweringUser(*m_downloading);
        return;
    }
    m_userRequested = true;
    if (!m_downloading) {
        m_downloading = std::make_unique<PackageDownloadingWgt>();
        connect(m_downloading.get(), &PackageDownloadingWgt::sigCancelDownload, this,
                &VersionManager::onSigCancelDownload);
    }
    m_downloading->show();
    quitUpdateHelper();  // an updater still running from the start-up check ends first
    CheckExistNewVersion();
}

void VersionManager::onSigCancelDownload() {
    quitUpdateHelper();
    letLaunchGo();  // the check the user ended is not to go on with an updater still starting
}
