#pragma once
// Stacking on the test's X display (DISPLAY), without Qt.

namespace senzo::testing {

// How many shown windows lie above the top-level X window that holds `window` and overlap it;
// -1 when the display or the window is not found.
int xWindowsAbove(unsigned long window);

}  // namespace senzo::testing
