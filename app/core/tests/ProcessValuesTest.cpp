#include <gtest/gtest.h>

#include "core/FeatureSettings.h"
#include "core/ProcessValues.h"
#include "core/SettingsStore.h"
#include "core/StartupValues.h"

namespace {

// Values of this file, with their defaults recorded beside them as the modules record theirs.
int countingValue = 7;
std::atomic<bool> flagValue{true};
QPoint placeValue(3, 4);
const ProcessValueDefaults testDefaults{countingValue, flagValue, placeValue};

TEST(ProcessValues, OneCallPutsEveryModulesValuesBackWhereAFreshProcessHasThem) {
    cameraEnabled = true;
    adultMode = true;
    snoozeInForce = true;
    restPopAllowedToday = false;
    gLanguageIndex = 4;
    gDataDir = "/elsewhere";
    activeSettings.workTimeDuration += 5;
    adultSettings.distanceCalculateEnabled = false;
    adultSnoozedSettings = adultSettings;
    countingValue = 8;
    flagValue = false;
    placeValue = QPoint(9, 9);

    resetProcessValuesForTesting();

    EXPECT_FALSE(cameraEnabled);
    EXPECT_FALSE(adultMode.load());
    EXPECT_FALSE(snoozeInForce);
    EXPECT_TRUE(restPopAllowedToday);
    EXPECT_EQ(gLanguageIndex, 1);
    EXPECT_EQ(gDataDir, "");
    EXPECT_EQ(activeSettings, FeatureSettings());
    EXPECT_EQ(adultSettings, FeatureSettings::adultDefaults());
    EXPECT_EQ(adultSnoozedSettings, makeSnoozedSettings(FeatureSettings::adultDefaults()));
    EXPECT_EQ(countingValue, 7);
    EXPECT_TRUE(flagValue.load());
    EXPECT_EQ(placeValue, QPoint(3, 4));
}

}  // namespace
