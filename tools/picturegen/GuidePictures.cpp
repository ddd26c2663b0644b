/*
 * Paints the pictures for the first-run windows and the guides, one free function per picture, all
 * with the same signature (painter, target rect, colour, name), and lists them in a table from
 * style name to painter and default colour that guideStyles returns. Most painters first call
 * designSpace with a fixed width and height and then draw in those fixed numbers. drawFeature,
 * drawBubble, drawDot, drawRule, drawVeil, drawPill, drawName and drawCoin work from the rect's
 * own size instead. drawFeature, drawTiltArrow, drawNumeral, drawBowl and drawOrnament read the
 * name to choose a variant. Shared helpers such as markBadge, device, coin, trophy and pottedPlant
 * change the pen and brush, so the code after them sets both again before drawing.
 */
#include "GuidePictures.h"

#include <QLinearGradient>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "Illustrations.h"
#include "Palette.h"

namespace {

using namespace picturegen;

// Draws a filled disc with a white rim, then a white tick when good or a white cross otherwise,
// all sized from r.
void markBadge(QPainter& p, QPointF c, qreal r, bool good) {
    p.setPen(line(Qt::white, 1.5));
    p.setBrush(good ? kGood : kWarn);
    p.drawEllipse(c, r, r);
    // The mark's stroke grows with the radius but never drops below 1.5: r = 10 gives 2.5, r = 4
    // gives 1.5.
    p.setPen(line(Qt::white, std::max(1.5, r * 0.25)));
    p.setBrush(Qt::NoBrush);
    if (good) {
        QPainterPath tick;
        // Because y grows downwards, the tick falls from the left point to the lower middle and
        // rises to the right. For r = 10 its points are (-4.5, 0), (-1, 3.5) and (5, -3.5) from
        // the centre.
        tick.moveTo(c + QPointF(-r * 0.45, 0));
        tick.lineTo(c + QPointF(-r * 0.1, r * 0.35));
        tick.lineTo(c + QPointF(r * 0.5, -r * 0.35));
        p.drawPath(tick);
    } else {
        // Each arm reaches 0.38 r along both axes. For r = 10 that is 3.8, so the ends lie about
        // 5.4 from the centre, inside the disc.
        const qreal m = r * 0.38;
        p.drawLine(c + QPointF(-m, -m), c + QPointF(m, m));
        p.drawLine(c + QPointF(m, -m), c + QPointF(-m, m));
    }
}

// The window card with a taller pale band and two faint circles.
void drawWelcome(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // The coordinates below are in the 884 by 582 space given to designSpace.
    designSpace(p, r, 884, 582);
    drawWindowCard(p, 170);
    QColor soft = c;
    // An alpha of 18 out of 255 keeps the two circles barely visible over the card.
    soft.setAlpha(18);
    p.setBrush(soft);
    // A radius of 120 around (820, 40) runs past the top and right of the 884 by 582 area, so only
    // a corner of the circle falls inside it. The same holds for the second circle at the bottom
    // left.
    p.drawEllipse(QPointF(820, 40), 120, 120);
    p.drawEllipse(QPointF(40, 560), 90, 90);
}

// The start page's feature pictures: the subject's scene on a pale disc, chosen by the name.
void drawFeature(QPainter& p, const QRectF& r, const QColor& c, const QString& name) {
    // Using the smaller side keeps the disc round when the rect is not square.
    const qreal s = std::min(r.width(), r.height());
    const QPointF centre = r.center();
    // The gradient's radius equals the disc's radius. The colour fades from white at the centre to
    // the pale accent at 70% and to a slightly darker rim.
    QRadialGradient g(centre, s / 2);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.7, kAccentPale);
    g.setColorAt(1.0, kAccentPale.darker(104));
    // The rim's width scales with the disc, for example s = 320 gives 2.
    p.setPen(QPen(QColor(0, 0, 0, 12), s / 160));
    p.setBrush(g);
    // Shrinking the radius by 1 keeps the rim stroke inside the rect.
    p.drawEllipse(centre, s / 2 - 1, s / 2 - 1);
    // Rest is the default. Distance is checked last, so a name that contains both words gives
    // Distance.
    picturegen::Scene scene = picturegen::Scene::Rest;
    if (name.contains(QStringLiteral("Posture"))) scene = picturegen::Scene::Posture;
    if (name.contains(QStringLiteral("Distance"))) scene = picturegen::Scene::Distance;
    // The scene takes 90% of s in width and 46% in height, centred on the disc. For s = 200 that
    // is a 180 by 92 rect from (centre.x - 90, centre.y - 46).
    const qreal h = s * 0.46;
    picturegen::drawScene(p, QRectF(centre.x() - s * 0.45, centre.y() - h / 2, s * 0.9, h), scene, c);
}

