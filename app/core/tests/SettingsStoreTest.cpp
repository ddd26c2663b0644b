#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "StoredKeys.h"
#include "testing/ReferenceTable.h"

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

// The switches of the list of fields with their two defaults, as the reference writes them
// ("on | off": adult, child).
senzo::testing::TableValues codeSwitches() {
    const auto word = [](bool on) { return std::string(on ? "on" : "off"); };
    senzo::testing::TableValues switches;
#define SENZO_SWITCH_DEFAULT(type, name, adult, child, choices) \
    if (!std::is_same<type, int>::value) switches[#name] = word(adult) + " | " + word(child);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_SWITCH_DEFAULT)
#undef SENZO_SWITCH_DEFAULT
    return switches;
}

const senzo::testing::TableColumns kSwitchColumns{QStringLiteral("Switch"),
                                                  {QStringLiteral("Adult"), QStringLiteral("Child")}};

// What the reference's table of switches says otherwise than the code.
std::vector<std::string> differences(const QString& reference, const senzo::testing::TableValues& code) {
    return senzo::testing::tableDifferences(reference, kSwitchColumns, code);
}

// Names of the fields whose values differ.
QStringList changedFields(const FeatureSettings& before, const FeatureSettings& after) {
    QStringList names;
#define SENZO_DIFF_FIELD(type, name, adult, child, choices) \
    if (int(before.name) != int(after.name)) names << QStringLiteral(#name);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_DIFF_FIELD)
#undef SENZO_DIFF_FIELD
    return names;
}

QString readFile(const char* path) {
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Both profiles start from the one list of fields: the adult record from its adult column, the
// child record and a record made without values from its child column. The reference's table of
// the switches' defaults says the same as the list; its numbered settings are the engine
// reference's (ReminderDefaults).
TEST_F(SettingsStoreTest, ProfileDefaults) {
    const FeatureSettings adult = FeatureSettings::adultDefaults();
    const FeatureSettings child = FeatureSettings::childDefaults();
    const FeatureSettings made;
    int differing = 0;
#define SENZO_CHECK_DEFAULT(type, name, adultValue, childValue, choices) \
    EXPECT_EQ(int(adult.name), int(adultValue)) << #name;                \
    EXPECT_EQ(int(child.name), int(childValue)) << #name;                \
    EXPECT_EQ(int(made.name), int(childValue)) << #name;                 \
    differing += int(adultValue) != int(childValue);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_CHECK_DEFAULT)
#undef SENZO_CHECK_DEFAULT
    EXPECT_GT(differing, 0);
    EXPECT_NE(adult, child);

    const QString reference = readFile(SENZO_CORE_REFERENCE);
    const senzo::testing::TableValues code = codeSwitches();
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(differences(reference, code), std::vector<std::string>{});

    // A table that drifts from the code is caught, row by row and by its header.
    const std::string value = code.begin()->second;
    const std::string childCell = value.substr(value.find(" |"));  // " | on"
    const std::string flipped = (value.substr(0, value.find(" |")) == "on" ? "off" : "on") + childCell;
    senzo::testing::expectDriftsFound(reference, senzo::testing::tableDrifts(reference, kSwitchColumns, code, flipped),
                                      [&code](const QString& changed) { return differences(changed, code); });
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
    const QStringList keys = store().allKeys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), storedkeys::writeAllKeys());
}

TEST_F(SettingsStoreTest, EveryProfileKeyIsReadAndWrittenUnderItsSpelling) {
    // Write every key by its spelling with a value unlike the defaults, read, write back.
    const std::map<QString, QVariant> others = storedkeys::otherProfileValues();
    {
        QSettings s = store();
        for (const auto& [key, value] : others) s.setValue(key, value);
    }
    settings().load(kToday);
    EXPECT_EQ(settings().adultSettings.workTimeDuration, others.at("workTimeDuration_Adult").toInt());
    EXPECT_EQ(settings().childSettings.workTimeDuration, others.at("workTimeDuration_Child").toInt());
    EXPECT_EQ(settings().childSettings.attentionLevel, others.at("attentionLevel_Child").toInt());
    EXPECT_FALSE(settings().adultSettings.restCalculateEnabled);
    EXPECT_FALSE(settings().childSettings.attentionVoiceEnabled);
    EXPECT_FALSE(settings().childSettings.distanceCalculateEnabled);
    EXPECT_EQ(changedFields(FeatureSettings::adultDefaults(), settings().adultSettings), storedkeys::profileFields());
    EXPECT_EQ(changedFields(FeatureSettings::childDefaults(), settings().childSettings), storedkeys::profileFields());

    const FeatureSettings adultRead = settings().adultSettings, childRead = settings().childSettings;
    store().clear();
    settings().save();
    settings().adultSettings = FeatureSettings::adultDefaults();
    settings().childSettings = FeatureSettings::childDefaults();
    settings().load(kToday);
    EXPECT_EQ(settings().adultSettings, adultRead);
    EXPECT_EQ(settings().childSettings, childRead);
    for (const auto& [key, value] : others) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(store().value(key).toString(), value.toString());
    }
}

