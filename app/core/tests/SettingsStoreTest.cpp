#include "core/SettingsStore.h"

#include <QFile>
#include <QSet>
#include <filesystem>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"

namespace {

const QDate kToday(2026, 3, 7);

QSettings store() { return QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication); }

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store().clear();
        resetProcessValuesForTesting();
    }
};

const char* const kProfileFields[] = {
    "workTimeDuration",     "distanceThreshold",         "restCalculateEnabled",     "restPopEnabled",
    "restVoiceEnabled",     "restLockEnabled",           "distanceCalculateEnabled", "distancePopEnabled",
    "distanceVoiceEnabled", "fatigueCalculateEnabled",   "fatiguePopEnabled",        "fatigueVoiceEnabled",
    "fatigueLevel",         "postureCalculateEnabled",   "posturePopEnabled",        "postureVoiceEnabled",
    "postureLevel",         "attentionCalculateEnabled", "attentionPopEnabled",      "attentionVoiceEnabled",
    "attentionLevel"};

TEST_F(SettingsStoreTest, ProfileDefaults) {
    struct Row {
        const char* field;
        int adult, child;
        int FeatureSettings::*intField;
        bool FeatureSettings::*boolField;
        std::atomic<bool> FeatureSettings::*atomicField;
    };
    const Row rows[] = {
        {"workTimeDuration", 60, 20, &FeatureSettings::workTimeDuration, nullptr, nullptr},
        {"distanceThreshold", 40, 40, &FeatureSettings::distanceThreshold, nullptr, nullptr},
        {"restCalculateEnabled", 1, 1, nullptr, &FeatureSettings::restCalculateEnabled, nullptr},
        {"restPopEnabled", 1, 1, nullptr, &FeatureSettings::restPopEnabled, nullptr},
        {"restVoiceEnabled", 0, 1, nullptr, &FeatureSettings::restVoiceEnabled, nullptr},
        {"restLockEnabled", 0, 0, nullptr, &FeatureSettings::restLockEnabled, nullptr},
        {"distanceCalculateEnabled", 1, 1, nullptr, nullptr, &FeatureSettings::distanceCalculateEnabled},
        {"distancePopEnabled", 1, 1, nullptr, &FeatureSettings::distancePopEnabled, nullptr},
        {"distanceVoiceEnabled", 0, 1, nullptr, &FeatureSettings::distanceVoiceEnabled, nullptr},
        {"fatigueCalculateEnabled", 1, 1, nullptr, nullptr, &FeatureSettings::fatigueCalculateEnabled},
        {"fatiguePopEnabled", 1, 1, nullptr, &FeatureSettings::fatiguePopEnabled, nullptr},
        {"fatigueVoiceEnabled", 0, 1, nullptr, &FeatureSettings::fatigueVoiceEnabled, nullptr},
        {"fatigueLevel", 6, 6, &FeatureSettings::fatigueLevel, nullptr, nullptr},
        {"postureCalculateEnabled", 1, 1, nullptr, nullptr, &FeatureSettings::postureCalculateEnabled},
        {"posturePopEnabled", 1, 1, nullptr, &FeatureSettings::posturePopEnabled, nullptr},
        {"postureVoiceEnabled", 0, 1, nullptr, &FeatureSettings::postureVoiceEnabled, nullptr},
        {"postureLevel", 20, 10, &FeatureSettings::postureLevel, nullptr, nullptr},
        {"attentionCalculateEnabled", 0, 1, nullptr, nullptr, &FeatureSettings::attentionCalculateEnabled},
        {"attentionPopEnabled", 0, 1, nullptr, &FeatureSettings::attentionPopEnabled, nullptr},
        {"attentionVoiceEnabled", 0, 1, nullptr, &FeatureSettings::attentionVoiceEnabled, nullptr},
        {"attentionLevel", 15, 8, &FeatureSettings::attentionLevel, nullptr, nullptr},
    };
    const FeatureSettings adult = FeatureSettings::adultDefaults();
    const FeatureSettings child = FeatureSettings::childDefaults();
    auto get = [](const FeatureSettings& s, const Row& r) {
        if (r.intField) return s.*r.intField;
        if (r.boolField) return int(s.*r.boolField);
        return int((s.*r.atomicField).load());
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        EXPECT_EQ(get(adult, r), r.adult);
        EXPECT_EQ(get(child, r), r.child);
    }
}

