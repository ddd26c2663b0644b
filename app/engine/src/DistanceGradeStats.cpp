#include "engine/DistanceGradeStats.h"

#include <cmath>

#include "core/Settings.h"

DistanceGradeStats::DistanceGradeStats(const LocalTimeSource& local) : GradeDayCounts(local) {}

void DistanceGradeStats::reset() {
    resetCounts();
    m_meanCm = 0.0;
}

int DistanceGradeStats::addSample(float distanceCm) {
    if (distanceCm < 0.0f) {
        currentGradeIf(false);
        return 0;
    }
    const int grade = distanceCm < kPoorBelowCm ? 3 : distanceCm < kGoodBelowCm ? 2 : 1;
    // Kept exact: a mean cut to whole centimetres at every sample sinks far below the true one.
    const double samples = sampleCount();
    m_meanCm = (m_meanCm * samples + distanceCm) / (samples + 1.0);
    record(grade);
    return grade;
}

int DistanceGradeStats::currentGrade() { return currentGradeIf(settings().activeSettings.distanceCalculateEnabled); }

int DistanceGradeStats::averageDistance() const { return static_cast<int>(std::lround(m_meanCm)); }
