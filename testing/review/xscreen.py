"""Pictures of an X screen without a server grab, the screen's paints and its windows as they come.

Reads the screen with XGetImage on the root window (through libX11), which holds no other client
back, unlike ImageMagick's `import`, which grabs the whole server while it captures. A second
connection follows the DAMAGE extension's reports on the root window and on each top-level window,
and the top-level windows' creation, mapping, reparenting and unmapping, in the order the server
sends them: every paint on the screen is counted with its rectangle, every paint of a top-level
window with the window, and every time a window comes on screen is recorded with the paints counted
by then, so a caller waits for a window and for its own paint instead of polling, and a window that
came and went while the caller was busy elsewhere is still known. A window's own paints are what
reached the screen of it: drawing where another window covers it, or outside the window's shape (a
translucent window cut to its card where no compositing manager runs), is clipped and not reported.
"""

import ctypes
import ctypes.util
import select
import struct
import threading
import time
import zlib

import numpy

from timescale import scaled

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
_shape = ctypes.CDLL(ctypes.util.find_library("Xext") or "libXext.so.6")

_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
_Z_PIXMAP = 2
_DAMAGE_REPORT_RAW_RECTANGLES = 0
_STRUCTURE_NOTIFY_MASK = 1 << 17
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_CREATE_NOTIFY, _DESTROY_NOTIFY, _UNMAP_NOTIFY, _MAP_NOTIFY, _REPARENT_NOTIFY = 16, 17, 18, 19, 21
_IS_UNMAPPED, _IS_VIEWABLE = 0, 2
_INPUT_OUTPUT = 1
_SHAPE_BOUNDING = 0


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


_EVENT_HEAD = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
               ("display", ctypes.c_void_p)]


class _DamageNotify(ctypes.Structure):
    _fields_ = _EVENT_HEAD + [("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong), ("level", ctypes.c_int),
                              ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong), ("area", _XRectangle),
                              ("geometry", _XRectangle)]


class _CreateNotify(ctypes.Structure):
    _fields_ = _EVENT_HEAD + [("parent", ctypes.c_ulong), ("window", ctypes.c_ulong), ("x", ctypes.c_int),
                              ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                              ("border_width", ctypes.c_int), ("override_redirect", ctypes.c_int)]


# DestroyNotify, UnmapNotify and MapNotify start alike: the window told, then the window concerned.
class _WindowNotify(ctypes.Structure):
    _fields_ = _EVENT_HEAD + [("event", ctypes.c_ulong), ("window", ctypes.c_ulong)]


class _ReparentNotify(ctypes.Structure):
    _fields_ = _EVENT_HEAD + [("event", ctypes.c_ulong), ("window", ctypes.c_ulong), ("parent", ctypes.c_ulong),
                              ("x", ctypes.c_int), ("y", ctypes.c_int), ("override_redirect", ctypes.c_int)]


class _XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", _DamageNotify), ("create", _CreateNotify),
                ("notify", _WindowNotify), ("reparent", _ReparentNotify), ("pad", ctypes.c_long * 24)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_XWindowAttributes)]
_x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(ctypes.c_ulong)]
_x11.XClearArea.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_int]
_x11.XNextRequest.restype = ctypes.c_ulong
_x11.XNextRequest.argtypes = [ctypes.c_void_p]
_x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                            ctypes.POINTER(ctypes.c_uint)]
_x11.XInternAtom.restype = ctypes.c_ulong
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                    ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
_damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
_damage.XDamageCreate.restype = ctypes.c_ulong
_damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
_shape.XShapeGetRectangles.restype = ctypes.POINTER(_XRectangle)
_shape.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(ctypes.c_int)]

# A window may go between its news and a question about it; Xlib's default handler would end the
# process for that BadWindow. The calls that can meet it report their failure themselves.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ERROR_HANDLER(lambda display, error: 0)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XSetErrorHandler.restype = ctypes.c_void_p
_x11.XSetErrorHandler(_ignore_errors)


def png_bytes(pixels):
    """PNG bytes of an (height, width, 3) array of 8-bit RGB."""
    height, width, _ = pixels.shape
    rows = numpy.zeros((height, width * 3 + 1), dtype=numpy.uint8)  # filter byte 0 before each row
    rows[:, 1:] = pixels.reshape(height, width * 3)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows.tobytes(), 6))
            + chunk(b"IEND", b""))


