#include "mainwindow/PowerProcessor.h"

#include "SnoozeSteps.h"

#include "core/FeatureSettings.h"
#include "core/Telemetry.h"
#include "mainwindow/PowerNotices.h"
#include "platform/SessionPower.h"
#include "views/SwitchStatus.h"

PowerProcessor::PowerProcessor(QObject* parent) : QObject(parent), lastLineStatus_(platform::kAcLineUnknown) {}

PowerProcessor::~PowerProcessor() = default;

void PowerProcessor::checkPowerStatus() {
    const int status = platform::acLineStatus();
    if (status == lastLineStatus_) return;
    Telemetry::instance()->trackValue(TelemetryKeys::PowerByAC, status, u"Switch", u"Status");
    lastLineStatus_ = status;
    if (status == platform::kAcLineOffline) {
        onACPower = false;
        startBatterySnooze();
    } else if (status == platform::kAcLineOnline) {
        onACPower = true;
        endBatterySnooze(true);
    }
}

void PowerProcessor::hideNotices() {
    if (unpluggedNotice_ && !unpluggedNotice_->isHidden()) unpluggedNotice_->hide();
    if (pluggedNotice_ && !pluggedNotice_->isHidden()) pluggedNotice_->hide();
}

void PowerProcessor::startBatterySnooze() {
    emit sigHideAllDlg(false);
    if (!snoozeUnplugin) {
        batterySnoozeActive = false;
        if (!monitorSnoozeActive) snoozeInForce = false;
        return;
    }
    const CameraSwitches on = activeCameraSwitches();
    if (!on.any()) return;
    batterySnoozeActive = true;
    snoozeInForce = true;
    snoozesteps::switchOffCameraFeatures(*this, on);
    if (!canPowerUnPluginHintShow) return;
    unpluggedNotice_.reset();
    unpluggedNotice_ = std::make_unique<PowerRemindWgt>(on.distance, on.posture, on.attention);
    connect(unpluggedNotice_.get(), &PowerRemindWgt::sigStillOpenCurava, this, &PowerProcessor::onSigStillOpenCurava);
    unpluggedNotice_->show();
}

void PowerProcessor::endBatterySnooze(bool showNotice) {
    emit sigHideAllDlg(false);
    if (snoozeInForce && !externalMonitorConnected) {
        restoreSettings();
        if (showNotice && activeCameraSwitches().any() && canPowerUnPluginHintShow) {
            pluggedNotice_.reset();
            pluggedNotice_ = std::make_unique<PowerPluginRemindWgt>();
            pluggedNotice_->show();
        }
    }
    reportSwitchStatus();
}

void PowerProcessor::restoreSettings() {
    batterySnoozeActive = false;
    snoozesteps::restoreProfile(*this, &PowerProcessor::sigRestorePowerPluginStatus);
}

void PowerProcessor::onSigStillOpenCurava() { restoreSettings(); }

void PowerProcessor::onSigSnoozePluginChanged() {
    if (!snoozeUnplugin) onACPower = true;
    if (platform::acLineStatus() != platform::kAcLineOffline) return;
    if (snoozeUnplugin)
        startBatterySnooze();
    else
        endBatterySnooze(false);
}
