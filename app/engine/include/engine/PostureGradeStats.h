#pragma once
// The day's posture grade statistics: a grade of roughly the last ten seconds at every frame,
// day counts per grade, half-hour series and day verdict.

#include <deque>

#include "engine/GradeDayCounts.h"

class PostureGradeStats : public GradeDayCounts {
public:
    static constexpr int kWindowSeconds = 10;
    static constexpr float kPoorShare = 0.6f;
    static constexpr float kExcellentShare = 0.2f;

    explicit PostureGradeStats(const ProgramClock& clock = systemProgramClock(),
                               const LocalTimeSource& local = systemLocalTime());

    // Returns the grade: 0 none, 1 Excellent, 2 Good, 3 Poor.
    int addSample(int headClass, int shoulderClass, bool leaningForward);
    void reset();
    // 0 while the posture feature is off.
    int currentGrade();
    int windowCount() const { return m_windowCount; }

private:
    struct Sample {
        int headClass;
        int shoulderClass;
        bool leaning;
        qint64 clockMs;
    };
    void countSample(const Sample& sample, int delta);

    const ProgramClock& m_clock;
    std::deque<Sample> m_window;
    int m_headLeftCount = 0;
    int m_headRightCount = 0;
    int m_shoulderLeftCount = 0;
    int m_shoulderRightCount = 0;
    int m_leaningCount = 0;
    int m_windowCount = 0;
};
