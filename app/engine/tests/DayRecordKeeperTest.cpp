#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSettings>
#include <filesystem>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "engine/DayRecordKeeper.h"
#include "engine/DayRecordStore.h"
#include "engine/DayStats.h"
#include "engine/DistanceGradeStats.h"
#include "engine/DistanceSenzo.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"
#include "engine/PostureSenzo.h"
#include "engine/WorkTimeManager.h"
#include "enginetesting/EngineFakes.h"
#include "testing/SmallDisk.h"
#include "testing/TestPaths.h"

namespace {

// The report page's part: what it was handed, and whether the day's attention and fatigue slots
// were already reset by then.
struct RecordingPages : DayRecordPages {
    const HalfHourSeriesOwner* fatigue = nullptr;
    const HalfHourSeriesOwner* attention = nullptr;
    QList<DayRecord> lastWeek, previousWeek, lastMonth;
    Events events;

    std::string slotsState() const {
        if (!fatigue || !attention) return "";
        const bool empty =
            fatigue->halfHourSlots() == emptyHalfHourSeries() && attention->halfHourSlots() == emptyHalfHourSeries();
        return empty ? " (slots reset)" : " (slots kept)";
    }
    void setWeekRecords(const QList<DayRecord>& last, const QList<DayRecord>& previous) override {
        events.push_back("week lists" + slotsState());
        lastWeek = last;
        previousWeek = previous;
    }
    void setMonthRecords(const QList<DayRecord>& month) override {
        events.push_back("month list" + slotsState());
        lastMonth = month;
    }
};

// One run of the program: the objects a main window would hold, wired as it wires them.
struct ProgramRun {
    ProgramRun(FakeClock& clock, RecordingSinks& sinks, RecordingPages& pages, const QString& folder)
        : workTime(clock, clock),
          distance(sinks, sinks, clock),
          posture(sinks, sinks, clock),
          distanceStats(clock),
          postureStats(clock, clock),
          fatigueStats(clock),
          attentionStats(clock),
          store(clock),
          keeper({workTime, distance, posture, distanceStats, postureStats, fatigueStats, attentionStats, dayStats,
                  store, pages},
                 folder, clock) {
        pages.fatigue = &fatigueStats;
        pages.attention = &attentionStats;
        QObject::connect(&workTime, &WorkTimeManager::SigOneMinute, [this] { keeper.updateDayStats(); });
        QObject::connect(&workTime, &WorkTimeManager::SigFiveMinutes, [this] { keeper.writeRecordFile(); });
        QObject::connect(&workTime, &WorkTimeManager::SigDateChanged, [this] { keeper.startNewDay(); });
    }

    WorkTimeManager workTime;
    DistanceSenzo distance;
    PostureSenzo posture;
    DistanceGradeStats distanceStats;
    PostureGradeStats postureStats;
    FatigueStatistics fatigueStats;
    AttentionStatistics attentionStats;
    DayStats dayStats;
    DayRecordStore store;
    DayRecordKeeper keeper;
};

class DayRecords : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).clear();
        dataFolder = QString::fromStdString(senzo::testing::makeTempDir("data").string());
        run = std::make_unique<ProgramRun>(clock, sinks, pages, dataPath());
    }
    QString dataPath() const { return dataFolder; }

    // Seconds of work, one tick each, with the person present or not.
    void work(int seconds, bool present) {
        for (int i = 0; i < seconds; ++i) {
            clock.advanceSeconds(1);
            run->workTime.setPresence(present);
            run->workTime.onWorkTimerOut();
        }
    }
    DayRecord stored(const QDate& day) {
        DayRecordStore store(clock);
        EXPECT_TRUE(store.load(dataPath() + "/record.json"));
        DayRecord record;
        EXPECT_TRUE(store.dayRecord(record, day)) << day.toString().toStdString();
        return record;
    }

    FakeClock clock;
    QString dataFolder;
    RecordingSinks sinks;
    RecordingPages pages;
    std::unique_ptr<ProgramRun> run;
};

