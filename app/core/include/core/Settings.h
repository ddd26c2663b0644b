#pragma once
// The program's stored settings in one object: both profiles and the active one, the program-wide
// switches, the snooze state and the per-day flags, with the one load and the one save of the
// settings file QSettings("Torvex", "TorvexSenzo") (key mapping: core/SettingsStore.h). One
// instance per process, settings(); GUI thread, except the atomics the capture thread reads.
//
// The members keep the names of their keys. Setters and operations emit their group's signal
// when they change something; direct writes to the members (tests, start-up) emit nothing.

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <atomic>

#include "core/FeatureSettings.h"

// The stars of the student posture guide that studentModelNum holds: none yet, two or three.
inline constexpr int kStudentStars[] = {0, 2, 3};
// The periods of the hidden camera-period box, ms, and what reads when none is stored.
inline constexpr int kCameraCapturePeriodsMs[] = {10000, 30000, 60000};
inline constexpr int kUnsetCameraCapturePeriodMs = 1000;

enum class ReminderDay { Rest, Distance, Posture, Attention, Fatigue, Report };

// The notices with a "do not show again".
enum class Hint { Close, AutoRun, PowerUnplugged, ExternalMonitor };

class Settings : public QObject {
    Q_OBJECT
public:
    Settings();

    // ---- profiles
    FeatureSettings activeSettings;                                    // what every feature reads
    FeatureSettings adultSettings = FeatureSettings::adultDefaults();  // stored profile
    FeatureSettings childSettings;                                     // stored profile
    FeatureSettings adultSnoozedSettings = makeSnoozedSettings(FeatureSettings::adultDefaults());  // never stored
    FeatureSettings childSnoozedSettings = makeSnoozedSettings(FeatureSettings());                 // never stored

    // ---- program-wide switches, named like their keys
    bool cameraEnabled = false;
    bool MoreScreenStatusEverSet = false;
    bool MoreScreenStatus = false;
    int studentModelNum = 0;
    bool autoStartEnabled = true;
    bool autoUploadEnabled = false;
    bool experienceImproveEnabled = true;
    std::atomic<bool> adultMode{false};  // read by the capture thread
    bool canCloseHintShow = true;
    bool canAutoRunHintShow = true;
    bool canPowerUnPluginHintShow = true;
    bool canExMonitorConnectHintShow = true;

    // ---- snooze: whether each cause may snooze, and whether a snooze is in force
    bool snoozeUnplugin = true;
    bool snoozeExMonitor = true;
    bool snoozeInForce = false;  // a battery or external-monitor snooze is in force
    // A convertible's mode turns the camera away from the user: every feature is held off, rest
    // included, until the mode changes back. Like a snooze it is never stored.
    bool deviceModeHold = false;

    // ---- per-day flags: true unless the reminder was silenced today
    bool restPopAllowedToday = true;
    bool distancePopAllowedToday = true;
    bool posturePopAllowedToday = true;
    bool attentionPopAllowedToday = true;
    bool fatiguePopAllowedToday = true;
    bool reportPopAllowedToday = true;

    // ---- loading and saving
    // Every value above from the file (absent keys keep their values, as SettingsStore says; a
    // value a key cannot hold reads as absent), then the day flags for today and the active
    // profile.
    void load(const QDate& today = QDate::currentDate());
    // The program has been started before (read by the last load).
    bool everLaunched() const { return m_everLaunched; }
    // The day flags alone, from the silence dates stored for today.
    void readTodayFlags(const QDate& today = QDate::currentDate());
    // The program-wide values and both profiles.
    void save();
    void saveAdultProfile();
    void saveChildProfile();
    // Stores the date's "M-d" under a per-day key.
    void storeDayKey(const QString& key, const QDate& today);
    // Clears the reminder's flag and stores today's "M-d" under its per-day key.
    void silenceReminderToday(ReminderDay reminder, const QDate& today = QDate::currentDate());
    // Makes the settings file's folder (mode 0700) and the file itself (0600), or closes them when
    // they are open to others, before the settings are first written: Qt would make them under the
    // umask, and they hold what the user chose and when. When either cannot be made: what refused,
    // as "<path>: <reason>" (empty otherwise); the settings still work then.
    QString keepSettingsPrivate();

    // ---- a settings file that cannot be written
    // The first write of this run that did not reach the file (core/SettingsStore.h sees every
    // write): the file, and why as the file system tells it. Empty while every write reached it.
    struct WriteFailure {
        QString file;
        QString reason;
    };
    WriteFailure writeFailure;
    // Keeps the first failure, names it on standard error and emits settingsNotSaved; later ones
    // are not said again.
    void noteWriteFailure(const QString& file, const QString& reason);

