#pragma once
// Test doubles of the sensing engine: a stepped clock, recording reminder/voice sinks, a frame
// with a person and the per-test reset of the settings the watchers read.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QObject>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/FeatureSettings.h"
#include "core/ProcessValues.h"
#include "core/Settings.h"
#include "engine/Clocks.h"
#include "engine/FrameResult.h"
#include "engine/ReminderSinks.h"

// Program clock and local time moving together. Stepping fires the schedules that fall due, in
// time order (equal times in the order they were armed), each with the clock reading its due time.
struct FakeClock : ProgramClock, LocalTimeSource {
    qint64 ms = 0;
    QDateTime local{QDate(2024, 3, 7), QTime(10, 0, 0)};

    FakeClock() = default;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    ~FakeClock() override {
        for (Entry* e : entries) e->clock = nullptr;  // handles that outlive the clock stay inert
    }

    qint64 elapsedMs() const override { return ms; }
    QDateTime now() const override { return local; }

    ScheduleHandle schedule(qint64 delayMs, Callback callback) const override {
        return add(delayMs, false, std::move(callback));
    }
    ScheduleHandle every(qint64 intervalMs, Callback callback) const override {
        return add(intervalMs, true, std::move(callback));
    }

    void advanceMs(qint64 delta) { advanceTo(ms + delta); }
    void advanceSeconds(int seconds) { advanceMs(seconds * 1000LL); }
    void advanceTo(qint64 targetMs) {
        for (;;) {
            Entry* next = nullptr;
            for (Entry* e : entries)
                if (e->waiting && e->dueMs <= targetMs &&
                    (!next || std::tie(e->dueMs, e->order) < std::tie(next->dueMs, next->order)))
                    next = e;
            if (!next) break;
            moveTo(next->dueMs);
            if (next->repeating) {
                next->dueMs += std::max<qint64>(1, next->intervalMs);  // a zero interval still moves on
                next->order = ++armed;
            } else {
                next->waiting = false;
            }
            const Callback callback = next->callback;  // the call may cancel or drop its own handle
            callback();
        }
        moveTo(targetMs);
    }

    // Due times of the schedules waiting to fire, earliest first.
    std::vector<qint64> pendingDueMs() const {
        std::vector<qint64> due;
        for (const Entry* e : entries)
            if (e->waiting) due.push_back(e->dueMs);
        std::sort(due.begin(), due.end());
        return due;
    }

private:
    struct Entry final : ClockSchedule {
        const FakeClock* clock;
        qint64 intervalMs;
        bool repeating;
        Callback callback;
        qint64 dueMs = 0;
        quint64 order = 0;
        bool waiting = false;

        Entry(const FakeClock& c, qint64 interval, bool repeat, Callback call)
            : clock(&c), intervalMs(interval), repeating(repeat), callback(std::move(call)) {
            clock->entries.push_back(this);
            rearm();
        }
        ~Entry() override {
            if (clock) clock->entries.erase(std::find(clock->entries.begin(), clock->entries.end(), this));
        }
        bool active() const override { return waiting; }
        void rearm() override {
            if (!clock) return;
            dueMs = clock->ms + intervalMs;
            order = ++clock->armed;
            waiting = true;
        }
        void cancel() override { waiting = false; }
    };

    ScheduleHandle add(qint64 intervalMs, bool repeating, Callback callback) const {
        return std::make_unique<Entry>(*this, intervalMs, repeating, std::move(callback));
    }
    void moveTo(qint64 toMs) {
        local = local.addMSecs(toMs - ms);
        ms = toMs;
    }

    // Scheduling is const on the interface; the stepped clock keeps its book of schedules here.
    mutable std::vector<Entry*> entries;
    mutable quint64 armed = 0;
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
    void endCountdown() override { events.push_back("end countdown"); }
    void setScreenLocked(bool locked) override { events.push_back(locked ? "screen locked" : "screen unlocked"); }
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

// A stored value as compact JSON text, for readable comparisons.
inline QString jsonText(const QJsonValue& value) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// The values of a fresh process, then the watchers' settings.
inline void resetWatcherSettings() {
    resetProcessValuesForTesting();
    settings().activeSettings = FeatureSettings::adultDefaults();
    settings().activeSettings.distancePopEnabled = true;
    settings().activeSettings.distanceVoiceEnabled = true;
    settings().activeSettings.posturePopEnabled = true;
    settings().activeSettings.postureVoiceEnabled = true;
    settings().activeSettings.attentionCalculateEnabled = true;
    settings().activeSettings.attentionPopEnabled = true;
    settings().activeSettings.attentionVoiceEnabled = true;
    settings().activeSettings.fatigueCalculateEnabled = true;
    settings().activeSettings.fatiguePopEnabled = true;
    settings().activeSettings.fatigueVoiceEnabled = true;
    settings().activeSettings.fatigueLevel = 6;
}
