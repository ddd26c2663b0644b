#include "engine/Clocks.h"

#include <QObject>
#include <QTimerEvent>
#include <chrono>
#include <limits>
#include <utility>

namespace {

// A schedule on the event loop of the thread that made it (Qt's timers belong to one thread).
// Precise: Qt's default coarse timers may fire up to 5 % early, and a reminder promised for 6 s
// would go after 5.7 s.
class EventLoopSchedule final : public QObject, public ClockSchedule {
public:
    EventLoopSchedule(qint64 intervalMs, bool repeating, ProgramClock::Callback callback)
        : m_intervalMs(static_cast<int>(qBound<qint64>(0, intervalMs, std::numeric_limits<int>::max()))),
          m_repeating(repeating),
          m_callback(std::move(callback)) {
        rearm();
    }
    ~EventLoopSchedule() override { cancel(); }

    bool active() const override { return m_timerId != 0; }
    void rearm() override {
        cancel();
        m_timerId = startTimer(m_intervalMs, Qt::PreciseTimer);
    }
    void cancel() override {
        if (m_timerId != 0) killTimer(std::exchange(m_timerId, 0));
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() != m_timerId) return;
        if (!m_repeating) cancel();
        m_callback();
    }

private:
    int m_intervalMs;
    bool m_repeating;
    ProgramClock::Callback m_callback;
    int m_timerId = 0;
};

using Steady = std::chrono::steady_clock;

// Taken when the library is loaded, which is at program start.
const Steady::time_point kProgramStart = Steady::now();

class SteadyProgramClock final : public ProgramClock {
public:
    qint64 elapsedMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - kProgramStart).count();
    }
    ScheduleHandle schedule(qint64 delayMs, Callback callback) const override {
        return std::make_unique<EventLoopSchedule>(delayMs, false, std::move(callback));
    }
    ScheduleHandle every(qint64 intervalMs, Callback callback) const override {
        return std::make_unique<EventLoopSchedule>(intervalMs, true, std::move(callback));
    }
};

class SystemLocalTime final : public LocalTimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace

const ProgramClock& systemProgramClock() {
    static const SteadyProgramClock clock;
    return clock;
}

const LocalTimeSource& systemLocalTime() {
    static const SystemLocalTime source;
    return source;
}
