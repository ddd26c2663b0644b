/*
 * Paints the status page, detail page and camera guide pictures, and lists them by style name,
 * each with a default colour, in viewStyles. Each painter first calls designSpace to map a fixed
 * design size onto the target rectangle, then draws in those design pixels. Shared pieces (the
 * star, front and side heads, torso, check badge, monitor, soft disc, arrow heads and seated
 * figure) draw around a given point or rectangle and leave their own pen and brush set. Painters
 * never save or restore the painter, so its transform, pen, brush and any clip stay as they left
 * them.
 */
#include "ViewPictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Palette.h"

namespace picturegen {

// Ten corners alternate between the outer and inner radius, 36° apart, starting at −90°, which is
// straight up since y grows downwards. This gives a five-pointed star with one point at the top.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void star(QPainter& p, QPointF centre, qreal outer) {
    p.setPen(line(kGoldDeep, 1.5));
    // The gradient spans exactly the outer radius above and below the centre, from light gold at
    // the top point to full gold at the bottom.
    QLinearGradient g(centre.x(), centre.y() - outer, centre.x(), centre.y() + outer);
    g.setColorAt(0, QColor(255, 222, 110));
    g.setColorAt(1, kGold);
    p.setBrush(g);
    // The inner corners sit at 45 % of the outer radius.
    p.drawPath(starPath(centre, outer, outer * 0.45));
}

// A head seen from the front: hair, face, eyes, smile.
void frontHead(QPainter& p, QPointF c, qreal r, bool child) {
    // Layered back to front: hair, the child's side buns, face, fringe, eyes, cheeks, smile. Each
    // shape covers the one before, so reordering changes the face.
    p.setPen(Qt::NoPen);
    p.setBrush(kHair);
    p.drawEllipse(c + QPointF(0, -r * 0.12), r * 1.06, r * 1.02);
    if (child) {
        // The buns sit 1.05 radii out on each side, just past the hair's edge.
        p.drawEllipse(c + QPointF(-r * 1.05, -r * 0.35), r * 0.32, r * 0.32);
        p.drawEllipse(c + QPointF(r * 1.05, -r * 0.35), r * 0.32, r * 0.32);
    }
    p.setBrush(kSkin);
    p.drawEllipse(c + QPointF(0, r * 0.1), r * 0.9, r * 0.92);
    p.setBrush(kHair);
    QPainterPath fringe;
    fringe.moveTo(c + QPointF(-r * 0.92, -r * 0.05));
    // The fringe is closed by two curves between the temples at ±0.92r: one bows down over the
    // brow and one arches back over the top.
    fringe.cubicTo(c + QPointF(-r * 0.6, -r * 0.7), c + QPointF(r * 0.5, -r * 0.75), c + QPointF(r * 0.92, -r * 0.05));
    fringe.cubicTo(c + QPointF(r * 0.7, -r * 1.1), c + QPointF(-r * 0.7, -r * 1.1), c + QPointF(-r * 0.92, -r * 0.05));
    p.drawPath(fringe);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-r * 0.34, r * 0.12), r * 0.09, r * 0.11);
    p.drawEllipse(c + QPointF(r * 0.34, r * 0.12), r * 0.09, r * 0.11);
    p.setBrush(QColor(255, 170, 160, 150));
    p.drawEllipse(c + QPointF(-r * 0.55, r * 0.42), r * 0.14, r * 0.09);
    p.drawEllipse(c + QPointF(r * 0.55, r * 0.42), r * 0.14, r * 0.09);
    // The smile's pen scales with the head (0.07r). The arc from 200° to 340° is the lower part of
    // its ellipse.
    p.setPen(line(kInk, r * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 0.25, c.y() + r * 0.25, r * 0.5, r * 0.35), 200 * 16, 140 * 16);
}

}  // namespace picturegen

namespace {

using namespace picturegen;

// Qt measures dash patterns in pen widths, so with the 2 px line this gives 6 px on and 6 px off.
QPen dashed(const QColor& c) {
    QPen pen = line(c);
    pen.setDashPattern({3, 3});
    return pen;
}

// A backdrop of pale accent that still has alpha 200 at 80 % of the radius, then fades to
// transparent so it has no hard rim.
void softDisc(QPainter& p, QPointF centre, qreal radius) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, kAccentPale);
    g.setColorAt(0.8, QColor(kAccentPale.red(), kAccentPale.green(), kAccentPale.blue(), 200));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// The two strokes of a horizontal arrow's head at `tip`, `length` back along the shaft (negative
// for an arrow pointing left).
void arrowHead(QPainter& p, QPointF tip, qreal length, qreal halfWidth) {
    // Uses the caller's pen. In drawBack, tip (16, 12.5) with length −5.5 gives strokes to (21.5,
    // 7.5) and (21.5, 17.5): a head pointing left.
    p.drawLine(tip, tip + QPointF(-length, -halfWidth));
    p.drawLine(tip, tip + QPointF(-length, halfWidth));
}

