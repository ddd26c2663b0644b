/*
 * Shared base and four reminder popups: attention, distance, posture and fatigue. Each subclass
 * builds its form, may set its message, and passes its two buttons to finishSetup, which applies
 * the notice window kind and wires the buttons. showRemind places the popup in a corner and starts
 * an OnScreenTimer, whose first tick hides the popup and stops the timer; the close button hides
 * it early. The user button silences that reminder for the day through the flag and setting key
 * the subclass passed in.
 */
#include <QPushButton>

#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "popups/AttentionRemindWgt.h"
#include "popups/DistanceRemindWgt.h"
#include "popups/FatigueRemindWgt.h"
#include "popups/PopupCommon.h"
#include "popups/PostureRemindWgt.h"
#include "ui_AttentionRemindWgt.h"
#include "ui_DistanceRemindWgt.h"
#include "ui_FatigueRemindWgt.h"
#include "ui_PostureRemindWgt.h"

// allowedToday is written through later, so it must point at storage that outlives the popup; the
// subclasses pass fields of settings(). dayKey is kept as a raw character pointer to a key
// constant.
RemindPopupBase::RemindPopupBase(QWidget* parent, bool* allowedToday, const char* dayKey, const ProgramClock& clock)
    : QWidget(parent),
      m_allowedToday(allowedToday),
      m_dayKey(dayKey),
      m_hideTimer(std::make_unique<OnScreenTimer>(this, clock, kHideAfterMs, OnScreenTimer::Kind::Repeating,
                                                  [this] { onHideTimeout(); })) {}

RemindPopupBase::~RemindPopupBase() {
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}

void RemindPopupBase::finishSetup(QPushButton* btnUser, QPushButton* btnClose) {
    // Called after the subclass's setupUi, so the form is complete before the window kind changes.
    popups::applyNoticeKind(this, popups::kStayOnTopToolFlags);
    connect(btnClose, &QPushButton::clicked, this, &RemindPopupBase::onBtnCloseClicked);
    connect(btnUser, &QPushButton::clicked, this, &RemindPopupBase::onBtnUserClicked);
}

void RemindPopupBase::showRemind() {
    popups::placeInCorner(this);
    // Placed before the timer starts and before show; the timer does not count until the popup is
    // exposed.
    m_hideTimer->start();
    show();
}

void RemindPopupBase::onHideTimeout() {
    hide();
    // Stopping on the first tick makes the repeating timer hide the popup once per showing.
    m_hideTimer->stop();
}

void RemindPopupBase::onBtnCloseClicked() {
    if (m_hideTimer->isActive()) m_hideTimer->stop();
    hide();
}

void RemindPopupBase::onBtnUserClicked() {
    // The flag first: a failed write still silences the rest of this run.
    *m_allowedToday = false;
    // The key is a plain character constant, so it is widened here for the settings store.
    savePopDisabledToday(QString::fromLatin1(m_dayKey));
    hide();
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}

AttentionRemindWgt::AttentionRemindWgt(QWidget* parent, const ProgramClock& clock)
    : RemindPopupBase(parent, &settings().attentionPopAllowedToday, SettingKeys::attentionPopTodayDiabled, clock),
      ui(std::make_unique<Ui::AttentionRemindWgt>()) {
    ui->setupUi(this);
    // The styling markup is part of the tr source, so every translation carries it as well.
    ui->label->setText(tr(
        "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'>Stay focused </font>"
        "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'>to improve efficiency.</font>"));
    finishSetup(ui->btnUser, ui->btnClose);
}
AttentionRemindWgt::~AttentionRemindWgt() = default;

DistanceRemindWgt::DistanceRemindWgt(QWidget* parent, const ProgramClock& clock)
    : RemindPopupBase(parent, &settings().distancePopAllowedToday, SettingKeys::distancePopTodayDiabled, clock),
      ui(std::make_unique<Ui::DistanceRemindWgt>()) {
    ui->setupUi(this);
    ui->label->setText(tr(
        "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'>One arm </font>"
        "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'>away from PC for healthy eyes.</font>"));
    finishSetup(ui->btnUser, ui->btnClose);
}
DistanceRemindWgt::~DistanceRemindWgt() = default;

PostureRemindWgt::PostureRemindWgt(QWidget* parent, const ProgramClock& clock)
    : RemindPopupBase(parent, &settings().posturePopAllowedToday, SettingKeys::posturePopTodayDiabled, clock),
      ui(std::make_unique<Ui::PostureRemindWgt>()) {
    ui->setupUi(this);
    ui->label->setText(tr(
        "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'>Good posture </font>"
        "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'>for healthy spine.</font>"));
    finishSetup(ui->btnUser, ui->btnClose);
}
PostureRemindWgt::~PostureRemindWgt() = default;

FatigueRemindWgt::FatigueRemindWgt(QWidget* parent, const ProgramClock& clock)
    : RemindPopupBase(parent, &settings().fatiguePopAllowedToday, SettingKeys::fatiguePopTodayDiabled, clock),
      ui(std::make_unique<Ui::FatigueRemindWgt>()) {
    ui->setupUi(this);
    // No message is set here; the fatigue popup keeps its form's own label text.
    finishSetup(ui->btnUser, ui->btnClose);
}
FatigueRemindWgt::~FatigueRemindWgt() = default;
