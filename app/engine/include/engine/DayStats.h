#pragma once
// Today's totals as the day record stores them: work time, the time present while distance or
// posture detection was on, the bad part of each, and the posture faults by side. Restored from
// today's record at start-up, refreshed once a minute, read when the day records are written.

#include <QMap>
#include <cstdint>

struct DayRecord;

class DayStats {
public:
    // Keys of the tilt maps.
    static constexpr int32_t kLeft = 1;
    static constexpr int32_t kRight = 2;

    struct DistanceCounts {
        int32_t good = 0;
        int32_t bad = 0;
    };
    struct PostureCounts {
        int32_t good = 0;
        int32_t bad = 0;
        int32_t headLeft = 0;
        int32_t headRight = 0;
        int32_t bodyLeft = 0;
        int32_t bodyRight = 0;
        int32_t bentOver = 0;
    };

    DayStats();

    // From the ten time fields of a stored day (workTime in minutes).
    void setFromRecord(const DayRecord& record);
    void update(int32_t workMinutes, int32_t distanceSeconds, int32_t postureSeconds, int32_t distanceBadSeconds,
                int32_t postureBadSeconds, const QMap<int32_t, int32_t>& headTiltSeconds,
                const QMap<int32_t, int32_t>& bodyTiltSeconds, int32_t bentOverCount);
    // Both maps' left and right back to 0 (other keys stay), every number 0.
    void reset();

    int32_t workSeconds() const { return m_workSeconds; }
    int32_t distanceSeconds() const { return m_distanceSeconds; }
    int32_t postureSeconds() const { return m_postureSeconds; }
    DistanceCounts distanceCounts() const;
    // A side missing from a map reads as 0 and is added to it.
    PostureCounts postureCounts();
    // Good shares of the distance and posture time in percent (integer division), -1 without
    // time.
    void goodPercents(int32_t& distancePercent, int32_t& posturePercent) const;

    const QMap<int32_t, int32_t>& headTiltSeconds() const { return m_headTiltSeconds; }
    const QMap<int32_t, int32_t>& bodyTiltSeconds() const { return m_bodyTiltSeconds; }

private:
    int32_t m_workSeconds = 0;
    int32_t m_distanceSeconds = 0;
    int32_t m_postureSeconds = 0;
    int32_t m_distanceBadSeconds = 0;
    int32_t m_postureBadSeconds = 0;
    int32_t m_bentOverCount = 0;
    QMap<int32_t, int32_t> m_headTiltSeconds;
    QMap<int32_t, int32_t> m_bodyTiltSeconds;
};
