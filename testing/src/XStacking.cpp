// Xlib only: its macros clash with Qt's headers.
#include "XStacking.h"

#include <X11/Xlib.h>

namespace senzo::testing {
namespace {

// The child of the root window that holds the window (its window manager frame, or itself).
Window topLevelOf(Display* display, Window window) {
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

struct Box {
    int x, y, width, height;
    bool meets(const Box& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

Box boxOf(const XWindowAttributes& a) {
    return {a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

}  // namespace

int xWindowsAbove(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return -1;
    int above = -1;
    const Window top = topLevelOf(display, window);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XWindowAttributes own;
    if (top && XGetWindowAttributes(display, top, &own) &&
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        // Bottom to top: the windows after ours lie above it.
        bool past = false;
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == top) {
                past = true;
                above = 0;
                continue;
            }
            XWindowAttributes a;
            if (past && XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
                a.c_class == InputOutput && boxOf(a).meets(boxOf(own)))
                ++above;
        }
    }
    if (children) XFree(children);
    XCloseDisplay(display);
    return above;
}

}  // namespace senzo::testing
