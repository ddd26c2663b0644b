// Draws the program's pictures at build time: clean, flat shapes at the sizes the windows need.
//
//   senzo_picturegen <out-dir> <list-file>...
//
// Each list line: "<resource path> <width> <height> <style> [#rrggbb]"; '#' starts a comment line;
// a path with blanks is written in double quotes.
// Styles: disc, knob, triangle, panel, check, icon, button, background, arrow, cross, card (a
// card with a colour band), distance, posture, attention, fatigue, rest (the card with that
// subject's scene), restscene (the rest scene alone), darkroom, coveredlens, camera, cameraoff,
// unplugged, plugged (the power notices' battery),
// qr, wordmark, logo, plain, reportcard, reportband, reporttips, those of the status and detail
// pages (ViewPictures.cpp), those of the settings windows' controls (ControlPictures.cpp), those of
// the report area's page row (ReportPictures.cpp), those of the first-run windows and guides
// (GuidePictures.cpp) and those of the tray panel, the health report notice and the main window's
// buttons (MainWindowPictures.cpp).
// A path ending in ".gif" names an animated picture (styles: spinner): its frames are written as
// "<path>.frames/frame-NN.png" on white, and the build joins them into the GIF (Qt writes none),
// the white made transparent.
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
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "Illustrations.h"
#include "ControlPictures.h"
#include "MainWindowPictures.h"
#include "ReportPictures.h"
#include "GuidePictures.h"
#include "ViewPictures.h"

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

// A white card (small shadow margin, so that the forms' texts stay on it) whose upper part is a
// band in the colour; the band holds the subject's scene, if any.
constexpr qreal kCardMargin = 4;

void drawCardWith(QPainter& p, const QRectF& r, const QColor& c, const std::function<void(const QRectF&)>& scene) {
    const QRectF inner = r.adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);
    const bool window = r.height() >= 250;  // a reminder window, else a picture card
    const qreal radius = window ? 16 : 12;
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawRoundedRect(inner.adjusted(-i, -i + 1, i, i + 1), radius + i, radius + i);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(inner, radius, radius);
    QPainterPath clip;
    clip.addRoundedRect(inner, radius, radius);
    p.save();
    p.setClipPath(clip);
    const QRectF band(inner.left(), inner.top(), inner.width(), inner.height() * (window ? 0.5 : 0.68));
    QLinearGradient g(band.topLeft(), band.bottomRight());
    g.setColorAt(0.0, c.lighter(145));
    g.setColorAt(1.0, c);
    p.setBrush(g);
    p.drawRect(band);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(QPointF(band.right() - band.width() * 0.12, band.top() + band.height() * 0.15), band.height() * 0.55,
                  band.height() * 0.55);
    p.restore();
    if (scene)
        scene(band.adjusted(band.height() * 0.1, band.height() * 0.1, -band.height() * 0.1, -band.height() * 0.08));
}

void drawCard(QPainter& p, const QRectF& r, const QColor& c, const QString&) { drawCardWith(p, r, c, {}); }

Painter sceneCard(picturegen::Scene scene) {
    return [scene](QPainter& p, const QRectF& r, const QColor& c, const QString&) {
        drawCardWith(p, r, c, [&](const QRectF& area) {
            // The rest card carries the lock countdown on its right.
            const QRectF room = scene == picturegen::Scene::Rest
                                    ? QRectF(area.left(), area.top(), area.width() * 0.6, area.height())
                                    : area;
            picturegen::drawScene(p, room, scene, c);
        });
    };
}

// The rest scene alone on a transparent picture (the rest reminder lays it over its card band).
void drawRestScene(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    picturegen::drawScene(p, r.adjusted(2, 4, -2, -4), picturegen::Scene::Rest, c);
}

void drawDarkRoom(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    picturegen::drawDarkRoomIcon(p, r, c);
}
void drawCoveredLens(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    picturegen::drawCoveredLensIcon(p, r, c);
}

void drawUnplugged(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    picturegen::drawBatteryIcon(p, r, c, false);
}
void drawPlugged(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    picturegen::drawBatteryIcon(p, r, c, true);
}

void drawCamera(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    picturegen::drawCameraIcon(p, r, c, false);
}
void drawCameraOff(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    picturegen::drawCameraIcon(p, r, c, true);
}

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

