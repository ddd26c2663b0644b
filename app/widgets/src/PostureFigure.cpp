/*
 * Draws a posture figure of head, neck and shoulder pictures over the face found in a detection
 * frame. layout maps the first pose box from image pixels into a square drawing space. It mirrors
 * the box horizontally and, for landscape images, keeps it within the central square. It then
 * scales every picture rect by the head's scale. paint takes that Layout and draws the shoulders
 * and neck, turned when the shoulders tilt, then the head turned about its bottom centre; the
 * caller keeps lastHeadTurn between frames so small head turns are damped.
 */
#include "widgets/PostureFigure.h"

#include <QPainter>
#include <cstdlib>

namespace figure {

namespace {

QPixmap picture(const char* name) {
    return QPixmap(QStringLiteral(":/TorvexSenzo/Resources/Img/") + QLatin1String(name));
}

// Rotates about pivot rather than the painter's origin; callers wrap it in save and restore so the
// turn does not leak into later drawing.
void turnAbout(QPainter& painter, QPointF pivot, qreal degrees) {
    painter.translate(pivot);
    painter.rotate(degrees);
    painter.translate(-pivot);
}

}  // namespace

Pictures Pictures::load() {
    return {picture("head.png"),    picture("neck.png"),         picture("neckGood.png"),
            picture("neckBad.png"), picture("shoulderGood.png"), picture("shoulderBad.png")};
}

bool hasFace(const FrameResult& result) {
    return !result.poseBoxes.empty() && result.image.cols > 0 && result.image.rows > 0;
}

std::optional<Layout> layout(const FrameResult& result, const Space& space, const Pictures& pictures) {
    if (!hasFace(result)) return std::nullopt;
    const PoseBox& box = result.poseBoxes.front();
    // The squared box is wider than the face: start at the face's own left edge.
    int faceX = static_cast<int>(box.x);
    // A box taller than the face's width is centred on the face: x 220, height 200, face width 160
    // gives faceX 240.
    if (box.height - box.faceWidth > 0) faceX = static_cast<int>(box.x + (box.height - box.faceWidth) / 2);
    const int faceY = static_cast<int>(box.y);
    const int faceW = static_cast<int>(box.faceWidth);
    const int faceH = static_cast<int>(box.height);
    const int columns = result.image.cols;
    const int rows = result.image.rows;

    // Mirrors the face: with 640 columns, faceX 220 and faceW 200 this is 220; the crop of 80
    // below makes it 140 out of 480.
    int mirroredX = columns - faceX - faceW;
    int across = columns;
    const int crop = (columns - rows) / 2;  // the central square of a landscape picture
    if (crop > 0) {
        mirroredX -= crop;
        across = rows;
    }
    const int left = space.origin.x() + mirroredX * space.size / across;
    const int top = space.origin.y() + faceY * space.size / rows;
    const int headH = faceH * space.size / rows;

    const QSize head = pictures.head.size();
    const QSize neck = pictures.neck.size();
    const QSize neckGood = pictures.neckGood.size();
    const QSize shoulder = pictures.shoulderGood.size();
    // Head height in the space over the head picture's height; every other rect is its picture's
    // size times this scale.
    const float s = static_cast<float>(headH) / static_cast<float>(head.height());
    const int headW = static_cast<int>(static_cast<float>(head.width()) * s);
    const int bottom = top + headH;

    Layout out;
    out.scale = s;
    out.head = QRect(left, top, headW, headH);
    // Centres the neck under the head by the pictures' widths, overlapping the head's bottom by
    // half the neck's height; the integer halving happens before scaling.
    out.neck = QRect(
        static_cast<int>(static_cast<float>(left) + static_cast<float>((head.width() - neck.width() + 3) / 2) * s),
        static_cast<int>(static_cast<float>(bottom) - static_cast<float>(neckGood.height() / 2) * s),
        static_cast<int>(static_cast<float>(neckGood.width()) * s),
        static_cast<int>(static_cast<float>(neckGood.height()) * s));
    // Centres the shoulders on the head, starting a quarter of the neck's height below the head's
    // bottom.
    out.shoulders =
        QRect(static_cast<int>(static_cast<float>(left) - static_cast<float>(shoulder.width() - head.width()) * s / 2),
              static_cast<int>(static_cast<float>(bottom) + static_cast<float>(neck.height() / 4) * s),
              static_cast<int>(static_cast<float>(shoulder.width()) * s),
              static_cast<int>(static_cast<float>(shoulder.height()) * s));
    return out;
}

// A tilt angle of 90 is upright (turn 0); only a change of more than 3 degrees replaces the kept
// turn. With lastTurn 5, angle 97 gives 7 and still returns 5, while angle 99 gives 9 and updates.
int dampedHeadTurn(float headTiltAngle, int& lastTurn) {
    const int turn = static_cast<int>(headTiltAngle - 90);
    if (std::abs(lastTurn - turn) <= 3) return lastTurn;
    lastTurn = turn;
    return turn;
}

void paint(QPainter& painter, const FrameResult& result, const Layout& layout, const Pictures& pictures,
           int& lastHeadTurn, const std::function<void(QPainter&)>& withHead) {
    const QRect& shoulders = layout.shoulders;
    // Class 1 turns by the negated angle and class 2 by the angle itself; the bad pictures are
    // drawn unturned when headTiltClass is -1.
    if (result.shoulderTiltClass == 1 || result.shoulderTiltClass == 2) {
        const float angle = result.shoulderTiltClass == 1 ? -result.shoulderTiltAngle : result.shoulderTiltAngle;
        painter.save();
        if (result.headTiltClass != -1)
            turnAbout(painter, QPointF(shoulders.x() + shoulders.width() / 2, shoulders.y() + shoulders.height() / 10),
                      angle);
        painter.drawPixmap(shoulders, pictures.shoulderBad);
        painter.drawPixmap(layout.neck, pictures.neckBad);
        painter.restore();
    } else {
        painter.drawPixmap(shoulders, pictures.shoulderGood);
        painter.drawPixmap(layout.neck, pictures.neckGood);
    }

    const QRect& head = layout.head;
    painter.save();
    if (result.headTiltClass != -1)
        turnAbout(painter, QPointF(head.x() + head.width() / 2, head.y() + head.height()),
                  dampedHeadTurn(result.headTiltAngle, lastHeadTurn));
    painter.drawPixmap(head, pictures.head);
    // Runs inside the head's turned coordinates, before restore, so whatever it draws turns with
    // the head.
    if (withHead) withHead(painter);
    painter.restore();
}

// A class 1 tilt of either the head or the shoulders wins over a class 2 tilt of the other.
Tilt tiltSide(const FrameResult& result) {
    if (result.headTiltClass == 1 || result.shoulderTiltClass == 1) return Tilt::One;
    if (result.headTiltClass == 2 || result.shoulderTiltClass == 2) return Tilt::Two;
    return Tilt::None;
}

QPixmap halfArrow(bool right) {
    const QPixmap arrow = picture(right ? "rightArrow.png" : "leftArrow.png");
    // Scaling to half the width keeps the aspect ratio, so the height halves too.
    return arrow.scaledToWidth(static_cast<int>(arrow.width() * 0.5), Qt::FastTransformation);
}

QLinearGradient discGradient() {
    QLinearGradient gradient(226, 95, 390, 390);
    gradient.setColorAt(0.5, QColor(100, 222, 210));
    gradient.setColorAt(1.0, QColor(77, 205, 221));
    return gradient;
}

}  // namespace figure
