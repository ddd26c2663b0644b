// Kept apart from Qt: Xlib's macros (Bool, Status, None, ...) clash with Qt's headers.
#include "program/StartupSteps.h"

#include <X11/Xlib.h>
#include <cstdlib>

namespace startup {
namespace {

// The test seam: one function object kept for the whole process. It stays empty until
// setDesktopMetricsSourceForTesting fills it.
std::function<std::optional<DesktopMetrics>()>& metricsSource() {
    static std::function<std::optional<DesktopMetrics>()> source;
    return source;
}

std::optional<DesktopMetrics> readFromX() {
    const char* display = std::getenv("DISPLAY");
    // Without a DISPLAY value, or with an empty one, no connection is tried.
    if (!display || !*display) return std::nullopt;
    Display* connection = XOpenDisplay(nullptr);
    if (!connection) return std::nullopt;
    const int screen = DefaultScreen(connection);
    DesktopMetrics metrics;
    metrics.width = DisplayWidth(connection, screen);
    metrics.height = DisplayHeight(connection, screen);
    const int widthMm = DisplayWidthMM(connection, screen);
    // Pixels over millimetres gives the DPI: 1920 px on 508 mm gives 1920 * 25.4 / 508 = 96. A
    // server that reports 0 mm leaves the default 96.
    if (widthMm > 0) metrics.logicalDpiX = metrics.width * 25.4 / widthMm;
    XCloseDisplay(connection);
    return metrics;
}

}  // namespace

std::optional<DesktopMetrics> readDesktopMetrics() {
    // A set source wins even when it returns nothing; X is read only without one.
    if (metricsSource()) return metricsSource()();
    return readFromX();
}

void setDesktopMetricsSourceForTesting(std::function<std::optional<DesktopMetrics>()> source) {
    metricsSource() = std::move(source);
}

}  // namespace startup
