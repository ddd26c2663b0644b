#pragma once
// Today's day record: restored into the watchers and statistics at start-up, refreshed once a
// minute, written with today's half-hour slots, and closed at midnight (the old day saved under
// its own date before anything is reset). GUI thread only.

#include <QList>
#include <QString>
#include <functional>

#include "engine/Clocks.h"
#include "engine/DayRecord.h"
#include "engine/HalfHourSlot.h"

class AttentionStatistics;
class DayRecordStore;
class DayStats;
class DistanceGradeStats;
class DistanceSenzo;
class FatigueStatistics;
class PostureGradeStats;
class PostureSenzo;
class WorkTimeManager;

// What the day record needs of the pages: the report page, which shows the past days.
class DayRecordPages {
public:
    virtual ~DayRecordPages() = default;
    virtual void setWeekRecords(const QList<DayRecord>& lastWeek, const QList<DayRecord>& previousWeek) = 0;
    virtual void setMonthRecords(const QList<DayRecord>& lastMonth) = 0;
};

class DayRecordKeeper {
public:
    struct Sources {
        WorkTimeManager& workTime;
        DistanceSenzo& distance;
        PostureSenzo& posture;
        DistanceGradeStats& distanceStats;
        PostureGradeStats& postureStats;
        FatigueStatistics& fatigueStats;
        AttentionStatistics& attentionStats;
        DayStats& dayStats;
        DayRecordStore& store;
        DayRecordPages& pages;
    };

    DayRecordKeeper(const Sources& sources, QString dataFolder, const LocalTimeSource& local = systemLocalTime());

    QString recordPath() const { return m_dataFolder + "/record.json"; }

    // "Todayrecord.json" with the statistics' half hours, then today's record in "record.json",
    // both for the day being counted (the work-time manager's date); the minute in progress is
    // folded into the half hours first. The first write of a run that fails is named on standard
    // error with its file and the reason, and handed to the not-saved handler.
    void writeRecordFile();
    // Who hears of the first failed write of the run: its file and the system's reason
    // (platform::files::whyNotWritten).
    void onNotSaved(std::function<void(const QString& file, const QString& reason)> handler) {
        m_notSaved = std::move(handler);
    }
    // Loads the record file; restores today's totals when it holds today; hands the last 7, the 7
    // before and the last 30 days to the report page.
    void loadTodayRecord();
    // Today's half-hour slots from "Todayrecord.json".
    void readTodaySlots();
    // Once a minute: the day totals from the work-time manager and the watchers.
    void updateDayStats();
    // The date changed: the old day written, every counter of the day reset, today's record and
    // the period lists loaded, the silence-for-today flags read for the new date.
    void startNewDay();

    // The record writeRecordFile() stores.
    DayRecord buildRecord();

private:
    // Today's attention and fatigue counts as the record file held them when today was loaded.
    struct StoredCounts {
        QDate day;
        HalfHourSlot attention;
        HalfHourSlot fatigue;
        int fatiguePeak = -1;
    };
    // The stored counts that the statistics' half hours do not hold (the slot file missing, set
    // aside, of another day, or a half hour of it damaged): the record keeps them, and this run's
    // samples add to them.
    void keepWhatTheSlotsLack();
    void noteNotWritten(const QString& file);

    Sources m_s;
    QString m_dataFolder;
    const LocalTimeSource& m_local;
    StoredCounts m_stored;
    StoredCounts m_unslotted;
    bool m_notWrittenSaid = false;
    std::function<void(const QString&, const QString&)> m_notSaved;
};
