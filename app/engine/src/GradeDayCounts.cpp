/*
 * Keeps a day's tally of grades 1 to 3, the latest grade, and a half-hour fold of the same
 * samples. From these it derives each grade's share and a single day verdict.
 */
#include "engine/GradeDayCounts.h"

// The three grade keys are put back with zero counts rather than removed, so count(grade) finds
// each of them after a reset.
void GradeDayCounts::resetCounts() {
    m_counts = {{1, 0}, {2, 0}, {3, 0}};
    m_sampleCount = 0;
    m_currentGrade = 0;
    m_fold.reset();
}

void GradeDayCounts::record(int grade) {
    ++m_counts[grade];
    ++m_sampleCount;
    m_currentGrade = grade;
    // The same sample also goes into the half-hour series, with grade 1 as Excellent, 2 as Good
    // and any other grade as Slack.
    m_fold.fold(slotCountOfGrade(grade));
}

int GradeDayCounts::currentGradeIf(bool featureOn) {
    // Turning the feature off zeroes the stored grade, so it stays 0 until the next record() call
    // even after the feature is back on.
    if (!featureOn) m_currentGrade = 0;
    return m_currentGrade;
}

// Replaces the tallies only. The half-hour fold and the current grade are left as they were.
void GradeDayCounts::setCounts(int excellent, int good, int poor) {
    m_counts[1] = excellent;
    m_counts[2] = good;
    m_counts[3] = poor;
    m_sampleCount = excellent + good + poor;
}

float GradeDayCounts::share(int grade) const {
    if (m_sampleCount == 0) return 0.0f;
    return static_cast<float>(count(grade)) / static_cast<float>(m_sampleCount);
}

int GradeDayCounts::dayGrade() const {
    if (count(1) == 0 && count(2) == 0 && count(3) == 0) return 0;
    const float e = share(1), g = share(2), p = share(3);
    int verdict = 2;
    float reference = g;
    if (e > g) {
        verdict = 1;
        reference = e;
    }
    return p > reference ? 3 : verdict;
}
