// Another program's window on the test's X display, as tests meet them:
// - "locker": a screen locker, a window outside the window manager's stacking over the whole
//   screen, which raises itself again whenever another window covers part of it, and says
//   "covered" on a line each time;
// - "fullscreen": a program's fullscreen window, which the window manager stacks.
// It prints its window id on a line once the window is mapped, and ends on SIGTERM.
#include "testing/TimeScale.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>

namespace {
volatile std::sig_atomic_t g_ending = 0;
}  // namespace

int main(int argc, char** argv) {
    const bool locker = argc > 1 && std::strcmp(argv[1], "locker") == 0;
    std::signal(SIGTERM, [](int) { g_ending = 1; });
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = locker ? True : False;
    attributes.background_pixel = locker ? BlackPixel(display, screen) : WhitePixel(display, screen);
    attributes.event_mask = VisibilityChangeMask | StructureNotifyMask;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(DisplayWidth(display, screen)),
                      static_cast<unsigned>(DisplayHeight(display, screen)), 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    if (!locker) {
        XStoreName(display, window, "fullscreen program");
        const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
        const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
        XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&fullscreen), 1);
    }
    // A window manager that has only just taken the screen may let the first request to map go
    // by: it is asked again every half second, for ten seconds on an idle machine.
    bool mapped = false;
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(std::chrono::seconds(10));
    while (!mapped && std::chrono::steady_clock::now() < end && !g_ending) {
        XMapRaised(display, window);
        for (int wait = 0; !mapped && wait < 5; ++wait) {
            XEvent event;
            mapped = XCheckTypedWindowEvent(display, window, MapNotify, &event);
            pollfd ready{ConnectionNumber(display), POLLIN, 0};
            if (!mapped) poll(&ready, 1, 100);
        }
    }
    if (!mapped) return 1;
    std::printf("%lu\n", window);
    std::fflush(stdout);
    while (!g_ending) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (locker && event.type == VisibilityNotify && event.xvisibility.state != VisibilityUnobscured) {
                XRaiseWindow(display, window);
                XFlush(display);
                std::printf("covered\n");
                std::fflush(stdout);
            }
        }
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, 100);
    }
    XCloseDisplay(display);
    return 0;
}