// A head seen from the side, facing right.
void sideHead(QPainter& p, QPointF c, qreal r) {
    // The hair is shifted up and back so it shows behind the face. The shaded ear lies behind the
    // centre and the eye 0.58r forward, which turns the head to the right.
    p.setPen(Qt::NoPen);
    p.setBrush(kHair);
    p.drawEllipse(c + QPointF(-r * 0.14, -r * 0.14), r * 1.0, r * 0.98);
    p.setBrush(kSkin);
    p.drawEllipse(c + QPointF(r * 0.08, r * 0.1), r * 0.92, r * 0.95);
    p.setBrush(kSkinShade);
    p.drawEllipse(c + QPointF(-r * 0.22, r * 0.12), r * 0.15, r * 0.21);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(r * 0.58, 0), r * 0.09, r * 0.12);
}

// Straight sides rise from the bottom corners to 35 % of the height, 6 % in from each side, then
// curve into shoulders that meet at the top centre. The pen is left off.
void bodyShape(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left() + r.width() * 0.06, r.top() + r.height() * 0.35);
    path.cubicTo(QPointF(r.left() + r.width() * 0.1, r.top()), QPointF(r.left() + r.width() * 0.3, r.top()),
                 QPointF(r.center().x(), r.top()));
    path.cubicTo(QPointF(r.right() - r.width() * 0.3, r.top()), QPointF(r.right() - r.width() * 0.1, r.top()),
                 QPointF(r.right() - r.width() * 0.06, r.top() + r.height() * 0.35));
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
}

void checkBadge(QPainter& p, QPointF c, qreal r) {
    // A white 2 px rim around the green disc. The tick's pen grows with the radius but is at least
    // 1.5, which is what drawThumb's r = 6 gets (0.22 × 6 = 1.32).
    p.setPen(line(Qt::white, 2));
    p.setBrush(kGood);
    p.drawEllipse(c, r, r);
    p.setPen(line(Qt::white, std::max(1.5, r * 0.22)));
    QPainterPath tick;
    tick.moveTo(c + QPointF(-r * 0.45, 0));
    tick.lineTo(c + QPointF(-r * 0.1, r * 0.35));
    tick.lineTo(c + QPointF(r * 0.5, -r * 0.35));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// The stand is drawn before the screen, so the screen's outline covers the neck's top. The neck
// width (12) and foot height (5) are fixed; the rest follows the screen.
void monitorFront(QPainter& p, const QRectF& screen) {
    p.setPen(line(kInk));
    p.setBrush(Qt::white);
    const QPointF foot(screen.center().x(), screen.bottom());
    // The neck is 28 % of the screen's height tall, and the centred foot below it is 56 % of the
    // screen's width.
    p.drawRect(QRectF(foot.x() - 6, foot.y(), 12, screen.height() * 0.28));
    p.drawRoundedRect(
        QRectF(foot.x() - screen.width() * 0.28, foot.y() + screen.height() * 0.28, screen.width() * 0.56, 5), 2, 2);
    QLinearGradient g(screen.topLeft(), screen.bottomRight());
    g.setColorAt(0, QColor(204, 241, 251));
    g.setColorAt(1, QColor(160, 228, 246));
    p.setBrush(g);
    p.drawRoundedRect(screen, 5, 5);
}

// ---- Status page ----

void drawBanner(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // The clip stays set after return. The circles and wave reach past the card and are cut to its
    // rounded corners.
    designSpace(p, r, 768, 136);
    const QRectF card(0, 0, 768, 136);
    QLinearGradient g(card.topLeft(), card.topRight());
    // A horizontal gradient from a darker to a lighter shade of the colour.
    g.setColorAt(0.0, c.darker(118));
    g.setColorAt(1.0, c.lighter(118));
    QPainterPath clip;
    clip.addRoundedRect(card, 14, 14);
    p.setClipPath(clip);
    p.fillRect(card, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 36));
    p.drawEllipse(QPointF(640, 40), 120, 120);
    p.drawEllipse(QPointF(735, 128), 70, 70);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(40, 150), 90, 90);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    wave.moveTo(0, 118);
    wave.cubicTo(160, 96, 300, 138, 470, 112);
    wave.cubicTo(560, 98, 620, 112, 768, 100);
    p.drawPath(wave);
}

void drawTile(QPainter& p, const QRectF& r, const QColor& c, bool hover) {
    designSpace(p, r, 256, 147);
    // The card is inset 4 into the 256 × 147 space, which leaves room for shadow rings reaching 3
    // px out sideways, 1.5 px above and 4.5 px below.
    const QRectF card(4, 4, 248, 139);
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 8));
        p.drawRoundedRect(card.adjusted(-i, -i + 1.5, i, i + 1.5), 12, 12);
    }
    // Hover uses a 1.5 px outline in the colour over a faint blue-white fill; normal uses a 1 px
    // near-transparent hairline on white.
    p.setPen(hover ? line(c, 1.5) : QPen(QColor(0, 0, 0, 18), 1));
    p.setBrush(hover ? QColor(245, 252, 254) : QColor(Qt::white));
    p.drawRoundedRect(card, 12, 12);
}
// These wrappers fit drawTile to the painter signature the table stores, one per state.
void drawTileNormal(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawTile(p, r, c, false); }
void drawTileHover(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawTile(p, r, c, true); }

