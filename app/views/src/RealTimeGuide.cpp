/*
 * A frameless guide window that leads the user to sit facing the screen with their face inside a
 * circle. Presses of btnSure move step from 0 to 1 to 2. Each paint draws the person background
 * and, by step and the face's horizontal centre faceCentreX, the grey ring, an orange arc with an
 * arrow, or the teal confirmed disc. It then picks the step text and, from step 1 on, draws the
 * figure of the latest frame result clipped to the circle. Drawing the figure refreshes
 * faceCentreX and keeps a repeating timer running, whose second tick with the face still centred
 * sets faceConfirmed. After that the next btnSure press emits sigFinish(true), as close, return
 * and a window-system close do.
 */
#include "views/RealTimeGuide.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "ui_RealTimeGuide.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/WindowSystemClose.h"

namespace {

// The picture disc is 360 px square; the outer ring is 10 px larger on every side and is the
// rectangle the arcs are drawn on.
const QRect kPictureArea(76, 110, 360, 360);
const QRect kOuterRing(66, 100, 380, 380);
const QColor kGrey(224, 224, 224);
const QColor kOrange(255, 130, 50);
const QColor kTeal(77, 205, 221);
// Qt measures arc angles in sixteenths of a degree, and a negative span runs clockwise, so this is
// a quarter turn.
constexpr int kQuarter = -90 * 16;  // clockwise

// English, Japanese and Korean take smaller checklist and step texts.
bool smallMessageFont() {
    return gLanguageIndex == UiLanguage::English || gLanguageIndex == UiLanguage::Japanese ||
           gLanguageIndex == UiLanguage::Korean;
}

}  // namespace

