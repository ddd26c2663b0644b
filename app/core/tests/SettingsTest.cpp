#include "core/Settings.h"

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "StoredKeys.h"
#include "testing/SmallDisk.h"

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
        // Every saved key with a value unlike its default that it may hold.
        QSettings f = file();
        for (const auto& [key, value] : storedkeys::otherProfileValues()) f.setValue(key, value);
        for (const QString& key : f.allKeys()) {
            const QVariant v = f.value(key);
            if (v.toString() == "true" || v.toString() == "false") f.setValue(key, v.toString() != "true");
        }
        f.setValue(SettingKeys::studentModelNum, 3);
    }
    const std::map<QString, QString> before = fileContents();
    QSet<QString> keys;
    for (const auto& [key, value] : before) keys << key;
    ASSERT_EQ(keys, storedkeys::writeAllKeys());

    settings().load(kToday);
    file().clear();
    settings().save();
    EXPECT_EQ(fileContents(), before);
}

// What the master switch holds and the rest lock kept for each mode come back from the file as
// they went in; a file without them (older, or never paused) holds nothing, and a value its key
// cannot hold reads as absent and is named.
TEST_F(SettingsTest, WhatASwitchOnBringsBackIsKeptPerModeAndReadLikeEveryValue) {
    // One mode's record as "held rdp-f lock": the hold, the five switches (a dash for off), the lock.
    const auto stored = [](bool adult) {
        const Settings::HeldSwitches h = settings().storedHeldSwitches(adult);
        QString t = h.held ? "held " : "free ";
        for (std::size_t i = 0; i < h.switches.size(); ++i) t += h.switches[i] ? "rdpaf"[i] : '-';
        return t + (settings().storedSavedRestLock(adult) ? " lock" : "");
    };
    struct Row {
        const char* what;
        std::map<QString, QString> file;
        std::function<void()> store;
        QString adult, child;
        QString named;  // what standard error names, if anything
    };
    // clang-format off
    const Row rows[] = {
        {"an older file", {}, [] {}, "free -----", "free -----", ""},
        {"stored, adult", {}, [] {
             settings().storeHeldSwitches(true, {true, {true, true, true, false, true}});
             settings().storeSavedRestLock(true, true);
         }, "held rdp-f lock", "free -----", ""},
        {"stored, child", {}, [] {
             settings().storeHeldSwitches(false, {true, {false, true, false, true, false}});
             settings().storeSavedRestLock(false, true);
         }, "free -----", "held -d-a- lock", ""},
        {"held, then let go", {}, [] {
             settings().storeHeldSwitches(true, {true, {true, true, true, true, true}});
             settings().storeHeldSwitches(true, {});
         }, "free -----", "free -----", ""},
        {"switches without the hold are nothing",
         {{"masterOff_Adult", "false"}, {"savedRestCalculateEnabled_Adult", "true"}}, [] {},
         "free -----", "free -----", ""},
        {"a hold that is no switch",
         {{"masterOff_Child", "maybe"}, {"savedRestCalculateEnabled_Child", "true"}}, [] {},
         "free -----", "free -----", "masterOff_Child=maybe"},
        {"one switch that is no switch",
         {{"masterOff_Adult", "true"}, {"savedRestCalculateEnabled_Adult", "true"},
          {"savedDistanceCalculateEnabled_Adult", "2"}, {"savedPostureCalculateEnabled_Adult", "1"}}, [] {},
         "held r-p--", "free -----", "savedDistanceCalculateEnabled_Adult=2"},
        {"a lock that is no switch",
         {{"savedRestLockEnabled_Adult", "-1"}, {"savedRestLockEnabled_Child", "true"}}, [] {},
         "free -----", "free ----- lock", "savedRestLockEnabled_Adult=-1"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        file().clear();
        {
            QSettings f = file();
            for (const auto& [key, value] : r.file) f.setValue(key, value);
        }
        r.store();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(stored(true), r.adult);
        EXPECT_EQ(stored(false), r.child);
        const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr());
        if (r.named.isEmpty())
            EXPECT_EQ(err, "");
        else
            EXPECT_TRUE(err.contains(r.named + " is not a value it may hold")) << err.toStdString();
    }
}

