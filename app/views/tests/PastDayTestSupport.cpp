/*
 * Builds "record.json" day objects and gives each test its own data folder. SetUp points gDataDir
 * at a new temporary folder and sets gLanguageIndex to 0. writeRecords keys each object by the
 * date that many days before the fixed clock's today, adds "writeDone": "true" and writes the
 * file. lastWeek, previousWeek and lastMonth each load a fresh DayRecordStore from that file, so
 * they only see what the latest writeRecords call wrote.
 */
#include "PastDayTestSupport.h"

#include <QJsonDocument>

#include "core/StartupValues.h"
#include "engine/DayRecordStore.h"
#include "testing/TestPaths.h"

QJsonObject attentionDay(int focus, int well, int slack)
{
    return {{"workTime", 300}, {"attentionInfo", QJsonObject{{"focus", focus}, {"well", well}, {"slack", slack}}}};
}

QJsonObject distanceDay(int excellent, int good, int poor, int average)
{
    return {{"workTime", 300},
            {"distanceInfo", QJsonObject{{"excellent", excellent}, {"good", good}, {"poor", poor}, {"average", average}}}};
}

QJsonObject postureDay(int excellent, int good, int poor, int headTilt, int bentOver, int shoulderTilt)
{
    // Each amount split unevenly over its two sides, so a side left out of a sum shows.
    return {{"workTime", 300},
            {"postureGoodTime", 1200},
            {"postureBadTime", 300},
            {"postureBadHeadLeftTime", headTilt - headTilt / 3},
            {"postureBadHeadRightTime", headTilt / 3},
            {"postureBadBentOverTime", bentOver},
            {"postureBadBodyLeftTime", shoulderTilt / 4},
            {"postureBadBodyRightTime", shoulderTilt - shoulderTilt / 4},
            {"postureInfo", QJsonObject{{"excellent", excellent}, {"good", good}, {"poor", poor}}}};
}

void PastDayTest::SetUp()
{
    gDataDir = senzo::testing::makeTempDir("data").string();
    recordPath = QString::fromStdString(gDataDir) + "/record.json";
    gLanguageIndex = 0;
}

void PastDayTest::writeRecords(const std::map<int, QJsonObject>& daysBack)
{
    QJsonObject top;
    // Only the day offsets come from the map; the dates follow the fixed clock, so every run
    // writes the same keys.
    for (const auto& [back, day] : daysBack) top.insert(DayRecordStore::dayKey(clock.today().addDays(-back)), day);
    top.insert("writeDone", "true");
    ASSERT_TRUE(senzo::testing::writeFile(recordPath.toStdString(), QJsonDocument(top).toJson().toStdString()));
}

namespace {
// Uses EXPECT rather than ASSERT because this function returns a value. A failed load is recorded
// against the test, but the store is still returned and the caller reads from it.
DayRecordStore loadedStore(const LocalTimeSource& clock, const QString& path)
{
    DayRecordStore store(clock);
    EXPECT_TRUE(store.load(path));
    return store;
}
}  // namespace

QList<DayRecord> PastDayTest::lastWeek() const { return loadedStore(clock, recordPath).lastWeek(); }
QList<DayRecord> PastDayTest::previousWeek() const { return loadedStore(clock, recordPath).previousWeek(); }
QList<DayRecord> PastDayTest::lastMonth() const { return loadedStore(clock, recordPath).lastMonth(); }
