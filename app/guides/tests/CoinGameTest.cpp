// The sit-straight coin game driven tick by tick, with a paint between ticks as the window
// system would bring: when coins drop and are caught, the end, stars, a stopped camera and the
// pictures of the result scenes.
#include <QLabel>
#include <QPushButton>
#include <QSoundEffect>
#include <functional>
#include <vector>

#include "widgetstesting/FaceFrames.h"
#include "engine/CameraManager.h"
#include "GuidesTestSupport.h"
#include "guides/StudentPostureGuide.h"

namespace {

class CoinGame : public LiveGuidesTest {
protected:
    // A game whose camera poll has seen the running camera, so its clock runs.
    std::unique_ptr<StudentPostureGuide> started(const FrameResult& first = centredFace()) {
        // The camera must already report running when the first poll fires, or the poll never
        // starts the game timer. The game is built, given its first result, then the clock is
        // moved on exactly one poll interval so that poll fires once.
        gCameraManager.captureState().cameraRunning = true;
        auto game = std::make_unique<StudentPostureGuide>(nullptr, clock);
        game->setFrameResult(first);
        clock.advanceMs(StudentPostureGuide::kCameraPollMs);
        EXPECT_TRUE(game->gameTimer()->isActive());
        return game;
    }
    // One 200 ms tick after a paint of the current result.
    static void tick(StudentPostureGuide& game) {
        // Paints the current result before the tick slot runs, the order the window system would
        // bring them in, so each tick sees a freshly painted frame.
        snapshot(game);
        game.onChangeNum();
    }
    // The player's tip is the text of the label named labelText2.
    static QString tip(StudentPostureGuide& game) { return game.findChild<QLabel*>("labelText2")->text(); }
};

TEST_F(CoinGame, CoinsAreDecidedAtTicksNineToSeventyThreeAndTheGameEndsAtSeventyFive) {
    auto game = started();
    std::vector<int> decisions;
    // The cap of 100 ticks ends the loop even if the game never leaves Playing.
    while (game->gameState() == StudentPostureGuide::Playing && game->tickCount() < 100) {
        const int before = game->coinCount();
        tick(*game);
        // A tick is recorded as a decision only when the coin count rose on it, so a straight
        // centred face must catch every coin.
        if (game->coinCount() > before) decisions.push_back(game->tickCount());
    }
    // Decisions fall every 8 ticks from tick 9: 9 + 8k for k = 0..8, nine coins in all.
    EXPECT_EQ(decisions, (std::vector<int>{9, 17, 25, 33, 41, 49, 57, 65, 73}));
    EXPECT_EQ(game->tickCount(), 75);
    EXPECT_EQ(game->remainingTime(), QTime(0, 0, 0));
    EXPECT_FALSE(game->gameTimer()->isActive());
    EXPECT_EQ(game->gameState(), StudentPostureGuide::Passed);
    // Nine coins are past the six that give three stars.
    EXPECT_EQ(game->starCount(), 3);
    // isVisibleTo judges the button against the game widget, so it holds even though the game
    // window itself is never shown.
    EXPECT_TRUE(game->findChild<QPushButton*>("btn_finish")->isVisibleTo(game.get()));
}

// The catch rule at one decision: straight posture, bowl under the coin and the head angle below
// 96 degrees (one-sided: a far turn the other way still catches).
TEST_F(CoinGame, TheCatchRule) {
    struct Row {
        const char* name;
        FrameResult frame;
        bool caught;
    };
    // Builds a centred face that differs only in headTiltAngle.
    auto angle = [](float degrees) {
        FrameResult r = centredFace();
        r.headTiltAngle = degrees;
        return r;
    };
    // A head tilt class of 1 counts as not straight, even though the face stays centred.
    FrameResult tilted = centredFace();
    tilted.headTiltClass = 1;
    // This face box lies to the left of the centred one, so the bowl is not under the coin.
    FrameResult aside = faceFrame(20, 120, 200, 200);
    const Row rows[] = {
        {"straight and centred", centredFace(), true},
        {"angle 95", angle(95), true},
        {"angle 96", angle(96), false},
        {"angle 60 passes the one-sided test", angle(60), true},
        {"head tilted", tilted, false},
        {"bowl off to the side", aside, false},
    };
    // Each row gets a fresh game and runs only to tick 9, the first decision, so at most one coin
    // can be caught.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto game = started(row.frame);
        while (game->tickCount() < 9) tick(*game);
        EXPECT_EQ(game->coinCount(), row.caught ? 1 : 0);
        EXPECT_EQ(game->bowlPicture(), row.caught ? "gold_bowl.png" : "empty_bowl.png");
        EXPECT_EQ(game->coinPicture(), row.caught ? "only_gold.png" : "vanish_gold.png");
        EXPECT_EQ(tip(*game),
                  row.caught ? "Awesome! Maintain the good posture." : "No coin received! Don't tilt your head.");
    }
}

