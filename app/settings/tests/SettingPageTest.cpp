// The settings page beyond single edits: refresh, mode change, camera consent and the camera
// signals, requests of other parts, the master switch, snoozes, failure state, keys and the
// auto-start step of the first refresh.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "settingstesting/PageSnooze.h"
#include "engine/CameraManager.h"
#include "SettingsTestSupport.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/DistanceOptions.h"
#include "enginetesting/EngineFakes.h"
#include "engine/DistanceSenzo.h"
#include "engine/TimeSenzo.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "platform/AutoStart.h"
#include "settings/SettingPage.h"
#include "settings/SystemSwitches.h"
#include "testing/ModalDialogAnswerer.h"

namespace {

using senzo::testing::ModalDialogAnswerer;

// Each test starts from both defaults with rest voice on, through SettingsTest's shared settings,
// store and event record.
class SettingPageTest : public SettingsTest {
protected:
    void SetUp() override {
        // The base setup runs first, so the profile values set here sit on top of whatever it
        // prepared.
        SettingsTest::SetUp();
        settings().adultSettings = FeatureSettings::adultDefaults();
        settings().adultSettings.restVoiceEnabled = true;  // both boxes checked: a switch leaves them alone
        settings().childSettings = FeatureSettings::childDefaults();
        // The active set takes the profile of the current mode before any page reads it.
        settings().selectActiveSettings();
    }
    template <typename T = QAbstractButton>
    T* child(const char* name) {
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    bool checked(const char* name) { return child(name)->isChecked(); }
    // A fresh page with the current settings on its controls; the log and records start empty.
    void openPage() {
        // The log is attached after the refresh, and the store and events are cleared after it, so
        // a test sees only what its own actions cause.
        page = std::make_unique<SettingPage>();
        page->refreshFromSettings();
        log = std::make_unique<SignalLog>(*page);
        clearStore();
        clearRecordedEvents();
    }
    // A key that is absent reads as an empty string, which the consent checks rely on when nothing
    // was written.
    QString stored(const char* key) { return storedValues().value(key).toString(); }

    FakeClock clock;  // for the pages handed it
    std::unique_ptr<SettingPage> page;
    std::unique_ptr<SignalLog> log;
};

// Counting starts at methodOffset, so only methods declared by SettingPage itself count, not those
// inherited from its Qt bases.
TEST_F(SettingPageTest, DeclaresThirteenSignalsAndTwentyThreeSlots) {
    const QMetaObject& meta = SettingPage::staticMetaObject;
    int signalCount = 0, slotCount = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        // The bool comparison adds 0 or 1.
        signalCount += meta.method(i).methodType() == QMetaMethod::Signal;
        slotCount += meta.method(i).methodType() == QMetaMethod::Slot;
    }
    EXPECT_EQ(signalCount, 13);
    EXPECT_EQ(slotCount, 23);
}

// The active set is edited directly, without going through a profile, to show that the refresh
// reads the active set.
TEST_F(SettingPageTest, RefreshShowsTheActiveSetWithoutRunningTheControls) {
    settings().activeSettings.workTimeDuration = 120;
    settings().activeSettings.distanceThreshold = 45;
    settings().activeSettings.restLockEnabled = true;
    settings().activeSettings.attentionLevel = 8;
    page = std::make_unique<SettingPage>();
    // Unlike openPage, the log is attached before the refresh, so the refresh's own feature
    // signals are recorded.
    log = std::make_unique<SignalLog>(*page);
    page->refreshFromSettings();

    // One signal per feature carrying its state. Adult defaults leave attention off. The refresh
    // sends no telemetry and writes nothing to the store.
    EXPECT_EQ(log->entries(),
              QStringList({"time(true)", "distance(true)", "posture(true)", "fatigue(true)", "attention(false)"}));
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_TRUE(storedValues().isEmpty());
    EXPECT_TRUE(checked("switchRest") && checked("switchDistance") && checked("switchPosture") &&
                checked("switchFatigue"));
    EXPECT_FALSE(checked("switchAttention"));
    EXPECT_TRUE(checked("checkBox_Pop"));
    EXPECT_TRUE(checked("checkBox_Voice"));
    EXPECT_TRUE(checked("checkBox_restLock"));
    EXPECT_TRUE(checked("btnPostureLevelMiddle"));
    EXPECT_TRUE(checked("btnAttentionLevelHigh"));
    EXPECT_TRUE(checked("btnFatigueLevelMiddle"));
    // Index 0 is the adult entry; ModeComboSwitchesProfile selects child with index 1.
    EXPECT_EQ(child<QComboBox>("comboBox_mode")->currentIndex(), 0);
    auto* work = child<QComboBox>("comboBox_workTime");
    ASSERT_EQ(work->count(), 4);
    EXPECT_EQ(work->itemText(0), "30min");
    // 120 minutes are shown as "2hr".
    EXPECT_EQ(work->currentText(), "2hr");
    auto* distance = child<QComboBox>("comboBox_distance");
    ASSERT_EQ(distance->count(), 5);
    EXPECT_EQ(distance->itemText(0), "30cm");
    EXPECT_EQ(distance->currentText(), "45cm");
    // The attention level label is disabled because attention is off. The rest label follows rest,
    // which is on.
    EXPECT_FALSE(child<QLabel>("labelAttentionLevel")->isEnabled());
    EXPECT_TRUE(child<QLabel>("labelRestTime")->isEnabled());
}

TEST_F(SettingPageTest, RefreshEdgeCases) {
    // A threshold that is not an option is shown as its own entry, in order; a level outside the
    // table moves no button; a pop-up field of fatigue alone does not check the pop-up box.
    settings().activeSettings.distanceThreshold = 33;
    // 25 matches no level button.
    settings().activeSettings.postureLevel = 25;
    // Only fatigue keeps its pop-up on, and that alone is not enough to check the box.
    settings().activeSettings.restPopEnabled = settings().activeSettings.distancePopEnabled =
        settings().activeSettings.posturePopEnabled = false;
    settings().activeSettings.attentionPopEnabled = false;
    settings().activeSettings.fatiguePopEnabled = true;
    openPage();
    // Five options plus the extra 33 make six. The extra entry sits in sorted position at index 1,
    // right after 30cm.
    EXPECT_EQ(child<QComboBox>("comboBox_distance")->count(), 6);
    EXPECT_EQ(child<QComboBox>("comboBox_distance")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>("comboBox_distance")->currentText(), "33cm");
    EXPECT_FALSE(checked("btnPostureLevelLow") || checked("btnPostureLevelMiddle") || checked("btnPostureLevelHigh"));
    EXPECT_FALSE(checked("checkBox_Pop"));

    // One large screen adds 50 to 90: "50cm" is listed once and a stored 50 selects it.
    SettingPage::setDistanceOptionsSourceForTesting([] {
        return recommendedDistanceOptions(ScreenMetrics{1, 3840, 2160, 96.0, 96.0}, std::string());
    });
    settings().activeSettings.distanceThreshold = 50;
    openPage();
    auto* distance = child<QComboBox>("comboBox_distance");
    // Nine entries and one "50cm": the stored 50 matches an existing option, so no extra entry is
    // added.
    ASSERT_EQ(distance->count(), 9);
    EXPECT_EQ(distance->findText("50cm"), 4);
    EXPECT_EQ(distance->currentIndex(), 4);
    // Moving away and back makes the second setCurrentIndex a real change, so the page handles the
    // selection of "50cm" and keeps 50.
    distance->setCurrentIndex(5);
    distance->setCurrentIndex(4);
    EXPECT_EQ(settings().activeSettings.distanceThreshold, 50);
}

// What the page shows is what the reminders use, also with a file from another screen or edited by
// hand: 60 cm kept from a large screen is an entry of its own on a 1366 x 768 one and the distance
// reminder comes below 60 cm; a value no list holds reads as its default, on the page and in the
// watchers. Showing the page writes nothing, so going back to the large screen keeps 60 cm.
TEST_F(SettingPageTest, ThePageShowsTheValuesTheRemindersUse) {
    // One row writes one key by hand and states what the page must show and what the watchers must
    // act on.
    struct Row {
        const char* key;
        const char* text;
        const char* distanceShown;
        int thresholdCm;
        const char* workTimeShown;
        int breakMinutes;
        const char* postureButton;
    };
    // In the rows, "-5" and the very large work time match no list and read as the defaults 40 cm
    // and 1 hour. A posture level of 25 shows the middle button.
    const Row rows[] = {
        {"distanceThreshold_Adult", "60", "60cm", 60, "1hr", 60, "btnPostureLevelMiddle"},
        {"distanceThreshold_Adult", "-5", "40cm", 40, "1hr", 60, "btnPostureLevelMiddle"},
        {"workTimeDuration_Adult", "1215752191", "40cm", 40, "1hr", 60, "btnPostureLevelMiddle"},
        {"workTimeDuration_Adult", "120", "40cm", 40, "2hr", 120, "btnPostureLevelMiddle"},
        {"postureLevel_Adult", "25", "40cm", 40, "1hr", 60, "btnPostureLevelMiddle"},
        {"postureLevel_Adult", "10", "40cm", 40, "1hr", 60, "btnPostureLevelHigh"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.text);
        // Clears what an earlier row loaded, so load reads this row's file alone.
        resetProcessValuesForTesting();
        settings().cameraEnabled = true;
        clearStore();
        // Written straight into the store under the adult key, before load reads it.
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(r.key, QString::fromLatin1(r.text));
        settings().adultMode = true;
        settings().load(QDate(2026, 3, 7));
        page = std::make_unique<SettingPage>();
        page->refreshFromSettings();

        EXPECT_EQ(child<QComboBox>("comboBox_distance")->currentText(), r.distanceShown);
        EXPECT_EQ(child<QComboBox>("comboBox_workTime")->currentText(), r.workTimeShown);
        EXPECT_TRUE(checked(r.postureButton));
        // The store still holds only the hand-written key, so neither load nor the refresh wrote a
        // corrected value back.
        EXPECT_EQ(storedValues(), (QVariantMap{{r.key, QString::fromLatin1(r.text)}}));

        FakeClock watcherClock;
        RecordingSinks sinks;
        DistanceSenzo distance{sinks, sinks, watcherClock};
        // At the threshold nothing comes; below it for the watcher's time the reminder does.
        for (int second = 0; second <= 2 * DistanceSenzo::kTooCloseSeconds + 1; ++second) {
            // The fake clock counts milliseconds, one reading per second.
            watcherClock.advanceTo(second * 1000LL);
            // For seconds 0 to kTooCloseSeconds the reading equals the threshold. For the next
            // kTooCloseSeconds + 1 seconds it is 1 cm below, which must produce exactly one
            // reminder.
            distance.check(second <= DistanceSenzo::kTooCloseSeconds ? r.thresholdCm : r.thresholdCm - 1);
        }
        const Events events = sinks.take();
        EXPECT_EQ(std::count(events.begin(), events.end(), "show Distance"), 1);
        TimeSenzo rest{sinks, sinks};
        // Half the break time, e.g. 30 of 60 minutes, produces nothing.
        rest.check(r.breakMinutes / 2);
        EXPECT_TRUE(sinks.take().empty());
        rest.check(r.breakMinutes);
        // At the full break time the rest reminder is made and shown with the minutes, e.g. "show
        // Rest 120".
        EXPECT_EQ(sinks.take(), (Events{"make Rest", "show Rest " + std::to_string(r.breakMinutes)}));
    }

    // The entry of its own is chosen like any other: away and back.
    auto* distance = child<QComboBox>("comboBox_distance");
    // Both the active set and the profile hold 60 before the refresh, so the page uses the kept
    // value as its own extra entry.
    settings().activeSettings.distanceThreshold = settings().adultSettings.distanceThreshold = 60;
    page->refreshFromSettings();
    distance->setCurrentIndex(distance->findText("40cm"));
    // Choosing the extra entry again both sets the field and writes the key.
    distance->setCurrentIndex(distance->findText("60cm"));
    EXPECT_EQ(settings().activeSettings.distanceThreshold, 60);
    EXPECT_EQ(storedValues().value("distanceThreshold_Adult").toInt(), 60);
}

TEST_F(SettingPageTest, ModeComboSwitchesProfileAndReportsAfterTheRefresh) {
    // The child profile's 40 minutes appear only after the switch, and in the child list, which
    // starts at 20min.
    settings().childSettings.workTimeDuration = 40;
    openPage();
    child<QComboBox>("comboBox_mode")->setCurrentIndex(1);
    EXPECT_FALSE(settings().adultMode);
    // After the switch the active set equals the child profile, field for field.
    EXPECT_EQ(settings().activeSettings, settings().childSettings);
    EXPECT_EQ(stored("adultMode"), "false");
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"Switch/Clicked AdultMode=Off"}));
    auto* work = child<QComboBox>("comboBox_workTime");
    EXPECT_EQ(work->itemText(0), "20min");
    EXPECT_EQ(work->currentText(), "40min");
    // sigChangMode comes last, after the refresh's five feature signals. The child defaults have
    // attention on.
    EXPECT_EQ(log->entries(), QStringList({"time(true)", "distance(true)", "posture(true)", "fatigue(true)",
                                           "attention(true)", "sigChangMode"}));

    // Other indexes change nothing; setAdultMode reports even when the mode stays.
    log->clear();
    clearRecordedEvents();
    clearStore();
    // Only indexes 0 and 1 select a mode; 2 and -1 emit, send and write nothing.
    page->onComboxModeIndexChanged(2);
    page->onComboxModeIndexChanged(-1);
    EXPECT_TRUE(log->entries().isEmpty());
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_TRUE(storedValues().isEmpty());
    // Already in child mode: the telemetry is still sent, but the mode signal is not emitted.
    page->setAdultMode(false);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"Switch/Clicked AdultMode=Off"}));
    EXPECT_FALSE(log->entries().contains("sigChangMode"));

    // While snoozed the mode combo still writes its key; the active set is the snoozed variant.
    senzo::testing::beginSnooze(*page);
    clearStore();
    child<QComboBox>("comboBox_mode")->setCurrentIndex(0);
    // With a snooze in force, the active set switches to the new mode's snoozed variant, not to
    // its profile.
    EXPECT_EQ(settings().activeSettings, settings().adultSnoozedSettings);
    EXPECT_EQ(stored("adultMode"), "true");
}

