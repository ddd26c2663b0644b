#pragma once
// One half hour of a day's statistics, the 48-slot day series, and the per-minute fold that
// credits samples to it.

#include <QVector>
#include <array>
#include <cstdint>

#include "engine/Clocks.h"

struct HalfHourSlot {
    int32_t seconds = 0;  // 1800 once any minute has been folded in (or restored)
    int32_t slackCount = 0;
    int32_t slightCount = 0;
    int32_t goodCount = 0;
    int32_t excellentCount = 0;
};

bool operator==(const HalfHourSlot& a, const HalfHourSlot& b);
inline bool operator!=(const HalfHourSlot& a, const HalfHourSlot& b) { return !(a == b); }

using HalfHourSeries = QVector<HalfHourSlot>;

constexpr int kHalfHourSlotsPerDay = 48;
constexpr int kHalfHourSeconds = 1800;

// Slot index of a local time of day: hour times 2, plus 1 from minute 30 on.
int halfHourIndex(int hour, int minute);

inline HalfHourSlot& halfHourSlotAt(HalfHourSeries& series, int index) { return series[index]; }
inline const HalfHourSlot& halfHourSlotAt(const HalfHourSeries& series, int index) { return series[index]; }

HalfHourSeries emptyHalfHourSeries();

// Which count of a slot a grade goes to.
enum class SlotCount { Slack, Slight, Good, Excellent };

// What the slot file needs of every owner of a day series.
class HalfHourSeriesOwner {
public:
    virtual ~HalfHourSeriesOwner() = default;
    virtual const HalfHourSeries& halfHourSlots() const = 0;
    // Replaces the series only when it holds exactly 48 slots.
    virtual void setHalfHourSlots(const HalfHourSeries& series) = 0;
};

// A day series with its per-grade minute counters. Samples counted in one minute are credited,
// together with the first sample of a later minute, to the half hour of that later minute. A fold
// on a later day than the series' own (the date change not handled yet) credits the series' last
// half hour: what is counted before the day is closed belongs to the day being counted.
class HalfHourFold {
public:
    explicit HalfHourFold(const LocalTimeSource& local) : m_local(local) { reset(); }

    // 48 empty slots of today, counters 0, the last minute the current one.
    void reset();
    // Only the series, now today's; counters and the last minute stay.
    void clearSeries();
    // One sample: count() then foldMinute().
    void fold(SlotCount count);
    // Adds one sample to its minute counter.
    void count(SlotCount count);
    // In a minute other than the last fold's: credits the counters to that minute's half hour.
    void foldMinute();
    // Credits the samples counted since the last fold to the half hour they were counted in, so
    // that a write of the day holds them (the program's end, the day's end). The last minute
    // stays: the minute's later samples fold as usual. False when nothing was counted.
    bool foldCounted();

    const HalfHourSeries& series() const { return m_series; }
    bool setSeries(const HalfHourSeries& series);
    // Samples counted since the last fold, by SlotCount.
    int32_t minuteCount(SlotCount count) const { return m_minuteCounts[static_cast<size_t>(count)]; }

private:
    // The slot of a local time in this series.
    int slotOf(const QDateTime& at) const;
    void credit(int slotIndex);

    const LocalTimeSource& m_local;
    HalfHourSeries m_series;
    QDate m_day;  // the day the series belongs to
    std::array<int32_t, 4> m_minuteCounts{};
    QDateTime m_countedAt;  // the last sample counted
    int m_lastMinute = 0;
};

// The series of a three-grade statistic (1 Excellent, 2 Good, 3 Poor).
SlotCount slotCountOfGrade(int grade);
