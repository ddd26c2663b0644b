#pragma once
// How the watchers reach the reminder windows and the voice player. The program connects these
// to the pop-up windows and VoicePlayer; tests use recording fakes.

enum class Reminder { Rest, Distance, Posture, Attention, Fatigue, Exposure };

// Numbers of the voice prompts.
enum class VoicePrompt { Rest = 1, Distance = 2, Posture = 3, Attention = 4, Fatigue = 5 };

class ReminderSink {
public:
    virtual ~ReminderSink() = default;
    // Makes the reminder's window, hidden; called once per watcher before any other use.
    virtual void prepare(Reminder reminder) = 0;
    // The window's showRemind; workMinutes is the continuous work time, used by Rest only.
    virtual void showRemind(Reminder reminder, int workMinutes) = 0;
    // The window's close action (stop its hide timer, hide), only when it is visible.
    virtual void closeIfVisible(Reminder reminder) = 0;
    // Hides the window when it is shown.
    virtual void hide(Reminder reminder) = 0;
    // The exposure notice: covered-lens variant when lensCovered, too-dark variant otherwise.
    virtual void showExposeInfo(bool lensCovered) = 0;
    // Ends the rest reminder's running lock countdown, if any, without its lock: its window goes.
    virtual void endCountdown() = 0;
    // The session was locked (true) or unlocked: while it is locked, a running lock countdown
    // stays under the screen locker and locks nothing more.
    virtual void setScreenLocked(bool locked) = 0;
};

class VoiceSink {
public:
    virtual ~VoiceSink() = default;
    virtual void enqueue(VoicePrompt prompt) = 0;
    // One tick of the player: with a person present, the next queued prompt may play.
    virtual void playNext() = 0;
};
