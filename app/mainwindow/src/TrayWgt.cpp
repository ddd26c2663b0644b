#include "mainwindow/TrayWgt.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>

#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "platform/Displays.h"
#include "ui_TrayWgt.h"
#include "widgets/PopupHelpers.h"

namespace {

constexpr double kFrameMargin = 0.074;

const QString kImg = QStringLiteral(":/TorvexSenzo/Resources/Img/");

}  // namespace

TrayWgt::TrayWgt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TrayWgt>()) {
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowStaysOnTopHint);
    // The user works in it while it is open: no reminder or unasked window comes over it.
    keepUncoveredWhileShown(*this);
    connect(ui->btnMaster, &QPushButton::clicked, this, &TrayWgt::onBtnMasterClicked);
    connect(ui->switchRemind, &QPushButton::clicked, this, &TrayWgt::onSwitchRemindClicked);
    connect(ui->btnSet, &QPushButton::clicked, this, &TrayWgt::onBtnSetClicked);
    connect(ui->btnQuit, &QPushButton::clicked, this, &TrayWgt::onBtnQuitClicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::hide);
    ui->btnMaster->setChecked(true);
}

TrayWgt::~TrayWgt() = default;

QPoint TrayWgt::positionAtTrayIcon(const QRect& trayIcon, const QSize& panel, const QRect& available,
                                   double devicePixelRatio) {
    const double w = panel.width();
    const double h = panel.height();
    int x = static_cast<int>(trayIcon.x() + trayIcon.width() - w * kFrameMargin * 2);
    const int y = static_cast<int>(trayIcon.y() - h + h * kFrameMargin * 2);
    if (x + w * 0.86 + trayIcon.width() > available.x() + available.width())
        x = static_cast<int>(trayIcon.x() - w + w * kFrameMargin * 2);
    QRect placed(keepInsideArea(QRect(QPoint(x, y), panel), available), panel);
    // A work area that does not cut the icon's monitor (one rectangle for the whole desktop) lets
    // the panel reach over the icon, and its transparent margin would paint over it: the panel then
    // goes right above the icon, or right below it where there is no room above.
    const QRect icon = qFuzzyCompare(devicePixelRatio, 1.0) ? trayIcon : trayIcon.adjusted(-1, -1, 1, 1);
    if (placed.intersects(icon)) {
        const int above = icon.top() - panel.height();
        placed.moveTop(above >= available.top() ? above : icon.bottom() + 1);
    }
    return placed.topLeft();
}

void TrayWgt::showAtTrayIcon(const QRect& trayIcon, bool) {
    refreshSwitches();
    refreshCameraState();
    move(positionAtTrayIcon(trayIcon, size(), platform::displays().logicalWorkAreaFor(trayIcon), devicePixelRatioF()));
    show();
    raise();
    activateWindow();
}

namespace {
bool anyFeatureOn() {
    const FeatureSettings& s = settings().activeSettings;
    return s.restCalculateEnabled || s.distanceCalculateEnabled || s.postureCalculateEnabled ||
           s.attentionCalculateEnabled || s.fatigueCalculateEnabled;
}
}  // namespace

void TrayWgt::refreshSwitches() {
    if (!ui->btnMaster->isEnabled()) return;
    const bool on = anyFeatureOn();
    ui->btnMaster->setChecked(on);
    refreshRemindSwitch();
    setMasterLook(on);
}

void TrayWgt::refreshRemindSwitch() { ui->switchRemind->setChecked(settings().activeSettings.doNotDisturb()); }

void TrayWgt::setMasterLook(bool on) {
    ui->btnMaster->setText(on ? tr("Suspend Curava") : tr("Start Curava"));
    ui->btnMaster->setIcon(QIcon(kImg + (on ? QStringLiteral("pause.png") : QStringLiteral("play.png"))));
    setReminderRowEnabled(on);
    ui->btnMaster->setChecked(on);
}

void TrayWgt::setReminderRowEnabled(bool on) {
    const QString style = on ? QStringLiteral("color: rgb(0, 0, 0);") : QStringLiteral("color: rgb(169, 169, 169);");
    ui->labelPauseRemind->setStyleSheet(style);
    ui->labelRemindInfo->setStyleSheet(style);
    ui->labelPauseRemind->setEnabled(on);
    ui->labelRemindInfo->setEnabled(on);
    ui->switchRemind->setEnabled(on);
}

void TrayWgt::refreshCameraState() {
    const bool running = gCameraManager.cameraRunning();
    ui->labelCameraStatus->setText(running ? tr("Camera already turned on...") : tr("Camera not turned on..."));
    ui->labelCameraPic->setPixmap(
        QPixmap(kImg + (running ? QStringLiteral("cameraOn.png") : QStringLiteral("cameraOff.png"))));
}

bool TrayWgt::isMasterOn() const { return ui->btnMaster->isChecked(); }

void TrayWgt::setCameraAvailable(bool available, bool) {
    ui->btnMaster->setEnabled(available);
    if (available) {
        refreshSwitches();
        return;
    }
    ui->labelCameraStatus->setText(tr("Camera not turned on..."));
    ui->labelCameraPic->setPixmap(QPixmap(kImg + QStringLiteral("cameraOff.png")));
    ui->btnMaster->setText(tr("Start Curava"));
    ui->btnMaster->setIcon(QIcon(kImg + QStringLiteral("play.png")));
    ui->labelPauseRemind->setEnabled(available);
    ui->labelRemindInfo->setEnabled(available);
    ui->switchRemind->setEnabled(available);
}

void TrayWgt::onBtnMasterClicked(bool isChecked) {
    setMasterLook(isChecked);
    emit sigSwitchMasterClicked(isChecked);
    // Start brings back what the pause held, where the camera consent allows it; when nothing came
    // back on, the panel offers Start again rather than say the program runs.
    if (isChecked && !anyFeatureOn()) setMasterLook(false);
    // Start and Suspend change the settings' reminder forms as well; the open panel shows them.
    refreshRemindSwitch();
}

void TrayWgt::onSwitchRemindClicked(bool isChecked) { emit sigSwitchRemindClicked(!isChecked); }

void TrayWgt::onBtnSetClicked() {
    hide();
    emit sigOpenSetPage();
}

void TrayWgt::onBtnQuitClicked() {
    hide();
    emit sigExit();
}

bool TrayWgt::event(QEvent* event) {
    if (event->type() == QEvent::Show)
        activateWindow();
    else if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::event(event);
}

void TrayWgt::focusOutEvent(QFocusEvent* event) {
    hide();
    QWidget::focusOutEvent(event);
}
