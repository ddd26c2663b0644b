#pragma once
// Today's attention and fatigue statistics. The attention statistics grade a window of the last
// ten head yaws as Focus, Well or Slack; the fatigue statistics turn each score into a level from
// Good to Exhausted and ask for the fatigue reminder when a score passes the user's level. Both
// report every grade (sigScoreNum), fold the grades per minute into the day's 48 half hours and
// compute the day grade. The detail pages only show what these hold. Grades are RealTimeGrade
// values. GUI thread only.

#include <QObject>
#include <deque>

#include "engine/HalfHourSlot.h"
#include "engine/RealTimeGrade.h"

// Grade of an attention window of `size` samples of which `inattentive` looked away: 1 (Focus)
// below AttentionStatistics::kFocusBelowShare x size, 2 (Well) below kWellBelowShare x size, else 4
// (Slack); products and comparisons in double.
int attentionWindowGrade(int inattentive, int size);

// Level of a fatigue score (single precision): 1 (Good) below FatigueStatistics::kFairFrom, 2
// (Fair) below kPoorFrom, 3 (Poor) below kExhaustedFrom, else 4 (Exhausted). A score of -1 (no
// usable face) is level 1.
int fatigueLevelOfScore(float score);

// The fatigue reminder asks for every score whose tenth, in double, exceeds the user's level.
bool fatigueScoreAboveLevel(float score, int fatigueLevel);

// The fatigue score of a frame: the larger of the eye-closed and the yawn score (the head-pose
// score takes no part).
float fatigueScore(float eyeClosedScore, float yawnScore, float headPoseScore);

class AttentionStatistics : public QObject, public HalfHourSeriesOwner {
    Q_OBJECT

public:
    enum Grade { Focus = 1, Well = 2, Slack = 4 };
    static constexpr int kWindowSize = 10;
    // A yaw strictly beyond this, either way, looks away from the screen.
    static constexpr float kAttentiveYawDegrees = 28.0f;
    // The window's grade by the share of its samples that looked away.
    static constexpr double kFocusBelowShare = 0.3;
    static constexpr double kWellBelowShare = 0.5;
    // The day's grade by its score: the Well share plus twice the Slack share, in percent.
    static constexpr int kFocusDayBelowScore = 20;
    static constexpr int kWellDayBelowScore = 40;

    explicit AttentionStatistics(const LocalTimeSource& local, QObject* parent = nullptr);

    // One frame's yaw in degrees; nothing while the attention switch is off. The window's grade
    // is reported (sigScoreNum), kept as the current grade and counted into the fold.
    void addHeadYaw(float yaw);
    // The grade of the last counted sample: 0, 1, 2 or 4.
    int currentGrade() const { return m_currentGrade; }

    // Adds the sample to the window (the oldest of ten drops out) and grades the window.
    int addYaw(float yaw);
    // One graded sample (1, 2 or 4): its minute counter, then the fold.
    void addGrade(int grade);
    // 0 without any count; else 1 (score below kFocusDayBelowScore), 2 (below kWellDayBelowScore) or
    // 4, from the day's slots and the day's counts that no slot holds (`unslotted`), or from the
    // samples not folded yet while there are none.
    int dayGrade(const HalfHourSlot& unslotted = {}) const;

    const HalfHourSeries& halfHourSlots() const override { return m_fold.series(); }
    // Replaces the slots only with exactly 48; sigSlotsReplaced either way.
    void setHalfHourSlots(const HalfHourSeries& series) override;
    // The minute's samples into the day's slots before the day is written; sigSlotsReplaced when
    // there were any.
    void foldCounted();
    // A new day: 48 empty slots. The sample window, minute counters and current grade stay.
    void resetDay() { m_fold.clearSeries(); }

    int windowSize() const { return static_cast<int>(m_window.size()); }
    HalfHourFold& fold() { return m_fold; }
    const HalfHourFold& fold() const { return m_fold; }

signals:
    void sigScoreNum(RealTimeGrade grade);
    // After each counted sample, with its grade.
    void sigSampleCounted(int grade);
    // The slots changed other than by a sample (restored, or the minute's samples folded in).
    void sigSlotsReplaced();

private:
    std::deque<bool> m_window;  // true = looked away; oldest first; never emptied
    HalfHourFold m_fold;
    int m_currentGrade = 0;
};

class FatigueStatistics : public QObject, public HalfHourSeriesOwner {
    Q_OBJECT

public:
    enum Level { Good = 1, Fair = 2, Poor = 3, Exhausted = 4 };
    // A frame's score, and the day's (the Fair share plus twice the Poor and three times the
    // Exhausted share, in percent), from each on is Fair, Poor, Exhausted; below the first Good.
    static constexpr int kFairFrom = 35;
    static constexpr int kPoorFrom = 55;
    static constexpr int kExhaustedFrom = 75;

    explicit FatigueStatistics(const LocalTimeSource& local, QObject* parent = nullptr);

    // One frame's fatigue score; nothing while the fatigue switch is off. A score above the
    // user's level asks for the reminder first; then the level is counted, reported
    // (sigScoreNum), kept as the current level and folded.
    void addScore(float score);
    // The level of the last counted sample, 0 to 4.
    int currentLevel() const { return m_currentLevel; }

    // One sample of the level (1 to 4) into its minute counter; foldMinute() follows.
    void countLevel(int level) { m_fold.count(slotCountOfLevel(level)); }
    void foldMinute() { m_fold.foldMinute(); }
    // countLevel() and foldMinute().
    void addLevel(int level);
    // 0 without any count; else 1 to 4 by the score's bounds, from the day's slots and the
    // day's counts that no slot holds (`unslotted`), or from the unfolded samples while there are
    // none. The worst half hour (greatest weight of Fair, 2 x Poor and 3 x Exhausted, the earliest
    // of equals; the unslotted counts weigh in `unslottedSlot`, the half hour they were last named
    // the worst in) goes to *worstSlot when its weight is above 0; otherwise *worstSlot keeps its
    // value.
    int dayGrade(int* worstSlot, const HalfHourSlot& unslotted = {}, int unslottedSlot = -1) const;

    const HalfHourSeries& halfHourSlots() const override { return m_fold.series(); }
    // Replaces the slots only with exactly 48; sigSlotsReplaced either way.
    void setHalfHourSlots(const HalfHourSeries& series) override;
    // The minute's samples into the day's slots before the day is written; sigSlotsReplaced when
    // there were any.
    void foldCounted();
    // A new day: 48 empty slots. The minute counters and the current level stay.
    void resetHalfHourSlots() { m_fold.clearSeries(); }

    static SlotCount slotCountOfLevel(int level);

    HalfHourFold& fold() { return m_fold; }
    const HalfHourFold& fold() const { return m_fold; }

signals:
    void sigScoreNum(RealTimeGrade level);
    // A score above the user's fatigue level.
    void sigFatigueRemindWgtShow();
    // After each counted sample, with its level.
    void sigSampleCounted(int level);
    // The slots changed other than by a sample (restored, or the minute's samples folded in).
    void sigSlotsReplaced();

private:
    HalfHourFold m_fold;
    int m_currentLevel = 0;
};

// Adds the level counts of every slot to the totals, count by count (seconds untouched).
void addDayLevelCounts(const HalfHourSeries& series, HalfHourSlot& totals);

// The half hour of the local time: hour x 2, plus 1 from minute 30 on.
int currentHalfHour(const LocalTimeSource& local);
