#pragma once
// "Todayrecord.json" in the data folder: the 48 half-hour slots of attention, fatigue, distance
// and posture of one day, so that the day's timelines survive a restart.

#include <QDate>
#include <QJsonObject>
#include <QString>

#include "engine/HalfHourSlot.h"

class TodayRecordFile {
public:
    explicit TodayRecordFile(QString dataFolder);

    QString path() const { return m_folder + "/Todayrecord.json"; }
    static QString dayKey(const QDate& day) { return day.toString("/yyyy-M-d"); }
    static QString slotKey(int index);

    // Rewrites the file with the series of the day the statistics belong to (the work-time
    // manager's date), which just after midnight is still the old day.
    bool write(const QDate& statisticsDay, const HalfHourSeriesOwner& distance, const HalfHourSeriesOwner& posture,
               const HalfHourSeriesOwner& fatigue, const HalfHourSeriesOwner& attention) const;
    // Hands each owner the day's series when the file holds that day; true when the file was read
    // and parsed, whether or not it held the day.
    bool read(const QDate& day, HalfHourSeriesOwner& distance, HalfHourSeriesOwner& posture,
              HalfHourSeriesOwner& fatigue, HalfHourSeriesOwner& attention) const;

    static void writeCategory(QJsonObject& target, const HalfHourSeries& series);
    static void readCategory(const QJsonObject& metric, HalfHourSeries& series);

private:
    QString m_folder;
};
