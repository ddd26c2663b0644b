/*
 * Counts work time in ticks of the program clock. Each tick adds to the continuous and total
 * seconds, and to the posture and distance seconds while someone is present and that feature is
 * on. It then emits the day, minute and record-write signals. Continuous time resets when the
 * display goes off, after a long lock, and on newDay().
 */
#include "engine/WorkTimeManager.h"

#include "core/Settings.h"

WorkTimeManager::WorkTimeManager(const ProgramClock& clock, const LocalTimeSource& local, QObject* parent)
    : QObject(parent),
      m_clock(clock),
      m_local(local),
      m_tick(clock.every(kTickMs, [this] { onWorkTimerOut(); })),
      m_date(local.today()) {
    // Keeps the repeating schedule from ticking before start().
    m_tick->cancel();  // ticks from start()
}

void WorkTimeManager::start() {
    // A tick that is already running is left as it is when start() is called again.
    if (!m_tick->active()) m_tick->rearm();
}

void WorkTimeManager::stop() { m_tick->cancel(); }

void WorkTimeManager::setTimerStopped(bool stopped) {
    if (stopped)
        stop();
    else
        start();
}

void WorkTimeManager::setRunning(bool displayOn) {
    setTimerStopped(!displayOn);
    if (!displayOn) m_continuousSeconds = 0;
}

void WorkTimeManager::onSigComputerLocked(bool locked) {
    setTimerStopped(locked);
    if (locked) {
        m_lockClock = m_clock.elapsedMs();
    } else if (ProgramClock::wholeSeconds(m_lockClock, m_clock.elapsedMs()) > kLongLockSeconds) {
        m_continuousSeconds = 0;
    }
}

void WorkTimeManager::addRestoredTime(int minutes, int distanceSeconds, int postureSeconds) {
    // Restored minutes add a multiple of 60, so the minute signal stays on whole minutes.
    m_totalSeconds += minutes * 60;
    m_distanceSeconds += distanceSeconds;
    m_postureSeconds += postureSeconds;
}

void WorkTimeManager::newDay() {
    m_date = m_local.today();
    m_continuousSeconds = 0;
    m_totalSeconds = 0;
    m_distanceSeconds = 0;
    m_postureSeconds = 0;
}

void WorkTimeManager::onWorkTimerOut() {
    ++m_continuousSeconds;
    ++m_totalSeconds;
    if (m_presence && settings().activeSettings.postureCalculateEnabled) ++m_postureSeconds;
    if (settings().activeSettings.distanceCalculateEnabled && m_presence) ++m_distanceSeconds;
    // Repeats every tick until the handler has called newDay(). A clock set back to an earlier
    // date starts no new day: the statistics keep their own date until the clock passes it.
    if (m_local.today() > m_date) emit SigDateChanged();
    if (m_totalSeconds % 60 == 0) emit SigOneMinute();
    if (m_totalSeconds % kRecordWriteTicks == 0) emit SigFiveMinutes();
}
