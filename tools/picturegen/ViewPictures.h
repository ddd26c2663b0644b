#pragma once
// Pictures of the status page and the detail pages: the banner, the tiles and their feature
// icons, the adult and child figures, the stars of the child game, the detail pages' background
// and buttons, and the four explanation scenes (gaze, fatigue signs, viewing distance, posture).

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <utility>

using PictureStyle = std::function<void(QPainter&, const QRectF&, const QColor&, const QString&)>;

// Draw in design pixels: the picture's list size may be a multiple of the design size.
void designSpace(QPainter& p, const QRectF& r, qreal width, qreal height);

// Style name -> painter and default colour.
const std::map<QString, std::pair<PictureStyle, QColor>>& viewStyles();
