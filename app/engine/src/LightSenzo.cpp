/*
 * Watches the camera's image status and raises an exposure notice when a bad status persists.
 * Nothing happens while the snooze is unarmed. After a notice is shown, the snooze is started
 * again.
 */
#include "engine/LightSenzo.h"

LightSenzo::LightSenzo(ReminderSink& reminders, const ProgramClock& clock) : m_reminders(reminders), m_clock(clock) {}

// A negative status first starts a timer. The notice appears only after kBadSeconds of continuous
// negative status, and any non-negative status cancels it. A status of -2 selects the notice's
// variant through a boolean.
void LightSenzo::check(int imageStatus) {
    if (!m_snooze.armed()) return;
    if (!m_noticeMade) {
        m_noticeMade = true;
        m_reminders.prepare(Reminder::Exposure);
    }
    if (imageStatus >= 0) {
        m_pending = false;
        m_reminders.hide(Reminder::Exposure);
        return;
    }
    const qint64 nowMs = m_clock.elapsedMs();
    if (!m_pending) {
        m_pendingSince = nowMs;
        m_pending = true;
        return;
    }
    if (ProgramClock::wholeSeconds(m_pendingSince, nowMs) < kBadSeconds) return;

    m_pending = false;
    emit sigHideAllDlg(true);
    m_reminders.showExposeInfo(imageStatus == -2);
    m_snooze.start(this, &LightSenzo::onCameraLightRemindTimeout);
}

void LightSenzo::hideExposeInfoWgt() {
    if (m_noticeMade) m_reminders.hide(Reminder::Exposure);
}
