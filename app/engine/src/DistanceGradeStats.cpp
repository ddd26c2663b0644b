#include "engine/DistanceGradeStats.h"

#include "core/FeatureSettings.h"

DistanceGradeStats::DistanceGradeStats(const LocalTimeSource& local) : GradeDayCounts(local) {}

void DistanceGradeStats::reset()
{
    resetCounts();
    m_averageDistance = 0;
}

int DistanceGradeStats::addSample(float distanceCm)
{
    if (distanceCm < 0.0f) {
        currentGradeIf(false);
        return 0;
    }
    const int grade = distanceCm < kPoorBelowCm ? 3 : distanceCm < kGoodBelowCm ? 2 : 1;
    const int samples = sampleCount();
    const float weighted = static_cast<float>(static_cast<qint64>(m_averageDistance) * samples);
    m_averageDistance =
        static_cast<int>((weighted + distanceCm) / static_cast<float>(samples + 1));
    record(grade);
    return grade;
}

int DistanceGradeStats::currentGrade()
{
    return currentGradeIf(activeSettings.distanceCalculateEnabled);
}
