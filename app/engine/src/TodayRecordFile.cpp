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
    for (int i = 0; i < kHalfHourSlotsPerDay && i < series.size(); ++i) {
        const QJsonObject object = metric.value(slotKey(i)).toObject();
        const auto excellent = readCount(object, "ExcellentCount");
        const auto good = readCount(object, "GoodCount");
        const auto slack = readCount(object, "SlackCount");
        const auto slight = readCount(object, "SlightCount");
        // The counts are shares of one half hour: with one damaged, or together more than the half
        // hour could count, the half hour has no data.
        if (!excellent || !good || !slack || !slight ||
            int64_t{*excellent} + *good + *slack + *slight > kMostSamplesPerHalfHour) {
            halfHourSlotAt(series, i) = HalfHourSlot{};
            continue;
        }
        halfHourSlotAt(series, i) = HalfHourSlot{kHalfHourSeconds, *slack, *slight, *good, *excellent};
    }
}

bool TodayRecordFile::write(const QDate& statisticsDay, const HalfHourSeriesOwner& distance,
                            const HalfHourSeriesOwner& posture, const HalfHourSeriesOwner& fatigue,
                            const HalfHourSeriesOwner& attention) const {
    QJsonObject attentionObject, fatigueObject, distanceObject, postureObject;
    writeCategory(attentionObject, attention.halfHourSlots());
    writeCategory(fatigueObject, fatigue.halfHourSlots());
    writeCategory(distanceObject, distance.halfHourSlots());
    writeCategory(postureObject, posture.halfHourSlots());
    const QJsonObject day{{"Attention", attentionObject},
                          {"Fatigue", fatigueObject},
                          {"Distance", distanceObject},
                          {"Posture", postureObject}};
    const QJsonObject top{{dayKey(statisticsDay), day}};

    QJsonObject existing;
    if (QFileInfo::exists(path()) && !parseTop(path(), existing) && !recordfile::setAside(path())) return false;
    return recordfile::writeAtomically(path(), QJsonDocument(top).toJson(QJsonDocument::Indented));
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
        if (!owner) continue;
        HalfHourSeries series = emptyHalfHourSeries();
        readCategory(it.value().toObject(), series);
        owner->setHalfHourSlots(series);
    }
    return true;
}
