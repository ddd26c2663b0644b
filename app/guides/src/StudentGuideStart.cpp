/*
 * The student guide's start window. showWithCover offers the start button; showWaitingForCamera
 * swaps it for a camera pill and polls until the camera runs, and then onOpenCamera brings the
 * button back. Start and skip emit sigstudentTimerShow with true or false, and each button reports
 * its click and the open time. Close also exits the process.
 */
#include "guides/StudentGuideStart.h"

#include <QPainter>
#include <algorithm>

#include "engine/CameraManager.h"
#include "core/ProcessControl.h"
#include "core/StartupValues.h"
#include "core/TelemetryKeys.h"
#include "guides/RingAndDisc.h"
#include "ui_StudentGuideStart.h"
#include "widgets/MainWindowPresence.h"

StudentGuideStart::StudentGuideStart(QWidget* parent, const ProgramClock& clock)
    : ChildGuideWindow(parent, clock), ui(std::make_unique<Ui::StudentGuideStart>()) {
    ui->setupUi(this);
    applyWindowKind();
    connect(ui->btnStart, &QPushButton::clicked, this, &StudentGuideStart::onBtnStart);
    connect(ui->btnNext, &QPushButton::clicked, this, &StudentGuideStart::onBtnNext);
    connect(ui->btnClose, &QPushButton::clicked, this, &StudentGuideStart::onBtnClose);
    connect(ui->btnMin, &QPushButton::clicked, this, &StudentGuideStart::onBtnMiniClicked);
    move(mainWindowPresence().placeFor(size()));
    // Started here, so the open time sent by start, skip and close counts from construction.
    openTime.start();
    // showWaitingForCamera starts this timer with kCameraPollMs, and onOpenCamera stops it once
    // the camera runs.
    pollTimer =
        std::make_unique<ClockTimer>(clock, kCameraPollMs, ClockTimer::Kind::Repeating, [this] { onOpenCamera(); });
    layOutTexts();
}

StudentGuideStart::~StudentGuideStart() = default;

// Around the designed positions, at the texts' natural sizes in the shown language.
void StudentGuideStart::layOutTexts() {
    auto centre = [this](QWidget* w, int y) { w->move((width() - w->width()) / 2, y); };
    ui->labelText2->adjustSize();
    centre(ui->labelText2, ui->labelGold->y() + ui->labelGold->height() + 5);
    ui->labelText3->adjustSize();
    centre(ui->labelText3, ui->labelText2->y() + ui->labelText2->height() + 5);
    const int belowTexts = ui->labelText3->y() + ui->labelText3->height() + 10;
    const int startHeight = ui->btnStart->height();
    // adjustSize fits the button's width to its text in the shown language, and the designed
    // height is then put back.
    ui->btnStart->adjustSize();
    ui->btnStart->resize(ui->btnStart->width(), startHeight);
    centre(ui->btnStart, belowTexts);

    // The camera pill stands in for the start button: below the texts, which reach down onto its
    // designed place in the taller lines of Chinese, Japanese and Korean.
    QLabel* pill = ui->labelCamera;
    const QRect designed = pill->geometry();
    pill->adjustSize();
    const int pillWidth = pill->width() + 50;  // room for the camera picture at the left end
    // The pill never rises above its designed place but moves down when the texts end lower: a
    // designed y of 200 and texts ending at 230 put it at 230.
    pill->setGeometry((width() - pillWidth) / 2, std::max(designed.y(), belowTexts), pillWidth, designed.height());
    ui->labelCamIco->move(pill->x() + 10, pill->y() + 5);
}

void StudentGuideStart::showWithCover() {
    ui->labelCamera->hide();
    ui->labelCamIco->hide();
    ui->labOpenCam->show();
    ui->btnStart->show();
    show();
}

void StudentGuideStart::showWaitingForCamera() {
    ui->labelCamera->show();
    ui->labelCamIco->show();
    pollTimer->start(kCameraPollMs);
    ui->labOpenCam->show();
    ui->btnStart->hide();
}

void StudentGuideStart::onOpenCamera() {
    // Each poll returns early until the camera runs, so the pill stays up until then.
    if (!gCameraManager.cameraRunning()) return;
    pollTimer->stop();
    ui->labelCamera->hide();
    ui->labelCamIco->hide();
    ui->labOpenCam->hide();
    ui->btnStart->show();
    update();
}

void StudentGuideStart::onBtnStart() {
    sendClick(TelemetryKeys::StudentStart);
    emit sigstudentTimerShow(true);
    sendOpenTime(TelemetryKeys::StudentStartOpenTime);
}

void StudentGuideStart::onBtnNext() {
    emit sigstudentTimerShow(false);
    sendClick(TelemetryKeys::StudentStartJump);
    sendOpenTime(TelemetryKeys::StudentStartOpenTime);
}

void StudentGuideStart::onBtnMiniClicked() { showMinimized(); }

void StudentGuideStart::onBtnClose() {
    sendClick(TelemetryKeys::StudentStartClose);
    sendOpenTime(TelemetryKeys::StudentStartOpenTime);
    // Telemetry is sent before the process exits with status 0.
    processcontrol::exitProcess(0);
}

void StudentGuideStart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    guides::paintRingAndDisc(painter, width(), kDiscPenWidth);
}
