#pragma once
// The fatigue monitor's day series: levels Good, Fair, Poor and Exhausted per half hour.

#include "engine/HalfHourSlot.h"

class FatigueRealTimeMonitor : public HalfHourSeriesOwner {
public:
    enum Level { Good = 1, Fair = 2, Poor = 3, Exhausted = 4 };

    explicit FatigueRealTimeMonitor(const LocalTimeSource& local = systemLocalTime());

    // Counts one sample's level into the per-minute fold.
    void addLevel(Level level);
    // A new day: 48 empty slots (the minute counters carry on).
    void resetHalfHourSlots() { m_fold.clearSeries(); }

    const HalfHourSeries& halfHourSlots() const override { return m_fold.series(); }
    void setHalfHourSlots(const HalfHourSeries& series) override { m_fold.setSeries(series); }

private:
    HalfHourFold m_fold;
};
