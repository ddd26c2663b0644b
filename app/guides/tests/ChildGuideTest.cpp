// The child posture guide's start and countdown windows and the controller that leads through
// them to the coin game: display states, usage events in order, open times, drags, lifetimes.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <functional>

#include "widgetstesting/FaceFrames.h"
#include "engine/CameraManager.h"
#include "GuidesTestSupport.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "guides/RingAndDisc.h"
#include "guides/StudentGuideStart.h"
#include "guides/StudentGuideTimer.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "widgets/MainWindowPresence.h"

namespace {

// A fixture that adds visibility checks and signal marks, so a window's hand-over can be ordered
// against the usage events in the shared timeline.
class ChildGuide : public LiveGuidesTest {
protected:
    // isVisibleTo judges the child against its window, so the check holds even while the window
    // itself is not shown.
    static bool shown(QWidget& window, const char* name) {
        return window.findChild<QWidget*>(name)->isVisibleTo(&window);
    }
    // Marks the window's hand-over signal into the timeline.
    void markSignal(StudentGuideStart& w) {
        // Records the hand-over as "signal true" or "signal false" at the moment it is emitted.
        QObject::connect(&w, &StudentGuideStart::sigstudentTimerShow,
                         [this](bool go) { mark(go ? "signal true" : "signal false"); });
    }
    void markSignal(StudentGuideTimer& w) {
        QObject::connect(&w, &StudentGuideTimer::sigShowStudentGuild,
                         [this](bool go) { mark(go ? "signal true" : "signal false"); });
    }
};

struct StartState {
    // These are the cover, the camera pill (text and icon together), the Start button, and whether
    // the camera poll runs.
    bool cover, cameraPill, start, polling;
};

void expectState(StudentGuideStart& w, StartState s) {
    // Both pill parts must agree with cameraPill, so a pill showing only its icon fails.
    auto shownIn = [&w](const char* name) { return w.findChild<QWidget*>(name)->isVisibleTo(&w); };
    EXPECT_EQ(shownIn("labOpenCam"), s.cover);
    EXPECT_EQ(shownIn("labelCamera"), s.cameraPill);
    EXPECT_EQ(shownIn("labelCamIco"), s.cameraPill);
    EXPECT_EQ(shownIn("btnStart"), s.start);
    EXPECT_EQ(w.cameraPollTimer()->isActive(), s.polling);
}

TEST_F(ChildGuide, TheStartWindowGoesCoveredWaitingReady) {
    // With the camera off, waiting must keep polling without reaching the ready state.
    gCameraManager.captureState().cameraRunning = false;
    StudentGuideStart start(nullptr, clock);
    EXPECT_FALSE(start.isVisible()) << "construction does not show it";
    start.showWithCover();
    EXPECT_TRUE(start.isVisible());
    expectState(start, {true, false, true, false});
    // The cover takes the clicks meant for Start and Skip.
    for (const char* button : {"btnStart", "btnNext"}) {
        // childAt at each button's centre returning the cover proves the cover lies above Start
        // and Skip, while Close stays reachable.
        const QPoint centre = start.findChild<QWidget*>(button)->geometry().center();
        EXPECT_EQ(start.childAt(centre), start.findChild<QWidget*>("labOpenCam")) << button;
    }
    EXPECT_NE(start.childAt(start.findChild<QWidget*>("btnClose")->geometry().center()),
              start.findChild<QWidget*>("labOpenCam"));

    start.showWaitingForCamera();
    expectState(start, {true, true, false, true});
    // Starting at 500 ms, three polls with the camera still off change nothing.
    EXPECT_EQ(start.cameraPollTimer()->interval(), 500);
    clock.advanceMs(3 * StudentGuideStart::kCameraPollMs);
    expectState(start, {true, true, false, true});

    gCameraManager.captureState().cameraRunning = true;
    // One millisecond short of the next poll the page still waits, and the poll that sees the
    // camera clears cover and pill, shows Start and stops polling.
    clock.advanceMs(StudentGuideStart::kCameraPollMs - 1);
    expectState(start, {true, true, false, true});
    clock.advanceMs(1);
    expectState(start, {false, false, true, false});
    // Changing display states sends no usage event.
    EXPECT_TRUE(timeline().empty());
}

TEST_F(ChildGuide, TheCameraPillHoldsItsTextAndIconCentred) {
    StudentGuideStart start(nullptr, clock);
    auto* pill = start.findChild<QLabel*>("labelCamera");
    auto* icon = start.findChild<QWidget*>("labelCamIco");
    // Centred in the 842 px window.
    EXPECT_EQ(pill->x(), (842 - pill->width()) / 2);
    // At its designed place, or lower where the hint above reaches down to it: never over the hint.
    const QWidget* hint = start.findChild<QWidget*>("labelText3");
    EXPECT_GE(pill->y(), 374);
    EXPECT_GT(pill->y(), hint->geometry().bottom());
    EXPECT_EQ(pill->height(), 53);
    // The icon sits 10 px in and 5 px down from the pill's corner.
    EXPECT_EQ(icon->pos(), pill->pos() + QPoint(10, 5));
    for (const char* name : {"labelText2", "labelText3", "btnStart"}) {
        auto* w = start.findChild<QWidget*>(name);
        EXPECT_EQ(w->x(), (842 - w->width()) / 2) << name;
    }
    EXPECT_EQ(start.findChild<QWidget*>("btnStart")->height(), 59);
}

struct OrderRow {
    // Each row names a button press and the timeline it must add, in order.
    const char* action;
    std::function<void(StudentGuideStart&)> press;
    std::vector<std::string> timeline;
};

TEST_F(ChildGuide, TheStartWindowsEventsInOrder) {
    // Start reports its click before the hand-over, while Skip hands over before its click. Close
    // and a window-system close both report, then exit with 0, and no close emits a hand-over.
    const OrderRow rows[] = {
        {"Start",
         [](StudentGuideStart& w) { w.findChild<QPushButton*>("btnStart")->click(); },
         {"Switch/Clicked StudentStart=On", "signal true", "ComboBox/Changed StudentStartOpenTime=20"}},
        {"Skip",
         [](StudentGuideStart& w) { w.findChild<QPushButton*>("btnNext")->click(); },
         {"signal false", "Switch/Clicked StudentStartJump=On", "ComboBox/Changed StudentStartOpenTime=20"}},
        {"Close",
         [](StudentGuideStart& w) { w.findChild<QPushButton*>("btnClose")->click(); },
         {"Switch/Clicked StudentStartClose=On", "ComboBox/Changed StudentStartOpenTime=20", "exit 0"}},
        {"window-system close",
         [](StudentGuideStart& w) { closeFromWindowSystem(w); },
         {"Switch/Clicked StudentStartClose=On", "ComboBox/Changed StudentStartOpenTime=20", "exit 0"}},
    };
    for (const OrderRow& row : rows) {
        SCOPED_TRACE(row.action);
        const std::vector<std::string> before = timeline();
        // Opened at a local 23:59:50, left 20 s later.
        StudentGuideStart start(nullptr, clock);
        markSignal(start);
        start.showWithCover();
        gCameraManager.captureState().cameraRunning = true;
        start.showWaitingForCamera();
        clock.advanceSeconds(20);  // the poll sees the camera after 500 ms
        row.press(start);
        const std::vector<std::string> all = timeline();
        // Only the events added by this row are compared, so earlier rows' events do not count.
        EXPECT_EQ(std::vector<std::string>(all.begin() + before.size(), all.end()), row.timeline);
    }
}

TEST_F(ChildGuide, TheCountdownShowsThreeTwoOneAndHandsOverOnTheThirdTick) {
    StudentGuideTimer countdown(nullptr, clock);
    markSignal(countdown);
    EXPECT_TRUE(countdown.testAttribute(Qt::WA_DeleteOnClose));
    // The constructor starts the count at 2, while the form already shows 3.
    EXPECT_EQ(countdown.remainingNumber(), 2);
    EXPECT_TRUE(countdown.numberStyle().contains("num3.png")) << "the form shows 3 for the first second";
    clock.advanceSeconds(5);  // open time counts from start(), not construction
    countdown.show();
    countdown.start();
    // The countdown ticks once a second.
    EXPECT_EQ(countdown.countdownTimer()->interval(), 1000);
    clock.advanceMs(StudentGuideTimer::kTickMs);
    EXPECT_EQ(countdown.numberStyle(), "border-image: url(:/TorvexSenzo/Resources/Img/ChildMode/num2.png);");
    clock.advanceMs(StudentGuideTimer::kTickMs);
    EXPECT_EQ(countdown.numberStyle(), "border-image: url(:/TorvexSenzo/Resources/Img/ChildMode/num1.png);");
    // At 2999 ms nothing has been sent, and the hand-over comes exactly at the third tick.
    clock.advanceMs(StudentGuideTimer::kTickMs - 1);
    EXPECT_TRUE(timeline().empty());
    clock.advanceMs(1);
    EXPECT_FALSE(countdown.countdownTimer()->isActive());
    // The count is reset to 3 after the hand-over.
    EXPECT_EQ(countdown.remainingNumber(), 3);
    // The open time is 3 s, counted from start() and not from construction.
    EXPECT_EQ(timeline(), std::vector<std::string>({"signal true", "ComboBox/Changed StudentTimeOpenTime=3"}));
}

TEST_F(ChildGuide, TheCountdownsSkipAndCloseInOrder) {
    struct Row {
        const char* action;
        std::function<void(StudentGuideTimer&)> press;
        std::vector<std::string> timeline;
    };
    const Row rows[] = {
        {"Skip",
         [](StudentGuideTimer& w) { w.findChild<QPushButton*>("btnNext")->click(); },
         {"signal false", "Switch/Clicked StudentTimeJump=On", "ComboBox/Changed StudentTimeOpenTime=2"}},
        {"Close",
         [](StudentGuideTimer& w) { w.findChild<QPushButton*>("btnClose")->click(); },
         {"Switch/Clicked StudentTimeClose=On", "ComboBox/Changed StudentTimeOpenTime=2", "exit 0"}},
        {"window-system close",
         [](StudentGuideTimer& w) { closeFromWindowSystem(w); },
         {"Switch/Clicked StudentTimeClose=On", "ComboBox/Changed StudentTimeOpenTime=2", "exit 0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        const std::vector<std::string> before = timeline();
        QPointer<StudentGuideTimer> countdown = new StudentGuideTimer(nullptr, clock);
        markSignal(*countdown);
        countdown->show();
        countdown->start();
        clock.advanceMs(3 * StudentGuideTimer::kTickMs - 1);  // pressed just before the hand-over
        row.press(*countdown);
        const std::vector<std::string> all = timeline();
        // Pressed at 2999 ms, each row reports an open time of 2, so the fraction of a second is
        // dropped.
        EXPECT_EQ(std::vector<std::string>(all.begin() + before.size(), all.end()), row.timeline);
        EXPECT_TRUE(countdown) << "a close from the window system is not a plain close";
        // The window was not deleted by the press, so it is removed by hand before the next row.
        delete countdown.data();
    }
}

TEST_F(ChildGuide, TheStartWindowsDiscHasAHairlineOutline) {
    StudentGuideStart start(nullptr, clock);
    // Rendered into a transparent image so each pixel shows only what the window paints.
    QImage image(start.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    start.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QColor grey(224, 224, 224);
    const int y = guides::kRingTop + guides::kRingDiameter / 2;  // the middle row of ring and disc
    const int ringLeft = (start.width() - guides::kRingDiameter) / 2;
    const int discLeft = (start.width() - guides::kDiscDiameter) / 2;
    // The ring's 3 px pen, centred on its edge, covers the edge pixel and the one outside it.
    EXPECT_TRUE(nearColour(image.pixelColor(ringLeft, y), grey)) << "the ring's 3 px pen";
    EXPECT_TRUE(nearColour(image.pixelColor(ringLeft - 1, y), grey)) << "the ring's 3 px pen";
    EXPECT_FALSE(nearColour(image.pixelColor(discLeft - 1, y), grey))
        << "a 1 px outline covers only half of this pixel";
    EXPECT_TRUE(nearColour(image.pixelColor(discLeft + 3, y), QColor(100, 222, 210), 8)) << "the disc's gradient";
    EXPECT_TRUE(nearColour(image.pixelColor(ringLeft - 4, y), QColor(242, 248, 255))) << "the page colour outside";
}

// The three windows drag by their top 100 pixels and leave the position for the next window.
TEST_F(ChildGuide, TheWindowsDragByTheirTopBandAndRememberWhereTheyWereLeft) {
    StudentGuideStart start(nullptr, clock);
    StudentGuideTimer countdown(nullptr, clock);
    StudentPostureGuide game(nullptr, clock);
    for (ChildGuideWindow* w : std::initializer_list<ChildGuideWindow*>{&start, &countdown, &game}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        // The drag band covers rows 0 to 99 across the full width.
        EXPECT_EQ(w->windowDrag().band(), QRect(0, 0, 842, 100));
        EXPECT_EQ(w->pos(), mainWindowPresence().place());
        EXPECT_EQ(w->size(), QSize(842, 540));
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(242, 248, 255));
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    }
    auto mouse = [](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        return QMouseEvent(type, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                           Qt::NoModifier);
    };
    const QPoint home = start.pos();
    // A press at row 100 lies just outside the band, so the move does not shift the window.
    QMouseEvent below = mouse(QEvent::MouseButtonPress, {400, 100}, Qt::LeftButton);
    QApplication::sendEvent(&start, &below);
    QMouseEvent away = mouse(QEvent::MouseMove, {450, 130}, Qt::LeftButton);
    QApplication::sendEvent(&start, &away);
    EXPECT_EQ(start.pos(), home);
    // A right-button press inside the band does not start a drag either.
    QMouseEvent right = mouse(QEvent::MouseButtonPress, {400, 40}, Qt::RightButton);
    QApplication::sendEvent(&start, &right);
    QApplication::sendEvent(&start, &away);
    EXPECT_EQ(start.pos(), home);

    // A left press at row 99 starts a drag, and moving by (30, 141) moves the window by the same
    // amount.
    QMouseEvent inBand = mouse(QEvent::MouseButtonPress, {400, 99}, Qt::LeftButton);
    QApplication::sendEvent(&start, &inBand);
    QMouseEvent outOfBand = mouse(QEvent::MouseMove, {430, 240}, Qt::LeftButton);
    QApplication::sendEvent(&start, &outOfBand);
    // The shared place follows the window while it is still being dragged.
    EXPECT_EQ(start.pos(), home + QPoint(30, 141));
    EXPECT_EQ(mainWindowPresence().place(), start.pos());
    QMouseEvent release = mouse(QEvent::MouseButtonRelease, {430, 240}, Qt::LeftButton);
    QApplication::sendEvent(&start, &release);
    // A window built after the release opens at the dragged place.
    StudentGuideTimer next(nullptr, clock);
    EXPECT_EQ(next.pos(), start.pos()) << "the next window opens where this one was left";
}

// ---- The controller ----

struct Watch {
    // Counts each controller signal from construction on.
    explicit Watch(StudentPostureGuideSenzo& c)
        : finished(&c, &StudentPostureGuideSenzo::sigFinishGuide),
          openCamera(&c, &StudentPostureGuideSenzo::OpenCamera),
          closed(&c, &StudentPostureGuideSenzo::sigGuideClosed) {}
    QSignalSpy finished, openCamera, closed;
};

// What the controller holds after the steps: each window absent (-), hidden (h) or shown (s),
// and the signals it sent.
struct Expected {
    char start, countdown, game;
    int finished, openCamera, closed;
};

// '-' for no window, 's' for a visible window and 'h' for a hidden one.
char stateOf(QWidget* w) { return !w ? '-' : w->isVisible() ? 's' : 'h'; }

using Step = std::function<void(StudentPostureGuideSenzo&)>;

void clickIn(QWidget* w, const char* button) {
    // A failed assertion here ends only this helper, and the test goes on.
    ASSERT_NE(w, nullptr);
    w->findChild<QPushButton*>(button)->click();
}

// Runs the game window's clock to the end, catching `coins` coins on a centred face.
void play(FakeClock& clock, StudentPostureGuide* game, int coins) {
    // The first frame starts the camera poll, and one poll interval with the camera running starts
    // the game tick.
    gCameraManager.captureState().cameraRunning = true;
    game->setFrameResult(centredFace());
    clock.advanceMs(StudentPostureGuide::kCameraPollMs);
    // 75 ticks make the 15 s round at five ticks a second. The ticks are driven by calling
    // onChangeNum directly.
    for (int tick = 1; tick <= 75; ++tick) {
        const bool decision = tick > 4 && tick % 8 == 1;
        if (decision) {
            FrameResult r = centredFace();
            // (tick − 9) / 8 numbers the decisions 0 to 8. The first `coins` decisions get a
            // centred face and the later ones get a tilted frame.
            if ((tick - 9) / 8 >= coins) r.headTiltClass = 1;
            game->setFrameResult(r);
            // Painting before the decision sets the bowl position and posture that decideCatch
            // reads.
            snapshot(*game);
        }
        game->onChangeNum();
    }
}

struct ControllerRow {
    const char* name;
    std::vector<Step> steps;
    Expected expected;
};

TEST_F(ChildGuide, ControllerStates) {
    const Step showStart = [](StudentPostureGuideSenzo& c) { c.showStartPage(); };
    const Step waitForCamera = [](StudentPostureGuideSenzo& c) { c.showStartPageCameraWait(); };
    // One poll interval with the camera running makes the start page ready.
    const Step cameraRuns = [this](StudentPostureGuideSenzo&) {
        gCameraManager.captureState().cameraRunning = true;
        clock.advanceMs(StudentGuideStart::kCameraPollMs);
    };
    const Step start = [](StudentPostureGuideSenzo& c) { clickIn(c.startWindow(), "btnStart"); };
    // Three countdown ticks hand over to the game.
    const Step countDown = [this](StudentPostureGuideSenzo&) { clock.advanceMs(3 * StudentGuideTimer::kTickMs); };
    const Step noCamera = [](StudentPostureGuideSenzo&) { gCameraManager.captureState().cameraRunning = false; };
    const Step withCamera = [](StudentPostureGuideSenzo&) { gCameraManager.captureState().cameraRunning = true; };
    // Four coins pass and one fails in these rows.
    const Step pass = [this](StudentPostureGuideSenzo& c) { play(clock, c.gameWindow(), 4); };
    const Step fail = [this](StudentPostureGuideSenzo& c) { play(clock, c.gameWindow(), 1); };
    const Step finish = [](StudentPostureGuideSenzo& c) { clickIn(c.gameWindow(), "btn_finish"); };
    const Step restart = [](StudentPostureGuideSenzo& c) { c.restart(); };
    const Step closeGame = [](StudentPostureGuideSenzo& c) { clickIn(c.gameWindow(), "btnClose"); };
    const Step frames = [](StudentPostureGuideSenzo& c) {
        for (int i = 0; i < 5; ++i) c.setFrameResult(centredFace());
    };
    // In "first-run game Close ends the program" the exit is recorded and onBtnClose returns
    // before hiding, so the game stays shown. After a restart, Close only hides the game and sends
    // sigGuideClosed. Try again replaces the game with a new shown one.
    const ControllerRow rows[] = {
        {"idle", {}, {'-', '-', '-', 0, 0, 0}},
        {"frames while idle are dropped", {frames}, {'-', '-', '-', 0, 0, 0}},
        {"start covered", {showStart}, {'s', '-', '-', 0, 0, 0}},
        {"start hidden after refused consent",
         {showStart, [](StudentPostureGuideSenzo& c) { c.hideStartPage(); }},
         {'h', '-', '-', 0, 0, 0}},
        {"start waiting", {showStart, waitForCamera, frames}, {'s', '-', '-', 0, 0, 0}},
        {"start ready, Skip",
         {showStart, waitForCamera, cameraRuns,
          [](StudentPostureGuideSenzo& c) { clickIn(c.startWindow(), "btnNext"); }},
         {'-', '-', '-', 1, 0, 0}},
        {"countdown", {showStart, waitForCamera, cameraRuns, start, frames}, {'-', 's', '-', 0, 0, 0}},
        {"countdown Skip",
         {showStart, waitForCamera, cameraRuns, start,
          [](StudentPostureGuideSenzo& c) { clickIn(c.countdownWindow(), "btnNext"); }},
         {'-', '-', '-', 1, 0, 0}},
        {"game", {showStart, waitForCamera, cameraRuns, start, countDown}, {'-', '-', 's', 0, 0, 0}},
        {"game without camera asks for it",
         {showStart, waitForCamera, cameraRuns, start, noCamera, countDown},
         {'-', '-', 's', 0, 1, 0}},
        {"game passed, Finish",
         {showStart, waitForCamera, cameraRuns, start, countDown, pass, finish},
         {'-', '-', '-', 1, 0, 0}},
        {"game failed, Try again",
         {showStart, waitForCamera, cameraRuns, start, countDown, fail, finish},
         {'-', '-', 's', 0, 0, 0}},
        {"game Skip",
         {showStart, waitForCamera, cameraRuns, start, countDown,
          [](StudentPostureGuideSenzo& c) { clickIn(c.gameWindow(), "btnNext"); }},
         {'-', '-', '-', 1, 0, 0}},
        {"first-run game Close ends the program",
         {showStart, waitForCamera, cameraRuns, start, countDown, closeGame},
         {'-', '-', 's', 0, 0, 0}},
        {"restart", {withCamera, restart}, {'-', '-', 's', 0, 0, 0}},
        {"restart without camera", {noCamera, restart, withCamera}, {'-', '-', 's', 0, 1, 0}},
        {"restart, Close", {withCamera, restart, closeGame, frames}, {'-', '-', 'h', 0, 0, 1}},
        {"restart, Close, restart", {withCamera, restart, closeGame, restart}, {'-', '-', 's', 0, 0, 1}},
        {"restart, failed, Try again", {withCamera, restart, fail, finish}, {'-', '-', 's', 0, 0, 0}},
        {"restart, passed, Finish", {withCamera, restart, pass, finish}, {'-', '-', '-', 1, 0, 0}},
    };
    for (const ControllerRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh controller with the camera off and no recorded exits.
        gCameraManager.captureState().cameraRunning = false;
        exitCodes.clear();
        StudentPostureGuideSenzo controller(clock);
        Watch watch(controller);
        for (const Step& step : row.steps) step(controller);
        // Windows released by hand-overs are only gone after deferred deletion runs.
        runDeferredDeletes();
        EXPECT_EQ(stateOf(controller.startWindow()), row.expected.start);
        EXPECT_EQ(stateOf(controller.countdownWindow()), row.expected.countdown);
        EXPECT_EQ(stateOf(controller.gameWindow()), row.expected.game);
        EXPECT_EQ(watch.finished.count(), row.expected.finished);
        EXPECT_EQ(watch.openCamera.count(), row.expected.openCamera);
        EXPECT_EQ(watch.closed.count(), row.expected.closed);
        // Only the row whose name contains "Close ends" may exit, and it exits exactly once.
        EXPECT_EQ(exitCodes.size(), std::string(row.name).find("Close ends") != std::string::npos ? 1u : 0u);
        if (StudentPostureGuide* game = controller.gameWindow()) {
            // Next is hidden exactly when the controller has been restarted.
            EXPECT_EQ(game->findChild<QWidget*>("btnNext")->isHidden(), controller.isRestarting());
        }
    }
}

// Handing over releases the window left behind by deferred deletion, never in its own signal.
TEST_F(ChildGuide, WindowsLeftBehindAreDeletedAfterTheirSignal) {
    StudentPostureGuideSenzo controller(clock);
    controller.showStartPageCameraWait();
    QPointer<StudentGuideStart> start = controller.startWindow();
    clock.advanceMs(StudentGuideStart::kCameraPollMs);
    clickIn(start, "btnStart");
    // The controller forgets the start page at once, but the page survives its own signal until
    // deferred deletion runs.
    EXPECT_EQ(controller.startWindow(), nullptr);
    EXPECT_TRUE(start);
    QPointer<StudentGuideTimer> countdown = controller.countdownWindow();
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_TRUE(countdown->countdownTimer()->isActive());

    // A second Start of the same kind finds the countdown and only releases the start window.
    controller.showStartPage();
    QPointer<StudentGuideStart> second = controller.startWindow();
    // A second hand-over keeps the running countdown and only releases the new start page.
    controller.ShowStuGuideTimer(true);
    EXPECT_EQ(controller.countdownWindow(), countdown.data());
    EXPECT_EQ(controller.startWindow(), nullptr);
    runDeferredDeletes();
    EXPECT_FALSE(start);
    EXPECT_FALSE(second);

    clock.advanceMs(3 * StudentGuideTimer::kTickMs);
    // The countdown still exists after its hand-over, because it sends its open time after
    // emitting.
    EXPECT_TRUE(countdown) << "still sending its open time";
    QPointer<StudentPostureGuide> game = controller.gameWindow();
    ASSERT_TRUE(game);
    // The new game's poll is still idle.
    EXPECT_FALSE(game->cameraPollTimer()->isActive()) << "the first result, not the creation, starts the poll";
    controller.setFrameResult(centredFace());
    EXPECT_TRUE(game->cameraPollTimer()->isActive());
    runDeferredDeletes();
    EXPECT_FALSE(countdown);

    // Destroying the controller closes and deletes what it holds.
    auto* owner = new StudentPostureGuideSenzo(clock);
    owner->restart();
    QPointer<StudentPostureGuide> held = owner->gameWindow();
    delete owner;
    EXPECT_FALSE(held);
}

TEST_F(ChildGuide, SkippingLeavesTheStoredStarsAlone) {
    // Both the in-memory value and the stored setting are seeded with 3.
    settings().studentModelNum = 3;
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(SettingKeys::studentModelNum, 3);
    for (const char* window : {"start", "countdown"}) {
        SCOPED_TRACE(window);
        StudentPostureGuideSenzo controller(clock);
        controller.showStartPageCameraWait();
        clock.advanceMs(StudentGuideStart::kCameraPollMs);
        if (std::string(window) == "countdown") clickIn(controller.startWindow(), "btnStart");
        // Skip is pressed on the start page in one pass and on the countdown in the other.
        clickIn(std::string(window) == "start" ? static_cast<QWidget*>(controller.startWindow())
                                               : static_cast<QWidget*>(controller.countdownWindow()),
                "btnNext");
        runDeferredDeletes();
        EXPECT_EQ(settings().studentModelNum, 3);
        EXPECT_EQ(QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication)
                      .value(SettingKeys::studentModelNum)
                      .toInt(),
                  3);
        // Skipping also ends the guide without creating a game.
        EXPECT_EQ(controller.gameWindow(), nullptr);
    }
}

}  // namespace