// A pause keeps each feature's pop-up and voice prompt beside its switch, per mode. A record stored
// before they were kept reads them on, as switching on gave them then.
TEST_F(SettingsTest, APausesRecordKeepsEachFeaturesPopUpAndVoicePrompt) {
    // "PV" for a feature with both, a dash for one off, five features in a row.
    const auto forms = [](bool adult) {
        const Settings::HeldSwitches h = settings().storedHeldSwitches(adult);
        QStringList t;
        for (std::size_t i = 0; i < h.pops.size(); ++i) t << QString(h.pops[i] ? "P" : "-") + (h.voices[i] ? "V" : "-");
        return t.join(' ');
    };
    Settings::HeldSwitches adult{true, {true, true, true, false, true}};
    adult.pops = {true, true, false, false, true};
    adult.voices = {false, false, true, false, true};
    Settings::HeldSwitches child{true, {true, true, true, true, true}};
    settings().storeHeldSwitches(true, adult);
    settings().storeHeldSwitches(false, child);
    EXPECT_EQ(forms(true), "P- P- -V -- PV");
    EXPECT_EQ(forms(false), "-- -- -- -- --");

    // An older record: the hold and the switches alone.
    {
        QSettings f = file();
        for (const QString& key : f.allKeys())
            if (key.endsWith("PopEnabled_Adult") || key.endsWith("VoiceEnabled_Adult")) f.remove(key);
    }
    EXPECT_TRUE(settings().storedHeldSwitches(true).held);
    EXPECT_EQ(forms(true), "PV PV PV PV PV");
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

// An edit goes into activeSettings and the mode's profile, and reaches the file, also while a
// snooze is in force: the snooze holds features off, the edit is the user's.
TEST_F(SettingsTest, AnEditGoesToTheModesProfileOrItsSnoozedVariant) {
    struct Row {
        bool adult, snooze;
        FeatureSettings Settings::*target;
        const char* key;  // stored key, nullptr: nothing stored
    };
    const Row rows[] = {
        {true, false, &Settings::adultSettings, "postureLevel_Adult"},
        {true, true, &Settings::adultSettings, "postureLevel_Adult"},
        {false, false, &Settings::childSettings, "postureLevel_Child"},
        {false, true, &Settings::childSettings, "postureLevel_Child"},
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

// A settings file that cannot be written (here its folder is a file, which stops root too): every
// writer's failed write reaches the one place, which keeps the first, names the file and the
// reason on standard error and emits settingsNotSaved, once in a run. Where the file can be
// written nothing is said.
TEST_F(SettingsTest, EveryFailedWriteIsSeenAndSaidOnce) {
    const QString fileName = file().fileName();
    const std::filesystem::path folder = std::filesystem::path(fileName.toStdString()).parent_path();
    struct Row {
        const char* what;
        std::function<void()> write;
    };
    const Row rows[] = {
        {"save", [] { settings().save(); }},
        {"saveAdultProfile", [] { settings().saveAdultProfile(); }},
        {"saveChildProfile", [] { settings().saveChildProfile(); }},
        {"saveEdit", [] { settings().saveEdit(&FeatureSettings::postureLevel); }},
        {"saveProfileValue", [] { settings().saveProfileValue(&FeatureSettings::restPopEnabled); }},
        {"saveProfileValue detection", [] { settings().saveProfileValue(&FeatureSettings::fatigueCalculateEnabled); }},
        {"saveAdultMode", [] { settings().saveAdultMode(); }},
        {"saveCameraEnabled", [] { settings().saveCameraEnabled(); }},
        {"setAutoStartEnabled", [] { settings().setAutoStartEnabled(false); }},
        {"setSnoozeUnplugin", [] { settings().setSnoozeUnplugin(false); }},
        {"setSnoozeExMonitor", [] { settings().setSnoozeExMonitor(false); }},
        {"setStudentModelNum", [] { settings().setStudentModelNum(2); }},
        {"setExperienceImproveEnabled", [] { settings().setExperienceImproveEnabled(false); }},
        {"stopShowingHint", [] { settings().stopShowingHint(Hint::AutoRun); }},
        {"storeSwitch", [] { settings().storeSwitch(SettingKeys::canCloseHintShow, false); }},
        {"storeDayKey", [] { settings().storeDayKey(SettingKeys::reportPopTodayDiabled, kToday); }},
        {"silenceReminderToday", [] { settings().silenceReminderToday(ReminderDay::Rest, kToday); }},
        {"markLaunched", [] { settings().markLaunched(); }},
        {"agreeToTerms", [] { settings().agreeToTerms(); }},
        {"firstUseDay", [] { settings().firstUseDay(kToday); }},
        {"markUsedOn", [] { settings().markUsedOn(kToday); }},
        {"saveVersionGroup", [] { settings().saveVersionGroup("2.0.74", "/opt/senzo"); }},
        {"saveCameraCapturePeriod", [] { settings().saveCameraCapturePeriod(30000); }},
        {"storeHeldSwitches",
         [] {
             settings().storeHeldSwitches(true, {true, {true}});
         }},
        {"storeSavedRestLock", [] { settings().storeSavedRestLock(false, true); }},
        {"keepSettingsPrivate", [] { settings().keepSettingsPrivate(); }},
    };
    const QString reason = QString::fromStdString(folder.string()) + ": Not a directory";
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the settings folder goes\n";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        resetProcessValuesForTesting();
        QStringList said;
        QObject receiver;
        QObject::connect(&settings(), &Settings::settingsNotSaved, &receiver,
                         [&said](const QString& f, const QString& why) { said << f + " | " + why; });
        ::testing::internal::CaptureStderr();
        r.write();
        r.write();
        const QString err = QString::fromStdString(::testing::internal::GetCapturedStderr());
        EXPECT_EQ(said, QStringList{fileName + " | " + reason});
        EXPECT_EQ(settings().writeFailure.file, fileName);
        EXPECT_EQ(settings().writeFailure.reason, reason);
        EXPECT_EQ(err.count("TorvexSenzo:"), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(fileName) && err.contains(reason)) << err.toStdString();
    }
    std::filesystem::remove(folder);

    resetProcessValuesForTesting();
    ::testing::internal::CaptureStderr();
    for (const Row& r : rows) r.write();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(settings().writeFailure.file.isEmpty());
    EXPECT_EQ(file().value(SettingKeys::cameraCapturePeriod).toInt(), 30000);
}

// On a full disk the reason is what the system says, though the settings library keeps it to
// itself; the values stay in force.
TEST_F(SettingsTest, AFullDiskIsNamedAsTheSystemSaysIt) {
    const QString fileName = file().fileName();
    senzo::testing::SmallDisk disk(std::filesystem::path(fileName.toStdString()).parent_path());
    if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
    disk.fill();
    ::testing::internal::CaptureStderr();
    settings().setAutoStartEnabled(false);
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string reason = fileName.toStdString() + ": No space left on device";
    EXPECT_EQ(settings().writeFailure.reason.toStdString(), reason);
    EXPECT_NE(said.find(reason), std::string::npos) << said;
    EXPECT_FALSE(settings().autoStartEnabled);
}

}  // namespace
