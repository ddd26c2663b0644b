#include "PopupsTestSupport.h"

#include <QTimer>
#include <cstdlib>

#include "core/FeatureSettings.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/StartupValues.h"
#include "popups/PopupCommon.h"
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
    activeSettings = FeatureSettings::adultDefaults();
    popups::setPopupTodayForTesting(QDate(2026, 3, 7));
}

void PopupTest::TearDown() {
    platform::setDisplaysForTesting(nullptr);
    popups::setPopupTodayForTesting(QDate());
}

void PopupTest::writeUserQzk(const std::string& text) { senzo::testing::writeFile(userRoot / "Qzk.ini", text); }
void PopupTest::writeMachineQzk(const std::string& text) { senzo::testing::writeFile(machineRoot / "Qzk.ini", text); }

QVariant PopupTest::storedValue(const char* key) {
    return QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value(QString::fromLatin1(key));
}

::testing::AssertionResult startedSince(const QTimer* timer, const QElapsedTimer& since) {
    if (!timer->isActive()) return ::testing::AssertionFailure() << "timer not running";
    // The remaining time first: the time passed is then measured after it, never before. A coarse
    // timer may end up to 5 % early, and both readings are cut to whole milliseconds (one more).
    const int remaining = timer->remainingTime();
    const qint64 lowest = timer->interval() - timer->interval() / 20 - since.elapsed() - 1;
    if (remaining >= lowest && remaining <= timer->interval() + timer->interval() / 20)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "remaining " << remaining << " ms of " << timer->interval() << ", at least "
                                         << lowest << " expected";
}