TEST_F(CoinGame, ACatchWhileNoFaceIsShownCountsNoCoin) {
    auto game = started();
    while (game->tickCount() < 6) tick(*game);  // the bowl has stood under the coin
    // From tick 6 up to the decision at tick 9, the results carry no picture, so the bowl's
    // earlier position under the coin does not count.
    game->setFrameResult(faceWithoutPicture());
    while (game->tickCount() < 9) tick(*game);
    EXPECT_TRUE(game->isNoFaceShown());
    EXPECT_EQ(game->coinCount(), 0);
    EXPECT_EQ(game->coinPicture(), "vanish_gold.png");
    EXPECT_EQ(tip(*game), "No face detected");
}

TEST_F(CoinGame, StarsFollowTheCoinsCaught) {
    struct Row {
        int coins;
        int state, stars;
        bool passed;
    };
    // 0 to 2 coins fail with no stars, 3 to 5 pass with two, 6 to 9 pass with three.
    const Row rows[] = {
        {0, StudentPostureGuide::Failed, 0, false}, {2, StudentPostureGuide::Failed, 0, false},
        {3, StudentPostureGuide::Passed, 2, true},  {5, StudentPostureGuide::Passed, 2, true},
        {6, StudentPostureGuide::Passed, 3, true},  {9, StudentPostureGuide::Passed, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coins);
        auto game = started();
        int caught = 0;
        while (game->gameState() == StudentPostureGuide::Playing) {
            FrameResult r = centredFace();
            // Once the wanted number is caught, a tilted head makes every later decision miss.
            if (caught >= row.coins) r.headTiltClass = 1;
            game->setFrameResult(r);
            const int before = game->coinCount();
            tick(*game);
            if (game->coinCount() > before) ++caught;
        }
        EXPECT_EQ(caught, row.coins);
        EXPECT_EQ(game->gameState(), row.state);
        EXPECT_EQ(game->starCount(), row.stars);
        EXPECT_EQ(game->isPassed(), row.passed);
        // The finish button reads "Try again" only after a failed game.
        EXPECT_EQ(game->findChild<QPushButton*>("btn_finish")->text() == "Try again", !row.passed);
    }
}

TEST_F(CoinGame, AStoppedCameraFreezesTheClockAndTheCoinsWhileTicksCount) {
    // Tick 7 comes before the first decision at tick 9.
    auto game = started();
    while (game->tickCount() < 7) tick(*game);
    // While the camera is stopped, ticks 8 to 40 still advance tickCount, but the decisions at 9,
    // 17, 25 and 33 catch nothing and the clock holds at 14 s.
    gCameraManager.captureState().cameraRunning = false;
    while (game->tickCount() < 40) tick(*game);
    EXPECT_EQ(game->coinCount(), 0);
    EXPECT_EQ(game->remainingTime(), QTime(0, 0, 14));
    EXPECT_FALSE(game->findChild<QLabel*>("labelGold")->isVisibleTo(game.get()));
    // Tick 41 is 9 + 8 × 4, so the next tick with the camera back is a decision.
    gCameraManager.captureState().cameraRunning = true;
    while (game->tickCount() < 41) tick(*game);
    EXPECT_EQ(game->coinCount(), 1) << "tick 41 is a decision again";
}

