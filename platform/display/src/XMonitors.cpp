/*
 * Reads the X screen's size, its RandR monitors and the current desktop's work area, and answers
 * geometry questions about that layout. readXScreenLayout uses a source set for testing when one
 * is installed. Otherwise it opens a short-lived Xlib connection and closes it before returning.
 * The remaining public functions are pure: they pick the primary monitor, the monitor that best
 * holds a window rectangle, and the part of a monitor the work area leaves free.
 */
#include "platform/XMonitors.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Empty unless setXScreenLayoutForTesting installed a source; passing an empty function goes back
// to reading from X.
std::function<std::optional<XScreenLayout>()>& layoutSource() {
    static std::function<std::optional<XScreenLayout>()> source;
    return source;
}

// Monitors came with RandR 1.5.
bool hasMonitors(Display* display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) return false;
    if (!XRRQueryVersion(display, &major, &minor)) return false;
    // Example: version 1.4 gives false, while 1.5 and 2.0 give true.
    return major > 1 || (major == 1 && minor >= 5);
}

// The CARDINAL values of a root-window property; empty when it is not set or of another kind.
std::vector<long> cardinals(Display* display, Window root, const char* name) {
    // Looked up only if it exists: an atom never interned means the property cannot be set, so no
    // atom is created.
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    // Reads up to 1024 values. A property of another type or format leaves the list empty.
    if (XGetWindowProperty(display, root, property, 0, 1024, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && data) {
        // Format 32 comes as longs, whatever their size.
        const long* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
}

// _NET_WORKAREA holds x, y, width, height for each desktop; the current desktop's counts.
std::optional<DesktopRect> readWorkArea(Display* display, Window root) {
    const std::vector<long> area = cardinals(display, root, "_NET_WORKAREA");
    const std::vector<long> current = cardinals(display, root, "_NET_CURRENT_DESKTOP");
    // No current-desktop property means desktop 0. Example: desktop 1 needs at least 8 values and
    // takes values 4 to 7.
    const size_t desktop = current.empty() ? 0 : static_cast<size_t>(current.front());
    if (area.size() < (desktop + 1) * 4) return std::nullopt;
    const long* r = area.data() + desktop * 4;
    // A zero or negative size counts as no work area.
    if (r[2] <= 0 || r[3] <= 0) return std::nullopt;
    return DesktopRect{static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]), static_cast<int>(r[3])};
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
    // Without RandR 1.5, monitors stays unset, which callers tell apart from a set but empty list.
    if (hasMonitors(display)) {
        int count = 0;
        // True asks for the active monitors only.
        XRRMonitorInfo* found = XRRGetMonitors(display, RootWindow(display, screen), True, &count);
        std::vector<MonitorGeometry> monitors;
        for (int i = 0; found && i < count; ++i) {
            const XRRMonitorInfo& m = found[i];
            monitors.push_back({m.x, m.y, m.width, m.height, m.mwidth, m.mheight, m.primary != 0});
        }
        if (found) XRRFreeMonitors(found);
        layout.monitors = std::move(monitors);
    }
    layout.workArea = readWorkArea(display, RootWindow(display, screen));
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
    // Falls back to the whole root, then to the monitor flagged primary, then to the first one
    // listed.
    if (!layout.monitors || layout.monitors->empty()) return layout.root;
    for (const MonitorGeometry& m : *layout.monitors)
        if (m.primary) return m;
    return layout.monitors->front();
}

int holdingMonitorIndex(const std::vector<DesktopRect>& monitors, const DesktopRect& window) {
    const long long left = window.x, top = window.y;
    // A zero-size window counts as 1 by 1 so it can still share area. long long keeps the sums and
    // areas of int coordinates from overflowing.
    const long long right = left + std::max(window.width, 1), bottom = top + std::max(window.height, 1);
    int best = -1;
    long long bestShared = 0, bestDistance = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const DesktopRect& m = monitors[i];
        const long long mRight = static_cast<long long>(m.x) + m.width,
                        mBottom = static_cast<long long>(m.y) + m.height;
        const long long sharedWidth =
            std::max(0LL, std::min(right, mRight) - std::max(left, static_cast<long long>(m.x)));
        const long long sharedHeight =
            std::max(0LL, std::min(bottom, mBottom) - std::max(top, static_cast<long long>(m.y)));
        const long long shared = sharedWidth * sharedHeight;
        // The gaps between the window and the monitor along each axis (0 where they overlap).
        const long long dx = std::max({0LL, m.x - right, left - mRight});
        const long long dy = std::max({0LL, m.y - bottom, top - mBottom});
        const long long distance = dx * dx + dy * dy;
        // The most shared area wins; only when none is shared does the smallest squared gap
        // decide, and ties keep the earlier monitor. Example: a window at x 1900, width 100,
        // shares 20 columns with a monitor at 0 of width 1920 and 80 with one at 1920, so the
        // second wins.
        const bool better =
            best < 0 || shared > bestShared || (shared == 0 && bestShared == 0 && distance < bestDistance);
        if (better) {
            best = static_cast<int>(i);
            bestShared = shared;
            bestDistance = distance;
        }
    }
    return best;
}

MonitorGeometry monitorHolding(const XScreenLayout& layout, const DesktopRect& window) {
    if (!layout.monitors || layout.monitors->empty()) return primaryMonitor(layout);
    std::vector<DesktopRect> rects;
    for (const MonitorGeometry& m : *layout.monitors) rects.push_back({m.x, m.y, m.width, m.height});
    // The index is never -1 here, since the list is not empty.
    return (*layout.monitors)[static_cast<size_t>(holdingMonitorIndex(rects, window))];
}

DesktopRect freeArea(const MonitorGeometry& monitor, const XScreenLayout& layout) {
    const DesktopRect whole{monitor.x, monitor.y, monitor.width, monitor.height};
    if (!layout.workArea) return whole;
    const DesktopRect& work = *layout.workArea;
    const int left = std::max(monitor.x, work.x);
    const int top = std::max(monitor.y, work.y);
    const int right = std::min(monitor.x + monitor.width, work.x + work.width);
    const int bottom = std::min(monitor.y + monitor.height, work.y + work.height);
    // Example: monitor {1920,0,1920,1080} with work area {0,0,3840,1040} gives {1920,0,1920,1040}.
    // With no overlap, the whole monitor is returned.
    if (right <= left || bottom <= top) return whole;
    return {left, top, right - left, bottom - top};
}

std::optional<MonitorGeometry> primaryXMonitor() {
    const auto layout = readXScreenLayout();
    if (!layout) return std::nullopt;
    return primaryMonitor(*layout);
}

}  // namespace platform
