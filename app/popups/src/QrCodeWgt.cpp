/*
 * Frameless window that shows only its designed form and has no behaviour beyond setup.
 */
#include "popups/QrCodeWgt.h"

#include "popups/PopupCommon.h"
#include "ui_QrCodeWgt.h"

QrCodeWgt::QrCodeWgt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::QrCodeWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kFramelessOnlyFlags);
}

QrCodeWgt::~QrCodeWgt() = default;
