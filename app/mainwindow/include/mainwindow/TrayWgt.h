#pragma once
// The tray panel: opened by a right click on the tray icon, beside it. It shows whether the camera
// is on and offers the master button (suspend or resume all monitoring), the do-not-disturb switch
// (pop-ups and voice prompts off, statistics on), the settings and the quit buttons. It only
// reflects and forwards: the settings page and the main window carry out every change. It hides
// as soon as it loses focus.

#include <QWidget>
#include <memory>

namespace Ui {
class TrayWgt;
}

class TrayWgt : public QWidget {
    Q_OBJECT

public:
    explicit TrayWgt(QWidget* parent = nullptr);
    ~TrayWgt() override;

    // Refreshes the panel, places it beside the tray icon (its screen rectangle) and shows it.
    void showAtTrayIcon(const QRect& trayIcon, bool unused = false);
    // The switches from activeSettings; nothing while the master button is disabled.
    void refreshSwitches();
    // The camera row from the camera manager.
    void refreshCameraState();
    bool isMasterOn() const;
    // Not called by the program: the master button enabled by the camera's availability.
    void setCameraAvailable(bool available, bool unused = false);

    // Top-left corner of a panel beside the tray icon: above the icon, opening to its right unless
    // that passes the available area's right edge, then to its left; always wholly inside the
    // available area. The panel's picture has a transparent margin of 7.4 % on each side, which
    // the position allows for. The panel never covers the icon, whatever the area says: above the
    // icon, or below it where there is no room above. At a device pixel ratio other than 1 the
    // icon's logical rectangle is rounded from its device pixels and may lie up to a pixel inside
    // them, so the panel then keeps a pixel further off.
    static QPoint positionAtTrayIcon(const QRect& trayIcon, const QSize& panel, const QRect& available,
                                     double devicePixelRatio = 1.0);

signals:
    void sigExit();
    void sigOpenSetPage();
    void sigSwitchMasterClicked(bool);
    void sigSwitchRemindClicked(bool);

public slots:
    void onBtnMasterClicked(bool isChecked);
    void onSwitchRemindClicked(bool isChecked);
    void onBtnSetClicked();
    void onBtnQuitClicked();

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // "Do not disturb" on while no reminder form (pop-up or voice) is on.
    void refreshRemindSwitch();
    void setMasterLook(bool on);
    void setReminderRowEnabled(bool on);

    std::unique_ptr<Ui::TrayWgt> ui;
};
