#pragma once
// How long a page was open, for the "seconds the page was open" telemetry values. Measured on the
// monotonic program clock, so a view across midnight or a clock change still reads its real length.

#include "engine/Clocks.h"

class OpenTimeMeter {
public:
    explicit OpenTimeMeter(const ProgramClock& clock = systemProgramClock()) : m_clock(clock) {}

    // Takes a reading; a running measurement starts again from now.
    void start() {
        m_startedMs = m_clock.elapsedMs();
        m_measuring = true;
    }
    // Ends the measurement; the meter is then not measuring until the next start.
    void stop() { m_measuring = false; }

    bool isMeasuring() const { return m_measuring; }
    // Whole seconds since start; 0 while not measuring.
    int seconds() const {
        if (!m_measuring) return 0;
        return static_cast<int>(ProgramClock::wholeSeconds(m_startedMs, m_clock.elapsedMs()));
    }

private:
    const ProgramClock& m_clock;
    qint64 m_startedMs = 0;
    bool m_measuring = false;
};
