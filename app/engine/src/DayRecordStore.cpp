#include "engine/DayRecordStore.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/RecordFileWriter.h"

namespace {

using recordfile::readInt;

const QString kWriteDone = QStringLiteral("writeDone");

// What a stored value can be; anything else is damage and reads as the value's "none".
struct ValueRange {
    int32_t lowest;
    int32_t highest;
    int32_t none;
    bool sampleCount = false;
};
constexpr int32_t kMinutesPerDay = 24 * 60;
constexpr int32_t kSecondsPerDay = 24 * 60 * 60;
// At most five frames a second reach the statistics.
constexpr int32_t kSamplesPerDay = 5 * kSecondsPerDay;
constexpr ValueRange kMinutes{-1, kMinutesPerDay, -1};
constexpr ValueRange kSeconds{-1, kSecondsPerDay, -1};
constexpr ValueRange kGrade{0, 4, 0};
constexpr ValueRange kCount{0, kSamplesPerDay, 0, true};
// No camera finds, let alone measures, a face five metres from the screen.
constexpr int32_t kFarthestCentimetres = 500;
constexpr ValueRange kCentimetres{0, kFarthestCentimetres, 0};
constexpr ValueRange kHalfHourIndex{-1, 47, -1};

// Every stored value of a day: the key, where it lives in the record and its range.
using FieldOf = int32_t& (*)(DayRecord&);
struct StoredKey {
    const char* key;
    FieldOf field;
    ValueRange range;
};
struct StoredGroup {
    const char* key;
    std::vector<StoredKey> members;
};

#define SENZO_FIELD(path) [](DayRecord& r) -> int32_t& { return r.path; }

const std::vector<StoredKey> kDayKeys = {
    {"workTime", SENZO_FIELD(workTime), kMinutes},
    {"distanceGoodTime", SENZO_FIELD(distanceGoodTime), kSeconds},
    {"distanceBadTime", SENZO_FIELD(distanceBadTime), kSeconds},
    {"postureGoodTime", SENZO_FIELD(postureGoodTime), kSeconds},
    {"postureBadTime", SENZO_FIELD(postureBadTime), kSeconds},
    {"postureBadBodyLeftTime", SENZO_FIELD(postureBadBodyLeftTime), kSeconds},
    {"postureBadBodyRightTime", SENZO_FIELD(postureBadBodyRightTime), kSeconds},
    {"postureBadHeadLeftTime", SENZO_FIELD(postureBadHeadLeftTime), kSeconds},
    {"postureBadHeadRightTime", SENZO_FIELD(postureBadHeadRightTime), kSeconds},
    {"postureBadBentOverTime", SENZO_FIELD(postureBadBentOverTime), kSeconds},
    {"YesterdayDistanceScore", SENZO_FIELD(YesterdayDistanceScore), kGrade},
    {"YesterdayPostureScore", SENZO_FIELD(YesterdayPostureScore), kGrade},
    {"YesterdayFatigueScore", SENZO_FIELD(YesterdayFatigueScore), kGrade},
    {"YesterdayAttentionScore", SENZO_FIELD(YesterdayAttentionScore), kGrade},
};

const std::vector<StoredGroup> kGroups = {
    {"distanceInfo",
     {{"excellent", SENZO_FIELD(distanceInfo.excellent), kCount},
      {"good", SENZO_FIELD(distanceInfo.good), kCount},
      {"poor", SENZO_FIELD(distanceInfo.poor), kCount},
      {"average", SENZO_FIELD(distanceInfo.average), kCentimetres}}},
    {"postureInfo",
     {{"excellent", SENZO_FIELD(postureInfo.excellent), kCount},
      {"good", SENZO_FIELD(postureInfo.good), kCount},
      {"poor", SENZO_FIELD(postureInfo.poor), kCount}}},
    {"fatigueInfo",
     {{"sober", SENZO_FIELD(fatigueInfo.sober), kCount},
      {"mild", SENZO_FIELD(fatigueInfo.mild), kCount},
      {"moderate", SENZO_FIELD(fatigueInfo.moderate), kCount},
      {"severe", SENZO_FIELD(fatigueInfo.severe), kCount},
      {"time", SENZO_FIELD(fatigueInfo.time), kHalfHourIndex}}},
    {"attentionInfo",
     {{"focus", SENZO_FIELD(attentionInfo.focus), kCount},
      {"well", SENZO_FIELD(attentionInfo.well), kCount},
      {"slack", SENZO_FIELD(attentionInfo.slack), kCount}}},
};

#undef SENZO_FIELD

// A damaged value (a negative time, a half hour past the day, 1e12 minutes, a fraction, text) is
// read as missing, so that no page shows or draws it. Returns whether the value was sound.
bool readStored(const QJsonObject& object, const StoredKey& k, DayRecord& record) {
    const std::optional<int32_t> value = readInt(object, k.key);
    const bool sound = value && *value >= k.range.lowest && *value <= k.range.highest;
    k.field(record) = sound ? *value : k.range.none;
    return sound;
}

// The sample counts of a group are shares of one day: with one of them damaged, or all together
// more than a day could count, they would make up a picture of the day that never was, so none of
// them is read. Returns whether every value of the group was sound.
bool readGroup(const QJsonObject& members, const StoredGroup& group, DayRecord& record) {
    bool sound = true;
    bool countsSound = true;
    int64_t samples = 0;
    for (const StoredKey& k : group.members) {
        const bool valueSound = readStored(members, k, record);
        sound = sound && valueSound;
        if (!valueSound && k.range.sampleCount) countsSound = false;
        if (k.range.sampleCount) samples += k.field(record);
    }
    if (countsSound && samples <= kSamplesPerDay) return sound;
    for (const StoredKey& k : group.members) {
        if (k.range.sampleCount) k.field(record) = k.range.none;
    }
    return false;
}

// Reads a stored day into the record; false when any of it was damage (a value read as missing,
// a day or a group that is no object).
// Whether the object holds only keys the reader reads.
template <typename Known>
bool onlyKnownKeys(const QJsonObject& object, const Known& known) {
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (std::none_of(known.begin(), known.end(), [&](const auto& k) { return it.key() == QLatin1String(k.key); }))
            return false;
    }
    return true;
}

