// What the main window builds for power, screens, the companion and the convertible's device
// mode, and how it wires them: each seen from outside (the notices and pages on screen, the
// settings, the message bus), with the fakes of the clean world.

#include <QPushButton>
#include <QStackedWidget>

#include "MainWindowFixture.h"
#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/SettingKeys.h"
#include "core/StartupValues.h"
#include "guides/SwivoxModeWgt.h"
#include "mainwindow/ConvertibleMode.h"
#include "mainwindow/MainWindowMessages.h"
#include "popups/PowerNotices.h"
#include "mainwindow/ScreenManager.h"
#include "mainwindow/TindrellCommunicator.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "platform/WindowMessages.h"
#include "settings/UserSettingWgt.h"
#include "testing/ModalDialogAnswerer.h"
#include "testing/PumpUntil.h"
#include "testing/TestPaths.h"

namespace winmsg = platform::winmsg;
using senzo::testing::pumpUntil;

namespace {

class WindowSystem : public MainWindowFixture {
protected:
    static QString cameraSwitches() { return activeSwitches().mid(1); }
    static int distanceTilePage(TorvexSenzo& w) {
        return w.findChild<QStackedWidget*>(QStringLiteral("stackedWgtDistance"))->currentIndex();
    }
    void writeDeviceMode(int mode) {
        ASSERT_TRUE(
            senzo::testing::writeFile(machineRoot / "Brindle.ini", "[General]\nMode=" + std::to_string(mode) + "\n"));
    }
};

TEST_F(WindowSystem, ThePowerProcessorChecksAtStartAndAtEveryLineChangeAndItsNoticesHideWithTheOthers) {
    storeValue(SettingKeys::cameraEnabled, true);  // the camera features stay on
    power.acStatus = platform::kAcLineOffline;
    auto w = makeWindow();
    PowerRemindWgt* unplugged = topLevel<PowerRemindWgt>();
    EXPECT_EQ(cameraSwitches(), "----") << "on battery from the start: snoozed";
    ASSERT_NE(unplugged, nullptr) << "the processor checked at start";
    EXPECT_TRUE(unplugged->isVisible());

    w->onHideAllDlg(true);
    EXPECT_TRUE(unplugged->isVisible()) << "the exposure notice alone";
    w->onHideAllDlg(false);
    EXPECT_FALSE(unplugged->isVisible());

    power.acStatus = platform::kAcLineOnline;
    emit power.powerStatusChanged();
    EXPECT_EQ(topLevel<PowerRemindWgt>(), unplugged) << "made once: the same processor's notice";
    EXPECT_TRUE(settings().activeSettings == settings().adultSettings) << "back on mains: the profile again";
    ASSERT_NE(topLevel<PowerPluginRemindWgt>(), nullptr);
    EXPECT_TRUE(topLevel<PowerPluginRemindWgt>()->isVisible());
}

TEST_F(WindowSystem, TheScreenManagerCountsOnceAtStartAndSnoozesForASecondMonitor) {
    storeValue(SettingKeys::cameraEnabled, true);  // the camera features stay on
    {
        auto w = makeWindow();
        EXPECT_FALSE(settings().snoozeInForce) << "counted: one monitor";
        EXPECT_TRUE(settings().activeSettings == settings().adultSettings) << "one monitor";
    }
    displays.screens.push_back({QRect(1920, 0, 1920, 1080), 1.0, 96.0, QRect(1920, 0, 1920, 1040)});
    auto w = makeWindow();
    EXPECT_EQ(cameraSwitches(), "----");
    EXPECT_TRUE(settings().snoozeInForce) << "counted: a second monitor";
}

TEST_F(WindowSystem, CompanionMessagesReachTheChannelThroughTheWindowOnTheBus) {
    storeValue(SettingKeys::cameraEnabled, true);  // the camera features stay on
    auto w = makeWindow();
    const winmsg::Handle self = winmsg::findWindow(std::nullopt, std::string(companion::kProgramWindowTitle));
    ASSERT_NE(self, 0u) << winmsg::lastErrorText();

    ASSERT_TRUE(settings().activeSettings.distanceCalculateEnabled);
    ASSERT_TRUE(winmsg::postMessage(self, companion::kMsgCommand, companion::command::kDistanceOff, 0));
    ASSERT_TRUE(pumpUntil([] { return !settings().activeSettings.distanceCalculateEnabled; }));
    EXPECT_EQ(distanceTilePage(*w), 1) << "the status page's tile offers to switch it on";

    ASSERT_FALSE(w->findChild<UserSettingWgt*>()->isVisible());
    ASSERT_TRUE(winmsg::postMessage(self, companion::kMsgOpenSettingsFirst, 0, 0));
    EXPECT_TRUE(pumpUntil([&] { return w->findChild<UserSettingWgt*>()->isVisible(); }));
}

TEST_F(WindowSystem, APendingCompanionCommandIsRefusedAtOnceOnlyOnAFirstLaunchWithoutConsent) {
    // The companion's window, which gets the answers. Running an allowed command after its delay
    // is the system side's case.
    std::vector<winmsg::Message> answers;
    const winmsg::Handle peer = winmsg::createWindow(companion::kPeerClassName, "", [&](const winmsg::Message& m) {
        if (m.message == companion::kMsgAnswer) answers.push_back(m);
        return winmsg::Result(0);
    });
    ASSERT_NE(peer, 0u) << winmsg::lastErrorText();
    gStartedByCompanion = true;
    gCompanionCommand = companion::command::kRestOff;
    {
        storeValue(SettingKeys::everLaunched, false);
        auto w = makeWindow(false);
        EXPECT_TRUE(pumpUntil([&] {
            winmsg::dispatchPending();
            return !answers.empty();
        })) << "refused at once";
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].wParam, static_cast<std::uint64_t>(companion::kRefused));
        EXPECT_TRUE(settings().activeSettings.restCalculateEnabled);
    }
    answers.clear();
    gCompanionCommand = companion::command::kRestOff;
    auto w = makeWindow();
    winmsg::dispatchPending();
    EXPECT_TRUE(answers.empty()) << "a later launch keeps the command for its delay";
    EXPECT_TRUE(settings().activeSettings.restCalculateEnabled);
    winmsg::destroyWindow(peer);
}

