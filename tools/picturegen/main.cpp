// Draws the program's pictures at build time: clean, flat shapes at the sizes the windows need.
//
//   senzo_picturegen <out-dir> <list-file>...
//
// Each list line: "<resource path> <width> <height> <style> [#rrggbb]"; '#' starts a comment line.
// Styles: disc, knob, triangle, panel, check, icon, button, background, arrow, cross, card, clock,
// camera, cameraoff, qr, wordmark, logo, plain; controls: switchon, switchoff, checkbox,
// checkboxon, radio, radioon, question, minimise, back, bell, chevrondown, settingspanel, shadow.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <map>

namespace {

const QColor kAccent(67, 215, 243);
const QColor kInk(94, 94, 94);

using Painter = std::function<void(QPainter&, const QRectF&, const QColor&, const QString&)>;

void drawDisc(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.85, QColor(245, 248, 250));
    g.setColorAt(1.0, c.lighter(170));
    p.setPen(QPen(c.lighter(140), std::max(1.0, r.width() / 60)));
    p.setBrush(g);
    const qreal m = r.width() / 30;
    p.drawEllipse(r.adjusted(m, m, -m, -m));
}

void drawKnob(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal m = r.width() / 8;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(r.adjusted(m, m * 1.4, -m, -m * 0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(r.adjusted(m, m, -m, -m));
    p.setBrush(c);
    const qreal inner = r.width() / 3.2;
    p.drawEllipse(r.adjusted(inner, inner, -inner, -inner));
}

void drawTriangle(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void drawPanel(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal shadow = std::min(r.width(), r.height()) / 12;
    const qreal radius = std::min(r.width(), r.height()) / 5;
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 12));
        p.drawRoundedRect(r.adjusted(shadow - i, shadow - i + 1, -shadow + i, -shadow + i + 1), radius, radius);
    }
    p.setBrush(c);
    p.drawRoundedRect(r.adjusted(shadow, shadow, -shadow, -shadow), radius, radius);
}

