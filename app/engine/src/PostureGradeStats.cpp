/*
 * Grades posture from a time window of samples. Each sample adds to counts for left and right head
 * tilt, left and right shoulder tilt, and leaning forward. Every call grades the window's shares,
 * including the new sample. It then drops at most one expired sample and records the grade in the
 * inherited day counts.
 */
#include "engine/PostureGradeStats.h"

#include <cmath>
#include <initializer_list>

#include "core/Settings.h"

namespace {

constexpr double kTolerance = 1e-6;

// Both comparisons accept shares within 1e-6 of the limit, so a float share such as 3/10 still
// matches a limit of 0.3.
bool reaches(float share, float limit) {
    return share > limit || std::fabs(double(share) - double(limit)) <= kTolerance;
}

bool atMost(float share, float limit) {
    return share < limit || std::fabs(double(share) - double(limit)) <= kTolerance;
}

}  // namespace

PostureGradeStats::PostureGradeStats(const ProgramClock& clock, const LocalTimeSource& local)
    : GradeDayCounts(local), m_clock(clock) {
    // Every count and the window start empty, and resetCounts also restarts the half-hour fold.
    reset();
}

void PostureGradeStats::reset() {
    m_headLeftCount = m_headRightCount = m_shoulderLeftCount = m_shoulderRightCount = 0;
    m_leaningCount = 0;
    m_windowCount = 0;
    resetCounts();
    m_window.clear();
}

void PostureGradeStats::countSample(const Sample& sample, int delta) {
    if (sample.leaning) m_leaningCount += delta;
    if (sample.headClass == 1)
        m_headLeftCount += delta;
    else if (sample.headClass == 2)
        m_headRightCount += delta;
    if (sample.shoulderClass == 1)
        m_shoulderLeftCount += delta;
    else if (sample.shoulderClass == 2)
        m_shoulderRightCount += delta;
}

// A frame with neither head nor shoulder class, or with posture grading off, records nothing,
// clears the current grade and returns 0. Any share reaching kPoorShare makes the grade 3. All
// shares at most kExcellentShare make it 1, and anything else is 2. With 4 samples of which 1 is
// head-left, that share is 0.25.
int PostureGradeStats::addSample(int headClass, int shoulderClass, bool leaningForward) {
    if ((headClass == -1 && shoulderClass == -1) || !settings().activeSettings.postureCalculateEnabled) {
        currentGradeIf(false);
        return 0;
    }
    Sample sample{headClass, shoulderClass, leaningForward, 0};
    ++m_windowCount;
    countSample(sample, +1);

    const float total = static_cast<float>(m_windowCount);
    const std::initializer_list<float> shares = {m_headLeftCount / total, m_headRightCount / total,
                                                 m_shoulderLeftCount / total, m_shoulderRightCount / total,
                                                 m_leaningCount / total};
    int grade = 2;
    bool anyPoor = false, allExcellent = true;
    for (float share : shares) {
        anyPoor = anyPoor || reaches(share, kPoorShare);
        allExcellent = allExcellent && atMost(share, kExcellentShare);
    }
    if (anyPoor)
        grade = 3;
    else if (allExcellent)
        grade = 1;

    // The window is trimmed after grading, and only its oldest sample is removed per call. A
    // window that fell far behind shrinks by one sample per frame.
    sample.clockMs = m_clock.elapsedMs();
    m_window.push_back(sample);
    if (ProgramClock::wholeSeconds(m_window.front().clockMs, sample.clockMs) >= kWindowSeconds) {
        countSample(m_window.front(), -1);
        --m_windowCount;
        m_window.pop_front();
    }

    record(grade);
    return grade;
}

int PostureGradeStats::currentGrade() { return currentGradeIf(settings().activeSettings.postureCalculateEnabled); }
