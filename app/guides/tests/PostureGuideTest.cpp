// The adult posture guide fed with detection results, its buttons, modes and the child game it
// starts; the posture figure's arcs, arrows and tilted pictures, probed pixel by pixel.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include "widgetstesting/FaceFrames.h"
#include "engine/CameraManager.h"
#include "GuidesTestSupport.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "guides/AdultPostureGuide.h"
#include "guides/CircleView.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "testing/ReviewShots.h"
#include "widgets/MainWindowPresence.h"

namespace {

// Builds the expected tip text from three pieces: plain, bold, then plain again. Each piece goes
// through the guide's own advicePiece, so only the words and the bold flags are checked here, not
// the markup.
QString advice(const char* regular, const char* bold, const char* tail) {
    return AdultPostureGuide::advicePiece(QString::fromUtf8(regular), false) +
           AdultPostureGuide::advicePiece(QString::fromUtf8(bold), true) +
           AdultPostureGuide::advicePiece(QString::fromUtf8(tail), false);
}

// Wraps text in the same font markup the guide puts on labelPosture, so a row's expected state
// differs only by its words. The " - " state is compared bare, without this markup.
QString state(const char* text) {
    return QStringLiteral(
               "<font style = 'font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;"
               "color:rgb(116,116,116);line-height:32px;'>%1</font>")
        .arg(QString::fromUtf8(text));
}

const QString kGood = advice("Current ", "posture is good.", " Keep it up.");
// The %1 is left open and each test fills it, e.g. kKeepDistance.arg(40) gives "at least 40cm ".
const QString kKeepDistance = advice("Keep ", "at least %1cm ", "for healthy eyes~");
const QString kLeaning = advice("Avoid ", "leaning forwardand ", "take care of your health~");
const QString kHeadTilt = advice("Avoid ", "tilting your head ", "to keep your neck healthy~");
const QString kBodyTilt = advice("Avoid ", "tilting your body to ", "keep your spine healthy~");

// Each helper looks up a child by object name and assumes it exists. Renaming a widget in the
// guide means renaming it here too.
class PostureGuide : public LiveGuidesTest {
protected:
    QString text(AdultPostureGuide& guide, const char* label) { return guide.findChild<QLabel*>(label)->text(); }
    // Visibility is taken relative to the guide, so children can be checked while the guide itself
    // was never shown.
    bool shown(AdultPostureGuide& guide, const char* name) {
        return guide.findChild<QWidget*>(name)->isVisibleTo(&guide);
    }
    CircleView& figureOf(AdultPostureGuide& guide) { return *guide.findChild<CircleView*>("viewWidget"); }
};

// One input frame and everything the guide should show for it. The input is distance, leaning, and
// the head and shoulder tilt classes, where -1 is the undetermined head. The output is tip, state,
// distance text and the too-close flag.
struct FrameRow {
    const char* name;
    float distance;
    bool lean;
    int head, shoulder;
    QString advice, state;
    const char* distanceText;
    bool tooClose;
};

// The rows fix the priority of the tip. Shoulder tilt beats head tilt, leaning and closeness
// ("body tilted and too close" gives kBodyTilt), and head tilt beats leaning. Distance is
// truncated: 40.9 shows "40cm" with no warning, 39.0 warns, and 0.7 shows "0cm" yet does not warn.
TEST_F(PostureGuide, EachResultShowsDistanceStateAndTheAdviceOfHighestPriority) {
    const QString keep40 = kKeepDistance.arg(40);
    const FrameRow rows[] = {
        {"at the guide distance", 40.9f, false, 0, 0, kGood, state("Right Sitting Posture"), "40cm", false},
        {"one less", 39.0f, false, 0, 0, keep40, state("Right Sitting Posture"), "39cm", true},
        {"truncated to 0", 0.7f, false, 0, 0, kGood, state("Right Sitting Posture"), "0cm", false},
        {"leaning", 50.0f, true, 0, 0, kLeaning, state("Body tilted"), "50cm", false},
        {"head tilted over leaning", 50.0f, true, 2, 0, kHeadTilt, state("Tilted head"), "50cm", false},
        {"body tilted and too close", 30.0f, true, 1, 2, kBodyTilt, state("Tilted body"), "30cm", true},
        {"head undetermined", 50.0f, false, -1, 0, kGood, QStringLiteral(" - "), "50cm", false},
        {"head undetermined, too close", 20.0f, false, -1, 0, keep40, QStringLiteral(" - "), "20cm", true},
        {"head undetermined, leaning", 50.0f, true, -1, 0, kLeaning, QStringLiteral(" - "), "50cm", false},
        {"head undetermined, body tilted", 50.0f, false, -1, 1, kBodyTilt, state("Tilted body"), "50cm", false},
    };
    // One guide is fed every row in turn, so each row also proves nothing lingers from the row
    // before it.
    AdultPostureGuide guide(false);
    for (const FrameRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts from the support's centred face and overwrites only the fields the row varies.
        FrameResult r = centredFace();
        r.distanceCm = row.distance;
        r.leaningForward = row.lean;
        r.headTiltClass = row.head;
        r.shoulderTiltClass = row.shoulder;
        guide.updateFromFrame(r);
        EXPECT_EQ(text(guide, "labelTip"), row.advice);
        EXPECT_EQ(text(guide, "labelPosture"), row.state);
        EXPECT_EQ(text(guide, "labelDistance"), row.distanceText);
        EXPECT_EQ(shown(guide, "labelTooClose"), row.tooClose);
        // The figure must get the same too-close flag and the same result the labels were built
        // from.
        EXPECT_EQ(figureOf(guide).tooClose(), row.tooClose);
        EXPECT_EQ(figureOf(guide).result().shoulderTiltClass, row.shoulder);
    }
}

// Covers two inputs: a default result with no face, and a face whose distance is -1.
TEST_F(PostureGuide, NoFaceOrNoDistanceShowsTheNoFaceState) {
    AdultPostureGuide guide(false);
    FrameResult noDistance = centredFace();
    noDistance.distanceCm = -1.0f;
    for (const FrameResult& r : {FrameResult(), noDistance}) {
        // A too-close frame first, so the checks show that the no-face state also clears the
        // warning and the figure's flag.
        FrameResult tooClose = centredFace();
        tooClose.distanceCm = 20.0f;
        guide.updateFromFrame(tooClose);
        guide.updateFromFrame(r);
        EXPECT_EQ(text(guide, "labelTip"), "No face detected");
        EXPECT_EQ(text(guide, "labelDistance"), " - ");
        EXPECT_EQ(text(guide, "labelPosture"), " - ");
        EXPECT_FALSE(shown(guide, "labelTooClose"));
        EXPECT_FALSE(figureOf(guide).tooClose());
        // Comparing box counts shows the figure was handed this result rather than keeping the
        // earlier one.
        EXPECT_EQ(figureOf(guide).result().poseBoxes.size(), r.poseBoxes.size()) << "the figure gets the result";
    }
}

// While the camera is not running, neither a frame nor a reset replaces the waiting tip. Once it
// runs, a reset shows "-" and the first frame shows the no-face tip.
TEST_F(PostureGuide, WaitsForTheCameraBeforeItsFirstFrame) {
    gCameraManager.captureState().cameraRunning = false;
    AdultPostureGuide guide(true);
    EXPECT_EQ(text(guide, "labelTip"), "The camera is turning on, please wait.");
    guide.updateFromFrame(FrameResult());
    EXPECT_EQ(text(guide, "labelTip"), "The camera is turning on, please wait.");
    guide.resetPage(false);
    EXPECT_EQ(text(guide, "labelTip"), "The camera is turning on, please wait.");
    gCameraManager.captureState().cameraRunning = true;
    guide.resetPage(false);
    EXPECT_EQ(text(guide, "labelTip"), "-");
    EXPECT_EQ(text(guide, "labelDistance"), " - ");
    guide.updateFromFrame(FrameResult());
    EXPECT_EQ(text(guide, "labelTip"), "No face detected");
}

// The first guide is built before any translation is loaded and shows kLeaning exactly as written.
// The second runs under the English translation.
TEST_F(PostureGuide, TheLeaningAdviceIsItsSourceTextAndTheEnglishTranslationMendsIt) {
    FrameResult leaning = centredFace();
    leaning.leaningForward = true;
    {
        AdultPostureGuide guide(false);
        guide.updateFromFrame(leaning);
        EXPECT_EQ(text(guide, "labelTip"), kLeaning);
    }
    senzo::testing::ScopedTranslation english("en");
    // ASSERT, since without the translation the remaining checks would compare against the wrong
    // text.
    ASSERT_TRUE(english.loaded());
    AdultPostureGuide guide(false);
    guide.updateFromFrame(leaning);
    EXPECT_EQ(text(guide, "labelTip"), advice("Avoid ", "leaning forward and ", "take care of your health~"));
    leaning.leaningForward = false;
    leaning.distanceCm = 25.0f;
    guide.updateFromFrame(leaning);
    // The distance advice still has its %1 filled, giving "at least 40 cm", so the number is put
    // in after the text is translated.
    EXPECT_TRUE(text(guide, "labelTip").contains("at least 40 cm")) << "%1 filled after translation";
}

TEST_F(PostureGuide, EachOpeningShowsExactlyTheButtonsOfItsMode) {
    AdultPostureGuide guide(true);
    const char* normalOnly[] = {"btnGuide", "btnBack", "btnBack2"};
    // Alternating true and false checks each transition in both directions on one guide.
    for (bool firstRun : {true, false, true, false}) {
        SCOPED_TRACE(firstRun);
        guide.resetPage(firstRun);
        // Guide and both Back buttons appear only in the normal mode, and Pass only in the first
        // run.
        for (const char* name : normalOnly) EXPECT_EQ(shown(guide, name), !firstRun) << name;
        EXPECT_EQ(shown(guide, "btnPass"), firstRun);
        EXPECT_EQ(guide.isFirstRun(), firstRun);
    }
    // A normal-mode reset moves the guide to the place recorded for the main window.
    mainWindowPresence().recordPlace(QPoint(300, 200));
    guide.resetPage(false);
    EXPECT_EQ(guide.pos(), QPoint(300, 200));
}

TEST_F(PostureGuide, TheCoverIsShownOnlyThroughShowWithCover) {
    AdultPostureGuide guide(true);
    EXPECT_FALSE(shown(guide, "labOpenCam"));
    guide.showWithCover();
    EXPECT_TRUE(guide.isVisible());
    EXPECT_TRUE(shown(guide, "labOpenCam"));
    guide.showWithoutCover();
    EXPECT_FALSE(shown(guide, "labOpenCam"));
}

// Escape and Enter are among the keys, and none of them hides the guide, emits sigNext, sets a
// result or exits.
TEST_F(PostureGuide, KeysDoNothing) {
    AdultPostureGuide guide(true);
    QSignalSpy next(&guide, &AdultPostureGuide::sigNext);
    guide.showWithoutCover();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&guide, &press);
        EXPECT_TRUE(guide.isVisible()) << key;
    }
    EXPECT_EQ(next.count(), 0);
    EXPECT_EQ(guide.result(), 0);
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(PostureGuide, TheCameraTipHidesThreeSecondsAfterTheCameraOpened) {
    // The guide is built on the fixture's clock and held by a unique_ptr, so the test can advance
    // time and then destroy the guide mid-test.
    auto owned = std::make_unique<AdultPostureGuide>(false, nullptr, clock);
    AdultPostureGuide& guide = *owned;
    EXPECT_FALSE(shown(guide, "widgetTipOpen"));
    auto* tip = guide.findChild<QWidget*>("widgetTipOpen");
    // The hidden tip is already centred horizontally within the guide.
    EXPECT_EQ(tip->x(), (guide.width() - tip->width()) / 2);
    guide.onCameraOpened();
    EXPECT_TRUE(shown(guide, "widgetTipOpen"));
    ClockTimer* timer = guide.cameraTipTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 3000);
    // At 2999 ms the tip is still up; one more millisecond reaches the 3000 ms interval and hides
    // it.
    clock.advanceMs(2999);
    EXPECT_TRUE(shown(guide, "widgetTipOpen"));
    clock.advanceMs(1);
    EXPECT_FALSE(shown(guide, "widgetTipOpen"));

    // The timer goes with the guide.
    guide.onCameraOpened();
    // A second opening arms exactly one pending entry. Destroying the guide must remove it from
    // the clock.
    EXPECT_EQ(clock.pendingDueMs().size(), 1u);
    owned.reset();
    EXPECT_TRUE(clock.pendingDueMs().empty());
}

