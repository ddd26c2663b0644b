#pragma once
// The monitors of the X display as RandR lists them, for what must be known before the
// application object exists (the Qt scale factor). No Qt here: Xlib's macros clash with Qt's
// headers.
//
// The root window spans every monitor (two 1920 x 1080 side by side make one 3840 x 1080 screen);
// "the screen's resolution" is the primary monitor's.

#include <functional>
#include <optional>
#include <vector>

namespace platform {

struct MonitorGeometry {
    int x = 0;  // physical pixels, in root-window coordinates
    int y = 0;
    int width = 0;
    int height = 0;
    int widthMm = 0;  // 0 when unknown
    int heightMm = 0;
    bool primary = false;
};

// A rectangle of the desktop in physical pixels, in root-window coordinates.
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What the X server tells of its default screen: the root window, where RandR (1.5 or later)
// answers the active monitors in its order, and the current desktop's work area where a window
// manager sets one (_NET_WORKAREA: the desktop less its panels and docks).
struct XScreenLayout {
    MonitorGeometry root;
    std::optional<std::vector<MonitorGeometry>> monitors;  // none: no RandR
    std::optional<DesktopRect> workArea;                   // none: no window manager set it
};

// The screen of DISPLAY; nothing when DISPLAY is unset or does not open.
std::optional<XScreenLayout> readXScreenLayout();

// Replaces the X server for tests (readXScreenLayout answers from it); an empty function brings
// the X server back.
void setXScreenLayoutForTesting(std::function<std::optional<XScreenLayout>()> source);

// The monitor RandR marks primary, else its first monitor; the root window when RandR is missing
// or lists no monitor.
MonitorGeometry primaryMonitor(const XScreenLayout& layout);

// Index of the monitor that holds a window: the one with the largest part of it, the nearest one
// when none holds any (the earlier one on a tie). A window dragged partly off an outer edge, or
// into a corner no monitor covers, stays with the monitor the user sees it on; its centre may lie
// on none. An empty window counts as its top-left pixel. -1 without monitors.
int holdingMonitorIndex(const std::vector<DesktopRect>& monitors, const DesktopRect& window);

// The monitor of the layout that holds the window (holdingMonitorIndex); the primary monitor when
// RandR lists none.
MonitorGeometry monitorHolding(const XScreenLayout& layout, const DesktopRect& window);

// Where windows may go on a monitor: the monitor cut by the work area; the whole monitor when
// there is no work area or it leaves nothing of the monitor.
DesktopRect freeArea(const MonitorGeometry& monitor, const XScreenLayout& layout);

// primaryMonitor of readXScreenLayout(); nothing without an X display.
std::optional<MonitorGeometry> primaryXMonitor();

}  // namespace platform
