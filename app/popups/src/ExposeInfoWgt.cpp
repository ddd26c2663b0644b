/*
 * Corner notice warning that the camera picture is covered or too dark. Each kind can be silenced
 * on its own: no-remind turns off the kind shown last, and later showInfo calls for that kind
 * return without showing, for as long as this widget exists. Each showing starts an OnScreenTimer,
 * whose first tick hides the notice and stops the timer.
 */
#include "popups/ExposeInfoWgt.h"

#include <QPixmap>

#include "popups/PopupCommon.h"
#include "ui_ExposeInfoWgt.h"

ExposeInfoWgt::ExposeInfoWgt(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent), ui(std::make_unique<Ui::ExposeInfoWgt>()) {
    ui->setupUi(this);
    popups::applyNoticeKind(this, popups::kStayOnTopDialogFlags);
    connect(ui->btnOK, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btnNoRemind, &QPushButton::clicked, this, &ExposeInfoWgt::onBtnNoRemind);
    m_hideTimer = std::make_unique<OnScreenTimer>(this, clock, kHideAfterMs, OnScreenTimer::Kind::Repeating,
                                                  [this] { onHideTimeout(); });
}

ExposeInfoWgt::~ExposeInfoWgt() {
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}

void ExposeInfoWgt::showInfo(bool lensCovered) {
    // Example: after no-remind on a covered-lens notice, showInfo(true) returns here while
    // showInfo(false) still shows the dark-picture text.
    if (lensCovered ? !m_lensAllowed : !m_darkAllowed) return;
    m_shownLens = lensCovered;
    ui->label->setText(lensCovered ? tr("Please check if the camera lens is covered or disabled.")
                                   : tr("Captured picture too dark. Please check for proper light."));
    ui->labelPicture->setPixmap(QPixmap(lensCovered ? QStringLiteral(":/TorvexSenzo/Resources/Img/exposeCovered.png")
                                                    : QStringLiteral(":/TorvexSenzo/Resources/Img/exposeDark.png")));
    // Started before show(); OnScreenTimer waits until the window is exposed before it counts, so
    // the full time is spent on screen.
    m_hideTimer->start();
    popups::placeInCorner(this);
    show();
}

void ExposeInfoWgt::onHideTimeout() {
    hide();
    // Stopping on the first tick makes the repeating timer act once per showing.
    m_hideTimer->stop();
}

void ExposeInfoWgt::onBtnOK() { onHideTimeout(); }

void ExposeInfoWgt::onBtnNoRemind() {
    (m_shownLens ? m_lensAllowed : m_darkAllowed) = false;
    hide();
}
