/*
 * Frameless tool window with three switches: start at log-on, snooze when unplugged, and snooze
 * with extended monitors. Each box is set from the current state before its handler is connected,
 * so the initial values run no handlers. The handlers forward to systemsettings functions; the
 * snooze ones pass lambdas that emit this widget's signals. The window closes itself once it is no
 * longer the active window.
 */
#include "settings/SystemSettingsWgt.h"

#include <QApplication>
#include <QEvent>

#include "core/Settings.h"
#include "engine/DistanceOptions.h"
#include "popups/PopupCommon.h"
#include "settings/SystemSwitches.h"
#include "ui_SystemSettingsWgt.h"

SystemSettingsWgt::SystemSettingsWgt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::SystemSettingsWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, Qt::Tool | Qt::FramelessWindowHint);
    // autoStartShown() can differ from the stored choice when the log-on entry could not be made
    // to agree with it.
    ui->checkBoxAutoStart->setChecked(systemsettings::autoStartShown());
    connect(ui->checkBoxAutoStart, &QCheckBox::toggled, this, &SystemSettingsWgt::onCheckBoxAutoStartToggled);
    ui->checkBoxSnoozeUnplugged->setChecked(settings().snoozeUnplugin);
    connect(ui->checkBoxSnoozeUnplugged, &QCheckBox::toggled, this,
            &SystemSettingsWgt::onCheckBoxSnoozeUnpluggedToggled);
    ui->checkBoxSnoozeExpandedMoniotors->setChecked(settings().snoozeExMonitor);
    connect(ui->checkBoxSnoozeExpandedMoniotors, &QCheckBox::toggled, this,
            &SystemSettingsWgt::onCheckBoxSnoozeExpMoniotorsToggled);
    // When gAioSkuFlag is set, the unplugged switch is hidden, though its value is still loaded
    // and connected.
    if (gAioSkuFlag) ui->checkBoxSnoozeUnplugged->hide();
    // This runs after the hide, so the window shrinks to the switches that are shown.
    adjustSize();
    installEventFilter(this);
}

SystemSettingsWgt::~SystemSettingsWgt() = default;

void SystemSettingsWgt::setAutoStart(bool on) { systemsettings::setAutoStart(on); }

void SystemSettingsWgt::writeSetting(const QString& key, bool value) { systemsettings::writeSetting(key, value); }

bool SystemSettingsWgt::eventFilter(QObject* /*watched*/, QEvent* event) {
    // The window closes as soon as another window, or none, becomes active. Returning false lets
    // every event continue to normal handling.
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() != this) close();
    return false;
}

void SystemSettingsWgt::onCheckBoxAutoStartToggled(bool on) {
    systemsettings::onAutoStartToggled(on);
    // The box is set again without emitting toggled, so after a failed entry it shows what is
    // actually in force.
    systemsettings::showAutoStart(*ui->checkBoxAutoStart);
}

void SystemSettingsWgt::onCheckBoxSnoozeUnpluggedToggled(bool on) {
    systemsettings::onSnoozeUnpluggedToggled(on, [this] { emit sigSnoozeUnpluggedStatusChanged(); });
}

void SystemSettingsWgt::onCheckBoxSnoozeExpMoniotorsToggled(bool on) {
    systemsettings::onSnoozeExMonitorToggled(on, [this] { emit sigSnoozeExMonitorStatusChanged(); });
}
