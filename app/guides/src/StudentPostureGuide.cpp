/*
 * Runs the child posture coin game. Camera frames arrive through setFrameResult and trigger a
 * repaint, and that painting both draws the figure with its bowl and records where the bowl sits
 * and whether the head is straight. Three clock timers drive it: the first frame starts a camera
 * poll, the poll starts the 200 ms tick once the camera runs, and a one-shot timer hides the
 * camera tip. Each tick advances an eight-phase coin cycle whose decision phase reads the last
 * painted bowl position to award a coin. Once a second the tick counts the 15 s clock down to
 * endGame, which switches painting to the pass or fail panel, and the buttons report usage and
 * hand over through signals.
 */
#include "guides/StudentPostureGuide.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QUrl>
#include <cstdlib>

#include "engine/CameraManager.h"
#include "core/ProcessControl.h"
#include "core/Settings.h"
#include "core/TelemetryKeys.h"
#include "ui_StudentPostureGuide.h"
#include "widgets/MainWindowPresence.h"

namespace {

constexpr int W = ChildGuideWindow::kWidth;
constexpr int H = ChildGuideWindow::kHeight;
constexpr int kRingSize = 416;
constexpr int kRingLeft = (W - kRingSize) / 2;  // 213
constexpr int kRingTop = 82;
constexpr int kTipTop = 456;
constexpr int kTipHeight = 39;
// At 200 ms per tick this is 5, so advanceClock runs on every fifth tick.
constexpr int kTicksPerSecond = 1000 / StudentPostureGuide::kTickMs;
constexpr int kFirstCycleTick = 4;  // the first four ticks only count
// The finish panel, the coin badge on its top right corner and the title's row.
constexpr int kPanelWidth = 316;
// With the 842 px window, (842 − 316) / 2 = 263, so with the padding the title's room starts at
// 275.
constexpr int kPanelLeft = (W - kPanelWidth) / 2;
constexpr int kPanelTop = 138;
constexpr int kPanelPadding = 12;
const QPoint kBadgeTopLeft(525, 149);
constexpr int kBadgeGap = 6;
constexpr int kFinishTitleTop = 170;
constexpr int kSmallestTitlePx = 20;
const QSize kBowlSize(70, 51);
const QSize kCoinSize(51, 49);
const QColor kTeal(77, 205, 221);
const QColor kOrange(255, 130, 50);

QPixmap childPicture(const char* name) {
    return QPixmap(QStringLiteral(":/TorvexSenzo/Resources/Img/ChildMode/") + QLatin1String(name));
}

}  // namespace

const char StudentPostureGuide::kCoinSoundUrl[] = "qrc:/TorvexSenzo/Resources/audio/Gold.wav";

StudentPostureGuide::StudentPostureGuide(QWidget* parent, const ProgramClock& clock)
    : ChildGuideWindow(parent, clock), ui(std::make_unique<Ui::StudentPostureGuide>()) {
    ui->setupUi(this);
    applyWindowKind();
    move(mainWindowPresence().placeFor(size()));
    setAttribute(Qt::WA_DeleteOnClose);
    // The cycle is 8 ticks long. Phases 7 and 0 show the coin at the top, 1 decides the catch, 2
    // keeps the drop painted, and 3 to 6 reset bowl and coin. Because the cycle only runs once
    // ticks exceed 4, the decisions fall on ticks 9, 17, … 73, which is nine in a 15 s round.
    coinCycle = 8;

    // Sizing each label to its text first lets the centring below use real widths.
    for (QLabel* label : {ui->labelText1, ui->labelGold, ui->labelText2, ui->labelFinishText1, ui->labelFinishText2,
                          ui->labelErrorText1, ui->labelErrorText2})
        label->adjustSize();
    // Setting the designed text again puts the tip on its fixed, centred row.
    setTipText(ui->labelText2->text());
    auto centre = [](QWidget* w, int y) { w->move((W - w->width()) / 2, y); };
    centre(ui->labelText1, 24);
    centre(ui->labelGold, 73);
    centre(ui->labelTime, 500);
    placeFinishTitle();
    centre(ui->labelFinishText2, 221);

    figurePictures = figure::Pictures::load();
    setBowl("empty_bowl.png");
    panel = childPicture("panel.png");
    people = childPicture("People.png");

    ui->labelFinishText1->hide();
    ui->labelFinishText2->hide();
    ui->labelAddGold->hide();
    ui->labelGold->hide();

    // A 15 s round, which at five ticks a second ends on tick 75.
    remaining = QTime(0, 0, 15);
    showTime();

    connect(ui->btnClose, &QPushButton::clicked, this, &StudentPostureGuide::onBtnClose);
    connect(ui->btnMin, &QPushButton::clicked, this, &StudentPostureGuide::onBtnMiniClicked);
    connect(ui->btn_finish, &QPushButton::clicked, this, &StudentPostureGuide::onBtnFinish);
    connect(ui->btnNext, &QPushButton::clicked, this, &StudentPostureGuide::onBtnNext);

    tickTimer = std::make_unique<ClockTimer>(clock, kTickMs, ClockTimer::Kind::Repeating, [this] { onChangeNum(); });
    pollTimer =
        std::make_unique<ClockTimer>(clock, kCameraPollMs, ClockTimer::Kind::Repeating, [this] { onOpenCamera(); });
    tipTimer =
        std::make_unique<ClockTimer>(clock, kCameraTipMs, ClockTimer::Kind::Once, [this] { onCameraTipShowTimeout(); });

    ui->labelErrorText1->hide();
    ui->labelErrorText2->hide();
    ui->btn_finish->hide();
    // Hides the camera tip from the start; it only appears once the poll finds the camera running.
    onCameraTipShowTimeout();
    openTime.start();

    QLabel* tipText = ui->labelOpenCameraText;
    // Keeps the designed row and height but takes the text's own width and centres it, then puts
    // the icon 5 px to its left.
    const QRect designed = tipText->geometry();
    tipText->adjustSize();
    tipText->setGeometry((W - tipText->width()) / 2, designed.y(), tipText->width(), designed.height());
    ui->labelOpenCameraIco->move(tipText->x() - ui->labelOpenCameraIco->width() - 5, ui->labelOpenCameraIco->y());
}