TEST_F(DayRecords, TheFirstWriteOfTheDayHoldsWholeMinutesAndARestartContinuesFromIt) {
    run->keeper.loadTodayRecord();  // nothing stored yet: all stays at zero
    EXPECT_EQ(run->dayStats.workSeconds(), 0);
    run->distance.setTooCloseSeconds(30);
    work(150, true);  // refreshed at minutes 1 and 2; the record lags the watchers
    run->keeper.writeRecordFile();

    const DayRecord first = stored(QDate(2024, 3, 7));
    EXPECT_EQ(first.workTime, 2);
    EXPECT_EQ(first.distanceGoodTime, 90);
    EXPECT_EQ(first.distanceBadTime, 30);
    EXPECT_EQ(first.postureGoodTime, 120);
    EXPECT_EQ(first.postureBadTime, 0);
    EXPECT_EQ(first.postureBadHeadLeftTime, 0);

    // A restart later that day continues from the stored totals.
    run = std::make_unique<ProgramRun>(clock, sinks, pages, dataPath());
    run->keeper.loadTodayRecord();
    EXPECT_EQ(run->workTime.totalMinutes(), 2);
    EXPECT_EQ(run->workTime.distanceSeconds(), 120);
    EXPECT_EQ(run->workTime.postureSeconds(), 120);
    EXPECT_EQ(run->distance.tooCloseSeconds(), 30);
    EXPECT_EQ(run->dayStats.workSeconds(), 120);
    EXPECT_EQ(run->dayStats.distanceCounts().bad, 30);
    work(60, true);
    run->keeper.writeRecordFile();
    const DayRecord second = stored(QDate(2024, 3, 7));
    EXPECT_EQ(second.workTime, 3);
    EXPECT_EQ(second.distanceGoodTime, 150);
    EXPECT_EQ(second.distanceBadTime, 30);
}

// Records that cannot be written are named on standard error with the file and the system's
// reason, once in a run: where the data folder is a file (which stops root too), and on a full
// disk; the next run, with a folder to write in, says nothing.
TEST_F(DayRecords, RecordsThatCannotBeWrittenAreNamedOnce) {
    const std::string folder = dataFolder.toStdString();
    const std::string today = folder + "/Todayrecord.json";
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "a full disk" : "a file where the data folder goes");
        std::filesystem::remove_all(folder);
        std::unique_ptr<senzo::testing::SmallDisk> disk;
        if (fullDisk) {
            disk = std::make_unique<senzo::testing::SmallDisk>(folder);
            if (!disk->mounted()) {
                std::cout << "skipped: no file system can be mounted here\n";
                continue;
            }
            disk->fill();
        } else {
            ASSERT_TRUE(senzo::testing::writeFile(folder, "a file where the data folder goes"));
        }
        run = std::make_unique<ProgramRun>(clock, sinks, pages, dataPath());
        work(60, true);
        ::testing::internal::CaptureStderr();
        run->keeper.writeRecordFile();
        run->keeper.writeRecordFile();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "TorvexSenzo: the day's records cannot be saved in " + today + " (" +
                            (fullDisk ? today + ": No space left on device" : folder + ": Not a directory") + ")\n");
        disk.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::create_directory(folder);
    run = std::make_unique<ProgramRun>(clock, sinks, pages, dataPath());
    ::testing::internal::CaptureStderr();
    run->keeper.writeRecordFile();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A disk that fills during the day: the first failed write is handed on with its file and the
// system's reason, once in a run (the window tells the user), and the records written before stay
// as they were, through the minutes, the five-minute writes and a new day.
TEST_F(DayRecords, AFullDiskIsHandedOnOnceAndKeepsWhatWasWritten) {
    const std::string folder = dataFolder.toStdString();
    senzo::testing::SmallDisk disk(folder);
    if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
    run = std::make_unique<ProgramRun>(clock, sinks, pages, dataPath());
    QStringList told;
    run->keeper.onNotSaved([&told](const QString& file, const QString& reason) { told << file + " | " + reason; });
    work(60, true);
    run->keeper.writeRecordFile();
    const std::string before[] = {senzo::testing::readFile(folder + "/record.json"),
                                  senzo::testing::readFile(folder + "/Todayrecord.json")};
    ASSERT_FALSE(before[0].empty());
    ASSERT_TRUE(told.isEmpty());

    disk.fill();
    ::testing::internal::CaptureStderr();
    work(600, true);
    run->keeper.writeRecordFile();
    run->keeper.startNewDay();
    ::testing::internal::GetCapturedStderr();
    const QString today = dataPath() + "/Todayrecord.json";
    EXPECT_EQ(told, QStringList{today + " | " + today + ": No space left on device"});
    EXPECT_EQ(senzo::testing::readFile(folder + "/record.json"), before[0]);
    EXPECT_EQ(senzo::testing::readFile(folder + "/Todayrecord.json"), before[1]);
}

