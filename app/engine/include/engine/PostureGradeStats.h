#pragma once
// The day's posture grade statistics: a grade of roughly the last ten seconds at every frame,
// day counts per grade, half-hour series and day verdict.

#include <deque>

#include "engine/GradeDayCounts.h"
#include "engine/HalfHourSlot.h"

class PostureGradeStats : public HalfHourSeriesOwner {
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
    int dayGrade() const { return m_counts.dayGrade(); }
    int sampleCount() const { return m_counts.sampleCount(); }
    float excellentShare() const { return m_counts.share(1); }
    float goodShare() const { return m_counts.share(2); }
    float poorShare() const { return m_counts.share(3); }
    int excellentCount() const { return m_counts.count(1); }
    int goodCount() const { return m_counts.count(2); }
    int poorCount() const { return m_counts.count(3); }
    // Restoring: the counts stand for that many samples.
    void setCounts(int excellent, int good, int poor) { m_counts.setCounts(excellent, good, poor); }
    int windowCount() const { return m_windowCount; }

    const HalfHourSeries& halfHourSlots() const override { return m_fold.series(); }
    void setHalfHourSlots(const HalfHourSeries& series) override { m_fold.setSeries(series); }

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
    int m_currentGrade = 0;
    GradeDayCounts m_counts;
    HalfHourFold m_fold;
};