def colours(pixels):
    """How many colours an RGB array holds (1 for a blank picture)."""
    packed = (pixels[:, :, 0].astype(numpy.uint32) << 16) | (pixels[:, :, 1].astype(numpy.uint32) << 8) | pixels[:, :, 2]
    return len(numpy.unique(packed))


class Unpainted:
    """The part of a window that its own paints have not reached yet: at first all of it that lies
    on the screen; a part another window covers, again (until the window repaints it, the screen
    there shows what was over it). Parts are (x, y, width, height) in the window's coordinates."""

    def __init__(self, box, screen_size):
        x, y, width, height = box
        self._in_box = numpy.zeros((height, width), dtype=bool)
        self._in_box[max(0, -y):max(0, screen_size[1] - y), max(0, -x):max(0, screen_size[0] - x)] = True
        self._on_screen = self._in_box.copy()
        self._left = self._on_screen.copy()

    def shape(self, parts):
        """The window's shape (its parts, as Screen.shape gives them): what lies outside it is no
        part of the window on screen and is never painted by it (a window cut to a card). A part
        the shape takes in anew is left to paint."""
        inside = numpy.zeros_like(self._in_box)
        for x, y, width, height in parts:
            inside[max(0, y):max(0, y + height), max(0, x):max(0, x + width)] = True
        on_screen = self._in_box & inside
        self._left = (self._left & on_screen) | (on_screen & ~self._on_screen)
        self._on_screen = on_screen

    def paint(self, part):
        x, y, width, height = part
        self._left[max(0, y):max(0, y + height), max(0, x):max(0, x + width)] = False

    def cover(self, part):
        x, y, width, height = part
        part = (slice(max(0, y), max(0, y + height)), slice(max(0, x), max(0, x + width)))
        self._left[part] |= self._on_screen[part]

    def left(self):
        return bool(self._left.any())


class _Window:
    """What the events told of a window the root window had as a child."""

    def __init__(self, parent):
        self.parent = parent
        self.mapped = False
        self.frame = False  # a window manager's frame: a client was put into it
        self.client = None
        self.shown_at = None  # while on screen: its entry in Screen._shown
        self.stale_through = 0  # its damage reports up to this request are no paints of its own


