/*
 * Records each text a chart paints, with its text, box, flags and font. On destruction it stores
 * the list as the chart's "paintedTexts" property. When the chart's "paintedTextsHidden" property
 * is set, texts are recorded but not drawn. Each paintEvent creates one instance for its pass.
 */
#include "views/PaintedTexts.h"

#include <QPainter>
#include <QVariantMap>
#include <QWidget>

PaintedTexts::PaintedTexts(QWidget& chart) : m_chart(chart), m_hidden(chart.property("paintedTextsHidden").toBool()) {}

PaintedTexts::~PaintedTexts() { m_chart.setProperty("paintedTexts", m_texts); }

void PaintedTexts::draw(QPainter& painter, const QRectF& box, int flags, const QString& text) {
    if (!m_hidden) painter.drawText(box, flags, text);
    m_texts << QVariantMap{{QStringLiteral("text"), text},
                           {QStringLiteral("box"), box},
                           {QStringLiteral("flags"), flags},
                           {QStringLiteral("font"), painter.font()}};
}
