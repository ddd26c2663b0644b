#pragma once
// The notice that the program keeps working without its main window (closing variant) or was
// started hidden (start variant); shows the camera state and hides itself after 4 seconds.

#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "popups/OnScreenTimer.h"

namespace Ui {
class RunningMessageBox;
}

class RunningMessageBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = 4000;

    explicit RunningMessageBox(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~RunningMessageBox() override;

    // Fills, places and shows the notice; emits sigHideDlg(false) right before showing.
    void showMessage(bool closing);

    OnScreenTimer* hideTimer() const { return m_hideTimer.get(); }

signals:
    void sigHideDlg(bool);

public slots:
    void onHideTimeout();
    void onBtnCloseClicked();
    void onBtnNotShowAgain();

private:
    std::unique_ptr<Ui::RunningMessageBox> ui;
    std::unique_ptr<OnScreenTimer> m_hideTimer;
    bool m_closingNotice = false;
};
