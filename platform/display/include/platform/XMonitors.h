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

// What the X server tells of its default screen: the root window and, where RandR (1.5 or later)
// answers, the active monitors in its order.
struct XScreenLayout {
    MonitorGeometry root;
    std::optional<std::vector<MonitorGeometry>> monitors;  // none: no RandR
};

// The screen of DISPLAY; nothing when DISPLAY is unset or does not open.
std::optional<XScreenLayout> readXScreenLayout();

// Replaces the X server for tests (readXScreenLayout answers from it); an empty function brings
// the X server back.
void setXScreenLayoutForTesting(std::function<std::optional<XScreenLayout>()> source);

// The monitor RandR marks primary, else its first monitor; the root window when RandR is missing
// or lists no monitor.
MonitorGeometry primaryMonitor(const XScreenLayout& layout);

// primaryMonitor of readXScreenLayout(); nothing without an X display.
std::optional<MonitorGeometry> primaryXMonitor();

}  // namespace platform