struct Spies {
    // The spies record only from construction on, so they must be built before any click.
    explicit Spies(AdultPostureGuide& g)
        : back(&g, &AdultPostureGuide::sigBack),
          next(&g, &AdultPostureGuide::sigNext),
          changeMode(&g, &AdultPostureGuide::sigchangeMode),
          closed(&g, &AdultPostureGuide::sigClosed) {}
    QSignalSpy back, next, changeMode, closed;
};

TEST_F(PostureGuide, BackAndNextHideTheGuideAndSayWhereTo) {
    AdultPostureGuide guide(false);
    Spies spies(guide);
    guide.showWithoutCover();
    // Back hides the guide, emits sigBack and records one timeline entry.
    guide.findChild<QPushButton*>("btnBack2")->click();
    EXPECT_FALSE(guide.isVisible());
    EXPECT_EQ(spies.back.count(), 1);
    EXPECT_EQ(timeline(), std::vector<std::string>({"Switch/Clicked PostureGuideBtnBack=On"}));

    guide.resetPage(true);
    guide.showWithoutCover();
    // Pass is only shown in the first run, hence the reset to true. It emits sigNext and adds
    // nothing to the timeline.
    guide.findChild<QPushButton*>("btnPass")->click();
    EXPECT_FALSE(guide.isVisible());
    EXPECT_EQ(spies.next.count(), 1);
    EXPECT_EQ(timeline().size(), 1u) << "Next sends nothing";
    EXPECT_TRUE(gCameraManager.guideRateRequested()) << "the main window ends guide mode after Back and Next";
}

