#pragma once
// The rest reminder: the usage text for kHideAfterMs, or, with the lock option on, a countdown of
// kLockSeconds that locks the workstation at zero. Both count on the program clock from when the window
// is first on screen. The screen locks only from a countdown in sight at zero (its number and its
// "Take a break" uncovered): other reminders and notices do not take it off screen (stepAside), and
// on X it stands above other programs' windows, a fullscreen program's too (outside the window
// manager's stacking, put back at every tick), and above the program's main window and its pages,
// but under the program's windows the user opens over it for a moment (the tray panel, a menu, a
// dialog) and under a screen locker. A countdown that goes before zero ("Got it", "No Screen Lock",
// the rest reminder stopped) ends without the lock, and one that is running is never started again.

#include <QRect>
#include <QVector>
#include <QWidget>
#include <memory>

class QSocketNotifier;

#include "engine/Clocks.h"
#include "popups/OnScreenTimer.h"
#include "popups/RemindPopupBase.h"
namespace Ui {
class RestRemindWgt;
}

class RestRemindWgt : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = RemindPopupBase::kHideAfterMs;  // as long as the other reminders
    static constexpr int kLockTickMs = 1000;
    static constexpr int kLockSeconds = 60;

    explicit RestRemindWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~RestRemindWgt() override;

    // minutes: continuous work time at this reminder. The mode follows restLockEnabled now; a
    // running countdown only takes the new usage text.
    void showRemind(int minutes);
    void setUsageText(int minutes);
    // The main window's hide-all, before another reminder or notice shows: a plain hide that leaves
    // the timers running, but a running countdown stays on screen (the other window opens clear of
    // it).
    void stepAside();
    // A running countdown ends without the lock and the window goes.
    void endCountdown();
    // The session was locked (true) or unlocked: while locked, the countdown is left under the
    // screen locker and its zero locks nothing.
    void setScreenLocked(bool locked);

    OnScreenTimer* hideTimer() const { return m_hideTimer.get(); }
    OnScreenTimer* lockTimer() const { return m_lockTimer.get(); }
    int lockCountdown() const { return m_lockCountdown; }
    // The countdown's length from the next one that starts (kLockSeconds otherwise).
    void setLockSecondsForTesting(int seconds) { m_lockSeconds = seconds; }
    // What must be uncovered at zero for the screen to lock, in the window's coordinates: the
    // number and the usage text's last part ("Take a break"), each as the labels lay them out.
    QVector<QRect> sightParts() const;

public slots:
    void onHideTimeout();
    void onLockTimeout();
    void onBtnCloseClicked();
    void onBtnUserClicked();

private:
    void setAboveEveryWindow(bool above);
    void startCountdown();
    void stopCountdown();
    // The number and its shadow, from m_lockCountdown.
    void showSecondsLeft();
    // On X: above other programs' windows and the program's main window and pages, under the
    // program's windows the user opens over it and under a screen locker. While the countdown runs,
    // also whenever a window on the display is mapped, moved or restacked (the tray panel or a
    // dialog the user opens, a locker), then only downwards: it rises again at its next second. True
    // while a screen locker covers it (the session's, or one only the X server shows).
    bool keepInPlace(bool mayRaise = true);
    // At zero, after keepInPlace: shown on an unlocked screen and, on X, no window of any program
    // over the number or "Take a break".
    bool inSightAtZero();
    // Shows a countdown that fell due while the screen is locked once it is unlocked (the program
    // clock asks each second): shown under a locker, it would come above it for a moment.
    void showWhenUnlocked();
    void showIfUnlocked();
    bool waitingToShow() const { return m_waitForUnlock && m_waitForUnlock->active(); }

    std::unique_ptr<Ui::RestRemindWgt> ui;
    const ProgramClock& m_clock;
    std::unique_ptr<OnScreenTimer> m_hideTimer;
    std::unique_ptr<OnScreenTimer> m_lockTimer;
    int m_lockSeconds = kLockSeconds;
    int m_lockCountdown = kLockSeconds;
    bool m_screenLocked = false;
    ScheduleHandle m_waitForUnlock;  // active while a countdown waits to be shown
    std::unique_ptr<QSocketNotifier> m_stackChanges;
};
