#include "engine/Snooze.h"

#include "core/FeatureSettings.h"
#include "core/SettingsStore.h"

bool onACPower = true;
bool batterySnoozeActive = false;
bool monitorSnoozeActive = false;
bool externalMonitorConnected = false;

void buildSnoozedSettings() {
    adultSnoozedSettings = makeSnoozedSettings(adultSettings);
    childSnoozedSettings = makeSnoozedSettings(childSettings);
}

CameraSwitches activeCameraSwitches() {
    return {activeSettings.distanceCalculateEnabled, activeSettings.postureCalculateEnabled,
            activeSettings.attentionCalculateEnabled, activeSettings.fatigueCalculateEnabled};
}

bool SnoozeController::allowed() const { return m_cause == SnoozeCause::Battery ? snoozeUnplugin : snoozeExMonitor; }

bool& SnoozeController::active() const {
    return m_cause == SnoozeCause::Battery ? batterySnoozeActive : monitorSnoozeActive;
}

bool SnoozeController::otherActive() const {
    return m_cause == SnoozeCause::Battery ? monitorSnoozeActive : batterySnoozeActive;
}

void SnoozeController::setCausePresent(bool present) {
    if (m_cause == SnoozeCause::Battery)
        onACPower = !present;
    else
        externalMonitorConnected = present;
}

void SnoozeController::permissionChanged() {
    if (!allowed()) setCausePresent(false);
}

SnoozeController::Start SnoozeController::start() {
    if (!allowed()) {
        active() = false;
        if (!otherActive()) snoozeInForce = false;
        return Start::NotAllowed;
    }
    const CameraSwitches on = activeCameraSwitches();
    if (!on.any()) return Start::NothingOn;
    active() = true;
    snoozeInForce = true;
    buildSnoozedSettings();
    m_switchedOff = on;
    m_side.switchFeaturesOff(on);
    m_side.announceSwitchStatus();
    return Start::Started;
}

bool SnoozeController::mayEnd() const {
    const bool otherJustifies = m_cause == SnoozeCause::Battery ? externalMonitorConnected : !onACPower;
    return snoozeInForce && !otherJustifies;
}

void SnoozeController::restore() {
    active() = false;
    snoozeInForce = false;
    SettingsStore().selectActiveSettings();
    m_side.announceRestored();
    m_side.announceSwitchStatus();
}