TEST_F(PostureGuide, CloseEndsTheFirstRunAndLeavesGuideModeOtherwise) {
    AdultPostureGuide guide(true);
    Spies spies(guide);
    guide.showWithoutCover();
    guide.findChild<QPushButton*>("btnClose")->click();
    // In the first run, Close records the click and then exits with 0.
    EXPECT_EQ(timeline(), std::vector<std::string>({"Switch/Clicked PostureGuideBtnClose=On", "exit 0"}));
    EXPECT_TRUE(gCameraManager.guideRateRequested());

    // In the normal mode the same button only hides the guide and emits sigClosed. exitCodes keeps
    // only the first run's 0.
    guide.resetPage(false);
    guide.findChild<QPushButton*>("btnClose")->click();
    EXPECT_FALSE(guide.isVisible());
    EXPECT_EQ(spies.closed.count(), 1);
    EXPECT_TRUE(gCameraManager.guideRateRequested()) << "the main window's guide part leaves guide mode on sigClosed";
    EXPECT_FALSE(mainWindowPresence().mayComeForward()) << "and lets the main window forward";
    EXPECT_EQ(spies.back.count(), 0);
    EXPECT_EQ(exitCodes, std::vector<int>({0}));
    EXPECT_EQ(timeline().back(), "Switch/Clicked PostureGuideBtnClose=On");
}