// A sheet with a folded corner and three lines of text.
void drawDocument(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 15, 18);
    QPainterPath sheet;
    // The outline goes round the sheet with its top-right corner cut from (9.5, 1) to (13.5, 5).
    sheet.moveTo(1.5, 1);
    sheet.lineTo(9.5, 1);
    sheet.lineTo(13.5, 5);
    sheet.lineTo(13.5, 17);
    sheet.lineTo(1.5, 17);
    sheet.closeSubpath();
    p.setPen(line(c, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    // The fold is stroked after the sheet so it lies on top of the white fill.
    p.drawPolyline(QPolygonF({QPointF(9.5, 1), QPointF(9.5, 5), QPointF(13.5, 5)}));
    // Three text lines at y 8, 11 and 14. The last one ends at 8.5 instead of 11, so it is
    // shorter.
    for (qreal y : {8.0, 11.0, 14.0}) p.drawLine(QPointF(4, y), QPointF(y == 14.0 ? 8.5 : 11, y));
}

// One convertible in a mode, seen from the side with the user to the left: the base (keyboard) and
// the screen around the hinge, the camera a dot on the screen's far edge.
enum class Mode { Laptop, Tent, Stand, Tablet };

void device(QPainter& p, const QRectF& cell, Mode mode) {
    // These are the lengths of the two halves in design units. Laptop and Stand use them, while
    // Tent and Tablet use their own fixed points.
    constexpr qreal base = 74, screen = 58;
    const QPen body = line(kInk, 3.5);
    const QColor glass(160, 228, 246);
    const qreal table = cell.bottom() - 10;
    p.setPen(line(QColor(0, 0, 0, 40), 2));
    // A faint shadow of the table, 2 below it, inset 24 from the left and 40 from the right.
    p.drawLine(QPointF(cell.left() + 24, table + 2), QPointF(cell.right() - 40, table + 2));
    // A screen half first gets a 9-wide glass stroke and then the 3.5-wide body stroke on the same
    // line, so the glass shows as a band on both sides of the body.
    auto half = [&](QPointF from, QPointF to, bool isScreen) {
        if (isScreen) {
            p.setPen(QPen(glass, 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(from, to);
        }
        p.setPen(body);
        p.drawLine(from, to);
    };
    auto camera = [&](QPointF at) {
        p.setPen(line(Qt::white, 1.5));
        p.setBrush(kAccentDeep);
        p.drawEllipse(at, 4, 4);
    };
    // The pose is centred 20 to the left of the cell's centre.
    const qreal x = cell.center().x() - 20;
    // The angle runs anticlockwise from the +x direction, and y is negated because screen y grows
    // downwards. For example, length 58 at 100 degrees gives about (-10.1, -57.1), a screen
    // leaning slightly to the left.
    auto along = [](QPointF from, qreal length, qreal degrees) {
        const qreal a = degrees * M_PI / 180;
        return from + QPointF(std::cos(a) * length, -std::sin(a) * length);
    };
    switch (mode) {
    case Mode::Laptop: {  // hinge at the back, base towards the user, screen upright
        const QPointF hinge(x + 30, table);
        half(hinge, hinge + QPointF(-base, 0), false);
        const QPointF top = along(hinge, screen, 100);
        half(hinge, top, true);
        camera(top);
        break;
    }
    // The foot of the base is 34 to the right and the foot of the screen is 34 to the left, and
    // they meet at an apex 50 above the table. The camera sits near the screen's foot.
    case Mode::Tent: {  // both halves stand as a roof
        const QPointF apex(x, table - 50);
        half(QPointF(x + 34, table), apex, false);
        half(QPointF(x - 34, table), apex, true);
        camera(QPointF(x - 30, table - 4));
        break;
    }
    // The hinge is to the left and the base runs 74 to the right. The screen rises at 80 degrees,
    // so it leans right, opposite to the Laptop pose.
    case Mode::Stand: {  // base face down behind, the screen standing at the front
        const QPointF hinge(x - 30, table);
        half(hinge, hinge + QPointF(base, 0), false);
        const QPointF top = along(hinge, screen, 80);
        half(hinge, top, true);
        camera(top);
        break;
    }
    case Mode::Tablet: {  // folded flat, the screen facing the ceiling
        half(QPointF(x - 40, table), QPointF(x + 40, table), false);
        half(QPointF(x - 40, table - 8), QPointF(x + 40, table - 8), true);
        camera(QPointF(x + 36, table - 8));
        break;
    }
    }
    p.setBrush(Qt::NoBrush);
}

void drawDeviceModes(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 370, 225);
    // The cells, modes and supported arrays match by index and must keep the loop's count of 4.
    // The top row is 84 tall and the bottom row 78.
    const QRectF cells[] = {{4, 2, 178, 84}, {190, 2, 176, 84}, {4, 112, 178, 78}, {190, 112, 176, 78}};
    const Mode modes[] = {Mode::Laptop, Mode::Tent, Mode::Stand, Mode::Tablet};
    // Laptop and Stand get a green-white cell and a tick, while Tent and Tablet get a warm tint
    // and a cross.
    const bool supported[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        const QRectF& cell = cells[i];
        p.setPen(Qt::NoPen);
        p.setBrush(supported[i] ? QColor(232, 250, 246) : QColor(255, 241, 232));
        p.drawRoundedRect(cell, 10, 10);
        device(p, cell, modes[i]);
        // The badge sits 20 in from the cell's right edge and 18 down from its top, with radius
        // 10.
        markBadge(p, QPointF(cell.right() - 20, cell.top() + 18), 10, supported[i]);
    }
}

// The posture guide's icon: a person sitting upright beside a level line.
void drawGuideIcon(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(7, 3.2), 2.4, 2.4);
    p.setPen(line(c, 2));
    // Three 2-wide strokes for the back, thigh and shin make the seated shape at right angles.
    p.drawLine(QPointF(7, 7), QPointF(7, 12));
    p.drawLine(QPointF(7, 12), QPointF(11.5, 12));
    p.drawLine(QPointF(11.5, 12), QPointF(11.5, 16.5));
    // Thinner 1.2-wide lines for the two side marks.
    p.setPen(line(c, 1.2));
    p.drawLine(QPointF(3.5, 6.5), QPointF(3.5, 16.5));
    p.drawLine(QPointF(14.5, 2), QPointF(14.5, 7));
}

void drawGear(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // Sixteen segments of pi/8 radians (22.5 degrees) each. Even segments lie on radius 7.6 and
    // odd ones on 5.8, which gives 8 teeth.
    designSpace(p, r, 20, 20);
    QPainterPath gear;
    const QPointF centre(10, 10);
    constexpr int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = i * M_PI / teeth;
        const qreal a1 = (i + 1) * M_PI / teeth;
        const qreal radius = i % 2 == 0 ? 7.6 : 5.8;
        // Each segment is a chord at its own radius. The lineTo from the last point to the next p0
        // draws the radial step between the two radii.
        const QPointF p0 = centre + QPointF(radius * std::cos(a0), radius * std::sin(a0));
        const QPointF p1 = centre + QPointF(radius * std::cos(a1), radius * std::sin(a1));
        // moveTo runs only once to start the path. Every later segment links to the one before it.
        if (i == 0) gear.moveTo(p0);
        gear.lineTo(p0);
        gear.lineTo(p1);
    }
    // Closing the path draws the last step, from the inner radius at 2 pi back to the outer start
    // point.
    gear.closeSubpath();
    p.setPen(line(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(gear);
    // The hub ring uses the same pen with no fill.
    p.drawEllipse(centre, 2.4, 2.4);
}

// A callout: a white rounded bubble that the text sits on.
void drawBubble(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // The corner radius is height / 2.4, capped at 16. Height 30 gives 12.5, and height 60 would
    // give 25 but is capped at 16.
    const qreal radius = std::min(r.height() / 2.4, 16.0);
    p.setPen(QPen(QColor(0, 0, 0, 20), 1));
    p.setBrush(c);
    // The 1-unit inset keeps the 1-wide outline inside the rect.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
}

// The dot where a callout's line meets the highlighted thing.
void drawDot(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal s = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white disc with a coloured disc of half its radius inside. For s = 20 the radii are 9.5
    // and 5.
    p.drawEllipse(r.center(), s / 2 - 0.5, s / 2 - 0.5);
    p.setBrush(c);
    p.drawEllipse(r.center(), s / 4, s / 4);
}

// A callout's line: the whole picture in white.
void drawRule(QPainter& p, const QRectF& r, const QColor& c, const QString&) { p.fillRect(r, c); }

// The cover of a guide before the camera may be used: the page's own colour, mostly opaque.
void drawVeil(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QColor veil = c;
    // An alpha of 205 out of 255 is about 80% opaque, so the page behind shows through faintly.
    veil.setAlpha(205);
    p.setPen(Qt::NoPen);
    p.setBrush(veil);
    p.drawRoundedRect(r, 10, 10);
}

// Draws a gold coin of the given radius. The gradient runs exactly from the disc's top to its
// bottom, and all the parts scale with the radius.
void coin(QPainter& p, QPointF centre, qreal radius) {
    QLinearGradient g(centre.x(), centre.y() - radius, centre.x(), centre.y() + radius);
    g.setColorAt(0, QColor(255, 226, 120));
    g.setColorAt(1, kGold);
    p.setPen(line(kGoldDeep, 3));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.setPen(line(kGoldDeep, 2.5));
    p.setBrush(Qt::NoBrush);
    // The inner ring is at 68% of the radius.
    p.drawEllipse(centre, radius * 0.68, radius * 0.68);
    p.setPen(line(Qt::white, 3));
    // QPainter angles are in sixteenths of a degree. The highlight runs 60 degrees from 100
    // degrees on a circle of half the coin's radius, so it sits at the upper left.
    p.drawArc(QRectF(centre.x() - radius * 0.5, centre.y() - radius * 0.5, radius, radius), 100 * 16, 60 * 16);
}

// The coin game's promise: a coin falling into a bowl.
void drawCoins(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 117, 169);
    // A dashed trail from just below the coin (bottom at 34 + 26 = 60) to above the bowl's rim at
    // 112.
    p.setPen(QPen(QColor(255, 196, 46, 120), 2, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(58.5, 62), QPointF(58.5, 98));
    coin(p, QPointF(58.5, 34), 26);
    // The rim runs from 14 to 103, centred on 58.5 like the coin, and the bottom reaches 162.
    QPainterPath bowl;
    bowl.moveTo(14, 112);
    bowl.lineTo(103, 112);
    bowl.cubicTo(101, 150, 84, 162, 58.5, 162);
    bowl.cubicTo(33, 162, 16, 150, 14, 112);
    bowl.closeSubpath();
    p.setPen(line(kInk, 2.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(bowl);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRect(QRectF(22, 124, 73, 8));
    p.setBrush(kGold);
    // Two flat gold ellipses sit on the rim. They are drawn after the bowl with no pen, so they
    // cover its edge.
    p.drawEllipse(QPointF(46, 110), 12, 5);
    p.drawEllipse(QPointF(70, 109), 12, 5);
}

// The posture figure's disc: guide lines for the head's centre and the shoulders' level.
void drawPostureBackground(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 362, 362);
    QColor faint = c;
    faint.setAlpha(70);
    p.setPen(QPen(faint, 2, Qt::DashLine, Qt::RoundCap));
    // A vertical dashed line through the centre of the 362 square and a horizontal one at 250,
    // below the centre.
    p.drawLine(QPointF(181, 30), QPointF(181, 332));
    p.drawLine(QPointF(40, 250), QPointF(322, 250));
    QColor ring = c;
    ring.setAlpha(40);
    p.setPen(QPen(ring, 2));
    p.setBrush(Qt::NoBrush);
    // Two rings of radius 120 and 60 around the centre. They are fainter (alpha 40) than the
    // dashed lines (alpha 70).
    p.drawEllipse(QPointF(181, 181), 120, 120);
    p.drawEllipse(QPointF(181, 181), 60, 60);
}

// The product's name in capitals, as large as the picture's width allows.
void drawName(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const QString name = QStringLiteral("TORVEX SENZO");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The size starts at 80% of the height and drops by one pixel until the name fits within width
    // - 2. The letter spacing is set again each time because it is 10% of the size.
    int size = static_cast<int>(r.height() * 0.8);
    // If nothing fits, the last size tried is 7: at 7 the check fails, size drops to 6 and the
    // loop ends with the font still at 7. If 80% of the height is 6 or less, the loop never runs
    // and the font keeps its default size.
    for (; size > 6; --size) {
        font.setPixelSize(size);
        font.setLetterSpacing(QFont::AbsoluteSpacing, size * 0.1);
        if (QFontMetricsF(font).horizontalAdvance(name) <= r.width() - 2) break;
    }
    p.setFont(font);
    p.setPen(c);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, name);
}

void drawPill(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // The bottom inset is 6 instead of 2, leaving room for the darker copy drawn 4 lower. For a
    // 100 by 40 rect the shape is 96 by 32 with radius 16, and the copy ends 2 above the bottom.
    const QRectF shape = r.adjusted(2, 2, -2, -6);
    // A radius of half the height makes both ends fully round.
    const qreal radius = shape.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(125));
    // The darker copy is painted first so the gradient face drawn next covers all but its lower 4
    // units.
    p.drawRoundedRect(shape.translated(0, 4), radius, radius);
    QLinearGradient g(shape.topLeft(), shape.bottomLeft());
    g.setColorAt(0, c.lighter(112));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawRoundedRect(shape, radius, radius);
}

// ---- The posture figure (drawn at the sizes its layout reads) ----

// The figure's head: a friendly face filling the picture, chin at the bottom edge.
void drawFigureHead(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    // The colour argument is ignored, and the head is drawn only by frontHead.
    designSpace(p, r, 244, 262);
    frontHead(p, QPointF(122, 136), 114, false);
}

// The neck; a strained one (any colour but skin) is tinted with it and shows two strain marks.
void drawFigureNeck(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 46, 66);
    // Any colour other than kSkin counts as strained. The table's default is kSkin, so by default
    // the neck is relaxed.
    const bool strained = c != kSkin;
    QColor skin = kSkin;
    // The tint is the average of each channel, for example a skin channel of 240 and a colour
    // channel of 200 give 220. Alpha is not carried over.
    if (strained)
        skin = QColor((kSkin.red() + c.red()) / 2, (kSkin.green() + c.green()) / 2, (kSkin.blue() + c.blue()) / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(4, 0, 38, 66), 8, 8);
    p.setBrush(skin.darker(112));
    // A darker band across the top 14 units.
    p.drawRect(QRectF(4, 0, 38, 14));
    if (strained) {
        p.setPen(line(c.darker(120), 3));
        // The two strokes slant inwards and mirror each other about x 23: 12 pairs with 34 and 18
        // with 28.
        p.drawLine(QPointF(12, 28), QPointF(18, 40));
        p.drawLine(QPointF(34, 28), QPointF(28, 40));
    }
}

