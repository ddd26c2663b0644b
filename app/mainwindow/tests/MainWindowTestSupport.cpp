#include "MainWindowTestSupport.h"

#include <QSettings>
#include <cstdlib>
#include <memory>

#include "core/CameraState.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/StartupValues.h"
#include "engine/CameraFlags.h"
#include "engine/FrameResult.h"
#include "testing/TestPaths.h"
#include "voice/VoicePlayer.h"

namespace {

class SilentSound : public PromptSound {
public:
    void play() override {}
    bool isPlaying() const override { return false; }
};

}  // namespace

void MainWindowTest::SetUp()
{
    const auto userRoot = senzo::testing::makeTempDir("user-registry");
    const auto machineRoot = senzo::testing::makeTempDir("machine-registry");
    setenv("SENZO_USER_REGISTRY_ROOT", userRoot.c_str(), 1);
    setenv("SENZO_MACHINE_REGISTRY_ROOT", machineRoot.c_str(), 1);
    dataFolder = senzo::testing::makeTempDir("data");
    gDataDir = dataFolder.string();
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).clear();

    resetWatcherSettings();
    adultMode = true;
    cameraEnabled = false;
    gCameraRunning = false;
    gCameraFailed = false;
    gFastMode = false;
    gMainWindowAllowed = true;
    gLanguageIndex = 0;
    gScaleFactor = 1.0;
    gWindowPos = QPoint(100, 100);
    displays.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
    platform::setDisplaysForTesting(&displays);
    VoicePlayer::setSoundFactoryForTesting([](const QUrl&) { return std::make_unique<SilentSound>(); });
    VoicePlayer::instance()->clearQueue();
    FrameResult drop;
    while (tryPopFrameResult(drop)) {
    }
}

void MainWindowTest::TearDown()
{
    VoicePlayer::instance()->clearQueue();
    VoicePlayer::setSoundFactoryForTesting(nullptr);
    platform::setDisplaysForTesting(nullptr);
}

QVariant MainWindowTest::storedValue(const char* key)
{
    return QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value(QString::fromLatin1(key));
}

void MainWindowTest::storeValue(const char* key, const QVariant& value)
{
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(QString::fromLatin1(key), value);
}
