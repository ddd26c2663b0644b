#include "engine/DayRecordStore.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include "engine/RecordFileWriter.h"

namespace {

using recordfile::readInt;

const QString kWriteDone = QStringLiteral("writeDone");

bool hasWriteDone(const QJsonObject& top)
{
    return top.contains(kWriteDone) && top.value(kWriteDone).toVariant().toString() == "true";
}

// A file this store would not read: kept aside rather than overwritten.
bool isDamaged(const QString& path, bool isBackup)
{
    QByteArray bytes;
    QJsonObject top;
    if (!recordfile::readWhole(path, bytes) || !recordfile::parseObject(bytes, top))
        return true;
    return !isBackup && !hasWriteDone(top);
}

}  // namespace

bool sameStoredValues(const DayRecord& a, const DayRecord& b)
{
    return a.date == b.date && a.workTime == b.workTime
        && a.distanceGoodTime == b.distanceGoodTime && a.distanceBadTime == b.distanceBadTime
        && a.postureGoodTime == b.postureGoodTime && a.postureBadTime == b.postureBadTime
        && a.postureBadBodyLeftTime == b.postureBadBodyLeftTime
        && a.postureBadBodyRightTime == b.postureBadBodyRightTime
        && a.postureBadHeadLeftTime == b.postureBadHeadLeftTime
        && a.postureBadHeadRightTime == b.postureBadHeadRightTime
        && a.postureBadBentOverTime == b.postureBadBentOverTime
        && a.YesterdayDistanceScore == b.YesterdayDistanceScore
        && a.YesterdayPostureScore == b.YesterdayPostureScore
        && a.YesterdayFatigueScore == b.YesterdayFatigueScore
        && a.YesterdayAttentionScore == b.YesterdayAttentionScore
        && a.distanceInfo.excellent == b.distanceInfo.excellent
        && a.distanceInfo.good == b.distanceInfo.good && a.distanceInfo.poor == b.distanceInfo.poor
        && a.distanceInfo.average == b.distanceInfo.average
        && a.postureInfo.excellent == b.postureInfo.excellent
        && a.postureInfo.good == b.postureInfo.good && a.postureInfo.poor == b.postureInfo.poor
        && a.attentionInfo.focus == b.attentionInfo.focus
        && a.attentionInfo.well == b.attentionInfo.well
        && a.attentionInfo.slack == b.attentionInfo.slack
        && a.fatigueInfo.sober == b.fatigueInfo.sober && a.fatigueInfo.mild == b.fatigueInfo.mild
        && a.fatigueInfo.moderate == b.fatigueInfo.moderate
        && a.fatigueInfo.severe == b.fatigueInfo.severe
        && a.fatigueInfo.time == b.fatigueInfo.time;
}

DayRecordStore::DayRecordStore(const LocalTimeSource& local) : m_local(local) {}

QString DayRecordStore::backupPath(const QString& path)
{
    return QFileInfo(path).path() + "/record_backup.json";
}

bool DayRecordStore::parseFile(const QString& path, bool isBackup)
{
    m_days.clear();
    m_segments.clear();
    QByteArray bytes;
    QJsonObject top;
    if (!recordfile::readWhole(path, bytes) || !recordfile::parseObject(bytes, top))
        return false;
    if (!isBackup && !hasWriteDone(top))
        return false;

    for (auto it = top.constBegin(); it != top.constEnd(); ++it) {
        const QJsonObject day = it.value().toObject();
        DayRecord record;
        // "writeDone" and other non-date keys give an invalid date nobody looks up.
        record.date = QDate::fromString(it.key(), "yyyy-M-d");
        record.workTime = readInt(day, "workTime");
        record.distanceGoodTime = readInt(day, "distanceGoodTime");
        record.distanceBadTime = readInt(day, "distanceBadTime");
        record.postureGoodTime = readInt(day, "postureGoodTime");
        record.postureBadTime = readInt(day, "postureBadTime");
        record.postureBadBodyLeftTime = readInt(day, "postureBadBodyLeftTime");
        record.postureBadBodyRightTime = readInt(day, "postureBadBodyRightTime");
        record.postureBadHeadLeftTime = readInt(day, "postureBadHeadLeftTime");
        record.postureBadHeadRightTime = readInt(day, "postureBadHeadRightTime");
        record.postureBadBentOverTime = readInt(day, "postureBadBentOverTime");
        record.YesterdayDistanceScore = readInt(day, "YesterdayDistanceScore");
        record.YesterdayPostureScore = readInt(day, "YesterdayPostureScore");
        record.YesterdayFatigueScore = readInt(day, "YesterdayFatigueScore");
        record.YesterdayAttentionScore = readInt(day, "YesterdayAttentionScore");
        if (day.contains("distanceInfo")) {
            const QJsonObject group = day.value("distanceInfo").toObject();
            record.distanceInfo.excellent = readInt(group, "excellent");
            record.distanceInfo.good = readInt(group, "good");
            record.distanceInfo.poor = readInt(group, "poor");
            record.distanceInfo.average = readInt(group, "average");
        }
        if (day.contains("postureInfo")) {
            const QJsonObject group = day.value("postureInfo").toObject();
            record.postureInfo.excellent = readInt(group, "excellent");
            record.postureInfo.good = readInt(group, "good");
            record.postureInfo.poor = readInt(group, "poor");
        }
        if (day.contains("fatigueInfo")) {
            const QJsonObject group = day.value("fatigueInfo").toObject();
            record.fatigueInfo.sober = readInt(group, "sober");
            record.fatigueInfo.mild = readInt(group, "mild");
            record.fatigueInfo.moderate = readInt(group, "moderate");
            record.fatigueInfo.severe = readInt(group, "severe");
            record.fatigueInfo.time = readInt(group, "time");
        }
        if (day.contains("attentionInfo")) {
            const QJsonObject group = day.value("attentionInfo").toObject();
            record.attentionInfo.focus = readInt(group, "focus");
            record.attentionInfo.well = readInt(group, "well");
            record.attentionInfo.slack = readInt(group, "slack");
        }
        m_days.insert(record.date, record);
    }
    return true;
}