void drawCheck(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    QPainterPath tick;
    tick.moveTo(r.left() + r.width() * 0.27, r.top() + r.height() * 0.52);
    tick.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.68);
    tick.lineTo(r.left() + r.width() * 0.74, r.top() + r.height() * 0.36);
    p.setPen(QPen(Qt::white, std::max(1.5, r.width() / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void drawIcon(QPainter& p, const QRectF& r, const QColor& c, const QString& name) {
    const qreal radius = r.width() / 5;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.55)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, name.left(1).toUpper());
}

void drawButton(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal radius = r.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
}

void drawBackground(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, c.lighter(180));
    g.setColorAt(0.15, Qt::white);
    g.setColorAt(1.0, QColor(250, 251, 252));
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void drawArrow(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.2);
    path.lineTo(r.left() + r.width() * 0.65, r.center().y());
    path.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.8);
    p.setPen(QPen(c, std::max(1.5, r.width() / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawCross(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal m = r.width() * 0.28;
    p.setPen(QPen(c, std::max(1.5, r.width() / 10), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft() + QPointF(m, m), r.bottomRight() - QPointF(m, m));
    p.drawLine(r.topRight() + QPointF(-m, m), r.bottomLeft() + QPointF(m, -m));
}


// A white card whose upper half is an illustration band in the colour.
void drawCard(QPainter& p, const QRectF& r, const QColor& c, const QString& name) {
    drawPanel(p, r, Qt::white, name);
    const qreal shadow = std::min(r.width(), r.height()) / 12;
    const QRectF inner = r.adjusted(shadow, shadow, -shadow, -shadow);
    const qreal radius = std::min(r.width(), r.height()) / 5;
    QPainterPath clip;
    clip.addRoundedRect(inner, radius, radius);
    p.save();
    p.setClipPath(clip);
    const QRectF band(inner.left(), inner.top(), inner.width(), inner.height() * 0.5);
    QLinearGradient g(band.topLeft(), band.bottomRight());
    g.setColorAt(0.0, c.lighter(150));
    g.setColorAt(1.0, c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(band);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(band.right() - band.width() * 0.2, band.top() + band.height() * 0.3), band.height() * 0.5, band.height() * 0.5);
    p.drawEllipse(QPointF(band.left() + band.width() * 0.18, band.bottom()), band.height() * 0.35, band.height() * 0.35);
    // A simple figure: head and shoulders in front of a screen.
    const QPointF centre(band.center().x(), band.top() + band.height() * 0.55);
    const qreal unit = band.height() * 0.16;
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(QRectF(centre.x() + unit * 1.6, centre.y() - unit * 1.8, unit * 2.6, unit * 1.9), unit * 0.2, unit * 0.2);
    p.drawEllipse(QPointF(centre.x() - unit * 1.2, centre.y() - unit * 1.1), unit * 0.75, unit * 0.75);
    p.drawRoundedRect(QRectF(centre.x() - unit * 2.4, centre.y() - unit * 0.1, unit * 2.4, unit * 2.2), unit * 0.9, unit * 0.9);
    p.restore();
}

void drawClock(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal d = std::min(r.width(), r.height()) * 0.9;
    const QRectF face(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(QPen(c, d / 18));
    p.setBrush(Qt::white);
    p.drawEllipse(face);
    p.setPen(QPen(kInk, d / 22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(face.center(), face.center() + QPointF(0, -d * 0.32));
    p.drawLine(face.center(), face.center() + QPointF(d * 0.22, d * 0.08));
    p.setPen(QPen(c.darker(120), d / 40, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(face.center());
        p.rotate(i * 30);
        p.drawLine(QPointF(0, -d * 0.42), QPointF(0, -d * 0.37));
        p.restore();
    }
}

void drawCameraGlyph(QPainter& p, const QRectF& r, const QColor& c, bool off) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.lighter(175));
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    const qreal u = r.width() / 10;
    p.setBrush(c);
    p.drawRoundedRect(QRectF(r.left() + u * 2, r.top() + u * 3.4, u * 6, u * 3.8), u * 0.6, u * 0.6);
    p.drawRect(QRectF(r.left() + u * 3.8, r.top() + u * 2.7, u * 2.4, u));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.center().x(), r.top() + u * 5.3), u * 1.3, u * 1.3);
    if (off) {
        p.setPen(QPen(QColor(220, 60, 60), u * 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + u * 2, r.top() + u * 2), QPointF(r.right() - u * 2, r.bottom() - u * 2));
    }
}
void drawCamera(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawCameraGlyph(p, r, c, false); }
void drawCameraOff(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawCameraGlyph(p, r, c, true); }

// A code-like pattern: three finder squares and cells from a fixed pseudo-random sequence.
void drawQr(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    constexpr int n = 25;
    const qreal cell = std::min(r.width(), r.height()) / (n + 2);
    p.fillRect(r, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    unsigned state = 12345u;
    auto finder = [&](int cx, int cy) { return cx < 7 && cy < 7; };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            state = state * 1103515245u + 12345u;
            const bool inFinder = finder(x, y) || finder(n - 1 - x, y) || finder(x, n - 1 - y);
            bool dark = (state >> 16) & 1;
            if (inFinder) {
                const int fx = x < 7 ? x : n - 1 - x;
                const int fy = y < 7 ? y : n - 1 - y;
                const int ring = std::min(std::min(fx, fy), std::min(6 - fx, 6 - fy));
                dark = ring != 1;
            }
            if (dark) p.drawRect(QRectF(r.left() + (x + 1) * cell, r.top() + (y + 1) * cell, cell, cell));
        }
    }
}

void drawWordmark(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.8)));
    font.setLetterSpacing(QFont::AbsoluteSpacing, r.height() * 0.08);
    p.setFont(font);
    p.setPen(c);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TORVEX SENZO"));
}

void drawLogo(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawIcon(p, r, c, QStringLiteral("S")); }

void drawPlain(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(QColor(0, 0, 0, 25), 1));
    p.setBrush(c);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// A switch: a rounded track with the knob at the right (on, in the colour) or the left (off).
