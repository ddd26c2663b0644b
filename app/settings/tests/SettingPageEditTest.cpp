// Every control of the settings page, in both modes, with and without a snooze: what changes in
// memory, which keys the store gets and which telemetry event is sent. A snooze changes none of it:
// an edit made while one holds features off is the user's like any other.
#include <QAbstractButton>
#include <QComboBox>
#include <functional>
#include <map>

#include "settingstesting/PageSnooze.h"
#include "SettingsTestSupport.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "settings/SettingPage.h"

namespace {

using Values = std::map<QString, QString>;

// Rest on with its pop-up and voice; the four camera features off; levels that every button
// changes.
FeatureSettings startProfile(bool adult) {
    // Starts from the mode's defaults and then sets every switch, prompt and level the rows depend
    // on, so each row's expected result holds whatever the defaults contain.
    FeatureSettings s = adult ? FeatureSettings::adultDefaults() : FeatureSettings::childDefaults();
    // With rest and both its prompts on, a click on switchRest, checkBox_Pop or checkBox_Voice
    // turns something off, which is why those rows expect "false" keys and Off events.
    s.restCalculateEnabled = s.restPopEnabled = s.restVoiceEnabled = true;
    // Lock off, so the checkBox_restLock click turns it on and writes the single key
    // restLockEnabled@=true.
    s.restLockEnabled = false;
    // All four camera features start off, so a click on a camera switch turns one on and the
    // camera helper's row expects On with three fields.
    for (auto field : {&FeatureSettings::distanceCalculateEnabled, &FeatureSettings::postureCalculateEnabled,
                       &FeatureSettings::attentionCalculateEnabled, &FeatureSettings::fatigueCalculateEnabled})
        s.*field = false;
    // Their pop-up and voice fields start off too, so switching a camera feature on changes three
    // fields (calculate, pop-up, voice), not just the calculate field.
    for (auto field : {&FeatureSettings::distancePopEnabled, &FeatureSettings::distanceVoiceEnabled,
                       &FeatureSettings::posturePopEnabled, &FeatureSettings::postureVoiceEnabled,
                       &FeatureSettings::attentionPopEnabled, &FeatureSettings::attentionVoiceEnabled,
                       &FeatureSettings::fatiguePopEnabled, &FeatureSettings::fatigueVoiceEnabled})
        s.*field = false;
    // Each level differs from what its row selects (work time 180 or 120 minutes, distance 50,
    // levels 10, 10 and 8). setCurrentIndex and setChecked only emit a signal when the value
    // changes, so no row can be a no-op.
    s.workTimeDuration = adult ? 60 : 20;
    s.distanceThreshold = 40;
    s.postureLevel = 20;
    s.attentionLevel = 15;
    s.fatigueLevel = 6;
    return s;
}

// The check treats Target and ProfileOnly alike: both expect the mode's profile to change in
// exactly the fields the active set changes. Only Nowhere expects the profile to stay as it was.
enum class Where { Target, ProfileOnly, Nowhere };

// One row for each control: how to operate it and what the active set, the profile, the store and
// the telemetry must show afterwards.
struct EditRow {
    const char* control;
    std::function<void(SettingPage&)> act;
    // Compared for equality with changedFields, so the names must match that helper's output
    // exactly; an empty list means the active set must not change at all.
    QStringList fields;  // changed in activeSettings
    Where where;         // and in the profile, in the profile alone, or nowhere else
    // A key without "@", such as cameraCapturePeriod, is expected under the same name in both
    // modes.
    Values keys;         // written; "@" stands for the mode suffix
    // Checked in order against every recorded event, with "@" replaced as in the keys.
    std::vector<std::string> events;
};

template <typename T>
T* child(SettingPage& page, const char* name) {
    // Looks the control up by its object name, so the rows name each control exactly as the page
    // does.
    return page.findChild<T*>(QString::fromLatin1(name));
}
std::function<void(SettingPage&)> click(const char* name) {
    // click() acts like a user press: it toggles the button and emits clicked, so the page's slot
    // runs and telemetry is sent.
    return [name](SettingPage& page) { child<QAbstractButton>(page, name)->click(); };
}
// The level rows are disabled while their feature is off; the check arrives as from the group.
std::function<void(SettingPage&)> check(const char* name) {
    // QAbstractButton::click does nothing on a disabled button. setChecked still changes the
    // checked state and emits toggled while the button is disabled.
    return [name](SettingPage& page) { child<QAbstractButton>(page, name)->setChecked(true); };
}
std::function<void(SettingPage&)> choose(const char* name, int index) {
    // The page reacts only if the index changes, so each index chosen here must differ from the
    // one startProfile's value selects.
    return [name, index](SettingPage& page) { child<QComboBox>(page, name)->setCurrentIndex(index); };
}

// Rows are built per mode because the work-time entry at index 3 means 180 minutes for adults and
// 120 for children. The camera-period row has no "@" in its key or event, so in both modes it
// expects the unsuffixed key and an event ending in _Adult, and no field of any FeatureSettings
// changes.
std::vector<EditRow> editRows(bool adult) {
    const QString minutes = adult ? "180" : "120";
    // A camera switch turned on changes its three fields, writes them as "true" and sends one On
    // event, e.g. "Switch/Clicked DistanceRemind_Child=On" in child mode.
    auto camera = [](const char* button, const char* name, const char* telemetry) {
        const QString n = QString::fromLatin1(name);
        return EditRow{button,
                       click(button),
                       {n + "CalculateEnabled", n + "PopEnabled", n + "VoiceEnabled"},
                       Where::Target,
                       {{n + "PopEnabled@", "true"}, {n + "VoiceEnabled@", "true"}, {n + "CalculateEnabled@", "true"}},
                       {std::string("Switch/Clicked ") + telemetry + "@=On"}};
    };
    // A level button changes one field, writes it under the mode's key and reports the same value
    // through the ComboBox/Changed event.
    auto level = [](const char* button, const char* field, const char* value, const char* telemetry) {
        return EditRow{button,
                       check(button),
                       {field},
                       Where::Target,
                       {{QString(field) + "@", value}},
                       {std::string("ComboBox/Changed ") + telemetry + "@=" + value}};
    };
    // clang-format off
    return {
        {"switchRest", click("switchRest"),
         {"restCalculateEnabled", "restPopEnabled", "restVoiceEnabled"}, Where::Target,
         {{"restPopEnabled@", "false"}, {"restVoiceEnabled@", "false"}, {"restLockEnabled@", "false"},
          {"restCalculateEnabled@", "false"}, {"savedRestLockEnabled@", "false"}},
         {"Switch/Clicked RestRemind@=Off"}},
        camera("switchDistance", "distance", "DistanceRemind"),
        camera("switchPosture", "posture", "PostureRemind"),
        camera("switchAttention", "attention", "AttentionRemind"),
        camera("switchFatigue", "fatigue", "FatigueRemind"),
        {"checkBox_restLock", click("checkBox_restLock"), {"restLockEnabled"}, Where::ProfileOnly,
         {{"restLockEnabled@", "true"}}, {"Switch/Clicked AutoLockScreen@=On"}},
        // Only the rest switch is on, so only its pop-up field follows; all five keys are written.
        {"checkBox_Pop", click("checkBox_Pop"), {"restPopEnabled"}, Where::Target,
         {{"restPopEnabled@", "false"}, {"distancePopEnabled@", "false"}, {"posturePopEnabled@", "false"},
          {"attentionPopEnabled@", "false"}, {"fatiguePopEnabled@", "false"}},
         {"Switch/Clicked Popup@=Off"}},
        {"checkBox_Voice", click("checkBox_Voice"), {"restVoiceEnabled"}, Where::Target,
         {{"restVoiceEnabled@", "false"}, {"distanceVoiceEnabled@", "false"}, {"postureVoiceEnabled@", "false"},
          {"attentionVoiceEnabled@", "false"}, {"fatigueVoiceEnabled@", "false"}},
         {"Switch/Clicked VoiceRemind@=Off"}},
        {"comboBox_workTime", choose("comboBox_workTime", 3), {"workTimeDuration"}, Where::Target,
         {{"workTimeDuration@", minutes}}, {"ComboBox/Changed WorkTimeDuration@=" + minutes.toStdString()}},
        {"comboBox_distance", choose("comboBox_distance", 4), {"distanceThreshold"}, Where::Target,
         {{"distanceThreshold@", "50"}}, {"ComboBox/Changed DistanceThreshold@=50"}},
        level("btnPostureLevelHigh", "postureLevel", "10", "PostureLevel"),
        level("btnAttentionLevelMiddle", "attentionLevel", "10", "AttentionLevel"),
        level("btnFatigueLevelLow", "fatigueLevel", "8", "FatigueLevel"),
        {"comboBox_CameraPeriod", choose("comboBox_CameraPeriod", 1), {}, Where::Nowhere,
         {{"cameraCapturePeriod", "30000"}}, {"ComboBox/Changed cameraCapturePeriod_Adult=30000"}},
    };
    // clang-format on
}

// QString::replace swaps every '@', so "restPopEnabled@" becomes "restPopEnabled_Child" in child
// mode.
QString withSuffix(QString text, bool adult) { return text.replace('@', adult ? "_Adult" : "_Child"); }

struct Mode {
    bool adult;
    bool snoozed;
};
// googletest calls PrintTo to show the parameter in failure messages, e.g. "child, snoozed".
void PrintTo(const Mode& mode, std::ostream* os) {
    *os << (mode.adult ? "adult" : "child") << (mode.snoozed ? ", snoozed" : "");
}

// Each of the four Mode values runs every row of editRows in one test.
class SettingPageEdits : public SettingsTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(SettingPageEdits, EveryControl) {
    const auto [adult, snoozed] = GetParam();
    // Every row rebuilds both profiles, the mode and the page, so what one row changes cannot
    // reach the next.
    for (const EditRow& row : editRows(adult)) {
        SCOPED_TRACE(row.control);
        settings().adultSettings = startProfile(true);
        settings().childSettings = startProfile(false);
        // The snooze starts unset and is begun below only for snoozed modes, after the page has
        // read the profile.
        settings().snoozeInForce = false;
        settings().adultMode = adult;
        // selectActiveSettings is called after the profiles and the mode are set, so the active
        // set follows the mode chosen for this run.
        settings().selectActiveSettings();
        SettingPage page;
        page.refreshFromSettings();
        // The snooze begins after the refresh, so the page shows the profile first. The store and
        // events are cleared afterwards, so anything the snooze writes or sends is not counted as
        // part of the edit.
        if (snoozed) senzo::testing::beginSnooze(page);
        clearStore();
        clearRecordedEvents();
        // Copies taken after the setup and before the act, so each comparison sees only the act's
        // changes.
        const FeatureSettings activeBefore = settings().activeSettings;
        const FeatureSettings profileBefore = adult ? settings().adultSettings : settings().childSettings;
        // The snoozed variant must stay unchanged in both modes: an edit goes to the profile even
        // while a snooze is active.
        const FeatureSettings variantBefore = adult ? settings().adultSnoozedSettings : settings().childSnoozedSettings;

        row.act(page);

        // References are read after the act, so they show the values as the act left them.
        const FeatureSettings& profile = adult ? settings().adultSettings : settings().childSettings;
        const FeatureSettings& variant = adult ? settings().adultSnoozedSettings : settings().childSnoozedSettings;
        EXPECT_EQ(changedFields(activeBefore, settings().activeSettings), row.fields);
        QStringList inProfile;
        // Nowhere leaves the expected profile change empty.
        if (row.where != Where::Nowhere) inProfile = row.fields;
        EXPECT_EQ(changedFields(profileBefore, profile), inProfile) << "profile";
        EXPECT_EQ(changedFields(variantBefore, variant), QStringList()) << "snoozed variant";

        Values stored;
        const QVariantMap values = storedValues();
        // toString turns a stored bool true into "true" and an int into its digits, matching the
        // text the rows hold.
        for (auto it = values.begin(); it != values.end(); ++it) stored[it.key()] = it.value().toString();
        Values expected;
        for (const auto& [key, value] : row.keys) expected[withSuffix(key, adult)] = value;
        // Comparing whole maps checks both that every expected key is written and that no other
        // key is.
        EXPECT_EQ(stored, expected);

        std::vector<std::string> events;
        for (const std::string& e : row.events)
            events.push_back(withSuffix(QString::fromStdString(e), adult).toStdString());
        // Order matters: the events must arrive in the row's order and no others may be recorded.
        EXPECT_EQ(recordedEvents(), events);
    }
}

// The four combinations of mode and snooze.
INSTANTIATE_TEST_SUITE_P(Modes, SettingPageEdits,
                         ::testing::Values(Mode{true, false}, Mode{false, false}, Mode{true, true}, Mode{false, true}),
                         [](const auto& info) {
                             // Test names such as "AdultSnoozed" or "ChildNormal" come from the
                             // parameter, one per combination.
                             return std::string(info.param.adult ? "Adult" : "Child") +
                                    (info.param.snoozed ? "Snoozed" : "Normal");
                         });

}  // namespace
