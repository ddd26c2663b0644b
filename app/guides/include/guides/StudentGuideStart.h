#pragma once
// The first window of the child posture guide: explains the coin game, waits under its cover until
// the camera runs (a 500 ms poll without limit), then offers Start; Skip ends the guide and Close
// ends the program. Created and deleted by StudentPostureGuideSenzo.

#include <memory>

#include "engine/ClockTimer.h"
#include "guides/ChildGuideWindow.h"

namespace Ui {
class StudentGuideStart;
}

class StudentGuideStart : public ChildGuideWindow {
    Q_OBJECT
public:
    static constexpr int kCameraPollMs = 500;
    static constexpr int kDiscPenWidth = 0;  // a hairline outline

    explicit StudentGuideStart(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~StudentGuideStart() override;

    // Covered: the cover over the page, Start under it, the camera pill hidden; shows the window.
    void showWithCover();
    // Waiting: the camera pill over the cover, Start hidden, the poll running; does not show.
    void showWaitingForCamera();

    ClockTimer* cameraPollTimer() const { return pollTimer.get(); }

signals:
    void sigstudentTimerShow(bool start);

public slots:
    void onBtnStart();
    void onBtnNext();
    void onBtnMiniClicked();
    void onBtnClose();
    void onOpenCamera();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeFromWindowSystem() override { onBtnClose(); }

private:
    void layOutTexts();

    std::unique_ptr<Ui::StudentGuideStart> ui;
    std::unique_ptr<ClockTimer> pollTimer;
};
