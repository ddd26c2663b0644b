#pragma once
// The two time sources of the sensing engine, injectable so that tests step time instead of
// sleeping.

#include <QDateTime>
#include <QtGlobal>

// Monotonic milliseconds since the program started (never wall-clock or processor time).
class ProgramClock {
public:
    virtual ~ProgramClock() = default;
    virtual qint64 elapsedMs() const = 0;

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
