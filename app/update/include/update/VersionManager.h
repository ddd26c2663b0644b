#pragma once
// The desktop program's side of the update protocol: has the updater started, asks it for a newer
// version for this machine, has it fetch and validate the package, asks the user, and on
// confirmation has it run the setup, the program exiting once the updater says the setup has
// started (else the program shows why not and goes on). A hidden widget whose window on the
// message layer answers only the updater its launch thread started.

#include "platform/QtMessageWindow.h"
#include "platform/WindowMessages.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

class ConfirmUpdateWgt;
class InfomationWgt;
class PackageDownloadingWgt;
class QSocketNotifier;
class StartUpdateExeThread;
struct UpdaterLaunch;

// The version text of a copy-data reply: its bytes, up to a zero byte if one comes.
QString versionFromCopyData(const platform::winmsg::CopyData& data);

class VersionManager : public QWidget {
    Q_OBJECT

public:
    explicit VersionManager(QWidget* parent = nullptr);
    // Deletes both windows and the launch thread, which first waits for a running launch.
    ~VersionManager() override;
    VersionManager(const VersionManager&) = delete;
    VersionManager& operator=(const VersionManager&) = delete;

    // How `offered` stands to the program's own version (updater/UpdateVersion.h): field by field
    // as numbers, a missing field counting 0. Below 0 older, 0 the same, above 0 newer; nothing
    // when the text is no version, which is neither newer nor the same.
    static std::optional<int> compareWithOwnVersion(const QString& offered);
    // True when `offered` is a version newer than the program's own.
    static bool shoudUpdate(const QString& offered);

    // The messages from the updater (its replies, package ready, failure); always 0, "not
    // handled", so nothing else changes. Only those of the check under way are taken: one from an
    // updater let go is dropped. The automatic check asks for the package of a newer offer
    // only; the user's request also for one of the same version (a repair), never for an older
    // one, which closes the download dialog saying the program is the latest version, nor for a
    // text that is no version, a refused list (code 4) to the user waiting. A failure is
    // shown only to a user who waits for it (in the download dialog, before the question about
    // the package, or for the setup confirmed) and closes the dialog or the question; the
    // automatic check at start-up logs its other failures on standard error.
    using QWidget::nativeEvent;
    platform::winmsg::Result nativeEvent(const platform::winmsg::Message& message);

    // Sends WMU_UPDATE_PREPARE to the updater and waits for its answer; true when accepted.
    bool requestPackage();
    // Lets a known updater go: WMU_QUIT is posted to it without waiting for it, and it is
    // forgotten; the question about its package closes. One that has not ended within the quit
    // grace is killed (but for one whose setup has started), so a hung updater neither holds the
    // window nor lives on with its package copy.
    void quitUpdateHelper();
    // Removes the updater's last download folder, named by "delPath", when it is the real one.
    void removeUpdateTempDir();
    // The confirmation window, made once: variant 1 for the automatic check, 0 after a request.
    void showConfirmUpdate(int variant);
    // A message for the user (a failure the updater reports) in the information dialog: modal for
    // a user who waits for it in the program; else one dialog, the same for each message, that
    // holds nothing up and leaves the keyboard where it is (popups/KeyboardOnShow.h).
    void showInfo(const QString& text, bool userWaitsHere);

    // How long the launch waits for the updater's handle line (StartUpdateExeThread::kHandleDeadline).
    void setLaunchHandleDeadline(std::chrono::milliseconds deadline) { m_handleDeadline = deadline; }
    // An updater let go ends within about a second of its quit message, a few on a machine busy
    // with several times what it has processors for; one still running after this grace is hung,
    // and is killed.
    static constexpr std::chrono::milliseconds kQuitGrace{30000};
    void setQuitGrace(std::chrono::milliseconds grace) { m_quitGrace = grace; }

    // The updater a launch found becomes the known one, its end watched (the descriptor is taken
    // over), and is asked for a version: what a heard launch does, and how tests hand one over.
    void takeUpdater(const UpdaterLaunch& launch);

