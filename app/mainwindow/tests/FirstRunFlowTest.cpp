// The first-run flow alone, with a window that records what the guides ask of it: each guide is
// made once, and its Back, its Close and the student guide's camera reach the window; the tour
// drops frame results while it runs.
#include <QApplication>
#include <QMetaObject>
#include <QStringList>

#include "MainWindowTestSupport.h"
#include "engine/CameraFlags.h"
#include "engine/FrameResult.h"
#include "engine/FrameRouter.h"
#include "guides/AdultPostureGuide.h"
#include "guides/NewGuideWgt.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "mainwindow/FirstRunFlow.h"
#include "views/RealTimeStatusWgt.h"

namespace {

class RecordingGuideWindow : public GuideWindow {
public:
    void backFromPostureGuide() override { log << "back"; }
    void postureGuideClosed() override { log << "closed"; }
    void cameraOpened() override { log << "camera"; }

    QStringList log;
};

// Where the router sends results: only whether a guide or the status page saw one matters here.
class NoTargets : public FrameTargets {
public:
    bool adultGuideExists() const override { return false; }
    void updateAdultGuide(const FrameResult&) override {}
    void updateStudentGuide(const FrameResult&) override {}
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

class FirstRunFlowAlone : public MainWindowTest {
protected:
    RecordingGuideWindow window;
    NoTargets targets;
    FrameRouter router{targets};
    RealTimeStatusWgt statusPage;
    FirstRunFlow flow{window, router, statusPage, clock};
};

TEST_F(FirstRunFlowAlone, TheGuidesAreMadeOnceAndAnswerTheWindow) {
    EXPECT_EQ(flow.adultGuide(), nullptr);
    AdultPostureGuide& adult = flow.adultGuideMadeOnce(false);
    EXPECT_EQ(&flow.adultGuideMadeOnce(true), &adult);
    emit adult.sigBack();
    emit adult.sigClosed();
    StudentPostureGuideSenzo& student = flow.studentGuideMadeOnce();
    EXPECT_EQ(&flow.studentGuideMadeOnce(), &student);
    emit student.OpenCamera();
    EXPECT_EQ(window.log, QStringList({"back", "closed", "camera"}));

    EXPECT_FALSE(flow.postureGuideFinished());
    gFastMode = true;
    emit adult.sigNext();
    EXPECT_TRUE(flow.postureGuideFinished());
    EXPECT_FALSE(gFastMode);
}

TEST_F(FirstRunFlowAlone, TheTourDropsFrameResultsWhileItRuns) {
    int seenDuringTour = -1;
    // Once the tour waits: a result comes, then the tour ends.
    QMetaObject::invokeMethod(
        &statusPage,
        [&] {
            gFrameResultQueue.push(personAt(50));
            router.onFrameSignal();
            seenDuringTour = targets.statusUpdates;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* tour = qobject_cast<NewGuideWgt*>(top)) emit tour->sigNewGuidePageFinished();
        },
        Qt::QueuedConnection);
    flow.runNewGuide();
    EXPECT_EQ(seenDuringTour, 0);
    EXPECT_FALSE(router.tourRunning());
    gFrameResultQueue.push(personAt(50));
    router.onFrameSignal();
    EXPECT_EQ(targets.statusUpdates, 1);
}

}  // namespace