// Reads a stored day into the record; false when any of it was damage (a value read as missing,
// a day or a group that is no object) or held a key the reader has no place for, which a
// rewrite of the day would lose.
bool readDay(const QJsonValue& stored, DayRecord& record) {
    const QJsonObject day = stored.toObject();
    bool sound = stored.isObject();
    for (const StoredKey& k : kDayKeys) sound = readStored(day, k, record) && sound;
    // An absent group keeps the record's initial values (fatigue time -1).
    for (const StoredGroup& group : kGroups) {
        const QJsonValue members = day.value(QLatin1String(group.key));
        if (members.isUndefined()) continue;
        sound = readGroup(members.toObject(), group, record) && members.isObject() && sound;
        sound = onlyKnownKeys(members.toObject(), group.members) && sound;
    }
    for (auto it = day.constBegin(); it != day.constEnd(); ++it) {
        const auto named = [&](const auto& k) { return it.key() == QLatin1String(k.key); };
        if (std::none_of(kDayKeys.begin(), kDayKeys.end(), named) &&
            std::none_of(kGroups.begin(), kGroups.end(), named))
            sound = false;
    }
    return sound;
}

bool hasWriteDone(const QJsonObject& top) {
    return top.contains(kWriteDone) && top.value(kWriteDone).toVariant().toString() == "true";
}

// A file this store would not read: kept aside rather than overwritten.
bool isDamaged(const QString& path, bool isBackup) {
    QByteArray bytes;
    QJsonObject top;
    if (!recordfile::readWhole(path, bytes) || !recordfile::parseObject(bytes, top)) return true;
    return !isBackup && !hasWriteDone(top);
}

// Whether a save of the day `written` loses what the file holds beyond the days it drops by rule
// (more than 30 days before): a key twice (only the last is read), a top-level key that is no day
// in the writer's form, or a day more than 30 days after (a clock set back that far). Each stored
// day otherwise goes back as it stood, and the day written is kept aside on its own.
bool losesMoreThanOldDays(const QByteArray& text, const QDate& written) {
    QJsonObject top;
    if (!recordfile::parseObject(text, top)) return false;
    if (recordfile::hasRepeatedKey(text)) return true;
    for (auto it = top.constBegin(); it != top.constEnd(); ++it) {
        if (it.key() == kWriteDone) continue;
        const QDate day = QDate::fromString(it.key(), "yyyy-M-d");
        if (!day.isValid() || DayRecordStore::dayKey(day) != it.key() ||
            written.daysTo(day) > DayRecordStore::kDaysKept)
            return true;
    }
    return false;
}

}  // namespace

bool sameStoredValues(const DayRecord& a, const DayRecord& b) {
    DayRecord left = a, right = b;
    auto same = [&](const StoredKey& k) { return k.field(left) == k.field(right); };
    if (a.date != b.date || !std::all_of(kDayKeys.begin(), kDayKeys.end(), same)) return false;
    return std::all_of(kGroups.begin(), kGroups.end(), [&](const StoredGroup& group) {
        return std::all_of(group.members.begin(), group.members.end(), same);
    });
}

DayRecordStore::DayRecordStore(const LocalTimeSource& local) : m_local(local) {}

QString DayRecordStore::backupPath(const QString& path) { return QFileInfo(path).path() + "/record_backup.json"; }

