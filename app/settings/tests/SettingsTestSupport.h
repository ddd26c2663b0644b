#pragma once
// A clean world for one settings test: English, the stand-in telemetry ready and recording, an
// empty settings store, both profiles and their snoozed variants at a known start, camera consent
// stored and the camera running, the program's consent question installed on the camera manager,
// distance options of a 1366 x 768 screen.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "core/FeatureSettings.h"
#include "trak/TrakRecord.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// One recorded telemetry event, as "<category>/<action> key=value[;key=value]".
std::vector<std::string> recordedEvents();
void clearRecordedEvents();

// Every key of the settings store with its value.
QVariantMap storedValues();
void clearStore();

// Names of the fields whose values differ.
QStringList changedFields(const FeatureSettings& before, const FeatureSettings& after);

class SettingPage;

// Records the settings page's signals in the order they come, as "name" or "name(true|false)".
class SignalLog {
public:
    explicit SignalLog(SettingPage& page);
    const QStringList& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    QStringList m_entries;
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
