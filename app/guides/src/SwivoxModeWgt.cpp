/*
 * Shows a stay-on-top notice of four modes in the corner of the free screen area. It hides again
 * when its timer fires or when Close is pressed.
 */
#include "guides/SwivoxModeWgt.h"

#include "core/Settings.h"
#include "popups/PopupCommon.h"
#include "ui_SwivoxModeWgt.h"

SwivoxModeWgt::SwivoxModeWgt(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent),
      ui(std::make_unique<Ui::SwivoxModeWgt>()),
      m_hideTimer(std::make_unique<OnScreenTimer>(this, clock, kHideAfterMs, OnScreenTimer::Kind::Repeating,
                                                  [this] { onHideTimeout(); })) {
    ui->setupUi(this);
    popups::applyNoticeKind(this, popups::kStayOnTopToolFlags);
    connect(ui->btnClose, &QPushButton::clicked, this, &SwivoxModeWgt::onBtnCloseClicked);
}

SwivoxModeWgt::~SwivoxModeWgt() {
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}

void SwivoxModeWgt::showRemind() {
    // Placed as a reminder is: the whole notice ends at the corner of the free area.
    popups::placeInCorner(this);
    // Raising the mode labels keeps them above the rest of the form.
    for (QLabel* mode : {ui->labMode1, ui->labMode2, ui->labMode3, ui->labMode4}) mode->raise();
    m_hideTimer->start();
    show();
}

void SwivoxModeWgt::onHideTimeout() {
    hide();
    m_hideTimer->stop();
}

void SwivoxModeWgt::onBtnCloseClicked() {
    if (m_hideTimer->isActive()) m_hideTimer->stop();
    hide();
}

void SwivoxModeWgt::onBtnUserClicked() {
    // Clears the day's fatigue-popup permission before hiding.
    settings().fatiguePopAllowedToday = false;
    hide();
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}
