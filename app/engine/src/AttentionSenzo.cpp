/*
 * Reminds the user when the head yaw stays out of range for too long: while attention checking is
 * enabled, each check with yaw outside ±kMaxYawDegrees keeps a pending period running. Once that
 * period has lasted attentionLevel whole seconds, remind() is called with today's pop-up allowance
 * and the voice and pop-up settings. Any attentive check ends the period, so only an unbroken run
 * of inattentive checks leads to a reminder.
 */
#include "engine/AttentionSenzo.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"

AttentionSenzo::AttentionSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock)
    : FeatureWatcher(Reminder::Attention, VoicePrompt::Attention, reminders, voice, clock) {}

// Only the first angle is checked, as yaw, and both bounds are inclusive, so a yaw of exactly
// kMaxYawDegrees still counts as attentive.
bool AttentionSenzo::isAttentive(const float (&headPose)[3]) {
    return headPose[0] >= -kMaxYawDegrees && headPose[0] <= kMaxYawDegrees;
}

void AttentionSenzo::check(const float (&headPose)[3]) {
    if (!settings().activeSettings.attentionCalculateEnabled) return;
    if (isAttentive(headPose)) {
        m_pending = false;
        return;
    }
    const qint64 nowMs = now();
    // The start time is taken only on the first inattentive check of a run, so later checks
    // measure from that same moment.
    if (!m_pending) {
        m_pendingSince = nowMs;
        m_pending = true;
    }
    if (ProgramClock::wholeSeconds(m_pendingSince, nowMs) < settings().activeSettings.attentionLevel) return;

    // The pending flag is cleared before reminding, so the next reminder needs another full
    // attentionLevel period of looking away.
    m_pending = false;
    remind(settings().attentionPopAllowedToday, settings().activeSettings.attentionVoiceEnabled,
           settings().activeSettings.attentionPopEnabled, this, &AttentionSenzo::onAttentionRemindTimeout);
}
