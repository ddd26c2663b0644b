#include "guides/RingAndDisc.h"

#include <QLinearGradient>
#include <QPainter>

namespace guides {

void paintRingAndDisc(QPainter& painter, int windowWidth, int discPenWidth) {
    const QColor grey(224, 224, 224);
    painter.setPen(QPen(grey, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse((windowWidth - kRingDiameter) / 2, kRingTop, kRingDiameter, kRingDiameter);

    // The gradient's end points stay put whatever the width; before 0.5 the first colour holds.
    QLinearGradient gradient(226, 95, 390, 390);
    gradient.setColorAt(0.5, QColor(100, 222, 210));
    gradient.setColorAt(1.0, QColor(77, 205, 221));
    painter.setBrush(gradient);
    painter.setPen(QPen(grey, discPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse((windowWidth - kDiscDiameter) / 2, kDiscTop, kDiscDiameter, kDiscDiameter);
}

}  // namespace guides
