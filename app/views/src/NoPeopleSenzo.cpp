/*
 * Watches for an absent person. While frames report nobody and the camera runs, a repeating timer
 * counts down; when it fires, open dialogs are released and the no-people notice is shown. The
 * notice's answer hides it and lengthens the next wait. Answering "in" also creates a real-time
 * guide that receives frame results until it finishes. Presence or a stopped camera hides the
 * notice and stops the timer.
 */
#include "views/NoPeopleSenzo.h"

#include "engine/CameraManager.h"
#include "popups/KeyboardOnShow.h"
#include "views/NoPeopleWgt.h"
#include "views/RealTimeGuide.h"

// Steps of 30 s under two minutes, then 60 s under an hour, then a fixed 3600: 60 gives 90 and 120
// gives 180.
int nextNoPersonWait(int seconds) {
    if (seconds < 120) return seconds + 30;
    if (seconds < 3600) return seconds + 60;
    return 3600;
}

NoPeopleSenzo::NoPeopleSenzo(const ProgramClock& clock)
    : clock(clock),
      notice(new NoPeopleWgt(nullptr, clock)),
      timer(std::make_unique<ClockTimer>(clock, kFirstWaitSeconds * 1000, ClockTimer::Kind::Repeating,
                                         [this] { slotNoPeopleTimer(); })) {
    connect(notice, &NoPeopleWgt::sigShowGuideUi, this, &NoPeopleSenzo::slotShowGuideUi);
}

NoPeopleSenzo::~NoPeopleSenzo() {
    // The timer stops before the notice is deleted, so its callback cannot reach a deleted notice.
    timer->stop();
    delete notice;
    delete guide.data();
}

void NoPeopleSenzo::update(bool personPresent, const FrameResult& result) {
    if (personPresent || !gCameraManager.cameraRunning()) {
        if (notice->isVisible()) notice->hide();
        timer->stop();
    } else if (!timer->isActive() && notice->isHidden() && !guideShown) {
        timer->start(wait * 1000);
    }
    if (guideShown && guide && guide->isVisible()) guide->setFrameResult(result);
}

void NoPeopleSenzo::slotNoPeopleTimer() {
    // Stopped so the repeating timer fires once per absence; update starts it again.
    timer->stop();
    emit sigReleaseAllDlg(true);
    // Nobody is seen, but the user may well be typing.
    popups::showLeavingKeyboard(*notice);
}

void NoPeopleSenzo::slotShowGuideUi(bool show) {
    notice->hide();
    if (show) {
        guide = new RealTimeGuide(nullptr, clock);
        connect(guide, &RealTimeGuide::sigFinish, this, &NoPeopleSenzo::DelRealTimeGuide);
        guideShown = true;
        guide->show();
        emit sigShowGuide(true);
    }
    // The wait lengthens after every answer, "in" or "out".
    wait = nextNoPersonWait(wait);
}

// The guide is still inside its own signal.
void NoPeopleSenzo::DelRealTimeGuide(bool finished) {
    // Unfinished signals are ignored, as is a repeat after the guide has already been cleared.
    if (!finished || !guideShown) return;
    if (guide) {
        guide->close();
        guide->deleteLater();
        guide = nullptr;
    }
    guideShown = false;
    emit sigShowGuide(false);
}