// Shoulders and chest in a shirt of the colour (white when upright, orange when tilted), the
// neckline at the top centre where the neck is drawn over it.
void drawFigureShoulders(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 376, 252);
    QPainterPath shirt;
    // The outline is symmetric about x 188: 146 pairs with 230 and 22 with 354.
    shirt.moveTo(146, 12);
    shirt.cubicTo(96, 20, 44, 34, 22, 84);
    shirt.cubicTo(10, 112, 6, 170, 4, 252);
    shirt.lineTo(372, 252);
    shirt.cubicTo(370, 170, 366, 112, 354, 84);
    shirt.cubicTo(332, 34, 280, 20, 230, 12);
    // The neckline dips between 146 and 230, its control points reaching y 40.
    shirt.cubicTo(214, 40, 162, 40, 146, 12);
    shirt.closeSubpath();
    QLinearGradient g(0, 0, 0, 252);
    g.setColorAt(0, c);
    // A white shirt fades to the pale accent, and any other colour fades to 12% darker.
    g.setColorAt(1, c == Qt::white ? kAccentPale : c.darker(112));
    p.setPen(line(kInk, 5));
    p.setBrush(g);
    p.drawPath(shirt);
    // The collar is drawn in the accent on a white shirt and in white on any other colour, so it
    // always stands out.
    p.setPen(line(c == Qt::white ? kAccent : Qt::white, 6));
    p.setBrush(Qt::NoBrush);
    QPainterPath collar;
    collar.moveTo(150, 16);
    collar.cubicTo(164, 52, 212, 52, 226, 16);
    p.drawPath(collar);
    p.setPen(line(QColor(0, 0, 0, 40), 4));
    // Two faint lines mirrored about the centre, from y 150 down to the bottom edge.
    p.drawLine(QPointF(96, 150), QPointF(100, 252));
    p.drawLine(QPointF(280, 150), QPointF(276, 252));
}