TEST_F(WindowSystem, OnAConvertibleTheDeviceModeIsFollowedFromTheStart) {
    {
        auto w = makeWindow();
        EXPECT_EQ(topLevel<SwivoxModeWgt>(), nullptr) << "no notice and no watch";
    }
    gConvertibleModel = true;
    gLastDeviceMode = 0;
    writeDeviceMode(2);
    auto w = makeWindow();
    SwivoxModeWgt* notice = topLevel<SwivoxModeWgt>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible()) << "read once at start";
    EXPECT_EQ(cameraSwitches(), "----");

    // Back in laptop mode the features are switched on again, which asks for the camera consent
    // that this world has not stored: refused here.
    senzo::testing::ModalDialogAnswerer answerer;
    writeDeviceMode(1);
    EXPECT_TRUE(pumpUntil([&] { return !notice->isVisible(); })) << "the change wakes the window";
    EXPECT_EQ(gLastDeviceMode, 1);
}

// A pause through the tray outlives the program: the next start keeps every feature off and the
// camera closed, the tray offers Start, and Start brings back what the pause held. On a
// convertible the screen's mode at the start does not undo the pause.
TEST_F(WindowSystem, APauseThroughTheTrayOutlivesTheProgram) {
    storeValue(SettingKeys::cameraEnabled, true);
    // A right click on the tray icon opens the panel; its master button then says Pause or Start.
    const auto masterButton = [] {
        topLevel<TrayWgt>()->showAtTrayIcon(QRect(1800, 1050, 24, 24));
        return topLevel<TrayWgt>()->findChild<QPushButton*>("btnMaster");
    };
    for (const bool convertible : {false, true}) {
        SCOPED_TRACE(convertible ? "a convertible in laptop mode" : "no convertible");
        gConvertibleModel = convertible;
        gLastDeviceMode = 0;
        writeDeviceMode(1);
        QString running;
        {
            auto w = makeWindow();
            running = activeSwitches();
            ASSERT_NE(running, "-----");
            masterButton()->click();
            ASSERT_EQ(activeSwitches(), "-----");
        }
        gLastDeviceMode = 0;
        auto w = makeWindow();
        EXPECT_EQ(activeSwitches(), "-----");
        EXPECT_FALSE(cameraOpened());
        EXPECT_FALSE(topLevel<TrayWgt>()->isMasterOn()) << "what the device-mode handler reads";
        ASSERT_EQ(masterButton()->text(), "Start Curava");
        masterButton()->click();
        EXPECT_EQ(activeSwitches(), running);
        EXPECT_TRUE(cameraOpened());
        EXPECT_EQ(masterButton()->text(), "Suspend Curava");
    }
}

}  // namespace
