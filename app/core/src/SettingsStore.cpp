#include "core/SettingsStore.h"

#include "core/SettingKeys.h"

namespace {

void copyField(int& to, int from) { to = from; }
void copyField(bool& to, bool from) { to = from; }
void copyField(std::atomic<bool>& to, const std::atomic<bool>& from) {
    to.store(from.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

bool load(const std::atomic<bool>& flag) { return flag.load(std::memory_order_relaxed); }
int load(int value) { return value; }
bool load(bool value) { return value; }

void readField(QSettings& s, const QString& key, int& field) { field = s.value(key, field).toInt(); }
void readField(QSettings& s, const QString& key, bool& field) { field = s.value(key, field).toBool(); }
void readField(QSettings& s, const QString& key, std::atomic<bool>& field) {
    field.store(s.value(key, load(field)).toBool(), std::memory_order_relaxed);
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
#define SENZO_COPY_FIELD(type, name, adult, child) copyField(name, other.name);
        SENZO_FEATURE_SETTINGS_FIELDS(SENZO_COPY_FIELD)
#undef SENZO_COPY_FIELD
    }
    return *this;
}

FeatureSettings FeatureSettings::adultDefaults() {
    FeatureSettings s;
#define SENZO_ADULT_FIELD(type, name, adult, child) copyField(s.name, adult);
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
#define SENZO_COMPARE_FIELD(type, name, adult, child) \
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

QString dayKeyText(const QDate& date) { return date.toString(QStringLiteral("M-d")); }

SettingsStore::SettingsStore(Settings& settings)
    : s(settings), m_settings(SettingKeys::kOrganisation, SettingKeys::kApplication) {}

void SettingsStore::readBool(const QString& key, bool& variable) {
    variable = m_settings.value(key, variable).toBool();
}

void SettingsStore::readBool(const QString& key, std::atomic<bool>& variable) {
    variable = m_settings.value(key, variable.load()).toBool();
}

bool SettingsStore::readAll(const QDate& today) {
    const bool everLaunched = m_settings.value(SettingKeys::everLaunched, false).toBool();
    s.cameraEnabled = m_settings.value(SettingKeys::cameraEnabled, false).toBool();
    s.MoreScreenStatusEverSet = m_settings.value(SettingKeys::MoreScreenStatusEverSet, false).toBool();
    s.MoreScreenStatus = m_settings.value(SettingKeys::MoreScreenStatus, false).toBool();
    s.studentModelNum = m_settings.value(SettingKeys::studentModelNum, s.studentModelNum).toInt();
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
    for (ReminderDay day : kDays) dayFlag(s, day) = m_settings.value(dayKey(day), QString()).toString() != todayText;
}

void SettingsStore::writeAll() {
    m_settings.setValue(SettingKeys::cameraEnabled, s.cameraEnabled);
    m_settings.setValue(SettingKeys::MoreScreenStatusEverSet, s.MoreScreenStatusEverSet);
    m_settings.setValue(SettingKeys::MoreScreenStatus, s.MoreScreenStatus);
    m_settings.setValue(SettingKeys::experienceImproveEnabled, s.experienceImproveEnabled);
    m_settings.setValue(SettingKeys::autoStartEnabled, s.autoStartEnabled);
    m_settings.setValue(SettingKeys::autoUploadEnabled, s.autoUploadEnabled);
    m_settings.setValue(SettingKeys::adultMode, s.adultMode.load());
    m_settings.setValue(SettingKeys::studentModelNum, s.studentModelNum);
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

void SettingsStore::readAdultProfile() { readProfile(s.adultSettings, SettingKeys::adultSuffix); }
void SettingsStore::readChildProfile() { readProfile(s.childSettings, SettingKeys::childSuffix); }
void SettingsStore::writeAdultProfile() { writeProfile(s.adultSettings, SettingKeys::adultSuffix); }
void SettingsStore::writeChildProfile() { writeProfile(s.childSettings, SettingKeys::childSuffix); }

void SettingsStore::readProfile(FeatureSettings& profile, const QString& suffix) {
#define SENZO_READ_FIELD(type, name, adult, child) readField(m_settings, QStringLiteral(#name) + suffix, profile.name);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_READ_FIELD)
#undef SENZO_READ_FIELD
}

void SettingsStore::writeProfile(const FeatureSettings& profile, const QString& suffix) {
#define SENZO_WRITE_FIELD(type, name, adult, child) \
    m_settings.setValue(QStringLiteral(#name) + suffix, load(profile.name));
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_WRITE_FIELD)
#undef SENZO_WRITE_FIELD
}
