#pragma once
// The watchers' way to the real reminder windows and the voice player. Each window is made
// hidden and without a parent when its watcher first needs it, and is owned here: the main window
// creates the adapter before the watchers and deletes it right after the last of them, so the
// windows end with their watchers.

#include <memory>

#include "engine/Clocks.h"
#include "engine/ReminderSinks.h"

class AttentionRemindWgt;
class DistanceRemindWgt;
class ExposeInfoWgt;
class FatigueRemindWgt;
class PostureRemindWgt;
class QWidget;
class RemindPopupBase;
class RestRemindWgt;

class ReminderSinkAdapter : public ReminderSink, public VoiceSink {
public:
    // The windows' hide timers and countdown run on `clock`, which outlives the adapter.
    explicit ReminderSinkAdapter(const ProgramClock& clock = systemProgramClock());
    ~ReminderSinkAdapter() override;

    void prepare(Reminder reminder) override;
    // Exposure has its own call (showExposeInfo); showRemind ignores it.
    void showRemind(Reminder reminder, int workMinutes) override;
    void closeIfVisible(Reminder reminder) override;
    // A plain hide; the rest reminder steps aside (RestRemindWgt::stepAside).
    void hide(Reminder reminder) override;
    void showExposeInfo(bool lensCovered) override;
    void endCountdown() override;
    // Kept for a rest reminder made later too.
    void setScreenLocked(bool locked) override;
    void enqueue(VoicePrompt prompt) override;
    void playNext() override;

    // The reminder's window, null until prepared.
    QWidget* window(Reminder reminder) const;

private:
    RemindPopupBase* popup(Reminder reminder) const;
    template <typename Window>
    void makeOnce(std::unique_ptr<Window>& window);

    const ProgramClock& m_clock;
    bool m_screenLocked = false;

    std::unique_ptr<RestRemindWgt> m_rest;
    std::unique_ptr<DistanceRemindWgt> m_distance;
    std::unique_ptr<PostureRemindWgt> m_posture;
    std::unique_ptr<AttentionRemindWgt> m_attention;
    std::unique_ptr<FatigueRemindWgt> m_fatigue;
    std::unique_ptr<ExposeInfoWgt> m_expose;
};
