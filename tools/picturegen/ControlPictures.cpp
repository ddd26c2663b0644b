/*
 * Draws the small control pictures: a switch on and off, check boxes and radio buttons, a clock
 * face, a bell, a drop-down arrow, a card shadow and the settings panel. Each drawing function
 * fits the PictureStyle shape of painter, target rectangle, colour and text, and every one here
 * ignores the text. controlStyles pairs each lowercase name with its drawing function and the
 * colour it is drawn in. All sizes are taken from the rectangle passed in, except the settings
 * panel's fixed offsets.
 */
#include "ControlPictures.h"

#include <QPainterPath>
#include <algorithm>

namespace {

// The accent colour is used for the on states and for the bell and clock, the grey for empty
// outlines, and the ink for the arrow.
const QColor kControlAccent(0, 180, 214);
const QColor kControlGrey(160, 163, 170);
const QColor kControlInk(94, 94, 94);

// A switch: a rounded track with the knob at the right (on, in the colour) or the left (off).
void drawSwitch(QPainter& p, const QRectF& r, const QColor& c, bool on) {
    // Halving the height as the corner radius makes the track's ends fully round; a 40x24
    // rectangle gives a 38x22 track with radius 11.
    const QRectF track = r.adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(track, radius, radius);
    // The knob's diameter leaves 2 pixels above and below it, and x keeps the same 2 pixels from
    // the end it sits at.
    const qreal knob = track.height() - 4;
    const qreal x = on ? track.right() - 2 - knob : track.left() + 2;
    // A faint ellipse 0.6 pixels lower is painted first, so the white knob painted over it keeps a
    // thin shadow at its bottom edge.
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QRectF(x, track.top() + 2.6, knob, knob));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}
// These wrappers give drawSwitch the four-argument shape the table needs, ignoring the text.
void drawSwitchOn(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawSwitch(p, r, c, true); }
void drawSwitchOff(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawSwitch(p, r, c, false); }

// Check box and radio indicators: an empty outline, or filled in the colour with a tick or a dot.
void drawCheckBox(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::white);
    // The 1.5 inset keeps the 1.2-pixel pen inside r; the corner radius is a seventh of the width.
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), r.width() / 7, r.width() / 7);
}
void drawCheckBoxOn(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.width() / 7, r.width() / 7);
    QPainterPath tick;
    // The tick's three points are fractions of the box, so it scales with r; in a 21-pixel box it
    // starts at (5.25, 10.92) from the corner.
    tick.moveTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.52);
    tick.lineTo(r.left() + r.width() * 0.43, r.top() + r.height() * 0.70);
    tick.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.33);
    // The stroke is a ninth of the width but never thinner than 1.5 pixels.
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
    // Insetting 30% on each side leaves a dot whose width is 40% of the box.
    const qreal m = r.width() * 0.3;
    p.drawEllipse(r.adjusted(m, m, -m, -m));
}

// A clock face: the break reminder.
void drawClockFace(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    // Sizing from the shorter side keeps the face a circle, 84% of that side and centred, even in
    // a rectangle that is not square.
    const qreal d = std::min(r.width(), r.height());
    const QRectF face(r.center().x() - d * 0.42, r.center().y() - d * 0.42, d * 0.84, d * 0.84);
    p.setPen(QPen(c, std::max(1.2, d / 12)));
    p.setBrush(Qt::white);
    p.drawEllipse(face);
    p.setPen(QPen(c, std::max(1.2, d / 12), Qt::SolidLine, Qt::RoundCap));
    // One hand points straight up, and the shorter one points to the right and a little down.
    p.drawLine(face.center(), face.center() + QPointF(0, -d * 0.26));
    p.drawLine(face.center(), face.center() + QPointF(d * 0.18, d * 0.06));
}

// A bell: the reminders.
void drawBell(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal w = r.width(), h = r.height();
    QPainterPath bell;
    // The outline runs from the lower left up to the top centre and down to the lower right, and
    // closeSubpath draws the flat rim between them.
    bell.moveTo(r.left() + w * 0.18, r.top() + h * 0.74);
    bell.cubicTo(r.left() + w * 0.28, r.top() + h * 0.62, r.left() + w * 0.24, r.top() + h * 0.18, r.center().x(),
                 r.top() + h * 0.16);
    bell.cubicTo(r.right() - w * 0.24, r.top() + h * 0.18, r.right() - w * 0.28, r.top() + h * 0.62,
                 r.right() - w * 0.18, r.top() + h * 0.74);
    bell.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(bell);
    // The clapper sits below the rim and the small knob at the top.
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
    // Four nested rounded rectangles, each only faintly opaque, overlap more towards the middle,
    // so the shade darkens inward over 4 pixels; the radius shrinks with the inset so the corners
    // stay concentric.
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
    // The half-pixel inset puts the 1-pixel border on whole pixels so it stays sharp.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setPen(QPen(c.lighter(160), 1));
    // The header line and the divider sit at fixed offsets, so the panel only lines up when drawn
    // at the size these offsets expect.
    p.drawLine(QPointF(r.left() + 24, r.top() + 50.5), QPointF(r.right() - 24, r.top() + 50.5));
    p.setPen(QPen(QColor(226, 231, 237), 1));
    p.drawLine(QPointF(r.left() + 315.5, r.top() + 70), QPointF(r.left() + 315.5, r.bottom() - 40));
}

}  // namespace

const std::map<QString, std::pair<PictureStyle, QColor>>& controlStyles() {
    // Built once on the first call and returned by reference; a name missing from the table has no
    // style here.
    static const std::map<QString, std::pair<PictureStyle, QColor>> table = {
        {QStringLiteral("switchon"), {drawSwitchOn, kControlAccent}},
        {QStringLiteral("switchoff"), {drawSwitchOff, QColor(201, 203, 209)}},
        {QStringLiteral("checkbox"), {drawCheckBox, kControlGrey}},
        {QStringLiteral("checkboxon"), {drawCheckBoxOn, kControlAccent}},
        {QStringLiteral("radio"), {drawRadio, kControlGrey}},
        {QStringLiteral("radioon"), {drawRadioOn, kControlAccent}},
        {QStringLiteral("bell"), {drawBell, kControlAccent}},
        {QStringLiteral("clockface"), {drawClockFace, kControlAccent}},
        {QStringLiteral("chevrondown"), {drawChevronDown, kControlInk}},
        {QStringLiteral("settingspanel"), {drawSettingsPanel, QColor(67, 215, 243)}},
        {QStringLiteral("shadow"), {drawShadow, QColor(40, 60, 90)}},
    };
    return table;
}
