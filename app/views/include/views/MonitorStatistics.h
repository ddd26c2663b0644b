#pragma once
// The counting behind the attention and fatigue detail pages, without a window: the attention
// sample window and its grade, the fatigue levels and reminder test, the per-minute fold into the
// day's 48 half hours and the day grades. Grades are RealTimeGrade values.

#include <deque>

#include "engine/HalfHourSlot.h"

// Grade of an attention window of `size` samples of which `inattentive` looked away: 1 (Focus)
// below 0.3 x size, 2 (Well) below 0.5 x size, else 4 (Slack); products and comparisons in double.
int attentionWindowGrade(int inattentive, int size);

// Level of a fatigue score (single precision): 1 (Good) below 35, 2 (Fair) below 55, 3 (Poor)
// below 75, else 4 (Exhausted). A score of -1 (no usable face) is level 1.
int fatigueLevelOfScore(float score);

// The fatigue reminder asks for every score whose tenth, in double, exceeds the user's level.
bool fatigueScoreAboveLevel(float score, int fatigueLevel);

class AttentionStatistics {
public:
    static constexpr int kWindowSize = 10;
    // A yaw strictly beyond this, either way, looks away from the screen.
    static constexpr float kAttentiveYawDegrees = 28.0f;

    explicit AttentionStatistics(const LocalTimeSource& local) : m_fold(local) {}

    // Adds the sample to the window (the oldest of ten drops out) and grades the window.
    int addYaw(float yaw);
    // One graded sample (1, 2 or 4): its minute counter, then the fold.
    void addGrade(int grade);
    // 0 without any count; else 1 (score below 20), 2 (below 40) or 4, from the day's slots, or
    // from the samples not folded yet while the slots are empty.
    int dayGrade() const;

    int windowSize() const { return static_cast<int>(m_window.size()); }
    HalfHourFold& fold() { return m_fold; }
    const HalfHourFold& fold() const { return m_fold; }

private:
    std::deque<bool> m_window;  // true = looked away; oldest first; never emptied
    HalfHourFold m_fold;
};

class FatigueStatistics {
public:
    explicit FatigueStatistics(const LocalTimeSource& local) : m_fold(local) {}

    // One sample of the level (1 to 4) into its minute counter; foldMinute() follows.
    void countLevel(int level) { m_fold.count(slotCountOfLevel(level)); }
    void foldMinute() { m_fold.foldMinute(); }
    // 0 without any count; else 1 to 4 by the score 35 / 55 / 75, from the day's slots (or the
    // unfolded samples while the slots are empty). The worst half hour (greatest weight of Fair,
    // 2 x Poor and 3 x Exhausted, the earliest of equals) goes to *worstSlot when its weight is
    // above 0; otherwise *worstSlot keeps its value.
    int dayGrade(int* worstSlot) const;

    static SlotCount slotCountOfLevel(int level);

    HalfHourFold& fold() { return m_fold; }
    const HalfHourFold& fold() const { return m_fold; }

private:
    HalfHourFold m_fold;
};

// The half hour of the local time: hour x 2, plus 1 from minute 30 on.
int currentHalfHour(const LocalTimeSource& local);