// The report pages' white card, 10 px in from the sides and 4 px from the top, with a soft shadow.
void drawReportCard(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const QRectF card = r.adjusted(10.5, 4.5, -11.5, -17.5);
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 6));
        p.drawRoundedRect(card.adjusted(-i * 0.5, 0, i * 0.5, i * 1.5), 5 + i, 5 + i);
    }
    p.setPen(QPen(QColor(0, 0, 0, 15), 1));
    p.setBrush(c);
    p.drawRoundedRect(card, 5, 5);
}

// The day report's header: a light tint of the colour fading to white towards the bottom right,
// soft circles behind the illustration, a hairline under it.
void drawReportBand(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    QPainterPath shape;
    shape.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.save();
    p.setClipPath(shape);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, c.lighter(185));
    g.setColorAt(0.7, QColor(250, 253, 254));
    g.setColorAt(1.0, Qt::white);
    p.fillRect(r, g);
    QColor soft = c;
    soft.setAlpha(22);
    p.setPen(Qt::NoPen);
    p.setBrush(soft);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.12, r.top() + r.height() * 0.18), r.height() * 0.55,
                  r.height() * 0.55);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.42, r.bottom() + r.height() * 0.05), r.height() * 0.3,
                  r.height() * 0.3);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 14), 1));
    p.drawLine(QPointF(r.left() + 30, r.bottom() - 0.5), QPointF(r.right() - 30, r.bottom() - 0.5));
}

// The four things a day report grades, as small glyphs in white on a coloured disc.
enum class ReportGlyph { Distance, Posture, Fatigue, Attention };

void drawReportGlyph(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, ReportGlyph glyph) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    const qreal u = radius / 6;
    const QPen line(Qt::white, std::max(1.5, u * 1.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case ReportGlyph::Distance:  // a face, a screen and the gap between them
        p.setBrush(Qt::white);
        p.drawEllipse(centre + QPointF(-u * 2.6, 0), u * 1.2, u * 1.2);
        p.setBrush(Qt::NoBrush);
        p.drawLine(centre + QPointF(u * 2.6, -u * 2.4), centre + QPointF(u * 2.6, u * 2.4));
        p.drawLine(centre + QPointF(-u * 1.0, u * 0.0), centre + QPointF(u * 1.4, u * 0.0));
        break;
    case ReportGlyph::Posture: {  // sitting upright: head over a straight back, thigh and shin
        p.setBrush(Qt::white);
        p.drawEllipse(centre + QPointF(-u * 1.0, -u * 2.9), u * 1.1, u * 1.1);
        p.setBrush(Qt::NoBrush);
        QPainterPath body;
        body.moveTo(centre + QPointF(-u * 1.0, -u * 1.4));
        body.lineTo(centre + QPointF(-u * 1.0, u * 1.0));
        body.lineTo(centre + QPointF(u * 1.8, u * 1.0));
        body.lineTo(centre + QPointF(u * 1.8, u * 3.3));
        p.drawPath(body);
        break;
    }
    case ReportGlyph::Fatigue: {  // an eye
        QPainterPath eye;
        eye.moveTo(centre + QPointF(-u * 3.2, 0));
        eye.quadTo(centre + QPointF(0, -u * 3.4), centre + QPointF(u * 3.2, 0));
        eye.quadTo(centre + QPointF(0, u * 3.4), centre + QPointF(-u * 3.2, 0));
        p.drawPath(eye);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, u * 0.9, u * 0.9);
        break;
    }
    case ReportGlyph::Attention:  // a target: the gaze on the work
        p.drawEllipse(centre, u * 3.0, u * 3.0);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, u * 1.0, u * 1.0);
        break;
    }
}

