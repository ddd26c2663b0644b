/*
 * Grades attention from head yaw and fatigue from eye-closure and yawn scores, frame by frame.
 * Each grade is folded into a shared half-hour series and announced through signals. The settings
 * switches for each feature gate the per-frame calls. Day grades combine the folded slots, an
 * extra unslotted slot and, if those are empty, the counts still pending. The free functions hold
 * the thresholds these classes share.
 */
#include "engine/MonitorStatistics.h"

#include <cmath>

#include "core/Settings.h"

// The result is 1 or 2 while the inattentive share of the window stays below a limit, and 4
// otherwise. This scale never returns 3.
int attentionWindowGrade(int inattentive, int size) {
    if (inattentive < AttentionStatistics::kFocusBelowShare * size) return 1;
    if (inattentive < AttentionStatistics::kWellBelowShare * size) return 2;
    return 4;
}

int fatigueLevelOfScore(float score) {
    if (score < FatigueStatistics::kFairFrom) return 1;
    if (score < FatigueStatistics::kPoorFrom) return 2;
    if (score < FatigueStatistics::kExhaustedFrom) return 3;
    return 4;
}

// The score is divided by ten before the comparison. A score of 35 at level 3 gives 3.5 > 3, which
// is true.
bool fatigueScoreAboveLevel(float score, int fatigueLevel) { return static_cast<double>(score) / 10.0 > fatigueLevel; }

// The worse of the two scores decides, and head pose plays no part. For example, 0.4 and 0.7 give
// 0.7.
float fatigueScore(float eyeClosedScore, float yawnScore, float /*headPoseScore*/) {
    return yawnScore > eyeClosedScore ? yawnScore : eyeClosedScore;
}

AttentionStatistics::AttentionStatistics(const LocalTimeSource& local, QObject* parent)
    : QObject(parent), m_fold(local) {}

// The grade is announced, stored and folded before sigSampleCounted fires, so listeners of that
// signal see it already in the fold.
void AttentionStatistics::addHeadYaw(float yaw) {
    if (!settings().activeSettings.attentionCalculateEnabled) return;
    const int grade = addYaw(yaw);
    emit sigScoreNum(static_cast<RealTimeGrade>(grade));
    m_currentGrade = grade;
    addGrade(grade);
    emit sigSampleCounted(grade);
}

void AttentionStatistics::setHalfHourSlots(const HalfHourSeries& series) {
    m_fold.setSeries(series);
    emit sigSlotsReplaced();
}

void AttentionStatistics::foldCounted() {
    if (m_fold.foldCounted()) emit sigSlotsReplaced();
}

// The oldest entry is dropped before the new one is added, so the window never exceeds
// kWindowSize. The inattentive count is recomputed from the whole window on every call.
int AttentionStatistics::addYaw(float yaw) {
    if (m_window.size() >= static_cast<size_t>(kWindowSize)) m_window.pop_front();
    m_window.push_back(std::fabs(yaw) > kAttentiveYawDegrees);
    int inattentive = 0;
    for (bool away : m_window) inattentive += away ? 1 : 0;
    return attentionWindowGrade(inattentive, windowSize());
}

void AttentionStatistics::addGrade(int grade) { m_fold.fold(slotCountOfGrade(grade)); }

// The score weighs Well once and Slack twice. Focus 6, well 3 and slack 1 give (0.3+0.2)*100 = 50.
// The pending minute counts are used only when the slots and the unslotted slot hold nothing.
int AttentionStatistics::dayGrade(const HalfHourSlot& unslotted) const {
    HalfHourSlot day = unslotted;
    addDayLevelCounts(m_fold.series(), day);
    int64_t focus = day.excellentCount, well = day.goodCount, slack = day.slackCount;
    if (focus + well + slack == 0) {
        focus = m_fold.minuteCount(SlotCount::Excellent);
        well = m_fold.minuteCount(SlotCount::Good);
        slack = m_fold.minuteCount(SlotCount::Slack);
    }
    const int64_t total = focus + well + slack;
    if (total == 0) return 0;
    const double t = static_cast<double>(total);
    const int score = static_cast<int>((well / t + (slack / t) * 2) * 100);
    if (score < kFocusDayBelowScore) return 1;
    if (score < kWellDayBelowScore) return 2;
    return 4;
}