// A value its key cannot hold (outside the field's values, no number, no switch) reads as the key
// reads when absent, in every field of both profiles, and the file's other values are kept: a
// damaged or hand-edited file cannot set a threshold no reminder ever reaches.
TEST_F(SettingsStoreTest, AValueAKeyCannotHoldReadsAsAbsentAndTheOthersAreKept) {
    const std::map<QString, QVariant> others = storedkeys::otherProfileValues();
    const QStringList fields = storedkeys::profileFields();
    const QStringList notNumbers = {"-5", "1215752191", "0", "33", "60abc", "", "true", "99999999999"};
    const QStringList notSwitches = {"maybe", "n", "yess", "2", "", "-1"};
    const auto isNumber = [&others](const QString& key) { return others.at(key).type() == QVariant::Int; };
    // The file: every key with a value unlike its default, but those `bad` gives another text.
    const auto loadWith = [&others](const std::function<QString(const QString& key)>& bad) {
        resetProcessValuesForTesting();
        store().clear();
        {
            QSettings s = store();
            for (const auto& [key, value] : others) {
                const QString text = bad(key);
                s.setValue(key, text.isNull() ? value : QVariant(text));
            }
        }
        settings().load(kToday);
    };

    // Each bad text in every field of one profile: that profile reads its defaults, the other
    // profile what the file says.
    for (int i = 0; i < std::max(notNumbers.size(), notSwitches.size()); ++i) {
        for (const char* suffix : {SettingKeys::adultSuffix, SettingKeys::childSuffix}) {
            SCOPED_TRACE(testing::Message() << "bad text " << i << " in" << suffix);
            loadWith([&](const QString& key) {
                const QStringList& texts = isNumber(key) ? notNumbers : notSwitches;
                return key.endsWith(suffix) ? texts.at(i % texts.size()) : QString();
            });
            const bool adultBad = QLatin1String(suffix) == QLatin1String(SettingKeys::adultSuffix);
            EXPECT_EQ(changedFields(FeatureSettings::adultDefaults(), settings().adultSettings),
                      adultBad ? QStringList() : fields);
            EXPECT_EQ(changedFields(FeatureSettings::childDefaults(), settings().childSettings),
                      adultBad ? fields : QStringList());
        }
    }
    // One bad field among good ones: it alone reads its default.
    for (int i = 0; i < fields.size(); ++i) {
        const QString& field = fields.at(i);
        SCOPED_TRACE(field.toStdString());
        loadWith([&](const QString& key) {
            if (!key.startsWith(field + "_")) return QString();
            const QStringList& texts = isNumber(key) ? notNumbers : notSwitches;
            return texts.at(i % texts.size());
        });
        QStringList rest = fields;
        rest.removeOne(field);
        EXPECT_EQ(changedFields(FeatureSettings::adultDefaults(), settings().adultSettings), rest);
        EXPECT_EQ(changedFields(FeatureSettings::childDefaults(), settings().childSettings), rest);
    }

    // A value of the other profile's list is not one of this profile's.
    store().clear();
    resetProcessValuesForTesting();
    store().setValue("workTimeDuration_Adult", 20);
    store().setValue("workTimeDuration_Child", 180);
    settings().load(kToday);
    EXPECT_EQ(settings().adultSettings.workTimeDuration, 60);
    EXPECT_EQ(settings().childSettings.workTimeDuration, 20);
}