// coinSound is only created on the first caught coin, so it may still be null here.
StudentPostureGuide::~StudentPostureGuide() { delete coinSound; }

void StudentPostureGuide::setBowl(const char* name) {
    bowlPath = QLatin1String(name);
    bowl = childPicture(name);
}

void StudentPostureGuide::setCoin(const char* name) {
    coinPath = QLatin1String(name);
    coin = childPicture(name);
}

void StudentPostureGuide::setTipText(const QString& text) {
    QLabel* tip = ui->labelText2;
    tip->setText(text);
    tip->adjustSize();
    // The height stays 39 whatever the text, so a longer message only widens the label.
    tip->setGeometry((W - tip->width()) / 2, kTipTop, tip->width(), kTipHeight);
}

void StudentPostureGuide::showTime() {
    ui->labelTime->setText(tr("<font style = 'font-size:20px;color:#747474;font-family:Gotham-Medium;'>%1 </font>")
                               .arg(remaining.toString(QStringLiteral("mm:ss"))));
}

void StudentPostureGuide::setFrameResult(const FrameResult& result) {
    lastFrame = result;
    // Only the first frame starts the poll, and never after stopGame, so later frames do not wake
    // a hidden game.
    if (!firstFrameSeen && !stopped) {
        firstFrameSeen = true;
        startCameraPoll();
    }
    update();
}

void StudentPostureGuide::showGame() {
    // The tip is replaced only while the camera is off; otherwise the designed text stays.
    if (!gCameraManager.cameraRunning()) setTipText(tr("No face detected"));
    show();
}

void StudentPostureGuide::hideNextButton() { ui->btnNext->hide(); }

void StudentPostureGuide::startCameraPoll() { pollTimer->start(kCameraPollMs); }

void StudentPostureGuide::onOpenCamera() {
    // Called every kCameraPollMs, it keeps polling until the camera runs and then swaps the poll
    // for the game tick. The round's clock therefore starts with the camera rather than with the
    // window.
    if (!gCameraManager.cameraRunning()) return;
    pollTimer->stop();
    showCameraTip();
    tickTimer->start(kTickMs);
}

void StudentPostureGuide::showCameraTip() {
    if (ui->labelOpenCameraIco->isHidden()) {
        ui->labelOpenCameraIco->show();
        ui->labelOpenCameraText->show();
    }
    // Restarting the one-shot timer keeps the tip up for a full kCameraTipMs from the latest call.
    tipTimer->start();
}

void StudentPostureGuide::onCameraTipShowTimeout() {
    ui->labelOpenCameraIco->hide();
    ui->labelOpenCameraText->hide();
}

