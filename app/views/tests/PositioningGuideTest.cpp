// The camera positioning guide fed with results, and the no-person watcher that would offer it:
// steps, the face confirmation, texts, drags, waits and the guide's lifetime.
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

#include "widgetstesting/FaceFrames.h"
#include "engine/CameraManager.h"
#include "ViewsTestSupport.h"
#include "core/StartupValues.h"
#include "enginetesting/EngineFakes.h"
#include "testing/ReviewShots.h"
#include "views/NoPeopleSenzo.h"
#include "views/NoPeopleWgt.h"
#include "views/RealTimeGuide.h"
#include "widgets/MainWindowPresence.h"

namespace {

// Grabbing paints the widget off screen, so its paint event runs without an event loop; several
// checks depend on state that only painting updates.
void paint(QWidget& w) { w.grab(); }
// Objects released with deleteLater are only destroyed once their DeferredDelete events are
// delivered, and these tests never run an event loop.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
// Sends the close event to the native window rather than to the widget, so it arrives the way a
// close from the window system would.
void closeFromWindowSystem(QWidget& w) {
    QCloseEvent close;
    QApplication::sendEvent(w.windowHandle(), &close);
}
// A press, a single move and a release, with the left button held during the move.
void dragBy(QWidget& w, QPoint from, QPoint by) {
    QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QMouseEvent move(QEvent::MouseMove, from + by, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
}

QString message(RealTimeGuide& g) { return g.findChild<QLabel*>("labelMessage1")->text(); }
QString sureText(RealTimeGuide& g) { return g.findChild<QPushButton*>("btnSure")->text(); }

// A face at x in the 640 px camera picture.
FrameResult faceAt(float x) { return faceFrame(x, 120, 200, 200); }

class PositioningGuide : public ViewsTest {
protected:
    // The guide at step 2 with a result painted.
    void toStepTwo(RealTimeGuide& g) {
        // Each click moves the guide forward one step, so two clicks take it from step 0 to step
        // 2.
        g.onBtnSureClicked();
        g.onBtnSureClicked();
        ASSERT_EQ(g.currentStep(), 2);
    }
    // One tick of the face confirmation.
    void tick() { clock.advanceMs(RealTimeGuide::kConfirmTickMs); }

    // The fake clock drives the guide's and watcher's timers; advanceMs fires whatever falls due,
    // with no waiting in real time.
    FakeClock clock;
};

TEST_F(PositioningGuide, StepsWithTheirTexts) {
    RealTimeGuide g(nullptr, clock);
    g.setFrameResult(centredFace());
    paint(g);
    EXPECT_EQ(g.currentStep(), 0);
    EXPECT_EQ(g.faceCentre(), 0) << "step 0 draws no figure";
    g.onBtnSureClicked();
    paint(g);
    EXPECT_EQ(g.currentStep(), 1);
    EXPECT_TRUE(message(g).contains("Adjust the screen and place it across from you."));
    EXPECT_EQ(sureText(g), "Adjusted");
    g.onBtnSureClicked();
    EXPECT_EQ(g.currentStep(), 2);

    struct Row {
        const char* name;
        FrameResult frame;
        const char* text;
    };
    // Each row feeds a face position and expects the hint text plus the button label that step 2
    // shows while no face is confirmed.
    const Row rows[] = {
        {"face on the picture's right, the mirror's left", faceAt(400), "Please move to the right"},
        {"face on the picture's left", faceAt(40), "Please move to the left"},
        {"no face", nobody(), "Adjust your position to place your face"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g.setFrameResult(row.frame);
        // Painted twice because a paint starts from the centre the previous paint left (see the
        // stray-paint case), so one paint may not yet reach the new face.
        paint(g);
        paint(g);
        EXPECT_TRUE(message(g).contains(row.text)) << message(g).toStdString();
        EXPECT_EQ(sureText(g), "No face detected");
    }
}

TEST_F(PositioningGuide, TheFaceIsConfirmedAfterTwoTicksInTheBand) {
    // Runs twice: once with the face kept in the band between the two ticks, and once with a paint
    // out of the band between them.
    for (const bool strayPaint : {false, true}) {
        SCOPED_TRACE(strayPaint ? "a paint out of the band between the ticks" : "kept in the band");
        RealTimeGuide g(nullptr, clock);
        QSignalSpy finished(&g, &RealTimeGuide::sigFinish);
        toStepTwo(g);
        g.setFrameResult(centredFace());
        paint(g);
        // A centred face lands between kCentreLeft and kCentreRight, and the confirmation timer is
        // then running.
        ASSERT_GE(g.faceCentre(), RealTimeGuide::kCentreLeft);
        ASSERT_LE(g.faceCentre(), RealTimeGuide::kCentreRight);
        ASSERT_TRUE(g.confirmationTimer()->isActive());
        tick();
        if (strayPaint) {
            g.setFrameResult(faceAt(400));
            paint(g);
            paint(g);  // starts from the centre the last paint left
            g.setFrameResult(centredFace());
            paint(g);
        }
        tick();
        // A paint out of the band between the ticks is expected to stop the second tick from
        // confirming the face.
        EXPECT_EQ(g.isFaceConfirmed(), !strayPaint);
        if (strayPaint) continue;
        paint(g);
        EXPECT_TRUE(message(g).contains("Face detected.Curava is now enabled.")) << "the source text, untranslated";
        EXPECT_EQ(sureText(g), "Finish");
        g.setFrameResult(nobody());
        paint(g);
        // Once confirmed, a frame with nobody in it does not undo the confirmation.
        EXPECT_TRUE(g.isFaceConfirmed()) << "never reset";
        EXPECT_EQ(finished.count(), 0);
        // sigFinish is expected only when Finish is clicked after confirmation, not when the face
        // is confirmed.
        g.onBtnSureClicked();
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST_F(PositioningGuide, TheEnglishTranslationMendsStepTextFour) {
    senzo::testing::ScopedTranslation english("en");
    ASSERT_TRUE(english.loaded());
    RealTimeGuide g(nullptr, clock);
    toStepTwo(g);
    g.setFrameResult(centredFace());
    paint(g);
    tick();
    tick();
    paint(g);
    // The non-breaking space keeps the two words of the name on one line.
    EXPECT_TRUE(message(g).contains("Face detected. Torvex\u00A0Senzo is now enabled.")) << message(g).toStdString();
}

TEST_F(PositioningGuide, SmallerMessagesInEnglishJapaneseAndKorean) {
    // The language indexes are used as they stand; index 1 is expected not to get the smaller 20
    // px style, and the others are.
    for (const int language : {0, 1, 3, 4}) {
        SCOPED_TRACE(language);
        gLanguageIndex = language;
        RealTimeGuide g(nullptr, clock);
        g.onBtnSureClicked();
        paint(g);
        const bool small = language != 1;
        EXPECT_EQ(g.findChild<QLabel*>("labelMessage1")->styleSheet() == "font-size: 20px;color: #747474;", small);
    }
}

// The guide opens at the stored main-window place. A press at y 150 is below the draggable band
// and does not move it; a press at y 50 moves it by the full drag, and the new place is stored.
TEST_F(PositioningGuide, DragsByItsTopBandAndStoresThePosition) {
    RealTimeGuide g(nullptr, clock);
    EXPECT_EQ(g.pos(), mainWindowPresence().place());
    const QPoint home = g.pos();
    dragBy(g, {300, 150}, {40, 20});
    EXPECT_EQ(g.pos(), home) << "below the band";
    dragBy(g, {300, 50}, {40, 20});
    EXPECT_EQ(g.pos(), home + QPoint(40, 20));
    EXPECT_EQ(mainWindowPresence().place(), g.pos());
}

// A close from the window system emits sigFinish with true. Feeding a frame and painting
// afterwards must still work on the closed guide.
TEST_F(PositioningGuide, AWindowSystemCloseFinishesTheGuide) {
    RealTimeGuide g(nullptr, clock);
    QSignalSpy finished(&g, &RealTimeGuide::sigFinish);
    g.show();
    closeFromWindowSystem(g);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    g.setFrameResult(centredFace());
    paint(g);
}

// ---- The no-person watcher ----

NoPeopleWgt* notice() {
    // Returns the first top-level NoPeopleWgt, or null when none exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* n = qobject_cast<NoPeopleWgt*>(w)) return n;
    return nullptr;
}
// Returns the first top-level RealTimeGuide, or null when none exists.
RealTimeGuide* shownGuide() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<RealTimeGuide*>(w)) return g;
    return nullptr;
}

TEST_F(PositioningGuide, TheWaitGrowsWithEachAnswerUpToAnHour) {
    // Expected waits in seconds: 5 at the start, four steps of 30 up to 125, then steps of 60 from
    // 185 up to 3605, and the last two answers 3600.
    std::vector<int> expected{5, 35, 65, 95, 125};
    for (int s = 185; s <= 3605; s += 60) expected.push_back(s);
    expected.push_back(3600);
    expected.push_back(3600);
    NoPeopleSenzo watcher(clock);
    std::vector<int> waits{watcher.waitSeconds()};
    // The wait only runs while the camera is running; a stopped camera stops it.
    gCameraManager.captureState().cameraRunning = true;
    watcher.update(false, nobody());
    // Advancing 5000 ms lets the first wait expire and shows the notice.
    clock.advanceMs(5000);
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_EQ(watcher.waitSeconds(), 5) << "a timeout alone does not grow the wait";
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // Each call answers the notice without taking the guide and records the wait that follows.
        watcher.slotShowGuideUi(false);
        waits.push_back(watcher.waitSeconds());
    }
    EXPECT_EQ(waits, expected);
}

TEST_F(PositioningGuide, TheNoticeWaitsForAbsenceAndGoesWithPresence) {
    NoPeopleSenzo watcher(clock);
    QSignalSpy release(&watcher, &NoPeopleSenzo::sigReleaseAllDlg);
    bool noticeShownAtRelease = true;
    // The lambda reads the notice's visibility when the signal fires, which shows that the release
    // comes before the notice appears.
    QObject::connect(&watcher, &NoPeopleSenzo::sigReleaseAllDlg, [&] { noticeShownAtRelease = notice()->isVisible(); });
    gCameraManager.captureState().cameraRunning = true;
    watcher.update(false, nobody());
    ASSERT_TRUE(watcher.waitTimer()->isActive());
    EXPECT_EQ(watcher.waitTimer()->interval(), 5000);
    // The timer must not fire at 4999 ms, only at exactly 5000 ms.
    clock.advanceMs(4999);
    EXPECT_EQ(release.count(), 0);
    clock.advanceMs(1);
    ASSERT_EQ(release.count(), 1);
    EXPECT_TRUE(release.at(0).at(0).toBool());
    EXPECT_FALSE(noticeShownAtRelease);
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_FALSE(watcher.waitTimer()->isActive());

    // A frame with a person in it hides the notice and stops the wait.
    watcher.update(true, centredFace());
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_FALSE(watcher.waitTimer()->isActive());

    watcher.update(false, nobody());
    ASSERT_TRUE(watcher.waitTimer()->isActive());
    gCameraManager.captureState().cameraRunning = false;
    watcher.update(false, nobody());
    EXPECT_FALSE(watcher.waitTimer()->isActive()) << "a stopped camera stops the wait";
}

TEST_F(PositioningGuide, TheGuidePathRunsInGuideModeAndEndsByDeferredRelease) {
    gCameraManager.captureState().cameraRunning = true;
    // guideRate starts false, so the later check shows that the watcher itself never asks for
    // guide mode.
    gCameraManager.captureState().guideRate = false;
    NoPeopleSenzo watcher(clock);
    QSignalSpy shown(&watcher, &NoPeopleSenzo::sigShowGuide);
    notice()->findChild<QPushButton*>("btnIn")->click();
    EXPECT_FALSE(gCameraManager.guideRateRequested()) << "guide mode is its owner's, asked for through sigShowGuide";
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    // Taking the guide counts as an answer, so the wait grows from 5 to 35 seconds.
    EXPECT_EQ(watcher.waitSeconds(), 35);
    // The QPointer turns null when the guide is deleted, which lets the test see when the release
    // happens.
    QPointer<RealTimeGuide> guide = shownGuide();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isVisible());
    // Moves the guide to step 2, the only step that draws a face from the results.
    guide->onBtnSureClicked();
    guide->onBtnSureClicked();
    watcher.update(false, centredFace());
    paint(*guide);
    EXPECT_NE(guide->faceCentre(), 0) << "results reach the visible guide";
    EXPECT_FALSE(watcher.waitTimer()->isActive()) << "no notice while the guide runs";

    // Closing emits sigShowGuide with false but only schedules the deletion, so the guide still
    // exists until deferred deletes run.
    guide->findChild<QPushButton*>("btnClose")->click();
    EXPECT_FALSE(gCameraManager.guideRateRequested());
    ASSERT_EQ(shown.count(), 2);
    EXPECT_FALSE(shown.at(1).at(0).toBool());
    EXPECT_TRUE(guide) << "released after its own signal";
    runDeferredDeletes();
    EXPECT_FALSE(guide);
    // Results that arrive after the guide is gone must not reach it.
    watcher.update(false, centredFace());  // results keep coming
}

TEST_F(PositioningGuide, TheNoticeIsCentredOnThePrimaryFreeAreaAndItsDragIsNotStored) {
    // Scaled by 1.5, the primary monitor right of another one, a bottom panel.
    gScaleFactor = 1.5;
    // The primary screen sits at x 1280 with a 1.5 scale, and its free area is 690 px tall because
    // of a 30 px bottom panel. The notice is expected to be centred in that free area.
    displays.screens = {{QRect(1280, 0, 1280, 720), 1.5, 96.0, QRect(1280, 0, 1280, 690)}, {QRect(0, 0, 1280, 720)}};
    NoPeopleWgt n;
    EXPECT_EQ(n.pos(), QPoint(1280 + (1280 - n.width()) / 2, (690 - n.height()) / 2));
    const QPoint stored = mainWindowPresence().place();
    const QPoint home = n.pos();
    dragBy(n, {100, 50}, {30, 10});
    EXPECT_EQ(n.pos(), home + QPoint(30, 10));
    // Dragging the notice moves it but leaves the stored main-window place unchanged.
    EXPECT_EQ(mainWindowPresence().place(), stored);
}

}  // namespace