// The day report's illustration: a report sheet grading distance, posture, fatigue and attention,
// with the day's use time on a clock and a pie of the levels beside it. The left part stays empty:
// the summary text runs over it.
void drawReportTips(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    const qreal s = std::min(r.width() / 319.0, r.height() / 213.0);
    p.save();
    p.translate(r.topLeft());
    p.scale(s, s);
    const QColor ink(94, 94, 94);
    const qreal stroke = 2.0;

    // Sheet and clip.
    const QRectF sheet(96, 28, 142, 172);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 18));
    p.drawRoundedRect(sheet.translated(2, 3), 10, 10);
    p.setPen(QPen(c.darker(115), stroke));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(sheet.center().x() - 26, sheet.top() - 8, 52, 16), 6, 6);
    p.setPen(QPen(QColor(0, 0, 0, 40), stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(sheet.left() + 18, sheet.top() + 26), QPointF(sheet.left() + 80, sheet.top() + 26));

    // One row per graded feature: glyph, then a bar filled to the grade.
    const struct {
        ReportGlyph glyph;
        QColor colour;
        qreal filled;
    } rows[] = {
        {ReportGlyph::Distance, QColor(76, 201, 160), 0.85},
        {ReportGlyph::Posture, QColor(125, 156, 242), 0.6},
        {ReportGlyph::Fatigue, QColor(245, 162, 93), 0.4},
        {ReportGlyph::Attention, QColor(67, 215, 243), 0.75},
    };
    qreal y = sheet.top() + 48;
    for (const auto& row : rows) {
        drawReportGlyph(p, QPointF(sheet.left() + 26, y), 13, row.colour, row.glyph);
        const QLineF track(sheet.left() + 48, y, sheet.right() - 18, y);
        p.setPen(QPen(QColor(0, 0, 0, 22), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(track);
        p.setPen(QPen(row.colour, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QLineF(track.p1(), track.pointAt(row.filled)));
        y += 35;
    }

    // The use time: a clock overlapping the sheet's top right corner.
    const QPointF clock(250, 52);
    p.setPen(QPen(c.darker(115), stroke));
    p.setBrush(Qt::white);
    p.drawEllipse(clock, 24, 24);
    p.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(clock, clock + QPointF(0, -14));
    p.drawLine(clock, clock + QPointF(10, 5));
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(clock, 2.2, 2.2);

    // The levels of the period reports, as a small pie.
    const QRectF pie(236, 130, 56, 56);
    p.setPen(QPen(Qt::white, stroke));
    const struct {
        QColor colour;
        int start, span;
    } slices[] = {{QColor(0, 248, 174), 90, 200}, {QColor(93, 213, 237), 290, 100}, {QColor(255, 130, 50), 390, 60}};
    for (const auto& slice : slices) {
        p.setBrush(slice.colour);
        p.drawPie(pie, slice.start * 16, slice.span * 16);
    }
    p.restore();
}

void drawPlain(QPainter& p, const QRectF& r, const QColor& c, const QString&) {
    p.setPen(QPen(QColor(0, 0, 0, 25), 1));
    p.setBrush(c);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Twelve dots on a ring, the brightest one stepping round with the phase (0..1), and in the middle
// an arrow into a tray: something is being downloaded.
void drawSpinner(QPainter& p, const QRectF& r, const QColor& c, double phase) {
    constexpr int kDots = 12;
    const QPointF centre = r.center();
    const qreal ring = std::min(r.width(), r.height()) * 0.38;
    const qreal dot = std::min(r.width(), r.height()) * 0.055;
    const int head = static_cast<int>(phase * kDots) % kDots;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kDots; ++i) {
        const int behind = (head - i + kDots) % kDots;  // 0 for the head, growing along the tail
        QColor colour = c;
        colour.setAlphaF(std::max(0.18, 1.0 - behind * 0.12));
        const qreal angle = (i * 360.0 / kDots - 90.0) * 3.14159265358979 / 180.0;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * ring;
        p.setBrush(colour);
        p.drawEllipse(at, dot * (behind == 0 ? 1.25 : 1.0), dot * (behind == 0 ? 1.25 : 1.0));
    }
    const qreal unit = ring / 2.6;
    p.setPen(QPen(c, std::max(1.5, unit / 3.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(centre + QPointF(0, -unit * 1.05), centre + QPointF(0, unit * 0.45));
    QPainterPath arrowHead;
    arrowHead.moveTo(centre + QPointF(-unit * 0.55, -unit * 0.05));
    arrowHead.lineTo(centre + QPointF(0, unit * 0.5));
    arrowHead.lineTo(centre + QPointF(unit * 0.55, -unit * 0.05));
    p.drawPath(arrowHead);
    QPainterPath tray;
    tray.moveTo(centre + QPointF(-unit * 0.95, unit * 0.55));
    tray.lineTo(centre + QPointF(-unit * 0.95, unit * 1.0));
    tray.lineTo(centre + QPointF(unit * 0.95, unit * 1.0));
    tray.lineTo(centre + QPointF(unit * 0.95, unit * 0.55));
    p.drawPath(tray);
}

using FramePainter = std::function<void(QPainter&, const QRectF&, const QColor&, double)>;
constexpr int kAnimationFrames = 12;

const std::map<QString, std::pair<FramePainter, QColor>>& animatedStyles() {
    static const std::map<QString, std::pair<FramePainter, QColor>> table = {
        {QStringLiteral("spinner"), {drawSpinner, kAccent}},
    };
    return table;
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
        {QStringLiteral("distance"), {sceneCard(picturegen::Scene::Distance), kAccent}},
        {QStringLiteral("posture"), {sceneCard(picturegen::Scene::Posture), kAccent}},
        {QStringLiteral("attention"), {sceneCard(picturegen::Scene::Attention), kAccent}},
        {QStringLiteral("fatigue"), {sceneCard(picturegen::Scene::Fatigue), kAccent}},
        {QStringLiteral("rest"), {sceneCard(picturegen::Scene::Rest), kAccent}},
        {QStringLiteral("restscene"), {drawRestScene, kAccent}},
        {QStringLiteral("darkroom"), {drawDarkRoom, kAccent}},
        {QStringLiteral("coveredlens"), {drawCoveredLens, kAccent}},
        {QStringLiteral("camera"), {drawCamera, kAccent}},
        {QStringLiteral("unplugged"), {drawUnplugged, kAccent}},
        {QStringLiteral("plugged"), {drawPlugged, kAccent}},
        {QStringLiteral("cameraoff"), {drawCameraOff, QColor(150, 150, 150)}},
        {QStringLiteral("qr"), {drawQr, QColor(30, 30, 30)}},
        {QStringLiteral("wordmark"), {drawWordmark, kInk}},
        {QStringLiteral("logo"), {drawLogo, kAccent}},
        {QStringLiteral("plain"), {drawPlain, Qt::white}},
        {QStringLiteral("reportcard"), {drawReportCard, Qt::white}},
        {QStringLiteral("reportband"), {drawReportBand, kAccent}},
        {QStringLiteral("reporttips"), {drawReportTips, kAccent}},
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
    const bool animated = fields[0].endsWith(QLatin1String(".gif"));
    const auto& table = styles().count(fields[3])             ? styles()
                        : controlStyles().count(fields[3])    ? controlStyles()
                        : mainWindowStyles().count(fields[3]) ? mainWindowStyles()
                        : reportAreaStyles().count(fields[3]) ? reportAreaStyles()
                        : guideStyles().count(fields[3])      ? guideStyles()
                                                              : viewStyles();
    const auto still = table.find(fields[3]);
    const auto moving = animatedStyles().find(fields[3]);
    if (!okW || !okH || width <= 0 || height <= 0 ||
        (animated ? moving == animatedStyles().end() : still == table.end())) {
        error = QStringLiteral("bad size or unknown style");
        return false;
    }
    const QColor colour =
        fields.size() > 4 ? QColor(fields[4]) : (animated ? moving->second.second : still->second.second);
    if (!colour.isValid()) {
        error = QStringLiteral("bad colour");
        return false;
    }
    const QString path = QDir(outDir).filePath(fields[0]);
    const int frames = animated ? kAnimationFrames : 1;
    for (int frame = 0; frame < frames; ++frame) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(animated ? QColor(Qt::white) : QColor(Qt::transparent));  // a GIF has no soft edges
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            const QRectF area(0, 0, width, height);
            if (animated) {
                moving->second.first(p, area, colour, static_cast<double>(frame) / frames);
            } else {
                still->second.first(p, area, colour, QFileInfo(fields[0]).baseName());
            }
        }
        const QString target =
            animated ? QStringLiteral("%1.frames/frame-%2.png").arg(path).arg(frame, 2, 10, QLatin1Char('0')) : path;
        QDir().mkpath(QFileInfo(target).path());
        if (!image.save(target, "PNG")) {
            error = QStringLiteral("cannot write ") + target;
            return false;
        }
    }
    return true;
}

// The fields of a list line; a path with blanks is written in double quotes.
QStringList splitFields(const QString& line) {
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    if (!line.startsWith(QLatin1Char('"'))) return line.split(blanks);
    const int end = line.indexOf(QLatin1Char('"'), 1);
    if (end < 0) return {};
    QStringList fields{line.mid(1, end - 1)};
    fields += line.mid(end + 1).trimmed().split(blanks);
    return fields;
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
            if (!drawOne(args[1], splitFields(line), error)) {
                std::fprintf(stderr, "%s:%d: %s\n", qPrintable(args[i]), lineNo, qPrintable(error));
                return 1;
            }
        }
    }
    return 0;
}
