#pragma once
// Follows the AC line and hands it to the snooze controller as its battery cause (engine/Snooze.h):
// on battery, and when the user allows it (snoozeUnplugin), the camera features (distance,
// posture, attention, fatigue) are snoozed: held off in activeSettings, shown so on the settings
// page, the camera closed; back on mains the profile, as the user left it, is in force again, and
// a notice says which reminders are on again.
//
// The AC line status comes from the session and power layer (platform/SessionPower.h). GUI
// thread only.

#include <QObject>
#include <memory>

#include "engine/Clocks.h"
#include "engine/Snooze.h"

class PowerRemindWgt;
class PowerPluginRemindWgt;

class PowerProcessor : public QObject, private SnoozeSide {
    Q_OBJECT

public:
    // `snooze` outlives the processor; the processor announces its battery cause. The notices
    // close themselves on `clock`, which outlives the processor.
    explicit PowerProcessor(SnoozeController& snooze, const ProgramClock& clock = systemProgramClock(),
                            QObject* parent = nullptr);
    ~PowerProcessor() override;

    // Acts on a change of the AC line status since the last check (the first check always
    // counts as one).
    void checkPowerStatus();
    // Hides the notices that are shown.
    void hideNotices();

    int lastLineStatus() const { return lastLineStatus_; }
    PowerRemindWgt* unpluggedNotice() const { return unpluggedNotice_.get(); }
    PowerPluginRemindWgt* pluggedNotice() const { return pluggedNotice_.get(); }

signals:
    void sigEnableDistance(bool on);
    void sigEnablePosture(bool on);
    void sigEnableAttention(bool on);
    void sigEnableFatigue(bool on);
    // After the feature signals of a snooze's start: activeSettings holds them off by now.
    void sigFeaturesHeld();
    void sigRestorePowerPluginStatus();
    void sigSwitchStatusChanged();
    void sigHideAllDlg(bool onlyQuality);

public slots:
    // The user changed snoozeUnplugin in the settings.
    void onSigSnoozePluginChanged();
    // The keep-on button of the unplugged notice.
    void onSigStillOpenCurava();

private:
    void switchFeaturesOff(const CameraSwitches& on) override;
    void announceRestored() override { emit sigRestorePowerPluginStatus(); }
    void announceSwitchStatus() override { emit sigSwitchStatusChanged(); }
    void startBatterySnooze();
    void endBatterySnooze(bool showNotice);
    void restoreSettings();

    int lastLineStatus_;
    SnoozeController::Cause& snooze_;
    const ProgramClock& clock_;
    std::unique_ptr<PowerRemindWgt> unpluggedNotice_;
    std::unique_ptr<PowerPluginRemindWgt> pluggedNotice_;
};