void drawMore(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // A 15 px shaft pointing right, with a head 3.5 back and 3 to each side.
    designSpace(p, r, 20, 9);
    p.setPen(line(c, 1.5));
    p.drawLine(QPointF(2, 4.5), QPointF(17, 4.5));
    arrowHead(p, QPointF(17, 4.5), 3.5, 3);
}

void drawAdult(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 231, 160);
    // bodyShape leaves the pen off, so the collar and neck have no outline. The head, drawn last,
    // covers the neck's top: with r = 34 the face ends near y 87, so the neck shows down to 94.
    bodyShape(p, QRectF(82, 92, 116, 68), c);
    p.setBrush(Qt::white);
    QPainterPath collar;
    collar.moveTo(126, 92);
    collar.lineTo(140, 112);
    collar.lineTo(154, 92);
    p.drawPath(collar);
    p.setBrush(kSkin);
    p.drawRect(QRectF(132, 78, 16, 16));
    // No check mark: the figure stands beside every banner sentence, hints and an empty seat too.
    frontHead(p, QPointF(140, 52), 34, false);
}

void drawChild(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 171, 159);
    bodyShape(p, QRectF(56, 104, 92, 55), c);
    // Two darker 4 px strokes over the body, from near its top to the bottom edge.
    p.setPen(line(c.darker(130), 4));
    p.drawLine(QPointF(74, 110), QPointF(70, 159));
    p.drawLine(QPointF(130, 110), QPointF(134, 159));
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawRect(QRectF(95, 92, 14, 14));
    // child = true adds the side buns. The head is larger than the adult's (38 against 34) in a
    // smaller design.
    frontHead(p, QPointF(102, 60), 38, true);
}

// Ignores the colour argument; the accent and gold are fixed, so the table's default has no
// effect.
void drawMedal(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 58, 71);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentDeep);
    QPainterPath ribbon;
    // Two ribbon quads cross below the top. The disc drawn next (top at y 26) covers their lower
    // ends, which reach 30.
    ribbon.moveTo(14, 0);
    ribbon.lineTo(26, 0);
    ribbon.lineTo(33, 26);
    ribbon.lineTo(25, 30);
    ribbon.closeSubpath();
    ribbon.moveTo(44, 0);
    ribbon.lineTo(32, 0);
    ribbon.lineTo(25, 26);
    ribbon.lineTo(33, 30);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
    p.setPen(line(kGoldDeep));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(29, 47), 21, 21);
    p.setBrush(Qt::NoBrush);
    p.setPen(line(QColor(255, 236, 170), 1.5));
    p.drawEllipse(QPointF(29, 47), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white star is centred 1 px below the disc, with outer radius 11 and inner radius 5.
    p.drawPath(starPath(QPointF(29, 48), 11, 5));
}

void drawStar(QPainter& p, const QRectF& r, const QColor&, const QString& name) {
    // The small star keeps its design size; the others are twice as large.
    const bool tall = name == QLatin1String("mode5");
    // Only the name mode5 gets the taller 50 × 61 space with a tail; every other name draws the
    // star alone in 50 × 47.
    designSpace(p, r, 50, tall ? 61 : 47);
    if (tall) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentDeep);
        QPainterPath tail;
        // The tail runs from y 36 down to a notched bottom at 61; the star drawn after it covers
        // the tail's top.
        tail.moveTo(18, 36);
        tail.lineTo(14, 60);
        tail.lineTo(21, 55);
        tail.lineTo(25, 61);
        tail.lineTo(29, 55);
        tail.lineTo(36, 60);
        tail.lineTo(32, 36);
        tail.closeSubpath();
        p.drawPath(tail);
        star(p, QPointF(25, 27), 23);
    } else {
        // Radius 23 at (25, 25): the top point reaches y 2 and the lower points y ≈ 43.6 (25 + 23
        // sin 54°), inside the 47 px height.
        star(p, QPointF(25, 25), 23);
    }
}

void drawDistanceIcon(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // A monitor on the right and a head on the left. A dashed arrow between them stops at x 26, 3
    // px before the monitor's edge at 29.
    designSpace(p, r, 45, 37);
    p.setPen(line(c));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(29, 5, 14, 20), 2, 2);
    p.drawLine(QPointF(36, 25), QPointF(36, 31));
    p.drawLine(QPointF(31, 31), QPointF(41, 31));
    p.setBrush(kAccentPale);
    p.drawEllipse(QPointF(8, 14), 6, 7);
    p.setPen(dashed(kAccentDeep));
    p.drawLine(QPointF(16, 14), QPointF(26, 14));
    p.setPen(line(kAccentDeep, 1.5));
    arrowHead(p, QPointF(26, 14), 3, 2.5);
}