// The program-wide values are read the same way: a value the key cannot hold reads as absent.
TEST_F(SettingsStoreTest, AProgramWideValueItsKeyCannotHoldReadsAsAbsent) {
    struct Row {
        const char* key;
        const char* text;
        std::function<bool()> readRight;
    };
    const Row rows[] = {
        {"studentModelNum", "7", [] { return settings().studentModelNum == 0; }},
        {"studentModelNum", "-1", [] { return settings().studentModelNum == 0; }},
        {"studentModelNum", "3", [] { return settings().studentModelNum == 3; }},
        {"cameraEnabled", "maybe", [] { return !settings().cameraEnabled; }},
        {"autoUploadEnabled", "ja", [] { return !settings().autoUploadEnabled; }},
        {"adultMode", "non", [] { return !settings().adultMode; }},
        {"adultMode", "true", [] { return settings().adultMode.load(); }},
        {"experienceImproveEnabled", "0", [] { return !settings().experienceImproveEnabled; }},
        {"everLaunched", "2", [] { return !settings().everLaunched() && !settings().storedEverLaunched(); }},
        {"cameraCapturePeriod", "-1", [] { return settings().storedCameraCapturePeriod() == 1000; }},
        {"cameraCapturePeriod", "1215752191", [] { return settings().storedCameraCapturePeriod() == 1000; }},
        {"cameraCapturePeriod", "30000", [] { return settings().storedCameraCapturePeriod() == 30000; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.text);
        resetProcessValuesForTesting();
        store().clear();
        store().setValue(r.key, QString::fromLatin1(r.text));
        settings().load(kToday);
        EXPECT_TRUE(r.readRight());
    }

    // A refused value is named on standard error, once a key in a run.
    store().clear();
    store().setValue(SettingKeys::autoStartEnabled, "perhaps");
    ::testing::internal::CaptureStderr();
    settings().load(kToday);
    settings().load(kToday);
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(said.count("autoStartEnabled=perhaps is not a value it may hold"), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(store().fileName())) << said.toStdString();

    // A first day that is no date is today's, as on a first launch.
    store().clear();
    store().setValue(SettingKeys::everLaunched, true);
    store().setValue(SettingKeys::firstDay, QStringLiteral("a while ago"));
    EXPECT_EQ(settings().firstUseDay(kToday), kToday);
}

// A switch written by hand reads as the person meant it, in any case; anything else stays refused
// and named, a list (a value with a comma) by its text.
TEST_F(SettingsStoreTest, ASwitchWrittenAsAPersonWritesItReadsAsItMeans) {
    struct Row {
        const char* text;
        std::optional<bool> reads;
    };
    const Row rows[] = {
        {"yes", true}, {"Yes", true}, {" YES ", true}, {"on", true},   {"On", true},     {"true", true}, {"1", true},
        {"no", false}, {"NO", false}, {"off", false},  {"OFF", false}, {"False", false}, {"0", false},   {"y", {}},
        {"n", {}},     {"yes!", {}},  {"oui", {}},     {"onn", {}},    {"", {}},         {"yes no", {}}, {"2", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("\"") + r.text + "\"");
        EXPECT_EQ(storedSwitch(QString::fromLatin1(r.text)), r.reads);
    }

    // Through the file: the launch flag, the camera consent and a profile switch.
    store().clear();
    store().setValue(SettingKeys::everLaunched, "Yes");
    store().setValue(SettingKeys::cameraEnabled, "on");
    store().setValue("distanceCalculateEnabled_Child", "OFF");
    settings().cameraEnabled = false;
    EXPECT_TRUE(settings().storedEverLaunched());
    settings().load(kToday);
    EXPECT_TRUE(settings().everLaunched());
    EXPECT_TRUE(settings().cameraEnabled);
    EXPECT_FALSE(settings().activeSettings.distanceCalculateEnabled);

    store().clear();
    store().setValue(SettingKeys::snoozeExMonitor, QStringList{"yes", "please"});
    ::testing::internal::CaptureStderr();
    settings().load(kToday);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("snoozeExMonitor=yes, please is not a value it may hold"), std::string::npos) << said;
    EXPECT_TRUE(settings().snoozeExMonitor);
}

