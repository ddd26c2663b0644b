#pragma once
// The rest trigger: at every whole multiple of the work-time duration of continuous work, the
// rest reminder (pop-up, with the screen-lock countdown when that option is on) and voice prompt.
// A lock countdown runs only while the user wants the lock: pausing the program, switching the
// rest reminder or its lock off, or "do not disturb" ends a running one without the lock.

#include <QObject>

#include "engine/ReminderSinks.h"

class TimeSenzo : public QObject {
    Q_OBJECT
public:
    TimeSenzo(ReminderSink& reminders, VoiceSink& voice);

    // Called once a minute with the continuous work minutes.
    void check(int minutes);
    // Hides the pop-up when it exists and is shown.
    void hideRemindWgt();
    // The session was locked (true) or unlocked.
    void screenLocked(bool locked);

signals:
    void sigHideDlg(bool);

private:
    // The rest reminder with its lock option on, and some reminder form on (not "do not disturb").
    static bool lockWanted();
    void onSettingsChanged();

    ReminderSink& m_reminders;
    VoiceSink& m_voice;
    bool m_popupMade = false;
};