void drawPostureIcon(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 38, 42);
    // A seated stick figure in the colour, with a chair drawn in ink behind it and a short green
    // dashed mark above the head.
    p.setPen(line(c, 2.5));
    p.setBrush(kAccentPale);
    p.drawEllipse(QPointF(16, 7), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(16, 13), QPointF(16, 29));
    p.drawLine(QPointF(16, 29), QPointF(28, 29));
    p.drawLine(QPointF(28, 29), QPointF(28, 39));
    p.drawLine(QPointF(16, 17), QPointF(25, 22));
    p.setPen(line(kInk));
    p.drawLine(QPointF(9, 14), QPointF(9, 38));
    p.drawLine(QPointF(9, 32), QPointF(32, 32));
    p.setPen(dashed(kGood));
    p.drawLine(QPointF(16, 0.5), QPointF(16, 3));
}

void drawFatigueIcon(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // A face whose closed eyes are lower-half arcs, with a mouth filled in the colour and a
    // three-stroke Z at the top right.
    designSpace(p, r, 37, 40);
    p.setPen(line(c));
    p.setBrush(kAccentPale);
    p.drawEllipse(QPointF(16, 22), 14, 15);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 17, 8, 6), 200 * 16, 140 * 16);
    p.drawArc(QRectF(18, 17, 8, 6), 200 * 16, 140 * 16);
    p.setBrush(c);
    p.drawEllipse(QPointF(16, 30), 3, 3.5);
    p.setPen(line(kAccentDeep, 1.5));
    p.drawLine(QPointF(27, 2), QPointF(34, 2));
    p.drawLine(QPointF(34, 2), QPointF(27, 9));
    p.drawLine(QPointF(27, 9), QPointF(34, 9));
}

void drawAttentionIcon(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // Two quadratic curves meeting at x 4 and 44 form the eye's outline. The short marks above and
    // below stand clear of it.
    designSpace(p, r, 48, 49);
    QPainterPath eye;
    eye.moveTo(4, 25);
    eye.quadTo(24, 5, 44, 25);
    eye.quadTo(24, 45, 4, 25);
    p.setPen(line(c));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setBrush(kAccentPale);
    p.drawEllipse(QPointF(24, 25), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(24, 25), 3.5, 3.5);
    p.setPen(line(kAccentDeep, 1.5));
    p.drawLine(QPointF(24, 2), QPointF(24, 8));
    p.drawLine(QPointF(24, 42), QPointF(24, 47));
}

void drawThumb(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 14, 18);
    // A check badge of radius 6, centred in the 14 × 18 space.
    checkBadge(p, QPointF(7, 9), 6);
}

void drawPower(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 17, 19);
    p.setPen(line(c));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 125° and runs 290° to 415°, which is 55°, leaving a 70° gap centred on the
    // top. The vertical stroke at x 8.5, the circle's centre line, passes through that gap.
    p.drawArc(QRectF(2, 4, 13, 13), 125 * 16, 290 * 16);
    p.drawLine(QPointF(8.5, 2), QPointF(8.5, 9));
}

// ---- Detail pages ----

void drawPageBackground(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 884, 582);
    // drawWindowCard leaves a clip to the card; clipping is switched off so the inset panel and
    // bar are drawn without it.
    drawWindowCard(p, 70);
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 14), 1));
    p.setBrush(QColor(248, 250, 251));
    p.drawRoundedRect(QRectF(58, 348, 768, 168), 10, 10);
    p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 84), QPointF(70, 100));
}

void drawMinimise(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 20, 20);
    p.setPen(line(c, 1.5));
    p.drawLine(QPointF(5, 10.5), QPointF(15, 10.5));
}

void drawBack(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 50, 25);
    // kInk, the table's default, draws a white pill with a faint outline and an ink arrow. Any
    // other colour draws a pill filled with that colour and a white arrow.
    const bool filled = c != kInk;
    p.setPen(filled ? Qt::NoPen : QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(filled ? c : QColor(Qt::white));
    // The radius is half the 23 px height, so both ends are full semicircles.
    p.drawRoundedRect(QRectF(1, 1, 48, 23), 11.5, 11.5);
    p.setPen(line(filled ? QColor(Qt::white) : kInk));
    p.drawLine(QPointF(16, 12.5), QPointF(34, 12.5));
    arrowHead(p, QPointF(16, 12.5), -5.5, 5);
}