TEST_F(SettingsStoreTest, EmptyStoreKeepsDefaultsAndSelectsTheChildProfile) {
    settings().load(kToday);
    EXPECT_FALSE(settings().everLaunched());
    EXPECT_FALSE(settings().cameraEnabled);
    EXPECT_FALSE(settings().adultMode);
    EXPECT_TRUE(settings().autoStartEnabled);
    EXPECT_FALSE(settings().autoUploadEnabled);
    EXPECT_TRUE(settings().experienceImproveEnabled);
    EXPECT_TRUE(settings().canCloseHintShow && settings().canAutoRunHintShow && settings().canPowerUnPluginHintShow &&
                settings().canExMonitorConnectHintShow);
    EXPECT_TRUE(settings().snoozeUnplugin && settings().snoozeExMonitor);
    EXPECT_EQ(settings().studentModelNum, 0);
    EXPECT_EQ(settings().adultSettings, FeatureSettings::adultDefaults());
    EXPECT_EQ(settings().childSettings, FeatureSettings::childDefaults());
    EXPECT_EQ(settings().activeSettings, FeatureSettings::childDefaults());
    EXPECT_TRUE(settings().restPopAllowedToday && settings().reportPopAllowedToday);
}

TEST_F(SettingsStoreTest, AbsentKeysFalseOrKeepTheVariableAsTheirRuleSays) {
    settings().cameraEnabled = true;  // absent: false, whatever the variable held
    settings().adultMode = true;      // absent: the variable is its own default
    settings().studentModelNum = 3;
    settings().load(kToday);
    EXPECT_FALSE(settings().cameraEnabled);
    EXPECT_TRUE(settings().adultMode);
    EXPECT_EQ(settings().studentModelNum, 3);
    EXPECT_EQ(settings().activeSettings, settings().adultSettings);
}

TEST_F(SettingsStoreTest, WriteAllWritesExactlyItsOwnKeys) {
    settings().save();
    QSet<QString> expected = {
        "cameraEnabled",    "MoreScreenStatusEverSet", "MoreScreenStatus", "experienceImproveEnabled",
        "autoStartEnabled", "autoUploadEnabled",       "adultMode",        "studentModelNum"};
    for (const char* field : kProfileFields) {
        expected << QString(field) + "_Adult" << QString(field) + "_Child";
    }
    ASSERT_EQ(expected.size(), 50);
    const QStringList keys = store().allKeys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expected);
}

TEST_F(SettingsStoreTest, EveryProfileKeyIsReadAndWrittenUnderItsSpelling) {
    // Write every key by its spelling with a value unlike the defaults, read, write back.
    {
        QSettings s = store();
        int n = 100;
        for (const char* field : kProfileFields) {
            const bool isInt = QString(field).endsWith("Duration") || QString(field).endsWith("Threshold") ||
                               QString(field).endsWith("Level");
            s.setValue(QString(field) + "_Adult", isInt ? QVariant(n++) : QVariant(false));
            s.setValue(QString(field) + "_Child", isInt ? QVariant(n++) : QVariant(false));
        }
    }
    settings().load(kToday);
    EXPECT_EQ(settings().adultSettings.workTimeDuration, 100);
    EXPECT_EQ(settings().childSettings.workTimeDuration, 101);
    EXPECT_EQ(settings().childSettings.attentionLevel, 109);
    EXPECT_FALSE(settings().adultSettings.restCalculateEnabled);
    EXPECT_FALSE(settings().childSettings.attentionVoiceEnabled);
    EXPECT_FALSE(settings().childSettings.distanceCalculateEnabled);

    const FeatureSettings adultRead = settings().adultSettings, childRead = settings().childSettings;
    store().clear();
    settings().save();
    settings().adultSettings = FeatureSettings::adultDefaults();
    settings().childSettings = FeatureSettings::childDefaults();
    settings().load(kToday);
    EXPECT_EQ(settings().adultSettings, adultRead);
    EXPECT_EQ(settings().childSettings, childRead);
    for (const char* field : kProfileFields) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(store().contains(QString(field) + "_Adult"));
        EXPECT_TRUE(store().contains(QString(field) + "_Child"));
    }
}

