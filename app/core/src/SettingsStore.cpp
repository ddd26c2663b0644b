#include "core/SettingsStore.h"

#include <QFile>
#include <QSet>
#include <iostream>
#include <limits>

#include "core/SettingKeys.h"
#include "platform/LogText.h"
#include "platform/UserFiles.h"

namespace {

void copyField(int& to, int from) { to = from; }
void copyField(bool& to, bool from) { to = from; }
void copyField(std::atomic<bool>& to, const std::atomic<bool>& from) {
    to.store(from.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

bool load(const std::atomic<bool>& flag) { return flag.load(std::memory_order_relaxed); }
int load(int value) { return value; }
bool load(bool value) { return value; }

void readField(const SettingsFile& file, const QString& key, int& field, const SettingChoices& choices) {
    field = file.readInt(key, field, choices);
}
void readField(const SettingsFile& file, const QString& key, bool& field, const SettingChoices&) {
    field = file.readBool(key, field);
}
void readField(const SettingsFile& file, const QString& key, std::atomic<bool>& field, const SettingChoices&) {
    field.store(file.readBool(key, load(field)), std::memory_order_relaxed);
}

// Why the file could not be written: what the file system refuses, else what the settings
// library said.
QString whyNotWritten(const QString& fileName, QSettings::Status status) {
    if (status == QSettings::FormatError) return QStringLiteral("its text is not in the settings format");
    return QFile::decodeName(platform::files::whyNotWritten(QFile::encodeName(fileName).toStdString()).c_str());
}

// In the order of ReminderDay: rest, distance, posture, attention, fatigue, report.
const char* const kDayKeys[] = {
    SettingKeys::restPopTodayDiabled,      SettingKeys::distancePopTodayDiabled, SettingKeys::posturePopTodayDiabled,
    SettingKeys::attentionPopTodayDiabled, SettingKeys::fatiguePopTodayDiabled,  SettingKeys::reportPopTodayDiabled,
};
constexpr ReminderDay kDays[] = {ReminderDay::Rest,      ReminderDay::Distance, ReminderDay::Posture,
                                 ReminderDay::Attention, ReminderDay::Fatigue,  ReminderDay::Report};

}  // namespace

FeatureSettings& FeatureSettings::operator=(const FeatureSettings& other) {
    if (this != &other) {
#define SENZO_COPY_FIELD(type, name, adult, child, choices) copyField(name, other.name);
        SENZO_FEATURE_SETTINGS_FIELDS(SENZO_COPY_FIELD)
#undef SENZO_COPY_FIELD
    }
    return *this;
}

FeatureSettings FeatureSettings::adultDefaults() {
    FeatureSettings s;
#define SENZO_ADULT_FIELD(type, name, adult, child, choices) copyField(s.name, adult);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_ADULT_FIELD)
#undef SENZO_ADULT_FIELD
    return s;
}

bool FeatureSettings::doNotDisturb() const {
    return !restPopEnabled && !distancePopEnabled && !posturePopEnabled && !attentionPopEnabled && !fatiguePopEnabled &&
           !restVoiceEnabled && !distanceVoiceEnabled && !postureVoiceEnabled && !attentionVoiceEnabled &&
           !fatigueVoiceEnabled;
}

bool operator==(const FeatureSettings& a, const FeatureSettings& b) {
#define SENZO_COMPARE_FIELD(type, name, adult, child, choices) \
    if (load(a.name) != load(b.name)) return false;
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_COMPARE_FIELD)
#undef SENZO_COMPARE_FIELD
    return true;
}

FeatureSettings makeSnoozedSettings(const FeatureSettings& profile) {
    FeatureSettings s = profile;
    s.distanceCalculateEnabled = false;
    s.distancePopEnabled = false;
    s.distanceVoiceEnabled = false;
    s.postureCalculateEnabled = false;
    s.posturePopEnabled = false;
    s.postureVoiceEnabled = false;
    s.attentionCalculateEnabled = false;
    s.attentionPopEnabled = false;
    s.attentionVoiceEnabled = false;
    s.fatigueCalculateEnabled = false;
    s.fatiguePopEnabled = false;
    s.fatigueVoiceEnabled = false;
    return s;
}

namespace {
template <typename T>
bool sameField(int FeatureSettings::*, T FeatureSettings::*) {
    return false;
}
bool sameField(int FeatureSettings::*a, int FeatureSettings::*b) { return a == b; }
}  // namespace

const ProfileChoices& choicesOf(int FeatureSettings::*field) {
#define SENZO_FIELD_CHOICES(type, name, adult, child, choices) \
    if (sameField(field, &FeatureSettings::name)) return choices;
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_FIELD_CHOICES)
#undef SENZO_FIELD_CHOICES
    return kSwitchChoices;  // not a field of the record
}

