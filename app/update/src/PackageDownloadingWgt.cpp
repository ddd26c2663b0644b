/*
 * Builds the download dialog from its form as a frameless window that loops the loading animation
 * and turns a Cancel press into sigCancelDownload, then hides. Events on the title label go to the
 * move processor, so dragging the title moves the window.
 */
#include "update/PackageDownloadingWgt.h"

#include <QMovie>

#include "popups/PopupCommon.h"
#include "ui_PackageDownloadingWgt.h"
#include "widgets/PopupHelpers.h"
#include "widgets/WidgetMoveEventProcessor.h"

PackageDownloadingWgt::PackageDownloadingWgt(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PackageDownloadingWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kFramelessOnlyFlags);
    ui->labelTitle->installEventFilter(this);
    m_mover = std::make_unique<WidgetMoveEventProcessor>(this, false);
    if (!parent) placeOverProgramWhenShown(*this);
    connect(ui->btnCancel, &QPushButton::clicked, this, &PackageDownloadingWgt::onBtnCancelClicked);
    m_movie = std::make_unique<QMovie>(QStringLiteral(":/TorvexSenzo/Resources/Img/loading.gif"));
    ui->labelLoading->setMovie(m_movie.get());
    m_movie->start();
}

PackageDownloadingWgt::~PackageDownloadingWgt() { m_movie->stop(); }

void PackageDownloadingWgt::onBtnCancelClicked() {
    emit sigCancelDownload();
    hide();
}

bool PackageDownloadingWgt::eventFilter(QObject* watched, QEvent* event) {
    // The move processor's answer decides whether a title-label event stops here; events of any
    // other watched object go to the base filter.
    if (watched == ui->labelTitle) return m_mover->processEvent(watched, event);
    return QWidget::eventFilter(watched, event);
}
