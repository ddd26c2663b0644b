#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <map>
#include <string>

#include "enginetesting/EngineFakes.h"
#include "engine/DayRecordStore.h"
#include "engine/RecordFileWriter.h"
#include "engine/WorkTimeManager.h"
#include "testing/TestPaths.h"

namespace {

using senzo::testing::makeTempDir;

// A day naming every key the store reads, each with a distinct in-range value, so a key read into
// the wrong field shows up as a wrong number.
const char* kFullDay = R"({
    "workTime": 300, "distanceGoodTime": 1000, "distanceBadTime": 200,
    "postureGoodTime": 900, "postureBadTime": 300,
    "postureBadBodyLeftTime": 40, "postureBadBodyRightTime": 50,
    "postureBadHeadLeftTime": 60, "postureBadHeadRightTime": 70, "postureBadBentOverTime": 8,
    "YesterdayDistanceScore": 1, "YesterdayPostureScore": 2,
    "YesterdayFatigueScore": 3, "YesterdayAttentionScore": 4,
    "distanceInfo": {"excellent": 11, "good": 12, "poor": 13, "average": 47},
    "postureInfo": {"excellent": 21, "good": 22, "poor": 23},
    "fatigueInfo": {"sober": 31, "mild": 32, "moderate": 33, "severe": 34, "time": 19},
    "attentionInfo": {"focus": 41, "well": 42, "slack": 43}
})";

class DayRecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test writes into its own folder, so files set aside or left behind by one test
        // never reach another.
        folder = QString::fromStdString(makeTempDir("records").string());
        path = folder + "/record.json";
        // The backup sits beside the main file; the tests show a save moves the previous main
        // file's content into it.
        backup = folder + "/record_backup.json";
        // With today at 2024-3-31, saves keep 1 March to 30 April: 2024-2-29 is dropped and
        // 2024-5-1 counts as too far ahead.
        clock.local = QDateTime(QDate(2024, 3, 31), QTime(12, 0));
    }
    // The before-rename hook is process-wide; clearing it after every test keeps one test's
    // failing hook from failing the saves of later ones.
    void TearDown() override { recordfile::setBeforeRenameHookForTesting({}); }

    void write(const QString& file, const QByteArray& text) {
        QFile out(file);
        // An ASSERT inside a void helper ends only the helper, so a failed open is reported but
        // the calling test goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    QByteArray read(const QString& file) {
        QFile in(file);
        // A missing file reads as empty bytes, so comparing with empty text also covers "no such
        // file".
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Hidden entries are listed so the writer's dot-prefixed temporary files show; sorting by name
    // lets results be compared with a sorted list.
    QStringList filesHere() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QStringList setAsideFiles(const QString& name) const {
        // The pattern starts with the whole file name, so asking for "record.json" never matches
        // "record_backup.json.damaged-*".
        return QDir(folder).entryList({name + ".damaged-*"}, QDir::Files);
    }
    // The marker is inserted as raw JSON, so callers pass it already quoted; for example
    // ("2024-3-7", "{}", "\"true\"") gives {"2024-3-7": {}, "writeDone": "true"}, and nullptr
    // leaves the marker out.
    static QByteArray fileWithDay(const char* key, const char* day, const char* writeDone) {
        QByteArray text = "{\"";
        text += key;
        text += "\": ";
        text += day;
        if (writeDone) {
            text += ", \"writeDone\": ";
            text += writeDone;
        }
        return text + "}";
    }
    // The day 2024-3-30 as the store reads it from a complete file holding only that day.
    DayRecord storedDay(const char* day) {
        // Each call replaces the whole main file, so cases run in a loop never see one another's
        // days; if loading fails, the failure is recorded and a default record comes back.
        write(path, fileWithDay("2024-3-30", day, "\"true\""));
        DayRecord r;
        EXPECT_TRUE(store.load(path));
        EXPECT_TRUE(store.dayRecord(r, QDate(2024, 3, 30)));
        return r;
    }
    DayRecord todayRecord(int workTime) const {
        // Only the date, taken from the fake clock, and workTime are set; every other field keeps
        // the DayRecord default, and a save writes those defaults out (fatigueInfo.time as -1).
        DayRecord record;
        record.date = clock.today();
        record.workTime = workTime;
        return record;
    }

    FakeClock clock;
    QString folder, path, backup;
    // Declared after the clock, so the clock is already constructed when the store is given a
    // reference to it.
    DayRecordStore store{clock};
};

