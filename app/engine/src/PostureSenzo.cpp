/*
 * Watches posture samples in a sliding time window and reminds the user when one side's head or
 * shoulder tilt dominates it. A run of good samples clears the window early. Each reminder adds to
 * the day's bad-posture seconds and per-side tilt seconds, which can be loaded from a day record
 * and are zeroed by newDay(). clearWindow() resets only the window, not those day totals.
 */
#include "engine/PostureSenzo.h"

#include <algorithm>

#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "engine/DayRecord.h"

PostureSenzo::PostureSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock)
    : FeatureWatcher(Reminder::Posture, VoicePrompt::Posture, reminders, voice, clock) {
    // Bad-posture time for the first reminder is measured from construction.
    m_lastFireClock = now();
}

void PostureSenzo::countSample(int headClass, int shoulderClass, int delta) {
    if (headClass == 1)
        m_headLeftCount += delta;
    else if (headClass == 2)
        m_headRightCount += delta;
    if (shoulderClass == 1)
        m_shoulderLeftCount += delta;
    else if (shoulderClass == 2)
        m_shoulderRightCount += delta;
}

// Leaning forward adds to the day's bent-over count directly, without entering the window. A good
// sample needs head class 0 with shoulder 0 or -1. The first good sample starts the streak at 1,
// and reaching kGoodSamplesToClear clears the window.
void PostureSenzo::check(int headClass, int shoulderClass, bool leaningForward) {
    if (!settings().activeSettings.postureCalculateEnabled) return;
    if (leaningForward) ++m_bentOverCount;

    m_headClasses.push_back(headClass);
    m_shoulderClasses.push_back(shoulderClass);
    ++m_windowCount;
    countSample(headClass, shoulderClass, +1);
    const qint64 nowMs = now();
    m_times.push_back(nowMs);

    const bool good = headClass == 0 && (shoulderClass == 0 || shoulderClass == -1);
    if (!good) {
        m_goodStreak = 0;
        m_streakStarted = false;
    } else if (!m_streakStarted) {
        m_streakStarted = true;
        m_goodStreak = 1;
    } else if (++m_goodStreak >= kGoodSamplesToClear) {
        clearWindow();
        return;
    }
    m_lastHeadClass = headClass;

    const int level = settings().activeSettings.postureLevel;
    // Nothing is judged until the window spans postureLevel seconds. The threshold is the window
    // count times kWindowShare, truncated, so a window of 10 with a share of 0.6 needs 6 samples
    // on one side.
    if (ProgramClock::wholeSeconds(m_times.front(), nowMs) < level) return;
    const int threshold = static_cast<int>(m_windowCount * kWindowShare);
    if (threshold == 0) return;

    // Every side at or above the threshold gets its own reminder path, and the window then starts
    // over. Otherwise the oldest sample leaves, so the window slides.
    if (m_headLeftCount >= threshold || m_headRightCount >= threshold || m_shoulderLeftCount >= threshold ||
        m_shoulderRightCount >= threshold) {
        if (m_headLeftCount >= threshold) {
            m_lastHeadClass = 1;
            reminderPath(nowMs, Side::Head);
        }
        if (m_headRightCount >= threshold) {
            m_lastHeadClass = 2;
            reminderPath(nowMs, Side::Head);
        }
        if (m_shoulderLeftCount >= threshold) {
            m_lastShoulderClass = 1;
            reminderPath(nowMs, Side::Shoulder);
        }
        if (m_shoulderRightCount >= threshold) {
            m_lastShoulderClass = 2;
            reminderPath(nowMs, Side::Shoulder);
        }
        clearWindow();
        return;
    }

    countSample(m_headClasses.front(), m_shoulderClasses.front(), -1);
    --m_windowCount;
    m_headClasses.pop_front();
    m_shoulderClasses.pop_front();
    m_times.pop_front();
}

// Bad-posture seconds grow by the time since the last reminder, capped at the level. For example,
// 100 s since the last one at level 30 adds 30. A second side in the same frame adds 0, because
// the clock was just updated. Tilt seconds always grow by the full level.
void PostureSenzo::reminderPath(qint64 nowMs, Side side) {
    const int level = settings().activeSettings.postureLevel;
    m_badPostureSeconds +=
        static_cast<int>(std::min<qint64>(ProgramClock::wholeSeconds(m_lastFireClock, nowMs), level));
    m_lastFireClock = nowMs;
    if (side == Side::Head)
        m_headTiltSeconds[m_lastHeadClass] += level;
    else
        m_bodyTiltSeconds[m_lastShoulderClass] += level;

    remind(settings().posturePopAllowedToday, settings().activeSettings.postureVoiceEnabled,
           settings().activeSettings.posturePopEnabled, this, &PostureSenzo::onPostureRemindTimeout);
}

// The day totals and m_lastFireClock are left as they are.
void PostureSenzo::clearWindow() {
    m_windowCount = 0;
    m_headClasses.clear();
    m_shoulderClasses.clear();
    m_times.clear();
    m_headLeftCount = m_headRightCount = m_shoulderLeftCount = m_shoulderRightCount = 0;
    m_goodStreak = 0;
    m_streakStarted = false;
    m_lastHeadClass = -1;
}

void PostureSenzo::resetPending() {
    m_streakStarted = false;
    clearWindow();
}

// The bent-over count is restored from the record's bent-over time field.
void PostureSenzo::loadDayRecord(const DayRecord& record) {
    m_badPostureSeconds = record.postureBadTime;
    m_headTiltSeconds[1] = record.postureBadHeadLeftTime;
    m_headTiltSeconds[2] = record.postureBadHeadRightTime;
    m_bodyTiltSeconds[1] = record.postureBadBodyLeftTime;
    m_bodyTiltSeconds[2] = record.postureBadBodyRightTime;
    m_bentOverCount = record.postureBadBentOverTime;
}

// Restarting the fire clock keeps the new day's first reminder from counting time from the
// previous day.
void PostureSenzo::newDay() {
    m_headTiltSeconds[1] = m_headTiltSeconds[2] = 0;
    m_bodyTiltSeconds[1] = m_bodyTiltSeconds[2] = 0;
    m_bentOverCount = 0;
    m_badPostureSeconds = 0;
    m_lastFireClock = now();
}
