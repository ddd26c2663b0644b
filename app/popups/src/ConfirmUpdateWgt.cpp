#include "popups/ConfirmUpdateWgt.h"

#include <QSettings>

#include "popups/KeyboardOnShow.h"
#include "popups/PopupCommon.h"
#include "ui_ConfirmUpdateWgt.h"
#include "updater/UpdateFolder.h"
#include "widgets/PopupHelpers.h"
#include "widgets/WidgetMoveEventProcessor.h"

ConfirmUpdateWgt::ConfirmUpdateWgt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ConfirmUpdateWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kFramelessOnlyFlags);
    ui->widgetTitle->installEventFilter(this);
    m_mover = std::make_unique<WidgetMoveEventProcessor>(this, false);
    if (!parent) placeOverProgramWhenShown(*this);  // a showing that comes unasked is placed as such
    connect(ui->btnOK, &QPushButton::clicked, this, &ConfirmUpdateWgt::onBtnOk);
    connect(ui->btnCancel, &QPushButton::clicked, this, &ConfirmUpdateWgt::onBtnCancel);
    popups::answerEscapeAndEnter(*this, *ui->btnCancel, *ui->btnOK);
}

ConfirmUpdateWgt::~ConfirmUpdateWgt() = default;

void ConfirmUpdateWgt::setMode(bool automatic) { m_automatic = automatic; }

void ConfirmUpdateWgt::showUpdateInfo() {
    const updater::RecordedUpdateFolder recorded = updater::recordedUpdateFolder();
    if (recorded.tempDir.isEmpty() || recorded.delPath.isEmpty()) return;

    // Any program of the user can write "delPath": read only from the updater's own folder, and
    // fall back to the plain question for anything else.
    QString version;
    QString notes;
    const QString folder = updater::updateDownloadFolder(recorded.tempDir, recorded.delPath);
    if (!folder.isEmpty()) {
        QSettings info(folder + QStringLiteral("/UpdataInfo.ini"), QSettings::IniFormat);
        version = info.value(QStringLiteral("Updata/Version"), QString()).toString();
        notes = info.value(QStringLiteral("Updata/infoStr"), QString()).toString();
    }
    // Without a version the header shows none (not the form's placeholder) and no caption.
    ui->labelVersion->setText(version);
    ui->labelVersion->setVisible(!version.isEmpty());
    ui->label->setVisible(!version.isEmpty());
    if (version.isEmpty()) {
        ui->labelInfo->setText(tr(
            "New version available, do you want to upgrade now? During the upgrade process, the program will exit."));
    } else {
        ui->labelInfo->setText(notes);
    }
    // Its OK ends the program for the setup: a stray key must never answer it. The automatic
    // check's find comes unasked; the one the user asked for comes after a download.
    if (m_automatic)
        popups::showLeavingKeyboard(*this);
    else
        popups::showAnsweringUser(*this);
}

void ConfirmUpdateWgt::onBtnOk() {
    hide();
    emit sigOK();
}

void ConfirmUpdateWgt::onBtnCancel() {
    hide();
    emit sigCancel();
}

bool ConfirmUpdateWgt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->widgetTitle) return m_mover->processEvent(watched, event);
    return QObject::eventFilter(watched, event);
}
