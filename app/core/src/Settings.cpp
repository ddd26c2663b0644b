/*
 * The settings object: a single instance, never deleted, whose members hold the program's
 * switches, the adult and child profiles, their snoozed copies, and the active set the features
 * run on. Bulk loads and saves go through a SettingsStore made for one call. Single keys go
 * through a SettingsFile made for one call, whose end puts what was written into the file; a
 * method that writes several keys keeps one SettingsFile so they go out together.
 * selectActiveSettings derives activeSettings from the profile, the snooze and the device-mode
 * hold, and must run again after any of them changes. Changes are announced by the four change
 * signals.
 */
#include "core/Settings.h"

#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "platform/LogText.h"
#include "platform/UserFiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <iterator>
#include <type_traits>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Returns the identifier of the member the pointer names: &FeatureSettings::restPopEnabled gives
// "restPopEnabled", the stem of its per-profile key. A member missing from
// SENZO_FEATURE_SETTINGS_FIELDS gives empty text.
template <typename T>
QString fieldName(T FeatureSettings::*field) {
// if constexpr keeps pointers to members of another type out of the comparison, where comparing
// them would not compile.
#define SENZO_FIELD_NAME(type, name, adult, child, choices) \
    if constexpr (std::is_same_v<type, T>)                  \
        if (field == &FeatureSettings::name) return QStringLiteral(#name);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_FIELD_NAME)
#undef SENZO_FIELD_NAME
    return QString();
}

// The three overloads give the plain value of a profile field to QVariant; an atomic is read with
// load().
bool valueOf(bool value) { return value; }
int valueOf(int value) { return value; }
bool valueOf(const std::atomic<bool>& value) { return value.load(); }

}  // namespace

Settings& settings() {
    // Never deleted: the capture thread and static destructors may still read it at the end.
    static Settings* const instance = new Settings;
    return *instance;
}

namespace {
// Registers these members with the test reset of process values. Building this object calls
// settings(), so the instance exists during this file's static initialisation.
const ProcessValueDefaults settingsDefaults{settings().cameraEnabled,
                                            settings().MoreScreenStatusEverSet,
                                            settings().MoreScreenStatus,
                                            settings().studentModelNum,
                                            settings().autoStartEnabled,
                                            settings().autoUploadEnabled,
                                            settings().experienceImproveEnabled,
                                            settings().adultMode,
                                            settings().canCloseHintShow,
                                            settings().canAutoRunHintShow,
                                            settings().canPowerUnPluginHintShow,
                                            settings().canExMonitorConnectHintShow,
                                            settings().snoozeUnplugin,
                                            settings().snoozeExMonitor,
                                            settings().snoozeInForce,
                                            settings().deviceModeHold,
                                            settings().restPopAllowedToday,
                                            settings().distancePopAllowedToday,
                                            settings().posturePopAllowedToday,
                                            settings().attentionPopAllowedToday,
                                            settings().fatiguePopAllowedToday,
                                            settings().reportPopAllowedToday,
                                            settings().activeSettings,
                                            settings().adultSettings,
                                            settings().childSettings,
                                            settings().adultSnoozedSettings,
                                            settings().childSnoozedSettings,
                                            settings().writeFailure};
}  // namespace

Settings::Settings() = default;

// The profile is chosen before the signals, so listeners already find activeSettings filled.
void Settings::load(const QDate& today) {
    m_everLaunched = SettingsStore(*this).readAll(today);
    selectActiveSettings();
    emit switchesChanged();
    emit snoozeChanged();
    emit dayFlagsChanged();
}

void Settings::readTodayFlags(const QDate& today) {
    SettingsStore(*this).readTodayFlags(today);
    emit dayFlagsChanged();
}

void Settings::save() { SettingsStore(*this).writeAll(); }
void Settings::saveAdultProfile() { SettingsStore(*this).writeAdultProfile(); }
void Settings::saveChildProfile() { SettingsStore(*this).writeChildProfile(); }

// The day is written as "M-d" text: 7 February is stored as "2-7".
void Settings::storeDayKey(const QString& key, const QDate& today) { storeValue(key, dayKeyText(today)); }

// Clears the reminder's flag in memory and writes today's day text under the reminder's own key.
void Settings::silenceReminderToday(ReminderDay reminder, const QDate& today) {
    SettingsStore::dayFlag(*this, reminder) = false;
    storeDayKey(SettingsStore::dayKey(reminder), today);
    emit dayFlagsChanged();
}