// Pictures of the positioning guide at its three steps and of the notice, in the six languages,
// for a reviewer to open (build/review/views/).
namespace {

// Runs once for each UI language in kUiLanguages.
class PositioningReview : public ViewsTest, public ::testing::WithParamInterface<senzo::testing::UiLanguage> {};

QWidget* guideAt(int step) {
    auto* g = new RealTimeGuide;
    for (int i = 0; i < step; ++i) g->onBtnSureClicked();
    // A face at x 400 keeps step 2 showing its hint rather than a confirmation.
    g->setFrameResult(faceAt(400));
    g->grab();
    return g;
}

TEST_P(PositioningReview, EveryWindow) {
    const senzo::testing::UiLanguage language = GetParam();
    // Both the language index and the loaded translation are set before any window is built, so
    // the texts are created in that language.
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    ASSERT_TRUE(translation.loaded());
    senzo::testing::saveReviewShots({{"RealTimeGuide_step0", [] { return guideAt(0); }},
                                     {"RealTimeGuide_step1", [] { return guideAt(1); }},
                                     {"RealTimeGuide_step2", [] { return guideAt(2); }},
                                     {"NoPeopleWgt", [] { return new NoPeopleWgt; }}},
                                    "views", language);
}

INSTANTIATE_TEST_SUITE_P(Languages, PositioningReview, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
