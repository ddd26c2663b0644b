/*
 * Saves, restores and rolls over one day's statistics. buildRecord gathers the live counters and
 * grade statistics into a DayRecord, and writeRecordFile stores it together with the half-hour
 * slots. loadTodayRecord and readTodaySlots go the other way and feed a stored day back into the
 * counters. Both reading paths end in keepWhatTheSlotsLack, which keeps the day's fatigue and
 * attention counts that no restored half hour holds (m_unslotted), so that later records still
 * count them. startNewDay writes the ending day under its own date before anything is reset.
 */
#include "engine/DayRecordKeeper.h"

#include <QFile>
#include <algorithm>
#include <iostream>

#include "core/Settings.h"
#include "engine/DayRecordStore.h"
#include "engine/DayStats.h"
#include "engine/DistanceGradeStats.h"
#include "engine/DistanceSenzo.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"
#include "engine/PostureSenzo.h"
#include "engine/TodayRecordFile.h"
#include "engine/WorkTimeManager.h"
#include "platform/LogText.h"
#include "platform/UserFiles.h"

DayRecordKeeper::DayRecordKeeper(const Sources& sources, QString dataFolder, const LocalTimeSource& local)
    : m_s(sources), m_dataFolder(std::move(dataFolder)), m_local(local) {}

DayRecord DayRecordKeeper::buildRecord() {
    DayRecord record;
    record.date = m_s.workTime.date();
    // Whole minutes, truncated: 3599 seconds of work store as 59.
    record.workTime = m_s.dayStats.workSeconds() / 60;

    const DayStats::DistanceCounts distance = m_s.dayStats.distanceCounts();
    record.distanceGoodTime = distance.good;
    record.distanceBadTime = distance.bad;

    const DayStats::PostureCounts posture = m_s.dayStats.postureCounts();
    record.postureGoodTime = posture.good;
    record.postureBadTime = posture.bad;
    record.postureBadHeadLeftTime = posture.headLeft;
    record.postureBadHeadRightTime = posture.headRight;
    record.postureBadBodyLeftTime = posture.bodyLeft;
    record.postureBadBodyRightTime = posture.bodyRight;
    record.postureBadBentOverTime = posture.bentOver;

    record.distanceInfo.excellent = m_s.distanceStats.excellentCount();
    record.distanceInfo.good = m_s.distanceStats.goodCount();
    record.distanceInfo.poor = m_s.distanceStats.poorCount();
    record.distanceInfo.average = m_s.distanceStats.averageDistance();
    record.postureInfo.excellent = m_s.postureStats.excellentCount();
    record.postureInfo.good = m_s.postureStats.goodCount();
    record.postureInfo.poor = m_s.postureStats.poorCount();

    // Fatigue: Good, Fair, Poor, Exhausted are folded into excellent, good, slight, slack.
    // Attention: Focus, Well, Slack into excellent, good, slack. Counts of the day that no half
    // hour holds any more go on from where the record file had them.
    const StoredCounts unslotted = m_unslotted.day == record.date ? m_unslotted : StoredCounts{};
    HalfHourSlot fatigue = unslotted.fatigue, attention = unslotted.attention;
    addDayLevelCounts(m_s.fatigueStats.halfHourSlots(), fatigue);
    addDayLevelCounts(m_s.attentionStats.halfHourSlots(), attention);
    record.fatigueInfo.sober = fatigue.excellentCount;
    record.fatigueInfo.mild = fatigue.goodCount;
    record.fatigueInfo.moderate = fatigue.slightCount;
    record.fatigueInfo.severe = fatigue.slackCount;
    record.attentionInfo.focus = attention.excellentCount;
    record.attentionInfo.well = attention.goodCount;
    record.attentionInfo.slack = attention.slackCount;

    record.YesterdayDistanceScore = m_s.distanceStats.dayGrade();
    record.YesterdayPostureScore = m_s.postureStats.dayGrade();
    // dayGrade also writes the day's fatigue peak into fatigueInfo.time, taking the stored peak
    // into account.
    record.YesterdayFatigueScore =
        m_s.fatigueStats.dayGrade(&record.fatigueInfo.time, unslotted.fatigue, unslotted.fatiguePeak);
    record.YesterdayAttentionScore = m_s.attentionStats.dayGrade(unslotted.attention);
    return record;
}

void DayRecordKeeper::writeRecordFile() {
    // The minute in progress is written with its day: at the program's end nothing follows, and at
    // the day's end its samples would otherwise be folded into the new day.
    m_s.distanceStats.foldCounted();
    // Each statistic is folded before anything is written, so the half-hour file and the record
    // describe the same samples.
    m_s.postureStats.foldCounted();
    m_s.fatigueStats.foldCounted();
    m_s.attentionStats.foldCounted();
    TodayRecordFile halfHours(m_dataFolder);
    // The half-hour slots are written before buildRecord runs. A failure here is reported but does
    // not stop the record from being saved.
    if (!halfHours.write(m_s.workTime.date(), m_s.distanceStats, m_s.postureStats, m_s.fatigueStats,
                         m_s.attentionStats))
        noteNotWritten(halfHours.path());
    if (!m_s.store.save(recordPath(), buildRecord())) noteNotWritten(recordPath());
}

void DayRecordKeeper::noteNotWritten(const QString& file) {
    // Only the first failure produces a message. Once the flag is set, later failures return here
    // silently.
    if (m_notWrittenSaid) return;
    m_notWrittenSaid = true;
    // The path goes to the platform helpers in the file system's encoding, and the reason comes
    // back the same way for the m_notSaved callback, which is optional.
    const std::string path = QFile::encodeName(file).toStdString();
    const std::string reason = platform::files::whyNotWritten(path);
    std::cerr << "TorvexSenzo: the day's records cannot be saved in " << platform::shownText(path) << " ("
              << platform::shownText(reason) << ")" << std::endl;
    if (m_notSaved) m_notSaved(file, QFile::decodeName(reason.c_str()));
}

