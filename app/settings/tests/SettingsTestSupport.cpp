/*
 * Test helpers for the settings tests: they read and clear the telemetry events recorded to a
 * file, read and clear the QSettings store under the program's organisation and application keys,
 * list the FeatureSettings fields that differ, and log SettingPage signals as text.
 * SettingsTest::SetUp resets process-wide state and installs a consent prompt and a
 * distance-options source. TearDown removes both, so no hook outlives the test.
 */
#include "SettingsTestSupport.h"

#include <filesystem>

#include "engine/CameraManager.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "engine/DistanceOptions.h"
#include "popups/RequestAuthorityWgt.h"
#include "settings/SettingPage.h"

// For an event with category "ui", action "click" and pairs (a,1),(b,2) this gives "ui/click
// a=1;b=2", and an event without pairs keeps a trailing space.
std::vector<std::string> recordedEvents() {
    std::vector<std::string> out;
    for (const trak::RecordedEvent& e : trak::readRecordedEvents()) {
        std::string text = e.category + "/" + e.action + " ";
        for (std::size_t i = 0; i < e.pairs.size(); ++i)
            text += (i ? ";" : "") + e.pairs[i].first + "=" + e.pairs[i].second;
        out.push_back(text);
    }
    return out;
}

// Removing the record file empties the log, and a missing file is not an error.
void clearRecordedEvents() { std::filesystem::remove(trak::recordFilePath()); }

QVariantMap storedValues() {
    QSettings settings(SettingKeys::kOrganisation, SettingKeys::kApplication);
    QVariantMap values;
    for (const QString& key : settings.allKeys()) values[key] = settings.value(key);
    return values;
}

void clearStore() { QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).clear(); }

QStringList changedFields(const FeatureSettings& before, const FeatureSettings& after) {
    QStringList names;
// Each field is compared as an int, so enum and bool fields compare by numeric value, and names
// come in the order the field list gives.
#define SENZO_DIFF_FIELD(type, name, adult, child, choices) \
    if (static_cast<int>(before.name) != static_cast<int>(after.name)) names << QStringLiteral(#name);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_DIFF_FIELD)
#undef SENZO_DIFF_FIELD
    return names;
}

SignalLog::SignalLog(SettingPage& page) {
    // The page is the connection context, so each link lasts only as long as the page.
    auto plain = [this, &page](void (SettingPage::*signal)(), const char* name) {
        QObject::connect(&page, signal, &page, [this, name] { m_entries << QString::fromLatin1(name); });
    };
    auto flag = [this, &page](void (SettingPage::*signal)(bool), const char* name) {
        QObject::connect(&page, signal, &page, [this, name](bool on) {
            m_entries << QStringLiteral("%1(%2)").arg(QLatin1String(name), on ? "true" : "false");
        });
    };
    plain(&SettingPage::sigOpenCamera, "sigOpenCamera");
    plain(&SettingPage::sigReOpenCamera, "sigReOpenCamera");
    plain(&SettingPage::sigCloseCamera, "sigCloseCamera");
    plain(&SettingPage::sigUpdateBtnClicked, "sigUpdateBtnClicked");
    flag(&SettingPage::sigTimeCalculateEnableChanged, "time");
    flag(&SettingPage::sigDistanceCalculateEnableChanged, "distance");
    flag(&SettingPage::sigPostureCalculateEnableChanged, "posture");
    flag(&SettingPage::sigFatigueCalculateEnableChanged, "fatigue");
    flag(&SettingPage::sigAttentionCalculateEnableChanged, "attention");
    plain(&SettingPage::sigSnoozePluginChanged, "sigSnoozePluginChanged");
    plain(&SettingPage::sigSnoozeExMonitorChanged, "sigSnoozeExMonitorChanged");
    plain(&SettingPage::sigChangMode, "sigChangMode");
    plain(&SettingPage::sigChangeTrayText, "sigChangeTrayText");
}

void SettingsTest::SetUp() {
    resetProcessValuesForTesting();
    unsetenv("TRAK_FAIL_INITIALIZE");
    // Recorded events are cleared before telemetry is initialised; a nonzero init result stops
    // SetUp through the assertion.
    clearRecordedEvents();
    ASSERT_EQ(Telemetry::instance()->init(), 0);
    clearStore();
    gLanguageIndex = 0;
    settings().cameraEnabled = true;
    gCameraManager.captureState().cameraRunning = true;
    // The program's consent question, which the tests answer as a modal dialog.
    static RequestAuthorityPrompt consentPrompt;
    gCameraManager.setConsentPrompt(&consentPrompt);
    settings().adultMode = true;
    settings().autoStartEnabled = false;
    // Distance options come from a fixed 1366 x 768 screen with an empty second argument.
    SettingPage::setDistanceOptionsSourceForTesting([] {
        return recommendedDistanceOptions(ScreenMetrics{1, 1366, 768, 96.0, 96.0}, std::string());
    });
}

void SettingsTest::TearDown() {
    gCameraManager.setConsentPrompt(nullptr);
    SettingPage::setDistanceOptionsSourceForTesting(nullptr);
}