// Returns empty text when the settings folder and file could be made private; otherwise it returns
// "<path>: <system error>". The name goes through encodeName because the system calls need its
// bytes.
QString Settings::keepSettingsPrivate() {
    const QString fileName = SettingsFile(*this).fileName();
    const std::string path = QFile::encodeName(fileName).toStdString();
    const auto slash = path.rfind('/');
    // A file in no folder, or directly in the root ("/a.conf" has its slash at 0), is refused.
    if (slash == std::string::npos || slash == 0) return fileName + QStringLiteral(": not in a folder");
    const std::string folder = path.substr(0, slash);
    const auto refusal = [](const std::string& where, int error) {
        return QFile::decodeName(where.c_str()) + ": " + QString::fromLocal8Bit(std::strerror(error));
    };
    // A call on `where` failed: the settings will not reach their file either.
    const auto failedOn = [&](const std::string& where) {
        // errno is read before noteWriteFailure runs, since that call's output can change it.
        const QString why = refusal(where, errno);
        noteWriteFailure(fileName, why);
        return why;
    };
    // The folder is made private first, because the file check below opens a path inside it.
    if (!platform::files::makePrivateFolder(folder)) return failedOn(folder);
    // Qt keeps the mode of a file it replaces.
    const int fd = platform::files::openPrivateFile(path, O_RDONLY);
    // A link is followed by Qt's own writes; anything else keeps them from the file too.
    if (fd < 0) return errno == ELOOP ? refusal(path, ELOOP) : failedOn(path);
    ::close(fd);
    return QString();
}

// Only the first failure of a run is kept, printed and signalled; writeFailure.file being
// non-empty marks that one has been seen.
void Settings::noteWriteFailure(const QString& file, const QString& reason) {
    if (!writeFailure.file.isEmpty()) return;
    writeFailure = {file, reason};
    std::cerr << "TorvexSenzo: the settings cannot be saved in " << platform::shownText(file.toStdString()) << " ("
              << platform::shownText(reason.toStdString()) << "); changes are kept until the program ends" << std::endl;
    emit settingsNotSaved(file, reason);
}

// Derives activeSettings from the current profile. While a snooze is in force, the snoozed copy is
// rebuilt from the profile and used. The device-mode hold then switches features off in the active
// set only, so the profiles and the file keep their values.
void Settings::selectActiveSettings() {
    if (snoozeInForce) {
        // Made again: the profile may have changed since the snooze began.
        FeatureSettings& snoozed = adultMode ? adultSnoozedSettings : childSnoozedSettings;
        snoozed = makeSnoozedSettings(profileSettings());
        activeSettings = snoozed;
    } else {
        activeSettings = profileSettings();
    }
    if (deviceModeHold) {
        // As a pause leaves them: every feature off with its pop-up and voice prompt, no lock.
        for (bool FeatureSettings::*field :
             {&FeatureSettings::restCalculateEnabled, &FeatureSettings::restPopEnabled,
              &FeatureSettings::restVoiceEnabled, &FeatureSettings::restLockEnabled,
              &FeatureSettings::distancePopEnabled, &FeatureSettings::distanceVoiceEnabled,
              &FeatureSettings::posturePopEnabled, &FeatureSettings::postureVoiceEnabled,
              &FeatureSettings::attentionPopEnabled, &FeatureSettings::attentionVoiceEnabled,
              &FeatureSettings::fatiguePopEnabled, &FeatureSettings::fatigueVoiceEnabled})
            activeSettings.*field = false;
        // The calculation switches are atomics, so they need a loop of their own member type.
        for (std::atomic<bool> FeatureSettings::*field :
             {&FeatureSettings::distanceCalculateEnabled, &FeatureSettings::postureCalculateEnabled,
              &FeatureSettings::attentionCalculateEnabled, &FeatureSettings::fatigueCalculateEnabled})
            activeSettings.*field = false;
    }
    emit activeSettingsChanged();
}

// The active set is rebuilt even when the hold is unchanged, so a call also picks up a profile
// change; snoozeChanged goes out only on a real change.
void Settings::setDeviceModeHold(bool on) {
    if (deviceModeHold != on) {
        deviceModeHold = on;
        emit snoozeChanged();
    }
    selectActiveSettings();
}