TEST_F(PostureGuide, TheChildGameOpensWithoutSkipAndItsEndLeadsBack) {
    AdultPostureGuide guide(false);
    Spies spies(guide);
    QObject::connect(&guide, &AdultPostureGuide::sigchangeMode, [this] { mark("sigchangeMode"); });
    QObject::connect(&guide, &AdultPostureGuide::sigBack, [this] { mark("sigBack"); });
    guide.showWithoutCover();
    // Opening the child game hides the guide and creates the controller and its game window. The
    // game's Next (skip) button is hidden.
    guide.findChild<QPushButton*>("btnGuide")->click();
    EXPECT_FALSE(guide.isVisible());
    QPointer<StudentPostureGuideSenzo> controller = guide.studentGuide();
    ASSERT_TRUE(controller);
    QPointer<StudentPostureGuide> game = controller->gameWindow();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->isVisible());
    EXPECT_FALSE(game->findChild<QPushButton*>("btnNext")->isVisibleTo(game));

    guide.updateFromFrame(centredFace());
    // The poll timer running is taken as the sign that the frame went through the guide into the
    // game.
    EXPECT_EQ(game->cameraPollTimer()->isActive(), true) << "the result reached the game";

    game->onBtnNext();  // the game's finish signal, as Skip and a passed game's Finish send it
    std::vector<std::string> events = timeline();
    ASSERT_EQ(events.size(), 5u);
    // The second event's value varies, so only its prefix is checked: rfind at position 0 is a
    // starts-with test. The event is then removed before the rest are compared in order.
    EXPECT_EQ(events[1].rfind("ComboBox/Changed StudentGuideOpenTime=", 0), 0u) << events[1];
    events.erase(events.begin() + 1);
    EXPECT_EQ(events, std::vector<std::string>({"Switch/Clicked StudentGuideJump=On", "sigchangeMode",
                                                "Switch/Clicked PostureGuideBtnBack=On", "sigBack"}));
    // The guide drops its pointer at once, but the controller and game are deleted later. QPointer
    // shows both alive until runDeferredDeletes and null after it.
    EXPECT_EQ(guide.studentGuide(), nullptr) << "released at once";
    EXPECT_TRUE(controller) << "deferred";
    runDeferredDeletes();
    EXPECT_FALSE(controller);
    EXPECT_FALSE(game);
    // With no game left, a frame must go nowhere and close nothing.
    guide.updateFromFrame(centredFace());
    EXPECT_EQ(spies.closed.count(), 0);
}

