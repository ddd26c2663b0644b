// Plays the main window for the end-to-end tests of the update driver: an offscreen program that
// owns a VersionManager and the settings pop-up as the main window does (the three connections of
// its update check, the check itself, sigExit, quitUpdateHelper at its end) and answers one line
// per command read from standard input (the first line is "hello"):
//   check | button                 CheckExistNewVersion() | the update as the pop-up's button asks
//   updatebutton                    a click on the pop-up's update button -> ok, or disabled
//   closeinfo                       closes the failure shown (modal, or the dialog that holds
//                                   nothing up) -> ok, or none
//   checkagain                      asks the running updater again, as a check does when the
//                                   updater is known (without removing its folder first)
//   confirm | postpone              OK | Cancel in the confirmation window -> ok, or none;
//                                   answered before the click, whose outcome (a failure shown
//                                   in a modal dialog among them) the next command sees
//   canceldownload                  Cancel in the download dialog -> ok, or none
//   quitupdater                     quitUpdateHelper() -> ok
//   prepare                         sends WMU_UPDATE_PREPARE as the driver does -> its answer
//   status                          posts WMU_STATUS naming a window of its own -> 1 / 0
//   state                           launching=<0/1> updater=<handle> pid=<pid> confirm=<none|
//                                   hidden|auto|asked> dialog=<0/1> exits=<n> postponed=<n>
//                                   info=<0/1, a failure shown> offer=<0/1, the pop-up's update
//                                   button enabled> status=<dwData,...>
//                                   shown=<the failure's text, when one is shown>
//   hold                            -> ok; then no event or message is taken until the next
//                                   command has been read and answered (the interface thread
//                                   held, as at a click while it is busy)
//   quit                            the end of the program: quitUpdateHelper(), exit code 0
// Options: --exit-on-sigexit (sigExit ends the program at once, without its shutdown),
// --handle-deadline-ms <ms> (how long the launch waits for the updater's handle line),
// --stderr <file> (standard error goes to that file).
#include "guides/InfomationWgt.h"
#include "popups/ConfirmUpdateWgt.h"
#include "settings/UserSettingWgt.h"
#include "update/PackageDownloadingWgt.h"
#include "update/StartUpdateExeThread.h"
#include "update/VersionManager.h"
#include "updater/UpdateMessages.h"

#include "platform/QtMessageWindow.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace wm = platform::winmsg;

namespace {

struct Records {
    int exits = 0;
    int postponed = 0;
    std::vector<std::uint64_t> statusReplies;
};

bool clickIn(QWidget* window, const char* button) {
    if (!window || !window->isVisible()) return false;
    window->findChild<QPushButton*>(button)->click();
    return true;
}

// The button of the confirmation window a command presses, or null.
const char* confirmButton(const std::string& command) {
    if (command == "confirm") return "btnOK";
    if (command == "postpone") return "btnCancel";
    return nullptr;
}

// The failure shown: in a modal dialog to a user who waits for it in the program, else in the
// dialog that holds nothing up; null when none is.
QDialog* failureShown(const VersionManager& manager) {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) return modal;
    QDialog* notice = manager.failureNotice();
    return notice && notice->isVisible() ? notice : nullptr;
}

