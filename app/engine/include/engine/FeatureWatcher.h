#pragma once
// What the distance, posture, attention and fatigue watchers share: the sinks, the reminder
// window made on first use, and the reminder path with its cooldown (kCooldownMs) on the program
// clock.

#include <QObject>

#include "engine/Clocks.h"
#include "engine/ReminderCooldown.h"
#include "engine/ReminderSinks.h"

class FeatureWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kCooldownMs = 30000;

    bool armed() const { return m_cooldown.armed(); }

    // Hides the pop-up when it exists and is shown.
    void hideRemindWgt();

signals:
    // Emitted with false right before the pop-up shows.
    void sigHideDlg(bool);

protected:
    FeatureWatcher(Reminder reminder, VoicePrompt prompt, ReminderSink& reminders, VoiceSink& voice,
                   const ProgramClock& clock);

    qint64 now() const { return m_clock.elapsedMs(); }
    void preparePopup();
    ReminderSink& reminders() { return m_reminders; }

    // Nothing unless allowed today and armed; then the voice prompt and the pop-up, each by its
    // own switch; then disarm until the cooldown ends, when the clock calls the receiver's slot.
    template <typename Receiver, typename Slot>
    void remind(bool allowedToday, bool voiceOn, bool popOn, Receiver* receiver, Slot slot) {
        if (!allowedToday || !m_cooldown.armed()) return;
        speakAndShow(voiceOn, popOn);
        m_cooldown.start(receiver, slot);
    }

    void endCooldown() { m_cooldown.end(); }

private:
    void speakAndShow(bool voiceOn, bool popOn);

    Reminder m_reminder;
    VoicePrompt m_prompt;
    ReminderSink& m_reminders;
    VoiceSink& m_voice;
    const ProgramClock& m_clock;
    ReminderCooldown m_cooldown{m_clock, kCooldownMs};
    bool m_popupMade = false;
};
