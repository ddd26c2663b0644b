#pragma once
// Where the pages that open beside the main window go: to its right, or, when that passes the
// available width of the window's screen, 115 pixels to the left of its right edge.

#include <QPoint>
#include <QRect>
#include <QSize>

// The user settings page: 20 pixels below the window's top.
QPoint settingsPagePosition(const QRect& window, const QSize& page, int availableWidth);
// The feedback page: its bottom 20 pixels above the window's bottom.
QPoint feedbackPagePosition(const QRect& window, const QSize& page, int availableWidth);