FatigueStatistics::FatigueStatistics(const LocalTimeSource& local, QObject* parent) : QObject(parent), m_fold(local) {}

// The reminder check uses the raw score against the user's level before the score is reduced to a
// level from 1 to 4.
void FatigueStatistics::addScore(float score) {
    if (!settings().activeSettings.fatigueCalculateEnabled) return;
    if (fatigueScoreAboveLevel(score, settings().activeSettings.fatigueLevel)) emit sigFatigueRemindWgtShow();
    const int level = fatigueLevelOfScore(score);
    countLevel(level);
    emit sigScoreNum(static_cast<RealTimeGrade>(level));
    m_currentLevel = level;
    foldMinute();
    emit sigSampleCounted(level);
}

// Counts a level without the settings gate or signals, for samples that were already graded.
void FatigueStatistics::addLevel(int level) {
    countLevel(level);
    foldMinute();
}

void FatigueStatistics::setHalfHourSlots(const HalfHourSeries& series) {
    m_fold.setSeries(series);
    emit sigSlotsReplaced();
}

void FatigueStatistics::foldCounted() {
    if (m_fold.foldCounted()) emit sigSlotsReplaced();
}

// Level 1 maps to Excellent, 2 to Good, 3 to Slight and 4 to Slack.
SlotCount FatigueStatistics::slotCountOfLevel(int level) {
    // Fatigue has a fourth grade between Fair and Exhausted.
    return level == 3 ? SlotCount::Slight : slotCountOfGrade(level);
}

// The worst slot is the one with the largest weight. Ties keep the earlier slot. The unslotted
// counts join the slot at unslottedSlot. If every weight is zero, *worstSlot is left untouched.
// The day score weighs Fair once, Poor twice and Exhausted three times. Good 5, fair 3, poor 1 and
// exhausted 1 give (0.3+0.2+0.3)*100 = 80, graded with the same limits as a single frame.
int FatigueStatistics::dayGrade(int* worstSlot, const HalfHourSlot& unslotted, int unslottedSlot) const {
    // Fair counts once, Poor twice, Exhausted three times.
    const auto weight = [](const HalfHourSlot& slot) {
        return int64_t{slot.goodCount} + 2 * int64_t{slot.slightCount} + 3 * int64_t{slot.slackCount};
    };
    int64_t worstWeight = 0;
    int worstIndex = -1;
    const HalfHourSeries& series = m_fold.series();
    for (int i = 0; i < series.size(); ++i) {
        const int64_t w = weight(series[i]) + (i == unslottedSlot ? weight(unslotted) : 0);
        if (w > worstWeight) {
            worstWeight = w;
            worstIndex = i;
        }
    }
    if (worstIndex >= 0 && worstSlot) *worstSlot = worstIndex;
    HalfHourSlot day = unslotted;
    addDayLevelCounts(series, day);
    int64_t good = day.excellentCount, fair = day.goodCount, poor = day.slightCount, exhausted = day.slackCount;
    if (good + fair + poor + exhausted == 0) {
        good = m_fold.minuteCount(SlotCount::Excellent);
        fair = m_fold.minuteCount(SlotCount::Good);
        poor = m_fold.minuteCount(SlotCount::Slight);
        exhausted = m_fold.minuteCount(SlotCount::Slack);
    }
    const int64_t total = good + fair + poor + exhausted;
    if (total == 0) return 0;
    const double t = static_cast<double>(total);
    const int score = static_cast<int>((fair / t + (poor / t) * 2 + (exhausted / t) * 3) * 100);
    if (score < kFairFrom) return 1;
    if (score < kPoorFrom) return 2;
    if (score < kExhaustedFrom) return 3;
    return 4;
}

// Only the four counts are summed, and totals.seconds is left unchanged.
void addDayLevelCounts(const HalfHourSeries& series, HalfHourSlot& totals) {
    for (const HalfHourSlot& slot : series) {
        totals.slackCount += slot.slackCount;
        totals.slightCount += slot.slightCount;
        totals.goodCount += slot.goodCount;
        totals.excellentCount += slot.excellentCount;
    }
}

int currentHalfHour(const LocalTimeSource& local) {
    const QTime time = local.now().time();
    return halfHourIndex(time.hour(), time.minute());
}
