// The guided flows through the real window: the first run (tour, camera consent over the guide,
// posture guide) and the posture guide of the title bar, with its Back and its Close. The guides
// are found as the windows they are on the screen; the guide part itself is tested alone in
// PostureGuidesTest.cpp.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>

#include "core/Settings.h"
#include "core/SettingKeys.h"
#include "engine/CameraManager.h"
#include "engine/FrameResult.h"
#include "engine/FrameRouter.h"
#include "guides/AdultPostureGuide.h"
#include "guides/NewGuideWgt.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "MainWindowFixture.h"
#include "popups/RequestAuthorityWgt.h"
#include "testing/ModalDialogAnswerer.h"
#include "widgets/MainWindowPresence.h"

namespace {

// True when the guide's labOpenCam label would be visible once the guide is shown. The guide must
// contain a QLabel of that name.
bool covered(AdultPostureGuide& guide) {
    return guide.findChild<QLabel*>(QStringLiteral("labOpenCam"))->isVisibleTo(&guide);
}

// SetUp registers the fixture's prompt with gCameraManager and installs the tour finisher on the
// whole application. TearDown undoes both before the base TearDown, so no later test sees either.
class GuideFlows : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        gCameraManager.setConsentPrompt(&prompt);
        qApp->installEventFilter(&tourFinisher);
    }
    void TearDown() override {
        qApp->removeEventFilter(&tourFinisher);
        gCameraManager.setConsentPrompt(nullptr);
        MainWindowFixture::TearDown();
    }

    // A first launch with a visible window: the steps as they come, each with whether start-up
    // went on meanwhile (everLaunched is stored only after the flows).
    std::unique_ptr<TorvexSenzo> firstLaunch(bool consent) {
        // everLaunched false makes makeWindow take the first-run path. step reads the value back
        // to mark steps that came after start-up stored it.
        storeValue(SettingKeys::everLaunched, false);
        // The next RequestAuthorityWgt dialog is answered here. The top-level guide visible at
        // that moment tells which state the question came in.
        answerer.answerNext("RequestAuthorityWgt", [this, consent](QDialog& d) {
            AdultPostureGuide* guide = topLevel<AdultPostureGuide>();
            StudentPostureGuideSenzo* student = topLevel<StudentPostureGuideSenzo>();
            if (guide && guide->isVisible())
                step(covered(*guide) ? "consent over the covered adult guide" : "consent over the adult guide");
            else if (student && student->startWindow() && student->startWindow()->isVisible())
                step("consent over the student start page");
            else
                step("consent alone");
            if (consent)
                d.accept();
            else
                d.reject();
            // Once the posture guide waits: it is finished by its own Next (or the game's end).
            // Posted to the test's own object, so that a guide that never comes (consent refused)
            // leaves nothing behind for a later test in the same process.
            QMetaObject::invokeMethod(
                &queued,
                [this] {
                    // A visible adult guide is checked first; the student guide is tried only when
                    // no adult guide is visible.
                    if (AdultPostureGuide* guide = topLevel<AdultPostureGuide>(); guide && guide->isVisible()) {
                        step(std::string("posture guide") + (guide->isFirstRun() ? ", first run" : "") +
                             (covered(*guide) ? ", covered" : ""));
                        guide->onBtnNextClicked();
                    } else if (StudentPostureGuideSenzo* student = topLevel<StudentPostureGuideSenzo>()) {
                        step("student posture guide");
                        student->finishGuide(true);
                    }
                },
                Qt::QueuedConnection);
        });
        // The flows run while the window is made, so steps is filled when this returns.
        return makeWindow(true);
    }
    void step(const std::string& what) {
        // Example: "tour" becomes "tour (after start-up)" once everLaunched is stored as true.
        steps.push_back(what + (storedValue(SettingKeys::everLaunched).toBool() ? " (after start-up)" : ""));
    }
    // A finished posture guide leaves the tray's splash to come: a left click on the tray icon
    // shows it (its one pause).
    bool traySplashAfterAGuide(TorvexSenzo& w) {
        // pauses is cleared so only the click's pauses count. A splash shows as exactly one pause
        // of 1000.
        pauses.clear();
        // The window is hidden first, so the tray click is handled from the hidden state.
        w.hide();
        w.onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);
        return pauses == std::vector<int>{1000};
    }

    // Ends the tour as soon as it shows, before (synchronously) or after its wait begins.
    class TourFinisher : public QObject {
    public:
        explicit TourFinisher(GuideFlows& t) : t(t) {}
        bool synchronous = false;

    protected:
        // A Show event on a NewGuideWgt records "tour" and emits its finish signal by name.
        // DirectConnection fires it before the tour's wait starts; QueuedConnection fires it once
        // the wait processes events. It returns false, so the tour still gets its Show event.
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* tour = qobject_cast<NewGuideWgt*>(watched);
            if (tour && event->type() == QEvent::Show) {
                t.step("tour");
                QMetaObject::invokeMethod(tour, "sigNewGuidePageFinished",
                                          synchronous ? Qt::DirectConnection : Qt::QueuedConnection);
            }
            return false;
        }

    private:
        GuideFlows& t;
    };

    QObject queued;
    RequestAuthorityPrompt prompt;
    senzo::testing::ModalDialogAnswerer answerer;
    TourFinisher tourFinisher{*this};
    std::vector<std::string> steps;
};