bool DayRecordStore::parseFile(const QString& path, bool isBackup) {
    m_days.clear();
    m_asRead.clear();
    m_damaged.clear();
    m_segments.clear();
    QByteArray bytes;
    QJsonObject top;
    if (!recordfile::readWhole(path, bytes) || !recordfile::parseObject(bytes, top)) return false;
    if (!isBackup && !hasWriteDone(top)) return false;

    for (auto it = top.constBegin(); it != top.constEnd(); ++it) {
        DayRecord record;
        // "writeDone" and other non-date keys give an invalid date nobody looks up.
        record.date = QDate::fromString(it.key(), "yyyy-M-d");
        const bool sound = readDay(it.value(), record);
        m_days.insert(record.date, record);
        if (!record.date.isValid()) continue;
        m_asRead.insert(record.date, it.value());
        if (sound)
            m_damaged.remove(record.date);
        else
            m_damaged.insert(record.date);
    }
    return true;
}

bool DayRecordStore::load(const QString& path) {
    if (parseFile(path, false)) return true;
    return parseFile(backupPath(path), true);
}

bool DayRecordStore::save(const QString& path, const DayRecord& today) {
    const QString backup = backupPath(path);
    QByteArray previous;
    const bool damaged = QFileInfo::exists(path) && isDamaged(path, false);
    const bool hasPrevious = !damaged && QFileInfo::exists(path) && recordfile::readWhole(path, previous);
    // What the file holds beyond what this save writes back is kept aside once, as the text
    // stood; that copy also holds the stored form of the day written.
    const bool keepWhole = hasPrevious && losesMoreThanOldDays(previous, today.date);
    // The program's own values replace the day it writes; what it read there as missing is kept
    // aside first, as stored, since no later save brings it back.
    if (m_damaged.contains(today.date) && !keepWhole) {
        const QJsonObject stored{{dayKey(today.date), m_asRead.value(today.date)}};
        if (!recordfile::keepAside(path, QJsonDocument(stored).toJson(QJsonDocument::Indented))) return false;
        m_damaged.remove(today.date);
    }
    if (damaged) {
        // Its days may be nowhere else: keep it instead of writing over it.
        if (!recordfile::setAside(path)) return false;
        // The fallback was read instead, and the next save replaces it.
        QByteArray fallback;
        if (QFileInfo::exists(backup) && recordfile::readWhole(backup, fallback) &&
            losesMoreThanOldDays(fallback, today.date) && !recordfile::keepAside(backup, fallback))
            return false;
    } else if (hasPrevious) {
        if (keepWhole) {
            if (!recordfile::keepAside(path, previous)) return false;
            m_damaged.remove(today.date);
        }
        if (QFileInfo::exists(backup) && isDamaged(backup, true) && !recordfile::setAside(backup)) return false;
        // The previous good version stays as the fallback of the next load.
        recordfile::writeAtomically(backup, previous);
    }

    // The 30 days before the record's date, and the days after it up to 30 days on: a clock set
    // back writes an earlier date than the file already holds, and those days must stay. They go
    // back as they were read: a value read as missing stays on disk as it was, not as a 0 or -1.
    QJsonObject top;
    for (auto it = m_asRead.constBegin(); it != m_asRead.constEnd(); ++it) {
        const qint64 back = it.key().daysTo(today.date);
        if (it.key().isValid() && back != 0 && back <= kDaysKept && back >= -kDaysKept)
            top.insert(dayKey(it.key()), it.value());
    }
    writeDay(top, today.date, today);
    top.insert(kWriteDone, QStringLiteral("true"));
    return recordfile::writeAtomically(path, QJsonDocument(top).toJson(QJsonDocument::Indented));
}

void DayRecordStore::writeDay(QJsonObject& top, const QDate& day, const DayRecord& record) {
    DayRecord values = record;
    QJsonObject object;
    for (const StoredKey& k : kDayKeys) object.insert(QLatin1String(k.key), k.field(values));
    for (const StoredGroup& group : kGroups) {
        QJsonObject members;
        for (const StoredKey& k : group.members) members.insert(QLatin1String(k.key), k.field(values));
        object.insert(QLatin1String(group.key), members);
    }
    top.insert(dayKey(day), object);
}

void DayRecordStore::writeSegments(const QList<QTime>& times, QJsonObject& object, const QString& key) {
    QJsonArray array;
    for (int i = 0; i + 1 < times.size(); i += 2)
        array.append(QJsonObject{{"start", times[i].toString("h:mm")}, {"end", times[i + 1].toString("h:mm")}});
    object.insert(key, array);
}

bool DayRecordStore::dayRecord(DayRecord& out, const QDate& day) const {
    const auto it = m_days.constFind(day);
    if (it == m_days.constEnd()) return false;
    out = it.value();
    return true;
}

bool DayRecordStore::dayRecordWithSegments(const QDate& day, DayRecord& out, QList<QTime>& segments) const {
    if (!dayRecord(out, day)) return false;
    segments = m_segments;
    return true;
}

QList<DayRecord> DayRecordStore::daysRange(int fromDaysBack, int toDaysBack) const {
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
