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

void markBadge(QPainter& p, QPointF c, qreal r, bool good) {
    p.setPen(line(Qt::white, 1.5));
    p.setBrush(good ? kGood : kWarn);
    p.drawEllipse(c, r, r);
    p.setPen(line(Qt::white, std::max(1.5, r * 0.25)));
    p.setBrush(Qt::NoBrush);
    if (good) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-r * 0.45, 0));
        tick.lineTo(c + QPointF(-r * 0.1, r * 0.35));
        tick.lineTo(c + QPointF(r * 0.5, -r * 0.35));
        p.drawPath(tick);
    } else {
        const qreal m = r * 0.38;
        p.drawLine(c + QPointF(-m, -m), c + QPointF(m, m));
        p.drawLine(c + QPointF(m, -m), c + QPointF(-m, m));
    }
}

// The window card with a taller pale band and two faint circles.
void drawWelcome(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 884, 582);
    drawWindowCard(p, 170);
    QColor soft = c;
    soft.setAlpha(18);
    p.setBrush(soft);
    p.drawEllipse(QPointF(820, 40), 120, 120);
    p.drawEllipse(QPointF(40, 560), 90, 90);
}

// The start page's feature pictures: the subject's scene on a pale disc, chosen by the name.
void drawFeature(QPainter& p, const QRectF& r, const QColor& c, const QString& name) {
    const qreal s = std::min(r.width(), r.height());
    const QPointF centre = r.center();
    QRadialGradient g(centre, s / 2);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.7, kAccentPale);
    g.setColorAt(1.0, kAccentPale.darker(104));
    p.setPen(QPen(QColor(0, 0, 0, 12), s / 160));
    p.setBrush(g);
    p.drawEllipse(centre, s / 2 - 1, s / 2 - 1);
    picturegen::Scene scene = picturegen::Scene::Rest;
    if (name.contains(QStringLiteral("Posture"))) scene = picturegen::Scene::Posture;
    if (name.contains(QStringLiteral("Distance"))) scene = picturegen::Scene::Distance;
    const qreal h = s * 0.46;
    picturegen::drawScene(p, QRectF(centre.x() - s * 0.45, centre.y() - h / 2, s * 0.9, h), scene, c);
}

