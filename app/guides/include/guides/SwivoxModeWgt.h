#pragma once
// The convertible-mode notice: on a convertible folded into tent or tablet mode the camera cannot
// see the user's posture; this always-on-top notice in the bottom-right corner says so and asks for
// laptop or stand mode. It hides itself 6 s on screen after the last showRemind (counted on the
// program clock from when it is first shown there), or on its button; it never takes the keyboard.

#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "popups/OnScreenTimer.h"

namespace Ui {
class SwivoxModeWgt;
}

class SwivoxModeWgt : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHideAfterMs = 6000;

    explicit SwivoxModeWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~SwivoxModeWgt() override;

    // Places the notice, (re)starts the hide timer and shows it.
    void showRemind();

    OnScreenTimer* hideTimer() const { return m_hideTimer.get(); }

public slots:
    void onHideTimeout();
    void onBtnCloseClicked();
    // Silences the fatigue reminder for today and hides the notice; no control is bound to it.
    void onBtnUserClicked();

private:
    std::unique_ptr<Ui::SwivoxModeWgt> ui;
    std::unique_ptr<OnScreenTimer> m_hideTimer;
};
