/*
 * Builds the adult posture dialog from its form, wires its buttons and turns each frame result
 * into the distance text, the posture state, the advice line and the figure. The firstRun flag is
 * the shared state that picks the button set and what Close does, and resetPage changes it when
 * the dialog is reused. updateFromFrame first hands the result to the child game controller, if
 * one exists, and then fills its own labels. That controller is created on the first child-game
 * press, reused after that, and deleted deferred once its game ends. tipTimer hides the
 * camera-open tip kCameraTipMs after onCameraOpened starts it.
 */
#include "guides/AdultPostureGuide.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "core/ProcessControl.h"
#include "core/Telemetry.h"
#include "engine/CameraManager.h"
#include "engine/DistanceOptions.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "popups/PopupCommon.h"
#include "ui_AdultPostureGuide.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/WidgetMoveEventProcessor.h"
#include "widgets/WindowSystemClose.h"

namespace {

// The advice line's font runs; each whole advice or state text below is one source text.
#define SENZO_ADVICE_REGULAR \
    "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>"
#define SENZO_ADVICE_BOLD \
    "<font style = 'font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>"

// The placeholder for the distance and state labels while no face is seen, and for the state when
// the head tilt class is -1.
const QString kNoValue = QStringLiteral(" - ");

}  // namespace

AdultPostureGuide::AdultPostureGuide(bool firstRun, QWidget* parent, const ProgramClock& clock)
    : QDialog(parent), ui(std::make_unique<Ui::AdultPostureGuide>()), firstRun(firstRun), clock(clock) {
    ui->setupUi(this);
    popups::applyWindowKind(this, Qt::FramelessWindowHint | Qt::Dialog);
    raise();
    activateWindow();

    applyModeButtons();
    ui->labOpenCam->hide();

    // The tip is sized to its content and centred across the dialog at its form's y; for example,
    // a 300 px tip in an 800 px dialog lands at x 250.
    ui->widgetTipOpen->hide();
    ui->widgetTipOpen->adjustSize();
    ui->widgetTipOpen->move((width() - ui->widgetTipOpen->width()) / 2, ui->widgetTipOpen->y());

    ui->labelDistance->setStyleSheet(QStringLiteral(
        "font-size:28px;font-family:\"Gotham Book\";font-weight:normal;color:rgba(116,116,116,1);line-height:34px;"));

    // Mouse events on the title label go to the drag processor through eventFilter, so dragging
    // the title moves the dialog.
    ui->labelTitle->installEventFilter(this);
    drag = new WidgetMoveEventProcessor(this, true);

    connect(ui->btnPass, &QPushButton::clicked, this, &AdultPostureGuide::onBtnNextClicked);
    connect(ui->btnGuide, &QPushButton::clicked, this, &AdultPostureGuide::onBtnCuideClicked);
    connect(ui->btnBack, &QPushButton::clicked, this, &AdultPostureGuide::onBtnBackClicked);
    connect(ui->btnBack2, &QPushButton::clicked, this, &AdultPostureGuide::onBtnBackClicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &AdultPostureGuide::onBtnClose);
    connect(ui->btnMini, &QPushButton::clicked, this, &QWidget::showMinimized);
    ui->stackedWidgetDistance->setCurrentIndex(0);
    ui->stackedWidgetPosture->setCurrentIndex(0);

    // A one-shot timer on the given clock; each onCameraOpened starts it, and its timeout hides
    // the tip again.
    tipTimer =
        std::make_unique<ClockTimer>(clock, kCameraTipMs, ClockTimer::Kind::Once, [this] { onCameraTipShowTimeout(); });

    // An empty result takes the no-face path, so the dialog opens with " - " values and, unless
    // the camera already runs, the wait text.
    move(mainWindowPresence().placeFor(size()));
    showNoFace(FrameResult());
}

AdultPostureGuide::~AdultPostureGuide() {
    // The QPointer reads null if the controller is already gone, and deleting null does nothing.
    delete studentGuideController.data();
    delete drag;
}

// For example, advicePiece("Keep", true) gives the bold font opening, then "Keep", then "</font>".
QString AdultPostureGuide::advicePiece(const QString& text, bool bold) {
    return QStringLiteral("%1%2</font>")
        .arg(bold ? QStringLiteral(SENZO_ADVICE_BOLD) : QStringLiteral(SENZO_ADVICE_REGULAR), text);
}