TEST_F(SettingPageTest, TrayTextFollowsOnlyPostureAndAttentionAfterTheirTelemetry) {
    openPage();
    std::size_t eventsAtTrayText = 0;
    // Records how many events existed when the tray signal fired, to show that telemetry comes
    // before the tray text.
    QObject::connect(page.get(), &SettingPage::sigChangeTrayText, [&] { eventsAtTrayText = recordedEvents().size(); });
    const std::pair<const char*, bool> switches[] = {{"switchRest", false},
                                                     {"switchDistance", false},
                                                     {"switchPosture", true},
                                                     {"switchAttention", true},
                                                     {"switchFatigue", false}};
    // The switches are clicked one after another without reopening the page, each from the state
    // openPage set.
    for (const auto& [name, tray] : switches) {
        SCOPED_TRACE(name);
        log->clear();
        clearRecordedEvents();
        eventsAtTrayText = 0;
        child(name)->click();
        // Only posture and attention emit the tray signal, and when they do it is the last entry.
        EXPECT_EQ(log->entries().endsWith("sigChangeTrayText"), tray);
        EXPECT_EQ(log->entries().count("sigChangeTrayText"), tray ? 1 : 0);
        if (tray) {
            // Exactly one event, the switch's own, was recorded before the tray signal.
            EXPECT_EQ(eventsAtTrayText, 1u);
        }
    }
}

