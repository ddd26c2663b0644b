/*
 * Paints the main window's pictures straight into the target rectangle and lists them by style
 * name, each with a default colour, in mainWindowStyles. Every painter takes the painter, the
 * rectangle, a colour and a name that none of them reads. Each sizes its shapes from the
 * rectangle's own width and height; only the health report scales a fixed layout, by the factor s.
 * The tray frame and the health report share drawFloatingPanel, which paints a shadowed white
 * panel inside a margin and returns it so the caller can clip its colour band to the same rounded
 * shape. Clips and transforms are wrapped in save and restore, but pens and brushes are left as
 * the last painter set them.
 */
#include "MainWindowPictures.h"

#include "Palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

using picturegen::kAccentDeep;
// Default colour of the survey and rotation buttons; the other four pictures default to the deep
// accent.
const QColor kControlGrey(116, 116, 116);

// A white panel inside a transparent margin (part of the picture, which the windows allow for),
// with a soft shadow and a hairline.
QRectF drawFloatingPanel(QPainter& p, const QRectF& r, qreal marginX, qreal marginY, qreal radius) {
    // Each margin comes off both opposite sides, so the panel is the rectangle less twice each
    // margin in width and height.
    const QRectF panel = r.adjusted(marginX, marginY, -marginX, -marginY);
    p.setPen(Qt::NoPen);
    // Six translucent rings, largest first, each with its radius grown by i. Ring i reaches i px
    // out sideways, i − 2 above and i + 2 below, so the shadow sits low and darkens towards the
    // panel where the rings overlap. At i = 6 it spreads 6 px left and right, 4 px above and 8 px
    // below.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 7));
        p.drawRoundedRect(panel.adjusted(-i, -i + 2, i, i + 2), radius + i, radius + i);
    }
    // A faint 1 px outline inset by half a pixel, so the stroke lies along the inside of the
    // panel's edge.
    p.setPen(QPen(QColor(0, 0, 0, 28), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // Returns the panel without the half-pixel inset, the shape callers clip to and lay their
    // content in.
    return panel;
}

// The tray panel: its margin is 7.4 % of each side, as the panel's placement expects.
void drawTrayFrame(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // Worked example: a 400 × 300 rectangle gives margins of 29.6 and 22.2, and a 340.8 × 255.6
    // panel with 10 px corners.
    const QRectF panel = drawFloatingPanel(p, r, r.width() * 0.074, r.height() * 0.074, 10);
    // A thin band in the colour along the top edge.
    QPainterPath clip;
    // The clip repeats the panel's rounded outline, so the straight band below is cut to the
    // panel's top corners.
    clip.addRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    // Saved and restored so the clip ends with this picture.
    p.save();
    p.setClipPath(clip);
    QLinearGradient g(panel.topLeft(), panel.topRight());
    g.setColorAt(0.0, c.lighter(150));
    g.setColorAt(1.0, c);
    // The band is 4 px tall, shading from a lighter tint at the left to the full colour at the
    // right.
    p.fillRect(QRectF(panel.left(), panel.top(), panel.width(), 4), g);
    p.restore();
}

// Each bar is 26 % of the width and inset 16 % from its side, leaving a 16 % gap between them.
// Both span the middle 76 % of the height, with corners rounded by a third of the bar width.
void drawPause(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal barWidth = r.width() * 0.26;
    const qreal top = r.top() + r.height() * 0.12, height = r.height() * 0.76;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.16, top, barWidth, height), barWidth / 3, barWidth / 3);
    p.drawRoundedRect(QRectF(r.right() - r.width() * 0.16 - barWidth, top, barWidth, height), barWidth / 3,
                      barWidth / 3);
}