// First run shows only Next; normal mode shows the child-game button and both Back buttons.
void AdultPostureGuide::applyModeButtons() {
    ui->btnGuide->setVisible(!firstRun);
    ui->btnBack->setVisible(!firstRun);
    ui->btnBack2->setVisible(!firstRun);
    ui->btnPass->setVisible(firstRun);
}

QString AdultPostureGuide::cameraWaitOr(const QString& text) const {
    // While the camera is not running, any tip is replaced by the wait message.
    return gCameraManager.cameraRunning() ? text : tr("The camera is turning on, please wait.");
}

// firstRun is updated before the buttons are applied, because applyModeButtons reads it; the
// figure is reset with an empty result.
void AdultPostureGuide::resetPage(bool firstRunMode) {
    firstRun = firstRunMode;
    applyModeButtons();
    move(mainWindowPresence().placeFor(size()));
    ui->labelTip->setText(cameraWaitOr(tr("-")));
    ui->labelDistance->setText(kNoValue);
    ui->labelPosture->setText(kNoValue);
    ui->labelTooClose->hide();
    setFigure(FrameResult(), false);
}

void AdultPostureGuide::showWithCover() {
    ui->labOpenCam->show();
    show();
}

void AdultPostureGuide::showWithoutCover() {
    ui->labOpenCam->hide();
    show();
}

