// The exit path, the restart and the update check of the main window, with the process end and the
// new instance's start recorded through their seams.
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include "core/ProcessControl.h"
#include "core/SettingKeys.h"
#include "core/StartupValues.h"
#include "engine/CameraManager.h"
#include "mainwindow/TindrellCommunicator.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "MainWindowFixture.h"
#include "platform/WindowMessages.h"
#include "settings/UserSettingWgt.h"
#include "testing/TimeScale.h"
#include "trak/TrakRecord.h"
#include "widgets/MainWindowPresence.h"

namespace {

using processcontrol::ProcessEnd;

// Replaces the process end and the detached start with recorders, so each test counts how often
// the window ends the process or starts a new instance. Because the recorder returns, code after
// the exit call keeps running, and the tests check what that code does afterwards.
class WindowExit : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        gCameraManager.captureState().stopRequested = false;  // the shutdown sets it
        processcontrol::setExitForTesting([this](int code, ProcessEnd how) { ends.push_back({code, how}); });
        processcontrol::setDetachedStartForTesting([this](const std::string& program, const QStringList& arguments) {
            starts.push_back({program, arguments});
        });
    }

    // The telemetry calls after the last initialize: "<category>/<first key>" or "finish".
    static QStringList closingCalls() {
        // Clears the list at every "initialize" so only calls since the last start count, and
        // skips events with no pairs. Keeps at most the last three: initialize, A/x, B/y, C/z,
        // finish gives B/y, C/z, finish.
        QStringList calls;
        for (const trak::RecordedCall& call : trak::readRecordedCalls()) {
            if (call.call == "initialize")
                calls.clear();
            else if (call.call == "finish")
                calls << "finish";
            else if (!call.event.pairs.empty())
                calls << QString::fromStdString(call.event.category + "/" + call.event.pairs[0].first);
        }
        return calls.mid(std::max<int>(0, calls.size() - 3));
    }

    // Checks each part the shutdown must tear down: window, timers, tray, system side, message-bus
    // window, settings page, camera and the closing telemetry.
    void expectShutDown(TorvexSenzo& w) {
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(clock.pendingDueMs().empty()) << "the sensing core's ticker and watchers are gone";
        EXPECT_EQ(w.trayIcon(), nullptr);
        EXPECT_EQ(topLevel<TrayWgt>(), nullptr);
        // The system side: its subscriptions, its power processor, the message-bus window.
        const int acQueries = power.acQueries;
        emit power.powerStatusChanged();
        EXPECT_EQ(power.acQueries, acQueries) << "the system side is gone";
        // A result of zero means no window with the program's title is left on the message bus.
        EXPECT_EQ(platform::winmsg::findWindow(std::nullopt, std::string(companion::kProgramWindowTitle)), 0u);
        EXPECT_EQ(w.findChild<UserSettingWgt*>(), nullptr);
        EXPECT_TRUE(gCameraManager.captureStopRequested());
        EXPECT_FALSE(gCameraManager.cameraRunning());
        EXPECT_EQ(closingCalls(), QStringList({"ComboBox/UsingTime", "AppQuit/AppClose", "finish"}));
    }

    std::vector<std::pair<int, ProcessEnd>> ends;
    std::vector<std::pair<std::string, QStringList>> starts;
};

TEST_F(WindowExit, TheTrayQuitRunsTheShutdownWritesEverythingAndEndsWithZero) {
    auto w = makeWindow();
    waitForModels();
    const auto record = dataFolder / "record.json";
    const auto today = dataFolder / "Todayrecord.json";
    // Removes both files and the stored setting before the quit, so finding them afterwards proves
    // the shutdown wrote them.
    std::filesystem::remove(record);
    std::filesystem::remove(today);
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).remove(SettingKeys::experienceImproveEnabled);

    emit topLevel<TrayWgt>()->sigExit();

    // Exactly one process end, with code 0 and the after-shutdown kind.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], std::make_pair(0, ProcessEnd::AfterShutdown));
    expectShutDown(*w);
    EXPECT_TRUE(std::filesystem::exists(record));
    EXPECT_TRUE(std::filesystem::exists(today));
    EXPECT_TRUE(storedValue(SettingKeys::experienceImproveEnabled).isValid()) << "the settings store was written";
    EXPECT_TRUE(starts.empty());

    // Where the process end returns (as here), what arrives late reaches nothing that is gone.
    emit gCameraManager.sigImageCaptured2();
    emit gCameraManager.sigCameraOpened2();
    emit gCameraManager.sigNoCamera2();
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.size(), 1u);

    w.reset();  // the destructor does not run the sequence again
    // The list is unchanged, so destroying the window added no telemetry.
    EXPECT_EQ(closingCalls(), QStringList({"ComboBox/UsingTime", "AppQuit/AppClose", "finish"}));
}