TEST_F(GuideFlows, AFirstVisibleLaunchRunsTheTourTheConsentAndThePostureGuideBeforeTheRest) {
    auto w = firstLaunch(true);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"tour", "consent over the covered adult guide", "posture guide, first run"}));
    EXPECT_TRUE(storedValue(SettingKeys::everLaunched).toBool());
    EXPECT_TRUE(settings().cameraEnabled);
    EXPECT_TRUE(settings().activeSettings.distanceCalculateEnabled && settings().adultSettings.postureCalculateEnabled);
    // The guide's Next has ended the guide's camera rate.
    EXPECT_FALSE(gCameraManager.guideRateRequested());
    EXPECT_TRUE(cameraOpened()) << "consent opened the camera";
    EXPECT_TRUE(traySplashAfterAGuide(*w));
    EXPECT_EQ(recordedTelemetry("FirstLaunchAllowCameraResult"), QStringList{"On"});
    EXPECT_EQ(recordedTelemetry("PostureGuide"), QStringList{"On"});
}

TEST_F(GuideFlows, AFirstVisibleLaunchInChildModeAsksOverTheStudentStartPage) {
    storeValue(SettingKeys::adultMode, false);
    auto w = firstLaunch(true);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"tour", "consent over the student start page", "student posture guide"}));
    // In child mode the student guide takes the adult guide's place, and no AdultPostureGuide is
    // made at all.
    EXPECT_EQ(topLevel<AdultPostureGuide>(), nullptr);
    EXPECT_TRUE(settings().childSettings.attentionCalculateEnabled && settings().activeSettings.attentionVoiceEnabled);
    EXPECT_TRUE(traySplashAfterAGuide(*w));
}

TEST_F(GuideFlows, ARefusedConsentHidesTheGuideSwitchesTheCameraFeaturesOffAndSkipsThePostureGuide) {
    auto w = firstLaunch(false);
    // Only two steps: after the refusal, the queued call finds no visible guide and records
    // nothing.
    EXPECT_EQ(steps, (std::vector<std::string>{"tour", "consent over the covered adult guide"}));
    ASSERT_NE(topLevel<AdultPostureGuide>(), nullptr);
    EXPECT_FALSE(topLevel<AdultPostureGuide>()->isVisible());
    EXPECT_FALSE(settings().cameraEnabled);
    // Positions 1 and 2 of activeSwitches() are distance and posture.
    EXPECT_EQ(activeSwitches().mid(1, 2), "--");
    // isValid shows that the refusal wrote the key instead of leaving it absent.
    ASSERT_TRUE(storedValue("distanceCalculateEnabled_Adult").isValid());
    EXPECT_FALSE(storedValue("distanceCalculateEnabled_Adult").toBool());
    EXPECT_FALSE(gCameraManager.guideRateRequested());
    EXPECT_EQ(recordedTelemetry("FirstLaunchAllowCameraResult"), QStringList{"Off"});
    EXPECT_TRUE(recordedTelemetry("PostureGuide").isEmpty());
    EXPECT_FALSE(traySplashAfterAGuide(*w));
}

