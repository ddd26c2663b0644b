#include "engine/DistanceGradeStats.h"

#include "core/FeatureSettings.h"

DistanceGradeStats::DistanceGradeStats(const LocalTimeSource& local) : m_fold(local) { reset(); }

void DistanceGradeStats::reset()
{
    m_counts.reset();
    m_averageDistance = 0;
    m_currentGrade = 0;
    m_fold.reset();
}

int DistanceGradeStats::addSample(float distanceCm)
{
    if (distanceCm < 0.0f) {
        m_currentGrade = 0;
        return 0;
    }
    const int grade = distanceCm < kPoorBelowCm ? 3 : distanceCm < kGoodBelowCm ? 2 : 1;
    const int samples = m_counts.sampleCount();
    const float weighted = static_cast<float>(static_cast<qint64>(m_averageDistance) * samples);
    m_averageDistance =
        static_cast<int>((weighted + distanceCm) / static_cast<float>(samples + 1));
    m_counts.add(grade);
    m_currentGrade = grade;
    m_fold.fold(slotCountOfGrade(grade));
    return grade;
}

int DistanceGradeStats::currentGrade()
{
    if (!activeSettings.distanceCalculateEnabled)
        m_currentGrade = 0;
    return m_currentGrade;
}
