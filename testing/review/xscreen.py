"""Pictures of an X screen without a server grab, and the screen's paints as they happen.

Reads the screen with XGetImage on the root window (through libX11), which holds no other client
back, unlike ImageMagick's `import`, which grabs the whole server while it captures. A second
connection follows the DAMAGE extension's reports on the root window: every paint on the screen
is counted with its rectangle, so a caller waits for a window's paint instead of polling pictures.
"""

import ctypes
import ctypes.util
import select
import struct
import threading
import time
import zlib

import numpy

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")

_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
_Z_PIXMAP = 2
_DAMAGE_REPORT_RAW_RECTANGLES = 0


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class _DamageNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", _XRectangle), ("geometry", _XRectangle)]


class _XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", _DamageNotify), ("pad", ctypes.c_long * 24)]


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
_damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
_damage.XDamageCreate.restype = ctypes.c_ulong
_damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]


def _png(pixels):
    """PNG bytes of an (height, width, 3) array of 8-bit RGB."""
    height, width, _ = pixels.shape
    rows = numpy.zeros((height, width * 3 + 1), dtype=numpy.uint8)  # filter byte 0 before each row
    rows[:, 1:] = pixels.reshape(height, width * 3)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows.tobytes(), 6))
            + chunk(b"IEND", b""))


class Screen:
    """One X display: pictures of parts of its screen, and the paints on it."""

    def __init__(self, display):
        self._display = _x11.XOpenDisplay(display.encode())
        if not self._display:
            raise OSError(f"cannot open the X display {display}")
        self._root = _x11.XDefaultRootWindow(self._display)
        self._lock = threading.Lock()
        self._painted = threading.Condition()
        self._paints = []  # (x, y, width, height) of each paint, in order
        self._stop = False
        self._watcher = threading.Thread(target=self._watch_paints, args=(display,), daemon=True)
        self._ready = threading.Event()
        self._watcher.start()
        if not self._ready.wait(10) or self._watch_error:
            raise OSError(f"cannot follow the paints on {display}: {self._watch_error or 'no answer'}")

    def close(self):
        self._stop = True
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
        return _png(self.pixels(box))

    def save(self, path, box):
        with open(path, "wb") as out:
            out.write(self.png(box))
        return path

    def pixel(self, x, y):
        return tuple(int(v) for v in self.pixels((x, y, 1, 1))[0, 0])

    # --- Paints ---------------------------------------------------------------------------

    def paints(self):
        """A mark: the number of paints seen so far."""
        with self._painted:
            return len(self._paints)

    def wait_painted(self, box, since, timeout):
        """True once a paint after the mark `since` has fallen inside box; False at the deadline."""
        x, y, width, height = box
        end = time.monotonic() + timeout
        with self._painted:
            while True:
                for px, py, pw, ph in self._paints[since:]:
                    if px < x + width and x < px + pw and py < y + height and y < py + ph:
                        return True
                since = len(self._paints)
                left = end - time.monotonic()
                if left <= 0:
                    return False
                self._painted.wait(left)

    def _watch_paints(self, display):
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
        # The root window's damage takes in what every window paints (no compositor redirects it).
        _damage.XDamageCreate(connection, _x11.XDefaultRootWindow(connection), _DAMAGE_REPORT_RAW_RECTANGLES)
        _x11.XSync(connection, 0)
        self._ready.set()
        notify = event_base.value  # XDamageNotify is the extension's first event
        event = _XEvent()
        fd = _x11.XConnectionNumber(connection)
        while not self._stop:
            if not _x11.XPending(connection):
                select.select([fd], [], [], 0.5)
                continue
            _x11.XNextEvent(connection, ctypes.byref(event))
            if event.type == notify:
                area = event.damage.area
                with self._painted:
                    self._paints.append((area.x, area.y, area.width, area.height))
                    self._painted.notify_all()
        _x11.XCloseDisplay(connection)