    // For the program's tests and its test host.
    platform::winmsg::Handle messageWindow() const { return m_window->handle(); }
    ConfirmUpdateWgt* confirmWindow() const { return m_confirm.get(); }
    InfomationWgt* failureNotice() const { return m_failureNotice.get(); }
    PackageDownloadingWgt* downloadDialog() const { return m_downloading.get(); }
    StartUpdateExeThread* launchThread() const { return m_launchThread.get(); }
    bool userRequested() const { return m_userRequested; }
    // A launch was started, or is to start, that has not been heard yet.
    bool launchPending() const { return m_launchAwaited != 0 || m_launchWanted; }

signals:
    // A newer version stays on offer: the user put the update off, or the update failed after the
    // question about it (its setup included).
    void sigNewVersionDownloded();
    // Install now: the setup confirmed has started, and the program exits.
    void sigExit();

public slots:
    // Asks the known updater, or launches one after removing the last updater's download folder.
    // A launch not heard yet serves this check too.
    void CheckExistNewVersion();
    // The user's request: the download dialog, and a check by an updater of its own (one still
    // running from the automatic check is let go first). While the check the user asked for runs,
    // a press brings its dialog to the front and starts nothing.
    void onUpdateBtnClicked();
    // For the updater now known (true) or for a launch that found none (false). True: the updater
    // is asked for a version. False: nothing more comes of this check; a user who waits for it is
    // shown the failure.
    void UpdateExeLauchedSucceed(bool launched);
    void onConfirmUpdate();
    void onCancelUpdate();
    void onSigCancelDownload();

private:
    // Only the known updater, or nobody but this process, may reach the window.
    void bindToUpdater();
    // No package will come for the user's request: the request ends and its dialog closes.
    void stopWaitingForPackage();
    // The user asked for the update and its download dialog is up.
    bool userWaiting() const;
    // A failure ends the check: a user who waits for it sees the dialog close and the code, and
    // after the question the update button offers the version again, and its updater is let go;
    // else it is only logged.
    void failRequest(std::int32_t code);
    // The message comes from this process or from the updater of the check under way.
    bool fromCheckUnderWay(const platform::winmsg::Message& message) const;
    // The updater ended, or its window took no message: it is forgotten, what it reported before
    // is taken, and the end is a failure unless the updater ended after starting the setup.
    void onUpdaterGone();
    // letUpdaterGo without a quit message.
    void forgetUpdater();
    // The known updater has ended, though its end may not have been heard yet.
    bool updaterEnded() const;
    // The question about a package is up.
    bool questionUp() const;
    // A launch reported: the updater it found becomes the known one, its end watched, when it is
    // the launch this driver waits for. One let go has its updater told to end.
    void onLaunchReported();
    void startLaunch();
    // Cancel: the launch not heard yet is nobody's any more.
    void letLaunchGo();
    void watchUpdaterEnd(int fd);
    void dropUpdaterEndWatch();
    // Stops watching the known updater's end; its descriptor, which the caller now owns (-1: none).
    int takeUpdaterEndWatch();
    // Forgets the known updater, asking it to quit or not (it has ended, or takes no message),
    // and has it killed when it has not ended within the quit grace, unless its setup started.
    void letUpdaterGo(bool askToQuit);

    std::unique_ptr<StartUpdateExeThread> m_launchThread;
    std::unique_ptr<ConfirmUpdateWgt> m_confirm;
    std::unique_ptr<PackageDownloadingWgt> m_downloading;
    std::unique_ptr<InfomationWgt> m_failureNotice;
    bool m_userRequested = false;
    // The setup the user confirmed: asked (the updater's failure to start it, or its end, is
    // shown, and the program waits to end until it has started), then started (the updater ends
    // by itself, and the program ends).
    enum class Setup { None, Asked, Started };
    Setup m_setup = Setup::None;
    // The updater asked by the check under way: its messages alone are taken, also those queued
    // before it ended by itself; cleared when it is let go or a new updater is launched.
    pid_t m_checkUpdater = 0;
    // The number of the launch whose report is awaited (0: none); one to start once a launch let
    // go has reported.
    std::uint64_t m_launchAwaited = 0;
    bool m_launchWanted = false;
    // Readable once the known updater has ended (a child of this object), and its descriptor.
    QSocketNotifier* m_updaterEnd = nullptr;
    int m_updaterEndFd = -1;
    std::chrono::milliseconds m_handleDeadline;
    std::chrono::milliseconds m_quitGrace = kQuitGrace;
    std::unique_ptr<platform::winmsg::QtMessageWindow> m_window;
};
