#pragma once
// The sit-straight coin game, last window of the child posture guide: a mirrored figure of the
// child with a bowl on its head; every 1.6 s a coin drops and lands in the bowl when the head is
// centred and neither head nor shoulders tilt. After 15 s of running camera the game ends: fewer
// than 3 coins fail ("Try again"), 3 to 5 win 2 stars, 6 or more 3 stars, shown as desktop
// ornaments. Deleted on close; created, fed and deleted by StudentPostureGuideSenzo.
//
// With Skip shown (first run) Close ends the program; with Skip hidden (started from the adult
// guide) Close stops the game, hides the window and reports sigGameClosed().

#include <QPixmap>
#include <QTime>
#include <memory>

#include "engine/ClockTimer.h"
#include "engine/FrameResult.h"
#include "guides/ChildGuideWindow.h"
#include "guides/RingAndDisc.h"
#include "widgets/PostureFigure.h"

class QSoundEffect;

namespace Ui {
class StudentPostureGuide;
}

class StudentPostureGuide : public ChildGuideWindow {
    Q_OBJECT
public:
    enum GameState { Playing = 1, Passed = 2, Failed = 3 };

    static constexpr int kCameraPollMs = 500;
    static constexpr int kTickMs = 200;
    static constexpr int kCameraTipMs = 6000;
    static constexpr int kPassCoins = 3;
    static constexpr int kThreeStarCoins = 6;
    // The coin drops where the figure's 390 px disc is centred; the figure sits 30 px lower.
    static constexpr int kDiscSize = guides::kDiscDiameter;
    static constexpr figure::Space kFigureSpace{kDiscSize, {(kWidth - kDiscSize) / 2, (kHeight - kDiscSize) / 2 + 30}};
    static const char kCoinSoundUrl[];

    explicit StudentPostureGuide(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~StudentPostureGuide() override;

    void setFrameResult(const FrameResult& result);
    // Shows the window, with "No face detected" on the tip line while the camera is not running.
    void showGame();
    // Restart mode: no Skip, and Close only hides the window.
    void hideNextButton();

    int tickCount() const { return ticks; }
    int coinCount() const { return coins; }
    int gameState() const { return state; }
    int starCount() const { return stars; }
    bool isPassed() const { return passed; }
    bool isNoFaceShown() const { return noFaceShown; }
    int lastHeadRotation() const { return lastHeadTurn; }
    QTime remainingTime() const { return remaining; }
    const QString& bowlPicture() const { return bowlPath; }
    const QString& coinPicture() const { return coinPath; }
    ClockTimer* gameTimer() const { return tickTimer.get(); }
    ClockTimer* cameraPollTimer() const { return pollTimer.get(); }
    ClockTimer* cameraTipTimer() const { return tipTimer.get(); }

signals:
    void sigPostionGuideFinish(bool finished);
    void sigTryAgain();
    // Close in restart mode, after its usage events: the game is stopped, the window hidden and kept.
    void sigGameClosed();

protected slots:
    void paintEvent(QPaintEvent* event) override;

public slots:
    void onChangeNum();
    void onOpenCamera();
    void onBtnMiniClicked();
    void onBtnClose();
    void onBtnNext();
    void onBtnFinish();
    void onCameraTipShowTimeout();

protected:
    void closeFromWindowSystem() override { onBtnClose(); }

private:
    void setTipText(const QString& text);
    void startCameraPoll();
    // Stops the clock, the camera poll and the camera tip for good; later results start nothing.
    void stopGame();
    void showCameraTip();
    void saveStars();
    // The finish title on its row left of the coin badge: centred on the window where it clears the
    // badge, else centred in the panel's room beside it, in a smaller font where it needs one.
    void placeFinishTitle();
    void paintBackground(QPainter& painter);
    void paintFigure(QPainter& painter, const figure::Layout& layout);
    void decideCatch();
    void advanceClock();
    void endGame();
    void showTime();
    void setBowl(const char* name);
    void setCoin(const char* name);

    std::unique_ptr<Ui::StudentPostureGuide> ui;
    FrameResult lastFrame;
    bool firstFrameSeen = false;
    bool stopped = false;
    std::unique_ptr<ClockTimer> pollTimer;
    std::unique_ptr<ClockTimer> tickTimer;
    std::unique_ptr<ClockTimer> tipTimer;
    int ticks = 0;
    int coinCycle = 8;
    int coins = 0;
    QTime remaining{0, 0, 15};
    int state = Playing;
    int stars = 0;
    bool passed = false;
    bool postureStraight = false;
    bool noFaceShown = false;
    int bowlX = 0;
    int bowlY = 0;
    int lastHeadTurn = 0;
    QSoundEffect* coinSound = nullptr;

    figure::Pictures figurePictures;
    QString bowlPath;
    QPixmap bowl;
    QString coinPath;
    QPixmap coin;
    QPixmap panel;
    QPixmap people;
};