void drawAttentionScene(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 415, 270);
    softDisc(p, QPointF(215, 140), 150);
    p.setPen(line(kInk));
    p.drawLine(QPointF(230, 196), QPointF(405, 196));
    // The screen spans x 262–386 and y 58–150; the green check below sits at its centre (324,
    // 104).
    monitorFront(p, QRectF(262, 58, 124, 92));
    // The gaze: a cone from the eye to the screen.
    const QPointF eye(140, 150);
    // The cone ends 10 px inside the screen's left edge, at x 272 from y 78 to 132. Its apex (140,
    // 150) lies near the side head's eye, which is at about (135.7, 152).
    QPainterPath cone;
    cone.moveTo(eye);
    cone.lineTo(272, 78);
    cone.lineTo(272, 132);
    cone.closeSubpath();
    p.setPen(Qt::NoPen);
    // A translucent accent fill at alpha 60, with dashed edges drawn over it.
    p.setBrush(QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 60));
    p.drawPath(cone);
    p.setPen(dashed(kAccentDeep));
    p.drawLine(eye, QPointF(272, 78));
    p.drawLine(eye, QPointF(272, 132));
    p.setPen(Qt::NoPen);
    p.setBrush(kGood);
    p.drawEllipse(QPointF(324, 104), 12, 12);
    p.setPen(line(Qt::white));
    p.drawLine(QPointF(318, 104), QPointF(322.5, 109));
    p.drawLine(QPointF(322.5, 109), QPointF(331, 99));
    // The person is drawn after the cone, so the body and head cover its narrow end.
    bodyShape(p, QRectF(58, 196, 124, 74), kAccentDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawRect(QRectF(106, 180, 20, 20));
    sideHead(p, QPointF(116, 152), 34);
}

void drawFatigueScene(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    // The head is drawn inline at radius 78 rather than with frontHead, so it can have closed eyes
    // and a yawn in place of open eyes and a smile.
    designSpace(p, r, 342, 260);
    softDisc(p, QPointF(171, 130), 135);
    bodyShape(p, QRectF(95, 200, 152, 60), kAccentDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    p.drawRect(QRectF(160, 184, 22, 22));
    const QPointF c(171, 112);
    const qreal rad = 78;
    p.setBrush(kHair);
    p.drawEllipse(c + QPointF(0, -10), rad * 1.05, rad * 0.98);
    p.setBrush(kSkin);
    p.drawEllipse(c + QPointF(0, 8), rad * 0.9, rad * 0.92);
    p.setBrush(kHair);
    QPainterPath fringe;
    fringe.moveTo(c + QPointF(-rad * 0.9, -rad * 0.02));
    fringe.cubicTo(c + QPointF(-rad * 0.55, -rad * 0.6), c + QPointF(rad * 0.5, -rad * 0.7),
                   c + QPointF(rad * 0.9, -rad * 0.02));
    fringe.cubicTo(c + QPointF(rad * 0.7, -rad * 1.1), c + QPointF(-rad * 0.7, -rad * 1.1),
                   c + QPointF(-rad * 0.9, -rad * 0.02));
    p.drawPath(fringe);
    // Closed, drowsy eyes.
    p.setPen(line(kInk, 3));
    p.setBrush(Qt::NoBrush);
    // The arcs from 200° to 340° are the lower halves of their ellipses, drawn 3 px thick as shut
    // eyes.
    p.drawArc(QRectF(130, 92, 28, 16), 200 * 16, 140 * 16);
    p.drawArc(QRectF(186, 92, 28, 16), 200 * 16, 140 * 16);
    // A yawn.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 70, 70));
    p.drawEllipse(QPointF(182, 150), 24, 26);
    p.setBrush(QColor(240, 130, 130));
    p.drawEllipse(QPointF(182, 164), 14, 9);
    p.setBrush(QColor(255, 170, 160, 150));
    p.drawEllipse(QPointF(122, 132), 11, 7);
    p.drawEllipse(QPointF(230, 132), 11, 7);
    // Z z z
    p.setPen(line(kAccentDeep, 3));
    // Draws a Z of size s from its top left corner: a top bar, a diagonal back to the bottom left,
    // then a bottom bar.
    const auto zed = [&p](QPointF at, qreal s) {
        p.drawLine(at, at + QPointF(s, 0));
        p.drawLine(at + QPointF(s, 0), at + QPointF(0, s));
        p.drawLine(at + QPointF(0, s), at + QPointF(s, s));
    };
    // Three Zs shrink (18, 13, 9) and thin their pens (3, 2.5, 2) as they rise towards the top
    // right.
    zed(QPointF(252, 52), 18);
    p.setPen(line(kAccentDeep, 2.5));
    zed(QPointF(280, 28), 13);
    p.setPen(line(kAccentDeep, 2));
    zed(QPointF(302, 12), 9);
}

// Every offset is a fixed design pixel count from the hip or shoulder. The parts are drawn back to
// front (chair, legs, torso, arm, neck, head), each over the one before.
void seatedSide(QPainter& p, QPointF hip, QPointF shoulder, qreal headRadius) {
    // Chair.
    p.setPen(line(kInk, 3));
    // The chair back runs from 96 above the hip to 8 below it, and the seat extends 88 at that
    // height. A post 22 in goes down to 56, where a 44 wide foot sits.
    p.drawLine(hip + QPointF(-22, -96), hip + QPointF(-22, 8));
    p.drawLine(hip + QPointF(-22, 8), hip + QPointF(66, 8));
    p.drawLine(hip + QPointF(22, 8), hip + QPointF(22, 56));
    p.drawLine(hip + QPointF(0, 56), hip + QPointF(44, 56));
    // Legs.
    p.setPen(line(kHair, 14));
    // The thigh goes 62 forward from the hip and the shin down to 52 below it, in a 14 px pen.
    p.drawLine(hip, hip + QPointF(62, 0));
    p.drawLine(hip + QPointF(62, 0), hip + QPointF(68, 52));
    // Torso and arm.
    p.setPen(line(kAccentDeep, 26));
    // The torso is a single 26 px round-capped stroke from just above the hip to the shoulder.
    p.drawLine(hip + QPointF(0, -6), shoulder);
    p.setPen(line(kSkin, 9));
    p.drawLine(shoulder + QPointF(4, 6), shoulder + QPointF(30, 44));
    p.drawLine(shoulder + QPointF(30, 44), shoulder + QPointF(76, 46));
    p.setPen(line(kSkin, 10));
    p.drawLine(shoulder + QPointF(2, -10), shoulder + QPointF(4, -20));
    // The head's centre is one radius above the neck's top (20 above the shoulder) and 6 forward.
    // With shoulder (186, 124) and radius 24, it lands at (192, 80).
    sideHead(p, shoulder + QPointF(6, -20 - headRadius), headRadius);
}

// The distance page lays its three bubbles over this picture: "neck upright" left of the chair's
// back (up to x 155, y 116 to 147), "back against the chair" below it on the left (up to x 114,
// from y 224), and "an arm's length" under the arrow (from x 253, y 76 to 146, up to x 423 at the
// most). The picture keeps its lines out of them.
void drawDistanceScene(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 440, 270);
    softDisc(p, QPointF(230, 140), 160);
    // Desk and screen, side view: the screen above the bubble, its stand right of it.
    p.setPen(line(kInk, 3));
    // The desk top runs along y 170 from x 240 to 436, with a leg at 410. The thin screen sits at
    // x 420–432, y 14–74, above the right bubble, and its stand at x 428–434 is right of the
    // bubble's 423 limit.
    p.drawLine(QPointF(240, 170), QPointF(436, 170));
    p.drawLine(QPointF(410, 170), QPointF(410, 262));
    p.setPen(line(kInk));
    p.setBrush(QColor(160, 228, 246));
    p.drawRoundedRect(QRectF(420, 14, 12, 60), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(428, 74, 6, 88));
    p.drawRoundedRect(QRectF(414, 162, 24, 6), 2, 2);
    seatedSide(p, QPointF(186, 206), QPointF(186, 124), 24);
    // The arm's length between the eyes and the screen.
    const qreal y = 60;
    // The line at y 60 runs from x 230, right of the head, to 416, just short of the screen, above
    // the bubble's top at 76. Head lengths −8 and 8 make both ends point outwards.
    p.setPen(dashed(kAccentDeep));
    p.drawLine(QPointF(230, y), QPointF(416, y));
    p.setPen(line(kAccentDeep));
    arrowHead(p, QPointF(230, y), -8, 6);
    arrowHead(p, QPointF(416, y), 8, 6);
    // Upright neck and the back against the chair.
    p.setPen(dashed(kGood));
    // The neck line at x 192 passes through the head's centre. The back line at x 164 follows the
    // chair back (hip 186 − 22), right of the left bubbles' limits at 155 and 114.
    p.drawLine(QPointF(192, 20), QPointF(192, 128));
    p.drawLine(QPointF(164, 120), QPointF(164, 214));
}