// A tall double chevron pointing the way back to upright; its direction comes from the name.
void drawTiltArrow(QPainter& p, const QRectF& r, const QColor& c, const QString& name) {
    designSpace(p, r, 134, 206);
    // A name starting with "left" is mirrored: after translating by the width 134 and scaling x by
    // -1, x maps to 134 - x. Any other name points right.
    if (name.startsWith(QLatin1String("left"))) {
        p.translate(134, 0);
        p.scale(-1, 1);
    }
    QColor faint = c;
    faint.setAlpha(110);
    p.setPen(QPen(faint, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The fainter back chevron (width 22, alpha 110) is drawn first. The solid front one (width
    // 26) is 40 to its right. Both tips lie at y 103, half of 206.
    p.drawPolyline(QPolygonF({QPointF(18, 30), QPointF(70, 103), QPointF(18, 176)}));
    p.setPen(QPen(c, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(58, 24), QPointF(114, 103), QPointF(58, 182)}));
}

// ---- The child guide's countdown and coin game ----

// The game's disc with sparkles and coins around a child sitting upright.
void drawPeople(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 416, 416);
    // A diagonal gradient from a fixed teal to the given colour.
    QLinearGradient g(60, 0, 356, 416);
    g.setColorAt(0, QColor(100, 222, 210));
    g.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A radius of 206 in the 416 square leaves a margin of 2. The dashed ring at 186 lies inside
    // the disc.
    p.drawEllipse(QPointF(208, 208), 206, 206);
    p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(208, 208), 186, 186);
    QPainterPath body;
    // The shoulders run from 104 to 312, symmetric about 208, and the neck rect 196 to 220 is
    // centred on the same line.
    body.moveTo(104, 390);
    body.cubicTo(110, 300, 150, 282, 208, 282);
    body.cubicTo(266, 282, 306, 300, 312, 390);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawPath(body);
    p.setBrush(kSkin);
    p.drawRect(QRectF(196, 252, 24, 34));
    frontHead(p, QPointF(208, 196), 64, true);
    const QPointF sparkles[] = {{70, 120}, {346, 110}, {62, 290}, {356, 300}};
    for (const QPointF& at : sparkles) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawPath(starPath(at, 13, 5));
    }
    // The two coins are drawn last, so they lie over the disc and its ring.
    coin(p, QPointF(118, 66), 18);
    coin(p, QPointF(300, 62), 14);
}

