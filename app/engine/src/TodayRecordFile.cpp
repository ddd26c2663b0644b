#include "engine/TodayRecordFile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <algorithm>
#include <iterator>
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

bool parseTop(const QString& path, QJsonObject& top, QByteArray& bytes) {
    if (!recordfile::readWhole(path, bytes)) return false;
    return recordfile::parseObject(bytes, top);
}

const char* const kMetrics[] = {"Attention", "Fatigue", "Distance", "Posture"};
const char* const kCounts[] = {"ExcellentCount", "GoodCount", "SlackCount", "SlightCount"};

template <typename Names>
bool isOneOf(const QString& key, const Names& names) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* name) { return key == QLatin1String(name); });
}

bool isSlotKey(const QString& key) {
    for (int i = 0; i < kHalfHourSlotsPerDay; ++i)
        if (key == TodayRecordFile::slotKey(i)) return true;
    return false;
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

// Whether the reader finds a place for everything of a stored day: the four metrics, their 48
// half hours and each one's four counts, and nothing else; with `soundValues`, also every value.
bool placesWholeDay(const QJsonValue& day, bool soundValues) {
    if (!day.isObject()) return !soundValues;
    const QJsonObject metrics = day.toObject();
    for (auto metric = metrics.constBegin(); metric != metrics.constEnd(); ++metric) {
        if (!isOneOf(metric.key(), kMetrics)) return false;
        if (!metric.value().isObject()) {
            if (soundValues) return false;
            continue;
        }
        const QJsonObject halfHours = metric.value().toObject();
        for (auto slot = halfHours.constBegin(); slot != halfHours.constEnd(); ++slot) {
            if (!isSlotKey(slot.key())) return false;
            if (soundValues && !readSlot(slot.value())) return false;
            const QJsonObject counts = slot.value().toObject();
            for (auto count = counts.constBegin(); count != counts.constEnd(); ++count)
                if (!isOneOf(count.key(), kCounts)) return false;
        }
    }
    return true;
}

// Whether writing the day over the stored text loses nothing but what an ordinary file holds.
// The file holds one day. Of the day written, the half hours read as missing are kept by the
// write itself. An earlier day is the last day the program ran: its totals are in "record.json"
// and no page shows its half hours again, so in the program's own form it is replaced whole. What
// the reader has no place for is not ordinary: a key twice (only the last is read), a key of no
// metric, half hour or count, a day key in another form or a second day, damage in an earlier
// day, and a later day (the clock was set back: the day still to come would be written over).
bool isOrdinary(const QByteArray& text, const QJsonObject& top, const QDate& written) {
    if (top.isEmpty()) return true;
    if (top.size() > 1 || recordfile::hasRepeatedKey(text)) return false;
    const QString key = top.constBegin().key();
    const QDate day = QDate::fromString(key, "/yyyy-M-d");
    if (!day.isValid() || TodayRecordFile::dayKey(day) != key || day > written) return false;
    return placesWholeDay(top.constBegin().value(), day < written);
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
    QByteArray text;
    // The stored text itself is kept aside once when this write would lose what the reader could
    // not place; that copy then also holds every half hour replaced below.
    bool keptWhole = false;
    if (QFileInfo::exists(path())) {
        if (!parseTop(path(), existing, text)) {
            if (!recordfile::setAside(path())) return false;
            existing = {};
        } else if (!isOrdinary(text, existing, statisticsDay)) {
            if (!recordfile::keepAside(path(), text)) return false;
            keptWhole = true;
        }
    }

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
    if (keptAside && !keptWhole &&
        !recordfile::keepAside(path(), QJsonDocument(QJsonObject{{key, *keptAside}}).toJson(QJsonDocument::Indented)))
        return false;
    return recordfile::writeAtomically(path(), QJsonDocument(QJsonObject{{key, day}}).toJson(QJsonDocument::Indented));
}

bool TodayRecordFile::read(const QDate& day, HalfHourSeriesOwner& distance, HalfHourSeriesOwner& posture,
                           HalfHourSeriesOwner& fatigue, HalfHourSeriesOwner& attention) const {
    QJsonObject top;
    QByteArray text;
    if (!parseTop(path(), top, text)) return false;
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