// The posture page lays its bubbles over this picture: "neck upright" (up to x 166, y 105 to 136)
// and "back straight" (up to x 139, from y 174) on the left, the spine and the shoulders from x 295
// on the right. The person keeps between them.
void drawPostureScene(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 440, 270);
    softDisc(p, QPointF(220, 140), 160);
    // A seated person from behind: level shoulders, straight spine, upright neck.
    p.setPen(line(kInk, 3));
    // A chair seat at y 236 with two legs. The person is seen from behind, so the head is hair,
    // with only the ears in skin.
    p.drawLine(QPointF(150, 236), QPointF(290, 236));
    p.drawLine(QPointF(166, 236), QPointF(166, 266));
    p.drawLine(QPointF(274, 236), QPointF(274, 266));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentDeep);
    QPainterPath back;
    back.moveTo(184, 116);
    back.quadTo(220, 104, 256, 116);
    back.quadTo(266, 122, 264, 140);
    back.lineTo(256, 232);
    back.lineTo(184, 232);
    back.lineTo(176, 140);
    back.quadTo(174, 122, 184, 116);
    p.drawPath(back);
    p.setBrush(kSkin);
    p.drawRect(QRectF(209, 84, 22, 26));
    p.setBrush(kHair);
    p.drawEllipse(QPointF(220, 60), 30, 32);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(188, 64), 5, 8);
    p.drawEllipse(QPointF(252, 64), 5, 8);
    // The arms end at x 168 and 272, staying between the left bubbles (up to x 166 high up, 139
    // lower down) and the right ones from x 295.
    p.setPen(line(kAccentDeep.darker(125), 10));
    p.drawLine(QPointF(180, 128), QPointF(168, 200));
    p.drawLine(QPointF(260, 128), QPointF(272, 200));
    // Guide lines.
    p.setPen(dashed(kGood));
    // The green guides mark the spine at x 220 and the shoulder level at y 116; the shoulder line
    // ends at 280, before the right bubbles.
    p.drawLine(QPointF(220, 20), QPointF(220, 250));
    p.drawLine(QPointF(172, 116), QPointF(280, 116));
    p.setPen(line(Qt::white, 2));
    // White vertebra marks every 15 px from y 130 to 220, seven in all.
    for (qreal y = 130; y <= 220; y += 15) p.drawLine(QPointF(214, y), QPointF(226, y));
}

