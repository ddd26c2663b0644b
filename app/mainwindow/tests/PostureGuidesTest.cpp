// The posture guides alone, with a window that records what guide mode asks of it: each guide is
// made once, and its Back, its Close and the student guide's camera reach the window; guide mode
// is entered and left here (the camera manager's guide rate, the main window held back and let forward, the guide flags
// the router asks); the tour drops frame results while it runs.
#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStringList>
#include <vector>

#include "MainWindowTestSupport.h"
#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "engine/FrameResult.h"
#include "engine/FrameRouter.h"
#include "guides/AdultPostureGuide.h"
#include "guides/NewGuideWgt.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "mainwindow/PostureGuides.h"
#include "views/RealTimeStatusWgt.h"
#include "widgets/MainWindowPresence.h"

namespace {

class RecordingGuideWindow : public GuideWindow {
public:
    void hideForGuide() override { log << "hide"; }
    void returnFromGuide(bool shown) override {
        log << (shown ? "back shown" : "back hidden");
        guideModeLeftFirst.push_back(!gCameraManager.guideRateRequested() && mainWindowPresence().mayComeForward());
    }
    void cameraOpened() override { log << "camera"; }

    QStringList log;
    std::vector<bool> guideModeLeftFirst;  // at each return, as it was handed back
};

// Where the router sends results outside the guides: only whether the status page saw one
// matters here.
class StatusTargets : public FrameTargets {
public:
    void updateStatusPage(const FrameResult&, bool) override { ++statusUpdates; }
    void setWorkPresence(bool) override {}
    void resetReminders() override {}
    void checkLight(int) override {}
    void checkDistance(int) override {}
    void checkPosture(int, int, bool) override {}
    void checkAttention(const float (&)[3]) override {}
    void playNextVoice() override {}

    int statusUpdates = 0;
};

class PostureGuidesAlone : public MainWindowTest {
protected:
    RecordingGuideWindow window;
    StatusTargets targets;
    RealTimeStatusWgt statusPage;
    PostureGuides guides{window, statusPage, clock};
    FrameRouter router{targets, guides};
};

TEST_F(PostureGuidesAlone, TheGuidesAreMadeOnceAndAnswerTheWindow) {
    EXPECT_EQ(guides.adultGuide(), nullptr);
    AdultPostureGuide& adult = guides.adultGuideMadeOnce(false);
    EXPECT_EQ(&guides.adultGuideMadeOnce(true), &adult);
    emit adult.sigBack();
    emit adult.sigClosed();
    StudentPostureGuideSenzo& student = guides.studentGuideMadeOnce();
    EXPECT_EQ(&guides.studentGuideMadeOnce(), &student);
    emit student.OpenCamera();
    EXPECT_EQ(window.log, QStringList({"back shown", "back hidden", "camera"}));

    EXPECT_FALSE(guides.postureGuideFinished());
    gCameraManager.captureState().guideRate = true;
    emit adult.sigNext();
    EXPECT_TRUE(guides.postureGuideFinished());
    EXPECT_FALSE(gCameraManager.guideRateRequested());
}

TEST_F(PostureGuidesAlone, TheTourDropsFrameResultsWhileItRunsWithTheWindowHeldBack) {
    int seenDuringTour = -1;
    bool windowAllowedDuringTour = true;
    // Once the tour waits: a result comes, then the tour ends.
    QMetaObject::invokeMethod(
        &statusPage,
        [&] {
            gFrameResultQueue.push(personAt(50));
            router.onFrameSignal();
            seenDuringTour = targets.statusUpdates;
            windowAllowedDuringTour = mainWindowPresence().mayComeForward();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* tour = qobject_cast<NewGuideWgt*>(top)) emit tour->sigNewGuidePageFinished();
        },
        Qt::QueuedConnection);
    guides.runNewGuide();
    EXPECT_EQ(seenDuringTour, 0);
    EXPECT_FALSE(windowAllowedDuringTour);
    EXPECT_FALSE(guides.tourRunning());
    gFrameResultQueue.push(personAt(50));
    router.onFrameSignal();
    EXPECT_EQ(targets.statusUpdates, 1);
}

// The guide button after a first-run student guide: the adult guide takes the results alone, and
// its Back or its Close button ends guide mode, then hands the window back.
TEST_F(PostureGuidesAlone, TheGuideButtonEntersGuideModeAndBackOrCloseLeavesIt) {
    settings().adultMode = false;
    QMetaObject::invokeMethod(
        &statusPage, [this] { guides.studentGuide()->finishGuide(true); }, Qt::QueuedConnection);
    guides.runFirstPostureGuide();
    ASSERT_TRUE(guides.studentGuideActive());

    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "Back" : "Close");
        window.log.clear();
        window.guideModeLeftFirst.clear();
        guides.onBtnPostureGuideClicked();
        AdultPostureGuide* guide = guides.adultGuide();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(window.log, QStringList{"hide"});
        EXPECT_TRUE(guide->isVisible());
        EXPECT_FALSE(guide->isFirstRun());
        EXPECT_TRUE(gCameraManager.guideRateRequested());
        EXPECT_FALSE(mainWindowPresence().mayComeForward());
        EXPECT_FALSE(guides.studentGuideActive());

        gFrameResultQueue.push(personAt(55));
        router.onFrameSignal();
        EXPECT_EQ(guide->findChild<QLabel*>(QStringLiteral("labelDistance"))->text(), "55cm");
        EXPECT_EQ(targets.statusUpdates, 0);

        guide->findChild<QPushButton*>(back ? "btnBack" : "btnClose")->click();
        EXPECT_EQ(window.log, QStringList({"hide", back ? "back shown" : "back hidden"}));
        EXPECT_EQ(window.guideModeLeftFirst, std::vector<bool>{true});
        EXPECT_FALSE(gCameraManager.guideRateRequested());
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
    }
    EXPECT_EQ(recordedTelemetry("PostureGuide"), QStringList({"On", "On"}));
}

}  // namespace
