/*
 * Draws the feature scenes (distance, posture, attention, fatigue, rest) and the camera and
 * battery notice icons. drawScene saves the painter, puts the origin at the area's centre and
 * scales so one unit is a tenth of the area's height. The file-local scene helpers then draw about
 * 18 units wide and 10 tall, using the file's own colours and the shared line weight kLine. They
 * are built from small pieces: shape, limb, line, circle, polyline, profileHead, monitor, badge
 * and arrowHead. The icon functions work in the painter's current coordinates with u as a tenth of
 * r's width, and they do not save or restore the painter.
 */
#include "Illustrations.h"

#include <QPainterPath>
#include <cmath>

namespace picturegen {
namespace {

const QColor kInk(38, 62, 74);
const QColor kGood(52, 199, 89);
const QColor kBad(255, 99, 0);
// In device pixels a line is 0.22 × (area height / 10). A 92-high area gives about 2.0.
constexpr qreal kLine = 0.22;  // one line weight for every scene, in units

QPen inkPen(qreal width = kLine) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A white shape with the ink outline.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill = Qt::white) {
    p.setPen(inkPen());
    p.setBrush(fill);
    p.drawPath(path);
}

// A limb or a spine: a white band of the given width with the ink outline.
void limb(QPainter& p, const QPainterPath& path, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + 2 * kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void line(QPainter& p, QPointF a, QPointF b, qreal width = kLine) {
    p.setPen(inkPen(width));
    p.drawLine(a, b);
}

QPainterPath circle(QPointF c, qreal r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// The first point starts the path and every later one extends it. An empty list gives an empty
// path.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

// Head seen from the side, facing right (dir 1) or left (dir -1): nose and one eye.
void profileHead(QPainter& p, QPointF c, qreal r, int dir) {
    shape(p, circle(c, r));
    // The nose: filled over the head's outline, with only its two outer edges drawn.
    const QPointF top = c + QPointF(dir * r * 0.80, -r * 0.40), tip = c + QPointF(dir * r * 1.30, r * 0.05),
                  bottom = c + QPointF(dir * r * 0.86, r * 0.30);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The fill reaches 0.2 r back into the head so its white covers the head's outline where the
    // nose joins it. Only the outer edges are stroked next.
    p.drawPolygon(QPolygonF({top - QPointF(dir * r * 0.2, 0), top, tip, bottom, bottom - QPointF(dir * r * 0.2, 0)}));
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({top, tip, bottom}));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(dir * r * 0.45, -r * 0.2), r * 0.13, r * 0.13);
}

// The stand's neck and foot are drawn before the screen, so the screen's white fill covers the top
// of the neck.
void monitor(QPainter& p, const QRectF& r, const QColor& accent) {
    line(p, QPointF(r.center().x(), r.bottom()), QPointF(r.center().x(), r.bottom() + r.height() * 0.35), kLine * 2);
    line(p, QPointF(r.center().x() - r.width() * 0.25, r.bottom() + r.height() * 0.38),
         QPointF(r.center().x() + r.width() * 0.25, r.bottom() + r.height() * 0.38), kLine * 2);
    QPainterPath outer;
    outer.addRoundedRect(r, 0.3, 0.3);
    shape(p, outer);
    // The inset is 12% of the smaller side: a 4.6 by 3.6 screen gives 0.432.
    const qreal m = std::min(r.width(), r.height()) * 0.12;
    p.setPen(Qt::NoPen);
    p.setBrush(accent.lighter(160));
    p.drawRoundedRect(r.adjusted(m, m, -m, -m), 0.15, 0.15);
}

// A round mark: a tick on green, or a cross on orange.
void badge(QPainter& p, QPointF c, bool good) {
    // A fixed radius of 0.75 units, so every badge is the same size within a scene.
    const qreal r = 0.75;
    p.setPen(QPen(Qt::white, kLine));
    p.setBrush(good ? kGood : kBad);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, kLine * 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (good) {
        p.drawPath(polyline({c + QPointF(-0.38, 0.02), c + QPointF(-0.1, 0.3), c + QPointF(0.4, -0.28)}));
    } else {
        p.drawLine(c + QPointF(-0.3, -0.3), c + QPointF(0.3, 0.3));
        p.drawLine(c + QPointF(0.3, -0.3), c + QPointF(-0.3, 0.3));
    }
}

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    // u is the unit direction and n is perpendicular to it. The triangle is 0.6 long and 0.7 wide
    // at its base.
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setPen(inkPen());
    p.setBrush(kInk);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * 0.6 + n * 0.35);
    head.lineTo(tip - u * 0.6 - n * 0.35);
    head.closeSubpath();
    p.drawPath(head);
}

