#pragma once
// Counts the attached monitors once a second. When the count rises above one and the user allows
// it (snoozeExMonitor), it snoozes the camera features as the power processor does on battery
// (the built-in camera no longer faces the user); when it falls back to one, it restores the
// profile, provided the machine is on mains, and says which reminders are on again. GUI thread
// only.

#include <QObject>
#include <functional>
#include <memory>

#include "mainwindow/Snooze.h"

class ExScreenRemindWgt;
class ExScreenRemoveRemindWgt;
class QTimer;

class ScreenManager : public QObject {
    Q_OBJECT

public:
    using MonitorCount = std::function<int()>;
    static constexpr int kPollIntervalMs = 1000;

    // Saves the four camera switches of activeSettings and starts polling; countMonitors
    // defaults to platform::countMonitors.
    explicit ScreenManager(MonitorCount countMonitors = {}, QObject* parent = nullptr);
    ~ScreenManager() override;

    // Once, in the shutdown before the settings are written: with more than one screen and
    // MoreScreenStatus not yet set, sets it and puts the switches saved at construction back into
    // activeSettings.
    void restoreSwitchesAtExit();
    // Sets MoreScreenStatus and switches the four camera features of activeSettings off.
    void clearSwitchesAtExit();

    QTimer* pollTimer() const { return pollTimer_; }
    int lastMonitorCount() const { return lastMonitorCount_; }
    ExScreenRemindWgt* exScreenNotice() const { return exScreenNotice_.get(); }
    ExScreenRemoveRemindWgt* exScreenRemovedNotice() const { return exScreenRemovedNotice_.get(); }

signals:
    void sigEnableDistance(bool on);
    void sigEnablePosture(bool on);
    void sigEnableAttention(bool on);
    void sigEnableFatigue(bool on);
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
    void restoreSettings();

    bool savedAttention_, savedPosture_, savedDistance_, savedFatigue_;
    std::unique_ptr<ExScreenRemindWgt> exScreenNotice_;
    std::unique_ptr<ExScreenRemoveRemindWgt> exScreenRemovedNotice_;
    QTimer* pollTimer_;
    int lastMonitorCount_ = 1;
    MonitorCount countMonitors_;
};
