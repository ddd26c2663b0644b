#pragma once
// The 3-2-1 countdown of the child posture guide, one number a second, before the coin game; Skip
// ends the guide and Close ends the program. Deleted on close; created and deleted by
// StudentPostureGuideSenzo.

#include <memory>

#include "engine/ClockTimer.h"
#include "guides/ChildGuideWindow.h"

namespace Ui {
class StudentGuideTimer;
}

class StudentGuideTimer : public ChildGuideWindow {
    Q_OBJECT
public:
    static constexpr int kTickMs = 1000;

    explicit StudentGuideTimer(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~StudentGuideTimer() override;

    // Starts the count and the open time.
    void start();

    ClockTimer* countdownTimer() const { return tickTimer.get(); }
    int remainingNumber() const { return remaining; }
    QString numberStyle() const;

signals:
    void sigShowStudentGuild(bool go);

public slots:
    void ChangeNum();
    void onBtnMiniClicked();
    void onBtnClose();
    void onBtnNextClicked();

protected:
    void closeFromWindowSystem() override { onBtnClose(); }

private:
    std::unique_ptr<Ui::StudentGuideTimer> ui;
    std::unique_ptr<ClockTimer> tickTimer;
    int remaining = 2;
};