// The line from a dot on the face to its bubble. The fatigue page's right-hand bubble starts 60 px
// into its line's box: the line stops there, not under the bubble.
void drawConnector(QPainter& p, const QRectF& r, bool dotOnRight) {
    // With the dot on the right, the line runs from x 2 to the dot at 66. With the dot on the
    // left, it runs from the dot at 6 to x 58, stopping short of 60.
    designSpace(p, r, 72, 15);
    const QPointF dot(dotOnRight ? 66 : 6, 7.5);
    const QPointF end(dotOnRight ? 2 : 58, 7.5);
    p.setPen(line(kAccentDeep, 1.5));
    p.drawLine(end, dot);
    p.setBrush(Qt::white);
    // A white disc of radius 4 with a 1.5 px accent rim, and a solid accent centre of radius 2.
    p.drawEllipse(dot, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentDeep);
    p.drawEllipse(dot, 2, 2);
}
// leftline puts the dot at the right end, and rightline at the left end.
void drawLeftLine(QPainter& p, const QRectF& r, const QColor&, const QString&) { drawConnector(p, r, true); }
void drawRightLine(QPainter& p, const QRectF& r, const QColor&, const QString&) { drawConnector(p, r, false); }

void drawPointer(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 16, 17);
    QPainterPath tail;
    // An open V: the fill closes it along the top, but only the two slanted sides get the grey
    // outline, so the top edge has no stroke.
    tail.moveTo(1, 0);
    tail.lineTo(8, 8);
    tail.lineTo(15, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(tail);
    p.setPen(QPen(QColor(219, 219, 219), 1));
    p.drawLine(QPointF(1, 0), QPointF(8, 8));
    p.drawLine(QPointF(8, 8), QPointF(15, 0));
}

void drawQuestion(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 42, 42);
    p.setPen(line(c));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(21, 21), 18, 18);
    QPainterPath hook;
    // The hook arches from (15, 16) over to (27, 16), then bends down to end at (21, 26), above
    // the dot at 31.5.
    hook.moveTo(15, 16);
    hook.cubicTo(15, 8, 27, 8, 27, 16);
    hook.cubicTo(27, 21, 21, 21, 21, 26);
    p.setBrush(Qt::NoBrush);
    p.setPen(line(c, 3));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(21, 31.5), 2, 2);
}

// ---- Camera positioning guide ----

// The circle the face is led into: a pale disc with a dashed head-and-shoulders outline where the
// face belongs and faint centre marks.
void drawPersonBackground(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // A disc of radius 179, 1 px inside the 360 × 360 space, shading from white at the centre to
    // pale accent at the edge.
    designSpace(p, r, 360, 360);
    QRadialGradient g(QPointF(180, 180), 180);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(1.0, kAccentPale);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(180, 180), 179, 179);
    QColor faint = c;
    faint.setAlpha(60);
    // A centre cross in the colour at alpha 60, dashed, stopping 16 px from the edge.
    p.setPen(QPen(faint, 1.5, Qt::DashLine));
    p.drawLine(QPointF(180, 16), QPointF(180, 344));
    p.drawLine(QPointF(16, 180), QPointF(344, 180));
    QPen outline(c, 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    outline.setDashPattern({4, 3});
    p.setPen(outline);
    // This translucent white brush stays set for the shoulders. The open curve is therefore filled
    // as well, closed by the straight span at y 340.
    p.setBrush(QColor(255, 255, 255, 120));
    // The head outline is centred 30 px above the disc's centre, with radii 56 across and 64 down.
    p.drawEllipse(QPointF(180, 150), 56, 64);
    QPainterPath shoulders;
    shoulders.moveTo(74, 340);
    shoulders.cubicTo(80, 262, 120, 236, 180, 236);
    shoulders.cubicTo(240, 236, 280, 262, 286, 340);
    p.drawPath(shoulders);
}

