#pragma once
// The battery and external-monitor snoozes share snoozeInForce (core/SettingsStore.h); these
// flags say which of them holds and what each side must check before it restores. GUI thread
// only.

extern bool onACPower;                 // the machine runs on mains (true at start)
extern bool batterySnoozeActive;       // the power processor started a snooze
extern bool monitorSnoozeActive;       // the screen manager started a snooze
extern bool externalMonitorConnected;  // the screen manager counts more than one monitor

// Fills adultSnoozedSettings and childSnoozedSettings from the two profiles (the camera features
// off, everything else kept). The one way both snoozes build them.
void buildSnoozedSettings();

// The four camera switches (distance, posture, attention, fatigue) of activeSettings.
struct CameraSwitches {
    bool distance = false;
    bool posture = false;
    bool attention = false;
    bool fatigue = false;
    bool any() const { return distance || posture || attention || fatigue; }
};
CameraSwitches activeCameraSwitches();
