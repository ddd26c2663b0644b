#pragma once
// Test doubles of the sensing engine: a stepped clock, recording reminder/voice sinks, a frame
// with a person and the per-test reset of the settings the watchers read.

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "core/FeatureSettings.h"
#include "core/SettingsStore.h"
#include "engine/Clocks.h"
#include "engine/FrameResult.h"
#include "engine/ReminderSinks.h"

// Program clock and local time moving together.
struct FakeClock : ProgramClock, LocalTimeSource {
    qint64 ms = 0;
    QDateTime local{QDate(2024, 3, 7), QTime(10, 0, 0)};

    qint64 elapsedMs() const override { return ms; }
    QDateTime now() const override { return local; }
    void advanceMs(qint64 delta) {
        ms += delta;
        local = local.addMSecs(delta);
    }
    void advanceSeconds(int seconds) { advanceMs(seconds * 1000LL); }
};

using Events = std::vector<std::string>;

struct RecordingSinks : ReminderSink, VoiceSink {
    Events events;

    static std::string name(Reminder reminder) {
        switch (reminder) {
        case Reminder::Rest: return "Rest";
        case Reminder::Distance: return "Distance";
        case Reminder::Posture: return "Posture";
        case Reminder::Attention: return "Attention";
        case Reminder::Fatigue: return "Fatigue";
        case Reminder::Exposure: return "Exposure";
        }
        return "?";
    }
    void prepare(Reminder r) override { events.push_back("make " + name(r)); }
    void showRemind(Reminder r, int minutes) override {
        events.push_back("show " + name(r) + (r == Reminder::Rest ? " " + std::to_string(minutes) : ""));
    }
    void closeIfVisible(Reminder r) override { events.push_back("close " + name(r)); }
    void hide(Reminder r) override { events.push_back("hide " + name(r)); }
    void showExposeInfo(bool covered) override { events.push_back(covered ? "expose covered" : "expose dark"); }
    void enqueue(VoicePrompt prompt) override { events.push_back("voice " + std::to_string(static_cast<int>(prompt))); }
    void playNext() override { events.push_back("voice tick"); }

    // Records the watcher's hide-dialog signal in the same list.
    template <typename Watcher, typename Signal>
    void listen(Watcher& watcher, Signal signal, const std::string& label) {
        QObject::connect(&watcher, signal,
                         [this, label](bool value) { events.push_back(label + (value ? " true" : " false")); });
    }

    Events take() { return std::exchange(events, {}); }
};

// Fires a watcher's cooldown timer by the fake clock instead of the event loop: call after each
// step; when the timer has been running for its interval, the slot runs.
struct TimerByClock {
    const FakeClock& clock;
    qint64 startedAt = -1;

    template <typename Slot>
    void poll(const QTimer* timer, Slot fire) {
        if (!timer || !timer->isActive()) {
            startedAt = -1;
            return;
        }
        if (startedAt < 0)
            startedAt = clock.ms;
        else if (clock.ms - startedAt >= timer->interval()) {
            startedAt = -1;
            fire();
        }
    }
};

// A processed frame with a face at the distance, head and shoulders level.
inline FrameResult personAt(float distanceCm) {
    FrameResult r;
    r.processed = true;
    r.poseBoxes.push_back(PoseBox{200, 100, 160, 200, 140, 0.9f});
    r.distanceCm = distanceCm;
    r.headTiltClass = 0;
    r.shoulderTiltClass = 0;
    return r;
}

inline void resetWatcherSettings() {
    activeSettings = FeatureSettings::adultDefaults();
    activeSettings.distancePopEnabled = true;
    activeSettings.distanceVoiceEnabled = true;
    activeSettings.posturePopEnabled = true;
    activeSettings.postureVoiceEnabled = true;
    activeSettings.attentionCalculateEnabled = true;
    activeSettings.attentionPopEnabled = true;
    activeSettings.attentionVoiceEnabled = true;
    activeSettings.fatigueCalculateEnabled = true;
    activeSettings.fatiguePopEnabled = true;
    activeSettings.fatigueVoiceEnabled = true;
    activeSettings.fatigueLevel = 6;
    restPopAllowedToday = distancePopAllowedToday = posturePopAllowedToday = true;
    attentionPopAllowedToday = fatiguePopAllowedToday = reportPopAllowedToday = true;
}
