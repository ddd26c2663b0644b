#pragma once
// The attention watcher: reminds when the head stays turned away for the attention level.

#include "engine/FeatureWatcher.h"
#include "engine/MonitorStatistics.h"

class AttentionSenzo : public FeatureWatcher {
    Q_OBJECT
public:
    // The statistics' rule of looking away: the reminder and the day's grades never disagree.
    static constexpr float kMaxYawDegrees = AttentionStatistics::kAttentiveYawDegrees;

    AttentionSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock = systemProgramClock());

    // Head pose angles in degrees; the first is the left-right turn.
    void check(const float (&headPose)[3]);
    static bool isAttentive(const float (&headPose)[3]);
    void resetPending() { m_pending = false; }
    bool pending() const { return m_pending; }

public slots:
    void onAttentionRemindTimeout() { endCooldown(); }

private:
    bool m_pending = false;
    qint64 m_pendingSince = 0;
};
