#pragma once
// Counts the attached monitors once a second and hands a second monitor to the snooze controller
// as its external-monitor cause (engine/Snooze.h): when the count rises above one and the user
// allows it (snoozeExMonitor), the camera features are snoozed (the built-in camera no longer
// faces the user); when it falls back to one, the profile is restored, provided the machine is on
// mains, and a notice says which reminders are on again. GUI thread only.

#include <QObject>
#include <functional>
#include <memory>

#include "engine/Clocks.h"
#include "engine/Snooze.h"

class ExScreenRemindWgt;
class ExScreenRemoveRemindWgt;

class ScreenManager : public QObject, private SnoozeSide {
    Q_OBJECT

public:
    using MonitorCount = std::function<int()>;
    static constexpr int kPollIntervalMs = 1000;

    // Saves the four camera switches of activeSettings and starts polling; countMonitors
    // defaults to platform::countMonitors. `snooze` outlives the manager; the manager announces
    // its external-monitor cause. The poll and the notices' auto-close run on `clock`, which
    // outlives the manager.
    explicit ScreenManager(SnoozeController& snooze, MonitorCount countMonitors = {},
                           const ProgramClock& clock = systemProgramClock(), QObject* parent = nullptr);
    ~ScreenManager() override;

    // Once, in the shutdown before the settings are written: with more than one screen and
    // MoreScreenStatus not yet set, sets it and puts the switches saved at construction back into
    // activeSettings.
    void restoreSwitchesAtExit();
    // Sets MoreScreenStatus and switches the four camera features of activeSettings off.
    void clearSwitchesAtExit();

    int lastMonitorCount() const { return lastMonitorCount_; }
    ExScreenRemindWgt* exScreenNotice() const { return exScreenNotice_.get(); }
    ExScreenRemoveRemindWgt* exScreenRemovedNotice() const { return exScreenRemovedNotice_.get(); }

signals:
    void sigEnableDistance(bool on);
    void sigEnablePosture(bool on);
    void sigEnableAttention(bool on);
    void sigEnableFatigue(bool on);
    // After the feature signals of a snooze's start: activeSettings holds them off by now.
    void sigFeaturesHeld();
    void sigRestoreNoExMonitorStatus();
    void sigSwitchStatusChanged();

public slots:
    // The user changed snoozeExMonitor in the settings.
    void onSigSnoozeExMonitorChanged();
    void onCheckScreen();
    void onScreenAdded();
    void onScreenRemoved();
    void RestoreStatusAndRemind(bool needPopWin);
    // The keep-on button of the external-monitor notice.
    void onSigStillOpenCurava();

private:
    void switchFeaturesOff(const CameraSwitches& on) override;
    void announceRestored() override { emit sigRestoreNoExMonitorStatus(); }
    void announceSwitchStatus() override { emit sigSwitchStatusChanged(); }
    void restoreSettings();

    bool savedAttention_, savedPosture_, savedDistance_, savedFatigue_;
    std::unique_ptr<ExScreenRemindWgt> exScreenNotice_;
    std::unique_ptr<ExScreenRemoveRemindWgt> exScreenRemovedNotice_;
    int lastMonitorCount_ = 1;
    MonitorCount countMonitors_;
    SnoozeController::Cause& snooze_;
    const ProgramClock& clock_;
    ScheduleHandle poll_;
};