TEST_F(SettingsStoreTest, PerDayFlags) {
    struct Row {
        const char* key;
        bool* flag;
        ReminderDay day;
    };
    const Row rows[] = {
        {"restPopTodayDiabled", &settings().restPopAllowedToday, ReminderDay::Rest},
        {"distancePopTodayDiabled", &settings().distancePopAllowedToday, ReminderDay::Distance},
        {"posturePopTodayDiabled", &settings().posturePopAllowedToday, ReminderDay::Posture},
        {"attentionPopTodayDiabled", &settings().attentionPopAllowedToday, ReminderDay::Attention},
        {"fatiguePopTodayDiabled", &settings().fatiguePopAllowedToday, ReminderDay::Fatigue},
        {"reportPopTodayDiabled", &settings().reportPopAllowedToday, ReminderDay::Report},
    };
    EXPECT_EQ(dayKeyText(kToday), "3-7");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        store().setValue(r.key, "3-6");  // yesterday
        settings().readTodayFlags(kToday);
        EXPECT_TRUE(*r.flag);
        store().setValue(r.key, "3-7");
        settings().readTodayFlags(kToday);
        EXPECT_FALSE(*r.flag);
        settings().readTodayFlags(kToday.addYears(1));  // same "M-d" a year later
        EXPECT_FALSE(*r.flag);
        settings().readTodayFlags(kToday.addDays(1));  // past midnight
        EXPECT_TRUE(*r.flag);

        store().remove(r.key);
        settings().silenceReminderToday(r.day, kToday);
        EXPECT_FALSE(*r.flag);
        EXPECT_EQ(store().value(r.key).toString(), "3-7");
        store().remove(r.key);
        settings().readTodayFlags(kToday);
    }
}

TEST_F(SettingsStoreTest, SelectActiveSettingsRows) {
    settings().adultSettings.workTimeDuration = 61;
    settings().childSettings.workTimeDuration = 21;
    settings().adultSnoozedSettings = makeSnoozedSettings(settings().adultSettings);
    settings().childSnoozedSettings = makeSnoozedSettings(settings().childSettings);
    struct Row {
        bool adult, snooze;
        const FeatureSettings* source;
    };
    const Row rows[] = {{true, false, &settings().adultSettings},
                        {true, true, &settings().adultSnoozedSettings},
                        {false, false, &settings().childSettings},
                        {false, true, &settings().childSnoozedSettings}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.adult << r.snooze);
        settings().adultMode = r.adult;
        settings().snoozeInForce = r.snooze;
        settings().activeSettings = FeatureSettings();
        settings().selectActiveSettings();
        EXPECT_EQ(settings().activeSettings, *r.source);
    }
}

TEST_F(SettingsStoreTest, SnoozedVariantKeepsRestAndLevelsAndIsNeverStored) {
    settings().childSettings.postureLevel = 30;
    settings().childSnoozedSettings = makeSnoozedSettings(settings().childSettings);
    settings().snoozeInForce = true;
    settings().selectActiveSettings();
    EXPECT_FALSE(
        settings().activeSettings.distanceCalculateEnabled || settings().activeSettings.postureCalculateEnabled ||
        settings().activeSettings.attentionCalculateEnabled || settings().activeSettings.fatigueCalculateEnabled);
    EXPECT_FALSE(settings().activeSettings.fatiguePopEnabled || settings().activeSettings.attentionVoiceEnabled);
    EXPECT_TRUE(settings().activeSettings.restCalculateEnabled && settings().activeSettings.restVoiceEnabled);
    EXPECT_EQ(settings().activeSettings.postureLevel, 30);

    settings().save();
    EXPECT_TRUE(store().value("distanceCalculateEnabled_Child").toBool());
    EXPECT_EQ(store().value("postureLevel_Child").toInt(), 30);
}

// What the user chose is theirs alone: the settings folder and file are made private before Qt
// first writes them under a loose umask, and closed when an older version left them open.
TEST(SettingsFiles, PrivateUnderALooseUmaskAndClosedWhenOpen) {
    const mode_t umaskBefore = ::umask(002);
    const std::filesystem::path file = QFile::encodeName(store().fileName()).toStdString();
    const std::filesystem::path folder = file.parent_path();
    std::filesystem::remove_all(folder);
    const auto modeOf = [](const std::filesystem::path& p) {
        struct stat info {};
        EXPECT_EQ(::lstat(p.c_str(), &info), 0) << p;
        return info.st_mode & 07777;
    };
    const auto write = [] {
        QSettings settings = store();
        settings.setValue(SettingKeys::cameraEnabled, true);
        settings.sync();
        return settings.status();
    };
    ASSERT_TRUE(settings().keepSettingsPrivate());
    ASSERT_EQ(write(), QSettings::NoError);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_TRUE(store().value(SettingKeys::cameraEnabled).toBool());

    ::chmod(folder.c_str(), 0775);
    ::chmod(file.c_str(), 0664);
    ASSERT_TRUE(settings().keepSettingsPrivate());
    ASSERT_EQ(write(), QSettings::NoError);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    ::umask(umaskBefore);
}

}  // namespace
