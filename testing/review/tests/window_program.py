#!/usr/bin/python3
"""A stand-in for the program under review: shows plain X windows on a timetable, painted in stripes
of many colours when they are exposed, so that the review's watching can be tried on windows that
come and go at known times.

    window_program.py STEP...

Each step is NAME:WIDTHxHEIGHT:SHOW:HIDE[:PAINT][:KEY=VALUE...] in seconds from the start (HIDE
"-": never); NAME is also the window's title. PAINT delays the window's paint after an exposure (before it, the window shows only its
one-colour background, as a window does between its mapping and its first paint). The keys:
  at=XxY       the window asks to be moved there once it is shown
  repaint=S    it paints itself again every S seconds, in colours that shift each time
  raise=T      it asks to be stacked under the other windows as it is shown, and over them at T
               (a window manager may stack a new window under the one in use, for a while)
  ground=none  it has no background: until its paint the screen shows what lay beneath it there
  unmanaged=1  no window manager frames or places it (as menus and pop-ups ask)
  shape=M      it is cut to its inside, M pixels in from each side (as a translucent window is cut
               to its card without a compositing manager): it paints nothing outside that
It writes "shown NAME ID" once a window is mapped. The program ends when it is terminated, or after
the last step when every window hides.
"""

import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xext = ctypes.CDLL(ctypes.util.find_library("Xext") or "libXext.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSetWindowBackgroundPixmap.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
x11.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
x11.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XLowerWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XDefaultGC.restype = ctypes.c_void_p
x11.XDefaultGC.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XSetForeground.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_ulong]
x11.XFillRectangle.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]

class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


xext.XShapeCombineRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                         ctypes.POINTER(Rectangle), ctypes.c_int, ctypes.c_int, ctypes.c_int]

SHAPE_BOUNDING, SHAPE_SET, UNSORTED = 0, 0, 0
EXPOSURE_MASK = 1 << 15
OVERRIDE_REDIRECT = 1 << 9  # CWOverrideRedirect
EXPOSE = 12
PROP_MODE_REPLACE = 0
STRIPES = 40


class WindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", ctypes.c_ulong), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", ctypes.c_ulong), ("border_pixel", ctypes.c_ulong), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("cursor", ctypes.c_ulong)]


x11.XChangeWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.POINTER(WindowAttributes)]


class AnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("any", AnyEvent), ("pad", ctypes.c_long * 24)]


def main(steps):
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    root = x11.XDefaultRootWindow(display)
    gc = x11.XDefaultGC(display, 0)
    windows = []
    for step in steps:
        name, size, show, hide, *rest = step.split(":")
        options = dict(option.split("=") for option in rest if "=" in option)
        delay = [field for field in rest if "=" not in field]
        width, height = (int(v) for v in size.split("x"))
        window = x11.XCreateSimpleWindow(display, root, 0, 0, width, height, 0, 0, 0x808080)
        if options.get("ground") == "none":
            x11.XSetWindowBackgroundPixmap(display, window, 0)
        if options.get("unmanaged"):
            attributes = WindowAttributes(override_redirect=1)
            x11.XChangeWindowAttributes(display, window, OVERRIDE_REDIRECT, ctypes.byref(attributes))
        # Its title, as Qt sets it: in UTF-8 for window managers and task switchers, and in Latin-1.
        title = name.encode()
        x11.XChangeProperty(display, window, x11.XInternAtom(display, b"_NET_WM_NAME", 0),
                            x11.XInternAtom(display, b"UTF8_STRING", 0), 8, PROP_MODE_REPLACE, title, len(title))
        x11.XStoreName(display, window, name.encode("latin-1", errors="replace"))
        if "shape" in options:
            m = int(options["shape"])
            card = Rectangle(m, m, width - 2 * m, height - 2 * m)
            xext.XShapeCombineRectangles(display, window, SHAPE_BOUNDING, 0, 0, ctypes.byref(card), 1, SHAPE_SET,
                                         UNSORTED)
        x11.XSelectInput(display, window, EXPOSURE_MASK)
        windows.append({"name": name, "id": window, "size": (width, height), "show": float(show),
                        "hide": None if hide == "-" else float(hide), "paint": float(delay[0]) if delay else 0.0,
                        "exposed": None, "shown": False, "shift": 1 if "repaint" in options else 0,
                        "at": tuple(int(v) for v in options["at"].split("x")) if "at" in options else None,
                        "repaint": float(options["repaint"]) if "repaint" in options else None,
                        "raise": float(options["raise"]) if "raise" in options else None, "painted": None})
    start = time.monotonic()
    forever = any(w["hide"] is None for w in windows)
    last = max(max(w["show"], w["hide"] or 0) + w["paint"] for w in windows) + 0.5
    event = Event()
    while forever or time.monotonic() - start < last:
        now = time.monotonic() - start
        for w in windows:
            if not w["shown"] and w["show"] <= now and (w["hide"] is None or now < w["hide"]):
                x11.XMapWindow(display, w["id"])
                if w["at"]:
                    x11.XMoveWindow(display, w["id"], *w["at"])
                if w["raise"] is not None:
                    x11.XLowerWindow(display, w["id"])
                w["shown"] = True
                x11.XFlush(display)
                print(f"shown {w['name']} {w['id']:#x}", flush=True)
            elif w["shown"] and w["raise"] is not None and now >= w["raise"]:
                x11.XRaiseWindow(display, w["id"])
                w["raise"] = None
            elif w["shown"] and w["hide"] is not None and now >= w["hide"]:
                x11.XUnmapWindow(display, w["id"])
                w["shown"] = None  # for good
            if w["exposed"] is not None and now >= w["exposed"] + w["paint"]:
                paint(display, w, gc)
                w["exposed"], w["painted"] = None, now
            elif w["repaint"] and w["painted"] is not None and now >= w["painted"] + w["repaint"]:
                w["shift"] += 1
                paint(display, w, gc)
                w["painted"] = now
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if event.type == EXPOSE:
                for w in windows:
                    if w["id"] == event.any.window and w["exposed"] is None:
                        w["exposed"] = time.monotonic() - start
        x11.XFlush(display)
        time.sleep(0.01)


def stripe_colour(i, shift=0):
    """The colour of stripe i, as 0xRRGGBB; shift > 0 for a window's later paints."""
    i = (i + shift) % STRIPES
    return (i * 6) << 16 | (255 - i * 6) << 8 | (i * 37 + shift * 101) % 256


def paint(display, window, gc):
    width, height = window["size"]
    for i in range(STRIPES):
        x11.XSetForeground(display, gc, stripe_colour(i, window["shift"]))
        x11.XFillRectangle(display, window["id"], gc, i * width // STRIPES, 0, width // STRIPES + 1, height)


if __name__ == "__main__":
    main(sys.argv[1:])
