#include "engine/TodayRecordFile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <optional>

#include "engine/RecordFileWriter.h"

namespace {

using recordfile::readInt;

// At most five samples a second reach the statistics.
constexpr int32_t kMostSamplesPerHalfHour = 5 * kHalfHourSeconds;

// A count of the half hour; nothing when it is damaged (below 0, more than could be counted, no
// whole number).
std::optional<int32_t> readCount(const QJsonObject& object, const char* key) {
    const std::optional<int32_t> count = readInt(object, key);
    if (!count || *count < 0 || *count > kMostSamplesPerHalfHour) return std::nullopt;
    return count;
}

bool parseTop(const QString& path, QJsonObject& top) {
    QByteArray bytes;
    if (!recordfile::readWhole(path, bytes)) return false;
    return recordfile::parseObject(bytes, top);
}

// A stored half hour; nothing when it reads as missing (no object, a damaged count, or counts that
// together are more than the half hour could count). A slot the metric lacks has nothing counted.
std::optional<HalfHourSlot> readSlot(const QJsonValue& stored) {
    if (stored.isUndefined()) return HalfHourSlot{kHalfHourSeconds, 0, 0, 0, 0};
    if (!stored.isObject()) return std::nullopt;
    const QJsonObject object = stored.toObject();
    const auto excellent = readCount(object, "ExcellentCount");
    const auto good = readCount(object, "GoodCount");
    const auto slack = readCount(object, "SlackCount");
    const auto slight = readCount(object, "SlightCount");
    if (!excellent || !good || !slack || !slight ||
        int64_t{*excellent} + *good + *slack + *slight > kMostSamplesPerHalfHour)
        return std::nullopt;
    return HalfHourSlot{kHalfHourSeconds, *slack, *slight, *good, *excellent};
}

// The metric object to write for a series, with what the file stored for it: a half hour that
// read as missing is written back as it stood while the series holds nothing there; when the
// series has counted into it, the stored form goes to `replaced`, to be kept aside. A stored
// metric that is no object goes to `replaced` whole.
QJsonObject metricToWrite(const HalfHourSeries& series, const QJsonValue& stored, QJsonObject& replaced,
                          const QString& name) {
    QJsonObject metric;
    TodayRecordFile::writeCategory(metric, series);
    if (stored.isUndefined()) return metric;
    if (!stored.isObject()) {
        replaced.insert(name, stored);
        return metric;
    }
    const QJsonObject storedMetric = stored.toObject();
    QJsonObject replacedSlots;
    for (int i = 0; i < kHalfHourSlotsPerDay && i < series.size(); ++i) {
        const QString key = TodayRecordFile::slotKey(i);
        const QJsonValue storedSlot = storedMetric.value(key);
        if (readSlot(storedSlot)) continue;
        if (halfHourSlotAt(series, i) == HalfHourSlot{})
            metric.insert(key, storedSlot);
        else
            replacedSlots.insert(key, storedSlot);
    }
    if (!replacedSlots.isEmpty()) replaced.insert(name, replacedSlots);
    return metric;
}

}  // namespace

TodayRecordFile::TodayRecordFile(QString dataFolder) : m_folder(std::move(dataFolder)) {}

QString TodayRecordFile::slotKey(int index) {
    return index % 2 == 0 ? QString("Hour%1").arg(index / 2) : QString("Hour%1_30").arg(index / 2);
}

void TodayRecordFile::writeCategory(QJsonObject& target, const HalfHourSeries& series) {
    for (int i = 0; i < series.size(); ++i) {
        const HalfHourSlot& slot = halfHourSlotAt(series, i);
        target.insert(slotKey(i), QJsonObject{{"ExcellentCount", slot.excellentCount},
                                              {"GoodCount", slot.goodCount},
                                              {"SlackCount", slot.slackCount},
                                              {"SlightCount", slot.slightCount}});
    }
}

void TodayRecordFile::readCategory(const QJsonObject& metric, HalfHourSeries& series) {
    // A damaged half hour has no data: no chart draws a column made of the other counts or of a
    // count no camera could deliver.
    for (int i = 0; i < kHalfHourSlotsPerDay && i < series.size(); ++i)
        halfHourSlotAt(series, i) = readSlot(metric.value(slotKey(i))).value_or(HalfHourSlot{});
}

bool TodayRecordFile::write(const QDate& statisticsDay, const HalfHourSeriesOwner& distance,
                            const HalfHourSeriesOwner& posture, const HalfHourSeriesOwner& fatigue,
                            const HalfHourSeriesOwner& attention) const {
    QJsonObject existing;
    if (QFileInfo::exists(path()) && !parseTop(path(), existing) && !recordfile::setAside(path())) return false;

    // What the file holds of the same day and read as missing is kept: written back as it stood,
    // or kept aside once before the program's own counts replace it.
    const QString key = dayKey(statisticsDay);
    const QJsonValue storedDay = existing.value(key);
    const QJsonObject storedMetrics = storedDay.toObject();
    QJsonObject replaced;
    const auto metric = [&](const char* name, const HalfHourSeriesOwner& owner) {
        return metricToWrite(owner.halfHourSlots(), storedMetrics.value(QLatin1String(name)), replaced,
                             QLatin1String(name));
    };
    const QJsonObject day{{"Attention", metric("Attention", attention)},
                          {"Fatigue", metric("Fatigue", fatigue)},
                          {"Distance", metric("Distance", distance)},
                          {"Posture", metric("Posture", posture)}};
    // A stored day that is no object is replaced whole.
    std::optional<QJsonValue> keptAside;
    if (!storedDay.isUndefined() && !storedDay.isObject())
        keptAside = storedDay;
    else if (!replaced.isEmpty())
        keptAside = replaced;
    if (keptAside &&
        !recordfile::keepAside(path(), QJsonDocument(QJsonObject{{key, *keptAside}}).toJson(QJsonDocument::Indented)))
        return false;
    return recordfile::writeAtomically(path(), QJsonDocument(QJsonObject{{key, day}}).toJson(QJsonDocument::Indented));
}

bool TodayRecordFile::read(const QDate& day, HalfHourSeriesOwner& distance, HalfHourSeriesOwner& posture,
                           HalfHourSeriesOwner& fatigue, HalfHourSeriesOwner& attention) const {
    QJsonObject top;
    if (!parseTop(path(), top)) return false;
    const QJsonObject dayObject = top.value(dayKey(day)).toObject();
    for (auto it = dayObject.constBegin(); it != dayObject.constEnd(); ++it) {
        HalfHourSeriesOwner* owner = it.key() == "Attention"  ? &attention
                                     : it.key() == "Fatigue"  ? &fatigue
                                     : it.key() == "Distance" ? &distance
                                     : it.key() == "Posture"  ? &posture
                                                              : nullptr;
        // A metric that is no object holds no half hour to restore.
        if (!owner || !it.value().isObject()) continue;
        HalfHourSeries series = emptyHalfHourSeries();
        readCategory(it.value().toObject(), series);
        owner->setHalfHourSlots(series);
    }
    return true;
}