TEST_F(WindowExit, TheSessionEndTakesTheSamePathOnce) {
    struct Case {
        const char* name;
        std::function<void(TorvexSenzo&)> end;
    };
    // Each case builds a fresh window. The third case sends the session end twice and still
    // expects one process end and one AppQuit event.
    const std::vector<Case> cases = {
        {"the capture thread saw the session end", [](TorvexSenzo&) { emit gCameraManager.sigComputerShutDown2(); }},
        {"the session layer's session end", [this](TorvexSenzo&) { emit power.sessionEnded(); }},
        {"the end message twice",
         [this](TorvexSenzo&) {
             emit power.sessionEnded();
             emit power.sessionEnded();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        // The previous case's shutdown left the stop request set, which would make the
        // capture-stop check pass trivially.
        gCameraManager.captureState().stopRequested = false;
        auto w = makeWindow();
        c.end(*w);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].first, 0);
        expectShutDown(*w);
        int closes = 0;
        for (const auto& event : trak::readRecordedEvents()) closes += event.category == "AppQuit";
        EXPECT_EQ(closes, 1);
        // Removes the telemetry record so the next case's AppQuit count starts from zero.
        std::filesystem::remove(trak::recordFilePath());
    }
}

TEST_F(WindowExit, AQuitWhileTheModelsLoadWaitsForTheirThread) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> loadReturned{false};
    // The model load blocks until released. Released only after the shutdown asks the capture
    // thread to stop, so the load can finish only during the shutdown.
    inferenceApi().createHeadPose = [&](const std::string&, const std::string&, std::int32_t* status, const char*,
                                        const char*, const char*) {
        released.wait();
        *status = 0;
        loadReturned = true;
        // A static gives a non-null handle that outlives the lambda.
        static int handle = 0;
        return reinterpret_cast<HeadPoseHandle>(&handle);
    };
    bool returnedAtExit = false;
    // Records whether the load had returned at the moment of the process end. This is true only if
    // the shutdown waited for the model thread.
    processcontrol::setExitForTesting([&](int, ProcessEnd) { returnedAtExit = loadReturned; });

    auto w = makeWindow();
    // Let the loader go once the shutdown has begun (it asks the capture thread to stop before it
    // deletes the parts; the core's own deletion waits for the thread, a case of the core).
    std::thread releaser([&] {
        // A scaled deadline keeps the releaser from spinning forever if no stop comes. It then
        // releases anyway and the checks below fail.
        const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(std::chrono::seconds(20));
        while (!gCameraManager.captureStopRequested() && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        release.set_value();
    });
    w->onExitAppAction();
    releaser.join();
    EXPECT_TRUE(gCameraManager.captureStopRequested());
    EXPECT_TRUE(returnedAtExit) << "the model thread had ended before the process end";
}

TEST_F(WindowExit, ADpiChangeShutsDownAndStartsTheProgramAnewOnce) {
    auto w = makeWindow();
    ASSERT_FALSE(QGuiApplication::screens().isEmpty());
    // The test assumes a device pixel ratio of 1.0 for the moved place it compares.
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    w->move(321, 123);
    ASSERT_EQ(mainWindowPresence().place(), QPoint(321, 123));
    // Emitting the DPI change on the first screen is what triggers the restart. One start and one
    // end are expected.
    emit QGuiApplication::screens().first()->logicalDotsPerInchChanged(144.0);

    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].first, QCoreApplication::applicationFilePath().toStdString());
    EXPECT_EQ(starts[0].second, QStringList{"-place=321,123"}) << "no switch, so it shows; and its place";
    ASSERT_EQ(ends.size(), 1u) << "one restart, though the first screen is connected twice";
    EXPECT_EQ(ends[0], std::make_pair(0, ProcessEnd::AfterShutdown));
    expectShutDown(*w);
}