// The card behind the countdown's number: white, rounded, a thin gold band along its top.
void drawNumberPanel(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 242, 116);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 22));
    // The shadow is 2 right and 6 down from the card and 4 narrower.
    p.drawRoundedRect(QRectF(4, 8, 234, 106), 20, 20);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 2, 238, 106), 20, 20);
    p.setBrush(c);
    // The band runs from 60 to 182, centred on 121, half of the 242 width.
    p.drawRoundedRect(QRectF(60, 2, 122, 8), 4, 4);
}

// One big digit of the countdown, from the picture's name ("num3"), gold with a white edge.
void drawNumeral(QPainter& p, const QRectF& r, const QColor& c, const QString& name) {
    designSpace(p, r, 86, 182);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(176);
    QPainterPath digit;
    // Only the name's last character is drawn: "num3" gives "3", and a two-digit name such as
    // "num10" would show only "0".
    digit.addText(0, 0, font, name.right(1));
    const QRectF box = digit.boundingRect();
    // addText places the glyph on a baseline at the origin. Moving its bounding box's centre to
    // (43, 91), the middle of the 86 by 182 space, centres it whatever the glyph's shape.
    digit.translate(43 - box.center().x(), 91 - box.center().y());
    QLinearGradient g(0, 10, 0, 172);
    g.setColorAt(0, QColor(255, 206, 84));
    g.setColorAt(1, c);
    // The 6-wide white outline is centred on the glyph's edge, so half of it lies outside.
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(digit);
}

