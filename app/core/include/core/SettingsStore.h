#pragma once
// The settings store: the key mapping between the settings object (core/Settings.h) and
// QSettings("Torvex", "TorvexSenzo"). Built on the stack by the object for one operation, GUI
// thread only.

#include <QDate>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <atomic>
#include <optional>

#include "core/Settings.h"

// "M-d" of the date: month and day without leading zeros.
QString dayKeyText(const QDate& date);

// A stored switch: "true" or "false" as the file writes them, 1 and 0, or "yes", "no", "on" and
// "off" as a person writes them, in any case; anything else is none.
std::optional<bool> storedSwitch(const QVariant& value);
// A stored whole number in decimal and nothing else, within int.
std::optional<int> storedNumber(const QVariant& value);

// The settings file, open for one operation: the one way into it. A read takes a value only when
// it is one the key may hold (a number among its choices, a switch, a date), and reads anything
// else as it reads an absent key. What was written is put in the file when the object ends, and a
// write that does not reach it goes to Settings::noteWriteFailure.
//
// Qt reads a UTF-8 byte-order mark, which some editors put at the start of a file, as part of the
// first key; the file reads that key all the same, and a write of the key puts it back under its
// own name.
class SettingsFile {
public:
    explicit SettingsFile(Settings& owner);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    bool readBool(const QString& key, bool absent) const;
    int readInt(const QString& key, int absent, const SettingChoices& choices) const;
    QString readText(const QString& key) const;
    QDate readDate(const QString& key, const QDate& absent) const;
    void write(const QString& key, const QVariant& value);
    // Names on standard error each key in the file that the program does not read (a key in
    // another case than its own, say), once a key in a run; the keys are left as they are.
    void nameUnknownKeys() const;
    void beginGroup(const QString& group) { m_file.beginGroup(group); }
    void endGroup() { m_file.endGroup(); }
    QString fileName() const { return m_file.fileName(); }

private:
    // The key's value, also where a byte-order mark stands before it.
    QVariant stored(const QString& key) const;
    // A stored value its key cannot hold is named on standard error.
    void noteRefused(const QString& key, const QVariant& value) const;
    // Names on standard error each key the file holds more than once (the last is read, and the
    // others are gone at the next write): done by the first opening of the file in a run, before
    // anything is written.
    void nameRepeatedKeys() const;

    Settings& m_owner;
    QSettings m_file;
    bool m_written = false;
};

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

    // Absent key, or not a switch: the variable keeps its value.
    void readBool(const QString& key, bool& variable);
    void readBool(const QString& key, std::atomic<bool>& variable);

    // The flag of each reminder's day and its per-day key.
    static bool& dayFlag(Settings& settings, ReminderDay reminder);
    static const char* dayKey(ReminderDay reminder);

private:
    void readProfile(FeatureSettings& profile, const QString& suffix, bool adult);
    void writeProfile(const FeatureSettings& profile, const QString& suffix);

    Settings& s;
    SettingsFile m_file;
};