// The new instance is started hidden in the tray when the user left the window there, whatever
// the start said, and with the companion's start-up code only while it has not been handed over;
// told the window's place in each case.
TEST_F(WindowExit, ADpiChangeRestartsTheProgramWithTheWindowWhereTheUserLeftIt) {
    // The expected arguments come before the place argument, or the place argument stands alone
    // when they are empty. For example, "-s" with place (10,20) gives "-s -place=10,20".
    struct Case {
        const char* name;
        bool showWindow;
        int companionCommand;  // 0: not started by the companion
        std::function<void(TorvexSenzo&)> since;
        const char* arguments;  // joined by blanks
    };
    using companion::command::kRestOff;
    const std::vector<Case> cases = {
        {"shown", true, 0, [](TorvexSenzo&) {}, ""},
        {"a hidden start, left in the tray", false, 0, [](TorvexSenzo&) {}, "-s"},
        {"a hidden start, opened from the tray", false, 0, [](TorvexSenzo& w) { w.onShowMainAction(); }, ""},
        {"shown, then closed to the tray", true, 0, [](TorvexSenzo& w) { w.onBtnCloseClicked(); }, "-s"},
        {"minimized", true, 0, [](TorvexSenzo& w) { w.onShowMinimized(); }, ""},
        {"a detail page in its place", true, 0,
         [](TorvexSenzo& w) {
             mainWindowPresence().holdBack();
             w.onSigShowMainWin(false);
         },
         ""},
        {"started by the companion, its command waiting for its delay", false, kRestOff, [](TorvexSenzo&) {},
         "/openhidewin0002"},
        {"started by the companion, its command handed over", false, kRestOff,
         [this](TorvexSenzo&) { clock.advanceMs(TindrellCommunicator::kStartupDelayMs); }, "/openhidewin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        starts.clear();
        // Undoes any holdBack left by an earlier case, so the recorded place follows the window
        // again.
        mainWindowPresence().letForward();
        // The companion globals are set for each case and cleared after the loop, so later tests
        // do not see a companion start.
        gStartedByCompanion = c.companionCommand != 0;
        gCompanionCommand = c.companionCommand;
        auto w = makeWindow(c.showWindow);
        c.since(*w);
        // The place is read after the case's action, since closing to the tray or showing a page
        // may change it.
        const QPoint place = mainWindowPresence().place();
        emit QGuiApplication::screens().first()->logicalDotsPerInchChanged(144.0);
        ASSERT_EQ(starts.size(), 1u);
        // Built the same way the window formats it: "-place=" then x, a comma and y.
        const std::string placeArgument = "-place=" + std::to_string(place.x()) + ',' + std::to_string(place.y());
        EXPECT_EQ(starts[0].second.join(' ').toStdString(),
                  *c.arguments ? c.arguments + (' ' + placeArgument) : placeArgument);
    }
    gStartedByCompanion = false;
    gCompanionCommand = 0;
}

TEST_F(WindowExit, OnlyALaterLaunchChecksForAnUpdate) {
    // With everLaunched false, the first construction starts no version manager but stores true.
    // The second construction then finds the manager on the message bus by its class name.
    storeValue(SettingKeys::everLaunched, false);
    // The update check's version manager stands on the message bus.
    const auto versionManager = [] {
        return platform::winmsg::findWindow(std::string("VersionManager"), std::nullopt);
    };
    auto first = makeWindow(false);
    EXPECT_EQ(versionManager(), 0u);
    EXPECT_TRUE(storedValue(SettingKeys::everLaunched).toBool()) << "stored at the end of construction";
    first.reset();

    auto later = makeWindow(false);
    EXPECT_NE(versionManager(), 0u);
}

}  // namespace