bool DayRecordStore::load(const QString& path)
{
    if (parseFile(path, false))
        return true;
    return parseFile(backupPath(path), true);
}

bool DayRecordStore::save(const QString& path, const DayRecord& today)
{
    const QString backup = backupPath(path);
    QByteArray previous;
    if (QFileInfo::exists(path)) {
        if (isDamaged(path, false)) {
            // Its days may be nowhere else: keep it instead of writing over it.
            if (!recordfile::setAside(path))
                return false;
        } else if (recordfile::readWhole(path, previous)) {
            if (QFileInfo::exists(backup) && isDamaged(backup, true)
                && !recordfile::setAside(backup))
                return false;
            // The previous good version stays as the fallback of the next load.
            recordfile::writeAtomically(backup, previous);
        }
    }

    QJsonObject top;
    for (int back = 1; back <= kDaysKept; ++back) {
        const QDate day = today.date.addDays(-back);
        const auto it = m_days.constFind(day);
        if (it != m_days.constEnd())
            writeDay(top, day, it.value());
    }
    writeDay(top, today.date, today);
    top.insert(kWriteDone, QStringLiteral("true"));
    return recordfile::writeAtomically(path, QJsonDocument(top).toJson(QJsonDocument::Indented));
}

void DayRecordStore::writeDay(QJsonObject& top, const QDate& day, const DayRecord& record)
{
    QJsonObject object;
    object.insert("workTime", record.workTime);
    object.insert("distanceGoodTime", record.distanceGoodTime);
    object.insert("distanceBadTime", record.distanceBadTime);
    object.insert("postureGoodTime", record.postureGoodTime);
    object.insert("postureBadTime", record.postureBadTime);
    object.insert("postureBadBodyLeftTime", record.postureBadBodyLeftTime);
    object.insert("postureBadBodyRightTime", record.postureBadBodyRightTime);
    object.insert("postureBadHeadLeftTime", record.postureBadHeadLeftTime);
    object.insert("postureBadHeadRightTime", record.postureBadHeadRightTime);
    object.insert("postureBadBentOverTime", record.postureBadBentOverTime);
    object.insert("YesterdayDistanceScore", record.YesterdayDistanceScore);
    object.insert("YesterdayPostureScore", record.YesterdayPostureScore);
    object.insert("YesterdayFatigueScore", record.YesterdayFatigueScore);
    object.insert("YesterdayAttentionScore", record.YesterdayAttentionScore);
    object.insert("distanceInfo", QJsonObject{{"excellent", record.distanceInfo.excellent},
                                              {"good", record.distanceInfo.good},
                                              {"poor", record.distanceInfo.poor},
                                              {"average", record.distanceInfo.average}});
    object.insert("postureInfo", QJsonObject{{"excellent", record.postureInfo.excellent},
                                             {"good", record.postureInfo.good},
                                             {"poor", record.postureInfo.poor}});
    object.insert("fatigueInfo", QJsonObject{{"sober", record.fatigueInfo.sober},
                                             {"mild", record.fatigueInfo.mild},
                                             {"moderate", record.fatigueInfo.moderate},
                                             {"severe", record.fatigueInfo.severe},
                                             {"time", record.fatigueInfo.time}});
    object.insert("attentionInfo", QJsonObject{{"focus", record.attentionInfo.focus},
                                               {"well", record.attentionInfo.well},
                                               {"slack", record.attentionInfo.slack}});
    top.insert(dayKey(day), object);
}

void DayRecordStore::writeSegments(const QList<QTime>& times, QJsonObject& object,
                                   const QString& key)
{
    QJsonArray array;
    for (int i = 0; i + 1 < times.size(); i += 2)
        array.append(QJsonObject{{"start", times[i].toString("h:mm")},
                                 {"end", times[i + 1].toString("h:mm")}});
    object.insert(key, array);
}

bool DayRecordStore::dayRecord(DayRecord& out, const QDate& day) const
{
    const auto it = m_days.constFind(day);
    if (it == m_days.constEnd())
        return false;
    out = it.value();
    return true;
}

bool DayRecordStore::dayRecordWithSegments(const QDate& day, DayRecord& out,
                                           QList<QTime>& segments) const
{
    if (!dayRecord(out, day))
        return false;
    segments = m_segments;
    return true;
}

QList<DayRecord> DayRecordStore::daysRange(int fromDaysBack, int toDaysBack) const
{
    const QDate today = m_local.today();
    DayRecord placeholder;
    placeholder.placeholderMark = -1;
    placeholder.workTime = 0;
    QList<DayRecord> days;
    for (int back = fromDaysBack; back > toDaysBack; --back) {
        const QDate day = today.addDays(-back);
        const auto it = m_days.constFind(day);
        if (it != m_days.constEnd()) {
            days.append(it.value());
        } else {
            placeholder.date = day;
            days.append(placeholder);
        }
    }
    return days;
}
