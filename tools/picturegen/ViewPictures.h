#pragma once
// Pictures of the status page and the detail pages: the banner, the tiles and their feature
// icons, the adult and child figures, the stars of the child game, the detail pages' background
// and buttons, the four explanation scenes (gaze, fatigue signs, viewing distance, posture), and
// the positioning guide's circle and checklist icons.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <utility>

using PictureStyle = std::function<void(QPainter&, const QRectF&, const QColor&, const QString&)>;

// Style name -> painter and default colour.
const std::map<QString, std::pair<PictureStyle, QColor>>& viewStyles();

namespace picturegen {

// A five-pointed star's outline, pointing up.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner);
// A gold star with a darker outline.
void star(QPainter& p, QPointF centre, qreal outer);
// A head seen from the front (hair, face, eyes, smile) around its centre; a child's has pigtails.
void frontHead(QPainter& p, QPointF c, qreal r, bool child);

}  // namespace picturegen

// A full-size window's white card in the 884 x 582 design space: a soft shadow, rounded corners
// and a pale band of the given height fading down from the top. The painter is left clipped to
// the card.
void drawWindowCard(QPainter& p, qreal bandHeight);
