#pragma once
// A data folder of its own (set as gDataDir) with a "record.json" written from day objects, a
// fixed "today", English, and the period lists read back through DayRecordStore.

#include <QJsonObject>
#include <QList>
#include <gtest/gtest.h>
#include <map>

#include "engine/Clocks.h"
#include "engine/DayRecord.h"

struct FixedLocalTime : LocalTimeSource {
    QDateTime at{QDate(2026, 3, 7), QTime(12, 0)};
    QDateTime now() const override { return at; }
};

// Day objects of "record.json".
QJsonObject attentionDay(int focus, int well, int slack);
QJsonObject distanceDay(int excellent, int good, int poor, int average);
// A day with posture data (postureGoodTime set) and its bad-posture amounts.
QJsonObject postureDay(int excellent, int good, int poor, int headTilt, int bentOver, int shoulderTilt);

class PastDayTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Writes "record.json" with one object per entry, keyed by the day that many days before today.
    void writeRecords(const std::map<int, QJsonObject>& daysBack);
    QList<DayRecord> lastWeek() const;
    QList<DayRecord> previousWeek() const;
    QList<DayRecord> lastMonth() const;

    FixedLocalTime clock;
    QString recordPath;
};