// Every 200 ms while the camera runs: the coin cycle (waiting at the top, dropping, gone) after
// the first four ticks, and the clock once a second. A stopped camera freezes both.
void StudentPostureGuide::onChangeNum() {
    ++ticks;
    // Both coin labels are hidden on every tick, including while the camera is off, and only the
    // phases below show them again.
    ui->labelGold->hide();
    ui->labelAddGold->hide();
    // ticks is counted before this return, so ticks spent with the camera off still move the
    // cycle's phase and the second boundary onward.
    if (!gCameraManager.cameraRunning()) return;
    if (ticks > kFirstCycleTick) {
        switch (ticks % coinCycle) {
        case 7:
        case 0:
            ui->labelGold->setStyleSheet(
                QStringLiteral("border-image:url(:/TorvexSenzo/Resources/Img/ChildMode/only_gold.png);"));
            // Uses the same 51 × 49 size as kCoinSize, centred in the window.
            ui->labelGold->setGeometry((W - 51) / 2, 73, 51, 49);
            ui->labelGold->show();
            break;
        case 1:
            decideCatch();
            ui->labelGold->hide();
            update();
            break;
        case 2:
            ui->labelGold->hide();
            update();
            break;
        default:
            ui->labelGold->hide();
            ui->labelAddGold->hide();
            setBowl("empty_bowl.png");
            setCoin("vanish_gold.png");
            break;
        }
    }
    if (ticks % kTicksPerSecond == 0) advanceClock();
}

void StudentPostureGuide::decideCatch() {
    const int bowlWidth = bowl.width();
    // This is the distance between the window's centre and the bowl's centre as last painted. For
    // a 70 px wide bowl, a catch needs it under 17.5 px either way.
    const int offset = (W / 2 - bowlX) - bowlWidth / 2;
    // One-sided on purpose: only a head turned far one way misses here; the tilt arcs see the rest.
    const bool caught =
        postureStraight && std::abs(offset) < bowlWidth * 0.25 && static_cast<int>(lastFrame.headTiltAngle - 90) < 6;
    if (!caught) {
        setTipText(tr("No coin received! Don't tilt your head."));
        setBowl("empty_bowl.png");
        setCoin("vanish_gold.png");
        return;
    }
    // A catch while the no-face tip is up gives no coin and leaves that tip standing.
    if (noFaceShown) {
        setBowl("empty_bowl.png");
        setCoin("vanish_gold.png");
        return;
    }
    ++coins;
    // The count is shown as X and two zero-padded digits, so 3 coins give "X03 ".
    ui->labelGoldNum->setText(QStringLiteral("%1%2 ").arg(QStringLiteral("X")).arg(coins, 2, 10, QLatin1Char('0')));
    ui->labelAddGold->show();
    setTipText(tr("Awesome! Maintain the good posture."));
    setBowl("gold_bowl.png");
    setCoin("only_gold.png");
    // Without a working sound output the game goes on silently.
    if (!coinSound) {
        coinSound = new QSoundEffect(this);
        coinSound->setSource(QUrl(QLatin1String(kCoinSoundUrl)));
        coinSound->setVolume(1.0);
    }
    coinSound->play();
}

void StudentPostureGuide::advanceClock() {
    // With the 15 s start, the seconds field reaches 0 on the fifteenth call, which ends the
    // round.
    remaining = remaining.addSecs(-1);
    showTime();
    if (remaining.second() > 0) return;
    endGame();
}

void StudentPostureGuide::endGame() {
    ui->btn_finish->show();
    tickTimer->stop();
    // Set first and cleared only in the fail branch, so Finish hands over unless the round failed.
    passed = true;
    if (coins < kPassCoins) {
        state = Failed;
        stars = 0;
        // The fail title gets a fixed font first, then placeFinishTitle refits it between the
        // panel edge and the badge.
        ui->labelFinishText1->setFont(QFont(QStringLiteral("Microsoft YaHei"), 10, 75));
        ui->labelFinishText1->setText(tr("Failed"));
        placeFinishTitle();
        QLabel* advice = ui->labelFinishText2;
        advice->setText(tr("Adjust your sitting posture again "));
        advice->adjustSize();
        advice->move((W - advice->width()) / 2, 221);
        QPushButton* retry = ui->btn_finish;
        const QRect designed = retry->geometry();
        retry->setText(tr("Try again"));
        retry->adjustSize();
        // The retry button keeps its designed row and height and centres on its new text width.
        retry->setGeometry((W - retry->width()) / 2, designed.y(), retry->width(), designed.height());
        passed = false;
        ui->labelErrorText1->show();
        ui->labelErrorText2->show();
    } else {
        state = Passed;
        stars = coins >= kThreeStarCoins ? 3 : 2;
    }
    ui->labelGold->hide();
    ui->labelAddGold->hide();
    ui->labelText2->hide();
    ui->labelFinishText1->show();
    ui->labelFinishText2->show();
    // The count resets here, while stars already holds the result for saveStars.
    coins = 0;
    update();
}