// The drag band is the top 100 px strip. It is set again below with width() once the fixed size is
// in force.
RealTimeGuide::RealTimeGuide(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent),
      ui(std::make_unique<Ui::RealTimeGuide>()),
      drag(this, QRect(0, 0, 842, 100), BandDrag::RememberPosition::Yes) {
    ui->setupUi(this);
    setFixedSize(842, 540);
    setWindowFlags(Qt::FramelessWindowHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(242, 248, 255));
    setPalette(colours);
    // Centres labelText1 as a 400 px wide label: (842 - 400) / 2 = 221.
    ui->labelText1->move((width() - 400) / 2, ui->labelText1->y());
    // These 15 px sizes hold only until the first setStepText, which sets 20 px grey for the same
    // languages.
    if (smallMessageFont()) {
        for (QLabel* message : {ui->labelMessage1, ui->labelMessage2, ui->labelMessage3})
            message->setStyleSheet(QStringLiteral("font-size: 15px;"));
    }
    drag.setBand(QRect(0, 0, width(), 100));
    pictures = figure::Pictures::load();
    personBackground.load(QStringLiteral(":/TorvexSenzo/Resources/Img/personbg.png"));

    // The timer calls ChangeNum every kConfirmTickMs. paintFigure starts it while a figure is
    // drawn and stops it when none is found.
    confirmTimer =
        std::make_unique<ClockTimer>(clock, kConfirmTickMs, ClockTimer::Kind::Repeating, [this] { ChangeNum(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &RealTimeGuide::onBtnClose);
    connect(ui->btnMin, &QPushButton::clicked, this, &RealTimeGuide::onBtnMiniClicked);
    connect(ui->btnReturn, &QPushButton::clicked, this, &RealTimeGuide::onBtnReturnClicked);
    connect(ui->btnReturn_2, &QPushButton::clicked, this, &RealTimeGuide::onBtnReturnClicked);
    connect(ui->btnSure, &QPushButton::clicked, this, &RealTimeGuide::onBtnSureClicked);
    move(mainWindowPresence().placeFor(size()));
}

RealTimeGuide::~RealTimeGuide() = default;

// Keeps the frame for paintFigure; the repaint does the rest.
void RealTimeGuide::setFrameResult(const FrameResult& result) {
    frame = result;
    update();
}

// The first press (step 0 to 1) shows the checklist text. Any later press sets step 2, the
// face-placement stage. Once the face is confirmed, the same press also finishes the guide.
void RealTimeGuide::onBtnSureClicked() {
    step = step == 0 ? 1 : 2;
    update();
    if (faceConfirmed) emit sigFinish(true);
}

void RealTimeGuide::onBtnClose() { emit sigFinish(true); }

void RealTimeGuide::onBtnReturnClicked() { emit sigFinish(true); }

void RealTimeGuide::onBtnMiniClicked() { showMinimized(); }

// The second tick with the face kept in the middle (no paint outside the band in between).
void RealTimeGuide::ChangeNum() {
    // tickCount is reset to 0 by paintEvent when the face leaves the band and by paintFigure when
    // no figure is found, so only two ticks in a row with a centred face confirm it.
    if (++tickCount > 1) {
        confirmTimer->stop();
        tickCount = 0;
        faceConfirmed = true;
    }
}

void RealTimeGuide::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void RealTimeGuide::mouseReleaseEvent(QMouseEvent* /*event*/) { drag.release(); }

void RealTimeGuide::mouseMoveEvent(QMouseEvent* event) { drag.move(event); }

// A close from the window system finishes the guide as its close button does, so that its owner
// leaves fast capture; the owner's own close passes.
void RealTimeGuide::closeEvent(QCloseEvent* event) {
    if (!takeWindowSystemClose(event, [this] { onBtnClose(); })) QWidget::closeEvent(event);
}

// Text codes: 1 is the checklist, 2 asks to move left, 3 to move right, 4 says the face is found,
// and any other value (5 from paintEvent) asks to centre the face.
void RealTimeGuide::setStepText(int text) {
    if (text == shownStepText) return;  // changed labels repaint the window
    shownStepText = text;
    // The checklist text sits lower and narrower, under the notebook icon placed below; the other
    // texts use the wider box higher up.
    const bool checklistWidth = text == 1;
    ui->labelMessage1->setGeometry(checklistWidth ? QRect(549, 263, 198, 120) : QRect(539, 217, 224, 120));
    switch (text) {
    case 1:
        ui->labelMessage1->setText(tr(
            "<html><head/><body><p style='line-height:37px'>Adjust the screen and place it across from you.</p></body></html>"));
        ui->btnSure->setText(tr("Adjusted"));
        break;
    case 2:
        ui->labelMessage1->setText(
            tr("<html><head/><body><p style='line-height:37px'>Please move to the left to place your "
               "face in the center of the circle.</p></body></html>"));
        ui->btnSure->setText(tr("No face detected"));
        break;
    case 3:
        ui->labelMessage1->setText(
            tr("<html><head/><body><p style='line-height:37px'>Please move to the right to place "
               "your face in the center of the circle.</p></body></html>"));
        ui->btnSure->setText(tr("No face detected"));
        break;
    case 4:
        ui->labelMessage1->setText(tr(
            "<html><head/><body><p style = 'line-height:37px'>Face detected.Curava is now enabled.</p></body></html>"));
        ui->btnSure->setText(tr("Finish"));
        break;
    default:
        ui->labelMessage1->setText(
            tr("<html><head/><body><p style='line-height:37px'>Adjust your position to place your "
               "face in the center of the circle.</p></body></html>"));
        ui->btnSure->setText(tr("No face detected"));
        break;
    }
    if (text == 1) {
        ui->labelIco1->setGeometry(612, 201, 40, 40);
        ui->labelIco1->setPixmap(QPixmap(QStringLiteral(":/TorvexSenzo/Resources/Img/notebook.png")));
        ui->labelIco1->show();
    } else {
        ui->labelIco1->hide();
    }
    // labelMessage2 is left as it is only for text 5; the remaining extra labels are hidden for
    // every text.
    if (text != 5) ui->labelMessage2->hide();
    for (QWidget* hidden : {static_cast<QWidget*>(ui->labelIco2), static_cast<QWidget*>(ui->labelIco3),
                            static_cast<QWidget*>(ui->labelMessage3), static_cast<QWidget*>(ui->labelTextSure)})
        hidden->hide();
    if (smallMessageFont()) {
        for (QLabel* message : {ui->labelMessage1, ui->labelMessage2, ui->labelMessage3})
            message->setStyleSheet(QStringLiteral("font-size: 20px;color: #747474;"));
    }
}

// Paint also drives state: it resets the confirm count, chooses the step text (which changes
// labels), and through paintFigure updates faceCentreX and the timer.
void RealTimeGuide::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A face centre outside the band restarts the confirm count. A faceCentreX of 0 (no figure
    // found) is handled by paintFigure, which also zeroes the count.
    if (faceCentreX < kCentreLeft || faceCentreX > kCentreRight) tickCount = 0;

    // The latest step text of this paint is the one shown; step 0 keeps the form's checklist.
    int stepText = 0;
    const QPen greyRing(kGrey, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.drawPixmap(kPictureArea, personBackground);
    if (step == 0 || step == 1) {
        painter.setPen(greyRing);
        painter.setBrush(Qt::transparent);
        painter.drawEllipse(kOuterRing);
        if (step == 1) stepText = 1;
    } else if ((faceCentreX >= kCentreLeft && faceCentreX <= kCentreRight) || faceCentreX == 0) {
        stepText = 5;
    } else {
        painter.setPen(greyRing);
        painter.setBrush(Qt::transparent);
        painter.drawEllipse(kOuterRing);
        painter.setPen(QPen(kOrange, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A face left of the band gets the arrow at the right edge of the picture (426 = 76 + 360
        // - 10), text 3 and the arc from 45° clockwise to -45°, the ring's right quarter. The
        // arrow is centred vertically in the picture: (360 - height) / 2 + 110.
        if (faceCentreX < kCentreLeft) {
            const QPixmap arrow = figure::halfArrow(true);
            painter.drawPixmap(426 - arrow.width(), (360 - arrow.height()) / 2 + 110, arrow);
            stepText = 3;
            painter.drawArc(kOuterRing, 45 * 16, kQuarter);
        } else {
            const QPixmap arrow = figure::halfArrow(false);
            painter.drawPixmap(86, (360 - arrow.height()) / 2 + 110, arrow);
            stepText = 2;
            painter.drawArc(kOuterRing, 225 * 16, kQuarter);
        }
    }
    // Confirmation overrides whatever the step drew: a teal ring over it, the gradient disc over
    // the picture, and text 4.
    if (faceConfirmed) {
        painter.setPen(QPen(kTeal, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::transparent);
        painter.drawEllipse(kOuterRing);
        painter.setBrush(figure::discGradient());
        painter.setPen(QPen(QColor(54, 217, 169), 1));
        painter.drawEllipse(kPictureArea);
        stepText = 4;
    }
    // Called from paint on every frame; setStepText's early return keeps the labels from being set
    // again and again.
    if (stepText != 0) setStepText(stepText);
    // The clip keeps the figure inside the picture disc.
    QPainterPath clip;
    clip.addEllipse(kPictureArea);
    painter.setClipPath(clip);

    // At step 0 no figure is drawn, so faceCentreX and the confirm timer are left as they were.
    if (step == 0) return;
    paintFigure(painter);
}

void RealTimeGuide::paintFigure(QPainter& painter) {
    const std::optional<figure::Layout> layout = figure::layout(frame, kFigureSpace, pictures);
    // No layout means no figure in this frame: the timer stops, the face counts as absent
    // (faceCentreX 0) and confirming starts over.
    if (!layout) {
        if (confirmTimer->isActive()) confirmTimer->stop();
        faceCentreX = 0;
        tickCount = 0;
        return;
    }
    // The face centre is the head box's middle, e.g. a head at x 150 that is 60 wide gives 180,
    // which is then tested against kCentreLeft and kCentreRight.
    faceCentreX = layout->head.width() / 2 + layout->head.x();
    figure::paint(painter, frame, *layout, pictures, prevHeadAngle);
    if (!confirmTimer->isActive()) confirmTimer->start(kConfirmTickMs);
}
