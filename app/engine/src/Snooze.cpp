/*
 * Holds camera features off while a snooze cause, battery or external monitor, is present and
 * permitted. Each Cause reaches back through its owning SnoozeController for its own active flag
 * and presence state, and for the other Cause. The shared snoozeInForce setting is therefore
 * cleared only when neither cause is active. start() turns the features off through the optional
 * side, and restore() reselects the settings.
 */
#include "engine/Snooze.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"

CameraSwitches activeCameraSwitches() {
    return {settings().activeSettings.distanceCalculateEnabled, settings().activeSettings.postureCalculateEnabled,
            settings().activeSettings.attentionCalculateEnabled, settings().activeSettings.fatigueCalculateEnabled};
}

bool SnoozeController::Cause::allowed() const {
    return m_cause == SnoozeCause::Battery ? settings().snoozeUnplugin : settings().snoozeExMonitor;
}

// Returns a reference, so start() and restore() write the owner's flag directly.
bool& SnoozeController::Cause::active() const {
    return m_cause == SnoozeCause::Battery ? m_owner.m_batterySnoozeActive : m_owner.m_monitorSnoozeActive;
}

const SnoozeController::Cause& SnoozeController::Cause::other() const {
    return m_cause == SnoozeCause::Battery ? m_owner.m_monitor : m_owner.m_battery;
}

// For the battery, the cause is present when the machine is off AC power, so the flag is stored
// inverted.
void SnoozeController::Cause::setCausePresent(bool present) {
    if (m_cause == SnoozeCause::Battery)
        m_owner.m_onACPower = !present;
    else
        m_owner.m_externalMonitorConnected = present;
}

void SnoozeController::Cause::permissionChanged() {
    if (!allowed()) setCausePresent(false);
}

SnoozeController::Start SnoozeController::Cause::start() {
    if (!allowed()) {
        active() = false;
        // An active other cause keeps the snooze in force.
        if (!other().active()) settings().setSnoozeInForce(false);
        return Start::NotAllowed;
    }
    const CameraSwitches on = activeCameraSwitches();
    // When no feature is on, nothing is snoozed and no state changes.
    if (!on.any()) return Start::NothingOn;
    active() = true;
    settings().setSnoozeInForce(true);
    settings().buildSnoozedSettings();
    // The features are held off in activeSettings alone: the profile stays the user's.
    settings().selectActiveSettings();
    m_switchedOff = on;
    if (m_side) {
        m_side->switchFeaturesOff(on);
        m_side->announceSwitchStatus();
    }
    return Start::Started;
}

// A battery snooze may not end while an external monitor is still connected, and a monitor snooze
// may not end while on battery.
bool SnoozeController::Cause::mayEnd() const {
    const bool otherJustifies =
        m_cause == SnoozeCause::Battery ? m_owner.m_externalMonitorConnected : !m_owner.m_onACPower;
    return settings().snoozeInForce && !otherJustifies;
}

void SnoozeController::Cause::restore() {
    active() = false;
    settings().setSnoozeInForce(false);
    settings().selectActiveSettings();
    if (m_side) {
        m_side->announceRestored();
        m_side->announceSwitchStatus();
    }
}
