#pragma once
// The distance watcher: reminds when the person sits closer than distanceThreshold for
// kTooCloseSeconds and counts the day's too-close seconds.

#include "engine/FeatureWatcher.h"

class DistanceSenzo : public FeatureWatcher {
    Q_OBJECT
public:
    static constexpr int kTooCloseSeconds = 5;

    DistanceSenzo(ReminderSink& reminders, VoiceSink& voice, const ProgramClock& clock = systemProgramClock());

    // The distance in whole centimetres (-1 when not measured).
    void check(int cm);
    void resetPending() { m_pending = false; }
    void setTooCloseSeconds(int seconds) { m_tooCloseSeconds = seconds; }
    int tooCloseSeconds() const { return m_tooCloseSeconds; }
    void resetTooCloseSeconds() { m_tooCloseSeconds = 0; }
    bool pending() const { return m_pending; }

public slots:
    void onDistanceRemindTimeout() { endCooldown(); }

private:
    bool m_pending = false;
    qint64 m_pendingSince = 0;
    int m_tooCloseSeconds = 0;
};