TEST_F(DayRecordStoreTest, ReadsEveryKeyOfADay) {
    write(path, fileWithDay("2024-3-7", kFullDay, "\"true\""));
    ASSERT_TRUE(store.load(path));
    DayRecord r;
    // One key from each part of the day (plain times, grades and each info group) is checked
    // against kFullDay.
    ASSERT_TRUE(store.dayRecord(r, QDate(2024, 3, 7)));
    EXPECT_EQ(r.workTime, 300);
    EXPECT_EQ(r.distanceGoodTime, 1000);
    EXPECT_EQ(r.postureBadBentOverTime, 8);
    EXPECT_EQ(r.YesterdayAttentionScore, 4);
    EXPECT_EQ(r.distanceInfo.average, 47);
    EXPECT_EQ(r.postureInfo.poor, 23);
    EXPECT_EQ(r.fatigueInfo.severe, 34);
    EXPECT_EQ(r.fatigueInfo.time, 19);
    EXPECT_EQ(r.attentionInfo.slack, 43);
    DayRecord untouched;
    untouched.workTime = 5;
    // Asking for a day the file lacks returns false and writes nothing into the target, so the
    // caller's value of 5 survives.
    EXPECT_FALSE(store.dayRecord(untouched, QDate(2024, 3, 8)));
    EXPECT_EQ(untouched.workTime, 5);
}

