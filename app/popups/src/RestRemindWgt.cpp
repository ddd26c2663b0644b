#include "popups/RestRemindWgt.h"

#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "platform/ScreenLock.h"
#include "platform/WindowStacking.h"
#include "popups/PopupCommon.h"
#include "ui_RestRemindWgt.h"
#include "widgets/MainWindowPresence.h"

namespace {
constexpr int kRedFromMinutes = 120;
// Where the frame picture's green header ends, and the countdown block's designed top.
constexpr int kHeaderBottom = 159;
constexpr int kCountdownTop = 55;
}  // namespace

RestRemindWgt::RestRemindWgt(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent), ui(std::make_unique<Ui::RestRemindWgt>()), m_clock(clock) {
    ui->setupUi(this);
    popups::applyNoticeKind(this, popups::kStayOnTopToolFlags);
    ui->labelSecond->setStyleSheet(QStringLiteral(
        "font-size:60px;font-family:\"Gotham Medium\";font-weight:500;color:rgba(195,239,226,1);line-height:72px;"));
    ui->labelSecondShadow->setStyleSheet(QStringLiteral(
        "font-size:60px;font-family:\"Gotham Medium\";font-weight:500;color:rgba(71, 71, 71, 1);line-height:72px;"));

    m_hideTimer = std::make_unique<OnScreenTimer>(this, clock, kHideAfterMs, OnScreenTimer::Kind::Repeating,
                                                  [this] { onHideTimeout(); });
    m_lockTimer = std::make_unique<OnScreenTimer>(this, clock, kLockTickMs, OnScreenTimer::Kind::Repeating,
                                                  [this] { onLockTimeout(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &RestRemindWgt::onBtnCloseClicked);
    connect(ui->btnUser, &QPushButton::clicked, this, &RestRemindWgt::onBtnUserClicked);
    popups::keepNoteOnHeader(ui->widget, ui->labelLock, kCountdownTop, kHeaderBottom);
}

RestRemindWgt::~RestRemindWgt() {
    if (m_lockTimer->isActive()) stopCountdown();
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}

void RestRemindWgt::showRemind(int minutes) {
    const bool lockMode = settings().activeSettings.restLockEnabled;
    if (lockMode && m_lockTimer->isActive()) {
        // A countdown always ends: started again at every reminder, one due each minute would
        // never let it reach zero.
        setUsageText(minutes);
        if (!waitingToShow()) show();
        return;
    }
    if (m_lockTimer->isActive()) stopCountdown();  // the lock option is off now
    setAboveEveryWindow(lockMode);
    popups::placeInCorner(this);
    setUsageText(minutes);
    if (lockMode) {
        ui->labelSecondShadow->show();
        ui->labelSecond->show();
        ui->labelLock->show();
        ui->btnUser->setText(tr("No Screen Lock"));
        m_lockCountdown = m_lockSeconds;
        showSecondsLeft();
        startCountdown();
        if (keepInPlace()) {  // a screen locker over its place is seen before it is mapped
            showWhenUnlocked();
            return;
        }
    } else {
        ui->labelSecond->hide();
        ui->labelSecondShadow->hide();
        ui->labelLock->hide();
        ui->btnUser->setText(tr("No more reminders today"));
        m_hideTimer->start();
    }
    show();
}

void RestRemindWgt::setUsageText(int minutes) {
    const QString usage = minutes < 60 ? tr("%1min").arg(minutes) : tr("%1hr").arg(minutes / 60);
    const QString text =
        minutes < kRedFromMinutes
            ? tr("<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'>You have used PC </font>"
                 "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'>  longer than %1.</font>"
                 "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'>Take a break.</font>")
            : tr("<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'>You have used PC </font>"
                 "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'>  longer than %1.</font>"
                 "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'>Take a break.</font>");
    ui->label->setText(text.arg(usage));
}

void RestRemindWgt::setAboveEveryWindow(bool above) {
    // A window the window manager does not stack: a fullscreen program it keeps above its other
    // windows cannot cover it. Changed only while hidden (the flags take effect at the next show).
    const Qt::WindowFlags flags = windowFlags();
    const Qt::WindowFlags wanted =
        above ? flags | Qt::X11BypassWindowManagerHint : flags & ~Qt::WindowFlags(Qt::X11BypassWindowManagerHint);
    if (wanted == flags) return;
    if (isVisible()) hide();
    setWindowFlags(wanted);
}

namespace {
bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
}  // namespace

void RestRemindWgt::startCountdown() {
    m_lockTimer->start();
    if (!onX()) return;
    const int changes = platform::watchStackChanges(true);
    if (changes < 0) return;
    m_stackChanges = std::make_unique<QSocketNotifier>(changes, QSocketNotifier::Read);
    connect(m_stackChanges.get(), &QSocketNotifier::activated, this, [this] {
        if (platform::takeStackChanges()) keepInPlace(false);
    });
}

void RestRemindWgt::stopCountdown() {
    m_lockTimer->stop();
    m_waitForUnlock.reset();
    if (!m_stackChanges) return;
    m_stackChanges.reset();
    platform::watchStackChanges(false);
}

void RestRemindWgt::showWhenUnlocked() {
    m_waitForUnlock = m_clock.every(kLockTickMs, [this] { showIfUnlocked(); });
}

void RestRemindWgt::showIfUnlocked() {
    if (keepInPlace()) return;
    m_waitForUnlock->cancel();  // not dropped inside its own call
    show();
}

void RestRemindWgt::endCountdown() {
    if (!m_lockTimer->isActive()) return;
    stopCountdown();
    hide();
}

void RestRemindWgt::setScreenLocked(bool locked) {
    m_screenLocked = locked;
    if (locked) return;
    if (waitingToShow())
        showIfUnlocked();
    else
        keepInPlace();
}

bool RestRemindWgt::keepInPlace(bool mayRaise) {
    if (m_screenLocked) return true;
    if (!m_lockTimer->isActive() || !onX()) return false;
    // The windows the user opens over it for a moment (the tray panel, menus, dialogs) come above
    // it; the main window and its pages, which may stay open all day, count as other programs'
    // windows, which it stays above. The reminders and notices (which take no focus) open clear of it.
    std::vector<std::uint32_t> over;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && !(window->windowFlags() & Qt::WindowDoesNotAcceptFocus) &&
            !isMainWindowOrPage(*window))
            over.push_back(static_cast<std::uint32_t>(window->winId()));
    // Again while windows moved meanwhile (its own move among them), a few times at most.
    bool underLocker = false;
    for (int round = 0; round < 4; ++round) {
        underLocker = platform::keepStackPlace(static_cast<std::uint32_t>(winId()), over, mayRaise) ==
                      platform::StackPlace::UnderLocker;
        if (!platform::takeStackChanges()) break;
    }
    return underLocker;
}

namespace {

// The rectangle a label gives its text: the contents less margin and indent (a label with a frame,
// one of its style sheet's too, indents by half an "x" when it sets no indent).
QRect textArea(const QLabel& label) {
    const int margin = label.margin();
    QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight) area.setRight(area.right() - indent);
        if (align & Qt::AlignTop) area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    }
    return area;
}

