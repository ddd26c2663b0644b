/*
 * Puts the settings and feedback pages at the main window's right edge, or pulled left over it
 * when they would cross the work area's right side, then keeps them inside the area.
 */
#include "mainwindow/WindowPlacement.h"

#include "widgets/PopupHelpers.h"

namespace {

constexpr int kInsetPx = 20;
constexpr int kLeftShiftPx = 115;

int besideX(const QRect& window, const QSize& page, const QRect& available) {
    const int right = window.x() + window.width();
    // Window right edge 1400, page 600 wide, area ending at 1920: 2000 passes 1920, so x is 1400 -
    // 600 - 115 = 685.
    return available.x() + available.width() < right + page.width() ? right - page.width() - kLeftShiftPx : right;
}

}  // namespace

QPoint settingsPagePosition(const QRect& window, const QSize& page, const QRect& available) {
    const QPoint at(besideX(window, page, available), window.y() + kInsetPx);
    return keepInsideArea(QRect(at, page), available);
}

QPoint feedbackPagePosition(const QRect& window, const QSize& page, const QRect& available) {
    const QPoint at(besideX(window, page, available), window.y() + window.height() - page.height() - kInsetPx);
    return keepInsideArea(QRect(at, page), available);
}
