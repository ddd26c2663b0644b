#pragma once
// The report pages' world in a test: a data folder of its own (set as gDataDir) with a
// "record.json" written from day objects, a stepped clock, English, the period lists read back
// through DayRecordStore, the statistics objects of today brought to chosen grades, and the
// telemetry stand-in's record.

#include <QJsonObject>
#include <QList>
#include <QWidget>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/DayRecord.h"
#include "engine/DistanceGradeStats.h"
#include "engine/HalfHourSlot.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"
#include "engine/WorkTimeManager.h"
#include "enginetesting/EngineFakes.h"
#include "testing/ReviewShots.h"

// Texts in test messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Day objects of "record.json".
QJsonObject attentionDay(int focus, int well, int slack);
QJsonObject distanceDay(int excellent, int good, int poor, int average);
// A day with posture data (postureGoodTime set) and its bad-posture amounts.
QJsonObject postureDay(int excellent, int good, int poor, int headTilt, int bentOver, int shoulderTilt);
// Fatigue level counts and the peak half hour (-1: none).
QJsonObject fatigueDay(int good, int fair, int poor, int exhausted, int peakSlot);
// The four stored day grades (distance, posture, fatigue, attention), the use time and the peak.
QJsonObject gradedDay(int distance, int posture, int fatigue, int attention, int workTime, int peakSlot = -1);
// `base` with the members of `more` added.
QJsonObject merged(QJsonObject base, const QJsonObject& more);

// A pointer move over a chart.
void moveTo(QWidget* widget, QPoint at);
// A record with seconds and the three grades' counts (Excellent, Good, Poor).
HalfHourSlot gradeSlot(int excellent, int good, int poor, int seconds = kHalfHourSeconds);

class DayReport;
class PastPeriodPage;

// Today's statistics objects, as the main window owns them.
struct TodaySources {
    explicit TodaySources(FakeClock& clock);

    // Counts that give each day grade; fatigue grades 2 to 4 name `fatiguePeak` as the worst half
    // hour (1 names none).
    void setGrades(int distance, int posture, int fatigue, int attention, int fatiguePeak = 20);
    void setUseMinutes(int minutes);
    // The day report's five setters, as the report area calls them.
    void handTo(DayReport& report);

    WorkTimeManager workTime;
    DistanceGradeStats distance;
    PostureGradeStats posture;
    AttentionStatistics attention;
    FatigueStatistics fatigue;
};

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Writes "record.json" with one object per entry, keyed by the day that many days before today.
    void writeRecords(const std::map<int, QJsonObject>& daysBack);
    // Writes the days, hands the lists to the page and shows the week (after the month, so that
    // the week is computed afresh).
    void showWeek(PastPeriodPage& page, const std::map<int, QJsonObject>& daysBack);
    QList<DayRecord> lastWeek() const;
    QList<DayRecord> previousWeek() const;
    QList<DayRecord> lastMonth() const;

    // Telemetry on and its record emptied; the events sent since, as "category action key=value".
    static void startTelemetry();
    static std::vector<std::string> takeEvents();

    FakeClock clock;
    QString recordPath;
};

// A report test in one of the six UI languages (INSTANTIATE_TEST_SUITE_P with
// ValuesIn(senzo::testing::kUiLanguages)): its translation and language index, the program's fonts.
class ReviewTest : public ReportTest, public ::testing::WithParamInterface<senzo::testing::UiLanguage> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the widget, saves it drawn over the report area's background in build/review/views/ as
    // <name>_<language>.png, and checks that every shown label's text stays within its label
    // (wrapped text within its height), every shown button's text within its button, and that
    // English shows no CJK text.
    void save(QWidget& widget, const std::string& name);

    std::string language;
    std::unique_ptr<senzo::testing::ScopedTranslation> translation;
};
