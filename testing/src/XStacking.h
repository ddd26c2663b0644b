#pragma once
// Stacking on the test's X display (DISPLAY), without Qt.

namespace senzo::testing {

// The window manager has taken the window in, so its place in the stacking is the one the window
// manager gave it: it is listed in the root window's _NET_CLIENT_LIST. A window no window manager
// stacks (override-redirect) counts as taken in, and so does every window while no window manager
// that follows the EWMH runs.
bool xManaged(unsigned long window);

// How many shown windows lie above the top-level X window that holds `window` and overlap it;
// -1 when the display or the window is not found, or while the window manager has not taken the
// window in (xManaged): it may stack it yet.
int xWindowsAbove(unsigned long window);

}  // namespace senzo::testing
