#pragma once
// Small parts of the guide flows: the camera feature switches the first-run consent sets, and
// the wait for a first-run window to finish.

class QEventLoop;

// Distance, posture and fatigue (detection and pop-up) on or off in the active record and both
// profiles; in the child profile also their voice and all three attention switches, and in the
// active record the same while the child mode is on. Then every setting is stored. The snoozed
// records, the rest switches and the adult profile's voice and attention switches stay.
void setCameraFeatureSwitches(bool on);

// A flag that a flow waits for. The wait runs a nested event loop: the flag is tested before the
// loop starts and the loop ends from set(), so a finish that came first never hangs the wait and
// no processor spins meanwhile.
class FlagWait {
public:
    bool isSet() const { return m_set; }
    // Sets the flag and ends a running wait.
    void set();
    // Returns when the flag is set (at once when it already is).
    void wait();

private:
    bool m_set = false;
    QEventLoop* m_loop = nullptr;
};
