#pragma once
// A timer of a window's timed steps on the program clock: started, restarted, stopped and asked
// as a QTimer is, so a stepped clock in the tests moves it with everything else on that clock.

#include <functional>
#include <utility>

#include "engine/Clocks.h"

class ClockTimer {
public:
    enum class Kind { Once, Repeating };

    // `clock` outlives the timer; `timeout` runs on the clock's calls.
    ClockTimer(const ProgramClock& clock, int intervalMs, Kind kind, std::function<void()> timeout)
        : m_clock(clock), m_intervalMs(intervalMs), m_kind(kind), m_timeout(std::move(timeout)) {}
    ClockTimer(const ClockTimer&) = delete;
    ClockTimer& operator=(const ClockTimer&) = delete;

    // (Re)starts the full interval from now.
    void start() { start(m_intervalMs); }
    void start(int intervalMs) {
        // The handle is kept and re-armed where it can be: the call may come from the timeout.
        if (m_schedule && intervalMs == m_intervalMs) {
            m_schedule->rearm();
            return;
        }
        m_intervalMs = intervalMs;
        auto call = [this] { m_timeout(); };
        m_schedule = m_kind == Kind::Once ? m_clock.schedule(intervalMs, call) : m_clock.every(intervalMs, call);
    }
    void stop() {
        if (m_schedule) m_schedule->cancel();
    }

    bool isActive() const { return m_schedule && m_schedule->active(); }
    bool isSingleShot() const { return m_kind == Kind::Once; }
    int interval() const { return m_intervalMs; }

private:
    const ProgramClock& m_clock;
    int m_intervalMs;
    Kind m_kind;
    std::function<void()> m_timeout;
    ScheduleHandle m_schedule;
};
