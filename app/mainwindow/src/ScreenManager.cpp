#include "mainwindow/ScreenManager.h"

#include "SnoozeSteps.h"

#include <QTimer>

#include "core/FeatureSettings.h"
#include "core/Telemetry.h"
#include "platform/Displays.h"
#include "popups/ExScreenNotices.h"
#include "views/SwitchStatus.h"

ScreenManager::ScreenManager(MonitorCount countMonitors, QObject* parent)
    : QObject(parent),
      savedAttention_(activeSettings.attentionCalculateEnabled),
      savedPosture_(activeSettings.postureCalculateEnabled),
      savedDistance_(activeSettings.distanceCalculateEnabled),
      savedFatigue_(activeSettings.fatigueCalculateEnabled),
      pollTimer_(new QTimer(this)),
      countMonitors_(countMonitors ? std::move(countMonitors) : MonitorCount(&platform::countMonitors)) {
    pollTimer_->setInterval(kPollIntervalMs);
    connect(pollTimer_, &QTimer::timeout, this, &ScreenManager::onCheckScreen);
    pollTimer_->start();
}

ScreenManager::~ScreenManager() { pollTimer_->stop(); }

void ScreenManager::onCheckScreen() {
    const int count = countMonitors_();
    if (count == lastMonitorCount_) return;
    Telemetry::instance()->trackValue(TelemetryKeys::ScreenCount, count, u"Switch", u"Status");
    if (lastMonitorCount_ <= 1 && count > 1)
        onScreenAdded();
    else if (lastMonitorCount_ > 1 && count == 1)
        onScreenRemoved();
    lastMonitorCount_ = count;
}

void ScreenManager::onScreenAdded() {
    externalMonitorConnected = true;
    if (!snoozeExMonitor) {
        monitorSnoozeActive = false;
        if (!batterySnoozeActive) snoozeInForce = false;
        return;
    }
    const CameraSwitches on = activeCameraSwitches();
    if (!on.any()) return;
    monitorSnoozeActive = true;
    snoozeInForce = true;
    snoozesteps::switchOffCameraFeatures(*this, on);
    if (!canExMonitorConnectHintShow) return;
    exScreenNotice_.reset();
    exScreenNotice_ = std::make_unique<ExScreenRemindWgt>();
    connect(exScreenNotice_.get(), &ExScreenRemindWgt::sigStillOpenCurava, this, &ScreenManager::onSigStillOpenCurava);
    exScreenNotice_->show();
}

void ScreenManager::onScreenRemoved() {
    externalMonitorConnected = false;
    RestoreStatusAndRemind(true);
    reportSwitchStatus();
}

void ScreenManager::RestoreStatusAndRemind(bool needPopWin) {
    // A snooze that the battery still justifies stays; the power processor ends it on mains.
    if (!snoozeInForce || !onACPower) return;
    restoreSettings();
    if (needPopWin && activeCameraSwitches().any() && canExMonitorConnectHintShow) {
        exScreenRemovedNotice_.reset();
        exScreenRemovedNotice_ = std::make_unique<ExScreenRemoveRemindWgt>();
        exScreenRemovedNotice_->show();
    }
}

void ScreenManager::restoreSettings() {
    monitorSnoozeActive = false;
    snoozesteps::restoreProfile(*this, &ScreenManager::sigRestoreNoExMonitorStatus);
}

void ScreenManager::onSigStillOpenCurava() { restoreSettings(); }

void ScreenManager::onSigSnoozeExMonitorChanged() {
    if (!snoozeExMonitor) externalMonitorConnected = false;
    const int count = countMonitors_();
    lastMonitorCount_ = count;
    if (count <= 1) return;
    if (snoozeExMonitor)
        onScreenAdded();
    else
        RestoreStatusAndRemind(false);
}

void ScreenManager::restoreSwitchesAtExit() {
    if (platform::displays().screenCount() <= 1 || MoreScreenStatus) return;
    MoreScreenStatus = true;
    activeSettings.distanceCalculateEnabled = savedDistance_;
    activeSettings.postureCalculateEnabled = savedPosture_;
    activeSettings.attentionCalculateEnabled = savedAttention_;
    activeSettings.fatigueCalculateEnabled = savedFatigue_;
}

void ScreenManager::clearSwitchesAtExit() {
    MoreScreenStatus = true;
    activeSettings.distanceCalculateEnabled = false;
    activeSettings.postureCalculateEnabled = false;
    activeSettings.attentionCalculateEnabled = false;
    activeSettings.fatigueCalculateEnabled = false;
}
