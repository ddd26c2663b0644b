/*
 * A frameless tool pop-up holding the usage-data consent box and the legal links. It closes when
 * another window becomes active. The licence links open viewers under this pop-up's parent and
 * keep pointers to them, which the hide slots release. The privacy link hands the page to the
 * desktop's handler.
 */
#include "settings/LicenseSettingsWgt.h"

#include <QApplication>
#include <QEvent>

#include "core/Settings.h"
#include "popups/PopupCommon.h"
#include "settings/AgreementLinks.h"
#include "ui_LicenseSettingsWgt.h"

LicenseSettingsWgt::LicenseSettingsWgt(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::LicenseSettingsWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, Qt::FramelessWindowHint | Qt::Tool | Qt::Window);
    installEventFilter(this);
    // The box takes the stored value before it is connected, so building the pop-up runs no slot.
    ui->checkBox_ExperienceImprove->setChecked(settings().experienceImproveEnabled);
    connect(ui->checkBox_ExperienceImprove, &QCheckBox::toggled, this,
            &LicenseSettingsWgt::onCheckBoxExperienceImprove);
    connect(ui->btnSoftwareLicense, &QPushButton::clicked, this, &LicenseSettingsWgt::onBtnSoftwareLiccense);
    connect(ui->btnElseLicense, &QPushButton::clicked, this, &LicenseSettingsWgt::onBtnElseLicense);
    connect(ui->btnPrivacy, &QPushButton::clicked, this, &LicenseSettingsWgt::onBtnPrivacy);
    adjustSize();
}

LicenseSettingsWgt::~LicenseSettingsWgt() = default;

bool LicenseSettingsWgt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() != this) close();
    // The event is not consumed: it still reaches the widget.
    return QWidget::eventFilter(watched, event);
}

void LicenseSettingsWgt::onBtnSoftwareLiccense() {
    // Each click stores the viewer just opened in the pointer, replacing any earlier one.
    softwareLicenceWgt = agreements::openViewer(SoftwareLicenseWgt::kSoftwareLicence, parentWidget(), this,
                                                &LicenseSettingsWgt::onSoftwareLicenceWgtHide);
}

void LicenseSettingsWgt::onBtnElseLicense() {
    elseLicenseWgt = agreements::openViewer(SoftwareLicenseWgt::kOtherAgreements, parentWidget(), this,
                                            &LicenseSettingsWgt::onElseLicenseWgtHide);
}

void LicenseSettingsWgt::onBtnPrivacy() { agreements::openPrivacyPage(); }

// Storing and reporting the choice happen in the shared helper, the same as in the other pop-ups.
void LicenseSettingsWgt::onCheckBoxExperienceImprove(bool on) { agreements::changeExperienceImproveConsent(on); }

// Releasing a pointer that is already null does nothing.
void LicenseSettingsWgt::onSoftwareLicenceWgtHide() { agreements::releaseViewer(softwareLicenceWgt); }

void LicenseSettingsWgt::onElseLicenseWgtHide() { agreements::releaseViewer(elseLicenseWgt); }

void LicenseSettingsWgt::onPrivacyWgtHide() { agreements::releaseViewer(privacyWgt); }