// The box of a plain-text label's line, as the label draws it, in the window's coordinates.
QRect textLineIn(const QLabel& label) {
    const QRect box = label.fontMetrics().boundingRect(textArea(label), int(label.alignment()), label.text());
    return box.translated(label.mapTo(label.window(), QPoint()));
}

// The box of a rich-text label's last span, as the label lays it out (a document without margin
// as wide as the label's text area, placed by the label's alignment), in the window's coordinates.
QRect lastSpanIn(const QLabel& label) {
    const QRect area = textArea(label);
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setAlignment(label.alignment() & Qt::AlignHorizontal_Mask);
    document.setDefaultTextOption(option);
    document.setHtml(label.text());
    document.setTextWidth(area.width());
    const double height = document.size().height();
    QTextBlock block;
    QTextFragment last;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (!it.fragment().text().trimmed().isEmpty()) {
                block = b;
                last = it.fragment();
            }
    if (!last.isValid()) return {};
    const QTextLayout* layout = block.layout();
    const int start = last.position() - block.position(), end = start + last.length();
    QRectF box;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int from = std::max(start, line.textStart()), to = std::min(end, line.textStart() + line.textLength());
        if (from >= to) continue;
        const double x1 = line.cursorToX(from), x2 = line.cursorToX(to);
        box |= QRectF(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.height()).translated(layout->position());
    }
    const double room = std::max(0.0, area.height() - height);
    const double down = label.alignment() & Qt::AlignBottom    ? room
                        : label.alignment() & Qt::AlignVCenter ? room / 2
                                                               : 0;
    return box.translated(area.left(), area.top() + down)
        .toAlignedRect()
        .translated(label.mapTo(label.window(), QPoint()));
}

}  // namespace

