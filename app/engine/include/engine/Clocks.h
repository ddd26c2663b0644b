#pragma once
// The two time sources of the sensing engine, injectable so that tests step time instead of
// sleeping.

#include <QDateTime>
#include <QtGlobal>
#include <functional>
#include <memory>

// A call the program clock makes later, once or at every interval. Destroying the handle cancels
// it, so a watcher's pending calls end with the watcher.
class ClockSchedule {
public:
    virtual ~ClockSchedule() = default;
    virtual bool active() const = 0;
    // Starts the full delay again from now, also after it has fired or been cancelled.
    virtual void rearm() = 0;
    virtual void cancel() = 0;
};

using ScheduleHandle = std::unique_ptr<ClockSchedule>;

// Monotonic milliseconds since the program started (never wall-clock or processor time).
class ProgramClock {
public:
    using Callback = std::function<void()>;

    virtual ~ProgramClock() = default;
    virtual qint64 elapsedMs() const = 0;

    // Calls back once, delayMs from now. Scheduling does not change what the clock reads, hence
    // const. The real clock runs the calls on the event loop of the thread that schedules them; a
    // stepped test clock runs them as it is stepped.
    virtual ScheduleHandle schedule(qint64 delayMs, Callback callback) const = 0;
    // Calls back every intervalMs from now until cancelled.
    virtual ScheduleHandle every(qint64 intervalMs, Callback callback) const = 0;

    // Whole seconds between two readings (integer division, as every rule compares them).
    static qint64 wholeSeconds(qint64 fromMs, qint64 toMs) { return (toMs - fromMs) / 1000; }
};

// Local date and time of day: slot indexes, the counted day, the day keys of the record files.
class LocalTimeSource {
public:
    virtual ~LocalTimeSource() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

// Process-wide real sources.
const ProgramClock& systemProgramClock();
const LocalTimeSource& systemLocalTime();
