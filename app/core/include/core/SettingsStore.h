#pragma once
// The settings store: moves the program-wide values, both profiles and the per-day flags between
// the process-wide variables and QSettings("Torvex", "TorvexSenzo"). Built on the stack for one
// operation, GUI thread only.

#include <QDate>
#include <QSettings>
#include <QString>
#include <atomic>

#include "core/FeatureSettings.h"

// Program-wide values, named like their keys.
extern bool cameraEnabled;
extern bool MoreScreenStatusEverSet;
extern bool MoreScreenStatus;
extern int studentModelNum;
extern bool autoStartEnabled;
extern bool autoUploadEnabled;
extern bool experienceImproveEnabled;
extern std::atomic<bool> adultMode;  // read by the capture thread
extern bool canCloseHintShow;
extern bool canAutoRunHintShow;
extern bool canPowerUnPluginHintShow;
extern bool canExMonitorConnectHintShow;
extern bool snoozeUnplugin;
extern bool snoozeExMonitor;

// True while a battery or external-monitor snooze is in force.
extern bool snoozeInForce;

// True unless the reminder was silenced today.
extern bool restPopAllowedToday;
extern bool distancePopAllowedToday;
extern bool posturePopAllowedToday;
extern bool attentionPopAllowedToday;
extern bool fatiguePopAllowedToday;
extern bool reportPopAllowedToday;

enum class ReminderDay { Rest, Distance, Posture, Attention, Fatigue, Report };

// "M-d" of the date: month and day without leading zeros.
QString dayKeyText(const QDate& date);

// Stores the date's "M-d" under a per-day key, in one short-lived QSettings of the store.
void storeDayKey(const QString& key, const QDate& today);

// Makes the settings file's folder (mode 0700) and the file itself (0600), or closes them when
// they are open to others, before the settings are first written: Qt would make them under the
// umask (0775 and 0664 under umask 002), and they hold what the user chose and when. False when
// either cannot be made; the settings still work then.
bool keepSettingsPrivate();

// Clears the reminder's flag and stores today's "M-d" under its per-day key.
void silenceReminderToday(ReminderDay reminder, const QDate& today = QDate::currentDate());

class SettingsStore {
public:
    SettingsStore();

    void readAll(const QDate& today = QDate::currentDate());
    bool everLaunched() const { return m_everLaunched; }
    void readTodayFlags(const QDate& today = QDate::currentDate());
    void selectActiveSettings();
    void writeAll();

    void readAdultProfile();
    void readChildProfile();
    void writeAdultProfile();
    void writeChildProfile();

    // Absent key: the variable keeps its value.
    void readBool(const QString& key, bool& variable);
    void readBool(const QString& key, std::atomic<bool>& variable);

private:
    void readProfile(FeatureSettings& profile, const QString& suffix);
    void writeProfile(const FeatureSettings& profile, const QString& suffix);

    bool m_everLaunched = false;
    QSettings m_settings;
};