TEST_F(GuideFlows, AHiddenFirstLaunchRunsNoneOfThemAndOpensNoCamera) {
    storeValue(SettingKeys::everLaunched, false);
    // The camera features the page shows on ask, as at a later launch; "Later" here.
    answerer.answerNext("RequestAuthorityWgt", QDialog::Rejected);
    auto w = makeWindow(false);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(answerer.answered(), QStringList{"RequestAuthorityWgt"});
    EXPECT_TRUE(answerer.unexpected().isEmpty());
    EXPECT_FALSE(cameraOpened());
    EXPECT_TRUE(storedValue(SettingKeys::everLaunched).toBool());
}

TEST_F(GuideFlows, ATourFinishedBeforeItsWaitDoesNotHangTheStart) {
    // The tour's finish comes before its wait begins. everLaunched being stored shows that
    // start-up went past the tour.
    tourFinisher.synchronous = true;
    auto w = firstLaunch(false);
    EXPECT_EQ(steps.front(), "tour");
    EXPECT_TRUE(storedValue(SettingKeys::everLaunched).toBool());
}

// A later launch: a camera feature the settings page shows on runs. With the consent stored the
// camera opens; without it (a file that holds the features but lost the consent) the consent
// question comes where the camera would open, and a refusal switches the features off, stored,
// so the page shows what runs.
TEST_F(GuideFlows, ALaterLaunchOpensTheCameraForAFeatureShownOnOrAsksForTheConsent) {
    enum Answer { NotAsked, Accept, Refuse };
    const struct {
        const char* what;
        QVariant consent;  // stored; invalid: none
        bool featuresOn;
        bool shown;
        Answer answer;
        bool opened;
        const char* switches;  // activeSwitches() after the start
    } rows[] = {
        {"consent stored", true, true, true, NotAsked, true, "rdpaf"},
        {"consent written by hand", "Yes", true, true, NotAsked, true, "rdpaf"},
        {"consent absent, accepted", QVariant(), true, true, Accept, true, "rdpaf"},
        {"consent refused before, accepted now", false, true, true, Accept, true, "rdpaf"},
        {"consent absent, refused", QVariant(), true, true, Refuse, false, "r----"},
        {"consent damaged, refused at a hidden start", "maybe", true, false, Refuse, false, "r----"},
        {"no camera feature on", QVariant(), false, true, NotAsked, false, "r----"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        QSettings file(SettingKeys::kOrganisation, SettingKeys::kApplication);
        // clear gives each row a fresh file, written through the same organisation and application
        // names the settings use.
        file.clear();
        file.setValue(SettingKeys::everLaunched, true);
        // An invalid QVariant writes no consent key at all.
        if (r.consent.isValid()) file.setValue(SettingKeys::cameraEnabled, r.consent);
        for (const char* feature : {"distance", "posture", "attention", "fatigue"})
            file.setValue(QString::fromLatin1(feature) + "CalculateEnabled_Adult", r.featuresOn);
        file.sync();
        // 1 and 0 match QDialog::Accepted and QDialog::Rejected.
        if (r.answer != NotAsked) answerer.answerNext("RequestAuthorityWgt", r.answer == Accept ? 1 : 0);
        // The answerer keeps its record across rows, so this row's answers are counted from here.
        const int answeredBefore = answerer.answered().size();
        {
            // The window lives only inside this block, so it is destroyed before the camera is
            // closed for the next row.
            auto w = makeWindow(r.shown);
            EXPECT_EQ(answerer.answered().size() - answeredBefore, r.answer == NotAsked ? 0 : 1);
            EXPECT_TRUE(answerer.unexpected().isEmpty());
            EXPECT_EQ(cameraOpened(), r.opened);
            EXPECT_EQ(activeSwitches(), r.switches);
            // Index 1 of the switches string is distance, shown as 'd' when on.
            EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("switchDistance"))->isChecked(), r.switches[1] == 'd')
                << "the page shows what runs";
            EXPECT_EQ(storedValue("distanceCalculateEnabled_Adult").toBool(), r.switches[1] == 'd');
            if (r.answer == Refuse) {
                EXPECT_TRUE(storedValue("fatigueCalculateEnabled_Child").isValid()) << "the other mode's too";
                EXPECT_FALSE(storedValue("fatigueCalculateEnabled_Child").toBool());
                EXPECT_FALSE(settings().activeSettings.distancePopEnabled ||
                             settings().adultSettings.postureVoiceEnabled)
                    << "as the page switches a feature off";
                EXPECT_FALSE(storedValue("posturePopEnabled_Adult").toBool());
                EXPECT_FALSE(storedValue(SettingKeys::cameraEnabled).toBool());
            }
            if (r.answer == Accept) EXPECT_TRUE(storedValue(SettingKeys::cameraEnabled).toBool());
        }
        // Closes the camera so the next row starts with it closed.
        gCameraManager.closeCamera();
    }
}