void drawSwitch(QPainter& p, const QRectF& r, const QColor& c, bool on) {
    const QRectF track = r.adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = on ? track.right() - 2 - knob : track.left() + 2;
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QRectF(x, track.top() + 2.6, knob, knob));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}
void drawSwitchOn(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawSwitch(p, r, c, true); }
void drawSwitchOff(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawSwitch(p, r, c, false); }

// Check box and radio indicators: an empty outline, or filled in the colour with a tick or a dot.
void drawCheckBox(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), r.width() / 7, r.width() / 7);
}
void drawCheckBoxOn(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.width() / 7, r.width() / 7);
    QPainterPath tick;
    tick.moveTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.52);
    tick.lineTo(r.left() + r.width() * 0.43, r.top() + r.height() * 0.70);
    tick.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.33);
    p.setPen(QPen(Qt::white, std::max(1.5, r.width() / 9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}
void drawRadio(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
}
void drawRadioOn(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal m = r.width() * 0.3;
    p.drawEllipse(r.adjusted(m, m, -m, -m));
}

// A round question mark (help hover).
void drawQuestion(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(c, std::max(1.2, r.width() / 14)));
    p.setBrush(Qt::white);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.62)));
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

// Title-bar buttons: minimise (a bar) and back (an arrow to the left).
void drawMinimise(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(c, std::max(1.5, r.width() / 12), Qt::SolidLine, Qt::RoundCap));
    const qreal y = r.center().y() + r.height() * 0.1;
    p.drawLine(QPointF(r.left() + r.width() * 0.25, y), QPointF(r.right() - r.width() * 0.25, y));
}
void drawBack(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal u = r.height() / 10;
    const QPointF tip(r.left() + r.width() * 0.22, r.center().y());
    p.setPen(QPen(c, std::max(1.5, u * 1.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(tip, QPointF(r.right() - r.width() * 0.22, tip.y()));
    QPainterPath head;
    head.moveTo(tip + QPointF(u * 3.5, -u * 3.5));
    head.lineTo(tip);
    head.lineTo(tip + QPointF(u * 3.5, u * 3.5));
    p.drawPath(head);
}

// A bell: the reminders.
void drawBell(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal w = r.width(), h = r.height();
    QPainterPath bell;
    bell.moveTo(r.left() + w * 0.18, r.top() + h * 0.74);
    bell.cubicTo(r.left() + w * 0.28, r.top() + h * 0.62, r.left() + w * 0.24, r.top() + h * 0.18, r.center().x(), r.top() + h * 0.16);
    bell.cubicTo(r.right() - w * 0.24, r.top() + h * 0.18, r.right() - w * 0.28, r.top() + h * 0.62, r.right() - w * 0.18, r.top() + h * 0.74);
    bell.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(bell);
    p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.84), w * 0.1, h * 0.1);
    p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.13), w * 0.07, h * 0.07);
}

// The arrow of a drop-down list.
void drawChevronDown(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QPainterPath path;
    path.moveTo(r.left() + 1, r.top() + 1);
    path.lineTo(r.center().x(), r.bottom() - 1);
    path.lineTo(r.right() - 1, r.top() + 1);
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A soft shadow for a card laid over the picture, 4 pixels around it.
void drawShadow(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        QColor shade = c;
        shade.setAlpha(4);
        p.setBrush(shade);
        p.drawRoundedRect(r.adjusted(i, i, -i, -i), 10 - i, 10 - i);
    }
}

