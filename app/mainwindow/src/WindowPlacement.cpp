#include "mainwindow/WindowPlacement.h"

namespace {

constexpr int kInsetPx = 20;
constexpr int kLeftShiftPx = 115;

int besideX(const QRect& window, const QSize& page, int availableWidth)
{
    const int right = window.x() + window.width();
    return availableWidth < right + page.width() ? right - page.width() - kLeftShiftPx : right;
}

}  // namespace

QPoint settingsPagePosition(const QRect& window, const QSize& page, int availableWidth)
{
    return {besideX(window, page, availableWidth), window.y() + kInsetPx};
}

QPoint feedbackPagePosition(const QRect& window, const QSize& page, int availableWidth)
{
    return {besideX(window, page, availableWidth), window.y() + window.height() - page.height() - kInsetPx};
}
