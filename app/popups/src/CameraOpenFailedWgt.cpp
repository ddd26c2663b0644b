/*
 * Builds the frameless popup shown when the camera fails to open. The user can drag it by its
 * title, English-name and icon labels, and can unfold a hidden details area with the see-more
 * toggle. OK, Close, Escape or Enter hide it. showCollapsed folds the details before each showing
 * and shows the popup without taking the keyboard from the window in use.
 */
#include "popups/CameraOpenFailedWgt.h"

#include "popups/KeyboardOnShow.h"
#include "popups/PopupCommon.h"
#include "ui_CameraOpenFailedWgt.h"
#include "widgets/PopupHelpers.h"
#include "widgets/WidgetMoveEventProcessor.h"

CameraOpenFailedWgt::CameraOpenFailedWgt(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CameraOpenFailedWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kFramelessOnlyFlags);
    // Starts folded to match the unchecked see-more toggle; onBtnSeeMore keeps the area and the
    // toggle in step afterwards.
    ui->widgetMore->hide();
    ui->labelTitle->installEventFilter(this);
    ui->labelEnglishName->installEventFilter(this);
    ui->labelIcon->installEventFilter(this);
    m_mover = std::make_unique<WidgetMoveEventProcessor>(this, false);
    if (!parent) placeOverProgramWhenShown(*this);  // a showing that comes unasked is placed as such
    connect(ui->btnOK, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui->btnSeeMore, &QToolButton::toggled, this, &CameraOpenFailedWgt::onBtnSeeMore);
    popups::answerEscapeAndEnter(*this, *ui->btnClose, *ui->btnOK);
}

CameraOpenFailedWgt::~CameraOpenFailedWgt() = default;

void CameraOpenFailedWgt::showCollapsed() {
    // toggled fires only on a change, so this folds the details through onBtnSeeMore only when
    // they were open; when the button is already unchecked, the area is already hidden.
    ui->btnSeeMore->setChecked(false);
    // The camera is lost while the user works elsewhere: a stray key must not close it unread.
    popups::showLeavingKeyboard(*this);
}

void CameraOpenFailedWgt::onBtnSeeMore(bool open) {
    ui->widgetMore->setVisible(open);
    ui->btnSeeMore->setArrowType(open ? Qt::UpArrow : Qt::DownArrow);
}

bool CameraOpenFailedWgt::eventFilter(QObject* watched, QEvent* event) {
    // Only these three labels drag the window; every other watched object falls through to the
    // default filter.
    if (watched == ui->labelIcon || watched == ui->labelEnglishName || watched == ui->labelTitle)
        return m_mover->processEvent(watched, event);
    return QObject::eventFilter(watched, event);
}