namespace {
// Today's stored totals as the counts to go on from: a missing (or damaged) time is nothing
// counted yet, not -1 minute or second.
DayRecord restorable(DayRecord record) {
    // The store reads a damaged or missing time as -1. It is raised to 0 here, so that for example
    // -1 good-distance seconds adds nothing to the restored totals.
    for (int32_t* time :
         {&record.workTime, &record.distanceGoodTime, &record.distanceBadTime, &record.postureGoodTime,
          &record.postureBadTime, &record.postureBadBodyLeftTime, &record.postureBadBodyRightTime,
          &record.postureBadHeadLeftTime, &record.postureBadHeadRightTime, &record.postureBadBentOverTime})
        *time = std::max(0, *time);
    return record;
}
}  // namespace

// Works out which of the stored day-level counts the current half-hour slots do not cover. If the
// record holds 10 slack and the slots hold 4, then 6 are kept as unslotted. Each difference is
// clamped at 0, so slots that hold more than the record never subtract.
void DayRecordKeeper::keepWhatTheSlotsLack() {
    HalfHourSlot fatigue, attention;
    addDayLevelCounts(m_s.fatigueStats.halfHourSlots(), fatigue);
    addDayLevelCounts(m_s.attentionStats.halfHourSlots(), attention);
    const auto lacking = [](const HalfHourSlot& stored, const HalfHourSlot& held) {
        return HalfHourSlot{
            0, std::max(0, stored.slackCount - held.slackCount), std::max(0, stored.slightCount - held.slightCount),
            std::max(0, stored.goodCount - held.goodCount), std::max(0, stored.excellentCount - held.excellentCount)};
    };
    // The day stays m_stored.day, which buildRecord compares against the record date.
    m_unslotted = {m_stored.day, lacking(m_stored.attention, attention), lacking(m_stored.fatigue, fatigue),
                   m_stored.fatiguePeak};
}

void DayRecordKeeper::loadTodayRecord() {
    m_s.store.load(recordPath());
    DayRecord today;
    QList<QTime> segments;
    // Cleared first, with a fatigue peak of -1, so that a day the store lacks leaves nothing from
    // an earlier load in m_stored.
    m_stored = {m_local.today(), {}, {}, -1};
    if (m_s.store.dayRecordWithSegments(m_local.today(), today, segments)) {
        const auto& a = today.attentionInfo;
        const auto& f = today.fatigueInfo;
        // Stored attention has no slight level, so that slot stays 0.
        m_stored.attention = HalfHourSlot{0, a.slack, 0, a.well, a.focus};
        m_stored.fatigue = HalfHourSlot{0, f.severe, f.moderate, f.mild, f.sober};
        // The peak is taken before restorable. It is not one of the times restorable clamps.
        m_stored.fatiguePeak = f.time;
        today = restorable(today);
        m_s.workTime.addRestoredTime(today.workTime, today.distanceGoodTime + today.distanceBadTime,
                                     today.postureGoodTime + today.postureBadTime);
        m_s.posture.loadDayRecord(today);
        m_s.distance.setTooCloseSeconds(today.distanceBadTime);
        m_s.distanceStats.setCounts(today.distanceInfo.excellent, today.distanceInfo.good, today.distanceInfo.poor);
        m_s.distanceStats.setAverageDistance(today.distanceInfo.average);
        m_s.postureStats.setCounts(today.postureInfo.excellent, today.postureInfo.good, today.postureInfo.poor);
        m_s.dayStats.setFromRecord(today);
    }
    // This also runs when no record exists, and then it resets m_unslotted to zero counts for
    // today.
    keepWhatTheSlotsLack();
    m_s.pages.setWeekRecords(m_s.store.lastWeek(), m_s.store.previousWeek());
    m_s.pages.setMonthRecords(m_s.store.lastMonth());
}

void DayRecordKeeper::readTodaySlots() {
    TodayRecordFile(m_dataFolder)
        .read(m_local.today(), m_s.distanceStats, m_s.postureStats, m_s.fatigueStats, m_s.attentionStats);
    // The slots just read change what the record alone must carry, so the unslotted counts are
    // worked out again.
    keepWhatTheSlotsLack();
}

void DayRecordKeeper::updateDayStats() {
    m_s.dayStats.update(m_s.workTime.totalMinutes(), m_s.workTime.distanceSeconds(), m_s.workTime.postureSeconds(),
                        m_s.distance.tooCloseSeconds(), m_s.posture.badPostureSeconds(), m_s.posture.headTiltSeconds(),
                        m_s.posture.bodyTiltSeconds(), m_s.posture.bentOverCount());
}

void DayRecordKeeper::startNewDay() {
    // Written first, while workTime still holds the ending day's date and the counters still hold
    // its values.
    writeRecordFile();
    m_s.posture.newDay();
    m_s.distance.resetTooCloseSeconds();
    m_s.workTime.newDay();
    m_s.dayStats.reset();
    m_s.distanceStats.reset();
    m_s.postureStats.reset();
    m_s.fatigueStats.resetHalfHourSlots();
    m_s.attentionStats.resetDay();
    // The new day may already have a stored record, for example from an earlier run that day. It
    // is restored on top of the reset counters.
    loadTodayRecord();
    settings().readTodayFlags(m_local.today());
}