// In the 70 by 51 space, the rim runs from 3 to 67 at y 21, centred on 35, and the bottom reaches
// 49.
QPainterPath bowlShape() {
    QPainterPath bowl;
    bowl.moveTo(3, 21);
    bowl.lineTo(67, 21);
    bowl.cubicTo(66, 42, 54, 49, 35, 49);
    bowl.cubicTo(16, 49, 4, 42, 3, 21);
    bowl.closeSubpath();
    return bowl;
}

// The bowl on the figure's head; "gold_bowl" holds the caught coins.
void drawBowl(QPainter& p, const QRectF& r, const QColor& c, const QString& name) {
    designSpace(p, r, 70, 51);
    // Any name containing "gold" gets three coins, drawn before the bowl. Their bottoms at y 27,
    // 26 and 20 then fall partly behind the bowl's white fill, which starts at the rim (21).
    if (name.contains(QLatin1String("gold"))) {
        coin(p, QPointF(24, 16), 11);
        coin(p, QPointF(46, 15), 11);
        coin(p, QPointF(35, 9), 11);
    }
    p.setPen(line(kInk, 2.5));
    p.setBrush(Qt::white);
    p.drawPath(bowlShape());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The band runs from 9 to 61, centred on 35 like the bowl.
    p.drawRect(QRectF(9, 27, 52, 6));
}

void drawCoin(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    // The radius is half the smaller side minus 2, which leaves room for the coin's 3-wide rim. A
    // 40 by 40 rect gives 18.
    const qreal radius = std::min(r.width(), r.height()) / 2 - 2;
    coin(p, r.center(), radius);
}

// A missed coin fading away: a dashed ghost of the coin and a few puffs.
void drawVanishingCoin(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 50, 50);
    QColor ghost = c;
    ghost.setAlpha(120);
    p.setPen(QPen(ghost, 3, Qt::DashLine, Qt::RoundCap));
    p.setBrush(QColor(255, 226, 120, 60));
    // A dashed ring at alpha 120 over a pale fill, with three short strokes above it as puffs.
    p.drawEllipse(QPointF(25, 27), 16, 16);
    p.setPen(line(ghost, 2.5));
    p.drawLine(QPointF(6, 8), QPointF(11, 13));
    p.drawLine(QPointF(44, 8), QPointF(39, 13));
    p.drawLine(QPointF(25, 2), QPointF(25, 7));
}