QVector<QRect> RestRemindWgt::sightParts() const {
    ensurePolished();
    for (QLabel* label : {ui->labelSecond, ui->labelSecondShadow, ui->label}) label->ensurePolished();
    return {textLineIn(*ui->labelSecond) | textLineIn(*ui->labelSecondShadow), lastSpanIn(*ui->label)};
}

bool RestRemindWgt::inSightAtZero() {
    if (!isVisible() || keepInPlace()) return false;  // a locker over it, or the session locked
    if (!onX()) return true;
    // Whatever window of any program lies over the number or "Take a break" now, not merely whether
    // the countdown is shown.
    std::vector<platform::DesktopRect> parts;
    const double ratio = devicePixelRatioF();
    for (const QRect& part : sightParts()) {
        const QRect physical =
            QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio).toAlignedRect();
        parts.push_back({physical.x(), physical.y(), physical.width(), physical.height()});
    }
    return platform::partsInSightOnDisplay(static_cast<std::uint32_t>(winId()), parts);
}

void RestRemindWgt::stepAside() {
    if (isVisible() && !m_lockTimer->isActive()) hide();  // its timers run on
}

void RestRemindWgt::onHideTimeout() {
    hide();
    m_hideTimer->stop();
}

void RestRemindWgt::showSecondsLeft() {
    const QString seconds = QString::number(m_lockCountdown);
    ui->labelSecondShadow->setText(seconds);
    ui->labelSecond->setText(seconds);
}

void RestRemindWgt::onLockTimeout() {
    --m_lockCountdown;
    showSecondsLeft();
    if (m_lockCountdown > 0) {
        keepInPlace();  // back over a window that came over it since the last tick
        return;
    }
    // Only a countdown the user sees at its end locks; a locked screen is not locked again.
    const bool inSight = inSightAtZero();
    stopCountdown();
    hide();
    if (inSight) platform::lockWorkStation();  // the result changes nothing here
}

void RestRemindWgt::onBtnCloseClicked() {
    // "Got it" takes a running countdown off screen, and with it the lock: the screen never locks
    // from a countdown no longer in sight.
    if (m_lockTimer->isActive()) stopCountdown();
    if (m_hideTimer->isActive()) m_hideTimer->stop();
    hide();
}

void RestRemindWgt::onBtnUserClicked() {
    if (m_lockTimer->isActive()) {
        stopCountdown();  // lock cancelled; the day's silencing is not touched
    } else {
        settings().restPopAllowedToday = false;
        savePopDisabledToday(QString::fromLatin1(SettingKeys::restPopTodayDiabled));
    }
    hide();
    if (m_hideTimer->isActive()) m_hideTimer->stop();
}
