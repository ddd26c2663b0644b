#pragma once
// Offers a downloaded update: the version and notes from "UpdataInfo.ini" in the updater's
// download folder, install now or ignore. Dragged by its title area. Escape ignores, Enter updates
// (popups::answerEscapeAndEnter); it comes where a window that comes unasked goes
// (popups/KeyboardOnShow.h).

#include <QWidget>
#include <memory>

class WidgetMoveEventProcessor;
namespace Ui {
class ConfirmUpdateWgt;
}

class ConfirmUpdateWgt : public QWidget {
    Q_OBJECT

public:
    explicit ConfirmUpdateWgt(QWidget* parent = nullptr);
    ~ConfirmUpdateWgt() override;

    // false: the user asked for the update; true: the automatic check found it.
    void setMode(bool automatic);
    bool isAutomatic() const { return m_automatic; }
    // Reads the file, fills the labels and shows the window; stays hidden without a temporary
    // folder or with an empty "delPath". The automatic check's find leaves the keyboard where it
    // is; the one the user asked for takes it from a window of the program only
    // (popups/KeyboardOnShow.h).
    void showUpdateInfo();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigOK();
    void sigCancel();

public slots:
    void onBtnOk();
    void onBtnCancel();

private:
    std::unique_ptr<Ui::ConfirmUpdateWgt> ui;
    std::unique_ptr<WidgetMoveEventProcessor> m_mover;
    bool m_automatic = true;
};
