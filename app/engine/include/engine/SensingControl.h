#pragma once
// What the other parts ask of the sensing core (engine/SensingCore.h): the system side runs and
// stops the work time, lets the watchers forget their running timing and hides the reminders; the
// health report schedule reads today's work time and hides them before its notice.
//
// Both hold it by reference and outlive the core: the main window's shutdown deletes the core
// first, after the system side's subscriptions have ended, and deletes the system side and then
// the schedule with no event handled in between (TorvexSenzo::shutdown). So neither may call it on
// its own once the core is gone: not from its destructor, a timer or a queued signal.

class SensingControl {
public:
    virtual ~SensingControl() = default;

    // Display on (true) or off (false); off also ends the continuous work time.
    virtual void setWorkTimeRunning(bool run) = 0;
    // The distance, attention, posture and light watchers forget their running
    // bad-for-some-seconds timing.
    virtual void resetReminders() = 0;
    // true: the exposure notice alone; false: the rest, posture, distance and attention pop-ups,
    // the notices the core does not hold, then the fatigue pop-up.
    virtual void hideReminders(bool qualityNoticeOnly) = 0;
    virtual int workMinutesToday() const = 0;
};