// The game opened from here, closed by its Close button or by the window system: hidden, the end
// of guide mode reported once, nothing stored; the next press starts a fresh game in the same controller.
TEST_F(PostureGuide, ClosingTheChildGameLeavesGuideModeAndKeepsTheControllerForTheNextGame) {
    // Runs once with the game's Close button and once with a window-system close. Both must take
    // the same path.
    for (bool fromWindowSystem : {false, true}) {
        SCOPED_TRACE(fromWindowSystem);
        // Guide rate, hold-back and the model number are set at the start of each pass, so the
        // checks after the close see only what this pass changed.
        gCameraManager.captureState().guideRate = true;
        mainWindowPresence().holdBack();
        settings().studentModelNum = 2;
        AdultPostureGuide guide(false);
        Spies spies(guide);
        guide.findChild<QPushButton*>("btnGuide")->click();
        StudentPostureGuideSenzo* controller = guide.studentGuide();
        QPointer<StudentPostureGuide> game = controller->gameWindow();
        if (fromWindowSystem)
            closeFromWindowSystem(*game);
        else
            game->findChild<QPushButton*>("btnClose")->click();
        EXPECT_FALSE(game->isVisible());
        EXPECT_EQ(spies.closed.count(), 1);
        EXPECT_TRUE(gCameraManager.guideRateRequested()) << "left by the guide's owner on sigClosed";
        EXPECT_FALSE(mainWindowPresence().mayComeForward());
        EXPECT_EQ(spies.back.count(), 0);
        EXPECT_TRUE(exitCodes.empty());
        // The in-memory model number stays 2 and no studentModelNum key is written to QSettings.
        EXPECT_EQ(settings().studentModelNum, 2);
        EXPECT_FALSE(
            QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).contains(SettingKeys::studentModelNum));
        runDeferredDeletes();
        ASSERT_TRUE(game) << "kept, hidden";
        EXPECT_EQ(guide.studentGuide(), controller);
        guide.updateFromFrame(centredFace());  // results still reach the hidden game

        // A second press reuses the same controller. The hidden game from before is released once
        // deferred deletes run, and a new visible one takes its place.
        guide.findChild<QPushButton*>("btnGuide")->click();
        EXPECT_EQ(guide.studentGuide(), controller);
        runDeferredDeletes();
        EXPECT_FALSE(game) << "released by the next game";
        ASSERT_NE(controller->gameWindow(), nullptr);
        EXPECT_TRUE(controller->gameWindow()->isVisible());
        EXPECT_EQ(controller->gameWindow()->remainingTime(), QTime(0, 0, 15));
    }
}

