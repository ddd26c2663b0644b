#pragma once
// The day's distance statistics: fixed grade limits of 35 and 45 cm, day counts, running mean
// distance, half-hour series and day verdict.

#include "engine/GradeDayCounts.h"

class DistanceGradeStats : public GradeDayCounts {
public:
    static constexpr float kPoorBelowCm = 35.0f;
    static constexpr float kGoodBelowCm = 45.0f;

    explicit DistanceGradeStats(const LocalTimeSource& local = systemLocalTime());

    // Returns the grade: 0 none (negative distance), 1 Excellent, 2 Good, 3 Poor.
    int addSample(float distanceCm);
    void reset();
    // 0 while the distance feature is off.
    int currentGrade();
    // The day's mean distance rounded to whole centimetres, as the day record stores it.
    int averageDistance() const;
    // Restoring after setCounts: the restored mean weighs as many samples as the counts.
    void setAverageDistance(int averageCm) { m_meanCm = averageCm; }

private:
    double m_meanCm = 0.0;
};
