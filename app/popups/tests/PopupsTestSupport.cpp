/*
 * Gives each popup test a fresh world: temporary user and machine registry roots, one fake 1920 x
 * 1080 display, adult default settings and a fixed popup date, with TearDown clearing the display
 * and date overrides again. Helpers write Qzk.ini into either root, read a stored setting back,
 * wait until a widget's native window is exposed, and check that a timer counts with exactly one
 * clock call due one interval from now.
 */
#include "PopupsTestSupport.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "core/FeatureSettings.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "enginetesting/EngineFakes.h"
#include "popups/OnScreenTimer.h"
#include "popups/PopupCommon.h"
#include "testing/PumpUntil.h"
#include "testing/TestPaths.h"

void PopupTest::SetUp() {
    resetProcessValuesForTesting();
    userRoot = senzo::testing::makeTempDir("user");
    machineRoot = senzo::testing::makeTempDir("machine");
    setenv("SENZO_USER_REGISTRY_ROOT", userRoot.c_str(), 1);
    setenv("SENZO_MACHINE_REGISTRY_ROOT", machineRoot.c_str(), 1);
    displays.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
    platform::setDisplaysForTesting(&displays);
    gScaleFactor = 1.0;
    gLanguageIndex = 0;
    settings().activeSettings = FeatureSettings::adultDefaults();
    popups::setPopupTodayForTesting(QDate(2026, 3, 7));
}

void PopupTest::TearDown() {
    // Clears the display and date overrides that SetUp set, so none of them outlives the test.
    platform::setDisplaysForTesting(nullptr);
    popups::setPopupTodayForTesting(QDate());
}

void PopupTest::writeUserQzk(const std::string& text) { senzo::testing::writeFile(userRoot / "Qzk.ini", text); }
void PopupTest::writeMachineQzk(const std::string& text) { senzo::testing::writeFile(machineRoot / "Qzk.ini", text); }

QVariant PopupTest::storedValue(const char* key) {
    return QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value(QString::fromLatin1(key));
}

bool onScreen(QWidget& window) {
    // What is queued first: a window hidden and shown again still reads exposed from before.
    QCoreApplication::processEvents();
    // Holds only once the native window exists and is exposed; windowHandle() is null until the
    // widget has one.
    return senzo::testing::pumpUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
}

::testing::AssertionResult countsFromNow(const OnScreenTimer* timer, const FakeClock& clock) {
    if (!senzo::testing::pumpUntil([&] { return timer->isCounting(); }))
        return ::testing::AssertionFailure() << "timer not counting";
    const std::vector<qint64> due = clock.pendingDueMs();
    // Exactly one call must be due: at 2000 ms with a 1000 ms interval, one entry at 3000 passes,
    // while none or two fail.
    if (std::count(due.begin(), due.end(), clock.ms + timer->interval()) == 1) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // The message lists every pending due time, for seeing a duplicate or a wrong start.
    failure << "at " << clock.ms << " ms no single call due at +" << timer->interval() << " ms; due:";
    for (qint64 ms : due) failure << " " << ms;
    return failure;
}