// The window's roads to the camera pass the camera manager's one gate: with the consent stored no
// question comes, no switch changes and the camera opens; without it the question comes once for
// the whole action, "Agree" opens the camera, "Later" leaves it closed with every camera feature
// off (the page's roads explain the refusal once).
TEST_F(GuideFlows, EveryRoadOfTheWindowAsksOnceWithoutConsentAndNeverWithIt) {
    enum Answer { Stored, Agree, Later };
    // Index 1 of comboBox_mode brings the child profile into effect: the row's switches end as the
    // child's "rdpaf", whose camera features make the question come.
    const auto modeBox = [](TorvexSenzo& w) {
        w.findChild<QComboBox*>(QStringLiteral("comboBox_mode"))->setCurrentIndex(1);
    };
    const auto start = [](TorvexSenzo&) {
        // Clicks the tray's btnMaster, the Start of a held state.
        topLevel<TrayWgt>()->findChild<QPushButton*>(QStringLiteral("btnMaster"))->click();
    };
    const struct {
        const char* what;
        Answer answer;
        bool everLaunched;
        bool shown;
        const char* adult;  // the profiles in the file, "rdpaf" with a dash for a feature off
        const char* child;
        std::function<void(TorvexSenzo&)> act;  // after the start
        int infos;
        bool opened;
        const char* switches;  // activeSwitches() at the end
    } rows[] = {
        {"a hidden first launch", Stored, false, false, "rdp-f", "rdpaf", nullptr, 0, true, "rdp-f"},
        {"a hidden first launch", Agree, false, false, "rdp-f", "rdpaf", nullptr, 0, true, "rdp-f"},
        {"a hidden first launch", Later, false, false, "rdp-f", "rdpaf", nullptr, 0, false, "r----"},
        {"a first run again, distance switched off", Stored, false, true, "r-p-f", "rdpaf", nullptr, 0, true, "r-p-f"},
        {"the Mode box", Stored, true, true, "r----", "rdpaf", modeBox, 0, true, "rdpaf"},
        {"the Mode box", Agree, true, true, "r----", "rdpaf", modeBox, 0, true, "rdpaf"},
        {"the Mode box", Later, true, true, "r----", "rdpaf", modeBox, 1, false, "r----"},
        {"Start with three camera features held", Stored, true, true, "-----", "rdpaf", start, 0, true, "rdp-f"},
        {"Start with three camera features held", Later, true, true, "-----", "rdpaf", start, 1, false, "r----"},
    };
    const char* const features[] = {"rest", "distance", "posture", "attention", "fatigue"};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.what) + (r.answer == Stored  ? ", consent stored"
                                            : r.answer == Agree ? ", agreed"
                                                                : ", later"));
        QSettings file(SettingKeys::kOrganisation, SettingKeys::kApplication);
        file.clear();
        file.setValue(SettingKeys::everLaunched, r.everLaunched);
        file.setValue(SettingKeys::adultMode, true);
        if (r.answer == Stored) file.setValue(SettingKeys::cameraEnabled, true);
        for (int i = 0; i < 5; ++i) {
            // Index i of a profile string maps to features[i]; a dash stores false.
            file.setValue(QString::fromLatin1(features[i]) + "CalculateEnabled_Adult", r.adult[i] != '-');
            file.setValue(QString::fromLatin1(features[i]) + "CalculateEnabled_Child", r.child[i] != '-');
        }
        file.sync();
        if (r.adult == std::string("-----"))
            settings().storeHeldSwitches(true, {true, {true, true, true, false, true}});
        if (r.answer != Stored) answerer.answerNext("RequestAuthorityWgt", r.answer == Agree ? 1 : 0);
        // With Later, one InfomationWgt explaining the refusal is expected and accepted.
        for (int i = 0; i < r.infos; ++i) answerer.answerNext("InfomationWgt", QDialog::Accepted);
        // A first run's posture guide is finished by its Next once it shows.
        QTimer guideFinisher;
        // Polls every 10 ms and clicks Next once a visible adult guide shows, then stops. In rows
        // without a guide it keeps ticking until it goes out of scope at the end of the row.
        QObject::connect(&guideFinisher, &QTimer::timeout, [&guideFinisher] {
            if (AdultPostureGuide* guide = topLevel<AdultPostureGuide>(); guide && guide->isVisible()) {
                guideFinisher.stop();
                guide->onBtnNextClicked();
            }
        });
        guideFinisher.start(10);
        const QStringList answeredBefore = answerer.answered();
        {
            auto w = makeWindow(r.shown);
            if (r.act) r.act(*w);
            // Only the answers given during this row.
            const QStringList answered = answerer.answered().mid(answeredBefore.size());
            EXPECT_EQ(answered.count("RequestAuthorityWgt"), r.answer == Stored ? 0 : 1);
            EXPECT_EQ(answered.count("InfomationWgt"), r.infos);
            EXPECT_TRUE(answerer.unexpected().isEmpty()) << answerer.unexpected().join(' ').toStdString();
            // No queued answer is left over, so an expected dialog that never came fails the row.
            EXPECT_EQ(answerer.pending(), 0);
            EXPECT_EQ(cameraOpened(), r.opened);
            EXPECT_EQ(activeSwitches(), r.switches);
            // Consent ends stored for Stored and Agree, and not for Later.
            EXPECT_EQ(storedValue(SettingKeys::cameraEnabled).toBool(), r.answer != Later);
            if (r.answer == Later)
                for (const char* key : {"distanceCalculateEnabled_Adult", "distanceCalculateEnabled_Child"})
                    EXPECT_FALSE(storedValue(key).toBool()) << key;
        }
        gCameraManager.closeCamera();
    }
}

