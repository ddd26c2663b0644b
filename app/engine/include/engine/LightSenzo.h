#pragma once
// The light watcher: shows the exposure notice when frames with nobody present stay too dark or
// covered for 10 seconds, then keeps quiet for 10 minutes.

#include <QObject>

#include "engine/Clocks.h"
#include "engine/ReminderCooldown.h"
#include "engine/ReminderSinks.h"

class LightSenzo : public QObject {
    Q_OBJECT
public:
    static constexpr int kBadSeconds = 10;
    static constexpr int kSnoozeMs = 600000;

    explicit LightSenzo(ReminderSink& reminders, const ProgramClock& clock = systemProgramClock());

    // Frame quality status: 0 accepted, -1 too dark, -2 lens covered.
    void check(int imageStatus);
    void resetPending() { m_pending = false; }
    void hideExposeInfoWgt();

    bool armed() const { return m_snooze.armed(); }
    bool pending() const { return m_pending; }

signals:
    void sigHideAllDlg(bool);

public slots:
    void onCameraLightRemindTimeout() { m_snooze.end(); }

private:
    ReminderSink& m_reminders;
    const ProgramClock& m_clock;
    bool m_pending = false;
    qint64 m_pendingSince = 0;
    ReminderCooldown m_snooze{m_clock, kSnoozeMs};
    bool m_noticeMade = false;
};
