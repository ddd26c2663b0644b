#pragma once
// The map from day to DayRecord, loaded from and saved to "record.json" ("record_backup.json"
// keeps the previous good version), and the period lists of the report pages.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QTime>

#include "engine/Clocks.h"
#include "engine/DayRecord.h"

class DayRecordStore {
public:
    static constexpr int kDaysKept = 30;

    explicit DayRecordStore(const LocalTimeSource& local = systemLocalTime());

    // Reads "record.json", or "record_backup.json" beside it when the main file is missing,
    // damaged or incomplete. Changes no file.
    bool load(const QString& path);
    // Writes the days the store holds from 30 days before today's date to 30 days after it
    // (after: the clock was set back), each as it was read, and today's record as given. When the
    // stored day being replaced held damage, it is first kept aside as
    // "record.json.damaged-<yyyyMMdd-HHmmss>".
    bool save(const QString& path, const DayRecord& today);

    bool dayRecord(DayRecord& out, const QDate& day) const;
    bool dayRecordWithSegments(const QDate& day, DayRecord& out, QList<QTime>& segments) const;

    // Oldest day first; a stand-in for every day not held.
    QList<DayRecord> lastWeek() const { return daysRange(7, 0); }
    QList<DayRecord> previousWeek() const { return daysRange(14, 7); }
    QList<DayRecord> lastMonth() const { return daysRange(30, 0); }
    QList<DayRecord> daysRange(int fromDaysBack, int toDaysBack) const;

    bool parseFile(const QString& path, bool isBackup);
    static void writeDay(QJsonObject& top, const QDate& day, const DayRecord& record);
    static void writeSegments(const QList<QTime>& times, QJsonObject& object, const QString& key);

    static QString backupPath(const QString& path);
    static QString dayKey(const QDate& day) { return day.toString("yyyy-M-d"); }

private:
    const LocalTimeSource& m_local;
    QMap<QDate, DayRecord> m_days;
    // Each day's value as it stood in the file, and the days in which something read as missing.
    QMap<QDate, QJsonValue> m_asRead;
    QSet<QDate> m_damaged;
    QList<QTime> m_segments;
};
