#pragma once
// The notice that nobody has been recognised in front of the screen although the camera runs,
// centred on the primary screen, and where a window that comes unasked goes when its watcher shows
// it (popups::showLeavingKeyboard): "Got it" (Escape and Enter too) or the way into the positioning
// guide.

#include <QWidget>
#include <memory>

#include "engine/ClockTimer.h"
#include "widgets/BandDrag.h"

namespace Ui {
class NoPeopleWgt;
}

class NoPeopleWgt : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOutTimerMs = 500;

    explicit NoPeopleWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~NoPeopleWgt() override;

    // Answers "Got it" 500 ms later.
    void startOutTimer();
    const BandDrag& windowDrag() const { return drag; }

signals:
    void sigShowGuideUi(bool show);
    void sigHideWidget();

public slots:
    void onBtnOutClicked();
    void onBtnInClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::NoPeopleWgt> ui;
    std::unique_ptr<ClockTimer> timer;
    BandDrag drag;
};
