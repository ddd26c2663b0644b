/*
 * Tests three main-window helpers apart from the window: setCameraFeatureSwitches on the five
 * feature records in settings, FlagWait's set and wait, and where the settings and feedback pages
 * open beside the window. A table of Switch entries, built by a macro, turns each on/off field of
 * FeatureSettings into a named getter and setter. With it the parameterised test fills whole
 * records and compares them field by field against sets of names, in memory and in storage.
 * FlagWait is driven by a zero-interval timer that fires during its wait. The placement test is a
 * table of rectangles with the expected points.
 */
#include <QTimer>
#include <functional>
#include <set>
#include <string>

#include "MainWindowTestSupport.h"
#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "mainwindow/GuideFlowParts.h"
#include "mainwindow/WindowPlacement.h"

namespace {

// The on/off switches of a feature record, by their key names.
struct Switch {
    // The field name as text, which is also the stem of its stored key, e.g. "restPopEnabled" +
    // "_Adult".
    std::string name;
    std::function<bool(const FeatureSettings&)> get;
    std::function<void(FeatureSettings&, bool)> set;
};

// #field turns the member name into the string, so a name cannot drift from its accessors. bool()
// gives a plain true or false whatever the field's type.
#define SENZO_SWITCH(field)                                                                                           \
    Switch {                                                                                                          \
#field, [](const FeatureSettings& s) { return bool(s.field); },                                               \
                                                                     [](FeatureSettings & s, bool v) { s.field = v; } \
    }

// A function-local static is built on first call, so the table is ready whenever a test first
// reads it. It holds 16 switches: four for rest and three for each of the other four features.
const std::vector<Switch>& switches() {
    static const std::vector<Switch> all = {
        SENZO_SWITCH(restCalculateEnabled),     SENZO_SWITCH(restPopEnabled),
        SENZO_SWITCH(restVoiceEnabled),         SENZO_SWITCH(restLockEnabled),
        SENZO_SWITCH(distanceCalculateEnabled), SENZO_SWITCH(distancePopEnabled),
        SENZO_SWITCH(distanceVoiceEnabled),     SENZO_SWITCH(fatigueCalculateEnabled),
        SENZO_SWITCH(fatiguePopEnabled),        SENZO_SWITCH(fatigueVoiceEnabled),
        SENZO_SWITCH(postureCalculateEnabled),  SENZO_SWITCH(posturePopEnabled),
        SENZO_SWITCH(postureVoiceEnabled),      SENZO_SWITCH(attentionCalculateEnabled),
        SENZO_SWITCH(attentionPopEnabled),      SENZO_SWITCH(attentionVoiceEnabled),
    };
    return all;
}

#undef SENZO_SWITCH

// Starts from a default record and sets every switch in the table. Fields outside the table keep
// their defaults.
FeatureSettings allSwitches(bool value) {
    FeatureSettings record;
    for (const Switch& s : switches()) s.set(record, value);
    return record;
}

using Names = std::set<std::string>;
// kAllRecords holds the calculate and pop switches of distance, posture and fatigue, which change
// in both modes. kChildAlso holds the six more that only child records change.
const Names kAllRecords = {"distanceCalculateEnabled", "distancePopEnabled",      "postureCalculateEnabled",
                           "posturePopEnabled",        "fatigueCalculateEnabled", "fatiguePopEnabled"};
const Names kChildAlso = {"distanceVoiceEnabled",      "postureVoiceEnabled", "fatigueVoiceEnabled",
                          "attentionCalculateEnabled", "attentionPopEnabled", "attentionVoiceEnabled"};

Names unite(Names a, const Names& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The parameters are (adultMode, value), giving four combinations.
class CameraFeatureSwitches : public MainWindowTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(CameraFeatureSwitches, SetTheThreeRecordsAndStoreThem) {
    const auto [adult, on] = GetParam();
    settings().adultMode = adult;
    // Every switch starts opposite to what is set, so that each change shows.
    settings().activeSettings = settings().adultSettings = settings().childSettings = allSwitches(!on);
    settings().adultSnoozedSettings = settings().childSnoozedSettings = allSwitches(!on);

    setCameraFeatureSwitches(on);

    const struct {
        const char* name;
        const FeatureSettings& record;
        Names changed;
        const char* storedSuffix;
    } records[] = {{"active", settings().activeSettings, adult ? kAllRecords : unite(kAllRecords, kChildAlso), nullptr},
                   {"adult", settings().adultSettings, kAllRecords, "_Adult"},
                   {"child", settings().childSettings, unite(kAllRecords, kChildAlso), "_Child"},
                   {"adult snoozed", settings().adultSnoozedSettings, {}, nullptr},
                   {"child snoozed", settings().childSnoozedSettings, {}, nullptr}};
    for (const auto& r : records) {
        for (const Switch& s : switches()) {
            SCOPED_TRACE(std::string(r.name) + " " + s.name);
            // Example: in adult mode with on = true, distanceVoiceEnabled in the active record is
            // not in kAllRecords, so it must stay false. In child mode the union holds it, so it
            // must be true.
            const bool expected = r.changed.count(s.name) ? on : !on;
            EXPECT_EQ(s.get(r.record), expected);
            if (r.storedSuffix) {
                // The storage key is e.g. "distancePopEnabled_Adult".
                EXPECT_EQ(storedValue((s.name + r.storedSuffix).c_str()).toBool(), expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModeAndValue, CameraFeatureSwitches, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             // Test names come out as AdultOn, AdultOff, ChildOn and ChildOff.
                             return std::string(std::get<0>(info.param) ? "Adult" : "Child") +
                                    (std::get<1>(info.param) ? "On" : "Off");
                         });

TEST(FlagWait, AFinishBeforeTheWaitReturnsAtOnceAndALaterOneEndsTheWait) {
    FlagWait early;
    // Set before the wait: wait must return at once instead of blocking.
    early.set();
    early.wait();
    EXPECT_TRUE(early.isSet());

    FlagWait later;
    int rounds = 0;
    QTimer ticker;
    // The timer can only fire while wait processes events. rounds reaching exactly 3 shows that
    // wait pumped events and returned after the set on the third tick, before a fourth.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (++rounds == 3) later.set();
    });
    ticker.start(0);
    later.wait();
    EXPECT_TRUE(later.isSet());
    EXPECT_EQ(rounds, 3);
}

TEST(WindowPlacement, SidePagesOpenRightOfTheWindowOrShiftLeftNearTheScreenEdge) {
    // Each row gives the window, the page size, the available screen area and the expected
    // settings and feedback positions. The page's x is the window's right edge when the page fits,
    // otherwise it is shifted left.
    const struct {
        QRect window;
        QSize page;
        QRect available;
        QPoint settings, feedback;
    } rows[] = {
        {{100, 100, 884, 582}, {225, 356}, {0, 0, 1209, 1040}, {984, 120}, {984, 306}},  // exactly fits
        {{100, 100, 884, 582}, {225, 356}, {0, 0, 1208, 1040}, {644, 120}, {644, 306}},  // 984 - 225 - 115
        {{100, 100, 884, 582}, {412, 288}, {0, 0, 1920, 1040}, {984, 120}, {984, 374}},
        {{100, 100, 884, 582}, {412, 288}, {0, 0, 1366, 1040}, {457, 120}, {457, 374}},
        // A screen right of another: its own right edge decides.
        {{2000, 100, 884, 582}, {225, 356}, {1920, 0, 1920, 1040}, {2884, 120}, {2884, 306}},
        // A window dragged up past the top or down past the bottom: the page stays inside.
        {{100, -200, 884, 582}, {225, 356}, {0, 0, 1920, 1040}, {984, 0}, {984, 6}},
        {{100, 700, 884, 582}, {225, 356}, {0, 0, 1920, 1040}, {984, 684}, {984, 684}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.window.x() << "," << row.window.y() << " " << row.page.width() << " "
                                        << row.available.width());
        // Traces: the window's right edge is 100+884 = 984, and 984+225 = 1209 just fits a right
        // edge of 1209; at 1208 the page moves to 644. Settings y is window y + 20 = 120; feedback
        // y is 100+582-356-20 = 306. At y = -200, settings y -180 is clamped to 0 and feedback
        // gives 6. At y = 700 both positions are clamped to 1040-356 = 684.
        EXPECT_EQ(settingsPagePosition(row.window, row.page, row.available), row.settings);
        EXPECT_EQ(feedbackPagePosition(row.window, row.page, row.available), row.feedback);
    }
}

}  // namespace
