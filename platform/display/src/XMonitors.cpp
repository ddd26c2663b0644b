#include "platform/XMonitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <cstdlib>

namespace platform {
namespace {

std::function<std::optional<XScreenLayout>()>& layoutSource() {
    static std::function<std::optional<XScreenLayout>()> source;
    return source;
}

// Monitors came with RandR 1.5.
bool hasMonitors(Display* display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) return false;
    if (!XRRQueryVersion(display, &major, &minor)) return false;
    return major > 1 || (major == 1 && minor >= 5);
}

std::optional<XScreenLayout> readFromX() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return std::nullopt;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    const int screen = DefaultScreen(display);
    XScreenLayout layout;
    layout.root.width = DisplayWidth(display, screen);
    layout.root.height = DisplayHeight(display, screen);
    layout.root.widthMm = DisplayWidthMM(display, screen);
    layout.root.heightMm = DisplayHeightMM(display, screen);
    if (hasMonitors(display)) {
        int count = 0;
        XRRMonitorInfo* found = XRRGetMonitors(display, RootWindow(display, screen), True, &count);
        std::vector<MonitorGeometry> monitors;
        for (int i = 0; found && i < count; ++i) {
            const XRRMonitorInfo& m = found[i];
            monitors.push_back({m.x, m.y, m.width, m.height, m.mwidth, m.mheight, m.primary != 0});
        }
        if (found) XRRFreeMonitors(found);
        layout.monitors = std::move(monitors);
    }
    XCloseDisplay(display);
    return layout;
}

}  // namespace

std::optional<XScreenLayout> readXScreenLayout() {
    if (layoutSource()) return layoutSource()();
    return readFromX();
}

void setXScreenLayoutForTesting(std::function<std::optional<XScreenLayout>()> source) {
    layoutSource() = std::move(source);
}

MonitorGeometry primaryMonitor(const XScreenLayout& layout) {
    if (!layout.monitors || layout.monitors->empty()) return layout.root;
    for (const MonitorGeometry& m : *layout.monitors)
        if (m.primary) return m;
    return layout.monitors->front();
}

std::optional<MonitorGeometry> primaryXMonitor() {
    const auto layout = readXScreenLayout();
    if (!layout) return std::nullopt;
    return primaryMonitor(*layout);
}

}  // namespace platform
