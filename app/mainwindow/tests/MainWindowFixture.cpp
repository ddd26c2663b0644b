/*
 * Sets up the main window tests on top of MainWindowTest's world, then changes it: a later launch
 * with camera consent stored as off, no camera running, and fake model constructors. It routes the
 * window's critical boxes, pauses, process exit and detached starts into a counter, a list, a test
 * failure and a no-op. TearDown closes the camera and clears each hook, assigns the saved
 * inference API back and then runs the base tear-down. makeWindow re-initialises telemetry before
 * building each window and moves it to the place recorded in mainWindowPresence. The free helpers
 * build a message that appears to come from this process and place a downloaded update.
 */
#include "MainWindowFixture.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <unistd.h>

#include "core/ProcessControl.h"
#include "core/SettingKeys.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "engine/CameraManager.h"
#include "mainwindow/TorvexSenzo.h"
#include "testing/PumpUntil.h"
#include "testing/TestPaths.h"
#include "widgets/MainWindowPresence.h"

// Static so the captureless lambda given to setCriticalMessageBoxForTesting can count; SetUp sets
// it back to zero for each test.
int MainWindowFixture::criticalBoxes = 0;

namespace {

// An opened camera's capture thread ends at once: no frame channel, and a service that starts
// nothing.
class IdleService : public FrameServiceControl {
public:
    bool launch() override { return true; }
    void stop() override {}
    bool alive() override { return false; }
};

}  // namespace

void MainWindowFixture::SetUp() {
    MainWindowTest::SetUp();
    // Overrides the base SetUp's cameraRunning = true; with stopRequested set, cameraOpened stays
    // false until a camera is really opened.
    gCameraManager.captureState().cameraRunning = false;
    gCameraManager.captureState().stopRequested = true;  // as after a closed camera
    storeValue(SettingKeys::everLaunched, true);
    storeValue(SettingKeys::cameraEnabled, false);
    // Cleared so that waitForModels waits for this test's fake start-up to report, not for an
    // earlier one.
    gCameraManager.captureState().modelsReady = false;
    CaptureEnvironment idle;
    idle.service = std::make_shared<IdleService>();
    gCameraManager.setCaptureEnvironment(idle);
    gConvertibleModel = false;
    // Monitors are counted as the fake screens, whatever the machine's display connectors say.
    setenv("SENZO_DRM_DIR", (machineRoot / "no-drm").c_str(), 1);
    criticalBoxes = 0;
    // The whole API is copied before three entries are replaced, so TearDown's assignment also
    // brings back the entries left untouched here.
    savedApi = inferenceApi();
    InferenceApi& api = inferenceApi();
    // Every fake returns the address of this one int, so all handles are non-null and equal; the
    // int itself is never read.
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
    // Captures this, so the fixture's own pauses vector is filled; TearDown clears the hook before
    // the fixture is destroyed.
    TorvexSenzo::setPauseForTesting([this](int ms) { pauses.push_back(ms); });
    // A test process must never end inside a test: the exit path and the restart only record.
    processcontrol::setExitForTesting(
        [](int code, processcontrol::ProcessEnd) { ADD_FAILURE() << "the process would end with " << code; });
    processcontrol::setDetachedStartForTesting([](const std::string&, const QStringList&) {});
}

void MainWindowFixture::TearDown() {
    // Runs while the fake service and hooks are still installed, so closing goes through the same
    // fakes that opening used.
    gCameraManager.closeCamera();
    TorvexSenzo::setPauseForTesting(nullptr);
    TorvexSenzo::setCriticalMessageBoxForTesting(nullptr);
    processcontrol::setExitForTesting(nullptr);
    processcontrol::setDetachedStartForTesting(nullptr);
    inferenceApi() = savedApi;
    MainWindowTest::TearDown();
}

std::unique_ptr<TorvexSenzo> MainWindowFixture::makeWindow(bool showWindow) {
    // Each window starts as a program does: the shutdown of an earlier one finished telemetry.
    Telemetry::instance()->init();
    auto window = std::make_unique<TorvexSenzo>(nullptr, showWindow, nullptr, clock, clock);
    if (showWindow) window->show();
    // Placed after show so the window lands at the recorded presence place (100, 100 from the base
    // SetUp unless a test records another).
    window->move(mainWindowPresence().place());
    return window;
}

bool MainWindowFixture::cameraOpened() {
    // A non-null capturer alone can be left over from an earlier test, so the stop flag, which
    // SetUp sets, must also be clear.
    return gCameraManager.capturer() != nullptr && !gCameraManager.captureStopRequested();
}

void MainWindowFixture::waitForModels() {
    // ASSERT_TRUE returns only from this function on timeout; the caller keeps running unless it
    // checks HasFatalFailure.
    ASSERT_TRUE(senzo::testing::pumpUntil([] { return gCameraManager.modelsReady(); }, std::chrono::seconds(10)));
}

platform::winmsg::Message fromUpdater(std::uint32_t message, std::uint64_t wParam) {
    platform::winmsg::Message m;
    // The sender is this process's pid, so a check on who sent the message sees this process.
    m.senderPid = getpid();
    m.message = message;
    m.wParam = wParam;
    return m;
}

bool placeDownloadedUpdate() {
    const QString folder = QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // If the notes cannot be written, delPath is left unstored and the result is false.
    if (!senzo::testing::writeFile((temp + "/" + folder + "/UpdataInfo.ini").toStdString(),
                                   "[Updata]\nVersion=V2.1.0\ninfoStr=Faster start\n"))
        return false;
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(SettingKeys::delPath, folder);
    return true;
}
