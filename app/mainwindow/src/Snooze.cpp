/*
 * Holds the snooze state flags and builds the snoozed copies of the adult and child profiles.
 */
#include "mainwindow/Snooze.h"

#include "core/FeatureSettings.h"

bool onACPower = true;
bool batterySnoozeActive = false;
bool monitorSnoozeActive = false;
bool externalMonitorConnected = false;

void buildSnoozedSettings() {
    adultSnoozedSettings = makeSnoozedSettings(adultSettings);
    childSnoozedSettings = makeSnoozedSettings(childSettings);
}

// The braced list fills the switches in the order distance, posture, attention, fatigue from the
// active profile.
CameraSwitches activeCameraSwitches() {
    return {activeSettings.distanceCalculateEnabled, activeSettings.postureCalculateEnabled,
            activeSettings.attentionCalculateEnabled, activeSettings.fatigueCalculateEnabled};
}
