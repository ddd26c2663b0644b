#pragma once
// The common behaviour of the attention, distance, posture and fatigue reminder pop-ups: placed in
// the bottom-right corner, on screen for kHideAfterMs (counted on the program clock from when the
// window is first on screen), silenced for the day by btnUser.

#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "popups/OnScreenTimer.h"

class QPushButton;

class RemindPopupBase : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = 6000;

    ~RemindPopupBase() override;

    // Places the window and shows it for kHideAfterMs (a second call restarts the count).
    void showRemind();

    OnScreenTimer* hideTimer() const { return m_hideTimer.get(); }

public slots:
    void onHideTimeout();
    void onBtnCloseClicked();
    void onBtnUserClicked();

protected:
    // allowedToday: the feature's in-memory flag; dayKey: where today's date is stored.
    RemindPopupBase(QWidget* parent, bool* allowedToday, const char* dayKey, const ProgramClock& clock);
    // Called by the subclass once its form exists.
    void finishSetup(QPushButton* btnUser, QPushButton* btnClose);

private:
    bool* m_allowedToday;
    const char* m_dayKey;
    std::unique_ptr<OnScreenTimer> m_hideTimer;
};
