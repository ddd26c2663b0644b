#pragma once
// The day's distance statistics: fixed grade limits of 35 and 45 cm, day counts, running mean
// distance, half-hour series and day verdict.

#include "engine/GradeDayCounts.h"
#include "engine/HalfHourSlot.h"

class DistanceGradeStats : public HalfHourSeriesOwner {
public:
    static constexpr float kPoorBelowCm = 35.0f;
    static constexpr float kGoodBelowCm = 45.0f;

    explicit DistanceGradeStats(const LocalTimeSource& local = systemLocalTime());

    // Returns the grade: 0 none (negative distance), 1 Excellent, 2 Good, 3 Poor.
    int addSample(float distanceCm);
    void reset();
    int dayGrade() const { return m_counts.dayGrade(); }
    // 0 while the distance feature is off.
    int currentGrade();
    int averageDistance() const { return m_averageDistance; }
    int sampleCount() const { return m_counts.sampleCount(); }
    float excellentShare() const { return m_counts.share(1); }
    float goodShare() const { return m_counts.share(2); }
    float poorShare() const { return m_counts.share(3); }
    int excellentCount() const { return m_counts.count(1); }
    int goodCount() const { return m_counts.count(2); }
    int poorCount() const { return m_counts.count(3); }
    // Restoring: the counts stand for that many samples, and the restored mean weighs as many.
    void setCounts(int excellent, int good, int poor) { m_counts.setCounts(excellent, good, poor); }
    void setAverageDistance(int averageCm) { m_averageDistance = averageCm; }

    const HalfHourSeries& halfHourSlots() const override { return m_fold.series(); }
    void setHalfHourSlots(const HalfHourSeries& series) override { m_fold.setSeries(series); }

private:
    GradeDayCounts m_counts;
    int m_averageDistance = 0;
    int m_currentGrade = 0;
    HalfHourFold m_fold;
};
