#pragma once
// The snooze of the camera features (distance, posture, attention, fatigue) and its two causes:
// the machine running on battery and an external monitor. Either cause, when the user allows it
// (snoozeUnplugin, snoozeExMonitor) and a camera feature is on, switches the active settings to
// the snoozed variant of the profile, which holds those features off; the rest reminder is never
// touched. The snooze changes nothing the user chose: the profile stays as it is (and takes the
// user's edits while the snooze lasts), so its end brings back the profile as the user left it.
// One SnoozeController holds the state of both causes; the shared in-force flag is snoozeInForce
// of the settings object (core/Settings.h), which builds the snoozed variants
// (Settings::buildSnoozedSettings) and selects the active settings, and which only the controller
// sets. A cause that goes ends the snooze only when the other one does not still
// justify it, and a restore ends it whichever cause started it. The power processor and the
// screen manager tell their cause what they see and show their notices; the controller decides.
// GUI thread only.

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

    // One cause of the snooze, as its side sees it.
    class Cause {
    public:
        Cause(const Cause&) = delete;
        Cause& operator=(const Cause&) = delete;

        // Who announces this cause's changes; without a side nobody hears them. A side that goes
        // lets go only of itself, so a successor made before it went keeps the cause.
        void setSide(SnoozeSide& side) { m_side = &side; }
        void releaseSide(const SnoozeSide& side) {
            if (m_side == &side) m_side = nullptr;
        }

        // The cause is there or gone (battery: onACPower; monitor: externalMonitorConnected).
        void setCausePresent(bool present);
        // The user switched this cause's snooze on or off; off withdraws the cause.
        void permissionChanged();
        // The cause appeared. Not allowed: this cause no longer holds a snooze, and the shared one
        // ends unless the other cause holds it (nothing is restored). No camera feature on:
        // nothing. Otherwise the snooze starts: the snoozed variants built and the active one
        // selected, the features that were on announced as switched off, then the switch status;
        // switchedOff() names them.
        Start start();
        // Whether the snooze may end as this cause goes: in force, and the other cause does not
        // justify it (battery: no external monitor; monitor: on mains).
        bool mayEnd() const;
        // Ends the shared snooze, whichever cause started it: the mode's profile is active again;
        // restored, then the switch status, announced.
        void restore();

        const CameraSwitches& switchedOff() const { return m_switchedOff; }

    private:
        friend class SnoozeController;
        Cause(SnoozeController& owner, SnoozeCause cause) : m_owner(owner), m_cause(cause) {}

        bool allowed() const;
        bool& active() const;
        const Cause& other() const;

        SnoozeController& m_owner;
        SnoozeCause m_cause;
        SnoozeSide* m_side = nullptr;
        CameraSwitches m_switchedOff;
    };

    SnoozeController() = default;
    SnoozeController(const SnoozeController&) = delete;
    SnoozeController& operator=(const SnoozeController&) = delete;

    Cause& battery() { return m_battery; }
    Cause& externalMonitor() { return m_monitor; }

    bool onACPower() const { return m_onACPower; }
    bool batterySnoozeActive() const { return m_batterySnoozeActive; }
    bool monitorSnoozeActive() const { return m_monitorSnoozeActive; }
    bool externalMonitorConnected() const { return m_externalMonitorConnected; }

private:
    bool m_onACPower = true;                  // the machine runs on mains
    bool m_batterySnoozeActive = false;       // the battery started a snooze
    bool m_monitorSnoozeActive = false;       // an external monitor started a snooze
    bool m_externalMonitorConnected = false;  // more than one monitor is counted
    Cause m_battery{*this, SnoozeCause::Battery};
    Cause m_monitor{*this, SnoozeCause::ExternalMonitor};
};
