#include "engine/FatigueSenzo.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"

FatigueSenzo::FatigueSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock)
    : FeatureWatcher(Reminder::Fatigue, VoicePrompt::Fatigue, reminders, voice, clock) {}

// Raises the fatigue reminder, gated by today's popup allowance and the voice and popup settings.
// The timeout slot is passed along for remind.
void FatigueSenzo::FatigueRemindWgtShow() {
    remind(settings().fatiguePopAllowedToday, settings().activeSettings.fatigueVoiceEnabled,
           settings().activeSettings.fatiguePopEnabled, this, &FatigueSenzo::FatigueRemindWgtTimeout);
}
