// Xlib only: its macros clash with Qt's headers.
#include "XStacking.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace senzo::testing {
namespace {

// One connection to the test's display for the process: these are asked in polling loops.
Display* display() {
    // Opened from DISPLAY on the first call and never closed. If opening fails, every query below
    // answers false or -1.
    static Display* const d = XOpenDisplay(nullptr);
    return d;
}

// The child of the root window that holds the window (its window manager frame, or itself).
Window topLevelOf(Display* display, Window window) {
    // Climbs parents until the next one is the root, so a client reparented into a frame gives the
    // frame. A window that is gone gives 0.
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

// The root's property of windows; false when it is not there.
bool rootWindows(Display* display, const char* name, bool (*visit)(Window, void*), void* context) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    // The length counts 32-bit units, and Xlib hands format-32 items back as longs, which is why
    // the array below is read as unsigned long.
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1L << 16, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) != Success ||
        type != XA_WINDOW || format != 32) {
        if (data) XFree(data);
        return false;
    }
    const auto* windows = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i)
        if (!visit(windows[i], context)) break;
    XFree(data);
    return true;
}

struct Box {
    int x, y, width, height;
    // Strict overlap: boxes that only share an edge, such as x 0 width 100 against x 100, do not
    // meet.
    bool meets(const Box& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

Box boxOf(const XWindowAttributes& a) {
    // The border lies on both sides, so it adds twice to each size.
    return {a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

}  // namespace

bool xManaged(unsigned long window) {
    Display* d = display();
    if (!d) return false;
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, window, &a)) return false;
    if (a.override_redirect) return true;
    // A root without _NET_SUPPORTING_WM_CHECK means no EWMH window manager runs. The visitor stops
    // at the first item because only the property's presence matters.
    if (!rootWindows(
            d, "_NET_SUPPORTING_WM_CHECK", [](Window, void*) { return false; }, nullptr))
        return true;
    struct Search {
        Window wanted;
        bool found = false;
    } search{window};
    rootWindows(
        d, "_NET_CLIENT_LIST",
        [](Window w, void* context) {
            auto* s = static_cast<Search*>(context);
            // Stops the walk at the first match.
            s->found = w == s->wanted;
            return !s->found;
        },
        &search);
    return search.found;
}

int xWindowsAbove(unsigned long window) {
    Display* d = display();
    if (!d || !xManaged(window)) return -1;
    int above = -1;
    const Window top = topLevelOf(d, window);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XWindowAttributes own;
    if (top && XGetWindowAttributes(d, top, &own) &&
        XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        // Bottom to top: the windows after ours lie above it.
        bool past = false;
        // A window counts when it is viewable, drawable rather than InputOnly, and overlaps ours.
        // If the top-level is not among the root's children, the answer stays -1.
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == top) {
                past = true;
                above = 0;
                continue;
            }
            XWindowAttributes a;
            if (past && XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
                a.c_class == InputOutput && boxOf(a).meets(boxOf(own)))
                ++above;
        }
    }
    if (children) XFree(children);
    return above;
}

}  // namespace senzo::testing
