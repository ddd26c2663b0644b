/*
 * Gathers the screen count, the primary screen's desktop size and physical DPI, and the system SKU
 * read through txAuthGetParam, and hands them to the recommendedDistanceOptions overload that
 * computes the list.
 */
#include "widgets/ScreenDistanceOptions.h"

#include <QGuiApplication>
#include <QScreen>
#include <string>

#include "sysinfo/Sysprobe.h"

ScreenMetrics currentScreenMetrics() {
    ScreenMetrics metrics;
    metrics.screenCount = QGuiApplication::screens().size();
    // Without a primary screen only screenCount is set; the other fields stay as ScreenMetrics
    // initialises them.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        metrics.desktopWidth = desktop.width();
        metrics.desktopHeight = desktop.height();
        metrics.physicalDpiX = screen->physicalDotsPerInchX();
        metrics.physicalDpiY = screen->physicalDotsPerInchY();
    }
    return metrics;
}

QList<int> recommendedDistanceOptions() {
    std::string sku;
    txAuthGetParam("WMICCS_SystemSKUNumber", sku);
    return recommendedDistanceOptions(currentScreenMetrics(), sku);
}
