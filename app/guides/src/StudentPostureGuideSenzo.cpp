/*
 * Leads a child through the posture guide's three windows, holding each in a QPointer. The start
 * page's hand-over creates the countdown, the countdown's hand-over creates the game, and the
 * game's signals finish, retry or close the guide. Each hand-over releases the window that sent it
 * by deferred deletion. Camera frames are forwarded only while a game window exists and are
 * dropped otherwise.
 */
#include "guides/StudentPostureGuideSenzo.h"

#include "engine/CameraManager.h"

namespace {

// The window may still be inside the slot that emitted its hand-over signal.
template <class Window>
void release(QPointer<Window>& window) {
    if (!window) return;
    window->deleteLater();
    window = nullptr;
}

}  // namespace

StudentPostureGuideSenzo::StudentPostureGuideSenzo(const ProgramClock& clock) : QWidget(nullptr), clock(clock) {}

// Released by deferred deletion itself, so no window signal is running any more.
StudentPostureGuideSenzo::~StudentPostureGuideSenzo() {
    delete startWin.data();
    delete countdownWin.data();
    if (gameWin) gameWin->close();
    delete gameWin.data();
}

void StudentPostureGuideSenzo::setFrameResult(const FrameResult& result) {
    if (gameWin) gameWin->setFrameResult(result);
}

void StudentPostureGuideSenzo::createStartWindow() {
    // Repeated calls reuse the existing start page.
    if (startWin) return;
    startWin = new StudentGuideStart(nullptr, clock);
    connect(startWin, &StudentGuideStart::sigstudentTimerShow, this, &StudentPostureGuideSenzo::ShowStuGuideTimer);
}

void StudentPostureGuideSenzo::showStartPage() {
    createStartWindow();
    startWin->showWithCover();
}

void StudentPostureGuideSenzo::showStartPageCameraWait() {
    createStartWindow();
    startWin->showWaitingForCamera();
}

void StudentPostureGuideSenzo::hideStartPage() {
    if (startWin) startWin->hide();
}

void StudentPostureGuideSenzo::restart() {
    restarting = true;
    onTryAgain();
}

void StudentPostureGuideSenzo::ShowStuGuideTimer(bool go) {
    // A second hand-over while a countdown exists keeps that countdown. In every case the start
    // page is released.
    if (go && !countdownWin) {
        countdownWin = new StudentGuideTimer(nullptr, clock);
        connect(countdownWin, &StudentGuideTimer::sigShowStudentGuild, this,
                &StudentPostureGuideSenzo::ShowStuGuideWgt);
        countdownWin->show();
        countdownWin->start();
    }
    if (!go) emit sigFinishGuide();
    deleteStartWindow();
}

void StudentPostureGuideSenzo::ShowStuGuideWgt(bool go) {
    if (go) {
        if (!gameWin) {
            gameWin = new StudentPostureGuide(nullptr, clock);
            connect(gameWin, &StudentPostureGuide::sigPostionGuideFinish, this, &StudentPostureGuideSenzo::finishGuide);
            connect(gameWin, &StudentPostureGuide::sigTryAgain, this, &StudentPostureGuideSenzo::onTryAgain);
            connect(gameWin, &StudentPostureGuide::sigGameClosed, this, &StudentPostureGuideSenzo::sigGuideClosed);
        }
        // restarting is never cleared here, so every game after restart() lacks Next and closes
        // without ending the program.
        if (restarting) gameWin->hideNextButton();
        gameWin->showGame();
        // Asks for the camera only when it is off; the game's poll then waits for it.
        if (!gCameraManager.cameraRunning()) emit OpenCamera();
    } else {
        emit sigFinishGuide();
    }
    deleteCountdownWindow();
}

// The flag is ignored, so Skip and Finish both end the guide.
void StudentPostureGuideSenzo::finishGuide(bool /*finished*/) {
    deleteGameWindow();
    emit sigFinishGuide();
}

void StudentPostureGuideSenzo::onTryAgain() {
    // The old game is only scheduled for deletion and gameWin is cleared, so a new game is built
    // beside it.
    deleteGameWindow();
    ShowStuGuideWgt(true);
}

void StudentPostureGuideSenzo::deleteStartWindow() { release(startWin); }

void StudentPostureGuideSenzo::deleteCountdownWindow() { release(countdownWin); }

void StudentPostureGuideSenzo::deleteGameWindow() {
    if (!gameWin) return;
    // Closing hides the game at once, well before its deferred deletion.
    gameWin->close();
    release(gameWin);
}
