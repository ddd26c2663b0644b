#pragma once
// The reminder illustrations: one scene per subject, all in one style (white shapes with a dark
// ink outline of one line weight, green and orange marks for right and wrong), drawn as vectors
// into any rectangle. The scene is laid out in units of a tenth of the rectangle's height.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace picturegen {

enum class Scene { Distance, Posture, Attention, Fatigue, Rest };

// Draws the scene centred in the area; accent tints the screens and the cup.
void drawScene(QPainter& p, const QRectF& area, Scene scene, const QColor& accent);

// The notices' camera on a light disc (struck through when off), a camera in a dark room, and a
// camera whose lens is covered.
void drawCameraIcon(QPainter& p, const QRectF& r, const QColor& accent, bool off);
void drawDarkRoomIcon(QPainter& p, const QRectF& r, const QColor& accent);
void drawCoveredLensIcon(QPainter& p, const QRectF& r, const QColor& accent);

// The power notices' battery on a light disc: running low on battery, or charging (a bolt).
void drawBatteryIcon(QPainter& p, const QRectF& r, const QColor& accent, bool charging);

}  // namespace picturegen
