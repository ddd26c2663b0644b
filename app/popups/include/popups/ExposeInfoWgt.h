#pragma once
// The picture-quality notice: pictures too dark, or the lens covered. Each variant can be silenced
// for the rest of the run (nothing is stored).

#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "popups/OnScreenTimer.h"

namespace Ui {
class ExposeInfoWgt;
}

class ExposeInfoWgt : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = 10000;

    explicit ExposeInfoWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~ExposeInfoWgt() override;

    // lensCovered: true for the lens variant, false for the dark one. A silenced variant changes nothing.
    void showInfo(bool lensCovered);

    OnScreenTimer* hideTimer() const { return m_hideTimer.get(); }
    bool lensNoticeAllowed() const { return m_lensAllowed; }
    bool darkNoticeAllowed() const { return m_darkAllowed; }

public slots:
    void onHideTimeout();
    void onBtnOK();
    void onBtnNoRemind();

private:
    std::unique_ptr<Ui::ExposeInfoWgt> ui;
    std::unique_ptr<OnScreenTimer> m_hideTimer;
    bool m_shownLens = false;
    bool m_lensAllowed = true;
    bool m_darkAllowed = true;
};