TEST_F(SettingPageTest, TheLastCameraFeatureOffClosesTheCamera) {
    // With posture and fatigue off and attention off by default, distance is the last camera
    // feature still on.
    settings().adultSettings.postureCalculateEnabled = settings().adultSettings.fatigueCalculateEnabled = false;
    settings().selectActiveSettings();
    openPage();
    // Rest does not use the camera, so turning it off while distance is still on does not close
    // the camera.
    child("switchRest")->click();  // a camera feature is still on
    EXPECT_FALSE(log->entries().contains("sigCloseCamera"));
    log->clear();
    child("switchDistance")->click();
    // The camera is closed right after distance turns off, before the attention and fatigue
    // signals.
    EXPECT_EQ(log->entries(), QStringList({"distance(false)", "sigCloseCamera", "attention(false)", "fatigue(false)"}));
}

TEST_F(SettingPageTest, ConsentStoredAndCameraStoppedReopensWithoutADialog) {
    // The camera is not running, so turning posture on asks for it to be reopened. No dialog
    // appears; the answerer would record any that did.
    gCameraManager.captureState().cameraRunning = false;
    settings().adultSettings.postureCalculateEnabled = false;
    settings().selectActiveSettings();
    openPage();
    ModalDialogAnswerer answerer;
    child("switchPosture")->click();
    EXPECT_EQ(log->entries().count("sigReOpenCamera"), 1);
    EXPECT_TRUE(answerer.answered().isEmpty());
    EXPECT_TRUE(answerer.unexpected().isEmpty());
}

TEST_F(SettingPageTest, AcceptedConsentOpensTheCamera) {
    settings().cameraEnabled = false;
    gCameraManager.captureState().cameraRunning = false;
    settings().adultSettings.distanceCalculateEnabled = false;
    settings().selectActiveSettings();
    openPage();
    ModalDialogAnswerer answerer;
    // The one queued answer accepts the consent dialog. Any other dialog would end up in
    // unexpected().
    answerer.answerNext("RequestAuthorityWgt", QDialog::Accepted);
    child("switchDistance")->click();
    EXPECT_EQ(answerer.answered(), QStringList({"RequestAuthorityWgt"}));
    // Opening comes before reopening, and both come before the distance signal.
    EXPECT_EQ(log->entries().mid(0, 3), QStringList({"sigOpenCamera", "sigReOpenCamera", "distance(true)"}));
    EXPECT_TRUE(settings().cameraEnabled);
    EXPECT_EQ(stored("cameraEnabled"), "true");
    EXPECT_EQ(stored("distanceCalculateEnabled_Adult"), "true");
    EXPECT_TRUE(checked("switchDistance"));
}

// Answers the consent dialog with "later" and the information dialog with OK, keeping its text.
void refuseConsent(ModalDialogAnswerer& answerer, QString& info) {
    answerer.answerNext("RequestAuthorityWgt", QDialog::Rejected);
    // The label is read before OK is clicked, because clicking closes the dialog.
    answerer.answerNext("InfomationWgt", [&info](QDialog& d) {
        info = d.findChild<QLabel*>("labelInfo")->text();
        d.findChild<QAbstractButton*>("btnOK")->click();
    });
}

TEST_F(SettingPageTest, RefusedConsentLeavesTheFeatureOff) {
    // The same refusal through the user's click and through a request from another part.
    for (const bool fromOutside : {false, true}) {
        SCOPED_TRACE(fromOutside ? "onSigEnableDistance(true)" : "a click");
        settings().cameraEnabled = false;
        settings().adultSettings.distanceCalculateEnabled = false;
        settings().selectActiveSettings();
        openPage();
        ModalDialogAnswerer answerer;
        QString info;
        refuseConsent(answerer, info);
        if (fromOutside)
            page->onSigEnableDistance(true);
        else
            child("switchDistance")->click();

        EXPECT_EQ(info, "You cannot use this feature without turning on the camera.");
        EXPECT_FALSE(checked("switchDistance"));
        EXPECT_FALSE(settings().activeSettings.distanceCalculateEnabled);
        EXPECT_EQ(stored("distanceCalculateEnabled_Adult"), "false");
        EXPECT_EQ(stored("cameraEnabled"), "false");
        QStringList distanceSignals = log->entries().filter("distance(");
        // Distance may be signalled more than once; what counts is that the last signal leaves it
        // off.
        EXPECT_EQ(distanceSignals.last(), "distance(false)");
        EXPECT_FALSE(log->entries().contains("sigOpenCamera"));
        // The refused slot still reports the request after the nested switch-off.
        EXPECT_EQ(recordedEvents(), std::vector<std::string>({"Switch/Clicked DistanceRemind_Adult=Off",
                                                              "Switch/Clicked DistanceRemind_Adult=On"}));
    }
}

