/*
 * Tracks continuous too-close periods at the screen, adding a fixed block of seconds to the day
 * total and raising a reminder for each completed period.
 */
#include "engine/DistanceSenzo.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"

DistanceSenzo::DistanceSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock)
    : FeatureWatcher(Reminder::Distance, VoicePrompt::Distance, reminders, voice, clock) {}

void DistanceSenzo::check(int cm) {
    // Unmeasured samples neither end nor extend a too-close period.
    if (!settings().activeSettings.distanceCalculateEnabled || cm <= 0) return;

    // Any sample at or beyond the threshold ends the pending period. It also makes sure the popup
    // exists and closes a reminder still on screen.
    if (cm >= settings().activeSettings.distanceThreshold) {
        m_pending = false;
        preparePopup();
        reminders().closeIfVisible(Reminder::Distance);
        return;
    }

    const qint64 nowMs = now();
    // The period starts at the first close sample after an interruption.
    if (!m_pending) {
        m_pendingSince = nowMs;
        m_pending = true;
    }
    if (ProgramClock::wholeSeconds(m_pendingSince, nowMs) < kTooCloseSeconds) return;

    // Clearing the flag makes the next close sample start a new period, so continuous closeness
    // adds one block per kTooCloseSeconds.
    m_pending = false;
    m_tooCloseSeconds += kTooCloseSeconds;
    remind(settings().distancePopAllowedToday, settings().activeSettings.distanceVoiceEnabled,
           settings().activeSettings.distancePopEnabled, this, &DistanceSenzo::onDistanceRemindTimeout);
}
