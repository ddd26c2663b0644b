#include "guides/InfomationWgt.h"

#include <QDir>

#include "popups/PopupCommon.h"
#include "ui_InfomationConfirmWgt.h"
#include "ui_InfomationWgt.h"
#include "widgets/PopupHelpers.h"

QString shownFilePath(const QString& file) {
    const QString home = QDir::homePath();
    if (home.size() > 1 && file.startsWith(home + QLatin1Char('/'))) return QLatin1Char('~') + file.mid(home.size());
    return file;
}

InfomationWgt::InfomationWgt(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::InfomationWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, Qt::FramelessWindowHint | Qt::Dialog);
    ui->btnOK->setText(tr("OK"));
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    if (!parent) placeOverProgramWhenShown(*this);
}

InfomationWgt::~InfomationWgt() = default;

void InfomationWgt::setText(const QString& text) { ui->labelInfo->setText(text); }

InfomationConfirmWgt::InfomationConfirmWgt(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::InfomationConfirmWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kStayOnTopDialogFlags);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (!parent) placeOverProgramWhenShown(*this);
}

InfomationConfirmWgt::~InfomationConfirmWgt() = default;

void InfomationConfirmWgt::setText(const QString& text) { ui->labelInfo->setText(text); }
