#include "engine/FatigueSenzo.h"

#include "core/FeatureSettings.h"
#include "core/SettingsStore.h"

FatigueSenzo::FatigueSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock)
    : FeatureWatcher(Reminder::Fatigue, VoicePrompt::Fatigue, reminders, voice, clock) {}

void FatigueSenzo::FatigueRemindWgtShow() {
    remind(fatiguePopAllowedToday, activeSettings.fatigueVoiceEnabled, activeSettings.fatiguePopEnabled, this,
           &FatigueSenzo::FatigueRemindWgtTimeout);
}
