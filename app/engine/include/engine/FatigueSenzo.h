#pragma once
// The fatigue watcher: the fatigue statistics ask for the reminder with every score above the
// user's level (FatigueStatistics::sigFatigueRemindWgtShow); the watcher reminds when allowed
// today and armed, then waits out the cooldown (FeatureWatcher::kCooldownMs).

#include "engine/FeatureWatcher.h"

class FatigueSenzo : public FeatureWatcher {
    Q_OBJECT
public:
    FatigueSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock = systemProgramClock());

public slots:
    // The statistics' request. The fatigue switch is not tested here: the statistics ask for
    // nothing while fatigue is off.
    void FatigueRemindWgtShow();
    // The cooldown's end: armed again.
    void FatigueRemindWgtTimeout() { endCooldown(); }
};
