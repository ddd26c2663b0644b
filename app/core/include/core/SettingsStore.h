#pragma once
// The settings store: the key mapping between the settings object (core/Settings.h) and
// QSettings("Torvex", "TorvexSenzo"). Built on the stack by the object for one operation, GUI
// thread only.

#include <QDate>
#include <QSettings>
#include <QString>
#include <atomic>

#include "core/Settings.h"

// "M-d" of the date: month and day without leading zeros.
QString dayKeyText(const QDate& date);

class SettingsStore {
public:
    explicit SettingsStore(Settings& settings);

    // Returns whether the program was launched before.
    bool readAll(const QDate& today);
    void readTodayFlags(const QDate& today);
    void writeAll();

    void readAdultProfile();
    void readChildProfile();
    void writeAdultProfile();
    void writeChildProfile();

    // Absent key: the variable keeps its value.
    void readBool(const QString& key, bool& variable);
    void readBool(const QString& key, std::atomic<bool>& variable);

    // The flag of each reminder's day and its per-day key.
    static bool& dayFlag(Settings& settings, ReminderDay reminder);
    static const char* dayKey(ReminderDay reminder);

private:
    void readProfile(FeatureSettings& profile, const QString& suffix);
    void writeProfile(const FeatureSettings& profile, const QString& suffix);

    Settings& s;
    QSettings m_settings;
};
