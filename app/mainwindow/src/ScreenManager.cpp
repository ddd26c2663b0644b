/*
 * Polls the monitor count on the program clock and drives the external-monitor side of the shared
 * snooze. Going from at most one monitor to more starts a snooze with a notice, and dropping back
 * to exactly one ends it. The four camera feature switches read at construction are kept for
 * restoreSwitchesAtExit. The monitor counter can be injected and otherwise falls back to the
 * platform's count.
 */
#include "mainwindow/ScreenManager.h"

#include "SnoozeSignals.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/Telemetry.h"
#include "platform/Displays.h"
#include "popups/ExScreenNotices.h"
#include "views/SwitchStatus.h"

ScreenManager::ScreenManager(SnoozeController& snooze, MonitorCount countMonitors, const ProgramClock& clock,
                             QObject* parent)
    : QObject(parent),
      savedAttention_(settings().activeSettings.attentionCalculateEnabled),
      savedPosture_(settings().activeSettings.postureCalculateEnabled),
      savedDistance_(settings().activeSettings.distanceCalculateEnabled),
      savedFatigue_(settings().activeSettings.fatigueCalculateEnabled),
      countMonitors_(countMonitors ? std::move(countMonitors) : MonitorCount(&platform::countMonitors)),
      snooze_(snooze.externalMonitor()),
      clock_(clock) {
    snooze_.setSide(*this);
    // The repeating poll runs for the object's lifetime and is stopped first in the destructor,
    // before the side is released.
    poll_ = clock_.every(kPollIntervalMs, [this] { onCheckScreen(); });
}

ScreenManager::~ScreenManager() {
    poll_.reset();
    snooze_.releaseSide(*this);
}

void ScreenManager::onCheckScreen() {
    const int count = countMonitors_();
    // Example: 1 to 2 starts a snooze; 2 to 3 only tracks telemetry; 3 to 1 ends it; 2 to 0 ends
    // nothing, since exactly one is required.
    if (count == lastMonitorCount_) return;
    Telemetry::instance()->trackValue(TelemetryKeys::ScreenCount, count, u"Switch", u"Status");
    if (lastMonitorCount_ <= 1 && count > 1)
        onScreenAdded();
    else if (lastMonitorCount_ > 1 && count == 1)
        onScreenRemoved();
    lastMonitorCount_ = count;
}

void ScreenManager::onScreenAdded() {
    snooze_.setCausePresent(true);
    // The cause is recorded even when the controller does not start a snooze.
    if (snooze_.start() != SnoozeController::Start::Started || !settings().canExMonitorConnectHintShow) return;
    exScreenNotice_.reset();
    exScreenNotice_ = std::make_unique<ExScreenRemindWgt>(clock_);
    connect(exScreenNotice_.get(), &ExScreenRemindWgt::sigStillOpenCurava, this, &ScreenManager::onSigStillOpenCurava);
    exScreenNotice_->show();
}

void ScreenManager::onScreenRemoved() {
    snooze_.setCausePresent(false);
    RestoreStatusAndRemind(true);
    reportSwitchStatus();
}

void ScreenManager::RestoreStatusAndRemind(bool needPopWin) {
    // A snooze that the battery still justifies stays; the power processor ends it on mains.
    if (!snooze_.mayEnd()) return;
    restoreSettings();
    // needPopWin is false when the change comes from the settings page, so no notice then.
    if (needPopWin && activeCameraSwitches().any() && settings().canExMonitorConnectHintShow) {
        exScreenRemovedNotice_.reset();
        exScreenRemovedNotice_ = std::make_unique<ExScreenRemoveRemindWgt>(clock_);
        exScreenRemovedNotice_->show();
    }
}

void ScreenManager::restoreSettings() { snooze_.restore(); }

void ScreenManager::switchFeaturesOff(const CameraSwitches& on) { emitFeaturesOff(*this, on); }

void ScreenManager::onSigStillOpenCurava() { restoreSettings(); }

// Storing the fresh count keeps the next poll from treating it as a transition; with one or no
// monitor nothing else happens.
void ScreenManager::onSigSnoozeExMonitorChanged() {
    snooze_.permissionChanged();
    const int count = countMonitors_();
    lastMonitorCount_ = count;
    if (count <= 1) return;
    if (settings().snoozeExMonitor)
        onScreenAdded();
    else
        RestoreStatusAndRemind(false);
}

void ScreenManager::restoreSwitchesAtExit() {
    // Acts only with more than one screen and MoreScreenStatus unset; it writes the switches saved
    // at construction back and sets the flag.
    if (platform::displays().screenCount() <= 1 || settings().MoreScreenStatus) return;
    settings().MoreScreenStatus = true;
    settings().activeSettings.distanceCalculateEnabled = savedDistance_;
    settings().activeSettings.postureCalculateEnabled = savedPosture_;
    settings().activeSettings.attentionCalculateEnabled = savedAttention_;
    settings().activeSettings.fatigueCalculateEnabled = savedFatigue_;
}

// Sets the flag and switches all four camera features off, whatever the screen count.
void ScreenManager::clearSwitchesAtExit() {
    settings().MoreScreenStatus = true;
    settings().activeSettings.distanceCalculateEnabled = false;
    settings().activeSettings.postureCalculateEnabled = false;
    settings().activeSettings.attentionCalculateEnabled = false;
    settings().activeSettings.fatigueCalculateEnabled = false;
}