// Both snoozed copies are rebuilt, but activeSettings is left alone until selectActiveSettings
// runs.
void Settings::buildSnoozedSettings() {
    adultSnoozedSettings = makeSnoozedSettings(adultSettings);
    childSnoozedSettings = makeSnoozedSettings(childSettings);
    emit activeSettingsChanged();
}

void Settings::setCameraEnabled(bool on) {
    if (cameraEnabled == on) return;
    cameraEnabled = on;
    emit switchesChanged();
}

void Settings::setAdultMode(bool adult) {
    if (adultMode == adult) return;
    adultMode = adult;
    emit switchesChanged();
}

void Settings::setSnoozeInForce(bool on) {
    if (snoozeInForce == on) return;
    snoozeInForce = on;
    emit snoozeChanged();
}

// Each call opens the file, writes one key and puts it in the file when the SettingsFile ends; a
// failed write goes to noteWriteFailure, and the in-memory change is kept either way.
void Settings::storeValue(const QString& key, const QVariant& value) { SettingsFile(*this).write(key, value); }

void Settings::saveCameraEnabled() { storeValue(SettingKeys::cameraEnabled, cameraEnabled); }

void Settings::setAutoStartEnabled(bool on) {
    autoStartEnabled = on;
    storeValue(SettingKeys::autoStartEnabled, on);
    emit switchesChanged();
}

void Settings::setSnoozeUnplugin(bool on) {
    snoozeUnplugin = on;
    storeValue(SettingKeys::snoozeUnplugin, on);
    emit snoozeChanged();
}

void Settings::setSnoozeExMonitor(bool on) {
    snoozeExMonitor = on;
    storeValue(SettingKeys::snoozeExMonitor, on);
    emit snoozeChanged();
}

// Here the key is written before the member changes; the signal still follows both.
void Settings::setStudentModelNum(int stars) {
    storeValue(SettingKeys::studentModelNum, stars);
    studentModelNum = stars;
    emit switchesChanged();
}

void Settings::setExperienceImproveEnabled(bool on) {
    storeValue(SettingKeys::experienceImproveEnabled, on);
    experienceImproveEnabled = on;
    emit switchesChanged();
}

// Each hint is cleared in memory and stored as false, and a single switchesChanged follows
// whichever hint it was.
void Settings::stopShowingHint(Hint hint) {
    switch (hint) {
    case Hint::Close:
        canCloseHintShow = false;
        storeValue(SettingKeys::canCloseHintShow, false);
        break;
    case Hint::AutoRun:
        canAutoRunHintShow = false;
        storeValue(SettingKeys::canAutoRunHintShow, false);
        break;
    case Hint::PowerUnplugged:
        canPowerUnPluginHintShow = false;
        storeValue(SettingKeys::canPowerUnPluginHintShow, false);
        break;
    case Hint::ExternalMonitor:
        canExMonitorConnectHintShow = false;
        storeValue(SettingKeys::canExMonitorConnectHintShow, false);
        break;
    }
    emit switchesChanged();
}

// Reads only this one key, for use before the full load.
void Settings::loadExperienceImproveEnabled() {
    SettingsStore(*this).readBool(SettingKeys::experienceImproveEnabled, experienceImproveEnabled);
}

// False when the key is absent or is no switch.
bool Settings::storedEverLaunched() { return SettingsFile(*this).readBool(SettingKeys::everLaunched, false); }

namespace {

// The three lists run in the same order, and index i of each matches index i of the arrays in
// HeldSwitches.
const char* const kHeldSwitchKeys[] = {
    SettingKeys::savedRestCalculateEnabled, SettingKeys::savedDistanceCalculateEnabled,
    SettingKeys::savedPostureCalculateEnabled, SettingKeys::savedAttentionCalculateEnabled,
    SettingKeys::savedFatigueCalculateEnabled};
const char* const kHeldPopKeys[] = {SettingKeys::savedRestPopEnabled, SettingKeys::savedDistancePopEnabled,
                                    SettingKeys::savedPosturePopEnabled, SettingKeys::savedAttentionPopEnabled,
                                    SettingKeys::savedFatiguePopEnabled};
const char* const kHeldVoiceKeys[] = {SettingKeys::savedRestVoiceEnabled, SettingKeys::savedDistanceVoiceEnabled,
                                      SettingKeys::savedPostureVoiceEnabled, SettingKeys::savedAttentionVoiceEnabled,
                                      SettingKeys::savedFatigueVoiceEnabled};
constexpr std::size_t kHeldCount = std::tuple_size_v<decltype(Settings::HeldSwitches::switches)>;
// Ties the list lengths to the size of HeldSwitches::switches, so a new feature cannot be added to
// one and forgotten in the other.
static_assert(std::size(kHeldSwitchKeys) == kHeldCount && std::size(kHeldPopKeys) == kHeldCount &&
              std::size(kHeldVoiceKeys) == kHeldCount);

// The key is the name plus the adult or child suffix.
QString modeKey(const char* name, bool adult) {
    return QLatin1String(name) + QLatin1String(adult ? SettingKeys::adultSuffix : SettingKeys::childSuffix);
}

}  // namespace