// Today's record with damaged times, restored at a restart: each is nothing counted yet, so the
// day goes on from 0 and not from -1 minute or second.
TEST_F(DayRecords, DamagedStoredTimesRestoreAsNothingCounted) {
    QFile out(dataPath() + "/record.json");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(R"({"2024-3-7": {"workTime": 1e12, "distanceGoodTime": 60, "distanceBadTime": -5,
                               "postureGoodTime": "90", "postureBadTime": 30, "postureBadBentOverTime": 1.5},
                 "writeDone": "true"})");
    out.close();
    run->keeper.loadTodayRecord();
    EXPECT_EQ(run->workTime.totalMinutes(), 0);
    EXPECT_EQ(run->workTime.distanceSeconds(), 60);
    EXPECT_EQ(run->workTime.postureSeconds(), 30);
    EXPECT_EQ(run->distance.tooCloseSeconds(), 0);
    EXPECT_EQ(run->posture.bentOverCount(), 0);
    EXPECT_EQ(run->dayStats.workSeconds(), 0);
    work(60, true);
    run->keeper.writeRecordFile();
    EXPECT_EQ(stored(QDate(2024, 3, 7)).workTime, 1);
}

// Today's attention and fatigue counts in "record.json" that the slot file cannot give back (no
// file, a damaged one, another day's, a damaged half hour, a day that is no object) stay in the
// record, and this run's samples add to them, through the periodic write, a restart and midnight.
TEST_F(DayRecords, TodaysCountsTheSlotFileCannotRebuildAreKept) {
    const QByteArray record = R"({"2024-3-7": {"workTime": 30,
        "attentionInfo": {"focus": 400, "well": 300, "slack": 200},
        "fatigueInfo": {"sober": 5, "mild": 700, "moderate": 0, "severe": 300, "time": 10}},
        "writeDone": "true"})";
    const QByteArray attention =
        R"("Attention": {"Hour4": {"ExcellentCount": 400, "GoodCount": 300, "SlackCount": 200}})";
    const QByteArray fatigue = R"("Fatigue": {"Hour5": {"ExcellentCount": 5, "GoodCount": 700, "SlackCount": 300}})";
    const struct {
        const char* what;
        QByteArray slotFile;  // empty: none
    } cases[] = {
        {"no slot file", ""},
        {"a truncated slot file", R"({"/2024-3-7": {"Fatig)"},
        {"yesterday's slot file", "{\"/2024-3-6\": {" + attention + ", " + fatigue + "}}"},
        {"a damaged half hour",
         "{\"/2024-3-7\": {" + attention +
             R"(, "Fatigue": {"Hour5": {"ExcellentCount": 1.5, "GoodCount": 700, "SlackCount": 300, "SlightCount": 0}}}})"},
        {"a day that is no object", R"({"/2024-3-7": 5})"},
        {"sound half hours holding them", "{\"/2024-3-7\": {" + attention + ", " + fatigue + "}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& f : QDir(dataFolder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(dataFolder + "/" + f);
        for (const auto& [name, text] : {std::pair{"/record.json", record}, {"/Todayrecord.json", c.slotFile}}) {
            if (text.isEmpty()) continue;
            QFile out(dataPath() + name);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        clock.local = QDateTime(QDate(2024, 3, 7), QTime(10, 0, 0));
        run = std::make_unique<ProgramRun>(clock, sinks, pages, dataPath());
        run->keeper.loadTodayRecord();
        run->keeper.readTodaySlots();
        for (int second = 0; second < 120; ++second) {  // the 120th tick writes the records
            clock.advanceSeconds(1);
            run->fatigueStats.addLevel(FatigueStatistics::Fair);
            run->attentionStats.addGrade(AttentionStatistics::Focus);
            run->workTime.setPresence(true);
            run->workTime.onWorkTimerOut();
        }
        const auto expectKeptAndGrown = [&](const QDate& day) {
            const DayRecord r = stored(day);
            EXPECT_EQ((std::vector<int>{r.attentionInfo.focus, r.attentionInfo.well, r.attentionInfo.slack}),
                      (std::vector<int>{520, 300, 200}));
            EXPECT_EQ((std::vector<int>{r.fatigueInfo.sober, r.fatigueInfo.mild, r.fatigueInfo.moderate,
                                        r.fatigueInfo.severe, r.fatigueInfo.time}),
                      (std::vector<int>{5, 820, 0, 300, 10}));
            EXPECT_EQ(r.YesterdayAttentionScore, AttentionStatistics::Slack);
            EXPECT_EQ(r.YesterdayFatigueScore, FatigueStatistics::Exhausted);
        };
        expectKeptAndGrown(QDate(2024, 3, 7));

        // A restart restores what the files now hold: nothing lost, nothing counted twice.
        run = std::make_unique<ProgramRun>(clock, sinks, pages, dataPath());
        run->keeper.loadTodayRecord();
        run->keeper.readTodaySlots();
        run->keeper.writeRecordFile();
        expectKeptAndGrown(QDate(2024, 3, 7));

        // Midnight writes the old day with them; the new day starts without them.
        clock.local = QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59));
        work(1, true);
        expectKeptAndGrown(QDate(2024, 3, 7));
        const DayRecord next = stored(QDate(2024, 3, 8));
        EXPECT_EQ(next.attentionInfo.focus + next.fatigueInfo.mild + next.fatigueInfo.severe, 0);
    }
}