// A snooze turns off the camera switches; rest stays on. Attention is off by default.
TEST_F(SettingPageTest, SnoozeSwitchesTheCameraFeaturesOffWithoutWriting) {
    openPage();
    senzo::testing::beginSnooze(*page);
    for (const char* name : {"switchDistance", "switchPosture", "switchFatigue"}) EXPECT_FALSE(checked(name)) << name;
    EXPECT_TRUE(checked("switchRest"));
    EXPECT_FALSE(settings().activeSettings.distanceCalculateEnabled ||
                 settings().activeSettings.postureCalculateEnabled ||
                 settings().activeSettings.fatigueCalculateEnabled);
    // The profile keeps the camera features on, so they can come back when the snooze ends.
    EXPECT_TRUE(settings().adultSettings.distanceCalculateEnabled && settings().adultSettings.postureCalculateEnabled);
    EXPECT_TRUE(storedValues().isEmpty());
    EXPECT_TRUE(recordedEvents().empty()) << "nobody switched anything";
    // The camera is closed exactly once.
    EXPECT_EQ(log->entries().count("sigCloseCamera"), 1);

    // Edits during the snooze are the user's: stored, and in force when it ends, also for the
    // features it holds.
    child("checkBox_Pop")->click();
    // The pop-up edit reaches both the active set and the profile, including distance, which the
    // snooze holds off.
    EXPECT_FALSE(settings().activeSettings.restPopEnabled);
    EXPECT_FALSE(settings().adultSettings.restPopEnabled || settings().adultSettings.distancePopEnabled);
    EXPECT_EQ(stored("distancePopEnabled_Adult"), "false");
    log->clear();
    // When the snooze ends, the active set is the profile again: distance is back on and the
    // pop-up stays off.
    senzo::testing::endSnooze(*page);
    EXPECT_EQ(settings().activeSettings, settings().adultSettings);
    EXPECT_TRUE(checked("switchDistance"));
    EXPECT_FALSE(checked("checkBox_Pop"));
    EXPECT_FALSE(log->entries().contains("sigCloseCamera"));
}

TEST_F(SettingPageTest, MasterSwitchSavesAndRestores) {
    // Attention and fatigue off leave rest, distance and posture as the switches the master switch
    // turns off.
    settings().adultSettings.attentionCalculateEnabled = false;
    settings().adultSettings.fatigueCalculateEnabled = false;
    settings().selectActiveSettings();
    openPage();
    // The master switch turns off each switch that is on, writes its key and sends one event for
    // each: three of each here. Closing the camera is the last thing it does.
    page->ChangeCamera(false);
    for (const char* name : {"switchRest", "switchDistance", "switchPosture"}) EXPECT_FALSE(checked(name)) << name;
    EXPECT_EQ(log->entries().last(), "sigCloseCamera");
    for (const char* key :
         {"restCalculateEnabled_Adult", "distanceCalculateEnabled_Adult", "postureCalculateEnabled_Adult"})
        EXPECT_EQ(stored(key), "false") << key;
    EXPECT_EQ(recordedEvents().size(), 3u);

    // With every switch off a second switch-off saves and emits nothing.
    log->clear();
    clearRecordedEvents();
    clearStore();
    page->ChangeCamera(false);
    EXPECT_TRUE(log->entries().isEmpty());
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_TRUE(storedValues().isEmpty());

    // Switching on brings back the three switches turned off before, not the two that were already
    // off, and opens the camera last.
    page->ChangeCamera(true);
    EXPECT_TRUE(checked("switchRest") && checked("switchDistance") && checked("switchPosture"));
    EXPECT_FALSE(checked("switchAttention") || checked("switchFatigue"));
    EXPECT_EQ(log->entries().last(), "sigOpenCamera");
}

// Whatever refreshes the page while the master switch is off (the end of a snooze, a mode change,
// the companion's adult-mode command) must not replace what master-on brings back.
TEST_F(SettingPageTest, MasterSwitchOnRestoresTheFeaturesAfterRefreshesInBetween) {
    // Each row refreshes the page between master off and master on in a different way.
    struct Row {
        const char* between;
        std::function<void(SettingPage&)> refresh;
    };
    const Row rows[] = {
        {"a snooze",
         [](SettingPage& p) {
             senzo::testing::beginSnooze(p);
             senzo::testing::endSnooze(p);
         }},
        {"child mode and back",
         [](SettingPage& p) {
             p.setAdultMode(false);
             p.setAdultMode(true);
         }},
        {"adult-mode command", [](SettingPage& p) { p.setAdultMode(true); }},
    };
    // The adult defaults turn on these four switches, not attention.
    const char* const onByDefault[] = {"switchRest", "switchDistance", "switchPosture", "switchFatigue"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.between);
        settings().adultSettings = FeatureSettings::adultDefaults();
        settings().childSettings = FeatureSettings::childDefaults();
        settings().selectActiveSettings();
        openPage();
        for (const char* name : onByDefault) ASSERT_TRUE(checked(name)) << name;
        page->ChangeCamera(false);
        // The refresh happens while the master switch is off; master on must still restore the
        // four switches and write them as true.
        row.refresh(*page);
        page->ChangeCamera(true);
        for (const char* name : onByDefault) EXPECT_TRUE(checked(name)) << name;
        EXPECT_FALSE(checked("switchAttention"));
        for (const char* key : {"restCalculateEnabled_Adult", "distanceCalculateEnabled_Adult",
                                "postureCalculateEnabled_Adult", "fatigueCalculateEnabled_Adult"})
            EXPECT_EQ(stored(key), "true") << key;
        EXPECT_TRUE(settings().adultSettings.distanceCalculateEnabled &&
                    settings().adultSettings.postureCalculateEnabled &&
                    settings().adultSettings.fatigueCalculateEnabled);
    }
}

TEST_F(SettingPageTest, MasterSwitchOnWithRefusedConsentOpensNothing) {
    openPage();
    page->ChangeCamera(false);
    settings().cameraEnabled = false;
    log->clear();
    ModalDialogAnswerer answerer;
    QString info;
    refuseConsent(answerer, info);  // distance asks, for posture and fatigue too
    page->ChangeCamera(true);
    // Both queued answers were used: the consent was asked once for distance, posture and fatigue
    // together, and the information dialog was shown once.
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_TRUE(answerer.unexpected().isEmpty());
    EXPECT_TRUE(checked("switchRest"));
    EXPECT_FALSE(checked("switchDistance") || checked("switchPosture") || checked("switchFatigue"));
    EXPECT_FALSE(log->entries().contains("sigOpenCamera"));

    // Now only rest is on, so turning off saves rest alone.
    page->ChangeCamera(false);
    answerer.answerNext("RequestAuthorityWgt", QDialog::Accepted);
    log->clear();
    page->ChangeCamera(true);  // restores the saved state: rest alone
    EXPECT_FALSE(log->entries().contains("sigOpenCamera"));
    // Turning back on restores only rest, which needs no camera, so the queued consent answer is
    // never used.
    EXPECT_EQ(answerer.pending(), 1);
}

