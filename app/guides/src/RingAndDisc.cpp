/*
 * Paints the guide's grey outline ring and, inside it, the gradient-filled disc, each centred
 * horizontally in the given width.
 */
#include "guides/RingAndDisc.h"

#include <QPainter>

#include "widgets/PostureFigure.h"

namespace guides {

void paintRingAndDisc(QPainter& painter, int windowWidth, int discPenWidth) {
    const QColor grey(224, 224, 224);
    painter.setPen(QPen(grey, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // Centred by offsetting half the spare width: a width of 400 and a diameter of 300 put the
    // left edge at 50.
    painter.drawEllipse((windowWidth - kRingDiameter) / 2, kRingTop, kRingDiameter, kRingDiameter);

    painter.setBrush(figure::discGradient());
    painter.setPen(QPen(grey, discPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse((windowWidth - kDiscDiameter) / 2, kDiscTop, kDiscDiameter, kDiscDiameter);
}

}  // namespace guides
