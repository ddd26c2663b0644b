/*
 * Builds the settings pop-up, a frameless tool window. Its check boxes mirror the stored settings
 * and pass each toggle to the systemsettings or agreements helpers. The update button stays
 * disabled until a new version is reported, and each of the two licence links opens at most one
 * viewer. showWithSettings copies the stored values into the boxes before showing, so every box it
 * changes runs its slot as a click would. The widget filters its own events and the consent
 * caption's: an activation change that leaves another window active closes it, and a press on the
 * caption toggles the consent box and then pauses.
 */
#include "settings/UserSettingWgt.h"

#include <QApplication>
#include <QEvent>
#include <QThread>

#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "core/Telemetry.h"
#include "engine/DistanceOptions.h"
#include "popups/PopupCommon.h"
#include "settings/AgreementLinks.h"
#include "settings/SystemSwitches.h"
#include "ui_UserSettingWgt.h"

namespace {

// Length of the pause after a caption press, in milliseconds, handed to the pause hook or to
// QThread::msleep.
constexpr int kPauseAfterCaptionPressMs = 200;

// Function-local static shared by every instance. It is empty until setPauseForTesting fills it,
// and while empty, eventFilter really sleeps.
UserSettingWgt::Pause& pauseFunction() {
    static UserSettingWgt::Pause pause;
    return pause;
}

}  // namespace

UserSettingWgt::UserSettingWgt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::UserSettingWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, Qt::Tool | Qt::FramelessWindowHint);
    // Stays disabled until sigNewVersionDownloded enables it.
    ui->btnUpdate->setEnabled(false);
    ui->btnUpdate->setToolTip(tr("Currently the latest version"));

    connect(ui->btnUpdate, &QPushButton::clicked, this, &UserSettingWgt::onBtnUpdateClicked);
    connect(ui->checkBoxAutoStart, &QCheckBox::toggled, this, &UserSettingWgt::onCheckBoxAutoStartToggled);
    connect(ui->checkBoxSnoozeUnplugged, &QCheckBox::toggled, this, &UserSettingWgt::onCheckBoxSnoozeUnpluggedToggled);
    connect(ui->checkBoxSnoozeExpandedMoniotors, &QCheckBox::toggled, this,
            &UserSettingWgt::onCheckBoxSnoozeExpMoniotorsToggled);
    connect(ui->checkBox_ExperienceImprove, &QCheckBox::toggled, this, &UserSettingWgt::onCheckBoxExperienceImprove);
    connect(ui->btnSoftwareLicense, &QPushButton::clicked, this, &UserSettingWgt::onBtnSoftwareLiccense);
    connect(ui->btnElseLicense, &QPushButton::clicked, this, &UserSettingWgt::onBtnElseLicense);
    connect(ui->btnPrivacy, &QPushButton::clicked, this, &UserSettingWgt::onBtnPrivacy);

    // With gAioSkuFlag set, the unplugged-snooze box is only hidden, so showWithSettings still
    // sets it and its slot still runs.
    if (gAioSkuFlag) ui->checkBoxSnoozeUnplugged->hide();
    initVersionLabel();
    // The caption is watched for presses, and the widget itself for ActivationChange.
    ui->label->installEventFilter(this);
    installEventFilter(this);
}

// Defaulted here, where ui_UserSettingWgt.h makes Ui::UserSettingWgt complete, as the unique_ptr
// destructor requires.
UserSettingWgt::~UserSettingWgt() = default;

// Passing an empty function brings back the real sleep.
void UserSettingWgt::setPauseForTesting(Pause pause) { pauseFunction() = std::move(pause); }

void UserSettingWgt::initVersionLabel() { ui->label_version->setText(QStringLiteral("V") + gAppVersion); }

// The boxes come out of the constructor unchecked, so setChecked(true) emits toggled and runs each
// slot in this order: unplugged, monitors, auto start, consent. Calling again with unchanged
// values emits nothing.
void UserSettingWgt::showWithSettings() {
    ui->checkBoxSnoozeUnplugged->setChecked(settings().snoozeUnplugin);
    ui->checkBoxSnoozeExpandedMoniotors->setChecked(settings().snoozeExMonitor);
    // As a click would, unless the log-on entry could not be made to agree with the choice: then
    // the box shows what is in force, and nothing runs.
    if (systemsettings::autoStartShown() == settings().autoStartEnabled)
        ui->checkBoxAutoStart->setChecked(settings().autoStartEnabled);
    else
        systemsettings::showAutoStart(*ui->checkBoxAutoStart);
    // Consent is set last, after auto start.
    ui->checkBox_ExperienceImprove->setChecked(settings().experienceImproveEnabled);
    show();
}