QString dayKeyText(const QDate& date) { return date.toString(QStringLiteral("M-d")); }

std::optional<bool> storedSwitch(const QVariant& value) {
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
        if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
        return std::nullopt;
    }
    default: {
        const std::optional<int> number = storedNumber(value);
        if (number && (*number == 0 || *number == 1)) return *number == 1;
        return std::nullopt;
    }
    }
}

std::optional<int> storedNumber(const QVariant& value) {
    bool ok = false;
    qlonglong number = 0;
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: number = value.toLongLong(&ok); break;
    case QMetaType::QString: number = value.toString().trimmed().toLongLong(&ok, 10); break;
    default: return std::nullopt;
    }
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

SettingsFile::SettingsFile(Settings& owner)
    : m_owner(owner), m_file(SettingKeys::kOrganisation, SettingKeys::kApplication) {}

SettingsFile::~SettingsFile() {
    if (!m_written) return;
    m_file.sync();
    if (m_file.status() != QSettings::NoError)
        m_owner.noteWriteFailure(m_file.fileName(), whyNotWritten(m_file.fileName(), m_file.status()));
}

bool SettingsFile::readBool(const QString& key, bool absent) const {
    const QVariant value = m_file.value(key);
    const std::optional<bool> on = storedSwitch(value);
    if (!on) noteRefused(key, value);
    return on.value_or(absent);
}

int SettingsFile::readInt(const QString& key, int absent, const SettingChoices& choices) const {
    const QVariant value = m_file.value(key);
    const std::optional<int> number = storedNumber(value);
    if (number && choices.contains(*number)) return *number;
    noteRefused(key, value);
    return absent;
}

QString SettingsFile::readText(const QString& key) const {
    const QVariant value = m_file.value(key);
    return value.type() == QVariant::String ? value.toString() : QString();
}

QDate SettingsFile::readDate(const QString& key, const QDate& absent) const {
    const QVariant value = m_file.value(key);
    const QDate date = value.toDate();
    if (!date.isValid()) noteRefused(key, value);
    return date.isValid() ? date : absent;
}

void SettingsFile::noteRefused(const QString& key, const QVariant& value) const {
    // Once a key in a run: several reads of one key say nothing new.
    static QSet<QString> said;
    if (!value.isValid() || said.contains(key)) return;
    said.insert(key);
    const QString text = value.canConvert<QString>() ? value.toString() : QString::fromLatin1(value.typeName());
    std::cerr << "TorvexSenzo: " << platform::shownText(m_file.fileName().toStdString()) << ": "
              << platform::shownText((key + '=' + text).toStdString())
              << " is not a value it may hold; it is read as if absent" << std::endl;
}

void SettingsFile::write(const QString& key, const QVariant& value) {
    m_file.setValue(key, value);
    m_written = true;
}

SettingsStore::SettingsStore(Settings& settings) : s(settings), m_file(settings) {}

void SettingsStore::readBool(const QString& key, bool& variable) { variable = m_file.readBool(key, variable); }

void SettingsStore::readBool(const QString& key, std::atomic<bool>& variable) {
    variable = m_file.readBool(key, variable.load());
}

