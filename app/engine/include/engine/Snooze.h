#pragma once
// The snooze of the camera features (distance, posture, attention, fatigue) and its two causes:
// the machine running on battery and an external monitor. Either cause, when the user allows it
// (snoozeUnplugin, snoozeExMonitor) and a camera feature is on, switches the active settings to
// the snoozed variant of the profile and the features off; the rest reminder is never touched.
// Both causes share snoozeInForce (core/SettingsStore.h): a cause that goes ends the snooze only
// when the other one does not still justify it, and a restore ends it whichever cause started it.
// The power processor and the screen manager tell the controller what they see and show their
// notices; the controller decides. GUI thread only.

extern bool onACPower;                 // the machine runs on mains (true at start)
extern bool batterySnoozeActive;       // the battery started a snooze
extern bool monitorSnoozeActive;       // an external monitor started a snooze
extern bool externalMonitorConnected;  // more than one monitor is counted

// Fills adultSnoozedSettings and childSnoozedSettings from the two profiles (the camera features
// off, everything else kept). The one way both causes build them.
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

enum class SnoozeCause { Battery, ExternalMonitor };

// How a cause's side tells its listeners (the settings page, the companion channel): through its
// own signals.
class SnoozeSide {
public:
    virtual ~SnoozeSide() = default;
    // One signal per feature that was on, in the order distance, posture, attention, fatigue.
    virtual void switchFeaturesOff(const CameraSwitches& on) = 0;
    virtual void announceRestored() = 0;
    virtual void announceSwitchStatus() = 0;
};

class SnoozeController {
public:
    enum class Start { NotAllowed, NothingOn, Started };

    SnoozeController(SnoozeCause cause, SnoozeSide& side) : m_cause(cause), m_side(side) {}

    // The cause is there or gone (battery: onACPower; monitor: externalMonitorConnected).
    void setCausePresent(bool present);
    // The user switched this cause's snooze on or off; off withdraws the cause.
    void permissionChanged();
    // The cause appeared. Not allowed: this cause no longer holds a snooze, and the shared one
    // ends unless the other cause holds it (nothing is restored). No camera feature on: nothing.
    // Otherwise the snooze starts: the snoozed variants built, the features that were on switched
    // off, the switch status announced; switchedOff() names them.
    Start start();
    // Whether the snooze may end as this cause goes: in force, and the other cause does not
    // justify it (battery: no external monitor; monitor: on mains).
    bool mayEnd() const;
    // Ends the shared snooze, whichever cause started it: the mode's profile is active again;
    // restored, then the switch status, announced.
    void restore();

    const CameraSwitches& switchedOff() const { return m_switchedOff; }

private:
    bool allowed() const;
    bool& active() const;
    bool otherActive() const;

    SnoozeCause m_cause;
    SnoozeSide& m_side;
    CameraSwitches m_switchedOff;
};
