#pragma once
// One day's totals, day grades and grade counts, as kept in "record.json".

#include <QDate>
#include <cstdint>

struct DayRecord {
    QDate date;                   // the day (the key in the file)
    int32_t placeholderMark = 0;  // -1 on the period lists' stand-ins for days not held
    // Times (minutes for workTime, seconds otherwise; bent-over in samples); -1 = no value.
    int32_t workTime = -1;
    int32_t distanceGoodTime = -1;
    int32_t distanceBadTime = -1;
    int32_t postureGoodTime = -1;
    int32_t postureBadTime = -1;
    int32_t postureBadBodyLeftTime = -1;
    int32_t postureBadBodyRightTime = -1;
    int32_t postureBadHeadLeftTime = -1;
    int32_t postureBadHeadRightTime = -1;
    int32_t postureBadBentOverTime = -1;
    int32_t reserved1 = 0;  // not stored
    int32_t reserved2 = 0;  // not stored
    // Grades of the record's own day; the next day's report reads them as yesterday's.
    int32_t YesterdayDistanceScore = 0;
    int32_t YesterdayPostureScore = 0;
    int32_t YesterdayFatigueScore = 0;
    int32_t YesterdayAttentionScore = 0;
    struct {
        int32_t excellent = 0;
        int32_t good = 0;
        int32_t poor = 0;
        int32_t average = 0;  // centimetres
    } distanceInfo;
    struct {
        int32_t excellent = 0;
        int32_t good = 0;
        int32_t poor = 0;
    } postureInfo;
    struct {
        int32_t focus = 0;
        int32_t well = 0;
        int32_t slack = 0;
    } attentionInfo;
    struct {
        int32_t sober = 0;
        int32_t mild = 0;
        int32_t moderate = 0;
        int32_t severe = 0;
        int32_t time = -1;  // half-hour index of the day's most tiring half hour
    } fatigueInfo;
};

// Every stored field and the date (not the marker or the reserved values).
bool sameStoredValues(const DayRecord& a, const DayRecord& b);