// The settings page's panel: a white card with a header line and a divider between the switches
// and their options.
void drawSettingsPanel(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(QColor(0, 0, 0, 18), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setPen(QPen(c.lighter(160), 1));
    p.drawLine(QPointF(r.left() + 24, r.top() + 50.5), QPointF(r.right() - 24, r.top() + 50.5));
    p.setPen(QPen(QColor(226, 231, 237), 1));
    p.drawLine(QPointF(r.left() + 315.5, r.top() + 70), QPointF(r.left() + 315.5, r.bottom() - 40));
}

const std::map<QString, std::pair<Painter, QColor>>& styles() {
    static const std::map<QString, std::pair<Painter, QColor>> table = {
        {QStringLiteral("disc"), {drawDisc, kAccent}},
        {QStringLiteral("knob"), {drawKnob, kAccent}},
        {QStringLiteral("triangle"), {drawTriangle, kAccent}},
        {QStringLiteral("panel"), {drawPanel, Qt::white}},
        {QStringLiteral("check"), {drawCheck, QColor(52, 199, 89)}},
        {QStringLiteral("icon"), {drawIcon, kAccent}},
        {QStringLiteral("button"), {drawButton, kAccent}},
        {QStringLiteral("background"), {drawBackground, kAccent}},
        {QStringLiteral("arrow"), {drawArrow, kInk}},
        {QStringLiteral("cross"), {drawCross, kInk}},
        {QStringLiteral("card"), {drawCard, kAccent}},
        {QStringLiteral("clock"), {drawClock, kAccent}},
        {QStringLiteral("camera"), {drawCamera, kAccent}},
        {QStringLiteral("cameraoff"), {drawCameraOff, QColor(150, 150, 150)}},
        {QStringLiteral("qr"), {drawQr, QColor(30, 30, 30)}},
        {QStringLiteral("wordmark"), {drawWordmark, kInk}},
        {QStringLiteral("logo"), {drawLogo, kAccent}},
        {QStringLiteral("plain"), {drawPlain, Qt::white}},
        {QStringLiteral("switchon"), {drawSwitchOn, QColor(0, 180, 214)}},
        {QStringLiteral("switchoff"), {drawSwitchOff, QColor(201, 203, 209)}},
        {QStringLiteral("checkbox"), {drawCheckBox, QColor(160, 163, 170)}},
        {QStringLiteral("checkboxon"), {drawCheckBoxOn, QColor(0, 180, 214)}},
        {QStringLiteral("radio"), {drawRadio, QColor(160, 163, 170)}},
        {QStringLiteral("radioon"), {drawRadioOn, QColor(0, 180, 214)}},
        {QStringLiteral("question"), {drawQuestion, QColor(160, 163, 170)}},
        {QStringLiteral("minimise"), {drawMinimise, kInk}},
        {QStringLiteral("back"), {drawBack, kInk}},
        {QStringLiteral("bell"), {drawBell, QColor(0, 180, 214)}},
        {QStringLiteral("chevrondown"), {drawChevronDown, kInk}},
        {QStringLiteral("settingspanel"), {drawSettingsPanel, kAccent}},
        {QStringLiteral("shadow"), {drawShadow, QColor(40, 60, 90)}},
    };
    return table;
}

bool drawOne(const QString& outDir, const QStringList& fields, QString& error) {
    if (fields.size() < 4) {
        error = QStringLiteral("expected '<path> <width> <height> <style> [#colour]'");
        return false;
    }
    bool okW = false, okH = false;
    const int width = fields[1].toInt(&okW), height = fields[2].toInt(&okH);
    const auto style = styles().find(fields[3]);
    if (!okW || !okH || width <= 0 || height <= 0 || style == styles().end()) {
        error = QStringLiteral("bad size or unknown style");
        return false;
    }
    const QColor colour = fields.size() > 4 ? QColor(fields[4]) : style->second.second;
    if (!colour.isValid()) {
        error = QStringLiteral("bad colour");
        return false;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        style->second.first(p, QRectF(0, 0, width, height), colour, QFileInfo(fields[0]).baseName());
    }
    const QString path = QDir(outDir).filePath(fields[0]);
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG")) {
        error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: senzo_picturegen <out-dir> <list-file>...\n");
        return 2;
    }
    for (int i = 2; i < args.size(); ++i) {
        QFile list(args[i]);
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "picturegen: cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        QTextStream in(&list);
        int lineNo = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            ++lineNo;
            if (line.isEmpty() || line.startsWith('#')) continue;
            QString error;
            if (!drawOne(args[1], line.split(QRegularExpression(QStringLiteral("\\s+"))), error)) {
                std::fprintf(stderr, "%s:%d: %s\n", qPrintable(args[i]), lineNo, qPrintable(error));
                return 1;
            }
        }
    }
    return 0;
}
