#include "ReportPictures.h"

#include <QPainterPath>

#include "Palette.h"

namespace {

using picturegen::designSpace;

const QColor kIdle(160, 160, 160);

QPen stroke(const QColor& c) { return QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Each picture is listed at twice its shown size and drawn in design pixels, so that it stays sharp
// at scale 2.

// A house: the day report is the report area's home page.
void drawHome(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 14, 15);
    p.setPen(stroke(c));
    p.setBrush(Qt::NoBrush);
    QPainterPath roof;
    roof.moveTo(1.2, 7.2);
    roof.lineTo(7, 1.6);
    roof.lineTo(12.8, 7.2);
    p.drawPath(roof);
    QPainterPath body;
    body.moveTo(2.9, 5.8);
    body.lineTo(2.9, 13.6);
    body.lineTo(11.1, 13.6);
    body.lineTo(11.1, 5.8);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(5.6, 9.2, 2.8, 4.4), 0.6, 0.6);
}

// A chevron pointing to the previous (name ending "_l") or the next page.
void drawPageArrow(QPainter& p, const QRectF& r, const QColor& c, const QString& name) {
    designSpace(p, r, 11, 19);
    const bool left = name.endsWith(QStringLiteral("_l"));
    QPainterPath chevron;
    chevron.moveTo(left ? 8.8 : 2.2, 2.0);
    chevron.lineTo(left ? 2.2 : 8.8, 9.5);
    chevron.lineTo(left ? 8.8 : 2.2, 17.0);
    QPen pen = stroke(c);
    pen.setWidthF(2.0);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
}

}  // namespace

const std::map<QString, std::pair<PictureStyle, QColor>>& reportAreaStyles() {
    static const std::map<QString, std::pair<PictureStyle, QColor>> table = {
        {QStringLiteral("home"), {drawHome, kIdle}},
        {QStringLiteral("pagearrow"), {drawPageArrow, kIdle}},
    };
    return table;
}
