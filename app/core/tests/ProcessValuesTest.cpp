/*
 * Checks that one call to resetProcessValuesForTesting returns every process-wide value it covers
 * (the settings record, the globals and this file's own registered values) to what a fresh process
 * holds: the test moves each away from its start, resets, then compares.
 */
#include <gtest/gtest.h>
#include <QPoint>

#include "core/FeatureSettings.h"
#include "core/ProcessValues.h"
#include "core/Settings.h"
#include "core/StartupValues.h"

namespace {

// Values of this file, with their defaults recorded beside them as the modules record theirs.
int countingValue = 7;
std::atomic<bool> flagValue{true};
QPoint placeValue(3, 4);
// Defined after the three values, so in this file's order of initialization they already hold 7,
// true and (3, 4) when it is built.
const ProcessValueDefaults testDefaults{countingValue, flagValue, placeValue};

TEST(ProcessValues, OneCallPutsEveryModulesValuesBackWhereAFreshProcessHasThem) {
    settings().cameraEnabled = true;
    settings().adultMode = true;
    settings().snoozeInForce = true;
    settings().restPopAllowedToday = false;
    gLanguageIndex = 4;
    gDataDir = "/elsewhere";
    settings().activeSettings.workTimeDuration += 5;
    settings().adultSettings.distanceCalculateEnabled = false;
    settings().adultSnoozedSettings = settings().adultSettings;
    countingValue = 8;
    flagValue = false;
    placeValue = QPoint(9, 9);

    resetProcessValuesForTesting();

    EXPECT_FALSE(settings().cameraEnabled);
    EXPECT_FALSE(settings().adultMode.load());
    EXPECT_FALSE(settings().snoozeInForce);
    EXPECT_TRUE(settings().restPopAllowedToday);
    EXPECT_EQ(gLanguageIndex, 1);
    EXPECT_EQ(gDataDir, "");
    EXPECT_EQ(settings().activeSettings, FeatureSettings());
    EXPECT_EQ(settings().adultSettings, FeatureSettings::adultDefaults());
    // The snoozed record comes back made from the adult defaults, not as the altered copy put
    // there before the reset.
    EXPECT_EQ(settings().adultSnoozedSettings, makeSnoozedSettings(FeatureSettings::adultDefaults()));
    EXPECT_EQ(countingValue, 7);
    EXPECT_TRUE(flagValue.load());
    EXPECT_EQ(placeValue, QPoint(3, 4));
}

}  // namespace
