// Pictures of the adult posture guide, its figure, the child guide's windows and the coin game in
// the six languages, for a reviewer to open (build/review/guides/).
#include <QVariant>

#include "widgetstesting/FaceFrames.h"
#include "engine/CameraManager.h"
#include "GuidesTestSupport.h"
#include "core/StartupValues.h"
#include "guides/AdultPostureGuide.h"
#include "guides/CircleView.h"
#include "guides/StudentGuideStart.h"
#include "guides/StudentGuideTimer.h"
#include "guides/StudentPostureGuide.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "testing/ReviewShots.h"
#include "widgets/AppFonts.h"

namespace {

// A centred face with only its distance changed; 30 cm gives the too-close pictures.
FrameResult withDistance(float cm) {
    FrameResult r = centredFace();
    r.distanceCm = cm;
    return r;
}
// A centred face whose shoulders are tilted, used for the body-tilt pictures.
FrameResult bodyTilted() {
    FrameResult r = centredFace();
    r.shoulderTiltClass = 1;
    r.shoulderTiltAngle = 12;
    return r;
}

// The camera state is set before the guide is built. A null frame leaves the guide without any
// frame, which is how the cameraWait picture is made.
QWidget* adult(bool firstRun, const FrameResult* frame, bool cameraRunning = true) {
    gCameraManager.captureState().cameraRunning = cameraRunning;
    auto* guide = new AdultPostureGuide(firstRun);
    if (frame) guide->updateFromFrame(*frame);
    return guide;
}

// Marked as a pictured part, so the figure is shot on its own and not as a window.
QWidget* figure(const FrameResult& frame, bool tooClose) {
    auto* view = new CircleView;
    view->setProperty(senzo::testing::kPicturedPart, true);
    view->setData(frame, tooClose);
    return view;
}

// The windows' timers, stepped by the pictures that need them.
FakeClock reviewClock;

// State 0 shows the cover. State 1 waits with the camera off, and state 2 waits with the camera
// on. Both waiting states then advance the clock by one camera poll.
QWidget* startWindow(int state) {
    gCameraManager.captureState().cameraRunning = state == 2;
    auto* start = new StudentGuideStart(nullptr, reviewClock);
    if (state == 0) {
        start->showWithCover();
    } else {
        start->showWaitingForCamera();
        reviewClock.advanceMs(StudentGuideStart::kCameraPollMs);
    }
    return start;
}

// Advances whole ticks after start. countdown(0) is the picture named _3 and countdown(2) is the
// one named _1.
QWidget* countdown(int ticks) {
    auto* w = new StudentGuideTimer(nullptr, reviewClock);
    w->start();
    reviewClock.advanceMs(ticks * StudentGuideTimer::kTickMs);
    return w;
}

// The game after `ticks` ticks, catching `coins` coins at most.
QWidget* game(int ticks, int coins) {
    gCameraManager.captureState().cameraRunning = true;
    auto* g = new StudentPostureGuide(nullptr, reviewClock);
    g->setFrameResult(centredFace());
    reviewClock.advanceMs(StudentPostureGuide::kCameraPollMs);
    int caught = 0;
    // Stops after `ticks` ticks, or earlier once the game leaves Playing. After `coins` catches,
    // every later frame carries a head tilt. For example, game(100, 0) tilts from the first step
    // and gives the failed picture.
    while (g->tickCount() < ticks && g->gameState() == StudentPostureGuide::Playing) {
        FrameResult r = centredFace();
        if (caught >= coins) r.headTiltClass = 1;
        g->setFrameResult(r);
        g->grab();
        const int before = g->coinCount();
        g->onChangeNum();
        // A catch is counted when the coin count grows across one onChangeNum step.
        if (g->coinCount() > before) ++caught;
    }
    // The last frame given is a centred face, so the picture shows the final game state with a
    // good posture.
    g->setFrameResult(centredFace());
    return g;
}

class LiveGuidesReview : public LiveGuidesTest, public ::testing::WithParamInterface<senzo::testing::UiLanguage> {};

TEST_P(LiveGuidesReview, EveryWindow) {
    installFontSubstitutions();
    // Static, so the capture-less lambdas below can use these frames.
    static const FrameResult good = centredFace(), close = withDistance(30), tilted = bodyTilted(), none{};
    const std::vector<senzo::testing::WindowShot> shots = {
        {"AdultPostureGuide_firstRun", [] { return adult(true, &good); }},
        {"AdultPostureGuide_normal", [] { return adult(false, &good); }},
        {"AdultPostureGuide_noFace", [] { return adult(false, &none); }},
        {"AdultPostureGuide_cameraWait", [] { return adult(false, nullptr, false); }},
        {"AdultPostureGuide_tooClose", [] { return adult(false, &close); }},
        {"AdultPostureGuide_bodyTilt", [] { return adult(false, &tilted); }},
        {"CircleView_good", [] { return figure(good, false); }},
        {"CircleView_tooClose", [] { return figure(close, true); }},
        {"CircleView_bodyTilt", [] { return figure(tilted, false); }},
        {"CircleView_noFace", [] { return figure(none, false); }},
        {"StudentGuideStart_covered", [] { return startWindow(0); }},
        {"StudentGuideStart_waiting", [] { return startWindow(1); }},
        {"StudentGuideStart_ready", [] { return startWindow(2); }},
        {"StudentGuideTimer_3", [] { return countdown(0); }},
        {"StudentGuideTimer_2", [] { return countdown(1); }},
        {"StudentGuideTimer_1", [] { return countdown(2); }},
        {"StudentPostureGuide_playing", [] { return game(10, 9); }},
        {"StudentPostureGuide_passed2", [] { return game(100, 3); }},
        {"StudentPostureGuide_passed3", [] { return game(100, 9); }},
        {"StudentPostureGuide_failed", [] { return game(100, 0); }},
    };
    // The shots are lambdas that saveReviewShots calls later, so every window is built after this
    // language and its translation are in place.
    const senzo::testing::UiLanguage language = GetParam();
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    ASSERT_TRUE(translation.loaded());
    senzo::testing::saveReviewShots(shots, "guides", language);
}

// Names each instance after its language.
INSTANTIATE_TEST_SUITE_P(Languages, LiveGuidesReview, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
