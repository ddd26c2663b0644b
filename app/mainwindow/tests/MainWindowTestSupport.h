#pragma once
// A clean world for one test of the main window's library: English, the stand-in telemetry ready
// and recording, an empty settings store, both profiles at a known start (adult mode, every
// feature on), no snooze, every notice allowed, camera consent stored and the camera running,
// one fake 1920 x 1080 screen (work area 1920 x 1040), the AC line from a fake (on mains), empty
// registry roots and data folder, a stepped clock on 2024-03-07 10:00, silent voice prompts, no
// frame result waiting, no guide running.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/Snooze.h"
#include "enginetesting/EngineFakes.h"
#include "platform/Displays.h"
#include "platform/SessionPower.h"

class SettingPage;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(", ").toStdString() << ']'; }
QT_END_NAMESPACE

// Telemetry values recorded under a key, in order ("On"/"Off" or the number).
QStringList recordedTelemetry(const std::string& key);

// How many switch-status reports (five "Switch"/"Status" events, the first for the rest
// reminder) telemetry recorded.
int switchStatusReports();

// The four camera switches of activeSettings as "dpaf" letters, '-' for off; rest as 'r'.
QString activeSwitches();

// Runs the event loop until every shown window is on screen (its expose, which even the offscreen
// platform delivers through the event queue): the notices count their time from then.
bool shownWindowsOnScreen();

// Records the signals of a snooze side (the power processor or the screen manager) in `log`:
// "d-", "p+", ... for the feature switches, "restore" and "status".
template <typename Side>
void recordSnoozeSignals(Side& side, QStringList& log, void (Side::*restored)()) {
    auto feature = [&log](const char* letter) {
        return [&log, letter](bool on) { log << QString::fromLatin1(letter) + (on ? "+" : "-"); };
    };
    QObject::connect(&side, &Side::sigEnableDistance, feature("d"));
    QObject::connect(&side, &Side::sigEnablePosture, feature("p"));
    QObject::connect(&side, &Side::sigEnableAttention, feature("a"));
    QObject::connect(&side, &Side::sigEnableFatigue, feature("f"));
    QObject::connect(&side, restored, [&log] { log << "restore"; });
    QObject::connect(&side, &Side::sigSwitchStatusChanged, [&log] { log << "status"; });
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;
    void SetUp() override;
    void TearDown() override;

    // A settings page showing the stored profile (made on first use).
    SettingPage& page();
    // The snooze the test's power processor and screen manager share, made afresh by SetUp.
    SnoozeController& snooze() { return *snooze_; }

    // A value in the settings store, through a fresh QSettings.
    static QVariant storedValue(const char* key);
    static void storeValue(const char* key, const QVariant& value);
    QString dataPath() const { return QString::fromStdString(dataFolder.string()); }

    platform::FakeDisplays displays;
    platform::FakeSessionPower power;
    std::filesystem::path machineRoot;
    std::filesystem::path dataFolder;
    FakeClock clock;

private:
    std::unique_ptr<SnoozeController> snooze_;
    std::unique_ptr<SettingPage> page_;
};
