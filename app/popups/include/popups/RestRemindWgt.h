#pragma once
// The rest reminder: the usage text for 6 seconds, or, with the lock option on, a 60-second
// countdown that locks the workstation at zero. Both count on the program clock from when the window
// is first on screen. Whenever the screen will lock, the countdown stays in sight: other reminders
// and notices do not take it off screen (stepAside), and on X it stands above every window, a
// fullscreen program's too (outside the window manager's stacking, raised at every tick).

#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "popups/OnScreenTimer.h"
namespace Ui {
class RestRemindWgt;
}

class RestRemindWgt : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = 6000;
    static constexpr int kLockTickMs = 1000;
    static constexpr int kLockSeconds = 60;

    explicit RestRemindWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~RestRemindWgt() override;

    // minutes: continuous work time at this reminder. The mode follows restLockEnabled now.
    void showRemind(int minutes);
    void setUsageText(int minutes);
    // The main window's hide-all, before another reminder or notice shows: a plain hide that leaves
    // the timers running, but a running countdown stays on screen (the other window opens clear of
    // it).
    void stepAside();

    OnScreenTimer* hideTimer() const { return m_hideTimer.get(); }
    OnScreenTimer* lockTimer() const { return m_lockTimer.get(); }
    int lockCountdown() const { return m_lockCountdown; }

public slots:
    void onHideTimeout();
    void onLockTimeout();
    void onBtnCloseClicked();
    void onBtnUserClicked();

private:
    void setAboveEveryWindow(bool above);

    std::unique_ptr<Ui::RestRemindWgt> ui;
    std::unique_ptr<OnScreenTimer> m_hideTimer;
    std::unique_ptr<OnScreenTimer> m_lockTimer;
    int m_lockCountdown = kLockSeconds;
};
