#pragma once
// What the distance and posture statistics share: day counts of the three grades (1 Excellent,
// 2 Good, 3 Poor), their shares, the day verdict, the grade of the last sample and the half-hour
// series.

#include <QMap>

#include "engine/HalfHourSlot.h"

class GradeDayCounts : public HalfHourSeriesOwner {
public:
    // 0 without data; 1 or 2 by the larger of the Excellent and Good shares (a tie gives 2);
    // 3 when the Poor share beats that.
    int dayGrade() const;
    int sampleCount() const { return m_sampleCount; }
    float excellentShare() const { return share(1); }
    float goodShare() const { return share(2); }
    float poorShare() const { return share(3); }
    int excellentCount() const { return count(1); }
    int goodCount() const { return count(2); }
    int poorCount() const { return count(3); }
    // Restoring: the counts stand for that many samples, so shares and verdict stay within 0..1.
    void setCounts(int excellent, int good, int poor);

    const HalfHourSeries& halfHourSlots() const override { return m_fold.series(); }
    void setHalfHourSlots(const HalfHourSeries& series) override { m_fold.setSeries(series); }
    // The minute's samples into the day's slots before the day is written.
    void foldCounted() { m_fold.foldCounted(); }

protected:
    explicit GradeDayCounts(const LocalTimeSource& local) : m_fold(local) { resetCounts(); }

    // Counts, series, current grade and minute counters back to a new day.
    void resetCounts();
    // One graded sample: counted for the day, the current grade, folded into the series.
    void record(int grade);
    // The current grade, 0 while the feature is off.
    int currentGradeIf(bool featureOn);

private:
    int count(int grade) const { return m_counts.value(grade); }
    float share(int grade) const;

    QMap<int, int> m_counts;
    int m_sampleCount = 0;
    int m_currentGrade = 0;
    HalfHourFold m_fold;
};