// Every road of the page that can open the camera passes the camera manager's one gate. With the
// consent stored nothing is asked and no switch changes. Without it the question comes once for
// the whole action (Start with three camera features held too), "Later" is explained once, is
// stored, and leaves every camera feature off on the page and in the file (the page shows what
// runs), and the camera is not asked to open; "Agree" is stored and opens it.
TEST_F(SettingPageTest, EveryRoadToTheCameraAsksOnceWithoutConsentAndNeverWithIt) {
    // Stored means consent is already in the settings; Agree and Later answer the dialog.
    enum Answer { Stored, Agree, Later };
    // Position i holds the feature's letter when it is on, e.g. "r-p--" turns on rest and posture
    // only.
    const auto setProfile = [](FeatureSettings& profile, const char* shown) {
        profile.restCalculateEnabled = shown[0] == 'r';
        profile.distanceCalculateEnabled = shown[1] == 'd';
        profile.postureCalculateEnabled = shown[2] == 'p';
        profile.attentionCalculateEnabled = shown[3] == 'a';
        profile.fatigueCalculateEnabled = shown[4] == 'f';
    };
    struct Road {
        const char* what;
        const char* adult;  // the profiles at the start, "rdpaf" with a dash for a feature off
        const char* child;
        std::function<void(SettingPage&)> act;
        const char* shownOnConsent;  // the page's switches after it with the consent given
    };
    const Road roads[] = {
        {"the Mode box to a mode with camera features", "r----", "rdpaf",
         [](SettingPage& p) { p.findChild<QComboBox*>("comboBox_mode")->setCurrentIndex(1); }, "rdpaf"},
        {"a switch", "r----", "rdpaf", [](SettingPage& p) { p.findChild<QAbstractButton*>("switchDistance")->click(); },
         "rd---"},
        {"a switch while another shows on", "r-p--", "rdpaf",
         [](SettingPage& p) { p.findChild<QAbstractButton*>("switchDistance")->click(); }, "rdp--"},
        {"the status page's open button", "r----", "rdpaf", [](SettingPage& p) { p.onSigEnableFatigue(true); },
         "r---f"},
        {"Start with three camera features held", "-----", "rdpaf", [](SettingPage& p) { p.ChangeCamera(true); },
         "rdp-f"},
        {"the end of a snooze", "rdp-f", "rdpaf",
         [](SettingPage& p) {
             senzo::testing::beginSnooze(p);
             senzo::testing::endSnooze(p);
         },
         "rdp-f"},
    };
    const char* const switchNames[] = {"switchRest", "switchDistance", "switchPosture", "switchAttention",
                                       "switchFatigue"};
    for (const Road& road : roads) {
        for (const Answer answer : {Stored, Agree, Later}) {
            SCOPED_TRACE(std::string(road.what) + (answer == Stored  ? ", consent stored"
                                                   : answer == Agree ? ", agreed"
                                                                     : ", later"));
            clearStore();
            settings().snoozeInForce = false;
            settings().adultMode = true;
            setProfile(settings().adultSettings, road.adult);
            setProfile(settings().childSettings, road.child);
            settings().selectActiveSettings();
            // Consent is present only in the Stored case; the other two must meet the dialog.
            settings().cameraEnabled = answer == Stored;
            gCameraManager.captureState().cameraRunning = false;
            // road.adult is a const char*, so it is wrapped in a std::string to compare text, not
            // pointers. Only the Start road begins with everything off and a held set.
            if (road.adult == std::string("-----"))  // a pause that held these
                settings().storeHeldSwitches(true, {true, {true, true, true, false, true}});
            openPage();
            ModalDialogAnswerer answerer;
            QString info;
            if (answer == Agree) answerer.answerNext("RequestAuthorityWgt", QDialog::Accepted);
            if (answer == Later) refuseConsent(answerer, info);
            road.act(*page);

            EXPECT_EQ(answerer.answered().count("RequestAuthorityWgt"), answer == Stored ? 0 : 1);
            EXPECT_EQ(answerer.answered().count("InfomationWgt"), answer == Later ? 1 : 0);
            EXPECT_TRUE(answerer.unexpected().isEmpty()) << answerer.unexpected().join(' ').toStdString();
            EXPECT_EQ(answerer.pending(), 0);
            // Stored writes nothing, so the key reads as an empty string. Agree writes "true" and
            // Later "false".
            EXPECT_EQ(stored("cameraEnabled"), answer == Stored ? "" : answer == Agree ? "true" : "false");
            EXPECT_EQ(settings().cameraEnabled, answer != Later);
            QString shown;
            // "rdpaf"[i] supplies the letter for a checked switch, building strings like "rd---".
            for (int i = 0; i < 5; ++i) shown += checked(switchNames[i]) ? "rdpaf"[i] : '-';
            // After Later, only rest can still show on.
            const QString shownAfterLater = QString(road.shownOnConsent).left(1) + "----";
            EXPECT_EQ(shown, answer == Later ? shownAfterLater : QString(road.shownOnConsent));
            EXPECT_EQ(page->isAnyDetectionEnabled(), answer != Later) << "the page shows what runs";
            if (answer == Later) {
                // After Later, the camera features are written off in both profiles, including the
                // child's, which started with all of them on.
                for (const char* key : {"distanceCalculateEnabled_Adult", "postureCalculateEnabled_Adult",
                                        "fatigueCalculateEnabled_Child", "attentionCalculateEnabled_Child"})
                    EXPECT_EQ(stored(key), "false") << key;
            }
            const bool openAsked =
                log->entries().contains("sigOpenCamera") || log->entries().contains("sigReOpenCamera");
            EXPECT_EQ(openAsked, answer != Later) << log->entries().join(' ').toStdString();
        }
    }
}