class GuideButton : public GuideFlows {
protected:
    // Stores the consent, makes the window, marks the capture as running and clicks
    // btnPostureGuide.
    std::unique_ptr<TorvexSenzo> openGuide(bool consentStored = true) {
        storeValue(SettingKeys::cameraEnabled, consentStored);
        auto w = makeWindow();
        gCameraManager.captureState().cameraRunning = true;  // as if the capture thread had opened it
        w->findChild<QPushButton*>(QStringLiteral("btnPostureGuide"))->click();
        return w;
    }
    // Changes only the active record in memory. Rest and the stored values are untouched.
    static void switchDetectionOff() {
        settings().activeSettings.distanceCalculateEnabled = settings().activeSettings.postureCalculateEnabled = false;
        settings().activeSettings.attentionCalculateEnabled = settings().activeSettings.fatigueCalculateEnabled = false;
    }
    // One result through the window's frame signal.
    static void feed(const FrameResult& result) {
        // The result is queued before the signal, so the window's handler finds it when the signal
        // is handled.
        gFrameResultQueue.push(result);
        emit gCameraManager.sigImageCaptured2();
    }
    // The status page's distance tile, which shows what the statistics made of a routed result.
    static QString distanceTile(TorvexSenzo& w) {
        return w.findChild<QLabel*>(QStringLiteral("labelDistanceScore"))->text();
    }
};

TEST_F(GuideButton, OpensTheAdultGuideInChildModeTooAndResultsGoToItAlone) {
    storeValue(SettingKeys::adultMode, false);
    auto w = openGuide();
    AdultPostureGuide* guide = topLevel<AdultPostureGuide>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isFirstRun());
    EXPECT_FALSE(covered(*guide));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(mainWindowPresence().mayComeForward());
    EXPECT_TRUE(gCameraManager.guideRateRequested());
    const QString tileBefore = distanceTile(*w);
    feed(personAt(55));
    // The status tile is unchanged while the guide shows 55cm from personAt(55): in guide mode,
    // results reach the guide alone.
    EXPECT_EQ(distanceTile(*w), tileBefore) << "the statistics and the watchers saw nothing";
    EXPECT_EQ(guide->findChild<QLabel*>(QStringLiteral("labelDistance"))->text(), "55cm");
    EXPECT_EQ(recordedTelemetry("PostureGuide"), QStringList{"On"});
}

