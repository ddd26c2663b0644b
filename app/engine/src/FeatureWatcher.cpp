/*
 * Shared reminder plumbing for one feature: a popup created lazily, once, and an optional voice
 * prompt.
 */
#include "engine/FeatureWatcher.h"

FeatureWatcher::FeatureWatcher(Reminder reminder, VoicePrompt prompt, ReminderSink& reminders, VoiceSink& voice,
                               const ProgramClock& clock)
    : m_reminder(reminder), m_prompt(prompt), m_reminders(reminders), m_voice(voice), m_clock(clock) {}

void FeatureWatcher::hideRemindWgt() {
    // Nothing to hide before a popup has been prepared.
    if (m_popupMade) m_reminders.hide(m_reminder);
}

void FeatureWatcher::preparePopup() {
    // The flag ensures the sinks are asked to prepare this reminder only once.
    if (!m_popupMade) {
        m_popupMade = true;
        m_reminders.prepare(m_reminder);
    }
}

void FeatureWatcher::speakAndShow(bool voiceOn, bool popOn) {
    if (voiceOn) m_voice.enqueue(m_prompt);
    if (popOn) {
        preparePopup();
        // Signals with false before the reminder is shown.
        emit sigHideDlg(false);
        m_reminders.showRemind(m_reminder, 0);
    }
}
