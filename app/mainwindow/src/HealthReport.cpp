/*
 * A corner notice that announces a morning or an evening health report. It hides itself after
 * kHideAfterMs unless the pointer rests on it: entering stops the countdown and leaving restarts
 * it. Close hides it and reports which report it was; the pass button only reports.
 */
#include "mainwindow/HealthReport.h"

#include <QEvent>

#include "core/Settings.h"
#include "popups/PopupCommon.h"
#include "ui_HealthReport.h"

HealthReport::HealthReport(QWidget* parent, const LocalTimeSource& local, const ProgramClock& clock)
    : QWidget(parent), ui(std::make_unique<Ui::HealthReport>()), m_local(local) {
    ui->setupUi(this);
    connect(ui->btnClose, &QPushButton::clicked, this, &HealthReport::onCloseClicked);
    connect(ui->btnOK, &QPushButton::clicked, this, &HealthReport::onPassClicked);
    popups::applyNoticeKind(this, popups::kStayOnTopToolFlags);
    // Repeating, so onHideTimeout stops it after hiding.
    m_hideTimer = std::make_unique<OnScreenTimer>(this, clock, kHideAfterMs, OnScreenTimer::Kind::Repeating,
                                                  [this] { onHideTimeout(); });
    placeOnScreen();
    installEventFilter(this);
}

HealthReport::~HealthReport() {
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}

void HealthReport::placeOnScreen() { popups::placeInCorner(this); }

// True only when the date markUsedOn returns is valid and is exactly the day before today; a gap
// of two days or an invalid date gives false.
bool HealthReport::checkUsedYesterday() {
    const QDate today = m_local.today();
    const QDate lastUse = settings().markUsedOn(today);
    return lastUse.isValid() && lastUse == today.addDays(-1);
}

void HealthReport::showMorningReport() {
    ui->label->setText(tr("Good morning you have a new health report."));
    m_evening = false;
    m_hideTimer->start(kHideAfterMs);
    showPlaced();
}

void HealthReport::showEveningReport() {
    ui->label->setText(tr("Honey, today's health report."));
    m_evening = true;
    // An evening showing keeps a countdown that is already running, where a morning showing always
    // starts a new one.
    if (!m_hideTimer->isActive()) m_hideTimer->start(kHideAfterMs);
    showPlaced();
}

void HealthReport::showPlaced() {
    // Placed again at each showing that brings it up, clear of the notices on screen then; a
    // showing while it is up leaves it where it is.
    if (!isVisible()) placeOnScreen();
    show();
}

QString HealthReport::text() const { return ui->label->text(); }

void HealthReport::onHideTimeout() {
    hide();
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}

void HealthReport::onCloseClicked() {
    hide();
    emit sigCloseClicked(m_evening);
}

void HealthReport::onPassClicked() { emit sigPassClicked(m_evening); }

bool HealthReport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this) {
        if (event->type() == QEvent::Enter && m_hideTimer->isActive())
            m_hideTimer->stop();
        else if (event->type() == QEvent::Leave && !isHidden())
            m_hideTimer->start(kHideAfterMs);
    }
    return QWidget::eventFilter(watched, event);
}
