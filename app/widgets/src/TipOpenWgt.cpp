/*
 * A small frameless tool window with a tip background, a check icon and a status label showing the
 * given text. It closes itself after kCloseDelayMs through a one-shot timer run on the supplied
 * ProgramClock.
 */
#include "widgets/TipOpenWgt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

TipOpenWgt::TipOpenWgt(const QString& text, QWidget* parent, const ProgramClock& clock) : QWidget(parent) {
    setObjectName(QStringLiteral("TipOpenWgt"));
    resize(265, 65);
    setWindowTitle(QCoreApplication::translate("TipOpenWgt", "TipOpenWgt"));
    setStyleSheet(QStringLiteral("QWidget#widgetTipOpen{border-image:url(:/TorvexSenzo/Resources/Img/tip.png);}"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widgetTipOpen"));
    panel->setGeometry(0, 4, 261, 58);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("labelIcon"));
    icon->setGeometry(20, 16, 20, 20);
    icon->setPixmap(QPixmap(QStringLiteral(":/TorvexSenzo/Resources/Img/check.png")));
    icon->setScaledContents(true);

    m_labelStatus = new QLabel(panel);
    m_labelStatus->setObjectName(QStringLiteral("labelStatus"));
    m_labelStatus->setGeometry(54, 13, 191, 25);
    m_labelStatus->setStyleSheet(
        QStringLiteral("font-size:14px;font-weight:normal;color:rgba(116,116,116,1);line-height:30px;"));
    // The translated default text is replaced by text at the end of the constructor.
    m_labelStatus->setText(QCoreApplication::translate("TipOpenWgt", "健康距离功能已开启"));

    setWindowOpacity(1);
    // Lets the background picture's transparent parts show through.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    // The timer belongs to the widget and goes with it, so the captured this stays valid while it
    // can fire.
    m_closeTimer = std::make_unique<ClockTimer>(clock, kCloseDelayMs, ClockTimer::Kind::Once, [this] { close(); });
    m_closeTimer->start();

    m_labelStatus->setText(text);
}

TipOpenWgt::~TipOpenWgt() = default;