// A sheet with a folded corner and three lines of text.
void drawDocument(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 15, 18);
    QPainterPath sheet;
    sheet.moveTo(1.5, 1);
    sheet.lineTo(9.5, 1);
    sheet.lineTo(13.5, 5);
    sheet.lineTo(13.5, 17);
    sheet.lineTo(1.5, 17);
    sheet.closeSubpath();
    p.setPen(line(c, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.drawPolyline(QPolygonF({QPointF(9.5, 1), QPointF(9.5, 5), QPointF(13.5, 5)}));
    for (qreal y : {8.0, 11.0, 14.0}) p.drawLine(QPointF(4, y), QPointF(y == 14.0 ? 8.5 : 11, y));
}

// One convertible in a mode, seen from the side with the user to the left: the base (keyboard) and
// the screen around the hinge, the camera a dot on the screen's far edge.
enum class Mode { Laptop, Tent, Stand, Tablet };

void device(QPainter& p, const QRectF& cell, Mode mode) {
    constexpr qreal base = 74, screen = 58;
    const QPen body = line(kInk, 3.5);
    const QColor glass(160, 228, 246);
    const qreal table = cell.bottom() - 10;
    p.setPen(line(QColor(0, 0, 0, 40), 2));
    p.drawLine(QPointF(cell.left() + 24, table + 2), QPointF(cell.right() - 40, table + 2));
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
    const qreal x = cell.center().x() - 20;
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
    case Mode::Tent: {  // both halves stand as a roof
        const QPointF apex(x, table - 50);
        half(QPointF(x + 34, table), apex, false);
        half(QPointF(x - 34, table), apex, true);
        camera(QPointF(x - 30, table - 4));
        break;
    }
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
    const QRectF cells[] = {{4, 2, 178, 84}, {190, 2, 176, 84}, {4, 112, 178, 78}, {190, 112, 176, 78}};
    const Mode modes[] = {Mode::Laptop, Mode::Tent, Mode::Stand, Mode::Tablet};
    const bool supported[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) {
        const QRectF& cell = cells[i];
        p.setPen(Qt::NoPen);
        p.setBrush(supported[i] ? QColor(232, 250, 246) : QColor(255, 241, 232));
        p.drawRoundedRect(cell, 10, 10);
        device(p, cell, modes[i]);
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
    p.drawLine(QPointF(7, 7), QPointF(7, 12));
    p.drawLine(QPointF(7, 12), QPointF(11.5, 12));
    p.drawLine(QPointF(11.5, 12), QPointF(11.5, 16.5));
    p.setPen(line(c, 1.2));
    p.drawLine(QPointF(3.5, 6.5), QPointF(3.5, 16.5));
    p.drawLine(QPointF(14.5, 2), QPointF(14.5, 7));
}

void drawGear(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 20, 20);
    QPainterPath gear;
    const QPointF centre(10, 10);
    constexpr int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = i * M_PI / teeth;
        const qreal a1 = (i + 1) * M_PI / teeth;
        const qreal radius = i % 2 == 0 ? 7.6 : 5.8;
        const QPointF p0 = centre + QPointF(radius * std::cos(a0), radius * std::sin(a0));
        const QPointF p1 = centre + QPointF(radius * std::cos(a1), radius * std::sin(a1));
        if (i == 0) gear.moveTo(p0);
        gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    p.setPen(line(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(gear);
    p.drawEllipse(centre, 2.4, 2.4);
}

// A callout: a white rounded bubble that the text sits on.
void drawBubble(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal radius = std::min(r.height() / 2.4, 16.0);
    p.setPen(QPen(QColor(0, 0, 0, 20), 1));
    p.setBrush(c);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
}

// The dot where a callout's line meets the highlighted thing.
void drawDot(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal s = std::min(r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(r.center(), s / 2 - 0.5, s / 2 - 0.5);
    p.setBrush(c);
    p.drawEllipse(r.center(), s / 4, s / 4);
}

// A callout's line: the whole picture in white.
void drawRule(QPainter& p, const QRectF& r, const QColor& c, const QString&) { p.fillRect(r, c); }

// The cover of a guide before the camera may be used: the page's own colour, mostly opaque.
void drawVeil(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QColor veil = c;
    veil.setAlpha(205);
    p.setPen(Qt::NoPen);
    p.setBrush(veil);
    p.drawRoundedRect(r, 10, 10);
}

void coin(QPainter& p, QPointF centre, qreal radius) {
    QLinearGradient g(centre.x(), centre.y() - radius, centre.x(), centre.y() + radius);
    g.setColorAt(0, QColor(255, 226, 120));
    g.setColorAt(1, kGold);
    p.setPen(line(kGoldDeep, 3));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.setPen(line(kGoldDeep, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.68, radius * 0.68);
    p.setPen(line(Qt::white, 3));
    p.drawArc(QRectF(centre.x() - radius * 0.5, centre.y() - radius * 0.5, radius, radius), 100 * 16, 60 * 16);
}

// The coin game's promise: a coin falling into a bowl.
void drawCoins(QPainter& p, const QRectF& r, const QColor&, const QString&) {
    designSpace(p, r, 117, 169);
    p.setPen(QPen(QColor(255, 196, 46, 120), 2, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(58.5, 62), QPointF(58.5, 98));
    coin(p, QPointF(58.5, 34), 26);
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
    p.drawEllipse(QPointF(46, 110), 12, 5);
    p.drawEllipse(QPointF(70, 109), 12, 5);
}

// The posture figure's disc: guide lines for the head's centre and the shoulders' level.
void drawPostureBackground(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    designSpace(p, r, 362, 362);
    QColor faint = c;
    faint.setAlpha(70);
    p.setPen(QPen(faint, 2, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(181, 30), QPointF(181, 332));
    p.drawLine(QPointF(40, 250), QPointF(322, 250));
    QColor ring = c;
    ring.setAlpha(40);
    p.setPen(QPen(ring, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(181, 181), 120, 120);
    p.drawEllipse(QPointF(181, 181), 60, 60);
}

// The product's name in capitals, as large as the picture's width allows.
void drawName(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const QString name = QStringLiteral("TORVEX SENZO");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    int size = static_cast<int>(r.height() * 0.8);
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
    const QRectF shape = r.adjusted(2, 2, -2, -6);
    const qreal radius = shape.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(125));
    p.drawRoundedRect(shape.translated(0, 4), radius, radius);
    QLinearGradient g(shape.topLeft(), shape.bottomLeft());
    g.setColorAt(0, c.lighter(112));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawRoundedRect(shape, radius, radius);
}

}  // namespace

const std::map<QString, std::pair<PictureStyle, QColor>>& guideStyles() {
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
    };
    return table;
}