void AdultPostureGuide::updateFromFrame(const FrameResult& result) {
    // Forwarded before the no-face check, so the child game also gets frames without a face.
    if (studentGuideController) studentGuideController->setFrameResult(result);
    // The distance is truncated to whole centimetres; no pose box or a distance of -1 counts as no
    // face.
    const int distance = static_cast<int>(result.distanceCm);
    if (result.poseBoxes.empty() || distance == -1) {
        showNoFace(result);
        return;
    }
    ui->labelDistance->setText(tr("%1cm").arg(distance));

    QString advice = tr(
        "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>Current </font>"
        "<font style = 'font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>posture is good.</font>"
        "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'> Keep it up.</font>");
    bool tooClose = false;
    // Only a positive distance below gPostureGuideDistance counts as too close; with a threshold
    // of 50, 42 cm shows the warning and 0 does not.
    if (distance > 0 && distance < gPostureGuideDistance) {
        ui->labelTooClose->show();
        tooClose = true;
        advice =
            tr("<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>Keep </font>"
               "<font style = 'font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>at least %1cm </font>"
               "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>for healthy eyes~</font>")
                .arg(gPostureGuideDistance);
    } else {
        ui->labelTooClose->hide();
    }
    QString state =
        tr("<font style = 'font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;"
           "color:rgb(116,116,116);line-height:32px;'>Right Sitting Posture</font>");
    // The checks run in order and each one overwrites the state and advice, so the last one that
    // holds wins: shoulder tilt beats head tilt, which beats leaning forward, which beats too
    // close.
    if (result.leaningForward) {
        state =
            tr("<font style = 'font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;"
               "color:rgb(116,116,116);line-height:32px;'>Body tilted</font>");
        advice = tr(
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>Avoid </font>"
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>leaning forwardand </font>"
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>take care of your health~</font>");
    }
    // A head tilt class of -1 blanks the state but keeps the advice chosen so far; a shoulder tilt
    // below can still set the state again.
    if (result.headTiltClass == -1) {
        state = kNoValue;
    } else if (result.headTiltClass == 1 || result.headTiltClass == 2) {
        state =
            tr("<font style = 'font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;"
               "color:rgb(116,116,116);line-height:32px;'>Tilted head</font>");
        advice = tr(
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>Avoid </font>"
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>tilting your head </font>"
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>to keep your neck healthy~</font>");
    }
    if (result.shoulderTiltClass == 1 || result.shoulderTiltClass == 2) {
        state =
            tr("<font style = 'font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;"
               "color:rgb(116,116,116);line-height:32px;'>Tilted body</font>");
        advice = tr(
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>Avoid </font>"
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>tilting your body to </font>"
            "<font style = 'font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;'>keep your spine healthy~</font>");
    }
    ui->labelPosture->setText(state);
    ui->labelTip->setText(advice);
    // tooClose still drives the figure and the warning label even when a tilt's advice has
    // replaced the distance advice.
    setFigure(result, tooClose);
}

void AdultPostureGuide::showNoFace(const FrameResult& result) {
    ui->labelTip->setText(cameraWaitOr(tr("No face detected")));
    ui->labelDistance->setText(kNoValue);
    ui->labelPosture->setText(kNoValue);
    ui->labelTooClose->hide();
    // The figure gets the result even with no face, and keeps drawing from that copy.
    setFigure(result, false);
    ui->widgetInner->hide();
    ui->widgetInner->show();
}

void AdultPostureGuide::setFigure(const FrameResult& result, bool tooClose) {
    ui->viewWidget->setData(result, tooClose);
}

void AdultPostureGuide::onCameraOpened() {
    ui->widgetTipOpen->show();
    tipTimer->start();
}

void AdultPostureGuide::onCameraTipShowTimeout() { ui->widgetTipOpen->hide(); }

void AdultPostureGuide::onBtnBackClicked() {
    // Back sends telemetry and Next does not; both hide the dialog before they signal its owner.
    Telemetry::instance()->trackSwitch(TelemetryKeys::PostureGuideBtnBack, true, u"Switch", u"Clicked");
    hide();
    emit sigBack();
}

void AdultPostureGuide::onBtnNextClicked() {
    hide();
    emit sigNext();
}

void AdultPostureGuide::onBtnClose() {
    Telemetry::instance()->trackSwitch(TelemetryKeys::PostureGuideBtnClose, true, u"Switch", u"Clicked");
    // On first run, Close ends the whole process with code 0, after the click has been recorded.
    if (firstRun) {
        processcontrol::exitProcess(0);
        return;
    }
    hide();
    emit sigClosed();
}

void AdultPostureGuide::onBtnCuideClicked() {
    hide();
    // The controller and its connections are made only once, so repeated presses do not duplicate
    // them; restart goes straight to the game without Skip.
    if (!studentGuideController) {
        studentGuideController = new StudentPostureGuideSenzo(clock);
        connect(studentGuideController, &StudentPostureGuideSenzo::sigFinishGuide, this,
                &AdultPostureGuide::onFinishStuGuide);
        connect(studentGuideController, &StudentPostureGuideSenzo::sigGuideClosed, this,
                &AdultPostureGuide::onStuGuideClosed);
    }
    studentGuideController->restart();
}

void AdultPostureGuide::onFinishStuGuide() {
    // sigchangeMode is sent first, then the Back path runs (telemetry, hide, sigBack), and the
    // controller is deleted last.
    emit sigchangeMode();
    onBtnBackClicked();
    deleteStudentGuide();
}

void AdultPostureGuide::onCloseStuGuide() {
    // Here the controller is deleted first, then the Close path runs, which on first run ends the
    // process.
    deleteStudentGuide();
    onBtnClose();
}

void AdultPostureGuide::onStuGuideClosed() { emit sigClosed(); }

// The controller may still be inside one of its own signals.
void AdultPostureGuide::deleteStudentGuide() {
    if (!studentGuideController) return;
    // Deferred deletion, then the pointer is set to null, so the destructor skips it and the next
    // child-game press builds a new controller.
    studentGuideController->deleteLater();
    studentGuideController = nullptr;
}

bool AdultPostureGuide::eventFilter(QObject* watched, QEvent* event) {
    // What processEvent returns decides whether the title's event is consumed.
    if (watched == ui->labelTitle) return drag->processEvent(watched, event);
    return QDialog::eventFilter(watched, event);
}

void AdultPostureGuide::keyPressEvent(QKeyEvent* event) {
    // No key reaches QDialog's own handler, so Escape does not reject the dialog and Enter does
    // not press a default button; these four are marked as handled.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: event->accept(); break;
    default: break;
    }
}

// A close from the window system takes the Close button's path; the program's own closes pass.
void AdultPostureGuide::closeEvent(QCloseEvent* event) {
    if (!takeWindowSystemClose(event, [this] { onBtnClose(); })) QDialog::closeEvent(event);
}
