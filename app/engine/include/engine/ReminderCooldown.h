#pragma once
// The armed flag of a watcher and the program-clock schedule that re-arms it.

#include "engine/Clocks.h"

class ReminderCooldown {
public:
    ReminderCooldown(const ProgramClock& clock, int intervalMs) : m_clock(clock), m_intervalMs(intervalMs) {}

    bool armed() const { return m_armed; }
    int intervalMs() const { return m_intervalMs; }

    // Disarms and (re)starts the cooldown; when it ends, the receiver's slot runs, which is
    // expected to call end().
    template <typename Receiver, typename Slot>
    void start(Receiver* receiver, Slot slot) {
        if (!m_end) m_end = m_clock.schedule(m_intervalMs, [receiver, slot] { (receiver->*slot)(); });
        m_armed = false;
        m_end->rearm();
    }

    // Cancels the pending end if any and re-arms.
    void end();

private:
    const ProgramClock& m_clock;
    int m_intervalMs;
    bool m_armed = true;
    ScheduleHandle m_end;
};