bool SettingsStore::readAll(const QDate& today) {
    const bool everLaunched = m_file.readBool(SettingKeys::everLaunched, false);
    s.cameraEnabled = m_file.readBool(SettingKeys::cameraEnabled, false);
    s.MoreScreenStatusEverSet = m_file.readBool(SettingKeys::MoreScreenStatusEverSet, false);
    s.MoreScreenStatus = m_file.readBool(SettingKeys::MoreScreenStatus, false);
    s.studentModelNum = m_file.readInt(SettingKeys::studentModelNum, s.studentModelNum, kStudentStars);
    readBool(SettingKeys::autoStartEnabled, s.autoStartEnabled);
    readBool(SettingKeys::autoUploadEnabled, s.autoUploadEnabled);
    readBool(SettingKeys::experienceImproveEnabled, s.experienceImproveEnabled);
    readBool(SettingKeys::adultMode, s.adultMode);
    readBool(SettingKeys::canCloseHintShow, s.canCloseHintShow);
    readBool(SettingKeys::canAutoRunHintShow, s.canAutoRunHintShow);
    readBool(SettingKeys::canPowerUnPluginHintShow, s.canPowerUnPluginHintShow);
    readBool(SettingKeys::canExMonitorConnectHintShow, s.canExMonitorConnectHintShow);
    readBool(SettingKeys::snoozeUnplugin, s.snoozeUnplugin);
    readBool(SettingKeys::snoozeExMonitor, s.snoozeExMonitor);
    readAdultProfile();
    readChildProfile();
    readTodayFlags(today);
    return everLaunched;
}

void SettingsStore::readTodayFlags(const QDate& today) {
    const QString todayText = dayKeyText(today);
    for (ReminderDay day : kDays) dayFlag(s, day) = m_file.readText(dayKey(day)) != todayText;
}

void SettingsStore::writeAll() {
    m_file.write(SettingKeys::cameraEnabled, s.cameraEnabled);
    m_file.write(SettingKeys::MoreScreenStatusEverSet, s.MoreScreenStatusEverSet);
    m_file.write(SettingKeys::MoreScreenStatus, s.MoreScreenStatus);
    m_file.write(SettingKeys::experienceImproveEnabled, s.experienceImproveEnabled);
    m_file.write(SettingKeys::autoStartEnabled, s.autoStartEnabled);
    m_file.write(SettingKeys::autoUploadEnabled, s.autoUploadEnabled);
    m_file.write(SettingKeys::adultMode, s.adultMode.load());
    m_file.write(SettingKeys::studentModelNum, s.studentModelNum);
    writeAdultProfile();
    writeChildProfile();
}

bool& SettingsStore::dayFlag(Settings& settings, ReminderDay reminder) {
    switch (reminder) {
    case ReminderDay::Rest: return settings.restPopAllowedToday;
    case ReminderDay::Distance: return settings.distancePopAllowedToday;
    case ReminderDay::Posture: return settings.posturePopAllowedToday;
    case ReminderDay::Attention: return settings.attentionPopAllowedToday;
    case ReminderDay::Fatigue: return settings.fatiguePopAllowedToday;
    default: return settings.reportPopAllowedToday;
    }
}

const char* SettingsStore::dayKey(ReminderDay reminder) { return kDayKeys[static_cast<int>(reminder)]; }

void SettingsStore::readAdultProfile() { readProfile(s.adultSettings, SettingKeys::adultSuffix, true); }
void SettingsStore::readChildProfile() { readProfile(s.childSettings, SettingKeys::childSuffix, false); }
void SettingsStore::writeAdultProfile() { writeProfile(s.adultSettings, SettingKeys::adultSuffix); }
void SettingsStore::writeChildProfile() { writeProfile(s.childSettings, SettingKeys::childSuffix); }

void SettingsStore::readProfile(FeatureSettings& profile, const QString& suffix, bool adult) {
#define SENZO_READ_FIELD(type, name, adultValue, childValue, choices) \
    readField(m_file, QStringLiteral(#name) + suffix, profile.name, choices.of(adult));
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_READ_FIELD)
#undef SENZO_READ_FIELD
}

void SettingsStore::writeProfile(const FeatureSettings& profile, const QString& suffix) {
#define SENZO_WRITE_FIELD(type, name, adult, child, choices) \
    m_file.write(QStringLiteral(#name) + suffix, load(profile.name));
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_WRITE_FIELD)
#undef SENZO_WRITE_FIELD
}