class Screen:
    """One X display: pictures of parts of its screen, the paints on it and its top-level windows.

    A top-level window is one the root window has as a child, or a window manager's frame has (not
    the frame itself): the programs' windows and menus, wherever a window manager put them."""

    def __init__(self, display):
        self._display = _x11.XOpenDisplay(display.encode())
        if not self._display:
            raise OSError(f"cannot open the X display {display}")
        self._root = _x11.XDefaultRootWindow(self._display)
        self._lock = threading.Lock()
        self._events = threading.Condition()
        self._paints = []  # (drawable, x, y, width, height) of each paint on the root or a window, in order
        self._windows = {}  # id -> _Window
        self._shown = []  # (window, paints counted by then) each time a top-level window came on screen
        self._stop = False
        self._watcher = threading.Thread(target=self._watch, args=(display,), daemon=True)
        self._ready = threading.Event()
        self._watcher.start()
        if not self._ready.wait(scaled(10)) or self._watch_error:
            raise OSError(f"cannot follow the paints on {display}: {self._watch_error or 'no answer'}")

    def close(self):
        """Ends both connections; the caller may end the X server after it (a connection still open
        then would end the process from Xlib's I/O error handler)."""
        self._stop = True
        self._watcher.join(5)
        with self._lock:
            if self._display:
                _x11.XCloseDisplay(self._display)
                self._display = None

    # --- Pictures -------------------------------------------------------------------------

    def pixels(self, box):
        """The screen inside box (x, y, width, height) as an RGB array; read without a grab."""
        x, y, width, height = box
        with self._lock:
            image = _x11.XGetImage(self._display, self._root, x, y, width, height, _ALL_PLANES, _Z_PIXMAP)
            if not image:
                raise OSError(f"XGetImage failed for {box}")
            try:
                info = image.contents
                if info.bits_per_pixel != 32:
                    raise OSError(f"unexpected {info.bits_per_pixel} bits per pixel")
                raw = ctypes.string_at(info.data, info.bytes_per_line * info.height)
                stride = info.bytes_per_line
            finally:
                _x11.XFree(image.contents.data)
                _x11.XFree(image)
        quads = numpy.frombuffer(raw, dtype=numpy.uint8).reshape(height, stride)[:, :width * 4]
        return quads.reshape(height, width, 4)[:, :, 2::-1].copy()  # BGRX in memory -> RGB

    def png(self, box):
        return png_bytes(self.pixels(box))

    def save(self, path, box):
        with open(path, "wb") as out:
            out.write(self.png(box))
        return path

    def pixel(self, x, y):
        return tuple(int(v) for v in self.pixels((x, y, 1, 1))[0, 0])

    # --- Paints ---------------------------------------------------------------------------

    def paints(self):
        """A mark: the number of paints seen so far."""
        with self._events:
            return len(self._paints)

    def wait_painted(self, box, since, timeout):
        """True once a paint on the screen after the mark `since` has fallen inside box (whichever
        window's it was); False at the deadline."""
        return self._wait_paint(lambda drawable, px, py, pw, ph: drawable == self._root and px < box[0] + box[2]
                                and box[0] < px + pw and py < box[1] + box[3] and box[1] < py + ph, since, timeout)

    def wait_own_paint(self, window, since, unpainted, timeout, counted_from=None):
        """True once the top-level window itself has painted on screen after the mark `since` and
        its paints have reached all of `unpainted` (an Unpainted, cleared as they come; also by its
        paints from the mark `counted_from` on); False at the deadline. Another window's paint over
        or under it never counts."""
        if counted_from is not None:
            with self._events:
                for drawable, *part in self._paints[counted_from:since]:
                    if drawable == window:
                        unpainted.paint(part)

        def matches(drawable, x, y, width, height):
            if drawable != window:
                return False
            unpainted.paint((x, y, width, height))
            if unpainted.left():
                self._reshape(window, unpainted)  # the shape may have changed since
            return not unpainted.left()
        self._reshape(window, unpainted)
        return self._wait_paint(matches, since, timeout)

    def _reshape(self, window, unpainted):
        parts = self.shape(window)
        if parts is not None:
            unpainted.shape(parts)

    def _wait_paint(self, matches, since, timeout):
        end = time.monotonic() + timeout
        with self._events:
            while True:
                if any(matches(*paint) for paint in self._paints[since:]):
                    return True
                since = len(self._paints)
                left = end - time.monotonic()
                if left <= 0:
                    return False
                self._events.wait(left)

    # --- Windows --------------------------------------------------------------------------

    def windows_shown(self):
        """A mark: how many times a top-level window has come on screen so far."""
        with self._events:
            return len(self._shown)

    def showing(self, window):
        """While the window is on screen: (its coming on screen, the paints counted by then), both
        marks; a window that hides and comes again has a new first mark. None while it is not."""
        with self._events:
            known = self._windows.get(window)
            if known is None or known.shown_at is None:
                return None
            return known.shown_at, self._shown[known.shown_at][1]

    def top_windows(self):
        """The top-level windows on screen now."""
        with self._events:
            return [window for window, known in self._windows.items() if known.shown_at is not None]

    def wait_shown(self, since, accept, timeout):
        """The first top-level window that came on screen after the mark `since`, is still there
        and is accepted (accept(window) is true), with the mark after it; None at the deadline."""
        end = time.monotonic() + timeout
        while True:
            with self._events:
                candidates = [(index, window) for index, (window, _) in enumerate(self._shown[since:], since)
                              if self._windows.get(window) and self._windows[window].shown_at == index]
                seen = len(self._paints) + len(self._shown)
            for index, window in candidates:
                if accept(window):
                    return window, index + 1
            left = end - time.monotonic()
            if left <= 0:
                return None
            with self._events:
                if len(self._paints) + len(self._shown) == seen:
                    self._events.wait(min(left, 0.5))  # a window's size may change without an event here

    def size(self):
        """(width, height) of the screen."""
        attributes = _XWindowAttributes()
        with self._lock:
            _x11.XGetWindowAttributes(self._display, self._root, ctypes.byref(attributes))
        return attributes.width, attributes.height

    def covering(self, window, box):
        """The boxes of the viewable windows stacked above the top-level window (or above the
        window manager's frame around it) that reach into box; None when it is not on screen."""
        with self._events:
            known = self._windows.get(window)
            if known is None:
                return None
            frame = self._windows.get(known.parent)
            top = known.parent if frame is not None and frame.frame else window
        x, y, width, height = box
        attributes = _XWindowAttributes()
        over = []
        with self._lock:
            if not self._display:
                return None
            stack = self._children(self._display, self._root)  # bottom to top
            if top not in stack:
                return None
            for other in stack[stack.index(top) + 1:]:
                if not _x11.XGetWindowAttributes(self._display, other, ctypes.byref(attributes)):
                    continue  # gone meanwhile
                if attributes.map_state != _IS_VIEWABLE or getattr(attributes, "class") != _INPUT_OUTPUT:
                    continue
                ox, oy = attributes.x, attributes.y
                ow, oh = attributes.width + 2 * attributes.border_width, attributes.height + 2 * attributes.border_width
                if ox < x + width and x < ox + ow and oy < y + height and y < oy + oh:
                    over.append((ox, oy, ow, oh))
        return over

    def title(self, window):
        """The title a window shows (_NET_WM_NAME in UTF-8, else WM_NAME); None when it has none or is
        gone."""
        with self._lock:
            if not self._display:
                return None
            for name, encoding in ((b"_NET_WM_NAME", "utf-8"), (b"WM_NAME", "latin-1")):
                text = self._text_property(window, _x11.XInternAtom(self._display, name, 0), encoding)
                if text is not None:
                    return text
        return None

    def _text_property(self, window, atom, encoding):
        kind, format_, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        any_type = 0
        if _x11.XGetWindowProperty(self._display, window, atom, 0, 1024, 0, any_type, ctypes.byref(kind),
                                   ctypes.byref(format_), ctypes.byref(count), ctypes.byref(left),
                                   ctypes.byref(data)) != 0:
            return None  # gone meanwhile
        try:
            if not kind.value or format_.value != 8:
                return None
            return ctypes.string_at(data, count.value).decode(encoding, errors="replace")
        finally:
            if data:
                _x11.XFree(data)

    def shape(self, window):
        """The parts (x, y, width, height) of a window that its shape keeps, from its top-left
        corner: all of it (with its border) unless it was cut to a shape; None when it is gone."""
        count, ordering = ctypes.c_int(), ctypes.c_int()
        with self._lock:
            if not self._display:
                return None
            rectangles = _shape.XShapeGetRectangles(self._display, window, _SHAPE_BOUNDING, ctypes.byref(count),
                                                    ctypes.byref(ordering))
            try:
                return [(r.x, r.y, r.width, r.height) for r in rectangles[:count.value]] if rectangles else None
            finally:
                if rectangles:
                    _x11.XFree(rectangles)

    def box(self, window):
        """(x, y, width, height) of a window on screen, None when it is not viewable."""
        attributes = _XWindowAttributes()
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        with self._lock:
            if not self._display or not _x11.XGetWindowAttributes(self._display, window, ctypes.byref(attributes)):
                return None
            if attributes.map_state != _IS_VIEWABLE:
                return None
            border = attributes.border_width
            if not _x11.XTranslateCoordinates(self._display, window, self._root, -border, -border, ctypes.byref(x),
                                              ctypes.byref(y), ctypes.byref(child)):
                return None
        return x.value, y.value, attributes.width, attributes.height

    # --- The watcher's thread -------------------------------------------------------------

    def _watch(self, display):
        self._watch_error = None
        connection = _x11.XOpenDisplay(display.encode())
        if not connection:
            self._watch_error = "no connection"
            self._ready.set()
            return
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not _damage.XDamageQueryExtension(connection, ctypes.byref(event_base), ctypes.byref(error_base)):
            self._watch_error = "no DAMAGE extension"
            self._ready.set()
            return
        root = _x11.XDefaultRootWindow(connection)
        # The root window's damage takes in what every window paints (no compositor redirects it);
        # each top-level window's own damage tells its paints from those of the windows around it.
        # The root's substructure reports the windows made on it, and the frames a window manager
        # puts them in; each such window's own structure reports its mapping inside a frame.
        _damage.XDamageCreate(connection, root, _DAMAGE_REPORT_RAW_RECTANGLES)
        _x11.XSelectInput(connection, root, _SUBSTRUCTURE_NOTIFY_MASK)
        _x11.XSync(connection, 0)
        with self._events:
            for window in self._children(connection, root):
                self._follow(connection, window, root)
        self._ready.set()
        notify = event_base.value  # XDamageNotify is the extension's first event
        event = _XEvent()
        fd = _x11.XConnectionNumber(connection)
        while not self._stop:
            if not _x11.XPending(connection):
                select.select([fd], [], [], 0.5)
                continue
            _x11.XNextEvent(connection, ctypes.byref(event))
            with self._events:
                if event.type == notify:
                    area, drawable = event.damage.area, event.damage.drawable
                    known = self._windows.get(drawable)
                    if known is None or event.damage.serial > known.stale_through:
                        self._paints.append((drawable, area.x, area.y, area.width, area.height))
                elif event.type == _CREATE_NOTIFY and event.create.parent == root:
                    self._follow(connection, event.create.window, root)
                else:
                    self._window_event(event, root)
                self._events.notify_all()
        _x11.XCloseDisplay(connection)

    @staticmethod
    def _children(connection, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not _x11.XQueryTree(connection, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                               ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            _x11.XFree(children)
        return found

    def _follow(self, connection, window, root):
        """Starts following a new child of the root window: its own structure's events and paints
        from now on, and whether it was mapped before they were asked for."""
        known = self._windows.setdefault(window, _Window(root))
        _x11.XSelectInput(connection, window, _STRUCTURE_NOTIFY_MASK)
        _damage.XDamageCreate(connection, window, _DAMAGE_REPORT_RAW_RECTANGLES)
        attributes = _XWindowAttributes()
        if _x11.XGetWindowAttributes(connection, window, ctypes.byref(attributes)):
            known.mapped = attributes.map_state != _IS_UNMAPPED
            # Already on screen (the news came late): its new damage reports all of it at once,
            # painted or not, and whether it painted before is unknown. Those reports are passed
            # over, and an exposure asks its program to paint it again (drawing nothing itself on
            # a window without a background; an input-only window refuses, which the error
            # handler passes over).
            if attributes.map_state == _IS_VIEWABLE:
                _x11.XClearArea(connection, window, 0, 0, 0, 0, 1)
                known.stale_through = _x11.XNextRequest(connection) - 1
                _x11.XSync(connection, 0)
            # A window manager maps a frame after it has put the client in: one mapped before its
            # news came here may hold a client whose move into it is still on its way.
            if known.mapped:
                for child in self._children(connection, window):
                    if child in self._windows:
                        known.frame, known.client = True, child
            self._update(window, root)

    def _window_event(self, event, root):
        kind = event.type
        if kind in (_MAP_NOTIFY, _UNMAP_NOTIFY, _DESTROY_NOTIFY):
            window = event.notify.window
            known = self._windows.get(window)
            if known is None:
                return
            known.mapped = kind == _MAP_NOTIFY
            self._update(window, root)
            if known.frame and known.client in self._windows:
                self._update(known.client, root)
            if kind == _DESTROY_NOTIFY:
                del self._windows[window]
        elif kind == _REPARENT_NOTIFY:
            window, parent = event.reparent.window, event.reparent.parent
            known = self._windows.get(window)
            if known is None:
                return
            known.parent = parent
            if parent in self._windows and parent != window:
                self._windows[parent].frame = True
                self._windows[parent].client = window
                self._update(parent, root)
            self._update(window, root)

    def _update(self, window, root):
        """Records a top-level window's coming on screen, or notes that it has left it."""
        known = self._windows[window]
        parent = self._windows.get(known.parent)
        if known.frame:
            on_screen = False
        elif known.parent == root:
            on_screen = known.mapped
        else:
            on_screen = known.mapped and parent is not None and parent.frame and parent.mapped \
                and parent.parent == root
        if on_screen and known.shown_at is None:
            known.shown_at = len(self._shown)
            self._shown.append((window, len(self._paints)))
        elif not on_screen:
            known.shown_at = None