// Some editors put a UTF-8 byte-order mark at the start of a file, which Qt reads as part of the
// first key: that key reads all the same, and its next write puts it back under its own name.
TEST_F(SettingsStoreTest, AByteOrderMarkBeforeTheFirstKeyHidesNothing) {
    struct Row {
        const char* text;
        std::function<bool()> readRight;
    };
    const Row rows[] = {
        {"everLaunched=true\ncameraEnabled=true\n",
         [] { return settings().everLaunched() && settings().storedEverLaunched() && settings().cameraEnabled; }},
        {"cameraEnabled=true\neverLaunched=true\n",
         [] { return settings().cameraEnabled && settings().everLaunched(); }},
        {"postureLevel_Adult=30\n", [] { return settings().adultSettings.postureLevel == 30; }},
        {"[General]\ncameraEnabled=true\n", [] { return settings().cameraEnabled; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        store().clear();
        resetProcessValuesForTesting();
        {
            QFile file(store().fileName());
            QDir().mkpath(QFileInfo(file).path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("\xEF\xBB\xBF") + r.text);
        }
        ::testing::internal::CaptureStderr();
        settings().load(kToday);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the marked key is no unknown key";
        EXPECT_TRUE(r.readRight());

        settings().save();
        settings().markLaunched();
        const QStringList keys = store().allKeys();
        EXPECT_TRUE(std::none_of(keys.begin(), keys.end(), [](const QString& k) { return !k.front().isLetter(); }))
            << keys.join(' ').toStdString();
        resetProcessValuesForTesting();
        settings().load(kToday);
        EXPECT_TRUE(r.readRight()) << "after the write";
    }
}

// A key the program does not read (another case than its own, a misspelling, a stranger's) is
// named on standard error once a run, and left as it is; no key the program writes is named.
TEST_F(SettingsStoreTest, AKeyItDoesNotReadIsNamedAndLeftAlone) {
    settings().save();
    settings().markLaunched();
    settings().agreeToTerms();
    settings().firstUseDay(kToday);
    settings().markUsedOn(kToday);
    settings().saveVersionGroup("2.0.74", "/opt/senzo");
    settings().saveCameraCapturePeriod(30000);
    settings().setSnoozeUnplugin(false);
    settings().setSnoozeExMonitor(false);
    for (Hint hint : {Hint::Close, Hint::AutoRun, Hint::PowerUnplugged, Hint::ExternalMonitor})
        settings().stopShowingHint(hint);
    for (ReminderDay day : {ReminderDay::Rest, ReminderDay::Distance, ReminderDay::Posture, ReminderDay::Attention,
                            ReminderDay::Fatigue, ReminderDay::Report})
        settings().silenceReminderToday(day, kToday);
    for (bool adult : {true, false}) {
        settings().storeHeldSwitches(adult, {true, {true, false, true, false, true}});
        settings().storeSavedRestLock(adult, true);
    }
    store().setValue(SettingKeys::delPath, "{00000000-0000-0000-0000-000000000000}");
    store().setValue(SettingKeys::privacyWebHost, "example.org");
    store().setValue(SettingKeys::cameraEnabled, false);
    const QString file = store().fileName();

    ::testing::internal::CaptureStderr();
    settings().load(kToday);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "every key the program writes is one it knows";

    store().setValue("CameraEnabled", true);
    store().setValue("posturelevel_adult", 30);
    store().setValue("config/version", "2");
    store().setValue("someOtherProgramsKey", 1);
    ::testing::internal::CaptureStderr();
    settings().load(kToday);
    settings().load(kToday);
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    const QString head = "TorvexSenzo: " + file + ": ";
    EXPECT_EQ(said, head + "CameraEnabled is not a key it reads, cameraEnabled is; it is left as it is\n" + head +
                        "config/version is not a key it reads, config/Version is; it is left as it is\n" + head +
                        "posturelevel_adult is not a key it reads, postureLevel_Adult is; it is left as it is\n" +
                        head + "someOtherProgramsKey is not a key it reads; it is left as it is\n");
    EXPECT_FALSE(settings().cameraEnabled);
    EXPECT_EQ(settings().adultSettings.postureLevel, 20);
    EXPECT_TRUE(store().value("CameraEnabled").toBool()) << "left as it is";
}

// A key written twice in the file reads as the last (the settings library keeps one), and the
// other lines are gone at the next write: it is named once a run on standard error, before the
// first write (the program writes at its start before it reads the settings), as the library
// reads the file (a section named twice is one, "[General]" is no section, a backslash
// in a key is a "/", a line goes on after a backslash or inside quotes, ";" starts a comment).
TEST_F(SettingsStoreTest, AKeyWrittenTwiceIsNamedOnce) {
    struct Row {
        const char* what;
        QByteArray text;
        QStringList named;  // "<key> <times>"
    };
    const Row rows[] = {
        {"one key twice", "cameraEnabled=true\ncameraEnabled=false\n", {"cameraEnabled 2"}},
        {"before [General] and in it", "adultMode=true\n[General]\nadultMode=false\n", {"adultMode 2"}},
        {"a section twice",
         "[config]\nVersion=1\n[General]\nx=1\n[config]\nVersion=2\nVersion=3\n",
         {"config/Version 3"}},
        {"a section's key written with its section",
         "config\\Version=1\n[config]\nVersion = 2\n",
         {"config/Version 2"}},
        {"behind a byte-order mark",
         "\xEF\xBB\xBF"
         "cameraEnabled=true\ncameraEnabled=false\n",
         {"cameraEnabled 2"}},
        {"a character by its code", "%61dultMode=true\nadultMode=false\n", {"adultMode 2"}},
        {"two keys, each twice", "b=1\na=1\nb=2\na=2\n", {"a 2", "b 2"}},
        {"another case", "CameraEnabled=true\ncameraEnabled=true\n", {}},
        {"one name in two sections", "[config]\nVersion=1\n[other]\nVersion=2\n", {}},
        {"a line carried on", "privacyWebHost=a \\\ncameraEnabled=true\ncameraEnabled=false\n", {}},
        {"a line break in quotes", "privacyWebHost=\"a\ncameraEnabled=true\"\ncameraEnabled=false\n", {}},
        {"comments", "; cameraEnabled=true\ncameraEnabled=false ; cameraEnabled=true\n", {}},
    };
    const QString file = store().fileName();
    const QString head = "TorvexSenzo: " + file + ": ";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        store().clear();
        resetProcessValuesForTesting();
        {
            QFile out(file);
            QDir().mkpath(QFileInfo(out).path());
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(r.text);
        }
        // As the program starts: a write before the settings are read.
        ::testing::internal::CaptureStderr();
        settings().saveVersionGroup("2.0.74", "/opt/senzo");
        settings().load(kToday);
        settings().load(kToday);
        QStringList said;
        for (const QString& line : QString::fromStdString(::testing::internal::GetCapturedStderr()).split('\n'))
            if (line.contains(" is written ")) said << line;
        QStringList expected;
        for (const QString& named : r.named) {
            const QStringList parts = named.split(' ');
            expected << head + parts[0] + " is written " + parts[1] +
                            " times in it; the last is read, and the others are gone at its next write";
        }
        EXPECT_EQ(said, expected);
    }
}

// A value or key of any length is named cut to a readable excerpt with its whole length: a
// 6,000-character value once made one line of 6,142 characters.
TEST_F(SettingsStoreTest, ALongRefusedValueOrUnknownKeyIsNamedCut) {
    const QString value(6000, 'v');
    const QString key = "k" + QString(5999, 'k');
    store().setValue(SettingKeys::canExMonitorConnectHintShow, value);
    store().setValue(key, 1);
    ::testing::internal::CaptureStderr();
    settings().load(kToday);
    const QStringList lines = QString::fromStdString(::testing::internal::GetCapturedStderr()).split('\n');
    const QString head = "TorvexSenzo: " + store().fileName() + ": ";
    EXPECT_TRUE(lines.contains(head + "canExMonitorConnectHintShow=" + QString(80, 'v') +
                               "... (6000 bytes) is not a value it may hold; it is read as if absent"))
        << lines.join('\n').left(2000).toStdString();
    EXPECT_TRUE(
        lines.contains(head + "k" + QString(79, 'k') + "... (6000 bytes) is not a key it reads; it is left as it is"))
        << lines.join('\n').left(2000).toStdString();
    for (const QString& line : lines) EXPECT_LT(line.size(), 300) << line.left(200).toStdString();
    EXPECT_TRUE(settings().canExMonitorConnectHintShow);
}

// Every key is made by one of the lists of core/SettingKeys.h, which the file's check of unknown
// keys reads: a key declared beside them would be named as unknown at every start.
TEST(SettingKeysList, EveryKeyComesFromTheLists) {
    QFile header(QStringLiteral(SENZO_SETTING_KEYS_HEADER));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(header.readAll());
    const QRegularExpression declared(QStringLiteral("constexpr\\s+char\\s+(\\w+)\\s*\\["));
    QStringList names;
    for (auto it = declared.globalMatch(text); it.hasNext();) names << it.next().captured(1);
    EXPECT_EQ(names,
              (QStringList{"kOrganisation", "kApplication", "name", "adultSuffix", "childSuffix", "configGroup"}));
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
    ASSERT_EQ(settings().keepSettingsPrivate(), QString());
    ASSERT_EQ(write(), QSettings::NoError);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_TRUE(store().value(SettingKeys::cameraEnabled).toBool());

    ::chmod(folder.c_str(), 0775);
    ::chmod(file.c_str(), 0664);
    ASSERT_EQ(settings().keepSettingsPrivate(), QString());
    ASSERT_EQ(write(), QSettings::NoError);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    ::umask(umaskBefore);
}

}  // namespace