// What a pause (the tray's master switch) holds and the rest lock kept while the rest switch is off
// outlive the program: after a restart, switching on brings back what it would have in the same
// run, asking for the camera consent only where the same run would have asked. A file without
// them (an older one) brings back nothing, as before.
TEST_F(SettingPageTest, WhatAPauseAndTheRestLockHoldOutliveTheProgram) {
    const auto pause = [](SettingPage& p) { p.ChangeCamera(false); };
    const auto start = [](SettingPage& p) { p.ChangeCamera(true); };
    const auto lockThenRestOff = [](SettingPage& p) {
        // The lock is turned on first, then rest is turned off while the lock is on.
        p.findChild<QAbstractButton*>("checkBox_restLock")->click();
        p.findChild<QAbstractButton*>("switchRest")->click();
    };
    const auto restOn = [](SettingPage& p) { p.findChild<QAbstractButton*>("switchRest")->click(); };
    // Removes every key starting with masterOff or saved, so the file looks like one that never
    // stored what a pause or the rest lock held.
    const auto dropHeldKeys = [] {
        QSettings file(SettingKeys::kOrganisation, SettingKeys::kApplication);
        for (const QString& key : file.allKeys())
            if (key.startsWith("masterOff") || key.startsWith("saved")) file.remove(key);
    };
    struct Row {
        const char* what;
        bool adult;
        bool consentAtRestart;
        std::function<void(SettingPage&)> firstRun;
        std::function<void()> betweenRuns;
        std::function<void(SettingPage&)> secondRun;
        QString switches;  // "rdpaf", a dash for a switch off
        bool lock;
        bool cameraOpened;
        int consentAsks;  // each accepted
    };
    const Row rows[] = {
        {"adult: pause, restart, start", true, true, pause, [] {}, start, "rdp-f", false, true, 0},
        {"child: pause, restart, start", false, true, pause, [] {}, start, "rdpaf", false, true, 0},
        {"consent withdrawn meanwhile: asked once", true, false, pause, [] {}, start, "rdp-f", false, true, 1},
        {"the lock through a pause", true, true,
         [](SettingPage& p) {
             p.findChild<QAbstractButton*>("checkBox_restLock")->click();
             p.ChangeCamera(false);
         },
         [] {}, start, "rdp-f", true, true, 0},
        {"the lock with its break reminder", true, true, lockThenRestOff, [] {}, restOn, "rdp-f", true, false, 0},
        {"child's lock", false, true, lockThenRestOff, [] {}, restOn, "rdpaf", true, false, 0},
        {"an older file: nothing comes back", true, true, pause, dropHeldKeys, start, "-----", false, false, 0},
        {"an older file: no lock", true, true, lockThenRestOff, dropHeldKeys, restOn, "rdp-f", false, false, 0},
    };
    const char* const switchNames[] = {"switchRest", "switchDistance", "switchPosture", "switchAttention",
                                       "switchFatigue"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearStore();
        resetProcessValuesForTesting();
        // Autostart is off, so the first refresh of each run leaves the autostart entry alone, see
        // FirstRefreshAppliesTheStoredAutoStart.
        settings().autoStartEnabled = false;
        settings().adultMode = r.adult;
        settings().cameraEnabled = true;
        settings().selectActiveSettings();
        // Writes the starting settings, so the second run's load finds them together with what the
        // first run stored.
        settings().save();  // what the first run finds in its file
        page = std::make_unique<SettingPage>();
        page->refreshFromSettings();
        r.firstRun(*page);

        // Destroying the page stands for the program ending; anything not yet in the store is
        // lost.
        page.reset();  // the program ends
        // Taking consent back between runs makes the second run ask for it once.
        if (!r.consentAtRestart) settings().storeSwitch(SettingKeys::cameraEnabled, false);
        r.betweenRuns();
        resetProcessValuesForTesting();
        // Process values are reset first, so the second run reads only the file.
        settings().load(QDate::currentDate());
        page = std::make_unique<SettingPage>();
        page->refreshFromSettings();
        // The log starts after the refresh, so only the second run's actions are recorded.
        log = std::make_unique<SignalLog>(*page);
        ModalDialogAnswerer answerer;
        for (int i = 0; i < r.consentAsks; ++i) answerer.answerNext("RequestAuthorityWgt", QDialog::Accepted);
        r.secondRun(*page);

        QString switches;
        // The same letter string as in the camera test, e.g. "rdp-f" with adult attention off.
        for (int i = 0; i < 5; ++i) switches += checked(switchNames[i]) ? "rdpaf"[i] : '-';
        EXPECT_EQ(switches, r.switches);
        EXPECT_EQ(checked("checkBox_restLock"), r.lock);
        EXPECT_EQ(settings().activeSettings.restLockEnabled, r.lock);
        EXPECT_EQ(log->entries().contains("sigOpenCamera"), r.cameraOpened) << log->entries().join(' ').toStdString();
        EXPECT_EQ(answerer.answered().size(), r.consentAsks);
        EXPECT_TRUE(answerer.unexpected().isEmpty()) << answerer.unexpected().join(' ').toStdString();
    }
}

TEST_F(SettingPageTest, RequestsOfOtherParts) {
    openPage();
    // An unchanged switch runs no slot, yet the active field follows the request.
    settings().activeSettings.attentionCalculateEnabled = true;
    // The switch is already off, so no slot runs and no event is sent, yet the active field
    // follows the request.
    page->onSigEnableAttention(false);
    EXPECT_FALSE(settings().activeSettings.attentionCalculateEnabled);
    EXPECT_TRUE(recordedEvents().empty());

    // The companion's direct call applies, writes and reports but leaves the switch.
    page->onSwitchAttentionToggled(true);
    EXPECT_FALSE(checked("switchAttention"));
    EXPECT_TRUE(settings().activeSettings.attentionCalculateEnabled);
    EXPECT_EQ(stored("attentionCalculateEnabled_Adult"), "true");
    EXPECT_EQ(recordedEvents().back(), "Switch/Clicked AttentionRemind_Adult=On");

    clearRecordedEvents();
    // Rest is already on, so this is not a change and sends nothing.
    page->setRestSwitchChecked(true);
    EXPECT_TRUE(recordedEvents().empty());
    page->setRestSwitchChecked(false);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"Switch/Clicked RestRemind_Adult=Off"}));

    // The tray's reminder switch: pop-up box first, then voice.
    ASSERT_TRUE(checked("checkBox_Pop") && checked("checkBox_Voice"));
    clearRecordedEvents();
    page->onBtnRemindClicked(false);
    EXPECT_FALSE(checked("checkBox_Pop") || checked("checkBox_Voice"));
    EXPECT_EQ(recordedEvents(),
              std::vector<std::string>({"Switch/Clicked Popup_Adult=Off", "Switch/Clicked VoiceRemind_Adult=Off"}));
}

TEST_F(SettingPageTest, PopUpBoxFollowsTheSwitchesThatAreOn) {
    // Posture is off, so the pop-up click does not change its pop-up field.
    settings().adultSettings.postureCalculateEnabled = false;  // its pop-up field stays on
    settings().selectActiveSettings();
    openPage();
    child("checkBox_Pop")->click();
    EXPECT_FALSE(settings().activeSettings.distancePopEnabled || settings().activeSettings.fatiguePopEnabled ||
                 settings().activeSettings.restPopEnabled);
    EXPECT_TRUE(settings().activeSettings.posturePopEnabled);
    // Five pop-up keys are written, one for each feature; posture's stays "true".
    EXPECT_EQ(storedValues().size(), 5);
    EXPECT_EQ(stored("posturePopEnabled_Adult"), "true");
}