TEST_F(DayRecords, DistanceDetectionOffAllDayGivesNoDistanceTime) {
    settings().activeSettings.distanceCalculateEnabled = false;
    work(180, true);
    run->keeper.writeRecordFile();
    const DayRecord record = stored(QDate(2024, 3, 7));
    EXPECT_EQ(record.workTime, 3);
    EXPECT_EQ(record.distanceGoodTime, 0);
    EXPECT_EQ(record.distanceBadTime, 0);
    EXPECT_EQ(record.postureGoodTime, 180);
}

TEST_F(DayRecords, GradeCountsAndDayGradesGoUnderTheirStoredNames) {
    run->distanceStats.setCounts(5, 3, 2);
    run->distanceStats.setAverageDistance(52);
    run->postureStats.setCounts(1, 2, 7);
    HalfHourSeries fatigue = emptyHalfHourSeries();
    halfHourSlotAt(fatigue, 20).slackCount = 6;  // Exhausted only: grade 4, the worst half hour 20
    halfHourSlotAt(fatigue, 21).slackCount = 2;
    run->fatigueStats.setHalfHourSlots(fatigue);
    HalfHourSeries attention = emptyHalfHourSeries();
    halfHourSlotAt(attention, 20) = HalfHourSlot{1800, 1, 0, 2, 12};  // score 26: grade 2
    run->attentionStats.setHalfHourSlots(attention);

    const DayRecord record = run->keeper.buildRecord();
    EXPECT_EQ(record.date, QDate(2024, 3, 7));
    EXPECT_EQ(record.distanceInfo.excellent, 5);
    EXPECT_EQ(record.distanceInfo.good, 3);
    EXPECT_EQ(record.distanceInfo.poor, 2);
    EXPECT_EQ(record.distanceInfo.average, 52);
    EXPECT_EQ(record.postureInfo.poor, 7);
    EXPECT_EQ(record.YesterdayDistanceScore, run->distanceStats.dayGrade());
    EXPECT_EQ(record.YesterdayPostureScore, 3);
    EXPECT_EQ(record.fatigueInfo.severe, 8);
    EXPECT_EQ(record.fatigueInfo.moderate, 0);
    EXPECT_EQ(record.fatigueInfo.mild, 0);
    EXPECT_EQ(record.fatigueInfo.sober, 0);
    EXPECT_EQ(record.fatigueInfo.time, 20);
    EXPECT_EQ(record.YesterdayFatigueScore, 4);
    EXPECT_EQ(record.attentionInfo.focus, 12);
    EXPECT_EQ(record.attentionInfo.well, 2);
    EXPECT_EQ(record.attentionInfo.slack, 1);
    EXPECT_EQ(record.YesterdayAttentionScore, 2);

    // Without fatigue samples the four counts are 0 and the worst half hour stays unset.
    run->fatigueStats.setHalfHourSlots(emptyHalfHourSeries());
    const DayRecord quiet = run->keeper.buildRecord();
    EXPECT_EQ(quiet.fatigueInfo.sober + quiet.fatigueInfo.mild + quiet.fatigueInfo.moderate + quiet.fatigueInfo.severe,
              0);
    EXPECT_EQ(quiet.fatigueInfo.time, -1);
}