// A checklist item: a filled circle with a white tick.
void drawCheckItem(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // A disc of radius 11 in the 24 × 24 space, with a white 2.4 px tick over it.
    p.drawEllipse(QPointF(12, 12), 11, 11);
    p.setPen(line(Qt::white, 2.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(7, 12.5);
    tick.lineTo(10.5, 16);
    tick.lineTo(17, 8.5);
    p.drawPath(tick);
}

// Enough light: a small sun.
void drawSun(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 24, 24);
    p.setPen(line(c, 2));
    for (int i = 0; i < 8; ++i) {
        // Eight rays 45° apart, running from radius 7.5 to 10.5 around a core of radius 5.
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(12 + 7.5 * std::cos(a), 12 + 7.5 * std::sin(a)),
                   QPointF(12 + 10.5 * std::cos(a), 12 + 10.5 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(12, 12), 5, 5);
}

// Set the screen straight: a laptop seen from the front, its screen facing the user.
void drawLaptop(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 40, 40);
    p.setPen(line(kInk, 2));
    // Uses the same screen colours as monitorFront, shading across the screen's height.
    QLinearGradient g(0, 8, 0, 28);
    g.setColorAt(0, QColor(204, 241, 251));
    g.setColorAt(1, QColor(160, 228, 246));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(7, 8, 26, 19), 2, 2);
    p.setBrush(Qt::white);
    QPainterPath base;
    // The base is a trapezoid below the screen, wider at its top edge (x 3–37) than its bottom
    // edge (6–34).
    base.moveTo(3, 30);
    base.lineTo(37, 30);
    base.lineTo(34, 34);
    base.lineTo(6, 34);
    base.closeSubpath();
    p.drawPath(base);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // A small dot in the colour at the top centre of the screen.
    p.drawEllipse(QPointF(20, 11), 1.3, 1.3);
}

}  // namespace

// Draws the detail pages' window card in the 884 × 582 design space the caller has set: a white
// 872 × 570 card inset 6 px, a five-ring shadow, and a pale accent band of the given height fading
// to white. It leaves the clip set to the card, so later drawing is cut to it until the caller
// changes the clip, as drawPageBackground does.
void drawWindowCard(QPainter& p, qreal bandHeight) {
    const QRectF card(6, 6, 872, 570);
    p.setPen(Qt::NoPen);
    // The shadow rings are drawn largest first, each 2 px below the card, with corner radius 12
    // against the card's 10.
    for (int i = 5; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 7));
        p.drawRoundedRect(card.adjusted(-i, -i + 2, i, i + 2), 12, 12);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 10, 10);
    QPainterPath clip;
    clip.addRoundedRect(card, 10, 10);
    p.setClipPath(clip);
    QLinearGradient band(0, card.top(), 0, card.top() + bandHeight);
    band.setColorAt(0, kAccentPale);
    band.setColorAt(1, Qt::white);
    p.fillRect(QRectF(card.left(), card.top(), card.width(), bandHeight), band);
}

// Built once and returned by reference. The colour is only a default: the medal, star, thumb, the
// four scenes, both connectors and the pointer ignore it. drawBack switches style when given
// anything but kInk.
const std::map<QString, std::pair<PictureStyle, QColor>>& viewStyles() {
    static const std::map<QString, std::pair<PictureStyle, QColor>> table = {
        {QStringLiteral("banner"), {drawBanner, kAccent}},
        {QStringLiteral("tile"), {drawTileNormal, kAccent}},
        {QStringLiteral("tilehover"), {drawTileHover, kAccent}},
        {QStringLiteral("more"), {drawMore, QColor(176, 176, 176)}},
        {QStringLiteral("adult"), {drawAdult, kAccentDeep}},
        {QStringLiteral("child"), {drawChild, kWarn}},
        {QStringLiteral("medal"), {drawMedal, kGold}},
        {QStringLiteral("star"), {drawStar, kGold}},
        {QStringLiteral("distanceicon"), {drawDistanceIcon, kAccentDeep}},
        {QStringLiteral("postureicon"), {drawPostureIcon, kAccentDeep}},
        {QStringLiteral("fatigueicon"), {drawFatigueIcon, kAccentDeep}},
        {QStringLiteral("attentionicon"), {drawAttentionIcon, kAccentDeep}},
        {QStringLiteral("thumb"), {drawThumb, kGood}},
        {QStringLiteral("power"), {drawPower, kAccentDeep}},
        {QStringLiteral("page"), {drawPageBackground, kAccent}},
        {QStringLiteral("minimise"), {drawMinimise, kInk}},
        {QStringLiteral("back"), {drawBack, kInk}},
        {QStringLiteral("attentionscene"), {drawAttentionScene, kAccent}},
        {QStringLiteral("fatiguescene"), {drawFatigueScene, kAccent}},
        {QStringLiteral("distancescene"), {drawDistanceScene, kAccent}},
        {QStringLiteral("posturescene"), {drawPostureScene, kAccent}},
        {QStringLiteral("leftline"), {drawLeftLine, kAccentDeep}},
        {QStringLiteral("rightline"), {drawRightLine, kAccentDeep}},
        {QStringLiteral("pointer"), {drawPointer, Qt::white}},
        {QStringLiteral("question"), {drawQuestion, kAccentDeep}},
        {QStringLiteral("personbg"), {drawPersonBackground, kAccentDeep}},
        {QStringLiteral("checkitem"), {drawCheckItem, kGood}},
        {QStringLiteral("sun"), {drawSun, kGold}},
        {QStringLiteral("laptop"), {drawLaptop, kAccentDeep}},
    };
    return table;
}
