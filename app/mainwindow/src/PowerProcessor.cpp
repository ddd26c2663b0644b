/*
 * Reacts to changes of the mains line status by starting or ending the battery side of the shared
 * snooze and showing the matching notices. checkPowerStatus is polled from outside and acts only
 * when the status differs from the last one seen. Offline marks the battery cause present and
 * starts a snooze; online clears the cause and ends it with a notice. The object registers itself
 * as a side of the controller's battery part for its whole lifetime, and the unplugged notice can
 * restore the settings on request.
 */
#include "mainwindow/PowerProcessor.h"

#include "SnoozeSignals.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/Telemetry.h"
#include "popups/PowerNotices.h"
#include "platform/SessionPower.h"
#include "views/SwitchStatus.h"

PowerProcessor::PowerProcessor(SnoozeController& snooze, const ProgramClock& clock, QObject* parent)
    : QObject(parent), lastLineStatus_(platform::kAcLineUnknown), snooze_(snooze.battery()), clock_(clock) {
    snooze_.setSide(*this);
}

PowerProcessor::~PowerProcessor() { snooze_.releaseSide(*this); }

void PowerProcessor::checkPowerStatus() {
    const int status = platform::acLineStatus();
    // A status other than offline or online is recorded and tracked but starts or ends nothing.
    if (status == lastLineStatus_) return;
    Telemetry::instance()->trackValue(TelemetryKeys::PowerByAC, status, u"Switch", u"Status");
    lastLineStatus_ = status;
    if (status == platform::kAcLineOffline) {
        snooze_.setCausePresent(true);
        startBatterySnooze();
    } else if (status == platform::kAcLineOnline) {
        snooze_.setCausePresent(false);
        endBatterySnooze(true);
    }
}

void PowerProcessor::hideNotices() {
    if (unpluggedNotice_ && !unpluggedNotice_->isHidden()) unpluggedNotice_->hide();
    if (pluggedNotice_ && !pluggedNotice_->isHidden()) pluggedNotice_->hide();
}

void PowerProcessor::startBatterySnooze() {
    emit sigHideAllDlg(false);
    // Hidden dialogs come first in any case; only a snooze the controller reports as Started, with
    // the hint setting on, gets a notice.
    if (snooze_.start() != SnoozeController::Start::Started || !settings().canPowerUnPluginHintShow) return;
    const CameraSwitches& on = snooze_.switchedOff();
    // The old notice is destroyed before the new one is built, so at most one unplugged notice
    // exists.
    unpluggedNotice_.reset();
    unpluggedNotice_ = std::make_unique<PowerRemindWgt>(on.distance, on.posture, on.attention, clock_);
    connect(unpluggedNotice_.get(), &PowerRemindWgt::sigStillOpenCurava, this, &PowerProcessor::onSigStillOpenCurava);
    unpluggedNotice_->show();
}

void PowerProcessor::endBatterySnooze(bool showNotice) {
    emit sigHideAllDlg(false);
    // When the controller refuses to end, the snoozed settings stay; the switch status is still
    // reported below.
    if (snooze_.mayEnd()) {
        restoreSettings();
        // The plugged notice needs the caller's consent, at least one camera feature on after the
        // restore, and the hint setting.
        if (showNotice && activeCameraSwitches().any() && settings().canPowerUnPluginHintShow) {
            pluggedNotice_.reset();
            pluggedNotice_ = std::make_unique<PowerPluginRemindWgt>(clock_);
            pluggedNotice_->show();
        }
    }
    reportSwitchStatus();
}

void PowerProcessor::restoreSettings() { snooze_.restore(); }

void PowerProcessor::switchFeaturesOff(const CameraSwitches& on) { emitFeaturesOff(*this, on); }

void PowerProcessor::onSigStillOpenCurava() { restoreSettings(); }

// The controller learns of the new permission first; only while on battery is the new setting
// applied at once, and then without a plugged notice.
void PowerProcessor::onSigSnoozePluginChanged() {
    snooze_.permissionChanged();
    if (platform::acLineStatus() != platform::kAcLineOffline) return;
    if (settings().snoozeUnplugin)
        startBatterySnooze();
    else
        endBatterySnooze(false);
}
