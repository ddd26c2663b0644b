#pragma once
// The rest trigger: at every whole multiple of the work-time duration of continuous work, the
// rest reminder (pop-up, with the screen-lock countdown when that option is on) and voice prompt.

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

signals:
    void sigHideDlg(bool);

private:
    ReminderSink& m_reminders;
    VoiceSink& m_voice;
    bool m_popupMade = false;
};
