#pragma once
// Where a chart's tool tip goes: its label is a child of the chart, so it is kept inside the
// chart's width; charts that also keep it inside their height say so.

#include <QPoint>
#include <QRect>
#include <QSize>

// A bar is hovered only strictly inside: its edges do not count.
inline bool strictlyInside(const QRect& bar, QPoint pointer) {
    return bar.x() < pointer.x() && pointer.x() < bar.x() + bar.width() && bar.y() < pointer.y() &&
           pointer.y() < bar.y() + bar.height();
}

// Centred over the bar, 5 pixels above its top.
inline QPoint tipAboveBar(const QRect& bar, QSize tip) {
    return QPoint(static_cast<int>((2 * bar.x() + bar.width() - tip.width()) / 2.0), bar.y() - tip.height() - 5);
}

inline QPoint keepTipInside(QPoint at, QSize tip, QSize chart, bool vertically) {
    if (at.x() < 0) at.setX(0);
    if (at.x() >= chart.width() - tip.width()) at.setX(chart.width() - tip.width());
    if (vertically) {
        if (at.y() < 0) at.setY(0);
        if (at.y() >= chart.height() - tip.height()) at.setY(chart.height() - tip.height());
    }
    return at;
}