Settings::HeldSwitches Settings::storedHeldSwitches(bool adult) {
    SettingsFile file(*this);
    HeldSwitches record;
    record.held = file.readBool(modeKey(SettingKeys::masterOff, adult), false);
    // The switches of a record not held are of no use, and a value refused there says nothing.
    if (!record.held) return record;
    // When a key is missing, its switch reads as off, while its pop-up and voice prompt read as
    // on.
    for (std::size_t i = 0; i < kHeldCount; ++i) {
        record.switches[i] = file.readBool(modeKey(kHeldSwitchKeys[i], adult), false);
        record.pops[i] = file.readBool(modeKey(kHeldPopKeys[i], adult), true);
        record.voices[i] = file.readBool(modeKey(kHeldVoiceKeys[i], adult), true);
    }
    return record;
}

void Settings::storeHeldSwitches(bool adult, const HeldSwitches& record) {
    SettingsFile file(*this);
    file.write(modeKey(SettingKeys::masterOff, adult), record.held);
    // A record that is not held writes only its masterOff key; the saved switch keys already in
    // the file stay as they were.
    if (!record.held) return;
    for (std::size_t i = 0; i < kHeldCount; ++i) {
        file.write(modeKey(kHeldSwitchKeys[i], adult), record.switches[i]);
        file.write(modeKey(kHeldPopKeys[i], adult), record.pops[i]);
        file.write(modeKey(kHeldVoiceKeys[i], adult), record.voices[i]);
    }
}

bool Settings::storedSavedRestLock(bool adult) {
    return SettingsFile(*this).readBool(modeKey(SettingKeys::savedRestLockEnabled, adult), false);
}

void Settings::storeSavedRestLock(bool adult, bool on) {
    storeValue(modeKey(SettingKeys::savedRestLockEnabled, adult), on);
}

void Settings::markLaunched() { storeValue(SettingKeys::everLaunched, true); }

void Settings::agreeToTerms() { storeValue(SettingKeys::termsAgreed, true); }

// Three cases. On a first run with no stored day, today is written and returned. A valid stored
// day is returned as it stands. A launched program with no readable day gets today without
// anything being written.
QDate Settings::firstUseDay(const QDate& today) {
    SettingsFile file(*this);
    const QDate stored = file.readDate(SettingKeys::firstDay, QDate());
    // A first run that finds a first day (the file lost only its launch flag) keeps it.
    if (!file.readBool(SettingKeys::everLaunched, false) && !stored.isValid()) {
        file.write(SettingKeys::firstDay, today);
        return today;
    }
    return stored.isValid() ? stored : today;
}

// Returns the day stored before this call, which is an invalid QDate when it is absent or
// unparseable, and stores today in Qt::TextDate form.
QDate Settings::markUsedOn(const QDate& today) {
    SettingsFile file(*this);
    const QDate before = QDate::fromString(file.readText(SettingKeys::UsingData), Qt::TextDate);
    file.write(SettingKeys::UsingData, today.toString(Qt::TextDate));
    return before;
}

// All keys go into the config group in one file opening. Each version key is set to 1, and the
// version and install path follow.
void Settings::saveVersionGroup(const QString& version, const QString& installPath) {
    SettingsFile file(*this);
    file.beginGroup(SettingKeys::configGroup);
    for (const char* key :
         {SettingKeys::AttentionVer, SettingKeys::DistanceVer, SettingKeys::PostureVer, SettingKeys::TimeVer})
        file.write(key, 1);
    file.write(SettingKeys::Version, version);
    file.write(SettingKeys::InstallPath, installPath);
    file.endGroup();
}