// A feature switch sets its own pop-up and voice prompt alone; the form boxes then show what is in
// force, without turning a form on or off for every other feature.
TEST_F(SettingPageTest, AFeatureSwitchLeavesTheOtherFeaturesFormsAlone) {
    // The voice box then starts unchecked, because no feature that is on has voice on.
    settings().adultSettings.restVoiceEnabled = false;
    settings().selectActiveSettings();
    openPage();
    ASSERT_FALSE(checked("checkBox_Voice"));
    child("switchDistance")->click();
    EXPECT_FALSE(checked("checkBox_Voice"));
    EXPECT_FALSE(settings().activeSettings.restVoiceEnabled || settings().activeSettings.postureVoiceEnabled ||
                 settings().activeSettings.fatigueVoiceEnabled);
    // Turning distance off also clears its own voice field, and the box stays unchecked.
    EXPECT_FALSE(settings().activeSettings.distanceVoiceEnabled);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"Switch/Clicked DistanceRemind_Adult=Off"}));

    // Do not disturb, then one switch off and one on: the others stay quiet.
    page->onBtnRemindClicked(false);
    child("switchPosture")->click();
    // Turning posture off brings no prompt back, so do not disturb still holds.
    EXPECT_TRUE(settings().adultSettings.doNotDisturb());
    child("switchAttention")->click();
    // Turning attention on turns on its own pop-up and voice only, which is enough to check both
    // boxes.
    EXPECT_TRUE(settings().adultSettings.attentionPopEnabled && settings().adultSettings.attentionVoiceEnabled);
    EXPECT_FALSE(settings().adultSettings.restPopEnabled || settings().adultSettings.fatiguePopEnabled ||
                 settings().adultSettings.restVoiceEnabled || settings().adultSettings.fatigueVoiceEnabled);
    EXPECT_TRUE(checked("checkBox_Pop") && checked("checkBox_Voice")) << "attention's are on";
    EXPECT_EQ(stored("fatiguePopEnabled_Adult"), "false");
}