void UserSettingWgt::setAutoStart(bool on) { systemsettings::setAutoStart(on); }

void UserSettingWgt::writeSetting(const QString& key, bool value) { systemsettings::writeSetting(key, value); }

bool UserSettingWgt::eventFilter(QObject* watched, QEvent* event) {
    // Checked for events on both watched objects: any activation change that leaves another window
    // active closes the pop-up.
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() != this) close();
    // Any mouse button counts. Without a hook, the 200 ms sleep blocks the GUI thread.
    if (watched == ui->label && event->type() == QEvent::MouseButtonPress) {
        ui->checkBox_ExperienceImprove->toggle();
        if (pauseFunction()) {
            pauseFunction()(kPauseAfterCaptionPressMs);
        } else {
            QThread::msleep(kPauseAfterCaptionPressMs);
        }
    }
    // The event is never consumed, so the caption and the widget still receive it.
    return QWidget::eventFilter(watched, event);
}

void UserSettingWgt::sigNewVersionDownloded() {
    // Font size is 12 px when gLanguageIndex is UiLanguage::Spanish and 14 px otherwise.
    ui->btnUpdate->setStyleSheet(
        QStringLiteral("color:rgb(0, 145, 173);border:none;background:transparent;font-size:%1px;")
            .arg(gLanguageIndex == UiLanguage::Spanish ? 12 : 14));
    ui->btnUpdate->setToolTip(tr("New version detected"));
    ui->btnUpdate->setEnabled(true);
    ui->btnUpdate->setCursor(Qt::PointingHandCursor);
}

// Once the helper has acted on the choice, showAutoStart brings the box in line with what is in
// force.
void UserSettingWgt::onCheckBoxAutoStartToggled(bool on) {
    systemsettings::onAutoStartToggled(on);
    systemsettings::showAutoStart(*ui->checkBoxAutoStart);
}

void UserSettingWgt::onCheckBoxSnoozeUnpluggedToggled(bool on) {
    // The lambda emits the signal; whether and when it runs is up to systemsettings.
    systemsettings::onSnoozeUnpluggedToggled(on, [this] { emit sigSnoozeUnpluggedStatusChanged(); });
}

void UserSettingWgt::onCheckBoxSnoozeExpMoniotorsToggled(bool on) {
    systemsettings::onSnoozeExMonitorToggled(on, [this] { emit sigSnoozeExMonitorStatusChanged(); });
}

void UserSettingWgt::onBtnUpdateClicked() {
    // Tracked before the signal, so listeners already see the event recorded.
    Telemetry::instance()->trackSwitch(TelemetryKeys::Update, true, u"Button", u"Clicked");
    emit sigUpdateBtnClicked();
}

// The QPointer becomes null once its viewer is deleted, so a closed viewer is opened anew, while
// an open one is only raised and activated. New viewers get parentWidget() as their parent, not
// the pop-up.
void UserSettingWgt::openOrRaise(QPointer<SoftwareLicenseWgt>& viewer, int type, void (UserSettingWgt::*onHide)()) {
    if (viewer) {
        viewer->raise();
        viewer->activateWindow();
        return;
    }
    viewer = agreements::openViewer(type, parentWidget(), this, onHide);
}

void UserSettingWgt::onBtnSoftwareLiccense() {
    openOrRaise(softwareLicenceWgt, SoftwareLicenseWgt::kSoftwareLicence, &UserSettingWgt::onSoftwareLicenceWgtHide);
}

void UserSettingWgt::onBtnElseLicense() {
    openOrRaise(elseLicenseWgt, SoftwareLicenseWgt::kOtherAgreements, &UserSettingWgt::onElseLicenseWgtHide);
}

void UserSettingWgt::onBtnPrivacy() { agreements::openPrivacyPage(); }

void UserSettingWgt::onCheckBoxExperienceImprove(bool on) { agreements::changeExperienceImproveConsent(on); }

// Each hide slot clears the pointer of its own viewer.
void UserSettingWgt::onSoftwareLicenceWgtHide() { agreements::releaseViewer(softwareLicenceWgt); }

void UserSettingWgt::onElseLicenseWgtHide() { agreements::releaseViewer(elseLicenseWgt); }

void UserSettingWgt::onPrivacyWgtHide() { agreements::releaseViewer(privacyWgt); }