// A stored value outside kCameraCapturePeriodsMs, or no value at all, gives
// kUnsetCameraCapturePeriodMs.
int Settings::storedCameraCapturePeriod() {
    return SettingsFile(*this).readInt(SettingKeys::cameraCapturePeriod, kUnsetCameraCapturePeriodMs,
                                       kCameraCapturePeriodsMs);
}

void Settings::saveCameraCapturePeriod(int ms) { storeValue(SettingKeys::cameraCapturePeriod, ms); }

QString Settings::privacyWebHost() { return SettingsFile(*this).readText(SettingKeys::privacyWebHost); }

// The change goes to the active set and to targetSettings() at once; nothing is written to the
// file.
void Settings::setFeatureValue(bool FeatureSettings::*field, bool value) {
    activeSettings.*field = value;
    targetSettings().*field = value;
    emit activeSettingsChanged();
}

void Settings::setFeatureValue(std::atomic<bool> FeatureSettings::*field, bool value) {
    activeSettings.*field = value;
    targetSettings().*field = value;
    emit activeSettingsChanged();
}

void Settings::setFeatureValue(int FeatureSettings::*field, int value) {
    activeSettings.*field = value;
    targetSettings().*field = value;
    emit activeSettingsChanged();
}

// Only the active set changes, so the profile, and what is saved from it, keep their values.
void Settings::setActiveValue(std::atomic<bool> FeatureSettings::*field, bool value) {
    activeSettings.*field = value;
    emit activeSettingsChanged();
}

// Here the profile itself takes the value, not targetSettings().
void Settings::setRestLock(bool on) {
    activeSettings.restLockEnabled = on;
    profileSettings().restLockEnabled = on;
    emit activeSettingsChanged();
}

// The key is the field's name with the suffix of the current mode, and the value comes from the
// profile, not from the active set.
void Settings::saveProfileValue(bool FeatureSettings::*field) {
    storeValue(fieldName(field) + QLatin1String(adultMode ? SettingKeys::adultSuffix : SettingKeys::childSuffix),
               valueOf(profileSettings().*field));
}

void Settings::saveProfileValue(std::atomic<bool> FeatureSettings::*field) {
    storeValue(fieldName(field) + QLatin1String(adultMode ? SettingKeys::adultSuffix : SettingKeys::childSuffix),
               valueOf(profileSettings().*field));
}

void Settings::saveProfileValue(int FeatureSettings::*field) {
    storeValue(fieldName(field) + QLatin1String(adultMode ? SettingKeys::adultSuffix : SettingKeys::childSuffix),
               valueOf(profileSettings().*field));
}

// One SettingsFile serves all of the writes, so they reach the file together when the method ends.
void Settings::switchCameraFeaturesOff() {
    SettingsFile file(*this);
    // As the settings page switches a feature off: its pop-up and voice prompt go with it.
    const auto off = [&](auto FeatureSettings::*field) {
        // The generic lambda serves both the atomic and the plain fields. The active set and both
        // profiles are cleared, and both profiles' keys are written; the snoozed copies are left
        // untouched.
        for (FeatureSettings* set : {&activeSettings, &adultSettings, &childSettings}) set->*field = false;
        file.write(fieldName(field) + QLatin1String(SettingKeys::adultSuffix), false);
        file.write(fieldName(field) + QLatin1String(SettingKeys::childSuffix), false);
    };
    for (std::atomic<bool> FeatureSettings::*field :
         {&FeatureSettings::distanceCalculateEnabled, &FeatureSettings::postureCalculateEnabled,
          &FeatureSettings::attentionCalculateEnabled, &FeatureSettings::fatigueCalculateEnabled})
        off(field);
    for (bool FeatureSettings::*field : {&FeatureSettings::distancePopEnabled, &FeatureSettings::distanceVoiceEnabled,
                                         &FeatureSettings::posturePopEnabled, &FeatureSettings::postureVoiceEnabled,
                                         &FeatureSettings::attentionPopEnabled, &FeatureSettings::attentionVoiceEnabled,
                                         &FeatureSettings::fatiguePopEnabled, &FeatureSettings::fatigueVoiceEnabled})
        off(field);
    emit activeSettingsChanged();
}

// adultMode is an atomic, so its value is taken with load() before it goes into the QVariant.
void Settings::saveAdultMode() { storeValue(SettingKeys::adultMode, adultMode.load()); }
