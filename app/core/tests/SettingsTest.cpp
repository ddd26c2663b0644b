#include "core/Settings.h"

#include <QSettings>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "core/ProcessValues.h"
#include "core/SettingKeys.h"

namespace {

const QDate kToday(2026, 3, 7);

QSettings file() { return QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication); }

std::map<QString, QString> fileContents() {
    QSettings f = file();
    std::map<QString, QString> all;
    for (const QString& key : f.allKeys()) all[key] = f.value(key).toString();
    return all;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        file().clear();
        resetProcessValuesForTesting();
    }
    void TearDown() override { file().clear(); }
};

// What save writes comes back from load unchanged, key for key and in the stored value format.
TEST_F(SettingsTest, LoadThenSaveGivesBackTheSameKeysAndValues) {
    settings().save();
    {
        // Every saved key with a value unlike its default: ints counted up, bools flipped.
        QSettings f = file();
        int n = 100;
        for (const QString& key : f.allKeys()) {
            const QVariant v = f.value(key);
            f.setValue(key, v.toString() == "true" || v.toString() == "false" ? QVariant(v.toString() != "true")
                                                                              : QVariant(n++));
        }
    }
    const std::map<QString, QString> before = fileContents();
    ASSERT_EQ(before.size(), 50u);

    settings().load(kToday);
    file().clear();
    settings().save();
    EXPECT_EQ(fileContents(), before);
}

// Each setter and operation emits its own group's signal once and no other.
TEST_F(SettingsTest, AChangeEmitsExactlyItsGroupsSignal) {
    enum Group { Active, Switches, Snooze, DayFlags, GroupCount };
    struct Row {
        const char* what;
        std::function<void()> change;
        Group group;
    };
    const Row rows[] = {
        {"setFeatureValue", [] { settings().setFeatureValue(&FeatureSettings::workTimeDuration, 33); }, Active},
        {"setRestLock", [] { settings().setRestLock(true); }, Active},
        {"selectActiveSettings", [] { settings().selectActiveSettings(); }, Active},
        {"setCameraEnabled", [] { settings().setCameraEnabled(true); }, Switches},
        {"setAdultMode", [] { settings().setAdultMode(true); }, Switches},
        {"setAutoStartEnabled", [] { settings().setAutoStartEnabled(false); }, Switches},
        {"stopShowingHint", [] { settings().stopShowingHint(Hint::Close); }, Switches},
        {"setSnoozeInForce", [] { settings().setSnoozeInForce(true); }, Snooze},
        {"setSnoozeUnplugin", [] { settings().setSnoozeUnplugin(false); }, Snooze},
        {"silenceReminderToday", [] { settings().silenceReminderToday(ReminderDay::Posture, kToday); }, DayFlags},
        {"readTodayFlags", [] { settings().readTodayFlags(kToday); }, DayFlags},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        resetProcessValuesForTesting();
        int count[GroupCount] = {};
        QObject receiver;
        QObject::connect(&settings(), &Settings::activeSettingsChanged, &receiver, [&] { ++count[Active]; });
        QObject::connect(&settings(), &Settings::switchesChanged, &receiver, [&] { ++count[Switches]; });
        QObject::connect(&settings(), &Settings::snoozeChanged, &receiver, [&] { ++count[Snooze]; });
        QObject::connect(&settings(), &Settings::dayFlagsChanged, &receiver, [&] { ++count[DayFlags]; });
        r.change();
        for (int g = 0; g < GroupCount; ++g) EXPECT_EQ(count[g], g == r.group ? 1 : 0) << "group " << g;
    }
}

// An edit goes into activeSettings and the mode's profile, or its snoozed variant while a snooze
// is in force; only an edit of a stored profile reaches the file.
TEST_F(SettingsTest, AnEditGoesToTheModesProfileOrItsSnoozedVariant) {
    struct Row {
        bool adult, snooze;
        FeatureSettings Settings::*target;
        const char* key;  // stored key, nullptr: nothing stored
    };
    const Row rows[] = {
        {true, false, &Settings::adultSettings, "postureLevel_Adult"},
        {true, true, &Settings::adultSnoozedSettings, nullptr},
        {false, false, &Settings::childSettings, "postureLevel_Child"},
        {false, true, &Settings::childSnoozedSettings, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "adult " << r.adult << " snooze " << r.snooze);
        resetProcessValuesForTesting();
        file().clear();
        settings().adultMode = r.adult;
        settings().snoozeInForce = r.snooze;
        settings().buildSnoozedSettings();
        settings().selectActiveSettings();
        EXPECT_EQ(&settings().targetSettings(), &(settings().*r.target));

        settings().setFeatureValue(&FeatureSettings::postureLevel, 30);
        settings().saveEdit(&FeatureSettings::postureLevel);
        EXPECT_EQ(settings().activeSettings.postureLevel, 30);
        EXPECT_EQ((settings().*r.target).postureLevel, 30);
        if (r.key)
            EXPECT_EQ(fileContents(), (std::map<QString, QString>{{r.key, "30"}}));
        else
            EXPECT_TRUE(fileContents().empty());
    }
}

}  // namespace