    // ---- single values, stored at once
    void saveCameraEnabled();  // the camera consent as it stands
    void setAutoStartEnabled(bool on);
    void setSnoozeUnplugin(bool on);
    void setSnoozeExMonitor(bool on);
    void setStudentModelNum(int stars);
    void setExperienceImproveEnabled(bool on);
    void stopShowingHint(Hint hint);
    // One bool under its key, the member left alone (the system pop-ups' writeSetting).
    void storeSwitch(const QString& key, bool value) { storeValue(key, value); }
    // experienceImproveEnabled from the file alone (before the full load).
    void loadExperienceImproveEnabled();

    // ---- what a later switch-on brings back, per mode (adult true, child false)
    // The master switch's record: whether it holds the mode's switches off, and the switches it
    // turns back on (rest, distance, posture, attention, fatigue) with each one's pop-up and voice
    // prompt. Stored when it changes, so that a pause outlives the program; a file without it
    // (older, or never paused) holds nothing. A record stored before the pop-ups and voice prompts
    // were kept reads them on: what switching on gave them then.
    struct HeldSwitches {
        bool held = false;
        std::array<bool, 5> switches{};
        std::array<bool, 5> pops{};
        std::array<bool, 5> voices{};
    };
    HeldSwitches storedHeldSwitches(bool adult);
    void storeHeldSwitches(bool adult, const HeldSwitches& record);
    // The rest lock kept while the mode's rest switch is off; off when none is stored.
    bool storedSavedRestLock(bool adult);
    void storeSavedRestLock(bool adult, bool on);

    // ---- keys owned by other parts of the program
    // The program has been started before, as the file says now.
    bool storedEverLaunched();
    void markLaunched();
    void agreeToTerms();
    // The day of the first use: the stored one, else today (stored then on a first launch).
    QDate firstUseDay(const QDate& today);
    // Stores today as the day of use and returns the one stored before (invalid when none).
    QDate markUsedOn(const QDate& today);
    // The versions and the install folder in the group "config", written at each start.
    void saveVersionGroup(const QString& version, const QString& installPath);
    // The period of the hidden camera-period box (ms; kUnsetCameraCapturePeriodMs when none of
    // its periods is stored).
    int storedCameraCapturePeriod();
    void saveCameraCapturePeriod(int ms);
    // Host of the web privacy page, empty by default.
    QString privacyWebHost();

    // ---- the active profile
    // The profile is what the user chose; a snooze or the device mode only holds features off in
    // activeSettings while it lasts, so that its end brings back the profile as the user left it.
    // activeSettings from the mode's profile, or its snoozed variant (made again from the profile)
    // while a snooze is in force; while the device mode holds, every feature off on top.
    void selectActiveSettings();
    // Both snoozed variants from the profiles as they are now.
    void buildSnoozedSettings();
    // The device mode holds every feature off, or no longer; activeSettings follows.
    void setDeviceModeHold(bool on);
    // The mode's stored profile.
    FeatureSettings& profileSettings() { return adultMode ? adultSettings : childSettings; }
    // Where an edit goes besides activeSettings: the mode's profile, also while a snooze holds.
    FeatureSettings& targetSettings() { return profileSettings(); }

    // ---- edits of the active profile (the settings page)
    // Sets the field in activeSettings and in targetSettings().
    void setFeatureValue(bool FeatureSettings::*field, bool value);
    void setFeatureValue(std::atomic<bool> FeatureSettings::*field, bool value);
    void setFeatureValue(int FeatureSettings::*field, int value);
    // Sets the field in activeSettings alone.
    void setActiveValue(std::atomic<bool> FeatureSettings::*field, bool value);
    // The rest-lock box: activeSettings and the mode's profile, also while a snooze is in force.
    void setRestLock(bool on);
    // Stores the mode's profile value under its key ("<field>_Adult" or "<field>_Child"). An
    // edit is stored also while a snooze holds: it is the user's, and outlasts the snooze.
    void saveProfileValue(bool FeatureSettings::*field);
    void saveProfileValue(std::atomic<bool> FeatureSettings::*field);
    void saveProfileValue(int FeatureSettings::*field);
    template <typename Field>
    void saveEdit(Field FeatureSettings::*field) {
        saveProfileValue(field);
    }
    void saveAdultMode();
    // Distance, posture, attention and fatigue off, with their pop-ups and voice prompts, in
    // activeSettings and both profiles, and stored: what a camera the user did not allow leaves.
    void switchCameraFeaturesOff();

    // ---- setters
    void setCameraEnabled(bool on);
    void setAdultMode(bool adult);
    void setSnoozeInForce(bool on);

signals:
    void activeSettingsChanged();  // activeSettings or a profile
    void switchesChanged();        // a program-wide switch
    void snoozeChanged();          // the snooze state or what may snooze
    void dayFlagsChanged();        // a per-day flag
    // The first write of the run that did not reach the settings file (writeFailure).
    void settingsNotSaved(const QString& file, const QString& reason);

private:
    void storeValue(const QString& key, const QVariant& value);

    bool m_everLaunched = false;
};

// The process-wide settings.
Settings& settings();