// The triangle is both filled and stroked with a round-joined pen a twelfth of the width (at least
// 1 px). This rounds its corners and grows it by half a pen on every side; a 24 px wide picture
// gets a 2 px pen.
void drawPlay(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QPainterPath triangle;
    triangle.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.1);
    triangle.lineTo(r.right() - r.width() * 0.1, r.center().y());
    triangle.lineTo(r.left() + r.width() * 0.22, r.bottom() - r.height() * 0.1);
    triangle.closeSubpath();
    p.setPen(QPen(c, std::max(1.0, r.width() / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(triangle);
}

// The health report notice: a white card whose upper left shows a report sheet with a pulse line
// and a heart; the text and the view button sit in the lower right.
void drawHealthReport(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // s is the smaller of the two ratios to a 468 × 334 layout, so that layout fits either way:
    // 936 × 668 gives s = 2, and 936 × 500 gives s ≈ 1.5. The card still fills the rectangle less
    // its margins; only its contents follow s.
    const qreal s = std::min(r.width() / 468.0, r.height() / 334.0);
    const QRectF card = drawFloatingPanel(p, r, 18 * s, 14 * s, 14 * s);
    QPainterPath clip;
    clip.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 14 * s, 14 * s);
    p.save();
    p.setClipPath(clip);
    // A diagonal wash from the card's top left to its right edge 55 % of the way down, fading from
    // the colour at alpha 60 to transparent.
    QLinearGradient band(card.topLeft(), QPointF(card.right(), card.top() + card.height() * 0.55));
    QColor tint = c;
    tint.setAlpha(60);
    band.setColorAt(0.0, tint);
    band.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(card, band);
    QColor soft = c;
    soft.setAlpha(26);
    p.setPen(Qt::NoPen);
    p.setBrush(soft);
    // A faint disc near the top right, mostly cut off by the card clip.
    p.drawEllipse(QPointF(card.right() - 70 * s, card.top() + 30 * s), 90 * s, 90 * s);
    // Ends the card clip before the transform is set.
    p.restore();

    p.save();
    // From here, coordinates are units from the card's top left, and pen widths scale too, so the
    // 2-unit line is 2 × s pixels.
    p.translate(card.topLeft());
    p.scale(s, s);
    const qreal stroke = picturegen::kLine;
    // The sheet, with its clip.
    const QRectF sheet(34, 34, 104, 128);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 18));
    // Drop shadow: the sheet's own shape, moved 2 right and 3 down.
    p.drawRoundedRect(sheet.translated(2, 3), 9, 9);
    p.setPen(QPen(c.darker(115), stroke));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The clip is a 40 × 14 tab centred on the sheet's top edge, half above and half below it.
    p.drawRoundedRect(QRectF(sheet.center().x() - 20, sheet.top() - 7, 40, 14), 5, 5);
    // Text lines and a pulse.
    p.setPen(QPen(QColor(0, 0, 0, 40), stroke * 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(sheet.left() + 16, sheet.top() + 26), QPointF(sheet.left() + 64, sheet.top() + 26));
    p.drawLine(QPointF(sheet.left() + 16, sheet.top() + 40), QPointF(sheet.left() + 84, sheet.top() + 40));
    // The pulse follows y 80 of the sheet, rises to 62, drops to 100, climbs to 72 and settles
    // back on 80 before the right margin.
    QPainterPath pulse;
    pulse.moveTo(sheet.left() + 14, sheet.top() + 80);
    pulse.lineTo(sheet.left() + 36, sheet.top() + 80);
    pulse.lineTo(sheet.left() + 44, sheet.top() + 62);
    pulse.lineTo(sheet.left() + 54, sheet.top() + 100);
    pulse.lineTo(sheet.left() + 62, sheet.top() + 72);
    pulse.lineTo(sheet.left() + 68, sheet.top() + 80);
    pulse.lineTo(sheet.right() - 14, sheet.top() + 80);
    p.setPen(QPen(picturegen::kGood, stroke * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pulse);
    // Three bars of the day's grades.
    const QColor bars[] = {QColor(76, 201, 160), QColor(125, 156, 242), QColor(245, 162, 93)};
    for (int i = 0; i < 3; ++i) {
        // Heights fall by 6 from left to right (24, 18, 12 units), at x 18, 34 and 50, each
        // standing 12 units above the sheet's bottom.
        const qreal height = 12.0 + 6 * (2 - i);
        p.setPen(Qt::NoPen);
        p.setBrush(bars[i]);
        p.drawRoundedRect(QRectF(sheet.left() + 18 + i * 16, sheet.bottom() - 12 - height, 10, height), 3, 3);
    }
    // A heart over the sheet's corner.
    const QPointF heart(sheet.right() + 6, sheet.bottom() - 14);
    // The heart's centre is 6 units past the sheet's right edge, so it overlaps the corner. Two
    // mirrored curves run from the bottom point, 14 below the centre, to the dip 7 above it.
    QPainterPath h;
    h.moveTo(heart + QPointF(0, 14));
    h.cubicTo(heart + QPointF(-22, 0), heart + QPointF(-12, -18), heart + QPointF(0, -7));
    h.cubicTo(heart + QPointF(12, -18), heart + QPointF(22, 0), heart + QPointF(0, 14));
    // The white outline keeps the heart apart from the sheet behind it.
    p.setPen(QPen(Qt::white, stroke));
    p.setBrush(QColor(255, 120, 110));
    p.drawPath(h);
    // Undoes the translate and scale.
    p.restore();
}

// The survey button: a clipboard with a ticked line and two plain ones.
void drawSurvey(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // u is a twentieth of the shorter side. A 40 × 40 picture gives u = 2, a 2.8 px pen and a 28 ×
    // 32 board that runs from 5 px below the top to 3 px above the bottom.
    const qreal u = std::min(r.width(), r.height()) / 20.0;
    const qreal stroke = std::max(1.2, 1.4 * u);
    const QRectF board(r.center().x() - 7 * u, r.top() + 2.5 * u, 14 * u, r.height() - 4 * u);
    p.setPen(QPen(c, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(board, 2 * u, 2 * u);
    p.setBrush(c);
    // The clip is a filled 7u × 3u pill centred on the board's top edge.
    p.drawRoundedRect(QRectF(board.center().x() - 3.5 * u, board.top() - 1.5 * u, 7 * u, 3 * u), u, u);
    // Back to no fill, so the tick path is only stroked.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    // First row: a tick between 5u and 8u down, with a line beside it at 6.5u. The two rows below
    // are plain lines at 11u and 14.5u, the last one 2.5u shorter.
    tick.moveTo(board.left() + 2.5 * u, board.top() + 6.5 * u);
    tick.lineTo(board.left() + 4 * u, board.top() + 8 * u);
    tick.lineTo(board.left() + 6.5 * u, board.top() + 5 * u);
    p.drawPath(tick);
    p.drawLine(QPointF(board.left() + 8 * u, board.top() + 6.5 * u),
               QPointF(board.right() - 2.5 * u, board.top() + 6.5 * u));
    p.drawLine(QPointF(board.left() + 2.5 * u, board.top() + 11 * u),
               QPointF(board.right() - 2.5 * u, board.top() + 11 * u));
    p.drawLine(QPointF(board.left() + 2.5 * u, board.top() + 14.5 * u),
               QPointF(board.right() - 5 * u, board.top() + 14.5 * u));
}

// Two arrows chasing each other round a circle.
void drawRotation(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // The ring's diameter is 64 % of the shorter side. A 24 px picture gets a 15.36 px ring, a 2
    // px pen and 3.36 px heads.
    const qreal size = std::min(r.width(), r.height());
    const qreal stroke = std::max(1.5, size / 12);
    const QRectF ring(r.center().x() - size * 0.32, r.center().y() - size * 0.32, size * 0.64, size * 0.64);
    p.setPen(QPen(c, stroke, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arcs
    // cover 20°–160° and 200°–340°, leaving 40° gaps at the right and the left.
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int half = 0; half < 2; ++half) {
        // An arrow head at the end of each arc, pointing along it.
        const qreal angle = (20 + 180 * half) * M_PI / 180.0;
        // Each head sits at an arc's start, 20° or 200°; sin is subtracted because screen y grows
        // downwards.
        const QPointF tip(ring.center().x() + ring.width() / 2 * std::cos(angle),
                          ring.center().y() - ring.height() / 2 * std::sin(angle));
        const QPointF along(std::sin(angle), std::cos(angle));  // clockwise tangent
        // This is the outward radial direction. The head's base spans ±0.8 head along it, centred
        // on the arc's end, and its point lies one head length clockwise, into the gap.
        const QPointF across(std::cos(angle), -std::sin(angle));
        const qreal head = size * 0.14;
        QPainterPath arrow;
        arrow.moveTo(tip + along * head);
        arrow.lineTo(tip + across * head * 0.8);
        arrow.lineTo(tip - across * head * 0.8);
        arrow.closeSubpath();
        p.drawPath(arrow);
    }
}

}  // namespace

// Built once on first call and returned by reference; std::map keeps the names sorted and unique.
const std::map<QString, std::pair<PictureStyle, QColor>>& mainWindowStyles() {
    static const std::map<QString, std::pair<PictureStyle, QColor>> table = {
        {QStringLiteral("trayframe"), {drawTrayFrame, kAccentDeep}},
        {QStringLiteral("pause"), {drawPause, kAccentDeep}},
        {QStringLiteral("play"), {drawPlay, kAccentDeep}},
        {QStringLiteral("healthreport"), {drawHealthReport, kAccentDeep}},
        {QStringLiteral("survey"), {drawSurvey, kControlGrey}},
        {QStringLiteral("rotation"), {drawRotation, kControlGrey}},
    };
    return table;
}