// A window-system close must do what Close does in each mode: exit 0 in the first run, and hide
// plus sigClosed otherwise.
TEST_F(PostureGuide, AWindowSystemCloseTakesTheCloseButtonsPath) {
    AdultPostureGuide firstRun(true);
    firstRun.showWithoutCover();
    closeFromWindowSystem(firstRun);
    EXPECT_EQ(exitCodes, std::vector<int>({0}));

    AdultPostureGuide normal(false);
    Spies spies(normal);
    normal.showWithoutCover();
    closeFromWindowSystem(normal);
    EXPECT_FALSE(normal.isVisible());
    EXPECT_EQ(spies.closed.count(), 1);
    EXPECT_TRUE(gCameraManager.guideRateRequested()) << "left by the guide's owner on sigClosed";
    EXPECT_EQ(exitCodes.size(), 1u);
    // Frames after the close add nothing, so the timeline holds both click records and a single
    // exit.
    normal.updateFromFrame(centredFace());
    firstRun.updateFromFrame(centredFace());
    EXPECT_EQ(timeline(), std::vector<std::string>({"Switch/Clicked PostureGuideBtnClose=On", "exit 0",
                                                    "Switch/Clicked PostureGuideBtnClose=On"}));
}

// ---- The posture figure ----

bool orange(QColor c) { return nearColour(c, QColor(255, 130, 50), 30); }

// Draws a fresh CircleView at 386 by 386 and returns its pixels. Every coordinate below assumes
// this size.
QImage figure(const FrameResult& r, bool tooClose) {
    CircleView view;
    view.resize(386, 386);
    view.setData(r, tooClose);
    return snapshot(view);
}

// The figure's 6 px arcs lie on the circle of radius 190 around (193, 193).
bool arcAt(const QImage& image, int x, int y) { return orange(image.pixelColor(x, y)); }
// x = 4 lies on the arc: 193 - 190 = 3, and the 6 px arc covers it. Likewise 382 is near 193 + 190
// = 383, as used on the other sides.
bool leftArc(const QImage& i) { return arcAt(i, 4, 193); }
bool rightArc(const QImage& i) { return arcAt(i, 382, 193); }
bool topArc(const QImage& i) { return arcAt(i, 193, 4); }
bool bottomArc(const QImage& i) { return arcAt(i, 193, 382); }
// Orange pixels where the half-size arrows stand: the right one at (21, 144), the left at (289, 144).
int orangeIn(const QImage& image, const QRect& area) {
    // QRect's bottom() and right() are inclusive (top + height - 1), so the loops visit exactly
    // the area's pixels.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += orange(image.pixelColor(x, y));
    return count;
}
// Each arrow area is 67 by 103 starting at the arrow's corner. The two areas differ only in x.
const QRect kRightArrowArea(21, 144, 67, 103);
const QRect kLeftArrowArea(289, 144, 67, 103);

// With no face, or a face without a picture, the figure is the plain ring and disc. It matches the
// default result pixel for pixel, even with tilt classes set and too-close on.
TEST_F(PostureGuide, AResultWithoutAFaceDrawsRingAndDiscOnly) {
    FrameResult tilted;
    tilted.headTiltClass = 1;
    tilted.shoulderTiltClass = 2;
    FrameResult noPicture = faceWithoutPicture();
    noPicture.headTiltClass = 1;
    const QImage plain = figure(FrameResult(), false);
    for (const FrameResult& r : {tilted, noPicture}) {
        const QImage image = figure(r, true);
        EXPECT_FALSE(leftArc(image) || rightArc(image) || topArc(image) || bottomArc(image));
        EXPECT_EQ(orangeIn(image, QRect(0, 0, 386, 386)), 0);
        EXPECT_EQ(image, plain);
    }
}

