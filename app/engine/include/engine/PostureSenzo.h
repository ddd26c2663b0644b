/*
 * Frames arrive through check(), which keeps a time-stamped window of head and shoulder classes
 * with running left and right counts, and sends the side at fault to reminderPath(). The day's
 * totals are read back by the accessors; after a reminder, the cooldown ends through
 * onPostureRemindTimeout().
 */
#pragma once
// The posture watcher: reminds when most samples of the last postureLevel seconds tilt the head
// or the shoulders the same way, and keeps the day's bad-posture totals.

#include <QMap>
#include <deque>

#include "engine/FeatureWatcher.h"

struct DayRecord;

class PostureSenzo : public FeatureWatcher {
    Q_OBJECT
public:
    // The share of the window's samples that must tilt one way before a side counts as bad.
    static constexpr double kWindowShare = 0.6;
    static constexpr int kGoodSamplesToClear = 3;

    PostureSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock = systemProgramClock());

    // Classes: -1 unknown, 0 upright/level, 1 left, 2 right.
    void check(int headClass, int shoulderClass, bool leaningForward);
    void clearWindow();
    void resetPending();
    void loadDayRecord(const DayRecord& record);
    void newDay();

    int badPostureSeconds() const { return m_badPostureSeconds; }
    QMap<int, int> headTiltSeconds() const { return m_headTiltSeconds; }
    QMap<int, int> bodyTiltSeconds() const { return m_bodyTiltSeconds; }
    int bentOverCount() const { return m_bentOverCount; }
    int windowCount() const { return m_windowCount; }

public slots:
    void onPostureRemindTimeout() { endCooldown(); }

private:
    enum class Side { Head, Shoulder };
    // Adds delta to the left and right counts of the sample's classes, keeping the counts in step
    // with the window as samples enter and leave.
    void countSample(int headClass, int shoulderClass, int delta);
    void reminderPath(qint64 nowMs, Side side);

    bool m_streakStarted = false;
    int m_lastHeadClass = -1;
    int m_lastShoulderClass = -1;
    qint64 m_lastFireClock = 0;
    int m_windowCount = 0;
    // Parallel deques: entry i of each holds one sample's head class, shoulder class and
    // program-clock time.
    std::deque<int> m_headClasses;
    std::deque<int> m_shoulderClasses;
    std::deque<qint64> m_times;
    int m_headLeftCount = 0;
    int m_headRightCount = 0;
    int m_shoulderLeftCount = 0;
    int m_shoulderRightCount = 0;
    int m_bentOverCount = 0;
    int m_goodStreak = 0;
    int m_badPostureSeconds = 0;
    // Keyed by class 1 (left) and 2 (right), both present from the start.
    QMap<int, int> m_headTiltSeconds{{1, 0}, {2, 0}};
    QMap<int, int> m_bodyTiltSeconds{{1, 0}, {2, 0}};
};
