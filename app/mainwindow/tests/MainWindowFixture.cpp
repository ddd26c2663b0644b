#include "MainWindowFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <filesystem>

#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "engine/CameraFlags.h"
#include "engine/DistanceOptions.h"
#include "mainwindow/TorvexSenzo.h"
#include "settings/SettingPage.h"
#include "trak/TrakRecord.h"

int MainWindowFixture::criticalBoxes = 0;

void MainWindowFixture::SetUp()
{
    MainWindowTest::SetUp();
    unsetenv("TRAK_FAIL_INITIALIZE");
    std::filesystem::remove(trak::recordFilePath());
    experienceImproveEnabled = true;
    ASSERT_EQ(Telemetry::instance()->init(), 0);
    storeValue(SettingKeys::everLaunched, true);
    storeValue(SettingKeys::cameraEnabled, false);
    gModelsReady = false;
    criticalBoxes = 0;
    savedApi = inferenceApi();
    InferenceApi& api = inferenceApi();
    static int handle = 0;
    api.createUpperBodyPose = [this](const std::string&, const std::string&, std::int32_t* status, const char*,
                                     const char*, const char*) {
        *status = modelsFail ? 20000 : 0;
        return reinterpret_cast<UpperBodyPoseHandle>(&handle);
    };
    api.createHeadPose = [](const std::string&, const std::string&, std::int32_t* status, const char*, const char*,
                            const char*) {
        *status = 0;
        return reinterpret_cast<HeadPoseHandle>(&handle);
    };
    api.createEyeMouth = [](const std::string&, const std::string&, std::int32_t* status, const std::string&,
                            const std::string&, const char*, const std::string&) {
        *status = 0;
        return reinterpret_cast<EyeMouthDetectHandle>(&handle);
    };
    TorvexSenzo::setCriticalMessageBoxForTesting([](QWidget*, const QString&, const QString&) { ++criticalBoxes; });
    TorvexSenzo::setPauseForTesting([this](int ms) { pauses.push_back(ms); });
    SettingPage::setDistanceOptionsSourceForTesting(
        [] { return recommendedDistanceOptions(ScreenMetrics{1, 1920, 1080, 96.0, 96.0}, std::string()); });
}

void MainWindowFixture::TearDown()
{
    SettingPage::setDistanceOptionsSourceForTesting(nullptr);
    TorvexSenzo::setPauseForTesting(nullptr);
    TorvexSenzo::setCriticalMessageBoxForTesting(nullptr);
    inferenceApi() = savedApi;
    MainWindowTest::TearDown();
}

std::unique_ptr<TorvexSenzo> MainWindowFixture::makeWindow(bool showWindow)
{
    auto window = std::make_unique<TorvexSenzo>(nullptr, showWindow, nullptr, clock, clock);
    if (showWindow)
        window->show();
    window->move(gWindowPos);
    return window;
}

void MainWindowFixture::waitForModels()
{
    QElapsedTimer waited;
    waited.start();
    while (!gModelsReady && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(gModelsReady);
}