TEST_F(GuideButton, WithoutConsentAsksFirstAndARefusalLeavesTheWindow) {
    // No camera feature on, so the start asks nothing: the question is the button's.
    for (const char* feature : {"distance", "posture", "attention", "fatigue"})
        storeValue((QString::fromLatin1(feature) + "CalculateEnabled_Adult").toLatin1().constData(), false);
    answerer.answerNext("RequestAuthorityWgt", QDialog::Rejected);
    auto w = openGuide(false);
    EXPECT_EQ(answerer.answered(), QStringList{"RequestAuthorityWgt"});
    EXPECT_TRUE(answerer.unexpected().isEmpty());
    // After the refusal no guide is made and the window stays visible.
    EXPECT_EQ(topLevel<AdultPostureGuide>(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(gCameraManager.guideRateRequested());
    EXPECT_FALSE(cameraOpened());
}

TEST_F(GuideButton, BackShowsTheWindowAndClosesTheCameraOnlyWithEveryDetectionFeatureOff) {
    for (bool anyOn : {true, false}) {
        SCOPED_TRACE(anyOn);
        auto w = openGuide();
        if (!anyOn) switchDetectionOff();
        topLevel<AdultPostureGuide>()->onBtnBackClicked();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        EXPECT_FALSE(gCameraManager.guideRateRequested());
        EXPECT_EQ(w->pos(), mainWindowPresence().place());
        EXPECT_EQ(gCameraManager.cameraRunning(), anyOn);
        // PageDayReport telemetry builds up over both passes of one test: 1 after the first pass,
        // 2 after the second.
        EXPECT_EQ(recordedTelemetry("PageDayReport").size(), anyOn ? 1 : 2) << "the day-report clock started";
    }
}

TEST_F(GuideButton, ShowGuideHidesTheWindowAndTheGuideOrBringsTheWindowBack) {
    auto w = openGuide();
    // Leaves the guide in existence with the window shown, so slotShowGuide has both to act on.
    w->onBackFromPostureGuide();
    AdultPostureGuide* guide = topLevel<AdultPostureGuide>();
    ASSERT_NE(guide, nullptr);
    guide->show();
    w->slotShowGuide(true);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(guide->isVisible());
    w->move(300, 300);
    // The window was moved to 300,300, but it comes back at mainWindowPresence().place().
    w->slotShowGuide(false);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), mainWindowPresence().place());
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(GuideButton, TheGuidesCloseAndTheGamesCloseEndGuideModeWithTheWindowHidden) {
    enum class Close { Guide, Game };
    for (Close how : {Close::Guide, Close::Game}) {
        for (bool anyOn : {true, false}) {
            SCOPED_TRACE(std::string(how == Close::Guide ? "guide" : "game") +
                         (anyOn ? ", a feature on" : ", all off"));
            // Counted before the window is made, so only this pass's day-report clocks are
            // compared.
            const int dayReportClocks = recordedTelemetry("PageDayReport").size();
            auto w = openGuide();
            AdultPostureGuide* guide = topLevel<AdultPostureGuide>();
            ASSERT_NE(guide, nullptr);
            if (!anyOn) switchDetectionOff();
            QSignalSpy closed(guide, &AdultPostureGuide::sigClosed);
            if (how == Close::Guide) {
                guide->onBtnClose();
            } else {
                // Opens the student guide from the adult guide. ShowStuGuideWgt(true) then makes
                // the game window, whose close must reach the adult guide's sigClosed once.
                guide->onBtnCuideClicked();
                StudentPostureGuideSenzo* game = guide->studentGuide();
                ASSERT_NE(game, nullptr);
                game->ShowStuGuideWgt(true);
                ASSERT_NE(game->gameWindow(), nullptr);
                game->gameWindow()->onBtnClose();
            }
            EXPECT_EQ(closed.count(), 1);
            EXPECT_FALSE(gCameraManager.guideRateRequested());
            EXPECT_TRUE(mainWindowPresence().mayComeForward());
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(w->pos(), mainWindowPresence().place());
            EXPECT_EQ(recordedTelemetry("PageDayReport").size(), dayReportClocks) << "no day-report clock";
            EXPECT_EQ(gCameraManager.cameraRunning(), anyOn);

            if (anyOn) {
                // Distance is switched back on, so the fed result has a feature to reach the tile
                // through.
                settings().activeSettings.distanceCalculateEnabled = true;
                const QString tileBefore = distanceTile(*w);
                feed(personAt(55));
                EXPECT_NE(distanceTile(*w), tileBefore) << "the statistics and the watchers see results again";
            }
            // A tray click brings the hidden window back after guide mode has ended.
            w->onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);
            EXPECT_TRUE(w->isVisible());
        }
    }
}

}  // namespace