void StudentPostureGuide::placeFinishTitle() {
    QLabel* title = ui->labelFinishText1;
    title->adjustSize();
    const int roomLeft = kPanelLeft + kPanelPadding;
    const int roomRight = kBadgeTopLeft.x() - kBadgeGap;
    // roomLeft is 263 + 12 = 275 and roomRight is 525 − 6 = 519. A centred title therefore fits
    // when (842 + width) / 2 ≤ 519, that is up to 196 px wide.
    if ((W + title->width()) / 2 <= roomRight) {
        title->move((W - title->width()) / 2, kFinishTitleTop);
        return;
    }
    // The style sheet's font size is the one that counts.
    static const QRegularExpression fontSize(QStringLiteral("font-size:\\s*\\d+px"));
    const QString style = title->styleSheet();
    // Otherwise the font shrinks one pixel at a time from its current size. It stops once the
    // title fits the 244 px room or reaches 20 px, and the title is then centred in the room
    // rather than in the window.
    for (int px = QFontInfo(title->font()).pixelSize() - 1;
         title->width() > roomRight - roomLeft && px >= kSmallestTitlePx; --px) {
        title->setStyleSheet(QString(style).replace(fontSize, QStringLiteral("font-size:%1px").arg(px)));
        title->adjustSize();
    }
    title->move(roomLeft + (roomRight - roomLeft - title->width()) / 2, kFinishTitleTop);
}

void StudentPostureGuide::saveStars() { settings().setStudentModelNum(stars); }

void StudentPostureGuide::onBtnNext() {
    saveStars();
    sendClick(TelemetryKeys::StudentGuideJump);
    sendOpenTime(TelemetryKeys::StudentGuideOpenTime);
    emit sigPostionGuideFinish(true);
}

void StudentPostureGuide::onBtnFinish() {
    saveStars();
    // A passed round hands over, while a failed one asks the controller for a fresh game.
    if (passed) {
        emit sigPostionGuideFinish(true);
        sendClick(TelemetryKeys::StudentGuideFinish);
    } else {
        emit sigTryAgain();
        sendClick(TelemetryKeys::StudentGuideTryAgain);
    }
    sendOpenTime(TelemetryKeys::StudentGuideOpenTime);
}

void StudentPostureGuide::onBtnClose() {
    sendClick(TelemetryKeys::StudentGuideJump);
    sendOpenTime(TelemetryKeys::StudentGuideOpenTime);
    // A visible Next marks the first-run guide, where closing ends the program. After a restart
    // Next is hidden, so the game is only stopped and hidden.
    if (!ui->btnNext->isHidden()) {
        processcontrol::exitProcess(0);
        return;
    }
    stopGame();
    hide();
    emit sigGameClosed();
}

// The hidden game is kept; left running it would go on catching coins, with their sound, from the
// last painted posture.
void StudentPostureGuide::stopGame() {
    stopped = true;
    tickTimer->stop();
    pollTimer->stop();
    tipTimer->stop();
}

void StudentPostureGuide::onBtnMiniClicked() { showMinimized(); }

void StudentPostureGuide::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter);
    // Only a playing game with a laid-out figure draws it. The pass and fail panels, and frames
    // without a figure, fall through to the fixed coin and the no-face check.
    const std::optional<figure::Layout> layout =
        state == Playing ? figure::layout(lastFrame, kFigureSpace, figurePictures) : std::nullopt;
    if (layout) {
        paintFigure(painter, *layout);
        return;
    }
    const int phase = ticks % coinCycle;
    // Without a figure, the dropping coin is drawn at the fixed row 140.
    if (phase == 1 || phase == 2) painter.drawPixmap(QRect(QPoint((W - 51) / 2, 140), kCoinSize), coin);
    if (!figure::hasFace(lastFrame) && firstFrameSeen) {
        setTipText(tr("No face detected"));
        // noFaceShown stays set until paintFigure runs again, and while set it blocks coins in
        // decideCatch.
        noFaceShown = true;
    }
}

