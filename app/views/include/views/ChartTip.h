#pragma once
// Where a chart's tool tip goes: its label is a child of the chart, so it is kept inside the
// chart's width; charts that also keep it inside their height say so.

#include <QPoint>
#include <QSize>

inline QPoint keepTipInside(QPoint at, QSize tip, QSize chart, bool vertically)
{
    if (at.x() < 0) at.setX(0);
    if (at.x() >= chart.width() - tip.width()) at.setX(chart.width() - tip.width());
    if (vertically) {
        if (at.y() < 0) at.setY(0);
        if (at.y() >= chart.height() - tip.height()) at.setY(chart.height() - tip.height());
    }
    return at;
}