// The coin counter's plate: a coin at the left, room for the count at the right.
void drawCoinCounter(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 85, 43);
    p.setPen(QPen(c, 2));
    p.setBrush(QColor(255, 248, 220));
    // A corner radius of 15, half the plate's height of 30, makes both ends round.
    p.drawRoundedRect(QRectF(10, 8, 73, 30), 15, 15);
    // The coin's radius of 15 takes it to x 4, past the plate's left end at 10, so it overhangs
    // the plate.
    coin(p, QPointF(19, 22), 15);
}

// "+1" in bold orange with a white edge.
void drawPlusOne(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 51, 41);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(34);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("+1"));
    const QRectF box = text.boundingRect();
    // The same centring as drawNumeral, here on (25.5, 20.5), the middle of 51 by 41.
    text.translate(25.5 - box.center().x(), 20.5 - box.center().y());
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(text);
}

// The result card: white, rounded, with a soft shadow and a gold edge.
void drawResultPanel(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 316, 309);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 26));
    // The shadow is 2 right and 6 down from the card.
    p.drawRoundedRect(QRectF(6, 10, 306, 296), 22, 22);
    p.setPen(QPen(c, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 4, 306, 296), 22, 22);
    QColor band = c;
    band.setAlpha(45);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The band runs from 40 to 274, centred on 157, the same centre as the card (4 + 306 / 2).
    p.drawRoundedRect(QRectF(40, 14, 234, 6), 3, 3);
}

// Draws in the 78 by 93 space set by drawOrnament, symmetric about x 39.
void trophy(QPainter& p) {
    p.setPen(line(kGoldDeep, 2.5));
    p.setBrush(Qt::NoBrush);
    // Two half arcs for the handles. The left one starts at 90 degrees and turns 180 degrees
    // through the left side. The right one starts at -90 degrees and turns 180 degrees through the
    // right side.
    p.drawArc(QRectF(4, 14, 22, 26), 90 * 16, 180 * 16);
    p.drawArc(QRectF(52, 14, 22, 26), -90 * 16, 180 * 16);
    QLinearGradient g(0, 6, 0, 60);
    g.setColorAt(0, QColor(255, 226, 120));
    g.setColorAt(1, kGold);
    p.setBrush(g);
    QPainterPath cup;
    cup.moveTo(14, 8);
    cup.lineTo(64, 8);
    cup.cubicTo(64, 44, 52, 56, 39, 56);
    cup.cubicTo(26, 56, 14, 44, 14, 8);
    cup.closeSubpath();
    p.drawPath(cup);
    // The stem is drawn with the same gradient brush, before the base switches the brush.
    p.drawRect(QRectF(34, 56, 10, 14));
    p.setBrush(kAccentDeep);
    p.drawRoundedRect(QRectF(20, 70, 38, 18), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(starPath(QPointF(39, 28), 11, 5));
}

// Draws in the 92 by 77 space set by drawOrnament.
void pottedPlant(QPainter& p) {
    p.setPen(line(kInk, 2));
    p.setBrush(kGood);
    const QPointF stem(46, 44);
    // Each leaf is an ellipse centred 20 above the pivot (46, 44), so it grows out from the pivot
    // at its angle. save and restore stop the rotations from adding up.
    for (qreal angle : {-60.0, -25.0, 10.0, 45.0}) {
        p.save();
        p.translate(stem);
        p.rotate(angle);
        p.drawEllipse(QPointF(0, -20), 9, 20);
        p.restore();
    }
    // The pot is drawn after the leaves so it covers their lower ends at the pivot.
    QPainterPath pot;
    pot.moveTo(24, 44);
    pot.lineTo(68, 44);
    pot.lineTo(62, 74);
    pot.lineTo(30, 74);
    pot.closeSubpath();
    p.setBrush(kWarn);
    p.drawPath(pot);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(26, 50, 40, 5));
}

// The won desk ornaments: a trophy (mode1), a potted plant (mode2) and a star (mode3).
void drawOrnament(QPainter& p, const QRectF& r, const QColor&, const QString& name) {
    // Only an exact "mode1" or "mode2" selects the trophy or the plant. Any other name, including
    // an unknown one, gives the star.
    if (name == QLatin1String("mode1")) {
        designSpace(p, r, 78, 93);
        trophy(p);
    } else if (name == QLatin1String("mode2")) {
        designSpace(p, r, 92, 77);
        pottedPlant(p);
    } else {
        designSpace(p, r, 78, 71);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentDeep);
        p.drawRoundedRect(QRectF(22, 60, 34, 9), 4, 4);
        star(p, QPointF(39, 33), 30);
    }
}

