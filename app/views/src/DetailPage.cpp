/*
 * Base for the frameless detail dialogs. finishSetup wires the back, close and minimize buttons
 * and makes the title label the drag handle: its events reach eventFilter, which passes them to
 * the WidgetMoveEventProcessor. Back, close and a window-system close all call
 * mainWindowPresence().letForward() before or while hiding the page. fitBubble sizes a
 * word-wrapped tip label to its text.
 */
#include "views/DetailPage.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "widgets/MainWindowPresence.h"
#include "widgets/WidgetMoveEventProcessor.h"
#include "widgets/WindowSystemClose.h"

DetailPage::DetailPage(QWidget* parent) : QWidget(parent) {}

DetailPage::~DetailPage() = default;

void DetailPage::finishSetup(QLabel* labelTitle, QPushButton* btnBack, QPushButton* btnClose, QPushButton* btnMini) {
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    connect(btnBack, &QPushButton::clicked, this, &DetailPage::onBtnBackClicked);
    connect(btnClose, &QPushButton::clicked, this, &DetailPage::onBtnClose);
    connect(btnMini, &QPushButton::clicked, this, &QWidget::showMinimized);
    m_labelTitle = labelTitle;
    labelTitle->installEventFilter(this);
    m_mover = std::make_unique<WidgetMoveEventProcessor>(this, true);
}

// Takes the one-line width and caps it at the label's maximum width and at the space left to the
// page's right edge less 14 px. It then raises it to the minimum width and sets the height the
// wrapped text needs at that width.
void DetailPage::fitBubble(QLabel* bubble) {
    constexpr int kPageEdge = 14;
    bubble->setWordWrap(false);
    const QSize oneLine = bubble->sizeHint();
    bubble->setWordWrap(true);
    int width = std::min(oneLine.width(), bubble->maximumWidth());
    const QWidget* page = bubble->window();
    width = std::min(width, page->width() - bubble->mapTo(page, QPoint(0, 0)).x() - kPageEdge);
    width = std::max(width, bubble->minimumWidth());
    bubble->resize(width, std::max(bubble->minimumHeight(), bubble->heightForWidth(width)));
}

// Emits back first, then releases the main window and hides.
void DetailPage::onBtnBackClicked() {
    emitBack();
    mainWindowPresence().letForward();
    hide();
}

void DetailPage::onBtnClose() {
    mainWindowPresence().letForward();
    hide();
    emitClosed();
}

// Hidden by the window system alone, the page would leave the main window barred until restart.
void DetailPage::closeEvent(QCloseEvent* event) {
    if (!takeWindowSystemClose(event, [this] { onBtnClose(); })) QWidget::closeEvent(event);
}

bool DetailPage::eventFilter(QObject* watched, QEvent* event) {
    // Only the title label's events go to the mover, and its result decides whether they are
    // consumed.
    if (watched == m_labelTitle && m_mover) return m_mover->processEvent(watched, event);
    return QWidget::eventFilter(watched, event);
}
