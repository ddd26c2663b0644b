#pragma once
// The attention monitor's day series: Focus, Well and Slack per half hour.

#include "engine/HalfHourSlot.h"

class AttentionRealTimeMonitor : public HalfHourSeriesOwner {
public:
    enum Grade { Focus = 1, Well = 2, Slack = 4 };

    explicit AttentionRealTimeMonitor(const LocalTimeSource& local = systemLocalTime());

    // Counts one graded sample into the per-minute fold.
    void addGrade(Grade grade);
    // A new day: 48 empty slots (the minute counters carry on).
    void resetDay() { m_fold.clearSeries(); }

    const HalfHourSeries& halfHourSlots() const override { return m_fold.series(); }
    void setHalfHourSlots(const HalfHourSeries& series) override { m_fold.setSeries(series); }

private:
    HalfHourFold m_fold;
};
