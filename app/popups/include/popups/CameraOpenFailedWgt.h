#pragma once
// Tells the user that the camera cannot be used; a toggle opens three things to check. Dragged by
// its title row. Escape closes it, Enter presses "Got it" (popups::answerEscapeAndEnter).

#include <QWidget>
#include <memory>

class WidgetMoveEventProcessor;
namespace Ui {
class CameraOpenFailedWgt;
}

class CameraOpenFailedWgt : public QWidget {
    Q_OBJECT

public:
    explicit CameraOpenFailedWgt(QWidget* parent = nullptr);
    ~CameraOpenFailedWgt() override;

    // Closes the details and shows the window raised where a window that comes unasked goes,
    // leaving the keyboard where it is (popups::showLeavingKeyboard).
    void showCollapsed();

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onBtnSeeMore(bool open);

private:
    std::unique_ptr<Ui::CameraOpenFailedWgt> ui;
    std::unique_ptr<WidgetMoveEventProcessor> m_mover;
};
