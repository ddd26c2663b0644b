#pragma once
// Runs the child posture guide: an invisible controller that leads through the start window, the
// 3-2-1 countdown and the coin game, creating each window when it is needed, deleting the one that
// has handed over (deferred: windows hand over from inside their own slots), forwarding frame
// results to the game and announcing the end with sigFinishGuide().
//
// Driven by the main window's first run (the full sequence) and by the adult guide's child-game
// button (restart(): straight to the game, without Skip).

#include <QPointer>
#include <QWidget>

#include "engine/Clocks.h"
#include "engine/FrameResult.h"
#include "guides/StudentGuideStart.h"
#include "guides/StudentGuideTimer.h"
#include "guides/StudentPostureGuide.h"

class StudentPostureGuideSenzo : public QWidget {
    Q_OBJECT
public:
    // The windows measure their open time on the clock.
    explicit StudentPostureGuideSenzo(const ProgramClock& clock = systemProgramClock());
    ~StudentPostureGuideSenzo() override;

    void setFrameResult(const FrameResult& result);
    void showStartPage();
    void showStartPageCameraWait();
    void hideStartPage();
    void restart();

    StudentGuideStart* startWindow() const { return startWin; }
    StudentGuideTimer* countdownWindow() const { return countdownWin; }
    StudentPostureGuide* gameWindow() const { return gameWin; }
    bool isRestarting() const { return restarting; }

signals:
    void sigFinishGuide();
    void OpenCamera();
    // The game opened by restart() was closed (hidden, kept until the next restart).
    void sigGuideClosed();

public slots:
    void ShowStuGuideTimer(bool go);
    void ShowStuGuideWgt(bool go);
    void finishGuide(bool finished);
    void onTryAgain();

private:
    void createStartWindow();
    void deleteStartWindow();
    void deleteCountdownWindow();
    void deleteGameWindow();

    const ProgramClock& clock;
    QPointer<StudentPostureGuide> gameWin;
    QPointer<StudentGuideStart> startWin;
    QPointer<StudentGuideTimer> countdownWin;
    bool restarting = false;
};
