#pragma once
// The texts a chart paints itself (labels, legend, axis), drawn through one place that lists each
// as drawn in the chart's dynamic property "paintedTexts" (a QVariantList of QVariantMap: "text",
// "box", "flags" as given to QPainter::drawText, "font"), where the review pictures' text check
// finds them. One per paint, made before anything is drawn: the list it hands over when it ends
// holds that paint's texts only. While the chart's property "paintedTextsHidden" is true the texts
// are listed and not drawn, so that the check sees what the chart draws under them.

#include <QRectF>
#include <QString>
#include <QVariantList>

class QPainter;
class QWidget;

class PaintedTexts {
public:
    explicit PaintedTexts(QWidget& chart);
    ~PaintedTexts();
    PaintedTexts(const PaintedTexts&) = delete;
    PaintedTexts& operator=(const PaintedTexts&) = delete;

    // painter.drawText(box, flags, text) with the painter's font (unless hidden), and listed.
    void draw(QPainter& painter, const QRectF& box, int flags, const QString& text);

private:
    QWidget& m_chart;
    const bool m_hidden;
    QVariantList m_texts;
};
