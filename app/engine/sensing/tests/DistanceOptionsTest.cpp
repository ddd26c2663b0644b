// Distance options by screen size and SKU, with the shipped table.
#include "engine/DistanceOptions.h"

#include "core/Settings.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One screen of the given diagonal at 96 dpi, 16:9.
ScreenMetrics oneScreen(double inches) {
    // unit is the diagonal divided by sqrt(16²+9²), about 18.36. For 14 inches that gives 0.7626,
    // so the screen is 16·0.7626·96 ≈ 1171 by 9·0.7626·96 ≈ 658 pixels after truncation.
    const double unit = inches / std::sqrt(16.0 * 16.0 + 9.0 * 9.0);
    return ScreenMetrics{1, static_cast<int>(16 * unit * 96), static_cast<int>(9 * unit * 96), 96.0, 96.0};
}
ScreenMetrics twoScreens() { return ScreenMetrics{2, 3840, 1080, 96.0, 96.0}; }

const QList<int> kSmall{30, 35, 40, 45, 50};
const QList<int> kLarge{30, 35, 40, 45, 50, 60, 70, 80, 90};  // 50 once

class DistanceOptions : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // The function under test writes every profile's threshold, the guide distance and the AIO
    // flag, so all of them go back to known values before and after each test.
    static void reset() {
        settings().activeSettings = settings().childSettings = settings().adultSnoozedSettings =
            settings().childSnoozedSettings = FeatureSettings();
        settings().adultSettings = FeatureSettings::adultDefaults();
        gPostureGuideDistance = 40;
        gAioSkuFlag = false;
    }
    // All five profiles must end up with the same threshold.
    static void expectThresholds(int cm) {
        for (const FeatureSettings* s :
             {&settings().activeSettings, &settings().childSettings, &settings().adultSettings,
              &settings().adultSnoozedSettings, &settings().childSnoozedSettings})
            EXPECT_EQ(s->distanceThreshold, cm);
    }
};

TEST_F(DistanceOptions, ScreenAndSkuTable) {
    struct Case {
        const char* name;
        ScreenMetrics screens;
        std::string sku;
        bool aioBefore;
        QList<int> options;
        int threshold, guide;
        bool aioAfter;
    };
    // A desktop SKU gets the large list, and an AIO SKU with two screens gets the table row and
    // sets the flag. The Velmar AIO SKU clears a set flag. An empty SKU leaves the flag as it was.
    // An AIO SKU without FM_ gets threshold 60 but does not set the flag.
    const Case cases[] = {
        {"23.8 inch, plain SKU", oneScreen(23.8), "FM_Desktop 5", false, kLarge, 40, 40, false},
        {"14 inch", oneScreen(14.0), "", false, kSmall, 40, 40, false},
        {"AIO, two screens", twoScreens(), "FM_Bay AIO 24", false, {50, 60, 70, 80, 90}, 60, 60, true},
        {"AIO, one 27 inch", oneScreen(27.0), "FM_Bay AIO 24", false, kLarge, 60, 60, true},
        {"Velmar AIO-27QXR", oneScreen(27.0), "FM_Velmar AIO-27QXR", true, kLarge, 40, 40, false},
        {"empty SKU keeps the flag", twoScreens(), "", true, kSmall, 40, 40, true},
        {"AIO without FM_", oneScreen(14.0), "Bay AIO", false, kSmall, 60, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets first so nothing written by the previous case carries over, then seeds
        // the flag the case starts with.
        reset();
        gAioSkuFlag = c.aioBefore;
        const QList<int> options = recommendedDistanceOptions(c.screens, c.sku);
        EXPECT_EQ(options, c.options);
        // Every offered distance must also be a value that the settings' distance choices accept.
        for (int cm : options)
            EXPECT_TRUE(SettingChoices(kAnyDistanceCm).contains(cm)) << cm << " is kept by no profile";
        expectThresholds(c.threshold);
        EXPECT_EQ(gPostureGuideDistance, c.guide);
        EXPECT_EQ(gAioSkuFlag, c.aioAfter);
    }
}

TEST_F(DistanceOptions, EntryWithoutSkuMatchesEverySkuAndBadPartsReadZeroOnce) {
    // Writes a table to a temporary file so the function reads it instead of the shipped one.
    const QString path = QString::fromStdString(::testing::TempDir()) + "/distance.json";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first entry has no SKUNumber, so it matches any SKU. Its list has an empty part,
    // non-numbers and a repeated 45.
    file.write(R"([{"distance":"45,,x,55,45,y","recommend":45,"postureGuide":50},{"SKUNumber":"Z","recommend":1}])");
    file.close();
    // "45,,x,55,45,y" gives 45, 0, 55: the empty and non-numeric parts read as 0, which is kept
    // once, and the second 45 is dropped.
    EXPECT_EQ(recommendedDistanceOptions(twoScreens(), "Anything", path), (QList<int>{45, 0, 55}));
    expectThresholds(45);
    EXPECT_EQ(gPostureGuideDistance, 50);

    reset();
    // Without a readable file, two screens fall back to the small list and threshold 40.
    EXPECT_EQ(recommendedDistanceOptions(twoScreens(), "Anything", path + ".missing"), kSmall);
    expectThresholds(40);
}

TEST_F(DistanceOptions, ShippedTable) {
    QVariantList entries;
    // The shipped table must hold exactly one entry, for the AIO SKU.
    ASSERT_TRUE(readDistanceConfig(entries));
    ASSERT_EQ(entries.size(), 1);
    const QVariantMap entry = entries[0].toMap();
    EXPECT_EQ(entry.value("SKUNumber").toString(), "AIO");
    EXPECT_EQ(entry.value("distance").toString(), "50,60,70,80,90");
    EXPECT_EQ(entry.value("recommend").toInt(), 60);
    EXPECT_EQ(entry.value("postureGuide").toInt(), 60);

    // What a machine of the table offers or imposes is a distance the settings keep.
    QList<int> given{entry.value("recommend").toInt()};
    // Gathers the recommended value and each listed distance so that every one is checked against
    // the settings' choices.
    for (const QString& part : entry.value("distance").toString().split(',')) given << part.toInt();
    for (int cm : given) EXPECT_TRUE(SettingChoices(kAnyDistanceCm).contains(cm)) << cm;
}

}  // namespace
