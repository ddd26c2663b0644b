#pragma once
// Where the pages that open beside the main window go: to its right, or, when that passes the
// right edge of the available area of the window's screen, 115 pixels to the left of its right
// edge; either way wholly inside that area (a window dragged near an edge moves the page in).

#include <QPoint>
#include <QRect>
#include <QSize>

// The user settings page: 20 pixels below the window's top.
QPoint settingsPagePosition(const QRect& window, const QSize& page, const QRect& available);
// The feedback page: its bottom 20 pixels above the window's bottom.
QPoint feedbackPagePosition(const QRect& window, const QSize& page, const QRect& available);
