// What the main window builds for power, screens, the companion and the convertible's device
// mode, and how it wires them: each seen through the window, with the fakes of the clean world.

#include <QStackedWidget>
#include <QTimer>

#include "MainWindowFixture.h"
#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/StartupValues.h"
#include "guides/SwivoxModeWgt.h"
#include "mainwindow/ConvertibleMode.h"
#include "mainwindow/MainWindowMessages.h"
#include "popups/PowerNotices.h"
#include "mainwindow/PowerProcessor.h"
#include "mainwindow/ScreenManager.h"
#include "mainwindow/SystemSide.h"
#include "mainwindow/TindrellCommunicator.h"
#include "mainwindow/TorvexSenzo.h"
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
    power.acStatus = platform::kAcLineOffline;
    auto w = makeWindow();
    PowerProcessor* processor = w->system()->powerProcessor();
    ASSERT_NE(processor, nullptr);
    EXPECT_EQ(cameraSwitches(), "----") << "on battery from the start: snoozed";
    ASSERT_NE(processor->unpluggedNotice(), nullptr);
    EXPECT_TRUE(processor->unpluggedNotice()->isVisible());

    w->onHideAllDlg(true);
    EXPECT_TRUE(processor->unpluggedNotice()->isVisible()) << "the exposure notice alone";
    w->onHideAllDlg(false);
    EXPECT_FALSE(processor->unpluggedNotice()->isVisible());

    power.acStatus = platform::kAcLineOnline;
    emit power.powerStatusChanged();
    EXPECT_EQ(w->system()->powerProcessor(), processor) << "made once";
    EXPECT_TRUE(activeSettings == adultSettings) << "back on mains: the profile again";
    ASSERT_NE(processor->pluggedNotice(), nullptr);
    EXPECT_TRUE(processor->pluggedNotice()->isVisible());
}

TEST_F(WindowSystem, TheScreenManagerCountsOnceAtStartAndSnoozesForASecondMonitor) {
    {
        auto w = makeWindow();
        ASSERT_NE(w->system()->screenManager(), nullptr);
        EXPECT_TRUE(activeSettings == adultSettings) << "one monitor";
    }
    displays.screens.push_back({QRect(1920, 0, 1920, 1080), 1.0, 96.0, QRect(1920, 0, 1920, 1040)});
    auto w = makeWindow();
    EXPECT_EQ(cameraSwitches(), "----");
    EXPECT_TRUE(w->system()->snooze().externalMonitorConnected());
}

TEST_F(WindowSystem, CompanionMessagesReachTheChannelThroughTheWindowOnTheBus) {
    auto w = makeWindow();
    const winmsg::Handle self = w->system()->messageWindow()->handle();
    ASSERT_NE(self, 0u) << w->system()->messageWindow()->errorString().toStdString();
    EXPECT_EQ(winmsg::findWindow(std::nullopt, std::string(companion::kProgramWindowTitle)), self);

    ASSERT_TRUE(activeSettings.distanceCalculateEnabled);
    ASSERT_TRUE(winmsg::postMessage(self, companion::kMsgCommand, companion::command::kDistanceOff, 0));
    ASSERT_TRUE(pumpUntil([] { return !activeSettings.distanceCalculateEnabled; }));
    EXPECT_EQ(distanceTilePage(*w), 1) << "the status page's tile offers to switch it on";

    ASSERT_FALSE(w->findChild<UserSettingWgt*>()->isVisible());
    ASSERT_TRUE(winmsg::postMessage(self, companion::kMsgOpenSettingsFirst, 0, 0));
    EXPECT_TRUE(pumpUntil([&] { return w->findChild<UserSettingWgt*>()->isVisible(); }));
}

TEST_F(WindowSystem, APendingCompanionCommandRunsOnALaterLaunchAndIsRefusedOnAFirstOneWithoutConsent) {
    gStartedByCompanion = true;
    gCompanionCommand = companion::command::kRestOff;
    {
        storeValue(SettingKeys::everLaunched, false);
        auto w = makeWindow(false);
        EXPECT_EQ(w->system()->companion().commandTimer(), nullptr) << "refused at once";
        winmsg::dispatchPending();
        EXPECT_TRUE(activeSettings.restCalculateEnabled);
    }
    auto w = makeWindow();
    QTimer* timer = w->system()->companion().commandTimer();
    ASSERT_NE(timer, nullptr);
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_TRUE(pumpUntil([] { return !activeSettings.restCalculateEnabled; })) << "posted to the window, carried out";
}

TEST_F(WindowSystem, OnAConvertibleTheDeviceModeIsFollowedFromTheStart) {
    {
        auto w = makeWindow();
        EXPECT_EQ(w->system()->convertibleNotice(), nullptr);
        EXPECT_EQ(w->system()->deviceModeMonitor(), nullptr);
    }
    gConvertibleModel = true;
    gLastDeviceMode = 0;
    writeDeviceMode(2);
    auto w = makeWindow();
    ASSERT_NE(w->system()->convertibleNotice(), nullptr);
    EXPECT_TRUE(w->system()->convertibleNotice()->isVisible()) << "read once at start";
    EXPECT_EQ(cameraSwitches(), "----");

    // Back in laptop mode the features are switched on again, which asks for the camera consent
    // that this world has not stored: refused here.
    senzo::testing::ModalDialogAnswerer answerer;
    writeDeviceMode(1);
    EXPECT_TRUE(pumpUntil([&] { return !w->system()->convertibleNotice()->isVisible(); }))
        << "the change wakes the window";
    EXPECT_EQ(gLastDeviceMode, 1);
}

}  // namespace
