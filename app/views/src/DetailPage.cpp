#include "views/DetailPage.h"

#include <QLabel>
#include <QPushButton>

#include "core/StartupValues.h"
#include "core/WidgetMoveEventProcessor.h"

DetailPage::DetailPage(QWidget* parent) : QWidget(parent) {}

DetailPage::~DetailPage() = default;

void DetailPage::finishSetup(QLabel* labelTitle, QPushButton* btnBack, QPushButton* btnClose,
                             QPushButton* btnMini)
{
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

void DetailPage::onBtnBackClicked()
{
    emitBack();
    gMainWindowAllowed = true;
    hide();
}

void DetailPage::onBtnClose()
{
    gMainWindowAllowed = true;
    hide();
    emitClosed();
}

bool DetailPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_labelTitle && m_mover)
        return m_mover->processEvent(watched, event);
    return QWidget::eventFilter(watched, event);
}