// A seated figure from the side on a chair; bent: back rounded and head pushed forward.
void seated(QPainter& p, qreal cx, bool bent) {
    // chair
    line(p, QPointF(cx - 1.0, 2.9), QPointF(cx + 2.0, 2.9), kLine * 1.5);
    // The chair back stands at cx - 1 from the seat (y 2.9) up to -0.6, and the legs go down to
    // 4.4.
    line(p, QPointF(cx - 1.0, 2.9), QPointF(cx - 1.0, -0.6), kLine * 1.5);
    line(p, QPointF(cx + 1.6, 2.9), QPointF(cx + 1.6, 4.4), kLine * 1.5);
    line(p, QPointF(cx - 0.8, 2.9), QPointF(cx - 0.8, 4.4), kLine * 1.5);
    const QPointF hips(cx - 0.2, 2.3);
    // legs
    limb(p, polyline({hips, QPointF(cx + 2.5, 2.3), QPointF(cx + 2.5, 4.4)}), 0.75);
    // spine to the neck, then the head
    QPainterPath spine;
    spine.moveTo(hips);
    QPointF neck, head;
    // The bent spine curves forward to a neck at cx + 1.5 and puts the head forward and lower (y
    // -1.7 against -2.6 when upright).
    if (bent) {
        neck = QPointF(cx + 1.5, -1.0);
        spine.quadTo(QPointF(cx + 1.9, 0.9), neck);
        head = QPointF(cx + 2.5, -1.7);
    } else {
        neck = QPointF(cx - 0.2, -1.3);
        spine.lineTo(neck);
        head = QPointF(cx - 0.2, -2.6);
    }
    limb(p, spine, 1.1);
    // the spine itself, as the posture's subject
    p.setPen(QPen(bent ? kBad : kGood, kLine * 1.2, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spine);
    profileHead(p, head, 1.05, 1);
}

void distance(QPainter& p, const QColor& accent) {
    // a person on the left, the screen on the right, the gap between them
    QPainterPath body;
    body.moveTo(-9.0, 4.6);
    body.lineTo(-9.0, 1.6);
    body.quadTo(-9.0, 0.2, -7.4, 0.2);
    body.lineTo(-6.6, 0.2);
    body.quadTo(-5.0, 0.2, -5.0, 1.6);
    body.lineTo(-5.0, 4.6);
    shape(p, body);
    profileHead(p, QPointF(-7.0, -1.6), 1.45, 1);
    monitor(p, QRectF(4.2, -3.6, 4.6, 3.6), accent);
    const QPointF a(-4.3, -1.8), b(3.6, -1.8);
    // The shaft stops 0.5 short of each point so it ends inside the 0.6-long heads.
    line(p, a + QPointF(0.5, 0), b - QPointF(0.5, 0));
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    // ruler marks under the gap
    for (int i = 0; i <= 8; ++i) {
        const qreal x = -3.8 + i * 0.9;
        line(p, QPointF(x, -0.9), QPointF(x, i % 2 ? -0.6 : -0.3));
    }
    line(p, QPointF(-3.8, -0.9), QPointF(3.4, -0.9));
}

void posture(QPainter& p) {
    // The upright figure is on the left with a tick, and the bent one on the right with a cross.
    seated(p, -5.2, false);
    badge(p, QPointF(-2.4, -3.6), true);
    seated(p, 3.2, true);
    badge(p, QPointF(6.9, -3.6), false);
}

// A head, a screen and the line of sight between them (or away from it).
void gaze(QPainter& p, qreal cx, bool toScreen, const QColor& accent) {
    monitor(p, QRectF(cx + 0.8, -3.2, 3.0, 2.6), accent);
    const QPointF head(cx - 2.0, -1.4);
    // dir turns the head towards the screen or away from it.
    const int dir = toScreen ? 1 : -1;
    QPainterPath body;
    body.moveTo(cx - 3.8, 4.2);
    body.lineTo(cx - 3.8, 1.9);
    body.quadTo(cx - 3.8, 0.7, cx - 2.6, 0.7);
    body.lineTo(cx - 1.4, 0.7);
    body.quadTo(cx - 0.2, 0.7, cx - 0.2, 1.9);
    body.lineTo(cx - 0.2, 4.2);
    shape(p, body);
    profileHead(p, head, 1.2, dir);
    const QPointF eye = head + QPointF(dir * 0.6, -0.25);
    p.setPen(QPen(toScreen ? kGood : kBad, kLine, Qt::DashLine, Qt::RoundCap));
    if (toScreen) {
        // The sight lines start 0.5 ahead of the eye and end at cx + 1.4, inside the screen's left
        // edge at cx + 0.8, between its top (-3.2) and bottom (-0.6).
        p.drawLine(eye + QPointF(0.5, 0), QPointF(cx + 1.4, -2.4));
        p.drawLine(eye + QPointF(0.5, 0), QPointF(cx + 1.4, -1.3));
    } else {
        // When looking away, the lines go backwards to cx - 4.6, behind the body.
        p.drawLine(eye - QPointF(0.5, 0), QPointF(cx - 4.6, -2.6));
        p.drawLine(eye - QPointF(0.5, 0), QPointF(cx - 4.6, -1.1));
    }
}

void attention(QPainter& p, const QColor& accent) {
    gaze(p, -5.4, true, accent);
    badge(p, QPointF(-2.4, 2.4), true);
    gaze(p, 5.4, false, accent);
    badge(p, QPointF(8.4, 2.4), false);
}

// A "Z" of the given height.
void zed(QPainter& p, QPointF topLeft, qreal h) {
    p.setPen(inkPen(kLine * 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(
        polyline({topLeft, topLeft + QPointF(h * 0.8, 0), topLeft + QPointF(0, h), topLeft + QPointF(h * 0.8, h)}));
}

void fatigue(QPainter& p) {
    const QPointF c(-0.6, 0.3);
    shape(p, circle(c, 4.0));
    // closed, drooping eyes and tired brows
    p.setPen(inkPen(kLine * 1.3));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        const QPointF eye = c + QPointF(side * 1.5, -0.7);
        // Arcs from 200 degrees spanning 140 degrees cover the lower part of each eye box, which
        // reads as closed lids. Each brow slants down towards the outside.
        p.drawArc(QRectF(eye.x() - 0.75, eye.y() - 0.55, 1.5, 1.1), 200 * 16, 140 * 16);
        p.drawLine(eye + QPointF(-side * 0.8, -1.1), eye + QPointF(side * 0.7, -1.35));
    }
    // a yawn
    p.setPen(inkPen());
    p.setBrush(kInk);
    p.drawEllipse(QRectF(c.x() - 0.75, c.y() + 1.0, 1.5, 1.9));
    p.setPen(Qt::NoPen);
    p.setBrush(kBad.lighter(150));
    // A small light ellipse in the lower part of the open mouth.
    p.drawEllipse(QRectF(c.x() - 0.45, c.y() + 2.15, 0.9, 0.6));
    // The three Zs get smaller as they rise to the upper right.
    zed(p, QPointF(4.4, -2.4), 1.3);
    zed(p, QPointF(5.9, -3.9), 1.0);
    zed(p, QPointF(7.1, -4.7), 0.7);
}

void clockFace(QPainter& p, QPointF c, qreal r) {
    shape(p, circle(c, r));
    p.setPen(inkPen());
    // One hand points straight up at 0.62 r, and the other points to the lower right.
    p.drawLine(c, c + QPointF(0, -r * 0.62));
    p.drawLine(c, c + QPointF(r * 0.45, r * 0.2));
}

void rest(QPainter& p, const QColor& accent) {
    // the screen left behind, showing the time
    monitor(p, QRectF(-8.6, -3.0, 4.6, 3.6), accent);
    // The clock sits at the middle of the screen: x from -8.6 to -4.0 centres on -6.3, and y from
    // -3.0 to 0.6 centres on -1.2.
    clockFace(p, QPointF(-6.3, -1.2), 1.15);
    // standing up and stretching, away from the screen
    const qreal x = 0.2;
    limb(p, polyline({QPointF(x - 1.9, -4.2), QPointF(x, -1.6), QPointF(x + 1.9, -4.2)}), 0.6);
    limb(p, polyline({QPointF(x - 1.0, 4.5), QPointF(x, 1.2), QPointF(x + 1.0, 4.5)}), 0.75);
    // The body band is drawn after the arms and legs, so it covers their joints. The head comes
    // last.
    limb(p, polyline({QPointF(x, -1.9), QPointF(x, 1.3)}), 1.2);
    shape(p, circle(QPointF(x, -3.1), 0.95));
    // a hot drink
    QPainterPath cup;
    cup.moveTo(4.0, 1.6);
    cup.lineTo(6.4, 1.6);
    cup.lineTo(6.1, 4.3);
    cup.lineTo(4.3, 4.3);
    cup.closeSubpath();
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    // The handle is drawn before the cup so the cup's fill covers its inner half.
    p.drawEllipse(QRectF(5.9, 2.1, 1.2, 1.3));
    shape(p, cup, accent.lighter(150));
    p.setPen(inkPen());
    for (int i = 0; i < 2; ++i) {
        const qreal sx = 4.7 + i * 1.0;
        QPainterPath steam;
        steam.moveTo(sx, 1.0);
        // Each steam line is an S-shaped curve rising from 1.0 to -1.0, one unit apart.
        steam.cubicTo(sx - 0.5, 0.3, sx + 0.5, -0.3, sx, -1.0);
        p.drawPath(steam);
    }
}

}  // namespace

void drawScene(QPainter& p, const QRectF& area, Scene scene, const QColor& accent) {
    // One unit is a tenth of the area's height, so the scenes keep their proportions whatever the
    // area's width.
    const qreal unit = area.height() / 10.0;
    // Saving and restoring keeps the translation, scale and antialiasing from affecting the
    // caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.center());
    p.scale(unit, unit);
    switch (scene) {
    case Scene::Distance: distance(p, accent); break;
    case Scene::Posture: posture(p); break;
    case Scene::Attention: attention(p, accent); break;
    case Scene::Fatigue: fatigue(p); break;
    case Scene::Rest: rest(p, accent); break;
    }
    p.restore();
}

namespace {
// The notices' camera: a light disc, the camera body and its lens.
void cameraOnDisc(QPainter& p, const QRectF& r, const QColor& accent, const QColor& body) {
    p.setPen(Qt::NoPen);
    p.setBrush(accent.lighter(175));
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    // All positions use a tenth of the width, even vertical ones, so a rect that is not square
    // stretches the disc but not the camera.
    const qreal u = r.width() / 10;
    p.setBrush(body);
    p.drawRoundedRect(QRectF(r.left() + u * 2, r.top() + u * 3.4, u * 6, u * 3.8), u * 0.6, u * 0.6);
    // The top bump runs from 2.7u to 3.7u and overlaps the body, which starts at 3.4u.
    p.drawRect(QRectF(r.left() + u * 3.8, r.top() + u * 2.7, u * 2.4, u));
}

void lens(QPainter& p, const QRectF& r, const QColor& colour) {
    const qreal u = r.width() / 10;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The lens centre at 5.3u is the middle of the body, which spans 3.4u to 7.2u.
    p.drawEllipse(QPointF(r.center().x(), r.top() + u * 5.3), u * 1.3, u * 1.3);
}
}  // namespace

void drawCameraIcon(QPainter& p, const QRectF& r, const QColor& accent, bool off) {
    cameraOnDisc(p, r, accent, accent);
    lens(p, r, Qt::white);
    if (off) {
        const qreal u = r.width() / 10;
        // The red slash runs from 2u in at the top left to 2u in at the bottom right. The pen is
        // 0.7u wide.
        p.setPen(QPen(QColor(220, 60, 60), u * 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + u * 2, r.top() + u * 2), QPointF(r.right() - u * 2, r.bottom() - u * 2));
    }
}

void drawDarkRoomIcon(QPainter& p, const QRectF& r, const QColor& accent) {
    const qreal u = r.width() / 10;
    cameraOnDisc(p, r, accent, accent.darker(140));
    lens(p, r, QColor(60, 70, 90));
    // a crescent moon
    QPainterPath moon, bite;
    moon.addEllipse(QPointF(r.left() + u * 7.4, r.top() + u * 2.3), u * 1.3, u * 1.3);
    bite.addEllipse(QPointF(r.left() + u * 8.0, r.top() + u * 1.8), u * 1.1, u * 1.1);
    p.setBrush(QColor(255, 196, 61));
    // Subtracting a smaller circle shifted up and right leaves a crescent. The pen is still empty
    // from cameraOnDisc.
    p.drawPath(moon.subtracted(bite));
}

void drawCoveredLensIcon(QPainter& p, const QRectF& r, const QColor& accent) {
    const qreal u = r.width() / 10;
    cameraOnDisc(p, r, accent, accent);
    // the shutter slid over the lens, and the way to open it
    p.setBrush(kInk);
    // The dark block spans 3.8u to 6.8u, centred on the lens at 5.3u, so it covers the lens
    // completely.
    p.drawRoundedRect(QRectF(r.center().x() - u * 1.7, r.top() + u * 3.8, u * 3.4, u * 3.0), u * 0.4, u * 0.4);
    p.setPen(QPen(kBad, u * 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The arrow pointing right sits at 8.4u, below the camera body.
    const qreal y = r.top() + u * 8.4;
    p.drawLine(QPointF(r.left() + u * 3.6, y), QPointF(r.left() + u * 6.6, y));
    p.drawPolyline(QPolygonF({QPointF(r.left() + u * 5.8, y - u * 0.7), QPointF(r.left() + u * 6.6, y),
                              QPointF(r.left() + u * 5.8, y + u * 0.7)}));
}

void drawBatteryIcon(QPainter& p, const QRectF& r, const QColor& accent, bool charging) {
    const qreal u = r.width() / 10;
    p.setPen(Qt::NoPen);
    p.setBrush(accent.lighter(175));
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    // The body with its terminal, outlined in the accent; the level inside.
    const QRectF body(r.left() + u * 1.6, r.top() + u * 3.3, u * 6.0, u * 3.4);
    p.setBrush(accent);
    // The terminal is drawn first, just right of the body and centred on its height. The body then
    // covers any overlap.
    p.drawRoundedRect(QRectF(body.right() + u * 0.15, body.center().y() - u * 0.7, u * 0.7, u * 1.4), u * 0.25,
                      u * 0.25);
    p.drawRoundedRect(body, u * 0.6, u * 0.6);
    p.setBrush(Qt::white);
    const QRectF inner = body.adjusted(u * 0.45, u * 0.45, -u * 0.45, -u * 0.45);
    p.drawRoundedRect(inner, u * 0.3, u * 0.3);
    // When not charging, only a thin orange sliver 1.1u wide shows at the left, and the function
    // returns before the bolt.
    if (!charging) {
        p.setBrush(kBad);
        p.drawRoundedRect(QRectF(inner.left() + u * 0.3, inner.top() + u * 0.3, u * 1.1, inner.height() - u * 0.6),
                          u * 0.2, u * 0.2);
        return;
    }
    p.setBrush(kGood);
    p.drawRoundedRect(inner.adjusted(u * 0.3, u * 0.3, -u * 0.3, -u * 0.3), u * 0.2, u * 0.2);
    QPainterPath bolt;
    const QPointF c = inner.center();
    // The bolt's six points are symmetric through the centre of the inner rect.
    bolt.moveTo(c + QPointF(u * 0.35, -u * 1.35));
    bolt.lineTo(c + QPointF(-u * 0.75, u * 0.2));
    bolt.lineTo(c + QPointF(-u * 0.05, u * 0.2));
    bolt.lineTo(c + QPointF(-u * 0.35, u * 1.35));
    bolt.lineTo(c + QPointF(u * 0.75, -u * 0.2));
    bolt.lineTo(c + QPointF(u * 0.05, -u * 0.2));
    bolt.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(bolt);
}

}  // namespace picturegen
