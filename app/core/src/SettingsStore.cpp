#include "core/SettingsStore.h"

#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "platform/UserFiles.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool cameraEnabled = false;
bool MoreScreenStatusEverSet = false;
bool MoreScreenStatus = false;
int studentModelNum = 0;
bool autoStartEnabled = true;
bool autoUploadEnabled = false;
bool experienceImproveEnabled = true;
std::atomic<bool> adultMode{false};
bool canCloseHintShow = true;
bool canAutoRunHintShow = true;
bool canPowerUnPluginHintShow = true;
bool canExMonitorConnectHintShow = true;
bool snoozeUnplugin = true;
bool snoozeExMonitor = true;

bool snoozeInForce = false;

bool restPopAllowedToday = true;
bool distancePopAllowedToday = true;
bool posturePopAllowedToday = true;
bool attentionPopAllowedToday = true;
bool fatiguePopAllowedToday = true;
bool reportPopAllowedToday = true;

FeatureSettings activeSettings;
FeatureSettings adultSettings = FeatureSettings::adultDefaults();
FeatureSettings childSettings;
FeatureSettings adultSnoozedSettings = makeSnoozedSettings(FeatureSettings::adultDefaults());
FeatureSettings childSnoozedSettings = makeSnoozedSettings(FeatureSettings());

namespace {
const ProcessValueDefaults settingsDefaults{cameraEnabled,
                                            MoreScreenStatusEverSet,
                                            MoreScreenStatus,
                                            studentModelNum,
                                            autoStartEnabled,
                                            autoUploadEnabled,
                                            experienceImproveEnabled,
                                            adultMode,
                                            canCloseHintShow,
                                            canAutoRunHintShow,
                                            canPowerUnPluginHintShow,
                                            canExMonitorConnectHintShow,
                                            snoozeUnplugin,
                                            snoozeExMonitor,
                                            snoozeInForce,
                                            restPopAllowedToday,
                                            distancePopAllowedToday,
                                            posturePopAllowedToday,
                                            attentionPopAllowedToday,
                                            fatiguePopAllowedToday,
                                            reportPopAllowedToday,
                                            activeSettings,
                                            adultSettings,
                                            childSettings,
                                            adultSnoozedSettings,
                                            childSnoozedSettings};
}  // namespace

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

struct DayFlag {
    const char* key;
    bool* flag;
};

// In the order of the per-day table: rest, distance, posture, attention, fatigue, report.
const DayFlag kDayFlags[] = {
    {SettingKeys::restPopTodayDiabled, &restPopAllowedToday},
    {SettingKeys::distancePopTodayDiabled, &distancePopAllowedToday},
    {SettingKeys::posturePopTodayDiabled, &posturePopAllowedToday},
    {SettingKeys::attentionPopTodayDiabled, &attentionPopAllowedToday},
    {SettingKeys::fatiguePopTodayDiabled, &fatiguePopAllowedToday},
    {SettingKeys::reportPopTodayDiabled, &reportPopAllowedToday},
};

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

void storeDayKey(const QString& key, const QDate& today) {
    QSettings settings(SettingKeys::kOrganisation, SettingKeys::kApplication);
    settings.setValue(key, dayKeyText(today));
}

bool keepSettingsPrivate() {
    const QString fileName = QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).fileName();
    const std::string path = QFile::encodeName(fileName).toStdString();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || !platform::files::makePrivateFolder(path.substr(0, slash)))
        return false;
    // Qt keeps the mode of a file it replaces.
    const int fd = platform::files::openPrivateFile(path, O_RDONLY);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

void silenceReminderToday(ReminderDay reminder, const QDate& today) {
    const DayFlag& day = kDayFlags[static_cast<int>(reminder)];
    *day.flag = false;
    storeDayKey(day.key, today);
}

SettingsStore::SettingsStore() : m_settings(SettingKeys::kOrganisation, SettingKeys::kApplication) {}

void SettingsStore::readBool(const QString& key, bool& variable) {
    variable = m_settings.value(key, variable).toBool();
}

void SettingsStore::readBool(const QString& key, std::atomic<bool>& variable) {
    variable = m_settings.value(key, variable.load()).toBool();
}

void SettingsStore::readAll(const QDate& today) {
    m_everLaunched = m_settings.value(SettingKeys::everLaunched, false).toBool();
    cameraEnabled = m_settings.value(SettingKeys::cameraEnabled, false).toBool();
    MoreScreenStatusEverSet = m_settings.value(SettingKeys::MoreScreenStatusEverSet, false).toBool();
    MoreScreenStatus = m_settings.value(SettingKeys::MoreScreenStatus, false).toBool();
    studentModelNum = m_settings.value(SettingKeys::studentModelNum, studentModelNum).toInt();
    readBool(SettingKeys::autoStartEnabled, autoStartEnabled);
    readBool(SettingKeys::autoUploadEnabled, autoUploadEnabled);
    readBool(SettingKeys::experienceImproveEnabled, experienceImproveEnabled);
    readBool(SettingKeys::adultMode, adultMode);
    readBool(SettingKeys::canCloseHintShow, canCloseHintShow);
    readBool(SettingKeys::canAutoRunHintShow, canAutoRunHintShow);
    readBool(SettingKeys::canPowerUnPluginHintShow, canPowerUnPluginHintShow);
    readBool(SettingKeys::canExMonitorConnectHintShow, canExMonitorConnectHintShow);
    readBool(SettingKeys::snoozeUnplugin, snoozeUnplugin);
    readBool(SettingKeys::snoozeExMonitor, snoozeExMonitor);
    readAdultProfile();
    readChildProfile();
    readTodayFlags(today);
    selectActiveSettings();
}

void SettingsStore::readTodayFlags(const QDate& today) {
    const QString todayText = dayKeyText(today);
    for (const DayFlag& day : kDayFlags) {
        *day.flag = m_settings.value(day.key, QString()).toString() != todayText;
    }
}

void SettingsStore::selectActiveSettings() {
    if (adultMode) {
        activeSettings = snoozeInForce ? adultSnoozedSettings : adultSettings;
    } else {
        activeSettings = snoozeInForce ? childSnoozedSettings : childSettings;
    }
}

void SettingsStore::writeAll() {
    m_settings.setValue(SettingKeys::cameraEnabled, cameraEnabled);
    m_settings.setValue(SettingKeys::MoreScreenStatusEverSet, MoreScreenStatusEverSet);
    m_settings.setValue(SettingKeys::MoreScreenStatus, MoreScreenStatus);
    m_settings.setValue(SettingKeys::experienceImproveEnabled, experienceImproveEnabled);
    m_settings.setValue(SettingKeys::autoStartEnabled, autoStartEnabled);
    m_settings.setValue(SettingKeys::autoUploadEnabled, autoUploadEnabled);
    m_settings.setValue(SettingKeys::adultMode, adultMode.load());
    m_settings.setValue(SettingKeys::studentModelNum, studentModelNum);
    writeAdultProfile();
    writeChildProfile();
}

void SettingsStore::readAdultProfile() { readProfile(adultSettings, SettingKeys::adultSuffix); }
void SettingsStore::readChildProfile() { readProfile(childSettings, SettingKeys::childSuffix); }
void SettingsStore::writeAdultProfile() { writeProfile(adultSettings, SettingKeys::adultSuffix); }
void SettingsStore::writeChildProfile() { writeProfile(childSettings, SettingKeys::childSuffix); }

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