void StudentPostureGuide::paintBackground(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (state == Playing) {
        const QRect ring(kRingLeft, kRingTop, kRingSize, kRingSize);
        QColor clear = kTeal;
        clear.setAlpha(0);
        painter.setPen(QPen(kTeal, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(clear);
        painter.drawEllipse(ring);
        // postureStraight is reset on every paint and cleared below by a tilt, so decideCatch sees
        // the posture of the last paint.
        postureStraight = true;
        if (figure::hasFace(lastFrame)) {
            painter.setPen(QPen(kOrange, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(kOrange);
            const figure::Tilt tilt = figure::tiltSide(lastFrame);
            if (tilt == figure::Tilt::One) {
                // Qt angles are in sixteenths of a degree, counter-clockwise from 3 o'clock. A
                // start of 225° with a −90° span marks the left quarter of the ring, and 45° with
                // −90° marks the right quarter.
                painter.drawArc(ring, 225 * 16, -90 * 16);
                postureStraight = false;
            } else if (tilt == figure::Tilt::Two) {
                painter.drawArc(ring, 45 * 16, -90 * 16);
                postureStraight = false;
            }
        }
        const QRect disc((W - kDiscSize) / 2, guides::kDiscTop, kDiscSize, kDiscSize);
        QPainterPath clip;
        clip.addEllipse(disc);
        // The clip is never lifted, so anything paintFigure draws afterwards is confined to the
        // disc.
        painter.setClipPath(clip);
        painter.setPen(QPen(kTeal, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawEllipse(disc);
        painter.setBrush(figure::discGradient());
        painter.drawEllipse(disc);
        return;
    }

    // Outside play, the coin count moves onto the badge at the panel's corner.
    ui->labelGoldNum->move(kBadgeTopLeft);
    painter.drawPixmap(kRingLeft, kRingTop, people);
    painter.drawPixmap(kPanelLeft, kPanelTop, panel);
    if (state == Passed) {
        const QPixmap first = childPicture("mode1.png");
        const QPixmap second = childPicture("mode2.png");
        if (stars == 2) {
            // Two stars sit 5 px either side of the centre, while three use fixed places.
            painter.drawPixmap(W / 2 - first.width() - 5, 261, first);
            painter.drawPixmap(W / 2 + 5, 277, second);
        } else if (stars == 3) {
            painter.drawPixmap(290, 261, first);
            painter.drawPixmap(383, 277, second);
            painter.drawPixmap(478, 283, childPicture("mode3.png"));
        }
    } else if (state == Failed) {
        painter.drawPixmap(318, 330, childPicture("spine.png"));
        painter.drawPixmap(319, 269, childPicture("distance.png"));
    }
}

void StudentPostureGuide::paintFigure(QPainter& painter, const figure::Layout& layout) {
    const QRect& head = layout.head;
    figure::paint(painter, lastFrame, layout, figurePictures, lastHeadTurn, [&](QPainter& turned) {
        // The bowl is placed in the turned painter's coordinates, centred on the head and 15 px
        // down into it. decideCatch reads these values on a later tick.
        bowlX = head.x() + (head.width() - bowl.width()) / 2;
        bowlY = head.y() - bowl.height() + 15;
        turned.drawPixmap(QRect(QPoint(bowlX, bowlY), kBowlSize), bowl);
    });

    const int phase = ticks % coinCycle;
    if (phase == 1 || phase == 2) {
        const int offset = (W / 2 - bowlX) - bowl.width() / 2;
        // The coin lands in the bowl only when the bowl's centre is within half a bowl width of
        // the window centre and the head is straight. Otherwise it is drawn 5 px higher at the
        // fixed centre.
        if (std::abs(offset) < bowl.width() / 2 && postureStraight)
            painter.drawPixmap(QRect(QPoint((W - coin.width()) / 2, head.y() - 65), kCoinSize), coin);
        else
            painter.drawPixmap(QRect(QPoint((W - 51) / 2, head.y() - 70), kCoinSize), coin);
    }

    const figure::Tilt tilt = figure::tiltSide(lastFrame);
    if (tilt != figure::Tilt::None) {
        const QPixmap arrow = figure::halfArrow(tilt == figure::Tilt::One);
        const int y = static_cast<int>((H - 410) / 2 + 1.5 * arrow.height());
        const int x = tilt == figure::Tilt::One ? (W - 410) / 2 + 9 : (W + 410) / 2 - arrow.width() - 9;
        painter.drawPixmap(x, y, arrow);
    }
    // A drawn figure clears the no-face flag that paintEvent sets.
    noFaceShown = false;
}