// With head class 1 and shoulder class 2, the head class decides the arc and the arrow: left arc,
// and the arrow in the right area.
TEST_F(PostureGuide, ClassOneWinsTheArcAndTheArrowAndTheBadShouldersStillShow) {
    FrameResult r = centredFace();
    r.headTiltClass = 1;
    r.shoulderTiltClass = 2;
    r.shoulderTiltAngle = 6.0f;
    r.headTiltAngle = 96.0f;
    const QImage image = figure(r, false);
    EXPECT_TRUE(leftArc(image));
    EXPECT_FALSE(rightArc(image));
    EXPECT_FALSE(topArc(image) || bottomArc(image));
    EXPECT_GT(orangeIn(image, kRightArrowArea), 200);
    EXPECT_EQ(orangeIn(image, kLeftArrowArea), 0);
    // The shoulders' middle: an orange shirt when the body tilts, white when it is level.
    const QPoint chest(67 + 215 / 2, 249 + 100);
    EXPECT_TRUE(orange(image.pixelColor(chest)));
    r.shoulderTiltClass = 0;
    EXPECT_FALSE(orange(figure(r, false).pixelColor(chest)));
}

TEST_F(PostureGuide, TooCloseWithAStraightFigureDrawsTopAndBottomArcsOnly) {
    const QImage image = figure(centredFace(), true);
    EXPECT_TRUE(topArc(image));
    EXPECT_TRUE(bottomArc(image));
    EXPECT_FALSE(leftArc(image) || rightArc(image));
    EXPECT_EQ(orangeIn(image, kRightArrowArea) + orangeIn(image, kLeftArrowArea), 0);
}

TEST_F(PostureGuide, ClassTwoDrawsTheRightArcAndTheLeftArrow) {
    FrameResult r = centredFace();
    r.headTiltClass = 2;
    const QImage image = figure(r, false);
    EXPECT_TRUE(rightArc(image));
    EXPECT_FALSE(leftArc(image));
    EXPECT_GT(orangeIn(image, kLeftArrowArea), 200);
    EXPECT_EQ(orangeIn(image, kRightArrowArea), 0);
}

// One view is reused, so each angle is compared with the last rotation drawn. Taking a snapshot
// makes it paint and update lastHeadRotation.
TEST_F(PostureGuide, TheHeadTurnsOnlyByMoreThanThreeDegrees) {
    CircleView view;
    view.resize(386, 386);
    FrameResult r = centredFace();
    // Traced: 100 turns by 10. 102 is only 2 degrees off that, so it stays at 10. 104 is 4 off, so
    // it turns to 14. 90 goes back to 0.
    for (const auto& [angle, turn] : {std::pair{100.0f, 10}, {102.0f, 10}, {104.0f, 14}, {90.0f, 0}}) {
        r.headTiltAngle = angle;
        view.setData(r, false);
        snapshot(view);
        EXPECT_EQ(view.lastHeadRotation(), turn) << angle;
    }
    r.headTiltClass = -1;
    r.headTiltAngle = 130.0f;
    view.setData(r, false);
    snapshot(view);
    EXPECT_EQ(view.lastHeadRotation(), 0) << "an undetermined head is not turned";
}

// With shoulder class 1, changing the shoulder angle from 0 to 12 must leave the picture unchanged
// when the head is undetermined (-1). It must change it when the head class is 0.
TEST_F(PostureGuide, TheBadPicturesTurnWithTheShouldersOnlyWhenTheHeadClassIsKnown) {
    FrameResult r = centredFace();
    r.shoulderTiltClass = 1;
    for (int head : {-1, 0}) {
        r.headTiltClass = head;
        r.shoulderTiltAngle = 0.0f;
        const QImage level = figure(r, false);
        r.shoulderTiltAngle = 12.0f;
        const QImage turned = figure(r, false);
        EXPECT_EQ(level == turned, head == -1) << head;
    }
}

}  // namespace