// Advice of a failed game: sit upright (a straight spine of stacked vertebrae beside a chair back)
// and keep the distance (an eye, a double arrow and a screen).
void drawSpineAdvice(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 47, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentPale);
    p.drawEllipse(QPointF(23.5, 23), 22, 22);
    p.setPen(line(kInk, 1.5));
    p.setBrush(Qt::white);
    // Five vertebrae 5.6 tall, 7.2 apart, leaving gaps of 1.6. The last spans 34.8 to 40.4.
    for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(17, 6 + i * 7.2, 13, 5.6), 2, 2);
    p.setPen(line(c, 2.5));
    // The coloured line at x 37 runs from 8 to 40, beside the stack.
    p.drawLine(QPointF(37, 8), QPointF(37, 40));
}

void drawDistanceAdvice(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 45, 45);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentPale);
    p.drawEllipse(QPointF(22.5, 22.5), 22, 22);
    p.setPen(line(kInk, 1.5));
    p.setBrush(Qt::white);
    QPainterPath eye;
    // Two quadratic curves meeting at x 5 and 17 make the eye's almond shape.
    eye.moveTo(5, 22);
    eye.quadTo(11, 14, 17, 22);
    eye.quadTo(11, 30, 5, 22);
    p.drawPath(eye);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(11, 22), 2.2, 2.2);
    p.setBrush(QColor(190, 236, 248));
    p.drawRoundedRect(QRectF(33, 12, 7, 20), 2, 2);
    p.setPen(line(c, 1.8));
    // The shaft runs from 19 to 30, and each end gets two short strokes slanting back, giving a
    // head at both ends.
    p.drawLine(QPointF(19, 22), QPointF(30, 22));
    p.drawLine(QPointF(19, 22), QPointF(22, 19.5));
    p.drawLine(QPointF(19, 22), QPointF(22, 24.5));
    p.drawLine(QPointF(30, 22), QPointF(27, 19.5));
    p.drawLine(QPointF(30, 22), QPointF(27, 24.5));
}

}  // namespace

const std::map<QString, std::pair<PictureStyle, QColor>>& guideStyles() {
    // A function-local static is built once, on the first call, and every later call returns the
    // same map. Lookups need the exact name.
    static const std::map<QString, std::pair<PictureStyle, QColor>> table = {
        {QStringLiteral("welcome"), {drawWelcome, kAccent}},
        {QStringLiteral("feature"), {drawFeature, kAccent}},
        {QStringLiteral("document"), {drawDocument, QColor(150, 154, 160)}},
        {QStringLiteral("devicemodes"), {drawDeviceModes, kAccent}},
        {QStringLiteral("guideicon"), {drawGuideIcon, kInk}},
        {QStringLiteral("gear"), {drawGear, kInk}},
        {QStringLiteral("bubble"), {drawBubble, Qt::white}},
        {QStringLiteral("dot"), {drawDot, kAccentDeep}},
        {QStringLiteral("rule"), {drawRule, Qt::white}},
        {QStringLiteral("veil"), {drawVeil, QColor(242, 248, 255)}},
        {QStringLiteral("coins"), {drawCoins, kGold}},
        {QStringLiteral("posturebg"), {drawPostureBackground, Qt::white}},
        {QStringLiteral("pill"), {drawPill, kAccent}},
        {QStringLiteral("name"), {drawName, kInk}},
        {QStringLiteral("fighead"), {drawFigureHead, kSkin}},
        {QStringLiteral("figneck"), {drawFigureNeck, kSkin}},
        {QStringLiteral("figshoulders"), {drawFigureShoulders, Qt::white}},
        {QStringLiteral("tiltarrow"), {drawTiltArrow, kWarn}},
        {QStringLiteral("people"), {drawPeople, QColor(77, 205, 221)}},
        {QStringLiteral("numpanel"), {drawNumberPanel, kGold}},
        {QStringLiteral("numeral"), {drawNumeral, kGoldDeep}},
        {QStringLiteral("bowl"), {drawBowl, kAccent}},
        {QStringLiteral("coin"), {drawCoin, kGold}},
        {QStringLiteral("coinvanish"), {drawVanishingCoin, kGoldDeep}},
        {QStringLiteral("coincounter"), {drawCoinCounter, kGold}},
        {QStringLiteral("plusone"), {drawPlusOne, kWarn}},
        {QStringLiteral("resultpanel"), {drawResultPanel, kGold}},
        {QStringLiteral("ornament"), {drawOrnament, kGold}},
        {QStringLiteral("spineadvice"), {drawSpineAdvice, kGood}},
        {QStringLiteral("distanceadvice"), {drawDistanceAdvice, kAccentDeep}},
    };
    // The reference stays valid for the rest of the program's run.
    return table;
}
