#include "engine/TimeSenzo.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"

namespace {
// The program review runs the whole program and cannot wait the shortest break interval the
// settings keep (20 minutes): SENZO_TEST_BREAK_MINUTES, a whole number of minutes, stands in for
// workTimeDuration while it is set.
int breakMinutes() {
    const int test = qEnvironmentVariableIntValue("SENZO_TEST_BREAK_MINUTES");
    return test > 0 ? test : settings().activeSettings.workTimeDuration;
}
}  // namespace

TimeSenzo::TimeSenzo(ReminderSink& reminders, VoiceSink& voice) : m_reminders(reminders), m_voice(voice) {
    connect(&settings(), &Settings::activeSettingsChanged, this, &TimeSenzo::onSettingsChanged);
}

bool TimeSenzo::lockWanted() {
    const FeatureSettings& s = settings().activeSettings;
    return s.restCalculateEnabled && s.restLockEnabled && !s.doNotDisturb();
}

void TimeSenzo::check(int minutes) {
    if (!settings().activeSettings.restCalculateEnabled) return;
    const int duration = breakMinutes();
    // The settings never offer a duration of 0 or less; such a value never reminds.
    if (duration <= 0 || minutes == 0 || minutes % duration != 0) return;

    // The lock option shows the pop-up even when the pop-up is off or silenced for today.
    if (lockWanted() || (settings().activeSettings.restPopEnabled && settings().restPopAllowedToday)) {
        if (!m_popupMade) {
            m_popupMade = true;
            m_reminders.prepare(Reminder::Rest);
        }
        emit sigHideDlg(false);
        m_reminders.showRemind(Reminder::Rest, minutes);
    }
    if (settings().activeSettings.restVoiceEnabled && settings().restPopAllowedToday)
        m_voice.enqueue(VoicePrompt::Rest);
}

void TimeSenzo::hideRemindWgt() {
    if (m_popupMade) m_reminders.hide(Reminder::Rest);
}

void TimeSenzo::screenLocked(bool locked) { m_reminders.setScreenLocked(locked); }

void TimeSenzo::onSettingsChanged() {
    if (m_popupMade && !lockWanted()) m_reminders.endCountdown();
}