std::string confirmState(const ConfirmUpdateWgt* confirm) {
    if (!confirm) return "none";
    if (!confirm->isVisible()) return "hidden";
    return confirm->isAutomatic() ? "auto" : "asked";
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // as the program, which lives on in the tray
    bool exitOnSigExit = false;
    long handleDeadlineMs = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-on-sigexit") == 0) exitOnSigExit = true;
        if (std::strcmp(argv[i], "--handle-deadline-ms") == 0 && i + 1 < argc) handleDeadlineMs = std::atol(argv[++i]);
        if (std::strcmp(argv[i], "--stderr") == 0 && i + 1 < argc) {
            if (!std::freopen(argv[++i], "w", stderr)) return 2;
            std::setvbuf(stderr, nullptr, _IONBF, 0);  // each line is read while the host runs
        }
    }

    Records records;
    VersionManager manager;
    if (handleDeadlineMs > 0) manager.setLaunchHandleDeadline(std::chrono::milliseconds(handleDeadlineMs));
    QObject::connect(&manager, &VersionManager::sigNewVersionDownloded, [&] { ++records.postponed; });
    UserSettingWgt page;
    QObject::connect(&manager, &VersionManager::sigNewVersionDownloded, &page, &UserSettingWgt::sigNewVersionDownloded);
    QObject::connect(&page, &UserSettingWgt::sigUpdateBtnClicked, &manager, &VersionManager::onUpdateBtnClicked);
    auto* updateButton = page.findChild<QPushButton*>(QStringLiteral("btnUpdate"));
    QObject::connect(&manager, &VersionManager::sigExit, [&] {
        ++records.exits;
        if (exitOnSigExit) _exit(0);
    });
    const wm::QtMessageWindow statusWindow(QStringLiteral("UpdateHostStatus"), QString(), [&](const wm::Message& m) {
        if (m.message == wm::WM_COPYDATA && m.wParam == updater::WMU_STATUS && m.copyData)
            records.statusReplies.push_back(m.copyData->dwData);
        return wm::Result{0};
    });

    const auto answer = [&](const std::string& command) -> std::string {
        if (command == "check") {
            manager.CheckExistNewVersion();
            return "ok";
        }
        if (command == "checkagain") {
            manager.UpdateExeLauchedSucceed(true);
            return "ok";
        }
        if (command == "button") {
            manager.onUpdateBtnClicked();
            return "ok";
        }

        if (command == "updatebutton") {
            if (!updateButton->isEnabled()) return "disabled";
            updateButton->click();
            return "ok";
        }
        if (command == "closeinfo") {
            QDialog* info = failureShown(manager);
            if (!info) return "none";
            info->accept();
            return "ok";
        }
        if (command == "canceldownload") return clickIn(manager.downloadDialog(), "btnCancel") ? "ok" : "none";
        if (command == "quitupdater") {
            manager.quitUpdateHelper();
            return "ok";
        }
        if (command == "prepare") {
            const wm::SendResult r = wm::sendMessage(gUpdaterWindow, updater::WMU_UPDATE_PREPARE,
                                                     manager.messageWindow(), 0, updater::kPeerSendTimeout);
            return r.handled() ? std::to_string(r.result) : "failed";
        }
        if (command == "status")
            return wm::postMessage(gUpdaterWindow, updater::WMU_STATUS, statusWindow.handle(), 0) ? "1" : "0";
        if (command == "state") {
            const bool launching = manager.launchPending();
            std::string line = std::string("launching=") + (launching ? "1" : "0");
            line += " updater=" + std::to_string(gUpdaterWindow) + " pid=" + std::to_string(gUpdaterPid) +
                    " confirm=" + confirmState(manager.confirmWindow()) +
                    " dialog=" + (manager.downloadDialog() && manager.downloadDialog()->isVisible() ? "1" : "0") +
                    " exits=" + std::to_string(records.exits) + " postponed=" + std::to_string(records.postponed) +
                    " info=" + (failureShown(manager) ? "1" : "0") +
                    " offer=" + (updateButton->isEnabled() ? "1" : "0") + " status=";
            for (std::size_t i = 0; i < records.statusReplies.size(); ++i)
                line += (i ? "," : "") + std::to_string(records.statusReplies[i]);
            if (const QWidget* info = failureShown(manager))
                if (const auto* text = info->findChild<QLabel*>(QStringLiteral("labelInfo")))
                    line += " shown=" + text->text().toStdString();
            return line;
        }
        return "unknown";
    };

    std::string pending;
    const auto takeInput = [&pending] {
        char buf[1024];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n > 0) pending.append(buf, static_cast<std::size_t>(n));
        return n > 0;
    };
    const auto reply = [](const std::string& text) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    };
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        if (!takeInput()) {
            QApplication::quit();
            return;
        }
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string command = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (command == "quit") {
                manager.quitUpdateHelper();
                QApplication::quit();
                return;
            }
            if (command == "hold") {
                reply("ok");
                // Read on this thread, outside the event loop, until the next command is whole.
                while (pending.find('\n') == std::string::npos)
                    if (!takeInput()) {
                        QApplication::quit();
                        return;
                    }
                continue;  // that command is answered before the loop runs again
            }
            if (const char* button = confirmButton(command)) {
                // The click may show a failure in a modal dialog, which would hold the answer.
                QWidget* confirm = manager.confirmWindow();
                const bool up = confirm && confirm->isVisible();
                reply(up ? "ok" : "none");
                if (up) clickIn(confirm, button);
                continue;
            }
            reply(answer(command));
        }
    });
    std::printf("hello\n");
    std::fflush(stdout);
    return app.exec();
}
