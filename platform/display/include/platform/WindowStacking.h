#pragma once
// Where a window that stands outside the window manager's stacking (an override-redirect window,
// which the window manager neither raises nor lowers) goes among the X display's top-level windows:
// above other programs' windows that overlap it, fullscreen ones included, but under the program's
// own windows that stand over it, and under a screen locker or screen saver; whether the parts of a
// window that must be seen are uncovered; and the window manager's keeping of a window above
// others. No Qt here: Xlib's and xcb's macros clash with Qt's headers.

#include <cstdint>
#include <vector>

#include "platform/XMonitors.h"

namespace platform {

// One child of the root window (a window manager's frame, or a window outside its stacking).
struct StackedWindow {
    std::uint32_t id = 0;
    DesktopRect place;                  // physical pixels, border included
    bool shown = false;                 // viewable and drawn (not an input-only window)
    bool outsideWindowManager = false;  // override-redirect
    bool own = false;                   // holds one of the program's own windows that may come over it
};

enum class StackPlace {
    Unknown,         // no X display, or the window is not among the root's children
    AboveOthers,     // nothing of another program lies over it
    UnderOwnWindow,  // right under the program's own windows that stand over it
    UnderLocker,     // under a screen locker or saver
};

// What to do with the window, and where it then is.
struct StackMove {
    enum class Kind { Stay, ToTop, Under } kind = Kind::Stay;
    std::uint32_t sibling = 0;  // Under: the window goes right under this one
    StackPlace place = StackPlace::Unknown;
};

// The rule, over the root's children bottom to top:
// - a screen locker or saver is another program's shown window outside the window manager's
//   stacking that covers all of the window and the whole monitor that holds it; the window stays
//   under the topmost one (it is never raised over it, which a locker that keeps itself on top
//   would answer by raising itself again);
// - else, of the shown windows that overlap it, the program's own ones that stand above every
//   other program's ones keep it under them (the tray panel, a menu, a dialog the user opened);
// - else it goes above everything that overlaps it.
// It moves only when it is not in that place already. `monitors` are the display's monitors (the
// root window when there are none).
StackMove decideStackMove(const std::vector<StackedWindow>& bottomToTop, std::uint32_t window,
                          const std::vector<DesktopRect>& monitors);

// Applies the rule on DISPLAY to `window`, the program's override-redirect window; `own` are the
// program's other shown windows that may come over it (any X window inside a top-level one will do;
// the notices the window keeps clear of need not be among them; the program's windows it stays
// above are left out and count as any other window). Without `mayRaise` it only goes down (under the
// program's own windows or a locker): a caller that answers every change on the display raises at
// its own pace, so another program that keeps itself on top is not fought at the speed of events.
// Unknown without an X display. GUI thread only.
StackPlace keepStackPlace(std::uint32_t window, const std::vector<std::uint32_t>& own, bool mayRaise = true);

// Whether the user sees all of `parts` of the window (physical pixels, from its top-left corner):
// it is shown and no shown window stacked above it, of any program, lies over any of them. False
// when the window is not among the windows.
bool partsInSight(const std::vector<StackedWindow>& bottomToTop, std::uint32_t window,
                  const std::vector<DesktopRect>& parts);

// The same on DISPLAY for the program's window; false without an X display. GUI thread only.
bool partsInSightOnDisplay(std::uint32_t window, const std::vector<DesktopRect>& parts);

// Has the window manager keep the program's top-level window above other programs' windows, or
// stop (the EWMH state _NET_WM_STATE_ABOVE), without changing anything the toolkit holds of the
// window. A window not shown takes it in its state property, which the window manager reads when it
// maps the window; a shown one asks the window manager. Nothing without an X display or when the
// window is gone. GUI thread only.
void setKeptAbove(std::uint32_t window, bool above);

// While watched, a window mapped, unmapped, moved or restacked on the display makes the descriptor
// readable; takeStackChanges() then reads what came, and says whether anything did since its last
// call (a move of keepStackPlace's own included). Watching returns the descriptor, -1 without an X
// display; unwatched, nothing more comes. GUI thread only.
int watchStackChanges(bool watch);
bool takeStackChanges();

}  // namespace platform
