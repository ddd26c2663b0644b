/*
 * Holds the day's work, distance and posture totals in seconds, plus head and body tilt per side
 * and a bent-over count. The totals are filled either from a stored DayRecord or from the live
 * watchers through update. They are read back as good/bad splits and good percentages.
 */
#include "engine/DayStats.h"

#include "engine/DayRecord.h"

namespace {

// Integer share of good time, or -1 when nothing was measured. For a total of 200 with 50 bad, the
// result is (150 × 100) / 200 = 75.
int32_t goodPercent(int32_t total, int32_t bad) { return total > 0 ? (total - bad) * 100 / total : -1; }

}  // namespace

DayStats::DayStats() { reset(); }

void DayStats::setFromRecord(const DayRecord& record) {
    // Records store work in minutes, so the seconds kept here are always a whole number of
    // minutes.
    m_workSeconds = record.workTime * 60;
    // The totals are rebuilt as good plus bad, because the record holds the two parts and not the
    // sum.
    m_distanceSeconds = record.distanceGoodTime + record.distanceBadTime;
    m_postureSeconds = record.postureGoodTime + record.postureBadTime;
    m_distanceBadSeconds = record.distanceBadTime;
    m_postureBadSeconds = record.postureBadTime;
    m_headTiltSeconds[kLeft] = record.postureBadHeadLeftTime;
    m_headTiltSeconds[kRight] = record.postureBadHeadRightTime;
    m_bodyTiltSeconds[kLeft] = record.postureBadBodyLeftTime;
    m_bodyTiltSeconds[kRight] = record.postureBadBodyRightTime;
    // The record's bent-over "time" field is taken as the count.
    m_bentOverCount = record.postureBadBentOverTime;
}

void DayStats::update(int32_t workMinutes, int32_t distanceSeconds, int32_t postureSeconds, int32_t distanceBadSeconds,
                      int32_t postureBadSeconds, const QMap<int32_t, int32_t>& headTiltSeconds,
                      const QMap<int32_t, int32_t>& bodyTiltSeconds, int32_t bentOverCount) {
    m_workSeconds = workMinutes * 60;
    m_distanceSeconds = distanceSeconds;
    m_postureSeconds = postureSeconds;
    m_distanceBadSeconds = distanceBadSeconds;
    m_postureBadSeconds = postureBadSeconds;
    m_headTiltSeconds = headTiltSeconds;
    m_bodyTiltSeconds = bodyTiltSeconds;
    m_bentOverCount = bentOverCount;
}

void DayStats::reset() {
    // Both sides are inserted with 0, so postureCounts always finds a left and a right entry.
    for (QMap<int32_t, int32_t>* map : {&m_headTiltSeconds, &m_bodyTiltSeconds}) {
        (*map)[kLeft] = 0;
        (*map)[kRight] = 0;
    }
    m_workSeconds = m_distanceSeconds = m_postureSeconds = 0;
    m_distanceBadSeconds = m_postureBadSeconds = m_bentOverCount = 0;
}

DayStats::DistanceCounts DayStats::distanceCounts() const {
    // Good is derived as the total minus the bad seconds.
    return {m_distanceSeconds - m_distanceBadSeconds, m_distanceBadSeconds};
}

// Not const: QMap's operator[] inserts a missing key.
DayStats::PostureCounts DayStats::postureCounts() {
    PostureCounts counts;
    counts.good = m_postureSeconds - m_postureBadSeconds;
    counts.bad = m_postureBadSeconds;
    counts.headLeft = m_headTiltSeconds[kLeft];
    counts.headRight = m_headTiltSeconds[kRight];
    counts.bodyLeft = m_bodyTiltSeconds[kLeft];
    counts.bodyRight = m_bodyTiltSeconds[kRight];
    counts.bentOver = m_bentOverCount;
    return counts;
}

void DayStats::goodPercents(int32_t& distancePercent, int32_t& posturePercent) const {
    distancePercent = goodPercent(m_distanceSeconds, m_distanceBadSeconds);
    posturePercent = goodPercent(m_postureSeconds, m_postureBadSeconds);
}