TEST_F(DayRecords, AtMidnightTheOldDayIsStoredUnderItsOwnDateBeforeAnythingIsReset) {
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(23, 57, 0));
    run = std::make_unique<ProgramRun>(clock, sinks, pages, dataPath());
    for (ReminderDay day : {ReminderDay::Rest, ReminderDay::Distance, ReminderDay::Posture, ReminderDay::Attention,
                            ReminderDay::Fatigue, ReminderDay::Report})
        settings().silenceReminderToday(day, QDate(2024, 3, 7));
    run->distance.setTooCloseSeconds(40);
    run->distanceStats.setCounts(4, 4, 4);
    HalfHourSeries fatigue = emptyHalfHourSeries();
    halfHourSlotAt(fatigue, 47).goodCount = 9;
    run->fatigueStats.setHalfHourSlots(fatigue);
    work(170, true);  // 23:59:50, 2 minutes counted
    pages.events.clear();

    work(10, true);  // the tick at 00:00:00 starts the new day
    // The old day's record was built first (its fatigue counts below), the slots were reset
    // before the period lists went out.
    EXPECT_EQ(pages.events, (Events{"week lists (slots reset)", "month list (slots reset)"}));

    const DayRecord old = stored(QDate(2024, 3, 7));
    EXPECT_EQ(old.workTime, 2);
    EXPECT_EQ(old.distanceBadTime, 40);
    EXPECT_EQ(old.distanceInfo.excellent, 4);
    EXPECT_EQ(old.fatigueInfo.mild, 9);
    QFile slotFile(dataPath() + "/Todayrecord.json");
    ASSERT_TRUE(slotFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(slotFile.readAll().contains("/2024-3-8"));  // rewritten with the new day's zeros since

    EXPECT_EQ(run->workTime.date(), QDate(2024, 3, 8));
    EXPECT_EQ(run->workTime.totalMinutes(), 0);
    EXPECT_EQ(run->dayStats.workSeconds(), 0);
    EXPECT_EQ(run->distance.tooCloseSeconds(), 0);
    EXPECT_EQ(run->distanceStats.sampleCount(), 0);
    EXPECT_EQ(halfHourSlotAt(run->fatigueStats.halfHourSlots(), 47).goodCount, 0);
    for (bool flag :
         {settings().restPopAllowedToday, settings().distancePopAllowedToday, settings().posturePopAllowedToday,
          settings().attentionPopAllowedToday, settings().fatiguePopAllowedToday, settings().reportPopAllowedToday})
        EXPECT_TRUE(flag);
}

TEST_F(DayRecords, TheWeekAndMonthListsReachTheReportPage) {
    // Days 1, 8 and 20 days ago in the record file, each with its own work time.
    const QDateTime now = clock.local;
    for (int back : {20, 8, 1}) {
        clock.local = now.addDays(-back);
        DayRecordStore writer(clock);
        writer.load(dataPath() + "/record.json");
        DayRecord day;
        day.date = clock.local.date();
        day.workTime = 100 + back;
        ASSERT_TRUE(writer.save(dataPath() + "/record.json", day));
    }
    clock.local = now;

    run->keeper.loadTodayRecord();
    ASSERT_EQ(pages.lastWeek.size(), 7);
    ASSERT_EQ(pages.previousWeek.size(), 7);
    ASSERT_EQ(pages.lastMonth.size(), 30);
    EXPECT_EQ(pages.lastWeek.last().date, QDate(2024, 3, 6));
    EXPECT_EQ(pages.lastWeek.last().workTime, 101);
    EXPECT_EQ(pages.previousWeek.last().date, QDate(2024, 2, 28));
    EXPECT_EQ(pages.previousWeek.last().workTime, 108);
    EXPECT_EQ(pages.lastMonth.first().date, QDate(2024, 2, 6));
    EXPECT_EQ(pages.lastMonth[10].workTime, 120);
    EXPECT_EQ(pages.lastMonth[10].date, QDate(2024, 2, 16));
}

}  // namespace