// Close after a restart from the adult guide keeps the window hidden; the game must not go on in it.
TEST_F(CoinGame, CloseAfterARestartStopsTheGame) {
    struct Row {
        const char* name;
        std::function<std::unique_ptr<StudentPostureGuide>()> make;
    };
    // Three starting points: mid-game with the timer running, waiting on a stopped camera, and no
    // result set at all.
    const Row rows[] = {
        {"playing, before the first decision",
         [this] {
             auto game = started();
             while (game->tickCount() < 8) tick(*game);
             return game;
         }},
        {"waiting for the camera",
         [this] {
             gCameraManager.captureState().cameraRunning = false;
             auto game = std::make_unique<StudentPostureGuide>(nullptr, clock);
             game->setFrameResult(centredFace());
             return game;
         }},
        {"before the first result", [this] { return std::make_unique<StudentPostureGuide>(nullptr, clock); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto game = row.make();
        // The next button is hidden as it is after a restart from the adult guide.
        game->hideNextButton();
        game->show();
        const int ticks = game->tickCount();
        game->findChild<QPushButton*>("btnClose")->click();
        ASSERT_TRUE(game->isHidden());
        const std::vector<ClockTimer*> timers{game->gameTimer(), game->cameraPollTimer(), game->cameraTipTimer()};
        for (ClockTimer* timer : timers) EXPECT_FALSE(timer->isActive());

        // Results and the camera go on; time enough for each timer to come round a few times.
        gCameraManager.captureState().cameraRunning = true;
        // Twenty rounds of kCameraTipMs each, with a fresh result every round, give every timer
        // time to fire if it were still active.
        for (int round = 0; round < 20; ++round) {
            game->setFrameResult(centredFace());
            clock.advanceMs(StudentPostureGuide::kCameraTipMs);
        }
        for (ClockTimer* timer : timers) EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(game->tickCount(), ticks);
        EXPECT_EQ(game->coinCount(), 0);
        // No QSoundEffect child is created unless a coin sound is asked for.
        EXPECT_EQ(game->findChild<QSoundEffect*>(), nullptr) << "no coin sound asked for";
    }
}

// The result scenes: two or three star ornaments when passed, the advice pictures when failed.
TEST_F(CoinGame, TheResultScenesShowTheirOrnaments) {
    // Plays a game to its end, catching exactly coins coins, and returns the painting of the final
    // scene.
    auto finish = [this](int coins) {
        auto game = started();
        int caught = 0;
        while (game->gameState() == StudentPostureGuide::Playing) {
            FrameResult r = centredFace();
            if (caught >= coins) r.headTiltClass = 1;
            game->setFrameResult(r);
            const int before = game->coinCount();
            tick(*game);
            if (game->coinCount() > before) ++caught;
        }
        return snapshot(*game);
    };
    // Per the star rules: 3 coins give the two-star scene, 6 coins the three-star scene, and 0
    // coins the failed scene.
    const QImage two = finish(3), three = finish(6), failed = finish(0);
    // Compares pixel by pixel within the inclusive bounds of area, allowing 20 per colour channel.
    auto differs = [](const QImage& a, const QImage& b, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (!nearColour(a.pixelColor(x, y), b.pixelColor(x, y), 20)) return true;
        return false;
    };
    EXPECT_TRUE(differs(two, three, QRect(478, 283, 40, 30))) << "the third star only with three stars";
    EXPECT_TRUE(differs(two, failed, QRect(318, 269, 200, 100))) << "the advice pictures replace the stars";
    // A picture compared with itself must show no difference, so the two checks above are not true
    // for every pair of pictures.
    EXPECT_FALSE(differs(two, two, QRect(0, 0, 10, 10)));
}

}  // namespace
