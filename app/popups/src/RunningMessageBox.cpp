/*
 * Shows a short corner notice that the program is running. Its wording is either the closing text
 * or one of two texts chosen by whether the camera is running, and the camera picture follows the
 * same single reading. Each showing restarts a repeating hide timer of kHideAfterMs. The close
 * buttons stop that timer, and "no show again" also switches off the hint for the variant last
 * shown, which is remembered in m_closingNotice. Just before showing, it emits sigHideDlg(false)
 * so that listeners can hide their windows first.
 */
#include "popups/RunningMessageBox.h"

#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "popups/PopupCommon.h"
#include "ui_RunningMessageBox.h"

RunningMessageBox::RunningMessageBox(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent), ui(std::make_unique<Ui::RunningMessageBox>()) {
    ui->setupUi(this);
    popups::applyNoticeKind(this, popups::kStayOnTopToolFlags);
    m_hideTimer = std::make_unique<OnScreenTimer>(this, clock, kHideAfterMs, OnScreenTimer::Kind::Repeating,
                                                  [this] { onHideTimeout(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &RunningMessageBox::onBtnCloseClicked);
    connect(ui->btnClose2, &QPushButton::clicked, this, &RunningMessageBox::onBtnCloseClicked);
    connect(ui->btnNoShowAgain, &QPushButton::clicked, this, &RunningMessageBox::onBtnNotShowAgain);
}

RunningMessageBox::~RunningMessageBox() {
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}

void RunningMessageBox::showMessage(bool closing) {
    m_closingNotice = closing;
    const bool cameraRunning = gCameraManager.cameraRunning();  // one reading for the text and the picture
    QString text;
    if (closing)
        text = tr("Torvex Senzo will keep running on the backstage.");
    else if (cameraRunning)
        text = tr("The camera is turned on, Torvex Senzo is taking care of your health.");
    else
        text = tr("Torvex Senzo is taking care of your health.");
    ui->labelCamera->setStyleSheet(
        cameraRunning ? QStringLiteral("border-image: url(:/TorvexSenzo/Resources/Img/cameraOn.png);")
                      : QStringLiteral("border-image: url(:/TorvexSenzo/Resources/Img/cameraOff.png);"));
    ui->labelInfo->setText(text);
    m_hideTimer->start();
    // Emitted before show(), so listeners act on their windows before this notice appears.
    emit sigHideDlg(false);
    popups::placeInCorner(this);  // clear of the notices the hide-all left on screen
    show();
}

void RunningMessageBox::onHideTimeout() {
    // The timer repeats, so it is stopped here to make it hide the notice only once per showing.
    hide();
    m_hideTimer->stop();
}

void RunningMessageBox::onBtnCloseClicked() {
    if (m_hideTimer->isActive()) m_hideTimer->stop();
    hide();
}

void RunningMessageBox::onBtnNotShowAgain() {
    onBtnCloseClicked();
    // m_closingNotice selects the hint to switch off: Close for the closing variant, AutoRun
    // otherwise.
    settings().stopShowingHint(m_closingNotice ? Hint::Close : Hint::AutoRun);
}