// Start brings each feature back with the pop-up and voice prompt it had before the pause, in the
// same run and after a restart; a record stored before they were kept turns them on, as before.
TEST_F(SettingPageTest, StartBringsBackEachFeaturesPopUpAndVoicePromptAsTheyWere) {
    // "r+PV d+P- ...": each feature's switch, pop-up and voice prompt, as read.
    const auto describe = [](const std::function<bool(const QString&)>& read) {
        QStringList t;
        for (const char* name : {"rest", "distance", "posture", "attention", "fatigue"}) {
            const QString n = QString::fromLatin1(name);
            t << QString(name[0]) + (read(n + "CalculateEnabled") ? '+' : '-') + (read(n + "PopEnabled") ? 'P' : '-') +
                     (read(n + "VoiceEnabled") ? 'V' : '-');
        }
        return t.join(' ');
    };
    const auto inForce = [&] {
        return describe([](const QString& name) {
            const FeatureSettings& a = settings().activeSettings;
// The macro expands into one name comparison for each field of FeatureSettings and returns the
// matching field of the active set.
#define SENZO_READ_FIELD(type, field, adult, child, values) \
    if (name == QLatin1String(#field)) return bool(a.field);
            SENZO_FEATURE_SETTINGS_FIELDS(SENZO_READ_FIELD)
#undef SENZO_READ_FIELD
            return false;
        });
    };
    // Reads the adult keys; an absent key reads as false.
    const auto inFile = [&] {
        const QVariantMap values = storedValues();
        return describe([&](const QString& name) { return values.value(name + "_Adult").toBool(); });
    };
    // Removes only the saved prompt keys, so the rest of the pause record stays.
    const auto dropForms = [] {
        QSettings file(SettingKeys::kOrganisation, SettingKeys::kApplication);
        for (const QString& key : file.allKeys())
            if (key.startsWith("saved") && (key.contains("PopEnabled") || key.contains("VoiceEnabled")))
                file.remove(key);
    };
    struct Row {
        const char* what;
        bool quiet;  // do not disturb before the pause
        bool restart;
        bool olderRecord;
        QString afterStart;
        bool popBox, voiceBox;
    };
    const Row rows[] = {
        {"in the run", false, false, false, "r+PV d+P- p+-V a--- f+PV", true, true},
        {"over a restart", false, true, false, "r+PV d+P- p+-V a--- f+PV", true, true},
        {"do not disturb, in the run", true, false, false, "r+-- d+-- p+-- a--- f+--", false, false},
        {"do not disturb, over a restart", true, true, false, "r+-- d+-- p+-- a--- f+--", false, false},
        {"an older record", false, true, true, "r+PV d+PV p+PV a--- f+PV", true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearStore();
        resetProcessValuesForTesting();
        settings().autoStartEnabled = false;
        settings().adultMode = true;
        settings().cameraEnabled = true;
        FeatureSettings& s = settings().adultSettings;
        // Mixed prompts, so each feature has its own pattern to restore, e.g. distance pop-up only
        // ("d+P-") and posture voice only ("p+-V").
        s.distanceVoiceEnabled = s.posturePopEnabled = false;
        s.restVoiceEnabled = s.postureVoiceEnabled = s.fatigueVoiceEnabled = true;
        settings().selectActiveSettings();
        // Saved before the page opens, so a restart's load finds these profile values.
        settings().save();  // what the first run finds in its file
        const auto open = [&] {
            page = std::make_unique<SettingPage>();
            page->refreshFromSettings();
        };
        open();
        // Do not disturb is set before the pause, so Start must restore the prompts as off.
        if (r.quiet) page->onBtnRemindClicked(false);
        page->ChangeCamera(false);
        if (r.restart) {
            page.reset();  // the program ends
            // Without the saved prompt keys, Start turns both prompts on for every feature it
            // brings back, as in the last row.
            if (r.olderRecord) dropForms();
            resetProcessValuesForTesting();
            settings().load(QDate::currentDate());
            open();
        }
        page->ChangeCamera(true);
        EXPECT_EQ(inForce(), r.afterStart);
        EXPECT_EQ(checked("checkBox_Pop"), r.popBox);
        EXPECT_EQ(checked("checkBox_Voice"), r.voiceBox);
        // The file must agree with what is in force after Start.
        EXPECT_EQ(inFile(), r.afterStart);
    }
}

TEST_F(SettingPageTest, RestSwitchRemembersTheLockBox) {
    settings().adultSettings.restLockEnabled = true;
    settings().selectActiveSettings();
    openPage();
    // Turning rest off clears the lock box and the lock field, and the lock's Off event is sent
    // first.
    child("switchRest")->click();
    EXPECT_FALSE(checked("checkBox_restLock"));
    EXPECT_FALSE(settings().activeSettings.restLockEnabled);
    EXPECT_EQ(recordedEvents().front(), "Switch/Clicked AutoLockScreen_Adult=Off");
    // Turning rest back on restores the remembered lock, in the profile too.
    child("switchRest")->click();
    EXPECT_TRUE(checked("checkBox_restLock"));
    EXPECT_TRUE(settings().adultSettings.restLockEnabled);

    // The first switch-on after a start whose file keeps no lock restores false.
    settings().adultSettings.restCalculateEnabled = false;
    settings().selectActiveSettings();
    // With the store empty, the page opens without a remembered lock, so the next rest switch-on
    // brings back false.
    clearStore();
    openPage();
    child("switchRest")->click();
    EXPECT_FALSE(checked("checkBox_restLock"));
}

TEST_F(SettingPageTest, CameraFailureDisablesTheCameraSwitches) {
    openPage();
    // The failure is set before the call, because the page reads it when it disables the switches.
    gCameraManager.captureState().cameraFailed = true;
    page->setDetectionSwitchesEnabled(false);
    for (const char* name : {"switchDistance", "switchPosture", "switchAttention", "switchFatigue"}) {
        EXPECT_FALSE(child(name)->isEnabled()) << name;
        EXPECT_EQ(child(name)->toolTip(), "Camera failed to turn on, this feature is not available");
    }
    EXPECT_FALSE(child<QComboBox>("comboBox_distance")->isEnabled());
    // The distance combo and the level buttons are disabled along with the camera switches; rest
    // does not use the camera.
    EXPECT_FALSE(child("btnPostureLevelHigh")->isEnabled());
    EXPECT_TRUE(child("switchRest")->isEnabled());
    EXPECT_FALSE(page->isCameraSwitchEnabled());

    gCameraManager.captureState().cameraFailed = false;
    page->setDetectionSwitchesEnabled(true);
    EXPECT_TRUE(child("switchDistance")->isEnabled());
    EXPECT_TRUE(child("switchDistance")->toolTip().isEmpty());
    EXPECT_TRUE(child<QComboBox>("comboBox_distance")->isEnabled());
    // Enabling again does not enable attention's level buttons, because attention is off.
    EXPECT_FALSE(child("btnAttentionLevelHigh")->isEnabled()) << "attention is off";
    EXPECT_TRUE(page->isCameraSwitchEnabled());
}

TEST_F(SettingPageTest, CameraTipHidesAtTheFirstTimeout) {
    openPage();
    page->show();
    auto* tip = child<QWidget>("widgetTipOpen");
    EXPECT_FALSE(tip->isVisible());
    // The tip sits centred horizontally on the page.
    EXPECT_EQ(tip->x(), (page->width() - tip->width()) / 2);
    page->setProgramClock(clock);
    // Two shows 1 s apart queue two timeouts, at kCameraTipMs and kCameraTipMs + 1000.
    page->showCameraOnTip();
    clock.advanceMs(1000);
    page->showCameraOnTip();
    EXPECT_EQ(clock.pendingDueMs(), (std::vector<qint64>{SettingPage::kCameraTipMs, SettingPage::kCameraTipMs + 1000}));
    // Total time reaches kCameraTipMs - 1, one millisecond before the first timeout.
    clock.advanceMs(SettingPage::kCameraTipMs - 1001);
    EXPECT_TRUE(tip->isVisible());
    // The first timeout hides the tip, even though the second is still pending.
    clock.advanceMs(1);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(SettingPageTest, KeysThatChangeNothing) {
    openPage();
    page->show();
    // A default button shows whether a key reached the dialog's own handling, which presses it.
    static_cast<QPushButton*>(child("switchRest"))->setDefault(true);
    // Each key is accepted without hiding the page. switchRest stays checked, so the default
    // button was not pressed.
    for (const int key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(page.get(), &press);
        EXPECT_TRUE(press.isAccepted()) << key;
        EXPECT_TRUE(page->isVisible()) << key;
    }
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_TRUE(checked("switchRest"));
    // Keypad Enter does press the default button, unchecking switchRest, and the page stays
    // visible.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(page.get(), &enter);
    EXPECT_FALSE(checked("switchRest"));
    EXPECT_TRUE(page->isVisible());
}

TEST_F(SettingPageTest, FormByLanguage) {
    for (const int language : {0, 1, 5}) {
        // gLanguageIndex is global and is set before each page is built, so the page reads the
        // language in its constructor.
        gLanguageIndex = language;
        SettingPage p;
        p.show();
        // Only language 0 has no minimum width on the lock box; 1 and 5 get 110.
        EXPECT_EQ(p.findChild<QCheckBox*>("checkBox_restLock")->minimumWidth(), language == 0 ? 0 : 110) << language;
        EXPECT_FALSE(p.findChild<QComboBox*>("comboBox_CameraPeriod")->isVisible());
        EXPECT_FALSE(p.findChild<QLabel*>("label_4")->isVisible());
        EXPECT_EQ(p.size(), QSize(906, 550));
    }
}

TEST_F(SettingPageTest, FirstRefreshAppliesTheStoredAutoStart) {
    // The command that the first refresh must write for the application's own directory.
    const std::string target = systemsettings::autoStartCommand(QCoreApplication::applicationDirPath().toStdString());
    settings().autoStartEnabled = true;
    openPage();
    EXPECT_EQ(platform::autostart::readExec("TorvexSenzo"), target);
    // The entry is removed to show that a later refresh or mode change does not write it again.
    ASSERT_TRUE(platform::autostart::removeEntry("TorvexSenzo"));
    page->refreshFromSettings();
    page->setAdultMode(false);
    EXPECT_EQ(platform::autostart::readExec("TorvexSenzo"), "") << "only the first refresh applies it";

    settings().autoStartEnabled = false;
    // With autostart off, the first refresh of a new page removes an entry written beforehand.
    ASSERT_TRUE(platform::autostart::writeEntry("TorvexSenzo", target));
    openPage();
    EXPECT_EQ(platform::autostart::readExec("TorvexSenzo"), "");
}

TEST_F(SettingPageTest, OperationsNothingCallsYet) {
    openPage();
    // A stored period of 60000 selects entry 2; the camera-period row of the edit test selects
    // 30000 with entry 1.
    settings().saveCameraCapturePeriod(60000);
    page->selectCameraPeriodEntry();
    EXPECT_EQ(child<QComboBox>("comboBox_CameraPeriod")->currentIndex(), 2);

    page->show();
    // Hides attention's label, switch, level label and high button, but not the low level button.
    page->setAttentionItemsVisible(false);
    for (const char* name : {"labelAttention", "switchAttention", "labelAttentionLevel", "btnAttentionLevelHigh"})
        EXPECT_FALSE(page->findChild<QWidget*>(name)->isVisible()) << name;
    EXPECT_TRUE(child("btnAttentionLevelLow")->isVisible());

    page->presetControlStates();
    EXPECT_TRUE(page->controlStates(true).pop);
    EXPECT_FALSE(page->controlStates(true).voice);
    EXPECT_TRUE(page->controlStates(false).voice);
    // Index 3 of the switches is attention, off for adults by default.
    EXPECT_FALSE(page->controlStates(true).switches[3]);  // adult attention is off by default
    child("switchRest")->click();
    // Storing after the click records rest as off in the adult states.
    page->storeControlStates();
    EXPECT_FALSE(page->controlStates(true).switches[0]);
}

}  // namespace