TEST_F(DayRecordStoreTest, MissingValuesAndGroups) {
    struct Case {
        const char* name;
        const char* day;
        int workTime, postureBadTime, fatigueTime, fatigueSober;
    };
    // An absent key reads as 0, but a fraction or text reads as -1 (no value); an absent
    // fatigueInfo gives time -1, while a fatigueInfo without a time gives 0; a day that is an
    // array reads like an empty object.
    const std::vector<Case> cases = {
        {"no workTime", R"({"postureBadTime": 5})", 0, 5, -1, 0},
        {"no fatigueInfo", R"({"workTime": 9})", 9, 0, -1, 0},
        {"fatigueInfo without time", R"({"fatigueInfo": {"sober": 3}})", 0, 0, 0, 3},
        {"fractions and text read as missing",
         R"({"workTime": 1.5, "postureBadTime": "7", "fatigueInfo": {"time": 12}})", -1, -1, 12, 0},
        {"day is no object", R"([1, 2])", 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DayRecord r = storedDay(c.day);
        EXPECT_EQ(r.workTime, c.workTime);
        EXPECT_EQ(r.postureBadTime, c.postureBadTime);
        // No case names distanceBadTime, so an absent time is 0 in every row.
        EXPECT_EQ(r.distanceBadTime, 0);
        EXPECT_EQ(r.fatigueInfo.time, c.fatigueTime);
        EXPECT_EQ(r.fatigueInfo.sober, c.fatigueSober);
    }
}

TEST_F(DayRecordStoreTest, ValuesOutsideTheirRangeReadAsMissing) {
    write(path, fileWithDay("2024-3-30", R"({
        "workTime": -30, "distanceGoodTime": 86401, "distanceBadTime": -1, "postureBadTime": -7,
        "postureGoodTime": 1e12, "postureBadHeadLeftTime": 2.5, "postureBadHeadRightTime": null,
        "YesterdayFatigueScore": 7, "YesterdayDistanceScore": -1, "YesterdayPostureScore": 4,
        "YesterdayAttentionScore": 1e12,
        "distanceInfo": {"excellent": 5, "good": 431988, "poor": 7, "average": 2147483647},
        "postureInfo": {"excellent": -3, "good": 40, "poor": 2},
        "fatigueInfo": {"time": 200, "severe": 12},
        "attentionInfo": {"focus": 2147483647, "well": 30, "slack": 4}
    })",
                            "\"true\""));
    ASSERT_TRUE(store.load(path));
    DayRecord r;
    ASSERT_TRUE(store.dayRecord(r, QDate(2024, 3, 30)));
    // Times below 0 or above a day's 86400 seconds read as -1 and grades outside 0 to 4 read as 0;
    // one bad count zeroes its whole group, but an out-of-range average or half hour drops only
    // itself.
    const struct {
        const char* what;
        int value, expected;
    } cases[] = {
        {"workTime below 0", r.workTime, -1},
        {"more seconds than a day", r.distanceGoodTime, -1},
        {"-1 stays no value", r.distanceBadTime, -1},
        {"a time below 0", r.postureBadTime, -1},
        {"a grade past the last", r.YesterdayFatigueScore, 0},
        {"a grade below 0", r.YesterdayDistanceScore, 0},
        {"the last grade", r.YesterdayPostureScore, 4},
        {"a time past any integer", r.postureGoodTime, -1},
        {"a fraction of a second", r.postureBadHeadLeftTime, -1},
        {"null", r.postureBadHeadRightTime, -1},
        {"a grade past any integer", r.YesterdayAttentionScore, 0},
        {"counts of five samples a second all day", r.distanceInfo.good, 431988},
        {"a count beside them", r.distanceInfo.excellent, 5},
        {"an average farther than a face is measured", r.distanceInfo.average, 0},
        {"a count below 0", r.postureInfo.excellent, 0},
        {"... and so the rest of its group", r.postureInfo.good, 0},
        {"... every count of it", r.postureInfo.poor, 0},
        {"a half hour past the day", r.fatigueInfo.time, -1},
        {"a count in range", r.fatigueInfo.severe, 12},
        {"a count that would overflow a sum", r.attentionInfo.focus, 0},
        {"... and its group", r.attentionInfo.well + r.attentionInfo.slack, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;

    // The upper bounds themselves are accepted: 1440 minutes of work, the last half hour 47 (the
    // 48th, counting from 0) and an average of 500.
    write(path, fileWithDay("2024-3-30",
                            R"({"workTime": 1440, "fatigueInfo": {"time": 47}, "distanceInfo": {"average": 500}})",
                            "\"true\""));
    ASSERT_TRUE(store.load(path));
    // The second file is read by the same store, so a load also replaces what an earlier load
    // gave.
    ASSERT_TRUE(store.dayRecord(r, QDate(2024, 3, 30)));
    EXPECT_EQ(r.workTime, 1440);
    EXPECT_EQ(r.fatigueInfo.time, 47);
    EXPECT_EQ(r.distanceInfo.average, 500);
}

// A group's sample counts are shares of one day: together above what a day can hold (five samples
// a second), none of them is read; the group's other values stay.
TEST_F(DayRecordStoreTest, AGroupWhoseCountsAddUpToMoreThanADayHoldsReadsAsMissing) {
    using Values = std::vector<int>;
    // Each picker returns a group's fields in a fixed order so a whole group compares in one
    // check; distance includes its average to show that the average outlives dropped counts.
    const auto distance = [](const DayRecord& r) {
        return Values{r.distanceInfo.excellent, r.distanceInfo.good, r.distanceInfo.poor, r.distanceInfo.average};
    };
    const auto posture = [](const DayRecord& r) {
        return Values{r.postureInfo.excellent, r.postureInfo.good, r.postureInfo.poor};
    };
    const auto fatigue = [](const DayRecord& r) {
        return Values{r.fatigueInfo.sober, r.fatigueInfo.mild, r.fatigueInfo.moderate, r.fatigueInfo.severe,
                      r.fatigueInfo.time};
    };
    const auto attention = [](const DayRecord& r) {
        return Values{r.attentionInfo.focus, r.attentionInfo.well, r.attentionInfo.slack};
    };
    // The limit is five samples a second for 86400 seconds, 432000 in all: 200000 + 200000 + 32000
    // = 432000 is kept, while 432001 zeroes every count; posture's 864000, fatigue's 1728000 and
    // attention's 432001 are all over it.
    const struct {
        const char* what;
        const char* day;
        std::function<Values(const DayRecord&)> values;
        Values expected;
    } cases[] = {
        {"distance: as many as a day holds",
         R"({"distanceInfo": {"excellent": 200000, "good": 200000, "poor": 32000, "average": 60}})",
         distance,
         {200000, 200000, 32000, 60}},
        {"distance: one more",
         R"({"distanceInfo": {"excellent": 200000, "good": 200000, "poor": 32001, "average": 60}})",
         distance,
         {0, 0, 0, 60}},
        {"posture: two whole days",
         R"({"postureInfo": {"excellent": 432000, "good": 0, "poor": 432000}})",
         posture,
         {0, 0, 0}},
        {"fatigue: each count at the most",
         R"({"fatigueInfo": {"sober": 432000, "mild": 432000, "moderate": 432000, "severe": 432000, "time": 20}})",
         fatigue,
         {0, 0, 0, 0, 20}},
        {"attention: one above",
         R"({"attentionInfo": {"focus": 1, "well": 0, "slack": 432000}})",
         attention,
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // storedDay rewrites and reloads the file for each case, so every row is read on its own.
        EXPECT_EQ(c.values(storedDay(c.day)), c.expected);
    }
}

TEST_F(DayRecordStoreTest, WithoutACompleteMarkerTheBackupIsReadAndNothingChanges) {
    struct Case {
        const char* name;
        const char* writeDone;
    };
    // Only the exact text "true" marks a complete file; a missing marker, "True" or "yes" all make
    // the store read the backup instead.
    for (const Case& c : {Case{"missing", nullptr}, Case{"capital True", "\"True\""}, Case{"other text", "\"yes\""}}) {
        SCOPED_TRACE(c.name);
        const QByteArray mainText = fileWithDay("2024-3-29", R"({"workTime": 1})", c.writeDone);
        const QByteArray backupText = fileWithDay("2024-3-28", R"({"workTime": 2})", nullptr);
        write(path, mainText);
        write(backup, backupText);
        // Loading still succeeds, because the backup is readable even though it carries no
        // writeDone marker of its own.
        ASSERT_TRUE(store.load(path));
        DayRecord r;
        // The incomplete main file's day is not read at all, and the backup's 28 March is returned
        // in its place.
        EXPECT_FALSE(store.dayRecord(r, QDate(2024, 3, 29)));
        ASSERT_TRUE(store.dayRecord(r, QDate(2024, 3, 28)));
        EXPECT_EQ(r.workTime, 2);
        EXPECT_EQ(read(path), mainText);  // loading changes no file
        EXPECT_EQ(read(backup), backupText);
    }
}

TEST_F(DayRecordStoreTest, SaveKeepsThirtyDaysEitherSideOfTodayAndTodayAsGiven) {
    // 2024-4-1 lies after the day being written (a clock set back): it stays; 2024-5-1 is more
    // than 30 days ahead and goes, like 2024-2-29 more than 30 days back (kept aside with the
    // file: WhatASaveWouldLoseIsKeptAsideOnce).
    write(path,
          "{\"2024-2-29\": {\"workTime\": 1}, \"2024-3-1\": {\"workTime\": 2},"
          " \"2024-3-31\": {\"workTime\": 3}, \"2024-4-1\": {\"workTime\": 4},"
          " \"2024-4-30\": {\"workTime\": 5}, \"2024-5-1\": {\"workTime\": 6},"
          " \"writeDone\": \"true\"}");
    // The file holds days on both sides of the 30-day window, so a single save shows both the
    // limit ahead and the limit behind.
    ASSERT_TRUE(store.load(path));
    ASSERT_TRUE(store.save(path, todayRecord(77)));
    QJsonObject top = QJsonDocument::fromJson(read(path)).object();
    // QJsonObject keeps its keys in sorted order, which for these dates is also date order, with
    // "writeDone" last.
    EXPECT_EQ(top.keys(), (QStringList{"2024-3-1", "2024-3-31", "2024-4-1", "2024-4-30", "writeDone"}));
    EXPECT_EQ(top.value("writeDone").toString(), "true");
    EXPECT_EQ(top.value("2024-3-31").toObject().value("workTime").toInt(), 77);
    // The record had no fatigue half hour, and the save writes its default of -1 instead of
    // leaving the key out.
    EXPECT_EQ(top.value("2024-3-31").toObject().value("fatigueInfo").toObject().value("time").toInt(), -1);
    // The previous version stays as the fallback.
    EXPECT_TRUE(QJsonDocument::fromJson(read(backup)).object().contains("2024-2-29"));

    // A fresh store rereads the saved file, so the check covers the file text and not the first
    // store's memory.
    DayRecordStore reread(clock);
    ASSERT_TRUE(reread.load(path));
    DayRecord r;
    ASSERT_TRUE(reread.dayRecord(r, QDate(2024, 3, 31)));
    EXPECT_TRUE(sameStoredValues(r, todayRecord(77)));
}

// Days the program does not write go back to disk as they were read: a value the store reads as
// missing (damaged, an impossible group, a day that is no object) is not turned into a 0, a -1 or
// a zero group, and a group the day never had is not added. After two saves (the second replaces
// the backup) main file and backup hold every such day unchanged, and read back alike.
TEST_F(DayRecordStoreTest, ALoadAndSaveChangesNoDayButTheOneWritten) {
    // Each stored day holds something the store reads as missing or partly missing: a fractional
    // count, an impossible group, out-of-range values, a group that is a string, or a day that is
    // an array; 2024-3-24 and 2024-3-26 are sound days for comparison.
    const std::map<QString, QByteArray> stored = {
        {"2024-3-20", R"({"workTime": 60, "attentionInfo": {"focus": 1.5, "well": 1200, "slack": 600}})"},
        {"2024-3-21", R"({"postureInfo": {"excellent": 432000, "good": 0, "poor": 432000}})"},
        {"2024-3-22", R"({"workTime": -30, "YesterdayFatigueScore": 7, "fatigueInfo": {"sober": 5, "time": 200}})"},
        {"2024-3-23", R"({"distanceInfo": "near", "workTime": 5})"},
        {"2024-3-24", R"({"workTime": 12})"},
        {"2024-3-25", "[1, 2]"},
        {"2024-3-26", kFullDay},
    };
    QByteArray text = "{";
    // The map's QString ordering puts the days in date order; the ", " after each one lets the
    // writeDone marker follow as the last key.
    for (const auto& [day, value] : stored) text += "\"" + day.toUtf8() + "\": " + value + ", ";
    write(path, text + "\"writeDone\": \"true\"}");
    ASSERT_TRUE(store.load(path));
    // lastMonth runs from 1 to 30 March here, so it covers every stored day, 20 to 26 March.
    const QList<DayRecord> before = store.lastMonth();

    // Two saves are needed so that the backup holds the store's own output and not just a copy of
    // the hand-written text.
    ASSERT_TRUE(store.save(path, todayRecord(10)));
    ASSERT_TRUE(store.save(path, todayRecord(12)));
    for (const QString& file : {path, backup}) {
        const QJsonObject top = QJsonDocument::fromJson(read(file)).object();
        for (const auto& [day, value] : stored) {
            SCOPED_TRACE((QFileInfo(file).fileName() + " " + day).toStdString());
            // Wrapping each value in a one-element array lets every value, including the array
            // day, be parsed and compared in the same jsonText form as the value read from the
            // file.
            EXPECT_EQ(jsonText(top.value(day)), jsonText(QJsonDocument::fromJson("[" + value + "]").array().at(0)));
        }
    }
    EXPECT_TRUE(setAsideFiles("record.json").isEmpty());  // nothing of today was lost

    DayRecordStore reread(clock);
    ASSERT_TRUE(reread.load(path));
    const QList<DayRecord> after = reread.lastMonth();
    // The days read back after two saves must match the first reading, so a save turns no missing
    // value into a written 0 or -1.
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        EXPECT_TRUE(sameStoredValues(after[i], before[i])) << after[i].date.toString().toStdString();
}

// The day being written replaces what was stored under its date; stored values that read as
// missing are kept aside once, as they stood, before the first save overwrites them.
TEST_F(DayRecordStoreTest, DamagedValuesOfTheDayWrittenAreKeptAside) {
    // Every case stores damaged or sound values under 2024-3-31, the day the saves then overwrite.
    const struct {
        const char* what;
        const char* today;
        bool keptAside;
    } cases[] = {
        {"a damaged count", R"({"workTime": 60, "distanceInfo": {"excellent": 1.5, "good": 1200, "poor": 600}})", true},
        {"an impossible group", R"({"fatigueInfo": {"sober": 432000, "severe": 432000, "time": 3}})", true},
        {"a damaged time", R"({"workTime": -30})", true},
        {"sound values", R"({"workTime": 60, "attentionInfo": {"focus": 1, "well": 1200, "slack": 600}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& f : filesHere()) QFile::remove(folder + "/" + f);
        write(path, fileWithDay("2024-3-31", c.today, "\"true\""));
        DayRecordStore local(clock);
        ASSERT_TRUE(local.load(path));
        // The second save overwrites a day that is now sound, so it must not keep a second copy
        // aside.
        ASSERT_TRUE(local.save(path, todayRecord(61)));
        ASSERT_TRUE(local.save(path, todayRecord(62)));

        const QStringList aside = setAsideFiles("record.json");
        ASSERT_EQ(aside.size(), c.keptAside ? 1 : 0);
        if (c.keptAside) {
            // The copy kept aside holds the stored day exactly as it stood, and not as the store
            // read it.
            const QJsonObject kept = QJsonDocument::fromJson(read(folder + "/" + aside.front())).object();
            EXPECT_EQ(jsonText(kept.value("2024-3-31")), jsonText(QJsonDocument::fromJson(c.today).object()));
        }
        // The written day is the last record given, whatever had been stored under its date
        // before.
        EXPECT_EQ(QJsonDocument::fromJson(read(path)).object().value("2024-3-31").toObject().value("workTime").toInt(),
                  62);
    }
}

// What a save would lose beyond the days it drops by rule (more than 30 days before the day
// written) is kept aside once, as the text stood, before the first save writes over it: a key
// twice anywhere (a parsed document keeps only the last), a top-level key that is no day in the
// writer's form, a day more than 30 days ahead (a clock set back that far), and a key the reader
// has no place for in the day written. Such a key in another day goes back as it stood.
TEST_F(DayRecordStoreTest, WhatASaveWouldLoseIsKeptAsideOnce) {
    // keptAside is nullptr when the whole original text should be set aside; it is a JSON text
    // when only the written day's old object should be kept, with keys in sorted order; it is
    // empty when nothing should be kept.
    const struct {
        const char* what;
        const char* days;       // beside "writeDone"
        const char* keptAside;  // nullptr: the whole text; "": nothing kept
    } cases[] = {
        {"a day twice", R"("2024-3-30": {"workTime": 700}, "2024-3-30": {"workTime": 5})", nullptr},
        {"a time twice", R"("2024-3-30": {"workTime": 700, "workTime": 5})", nullptr},
        {"a count twice", R"("2024-3-30": {"attentionInfo": {"focus": 700, "focus": 5}})", nullptr},
        {"the day written twice", R"("2024-3-31": {"workTime": 700}, "2024-3-31": {"workTime": 5})", nullptr},
        {"a key of no day", R"("2024-3-30": {"workTime": 5}, "note": "700")", nullptr},
        {"a day in another form", R"("2024-03-30": {"workTime": 700})", nullptr},
        {"a day that never was", R"("2024-2-30": {"workTime": 700})", nullptr},
        {"31 days ahead", R"("2024-5-1": {"workTime": 700})", nullptr},
        {"a key of no value in the day written", R"("2024-3-31": {"workTime": 5, "restTime": 700})",
         R"({"2024-3-31":{"restTime":700,"workTime":5}})"},
        {"a key of no count in the day written", R"("2024-3-31": {"fatigueInfo": {"sober": 5, "drowsy": 700}})",
         R"({"2024-3-31":{"fatigueInfo":{"drowsy":700,"sober":5}}})"},
        {"a key of no value in another day", R"("2024-3-30": {"workTime": 5, "restTime": 700})", ""},
        {"30 days ahead", R"("2024-4-30": {"workTime": 700})", ""},
        {"31 days before", R"("2024-2-29": {"workTime": 700})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& f : filesHere()) QFile::remove(folder + "/" + f);
        const QByteArray text = QByteArray("{") + c.days + R"(, "writeDone": "true"})";
        write(path, text);
        DayRecordStore local(clock);
        // Two saves, a reload of the store's own output and a third save prove the text is kept
        // aside only once, even after the store reads its own written file again.
        ASSERT_TRUE(local.load(path));
        ASSERT_TRUE(local.save(path, todayRecord(61)));
        ASSERT_TRUE(local.save(path, todayRecord(62)));
        ASSERT_TRUE(local.load(path));
        ASSERT_TRUE(local.save(path, todayRecord(63)));

        const QStringList aside = setAsideFiles("record.json");
        // An aside file is expected exactly when keptAside is nullptr or non-empty text.
        EXPECT_EQ(aside.size(), !c.keptAside || *c.keptAside ? 1 : 0);
        if (!c.keptAside && aside.size() == 1) {
            EXPECT_EQ(read(folder + "/" + aside.front()), text);
        } else if (c.keptAside && *c.keptAside && aside.size() == 1) {
            EXPECT_EQ(jsonText(QJsonDocument::fromJson(read(folder + "/" + aside.front())).object()), c.keptAside);
        }
        // The first save puts the original text into the backup, and the second replaces it, yet
        // no copy of the backup is set aside.
        EXPECT_TRUE(setAsideFiles("record_backup.json").isEmpty());
        EXPECT_EQ(QJsonDocument::fromJson(read(path)).object().value("2024-3-31").toObject().value("workTime").toInt(),
                  63);
    }
}

// The fallback read in place of a damaged main file is replaced by the save after next: what it
// holds beyond what that save writes back is kept aside once.
TEST_F(DayRecordStoreTest, WhatTheFallbackHoldsBeyondItsDaysIsKeptAsideOnce) {
    // The main file is cut off, so load falls back to this backup; its duplicate day is what a
    // parsed copy would lose.
    const QByteArray fallback = R"({"2024-3-30": {"workTime": 700}, "2024-3-30": {"workTime": 5}})";
    write(path, "{\"2024-3-30\": ");
    write(backup, fallback);
    ASSERT_TRUE(store.load(path));
    // The first save keeps the fallback untouched; a later save replaces it, and only the copy
    // made then should exist.
    for (int workTime : {61, 62, 63}) ASSERT_TRUE(store.save(path, todayRecord(workTime)));
    const QStringList aside = setAsideFiles("record_backup.json");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(read(folder + "/" + aside.front()), fallback);
    // The cut-off main file was kept aside by the first save.
    EXPECT_EQ(setAsideFiles("record.json").size(), 1);  // the damaged main file
}

// The clock steps back 61 s over midnight: the counted day stays 31 March, and neither a save
// under it nor one under the earlier date (a restart meanwhile) drops 31 March.
TEST_F(DayRecordStoreTest, ABackwardClockStepDropsNoStoredDay) {
    // The manager is built half a minute after midnight, so its counted day is 31 March.
    clock.local = QDateTime(QDate(2024, 3, 31), QTime(0, 0, 31));
    WorkTimeManager manager(clock, clock);
    int newDays = 0;
    QObject::connect(&manager, &WorkTimeManager::SigDateChanged, [&] { ++newDays; });
    DayRecord record = todayRecord(1);
    ASSERT_TRUE(store.save(path, record));
    // The store is reloaded so that the later saves start from the file that holds 31 March.
    ASSERT_TRUE(store.load(path));

    // 61 seconds back lands at 23:59:30 on 30 March, so the clock's date now differs from the
    // manager's.
    clock.local = clock.local.addSecs(-61);
    ASSERT_EQ(clock.today(), QDate(2024, 3, 30));
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        clock.advanceSeconds(1);
        // Each tick reads a 30 March clock, yet the manager keeps 31 March and reports no new day.
        manager.onWorkTimerOut();
    }
    EXPECT_EQ(newDays, 0);
    EXPECT_EQ(manager.date(), QDate(2024, 3, 31));
    record.date = manager.date();
    record.workTime = 2;
    ASSERT_TRUE(store.save(path, record));

    // A record dated from the clock models a restart in the stepped-back time, which would count
    // under 30 March.
    DayRecord earlier = todayRecord(3);
    ASSERT_EQ(earlier.date, QDate(2024, 3, 30));
    ASSERT_TRUE(store.load(path));
    ASSERT_TRUE(store.save(path, earlier));
    const QJsonObject top = QJsonDocument::fromJson(read(path)).object();
    EXPECT_EQ(top.value("2024-3-31").toObject().value("workTime").toInt(), 2);
    // Saving 30 March keeps 31 March, one day ahead of it, and both days hold their own work time.
    EXPECT_EQ(top.value("2024-3-30").toObject().value("workTime").toInt(), 3);

    // Once the clock passes the manager's day, a single tick starts exactly one new day.
    clock.local = QDateTime(QDate(2024, 4, 1), QTime(0, 0, 1));
    manager.onWorkTimerOut();
    EXPECT_EQ(newDays, 1);
}

// A run killed during a save leaves its temporary file; the next write of the same file
// removes those older than a minute, and nothing else.
TEST_F(DayRecordStoreTest, StaleTemporaryFilesOfTheRecordAreRemoved) {
    // Two minutes back puts these files past the one-minute age that makes a temporary file stale.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
    // The stale names are a dot, the record file name, a dot and six letters or digits.
    const QStringList stale = {".record.json.a1B2c3", ".record.json.ZZZZZZ"};
    // Each kept name breaks one condition: recent, seven characters, non-alphanumeric characters,
    // another file's prefix, or no leading dot.
    const QStringList kept = {".record.json.Fresh1", ".record.json.toolong7", ".record.json.ab-cd_",
                              ".Todayrecord.json.a1B2c3", "record.json.a1B2c3"};
    for (const QString& name : stale + kept) {
        write(folder + "/" + name, "partial");
        // Fresh1 keeps its current modification time, so only its age stops its removal.
        if (name != ".record.json.Fresh1") {
            QFile file(folder + "/" + name);
            // setFileTime needs an open file, so each file is opened again only to set its time
            // back.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
    }
    ASSERT_TRUE(store.save(path, todayRecord(5)));
    QStringList expected = kept;
    expected << "record.json";
    expected.sort();
    // The save leaves only its own record.json beside the kept files: no backup, because no
    // earlier file existed.
    EXPECT_EQ(filesHere(), expected);
}

TEST_F(DayRecordStoreTest, FirstSaveCreatesTheFile) {
    // With no file at all, load reports failure, and the save still writes the day.
    ASSERT_FALSE(store.load(path));
    ASSERT_TRUE(store.save(path, todayRecord(5)));
    EXPECT_EQ(filesHere(), QStringList{"record.json"});
}

TEST_F(DayRecordStoreTest, PeriodListsFillAbsentDaysWithPlaceholders) {
    write(path, fileWithDay("2024-3-29", kFullDay, "\"true\""));
    ASSERT_TRUE(store.load(path));
    const QList<DayRecord> week = store.lastWeek();
    ASSERT_EQ(week.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The week ends yesterday, so it runs from 24 to 30 March, and index 5 is the stored 29
        // March.
        EXPECT_EQ(week[i].date, QDate(2024, 3, 24).addDays(i));
        if (i == 5) {
            EXPECT_EQ(week[i].workTime, 300);
            continue;
        }
        // A placeholder day is marked -1, with workTime 0, other times and the fatigue half hour
        // -1, and grades 0.
        EXPECT_EQ(week[i].placeholderMark, -1);
        EXPECT_EQ(week[i].workTime, 0);
        EXPECT_EQ(week[i].postureGoodTime, -1);
        EXPECT_EQ(week[i].distanceBadTime, -1);
        EXPECT_EQ(week[i].fatigueInfo.time, -1);
        EXPECT_EQ(week[i].YesterdayPostureScore, 0);
    }
    // The previous week is the seven days before the last week, 17 to 23 March.
    EXPECT_EQ(store.previousWeek().front().date, QDate(2024, 3, 17));
    EXPECT_EQ(store.previousWeek().back().date, QDate(2024, 3, 23));
    const QList<DayRecord> month = store.lastMonth();
    ASSERT_EQ(month.size(), 30);
    // The month is the 30 days ending yesterday, 1 to 30 March.
    EXPECT_EQ(month.front().date, QDate(2024, 3, 1));
    EXPECT_EQ(month.back().date, QDate(2024, 3, 30));
}

// A damaged main file never loses its days: it is read around, then kept aside at the next save.
TEST_F(DayRecordStoreTest, DamagedMainFileWithGoodBadOrNoBackup) {
    struct Case {
        const char* name;
        const char* backupText;  // nullptr: none
        bool loads;
        bool keepsBackupDay;
    };
    // Cut off mid-key and lacking the writeDone marker, so the file cannot be parsed.
    const QByteArray damaged = "{\"2024-3-20\": {\"workTime\": 9}, \"writeD";
    for (const Case& c :
         {Case{"good backup", R"({"2024-3-19": {"workTime": 8}})", true, true},
          Case{"bad backup", "{\"2024-3-19\": ", false, false}, Case{"no backup", nullptr, false, false}}) {
        SCOPED_TRACE(c.name);
        for (const QString& f : filesHere()) QFile::remove(folder + "/" + f);
        write(path, damaged);
        if (c.backupText) write(backup, c.backupText);

        DayRecordStore local(clock);
        // Load succeeds only when the backup can stand in for the damaged main file.
        EXPECT_EQ(local.load(path), c.loads);
        EXPECT_EQ(read(path), damaged);
        // A save goes ahead even after a failed load, so the day is still recorded.
        ASSERT_TRUE(local.save(path, todayRecord(10)));

        const QStringList aside = setAsideFiles("record.json");
        ASSERT_EQ(aside.size(), 1);
        // The damaged text is kept aside byte for byte, so 20 March can still be recovered from
        // it.
        EXPECT_EQ(read(folder + "/" + aside.front()), damaged);
        const QJsonObject top = QJsonDocument::fromJson(read(path)).object();
        EXPECT_TRUE(top.contains("2024-3-31"));
        // The backup's day is carried into the new main file only when that backup was loaded.
        EXPECT_EQ(top.contains("2024-3-19"), c.keepsBackupDay);
        if (c.backupText) {
            EXPECT_EQ(read(backup), c.backupText);  // untouched while the main file was damaged
        }

        // The next save replaces the fallback: a damaged one is kept aside first.
        ASSERT_TRUE(local.save(path, todayRecord(11)));
        // The second save replaces the backup with the first save's output; an unreadable backup
        // is kept aside before that happens, while a good one or none leaves nothing aside.
        EXPECT_EQ(setAsideFiles("record_backup.json").size(), c.backupText && !c.loads ? 1 : 0);
        EXPECT_EQ(
            QJsonDocument::fromJson(read(backup)).object().value("2024-3-31").toObject().value("workTime").toInt(), 10);
    }
}

// A file whose top level is no object is none of ours: it is read as damaged, never written over.
TEST_F(DayRecordStoreTest, AFileThatIsNoObjectIsKeptAside) {
    // An array at the top level parses as JSON but is not an object of days.
    const QByteArray array = R"([{"2024-3-19": {"workTime": 8}}])";
    for (const QString& file : {path, backup}) {
        SCOPED_TRACE(QFileInfo(file).fileName().toStdString());
        for (const QString& f : filesHere()) QFile::remove(folder + "/" + f);
        // In the backup case the main file is sound, so the array backup only meets the store when
        // a save replaces it.
        if (file == backup) write(path, fileWithDay("2024-3-20", R"({"workTime": 9})", "\"true\""));
        write(file, array);
        DayRecordStore local(clock);
        // The load result differs between the two cases, so it goes unchecked here.
        local.load(path);
        ASSERT_TRUE(local.save(path, todayRecord(10)));
        const QStringList aside = setAsideFiles(QFileInfo(file).fileName());
        ASSERT_EQ(aside.size(), 1);
        // The array is kept aside as it was, whichever of the two files held it.
        EXPECT_EQ(read(folder + "/" + aside.front()), array);
    }
}

TEST_F(DayRecordStoreTest, InterruptedSaveLeavesThePreviousFileIntact) {
    ASSERT_TRUE(store.save(path, todayRecord(20)));
    const QByteArray before = read(path);
    // A hook returning false stops the save after the temporary file is written but before it
    // replaces the main file.
    recordfile::setBeforeRenameHookForTesting([] { return false; });
    EXPECT_FALSE(store.save(path, todayRecord(21)));
    recordfile::setBeforeRenameHookForTesting({});
    // The failed save leaves the main file with its earlier bytes, which still read back with
    // workTime 20.
    EXPECT_EQ(read(path), before);

    DayRecordStore reread(clock);
    ASSERT_TRUE(reread.load(path));
    DayRecord r;
    ASSERT_TRUE(reread.dayRecord(r, clock.today()));
    EXPECT_EQ(r.workTime, 20);
    // The half-written temporary file is left, under a name the loader never reads.
    EXPECT_EQ(filesHere().filter(".record.json.").size(), 1) << filesHere().join(" ").toStdString();
}

TEST_F(DayRecordStoreTest, SegmentsAreWrittenInPairs) {
    QJsonObject object;
    // Times pair up as start and end, so three times give one segment and the unpaired last time
    // is dropped.
    DayRecordStore::writeSegments({QTime(9, 5), QTime(10, 30), QTime(13, 0)}, object, "work");
    const QJsonArray array = object.value("work").toArray();
    ASSERT_EQ(array.size(), 1);
    // Hours are written without a leading zero and minutes with two digits, so 9:05 is written as
    // "9:05".
    EXPECT_EQ(array[0].toObject().value("start").toString(), "9:05");
    EXPECT_EQ(array[0].toObject().value("end").toString(), "10:30");
}

}  // namespace
