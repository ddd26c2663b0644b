#include "popups/RestRemindWgt.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>
#include <vector>

#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "platform/ScreenLock.h"
#include "platform/WindowStacking.h"
#include "popups/PopupCommon.h"
#include "ui_RestRemindWgt.h"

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
        m_lockCountdown = kLockSeconds;
        ui->labelSecondShadow->setText(QStringLiteral("60"));
        ui->labelSecond->setText(QString::number(m_lockCountdown));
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
    // The windows the user opens; the reminders and notices (which take no focus) open clear of
    // the countdown.
    std::vector<std::uint32_t> own;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window != windowHandle() && window->isVisible() && !(window->flags() & Qt::WindowDoesNotAcceptFocus))
            own.push_back(static_cast<std::uint32_t>(window->winId()));
    // Again while windows moved meanwhile (its own move among them), a few times at most.
    bool underLocker = false;
    for (int round = 0; round < 4; ++round) {
        underLocker = platform::keepStackPlace(static_cast<std::uint32_t>(winId()), own, mayRaise) ==
                      platform::StackPlace::UnderLocker;
        if (!platform::takeStackChanges()) break;
    }
    return underLocker;
}

void RestRemindWgt::stepAside() {
    if (isVisible() && !m_lockTimer->isActive()) hide();  // its timers run on
}

void RestRemindWgt::onHideTimeout() {
    hide();
    m_hideTimer->stop();
}

void RestRemindWgt::onLockTimeout() {
    --m_lockCountdown;
    ui->labelSecondShadow->setText(QString::number(m_lockCountdown));
    ui->labelSecond->setText(QString::number(m_lockCountdown));
    const bool underLocker = keepInPlace();  // back over a window that came over it since the last tick
    if (m_lockCountdown > 0) return;
    // Only a countdown the user saw to its end locks; a locked screen is not locked again.
    const bool inSight = isVisible() && !underLocker;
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
