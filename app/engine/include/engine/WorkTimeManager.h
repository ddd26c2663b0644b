#pragma once
// The one-second ticker: the day's work time, the continuous work time since the last break, the
// seconds present while distance or posture detection was on, and the minute, record-writing and
// date-change signals.

#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTime>

#include "engine/Clocks.h"

class WorkTimeManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 1000;
    static constexpr int kLongLockSeconds = 1200;
    static constexpr int kRecordWriteTicks = 120;

    explicit WorkTimeManager(const ProgramClock& clock = systemProgramClock(),
                             const LocalTimeSource& local = systemLocalTime(), QObject* parent = nullptr);

    void start();
    void stop();
    void setTimerStopped(bool stopped);
    // Display on (true) or off (false); off also ends the continuous work time.
    void setRunning(bool displayOn);
    void setPresence(bool present) { m_presence = present; }

    int continuousMinutes() const { return m_continuousSeconds / 60; }
    int totalMinutes() const { return m_totalSeconds / 60; }
    int continuousSeconds() const { return m_continuousSeconds; }
    int totalSeconds() const { return m_totalSeconds; }
    int distanceSeconds() const { return m_distanceSeconds; }
    int postureSeconds() const { return m_postureSeconds; }
    QDate date() const { return m_date; }
    QList<QPair<QTime, QTime>> segments() const { return m_segments; }
    bool ticking() const { return m_tick->active(); }

    void addRestoredTime(int minutes, int distanceSeconds, int postureSeconds);
    void newDay();

signals:
    void SigOneMinute();
    void SigFiveMinutes();
    void SigDateChanged();
    void SigUpdateStatus();

public slots:
    void onSigComputerLocked(bool locked);
    void onWorkTimerOut();

private:
    const ProgramClock& m_clock;
    const LocalTimeSource& m_local;
    int m_continuousSeconds = 0;
    int m_totalSeconds = 0;
    int m_distanceSeconds = 0;
    int m_postureSeconds = 0;
    bool m_presence = false;
    ScheduleHandle m_tick;
    QList<QPair<QTime, QTime>> m_segments;
    qint64 m_lockClock = 0;
    QDate m_date;
};
