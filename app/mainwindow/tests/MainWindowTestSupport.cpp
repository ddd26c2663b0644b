/*
 * Builds a clean world for each main window test. SetUp resets process values, the telemetry
 * record file and the settings store, and points the registry roots and data folder at new temp
 * directories. It then installs one fake screen and the fake session power, sets up the adult
 * profile with attention on and derives the snoozed and active settings, and silences the voice
 * prompts. TearDown destroys the settings page and then clears the hooks that SetUp installed. The
 * free helpers read back recorded telemetry and the active switches, and pump events until the
 * shown windows are exposed.
 */
#include "MainWindowTestSupport.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "engine/CameraManager.h"
#include "core/FeatureSettings.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "engine/DistanceOptions.h"
#include "engine/FrameResult.h"
#include "engine/Snooze.h"
#include "settings/SettingPage.h"
#include "testing/PumpUntil.h"
#include "testing/TestPaths.h"
#include "trak/TrakRecord.h"
#include "voice/VoicePlayer.h"
#include "widgets/MainWindowPresence.h"

QStringList recordedTelemetry(const std::string& key) {
    QStringList values;
    // Every recorded event and every pair in it are walked, so a key repeated in one event yields
    // each value, in record order.
    for (const trak::RecordedEvent& e : trak::readRecordedEvents())
        for (const auto& [k, v] : e.pairs)
            if (k == key) values << QString::fromStdString(v);
    return values;
}

bool shownWindowsOnScreen() {
    return senzo::testing::pumpUntil([] {
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowHandle() && w->windowHandle()->isExposed())) return false;
        return true;
    });
}

int switchStatusReports() {
    int reports = 0;
    for (const trak::RecordedEvent& e : trak::readRecordedEvents())
        if (e.category == "Switch" && e.action == "Status" && !e.pairs.empty() &&
            e.pairs[0].first.rfind("RestRemind_", 0) == 0)
            ++reports;
    return reports;
}

QString activeSwitches() {
    QString s;
    // Letters come in the order r, d, p, a, f; with everything on except posture, the result is
    // "rd-af".
    s += settings().activeSettings.restCalculateEnabled ? 'r' : '-';
    s += settings().activeSettings.distanceCalculateEnabled ? 'd' : '-';
    s += settings().activeSettings.postureCalculateEnabled ? 'p' : '-';
    s += settings().activeSettings.attentionCalculateEnabled ? 'a' : '-';
    s += settings().activeSettings.fatigueCalculateEnabled ? 'f' : '-';
    return s;
}

namespace {

class SilentSound : public PromptSound {
public:
    void play() override {}
    bool isPlaying() const override { return false; }
};

}  // namespace

MainWindowTest::MainWindowTest() = default;
MainWindowTest::~MainWindowTest() = default;

void MainWindowTest::SetUp() {
    resetProcessValuesForTesting();
    // Cleared before the init below, so a value left in the environment cannot carry over into
    // this test.
    unsetenv("TRAK_FAIL_INITIALIZE");
    // Removed before init, so readRecordedEvents sees only this test's events.
    std::filesystem::remove(trak::recordFilePath());
    ASSERT_EQ(Telemetry::instance()->init(), 0);
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).clear();

    machineRoot = senzo::testing::makeTempDir("machine");
    setenv("SENZO_MACHINE_REGISTRY_ROOT", machineRoot.c_str(), 1);
    setenv("SENZO_USER_REGISTRY_ROOT", senzo::testing::makeTempDir("user").c_str(), 1);
    dataFolder = senzo::testing::makeTempDir("data");
    gDataDir = dataFolder.string();
    // One screen at scale 1.0 and 96 dpi, whose work area is 40 pixels shorter than the screen.
    displays.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
    platform::setDisplaysForTesting(&displays);
    platform::setSessionPowerForTesting(&power);

    // Where this world differs from a fresh process's.
    gLanguageIndex = 0;
    gScaleFactor = 1.0;
    settings().cameraEnabled = true;
    gCameraManager.captureState().cameraRunning = true;
    settings().autoStartEnabled = false;
    settings().adultMode = true;
    mainWindowPresence().recordPlace(QPoint(100, 100));

    // A new snooze for each test, so no snooze state carries over from an earlier test.
    snooze_ = std::make_unique<SnoozeController>();
    // Must come before buildSnoozedSettings and selectActiveSettings, which derive the active
    // switches from the adult profile.
    settings().adultSettings.attentionCalculateEnabled = true;
    settings().buildSnoozedSettings();
    settings().selectActiveSettings();
    SettingPage::setDistanceOptionsSourceForTesting([] {
        // Distance options come from a fixed 1366 x 768 screen at 96 dpi, not from the fake
        // display.
        return recommendedDistanceOptions(ScreenMetrics{1, 1366, 768, 96.0, 96.0}, std::string());
    });
    VoicePlayer::setSoundFactoryForTesting([](const QUrl&) { return std::make_unique<SilentSound>(); });
    VoicePlayer::instance()->clearQueue();
    FrameResult waiting;
    // Drains any frame results still queued from an earlier test.
    while (tryPopFrameResult(waiting)) {
    }
}

void MainWindowTest::TearDown() {
    // The page is destroyed first, while the distance-options source it was built with is still
    // installed.
    page_.reset();
    VoicePlayer::instance()->clearQueue();
    VoicePlayer::setSoundFactoryForTesting(nullptr);
    SettingPage::setDistanceOptionsSourceForTesting(nullptr);
    platform::setSessionPowerForTesting(nullptr);
    platform::setDisplaysForTesting(nullptr);
}

SettingPage& MainWindowTest::page() {
    // Built and refreshed only on first use, so later changes to the store are not shown unless
    // the test refreshes the page.
    if (!page_) {
        page_ = std::make_unique<SettingPage>();
        page_->refreshFromSettings();
    }
    return *page_;
}

QVariant MainWindowTest::storedValue(const char* key) {
    // A fresh QSettings on the same organisation and application as the store that SetUp clears.
    return QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value(QString::fromLatin1(key));
}

void MainWindowTest::storeValue(const char* key, const QVariant& value) {
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(QString::fromLatin1(key), value);
}
