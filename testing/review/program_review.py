#!/usr/bin/python3
"""Review pictures of the running program, as a new user sees it.

Starts a private X server (Xvfb) with a window manager (openbox) and the XEmbed tray host trayer
when they are installed, private system and session message buses with fake logind, UPower (on mains) and screen saver, and runs the
real program from the demo program folder on the demo camera, each run with a private home. The
window manager runs throughout. It saves screenshots into the output folder, read from the screen
without a server grab (XGetImage, testing/review/xscreen.py), each once the window shown has painted
(the DAMAGE extension's reports on the root window), and cut to it. It checks where windows land:
the main window centred on the monitor's free area, each side page over it, and the main window
back there after Back. A hidden start also closes a dialog and checks that the program lives on.
Every wait is for something that can be seen (a window on the message layer, a new mapped window,
a paint, a line of output), with a deadline; never a fixed time. A deadline is what an idle machine
needs, stretched by the suite's time scale (timescale.py).

The windows are followed from the program's launch on, through the X server's own reports on one
connection (no process started per look): a window that comes while the review is busy with
another is still found, in whatever order the windows come, and each is pictured while it is on
screen after its paint. A picture taken before the window's paint (blank) or as the window hides
or moves is taken again at its next paint, never kept.

    program_review.py --program-dir DIR --out DIR --fake-services PATH [--languages en,zh_CN,...]
                      [--no-hidden-start] [--displays FIRST-LAST]
"""

import argparse
import datetime
import json
import os
import pathlib
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

import numpy

import titles
import xscreen
from timescale import scaled

POLL_SECONDS = 0.05
SCREEN = (1920, 1080)
# The desktop's colour behind the windows.
DESKTOP_COLOUR = "#6d8fae"
# A picture of no more colours than this is blank (a window's ground before its paint).
BLANK_COLOURS = 16
# From a launch to its first windows: at a load of 55 on 8 cores the program's first window came
# 44 to 62 s after its launch.
LAUNCH_SECONDS = 120
# The desktop around the program (window manager, tray host, buses) can take seconds to come up on a
# loaded machine; how soon it does is none of the program's business.
SETUP_SECONDS = 45


class ReviewError(Exception):
    pass


def wait_until(what, predicate, timeout):
    """Returns the predicate's first true value; raises once the deadline (the timeout, stretched
    by the suite's time scale) has passed."""
    seconds = scaled(timeout)
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise ReviewError(f"timed out after {seconds} s waiting for {what}")
        time.sleep(POLL_SECONDS)


class LinePeer:
    """A helper program driven one line at a time (the message-layer peer, the fake services)."""

    def __init__(self, argv, env):
        self.process = subprocess.Popen(argv, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        greeting = self.process.stdout.readline().strip()
        if greeting != "hello":
            raise ReviewError(f"{argv[0]} did not start: {greeting!r}")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write("quit\n")
                self.process.stdin.flush()
                self.process.wait(timeout=scaled(5))
            except (BrokenPipeError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()


def accepts(socket_path):
    try:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.connect(socket_path)
        return True
    except OSError:
        return False


class Desktop:
    """The X server, the window manager, the tray host, the buses and the fake services that every
    run shares; without fake services, no buses (the review's own tests)."""

    def __init__(self, root, fake_services, displays=None, screen=SCREEN, monitors=()):
        """`monitors` divide the screen as xrandr --setmonitor takes them ("*A",
        "1920/508x1080/286+0+0", "screen"; the output "none" for all but one); none leaves it one
        monitor."""
        self.root = root
        self.children = []
        self.services = self.screen = None
        self.screen_size = screen
        self.monitors = monitors
        try:
            self._start(fake_services, displays)
        except BaseException:
            self.close()  # no X server, window manager or bus left behind by a setup that failed
            raise

    def _start(self, fake_services, displays):
        root = self.root
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.display = self._start_x(displays)
        self.env["DISPLAY"] = self.display
        for monitor in self.monitors:
            subprocess.run(["xrandr", "--setmonitor", *monitor], env=self.env, check=True, capture_output=True)
        # A desktop of one colour that is not black, as a wallpaper: what a window leaves clear shows
        # it, so black around a window's card is the window's own.
        subprocess.run(["xsetroot", "-solid", DESKTOP_COLOUR], env=self.env, check=True, capture_output=True)
        self.screen = xscreen.Screen(self.display)
        self.window_manager = self._start_window_manager()
        self.tray = self._start_tray()
        if not fake_services:
            return
        system = self._start_bus("system")
        session = self._start_bus("session")
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = system
        self.env["DBUS_SESSION_BUS_ADDRESS"] = session
        self.services = LinePeer([fake_services, system, session], self.env)
        for command in ("logind", "session c1", "active c1", "upower 0", "screensaver"):
            answer = self.services.ask(command)
            if answer != "ok":
                raise ReviewError(f"fake services: {command}: {answer}")
        drm = root / "drm" / "card0-eDP-1"
        drm.mkdir(parents=True)
        (drm / "status").write_text("connected\n")
        self.env["SENZO_DRM_DIR"] = str(root / "drm")

    def _start_x(self, displays):
        """Xvfb on the first free display of `displays` (a range), or the first free one of all."""
        for display in displays or [None]:
            read_end, write_end = os.pipe()
            chosen = [f":{display}"] if display is not None else []
            x = subprocess.Popen(["Xvfb", *chosen, "-displayfd", str(write_end), "-screen", "0",
                                  f"{self.screen_size[0]}x{self.screen_size[1]}x24", "-nolisten", "tcp",
                                  "-noreset"],
                                 pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as pipe:
                number = pipe.readline().strip()
            if number.isdigit():
                self.children.append(x)
                return ":" + number
            x.wait()  # the display was taken
        raise ReviewError("Xvfb did not start")

    def _start_window_manager(self):
        """openbox, which places, frames and stacks windows as a desktop does; None when it is not
        installed. Its own empty configuration folder keeps the host's out."""
        if not shutil.which("openbox"):
            return None
        env = dict(self.env, XDG_CONFIG_HOME=str(self.root / "wm-config"))
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        self.children.append(wm)
        wait_until("the window manager", lambda: "window id" in self.run_x(["xprop", "-root",
                                                                            "_NET_SUPPORTING_WM_CHECK"]), SETUP_SECONDS)
        return wm

    def work_area(self):
        """(x, y, width, height) of the desktop's free area: the window manager's, else the screen."""
        numbers = re.findall(r"\d+", self.run_x(["xprop", "-root", "_NET_WORKAREA"]).partition("=")[2])
        return tuple(int(n) for n in numbers[:4]) if len(numbers) >= 4 else (0, 0, *self.screen_size)

    def _start_tray(self):
        """trayer, an XEmbed system tray, along the bottom right; None when it is not installed."""
        if not shutil.which("trayer"):
            return None
        # Now and then (about 1 start in 20 beside 24 busy processes) trayer makes its panel and never
        # maps it, while a start that works shows it within 5 s: such a trayer is started again.
        attempts = 3
        for attempt in range(attempts):
            since = self.windows_shown()
            tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
                                     "--height", "32", "--tint", "0xe8e8e8", "--transparent", "true", "--alpha",
                                     "0", "--SetDockType", "true", "--SetPartialStrut", "true", "--expand", "true"],
                                    env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.children.append(tray)
            try:
                self.wait_window(since, "the tray host's window", SETUP_SECONDS / attempts, min_size=(1, 1))
                return tray
            except ReviewError:
                if attempt == attempts - 1:
                    raise
                tray.kill()
                tray.wait()

    def _start_bus(self, name):
        socket_path = self.root / f"{name}-bus"
        bus = subprocess.Popen(["dbus-daemon", "--config-file=/usr/share/dbus-1/session.conf", "--nofork",
                                "--nopidfile", f"--address=unix:path={socket_path}"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.children.append(bus)
        wait_until(f"the {name} bus", lambda: accepts(str(socket_path)), SETUP_SECONDS)
        return f"unix:path={socket_path}"

    # --- Windows -------------------------------------------------------------------------

    def run_x(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout

    def windows_shown(self):
        """A mark to wait for windows that come on screen after it (see wait_window)."""
        return self.screen.windows_shown()

    def geometry(self, window):
        """(x, y, width, height) of a mapped window, None when it is not viewable."""
        return self.screen.box(int(window, 0) if isinstance(window, str) else window)

    def title(self, window):
        """The title a window shows; None without one."""
        return self.screen.title(window)

    def viewable(self, min_size=(40, 40), title=None):
        """Top-level windows on screen at least min_size large, of that title when one is given (a
        text or a set of texts): {id: (x, y, width, height)}."""
        shown = {}
        for window in self.screen.top_windows():
            box = self.geometry(window)
            if box and box[2] >= min_size[0] and box[3] >= min_size[1] and self._titled(window, title):
                shown[window] = box
        return shown

    def _titled(self, window, title):
        if title is None:
            return True
        return self.title(window) in ({title} if isinstance(title, str) else title)

    def wait_window(self, since, what, timeout, title=None, min_size=(40, 40)):
        """The first top-level window that came on screen after the mark `since` (it may have come
        before this call), is still there, shows the title when one is given (a text or a set of
        texts: the program's windows are told apart by what they are, never by their size or place,
        which a reminder that comes meanwhile may share) and is at least min_size large: (window,
        box, the mark after it). The timeout stretches by the suite's time scale."""
        return self.wait_window_for(since, what, scaled(timeout), title, min_size)

    def wait_window_for(self, since, what, seconds, title=None, min_size=(40, 40)):
        """As wait_window, for the seconds as given."""
        def fits(window):
            box = self.geometry(window)
            return (box is not None and box[2] >= min_size[0] and box[3] >= min_size[1]
                    and self._titled(window, title))
        found = self.screen.wait_shown(since, fits, seconds)
        if found is None:
            raise ReviewError(f"timed out after {seconds} s waiting for {what}")
        window, after = found
        return window, self.geometry(window), after

    def grab(self, box):
        """The picture of a part of the screen, as PNG bytes (no server grab)."""
        return self.screen.png(box)

    def picture(self, path, window, since, timeout, what, margin=8):
        """Saves the picture of a window on screen, with a margin around it, once its own paints
        after the mark `since` and after it came on screen have reached all of it, and nothing is
        stacked over it. Another window's paint in its place never counts: until the window paints,
        the screen there still shows what lay beneath it (a window manager may even stack a new
        window under the one in use for a while), and a part that was covered shows the cover until
        the window paints it again. A picture taken before its paint (blank), while something
        covered it, or while it hid or moved is taken again at its next own paint. Returns the
        window's box; raises when the window leaves the screen first, or at the deadline (the
        timeout, stretched by the suite's time scale)."""
        timeout = scaled(timeout)
        end = time.monotonic() + timeout
        shown, size, covered = None, None, []
        while True:
            showing, box = self.screen.showing(window), self.geometry(window)
            if showing is None or box is None:
                raise ReviewError(f"{what} left the screen before it was pictured")
            counted = None
            if (showing, box[2:]) != (shown, size):
                # What it painted before the mark counts towards all of it, from its coming on screen.
                shown, size, counted = showing, box[2:], showing[1]
                unpainted = xscreen.Unpainted(box, self.screen.size())
            if not self.screen.wait_own_paint(window, max(since, showing[1]), unpainted,
                                              max(0.0, end - time.monotonic()), counted):
                raise ReviewError(f"timed out after {timeout} s waiting for {what} to paint"
                                  + (f" (covered by windows at {covered})" if covered else ""))
            since = self.paints()
            covered = self.screen.covering(window, box)
            for ox, oy, ow, oh in covered or []:
                unpainted.cover((ox - box[0], oy - box[1], ow, oh))
            if covered:
                continue
            x, y, w, h = box
            x0, y0 = max(0, x - margin), max(0, y - margin)
            x1, y1 = min(self.screen_size[0], x + w + margin), min(self.screen_size[1], y + h + margin)
            pixels = self.screen.pixels((x0, y0, x1 - x0, y1 - y0))
            inner = pixels[y - y0:y - y0 + h, x - x0:x - x0 + w]
            if (self.screen.showing(window) == showing and self.geometry(window) == box
                    and self.screen.covering(window, box) == [] and xscreen.colours(inner) > BLANK_COLOURS):
                with open(path, "wb") as out:
                    out.write(xscreen.png_bytes(pixels))
                return box

    def paints(self):
        """A mark to wait for paints after (see wait_painted)."""
        return self.screen.paints()

    def wait_painted(self, what, box, since, timeout):
        """Waits until something was painted inside box after the mark `since` (the timeout
        stretches by the suite's time scale)."""
        self.wait_painted_for(what, box, since, scaled(timeout))

    def wait_painted_for(self, what, box, since, seconds):
        """As wait_painted, for the seconds as given."""
        if not self.screen.wait_painted(box, since, seconds):
            raise ReviewError(f"timed out after {seconds} s waiting for {what} to paint")

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)], check=True, env=self.env)

    def close(self):
        if self.services:
            self.services.close()
        if self.screen:
            self.screen.close()
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(timeout=scaled(5))
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()


LANGUAGES = {
    "en": "en_US.UTF-8",
    "zh_CN": "zh_CN.UTF-8",
    "zh_HK": "zh_HK.UTF-8",
    "japanese": "ja_JP.UTF-8",
    "korean": "ko_KR.UTF-8",
    "es_ES": "es_ES.UTF-8",
}

SCENE_NORMAL = "face = on\nface_x = 0.5\nface_y = 0.42\nface_size = 0.16\ntilt = 0\nturn = 0\n"
SCENE_CLOSE = "face = on\nface_x = 0.5\nface_y = 0.45\nface_size = 0.42\ntilt = 0\nturn = 0\n"
SCENE_NOBODY = "face = off\n"
SCENE_TILTED = "face = on\nface_x = 0.5\nface_y = 0.42\nface_size = 0.16\ntilt = 28\nturn = 0\n"

# Where the page tabs sit in the 884 x 582 main window (fractions of its size).
TABS = {"status": (0.156, 0.143), "reports": (0.309, 0.143), "settings": (0.462, 0.143)}

# Side pages that replace the main window: the point that opens each and the one of its Back
# button (offsets in the 884 x 582 window; the status page is shown).
SIDE_PAGES = (("distance_detail", (534, 372), (55, 90)), ("posture_guide", (749, 36), (76, 97)))
SETTINGS_BUTTON = (780, 36)
LICENCE_LINK = (99, 150)  # in the settings page beside the main window
LICENCE_CLOSE = (822, 40)
# Where the review moves the main window, as a window manager or a drag by its frame would.
MOVED_TO = (300, 150)


def overlap(box, other):
    x, y, w, h = box
    ox, oy, ow, oh = other
    return x < ox + ow and ox < x + w and y < oy + oh and oy < y + h


def inside(box, area):
    x, y, w, h = box
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def check_side_pages(desktop, main_window, main, titles_shown, shot, log):
    """Moves the main window elsewhere, then opens each kind of side page: each opens where the
    main window is, and Back (or closing a page over it) leaves the main window there. Each page is
    told by its title (titles_shown, window_titles()), not by its size: a reminder may come while
    it opens. Returns the main window's box."""
    desktop.run_x(["xdotool", "windowmove", str(main_window), str(MOVED_TO[0]), str(MOVED_TO[1])])
    wait_until("the moved main window", lambda: (desktop.geometry(main_window) or (None, None))[:2] == MOVED_TO, 10)
    x, y = MOVED_TO
    main = (x, y, main[2], main[3])

    def expect_at(what, box):
        if box[:2] != MOVED_TO:
            raise ReviewError(f"{what} is at {box[:2]}, the main window was at {MOVED_TO}")

    for name, opener, back in SIDE_PAGES:
        shown = desktop.windows_shown()
        since = desktop.paints()
        desktop.click(x + opener[0], y + opener[1])
        page_window, page, _ = desktop.wait_window(shown, f"the {name}", 15, titles_shown[name])
        expect_at(f"the {name}", page)
        shot(f"side_{name}", page_window, since)
        desktop.click(x + back[0], y + back[1])
        expect_at(f"the main window back from the {name}",
                  wait_until(f"the main window back from the {name}", lambda: desktop.geometry(main_window), 15))

    shown = desktop.windows_shown()
    desktop.click(x + SETTINGS_BUTTON[0], y + SETTINGS_BUTTON[1])
    _, settings, _ = desktop.wait_window(shown, "the settings page", 10, titles_shown["settings"])
    shown = desktop.windows_shown()
    since = desktop.paints()
    desktop.click(settings[0] + LICENCE_LINK[0], settings[1] + LICENCE_LINK[1])
    licence_window, licence, _ = desktop.wait_window(shown, "the licence page", 15, titles_shown["licence"])
    expect_at("the licence page", licence)
    shot("side_licence", licence_window, since)
    desktop.click(x + LICENCE_CLOSE[0], y + LICENCE_CLOSE[1])
    wait_until("the licence page to close", lambda: desktop.geometry(licence_window) is None, 10)
    expect_at("the main window under the licence page", desktop.geometry(main_window))
    log("side pages: each opened over the moved main window, which stayed there")
    return main


# The first run on two monitors side by side, the primary on the left; the tray host lies along the
# bottom right of the second.
TWO_MONITORS_SCREEN = (3840, 1080)
TWO_MONITORS = (("*A", "1920/508x1080/286+0+0", "screen"), ("B", "1920/508x1080/286+1920+0", "none"))
FIRST_MONITOR = (0, 0, 1920, 1080)
SECOND_MONITOR = (1920, 0, 1920, 1080)
# Where the user moves the start page with the window manager, on the second monitor.
START_PAGE_MOVED_TO = (2300, 150)
# Offsets in the windows of the first run: the tour's Next and, in its place, Done; the camera
# question's "Agree"; the first-run posture guide's Next.
TOUR_BUTTON = (187, 536)
CONSENT_AGREE = (376, 230)
GUIDE_NEXT = (804, 515)
# The main window's close button (to the tray).
MAIN_CLOSE = (845, 36)


def move_by_alt_drag(desktop, window, box, to):
    """Moves a window as a user does with the window manager: Alt + a drag with the left button
    from a point inside it. Each step waits until the window manager has moved the window with the
    pointer."""
    x, y = box[0] + 40, box[1] + 40
    dx, dy = to[0] - box[0], to[1] - box[1]
    desktop.run_x(["xdotool", "mousemove", str(x), str(y), "keydown", "alt", "mousedown", "1"])
    try:
        steps = 8
        for step in range(1, steps + 1):
            sx, sy = dx * step // steps, dy * step // steps
            desktop.run_x(["xdotool", "mousemove", str(x + sx), str(y + sy)])
            try:
                wait_until("the window to follow the drag",
                           lambda: (desktop.geometry(window) or (None, None))[:2] == (box[0] + sx, box[1] + sy), 5)
            except ReviewError:
                pass  # the window manager took the drag up later; the end decides
    finally:
        desktop.run_x(["xdotool", "mouseup", "1", "keyup", "alt"])
    wait_until("the window moved by the window manager", lambda: (desktop.geometry(window) or (None, None))[:2] == to,
               15)


def check_tray_splash(desktop, main_window, main, icon, splash_title, path, log):
    """With the main window closed to the tray, the tray icon's first left click shows the start
    page as a splash over the main window's place for a second, painted: a picture of it differs
    from what lay beneath before it came (an unpainted window shows that, or black). A splash left
    out is allowed, and so is one gone before its picture could be taken when its own paints had
    covered it; the main window comes back in its place either way. Returns the picture's path,
    None without a picture."""
    desktop.click(main[0] + MAIN_CLOSE[0], main[1] + MAIN_CLOSE[1])
    wait_until("the main window to go to the tray", lambda: desktop.geometry(main_window) is None, 15)
    beneath = desktop.screen.pixels(main)
    shown = desktop.windows_shown()
    since = desktop.paints()
    desktop.click(icon[0] + icon[2] // 2, icon[1] + icon[3] // 2)
    found = desktop.screen.wait_shown(shown, lambda window: desktop.title(window) == splash_title, scaled(20))
    if found is None:
        log("tray splash: left out, not shown in time")
        path = None
    else:
        splash_window = found[0]
        splash = desktop.geometry(splash_window)
        if splash is None or splash[:2] != main[:2]:
            raise ReviewError(f"the tray splash at {splash} is not where the main window was, {main[:2]}")

        def painted():
            if desktop.geometry(splash_window) is None:
                return ["gone"]
            pixels = desktop.screen.pixels(splash)
            changed = numpy.any(pixels != beneath, axis=2).mean()
            return [pixels] if xscreen.colours(pixels) > BLANK_COLOURS and changed > 0.5 else None
        seen = wait_until("the tray splash painted", painted, 15)[0]
        if isinstance(seen, str):
            # Its second is the program's, and a machine busy with more than it has processors for
            # may not let the review grab it within that second. The X server reports the splash's
            # own paints in order whatever the load: they must have reached all of it.
            unpainted = xscreen.Unpainted(splash, desktop.screen.size())
            if not desktop.screen.wait_own_paint(splash_window, since, unpainted, 0):
                raise ReviewError("the tray splash left the screen without being painted")
            log("tray splash: painted, gone before its picture could be taken")
            path = None
        else:
            with open(path, "wb") as picture:
                picture.write(xscreen.png_bytes(seen))
            log(path.name)
            wait_until("the tray splash to go", lambda: desktop.geometry(splash_window) is None, 15)
    back = wait_until("the main window back", lambda: desktop.geometry(main_window), 15)
    if back[:2] != main[:2]:
        raise ReviewError(f"the main window came back at {back[:2]}, not at {main[:2]}")
    return path


def first_run_on_two_monitors(program, fake_services, displays, out, work, language, log):
    """A new user's first run on two monitors: the start page, moved with the window manager onto
    the second monitor, is followed there by the tour, the camera question, the posture guide and
    the main window; the tray icon's first left click then shows the start page as a splash for a
    second, painted (or not at all), over the main window. Pictures the tour there and the splash."""
    shots = []
    titles_shown = window_titles(language)
    root = work / f"{language}-two-monitors"
    root.mkdir(parents=True)
    desktop = Desktop(root, fake_services, displays, TWO_MONITORS_SCREEN, TWO_MONITORS)
    try:
        def on_second(what, box):
            if not inside(box, SECOND_MONITOR):
                raise ReviewError(f"{what} at {box} is not on the second monitor")

        shown = desktop.windows_shown()
        run = Run(desktop, program, work / f"{language}-first-two", language)
        try:
            start_window, start, shown = desktop.wait_window(shown, "the start page", LAUNCH_SECONDS,
                                                             titles_shown["start_page"])
            if not inside(start, FIRST_MONITOR):
                raise ReviewError(f"the start page at {start} is not on the primary monitor")
            move_by_alt_drag(desktop, start_window, start, START_PAGE_MOVED_TO)
            # The agreement box, then the standard mode.
            desktop.run_x(["xdotool", "windowfocus", "--sync", str(start_window), "key", "--delay", "50", "Tab", "Tab",
                           "space", "shift+Tab", "shift+Tab", "space"])
            since = desktop.paints()
            tour_window, tour, shown = desktop.wait_window(shown, "the tour", 30, titles_shown["tour"])
            if tour[:2] != START_PAGE_MOVED_TO:
                raise ReviewError(f"the tour opened at {tour[:2]}, the start page was moved to {START_PAGE_MOVED_TO}")
            desktop.picture(out / f"first_run_tour_{language}.png", tour_window, since, 30, "the tour")
            shots.append(out / f"first_run_tour_{language}.png")
            log(f"first_run_tour_{language}.png")
            mark = desktop.paints()
            desktop.click(tour[0] + TOUR_BUTTON[0], tour[1] + TOUR_BUTTON[1])
            desktop.wait_painted("the tour's second page", tour, mark, 30)
            desktop.click(tour[0] + TOUR_BUTTON[0], tour[1] + TOUR_BUTTON[1])
            since = desktop.paints()
            question_window, question, shown = desktop.wait_window(shown, "the camera question", 30,
                                                                   titles_shown["camera_question"])
            on_second("the camera question", question)
            guides = [w for w, box in desktop.viewable(title=titles_shown["posture_guide"]).items()
                      if box[:2] == START_PAGE_MOVED_TO]
            if not guides:
                raise ReviewError(f"no posture guide at {START_PAGE_MOVED_TO} under the camera question")
            desktop.click(question[0] + CONSENT_AGREE[0], question[1] + CONSENT_AGREE[1])
            wait_until("the camera question to close", lambda: desktop.geometry(question_window) is None, 15)
            desktop.click(START_PAGE_MOVED_TO[0] + GUIDE_NEXT[0], START_PAGE_MOVED_TO[1] + GUIDE_NEXT[1])
            # The posture guide may show again as it goes.
            main_window, main, _ = desktop.wait_window(shown, "the main window", 30, titles_shown["main"])
            if main[:2] != START_PAGE_MOVED_TO:
                raise ReviewError(f"the main window opened at {main[:2]}, the start page was moved to "
                                  f"{START_PAGE_MOVED_TO}")
            icon = tray_icon(desktop) if desktop.tray else None
            if icon and check_tray_splash(desktop, main_window, main, icon, titles_shown["start_page"],
                                          out / f"tray_splash_{language}.png", log):
                shots.append(out / f"tray_splash_{language}.png")
            log("first run on two monitors: the tour, the question, the guide and the main window followed the "
                "start page onto the second monitor")
        finally:
            run.stop()
    finally:
        desktop.close()
    return shots


class Run:
    """One run of the program with a private home, seeded settings and its own scene."""

    def __init__(self, desktop, program, root, language, settings=None, record=None, arguments=()):
        self.desktop = desktop
        root.mkdir(parents=True)
        for name in ("home", "config", "data", "cache", "runtime", "tmp"):
            (root / name).mkdir()
        (root / "runtime").chmod(0o700)
        self.scene = root / "scene.txt"
        self.write_scene(SCENE_NORMAL)
        if settings:
            conf = root / "config" / "Torvex" / "TorvexSenzo.conf"
            conf.parent.mkdir(parents=True)
            conf.write_text("[General]\n" + "".join(f"{key}={value}\n" for key, value in settings.items()))
        if record:
            folder = root / "config" / "TorvexSenzo"
            folder.mkdir(parents=True, exist_ok=True)
            (folder / "record.json").write_text(json.dumps(record, indent=4))
        locale = LANGUAGES[language]
        env = dict(desktop.env)
        env.update(HOME=str(root / "home"), XDG_CONFIG_HOME=str(root / "config"), XDG_DATA_HOME=str(root / "data"),
                   XDG_CACHE_HOME=str(root / "cache"), XDG_RUNTIME_DIR=str(root / "runtime"), TMPDIR=str(root / "tmp"),
                   LANG=locale, LC_ALL=locale, LANGUAGE=locale.split(".")[0], SENZO_CAMERA_BACKEND="demo",
                   SENZO_DEMO_SCENE=str(self.scene), TRAK_RECORD_FILE=str(root / "trak.jsonl"),
                   # The settings keep no break interval under 20 minutes: the rest reminder comes
                   # after one minute of work all the same.
                   SENZO_TEST_BREAK_MINUTES="1")
        self.output = []
        self.env = env
        self.runtime = root / "runtime" / "torvex-senzo"
        self.process = subprocess.Popen([program, *arguments], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, errors="replace")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.output.append(line)

    def write_scene(self, text):
        part = self.scene.with_suffix(".part")
        part.write_text(text)
        os.replace(part, self.scene)

    def frames_seen(self):
        return sum("disFaceToScreen" in line for line in self.output)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=scaled(30))
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.check_runtime_folder_empty()

    def check_runtime_folder_empty(self):
        """After a clean end nothing of the program's is left in its runtime folder (the updater
        it started ends a moment after it)."""
        if self.process.returncode != 0:
            return
        left = lambda: sorted(os.listdir(self.runtime)) if self.runtime.exists() else []
        try:
            wait_until("an empty runtime folder", lambda: not left(), 15)
        except ReviewError:
            raise ReviewError(f"left in the runtime folder after a clean end: {left()}") from None


def colours(png):
    """How many colours a picture holds (1 for a blank one)."""
    out = subprocess.run(["identify", "-format", "%k", "png:-"], input=png, capture_output=True).stdout
    return int(out or b"0")


def changed_picture(desktop, box, before, since, timeout, what):
    """The picture of box once a paint after the mark `since` has changed it (the timeout
    stretches by the suite's time scale)."""
    end = time.monotonic() + scaled(timeout)
    while True:
        desktop.wait_painted_for(what, box, since, max(0.0, end - time.monotonic()))
        since = desktop.paints()
        picture = desktop.grab(box)
        if picture != before:
            return picture


def await_windows(desktop, since, expected, timeout):
    """Yields (name, window, box) for each expected window as it comes on screen after the mark
    `since`, in the order the windows come, whatever it is: `expected` maps each name to the
    window's title, and other windows are passed over. Raises at the deadline for the names not
    seen."""
    awaited = {title: name for name, title in expected.items()}
    timeout = scaled(timeout)
    end = time.monotonic() + timeout

    while awaited:
        left = end - time.monotonic()
        try:
            window, box, since = desktop.wait_window_for(since, "", max(0.0, left), set(awaited))
        except ReviewError:
            raise ReviewError(f"timed out after {timeout} s waiting for " + " and ".join(awaited.values())) from None
        yield awaited.pop(desktop.title(window)), window, box


def window_titles(language):
    """The titles of the program's windows the review awaits, in the language (titles.py)."""
    def shown(context, source=None):
        return titles.title(language, context, source)
    return {
        "main": titles.MAIN_WINDOW,
        "start_page": shown("StartPageWgt"),
        "notice": shown("HealthReport"),
        "distance_detail": shown("DistanceDetailWgt"),
        "posture_guide": shown("AdultPostureGuide"),
        "settings": shown("UserSettingWgt"),
        "licence": shown("SoftwareLicenseWgt", "Software License Agreement"),
        "tray_panel": shown("TrayWgt"),
        "rest_reminder": shown("RestRemindWgt"),
        "distance_reminder": shown("DistanceRemindWgt"),
        "posture_reminder": shown("PostureRemindWgt"),
        "tour": shown("NewGuideWgt"),
        "camera_question": shown("RequestAuthorityWgt"),
        "error_box": shown("TorvexSenzo", "Error"),
    }


def review_language(desktop, program, out, work, language, log):
    """The pictures of one language; the names say what they show."""
    shots = []
    titles_shown = window_titles(language)

    free = desktop.work_area()

    def shot(name, window, since):
        """Pictures the window once it has painted after the mark `since` and after it came on
        screen (a window is mapped before it paints; a slow start, e.g. a sanitizer build, shows
        the gap). Returns its box."""
        path = out / f"{name}_{language}.png"
        box = desktop.picture(path, window, since, 30, name)
        if not inside(box, free):
            raise ReviewError(f"{name} at {box} is not inside the free area {free}")
        shots.append(path)
        log(f"{path.name}")
        return box

    # First launch: the start page.
    shown = desktop.windows_shown()
    since = desktop.paints()
    run = Run(desktop, program, work / f"{language}-first", language)
    try:
        window, _, _ = desktop.wait_window(shown, "the start page", LAUNCH_SECONDS, titles_shown["start_page"])
        shot("start_page", window, since)
    finally:
        run.stop()

    # A later launch that used the program yesterday: the morning notice, the main window, the
    # reminders. Only the features shown are on; the rest comes after one minute with the lock.
    today = datetime.date.today()
    yesterday = today - datetime.timedelta(days=1)
    settings = {
        "everLaunched": "true", "cameraEnabled": "true", "canAutoRunHintShow": "false", "adultMode": "true",
        "UsingData": yesterday.strftime("%a %b ") + str(yesterday.day) + yesterday.strftime(" %Y"),
        "restLockEnabled_Adult": "true", "postureLevel_Adult": "10",
        "attentionCalculateEnabled_Adult": "false", "fatigueCalculateEnabled_Adult": "false",
    }
    day = {"YesterdayAttentionScore": 2, "YesterdayDistanceScore": 1, "YesterdayFatigueScore": 1,
           "YesterdayPostureScore": 2, "attentionInfo": {"focus": 5400, "slack": 600, "well": 1200},
           "distanceBadTime": 900, "distanceGoodTime": 6300, "distanceInfo": {"average": 52, "excellent": 5000,
                                                                               "good": 1300, "poor": 900},
           "fatigueInfo": {"mild": 300, "moderate": 0, "severe": 0, "sober": 6900, "time": -1},
           "postureBadBentOverTime": 200, "postureBadBodyLeftTime": 100, "postureBadBodyRightTime": 0,
           "postureBadHeadLeftTime": 300, "postureBadHeadRightTime": 200, "postureBadTime": 800,
           "postureGoodTime": 6400, "postureInfo": {"excellent": 5200, "good": 1200, "poor": 800}, "workTime": 120}
    record = {yesterday.isoformat(): day, "writeDone": "true"}
    shown = desktop.windows_shown()
    since = desktop.paints()
    run = Run(desktop, program, work / f"{language}-later", language, settings, record)
    try:
        # The program asks for the notice while it builds the main window: either may come first,
        # and the notice stays only its 8 s, so each is dealt with as it comes.
        expected = {"the main window": titles_shown["main"],
                    "the morning health report notice": titles_shown["notice"]}
        for name, found, box in await_windows(desktop, shown, expected, LAUNCH_SECONDS):
            if name == "the main window":
                window, main = found, box
                centred = (free[0] + (free[2] - main[2]) // 2, free[1] + (free[3] - main[3]) // 2)
                # The window manager maps it where it likes and the program then moves it into
                # place: the first box seen on a busy machine can be the one before the move.
                try:
                    wait_until("the main window in its place",
                               lambda: (desktop.geometry(window) or main)[:2] == centred, 10)
                except ReviewError:
                    main = desktop.geometry(window) or main
                    raise ReviewError(f"the main window opened at {main[:2]}, not centred on the free area "
                                      f"at {centred}") from None
            else:
                notice_window = found
                shot("health_report_morning", notice_window, since)
        # Let the notice hide itself (its 8 s on screen, 14 to 19 s at a load of 55) before the main
        # window's pictures.
        wait_until("the notice to hide", lambda: desktop.geometry(notice_window) is None, 60)
        wait_until("the demo figure's frames", lambda: run.frames_seen() >= 5, 60)
        shot("main_status", window, since)
        picture = desktop.grab(main)
        # Nobody in front of the camera: the tiles show "-", and the banner judges nobody.
        mark = desktop.paints()
        run.write_scene(SCENE_NOBODY)
        picture = changed_picture(desktop, main, picture, mark, 30, "the status page with nobody in view")
        shot("main_status_nobody", window, mark)
        mark = desktop.paints()
        run.write_scene(SCENE_NORMAL)
        picture = changed_picture(desktop, main, picture, mark, 30, "the status page with the figure back")
        for name in ("reports", "settings"):
            fx, fy = TABS[name]
            mark = desktop.paints()
            desktop.click(main[0] + int(main[2] * fx), main[1] + int(main[3] * fy))
            picture = changed_picture(desktop, main, picture, mark, 10, f"the {name} page")
            shot(f"main_{name}", window, mark)
        fx, fy = TABS["status"]
        mark = desktop.paints()
        desktop.click(main[0] + int(main[2] * fx), main[1] + int(main[3] * fy))
        changed_picture(desktop, main, picture, mark, 10, "the status page")
        main = check_side_pages(desktop, window, main, titles_shown, shot, log)

        if desktop.tray:
            shown = desktop.windows_shown()
            icon = tray_icon(desktop)
            if icon:
                # The panel opens on the context click, never over the icon.
                since = desktop.paints()
                desktop.click(icon[0] + icon[2] // 2, icon[1] + icon[3] // 2, button=3)
                panel_window, panel, _ = desktop.wait_window(shown, "the tray panel", 10, titles_shown["tray_panel"])
                if overlap(panel, icon):
                    raise ReviewError(f"the tray panel at {panel} covers its icon at {icon}")
                shot("tray_panel", panel_window, since)
                desktop.click(main[0] + 20, main[1] + main[3] // 2)

        # The reminders, under the window manager like everything else (their place on real
        # monitors is checked by app_popups_on_monitors_tests). The rest reminder comes a minute of
        # work after the start. It is pictured first and closed with "No Screen Lock": left
        # running, its countdown would lock the session at zero, which suspends the camera. Each
        # reminder is told by its title; a rest reminder that comes again while another reminder is
        # awaited is closed the same way.
        rest_pictured = False
        since = desktop.paints()  # before the reminder awaited

        def close_rest_reminder(candidate, box):
            nonlocal rest_pictured
            if not rest_pictured:
                shot("rest_reminder", candidate, since)
                rest_pictured = True
            # A click that comes before the reminder can take it is given again.
            for attempt in range(3):
                desktop.click(box[0] + int(box[2] * 0.48), box[1] + int(box[3] * 0.84))
                try:
                    wait_until("the rest reminder to close", lambda: desktop.geometry(candidate) is None, 5)
                    return
                except ReviewError:
                    if attempt == 2:
                        raise

        def rest_reminder_on_screen():
            found = next(iter(desktop.viewable(title=titles_shown["rest_reminder"]).items()), None)
            if found is None:
                return False
            close_rest_reminder(*found)
            return True

        wait_until("the rest reminder", rest_reminder_on_screen, 150)
        for name, scene in (("distance_reminder", SCENE_CLOSE), ("posture_reminder", SCENE_TILTED)):
            rest_reminder_on_screen()
            shown = desktop.windows_shown()
            since = desktop.paints()
            run.write_scene(scene)
            while True:
                candidate, box, shown = desktop.wait_window(
                    shown, f"the {name}", 90, {titles_shown[name], titles_shown["rest_reminder"]})
                if desktop.title(candidate) != titles_shown["rest_reminder"]:
                    break
                close_rest_reminder(candidate, box)
            shot(name, candidate, since)
            run.write_scene(SCENE_NORMAL)
    finally:
        run.stop()
    return shots


def hidden_run_lives_on(desktop, program_dir, work, log):
    """A hidden start whose model start-up fails: the "Error" box over the hidden window is closed
    with Return, and the program lives on to show its window when a second start asks for it."""
    def link_or_copy(source, target):
        try:
            os.link(source, target)
        except OSError:
            shutil.copy2(source, target)

    folder = work / "no-pose-model"
    shutil.copytree(program_dir, folder, copy_function=link_or_copy,
                    ignore=lambda where, names: ["model1.bin"] if pathlib.Path(where).name == "model" else [])
    program = str(folder / "TorvexSenzo")
    # The camera turned down: no consent and no camera feature on (with one on, the start asks).
    settings = {"everLaunched": "true", "cameraEnabled": "false", "canAutoRunHintShow": "false"}
    settings.update({feature + "CalculateEnabled" + mode: "false" for feature in ("distance", "posture", "attention",
                                                                                   "fatigue")
                     for mode in ("_Adult", "_Child")})
    titles_shown = window_titles("en")
    shown = desktop.windows_shown()
    run = Run(desktop, program, work / "hidden", "en", settings, arguments=["-s"])
    try:
        box, _, after = desktop.wait_window(shown, 'the "Error" box over the hidden window', LAUNCH_SECONDS,
                                            titles_shown["error_box"])
        desktop.run_x(["xdotool", "windowfocus", "--sync", str(box), "key", "Return"])
        wait_until("the box to close", lambda: desktop.geometry(box) is None, 10)
        try:
            # With the program gone, this start would be the first one and wait for its user.
            second = subprocess.run([program], env=run.env, capture_output=True, timeout=scaled(30)).returncode
        except subprocess.TimeoutExpired:
            second = None
        if second != 0 or run.process.poll() is not None:
            raise ReviewError("the hidden program ended when its dialog was closed")
        desktop.wait_window(after, "the hidden program's window, asked for by a second start", 30,
                            titles_shown["main"])
        log("hidden start: the program lived on after its dialog was closed")
    finally:
        run.stop()


def tray_icon(desktop):
    """The box of the first icon in the tray host's window; None without one."""
    for window, box in desktop.viewable((1, 1)).items():
        out = desktop.run_x(["xwininfo", "-id", str(window), "-children"])
        if "trayer" not in desktop.run_x(["xprop", "-id", str(window), "WM_CLASS"]):
            continue
        for child in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.MULTILINE):
            inner = desktop.geometry(child)
            if inner and inner[2] >= 16:
                return inner
    return None


def display_range(text):
    """The display numbers of "FIRST-LAST"; None for none given."""
    if not text:
        return None
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program-dir", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--fake-services", required=True)
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--check", action="store_true", help="fail unless every picture exists and is not blank")
    parser.add_argument("--no-hidden-start", action="store_true", help="leave out the hidden start")
    parser.add_argument("--no-first-run", action="store_true",
                        help="leave out the first run on two monitors (on a desktop of its own)")
    parser.add_argument("--displays", default=os.environ.get("SENZO_REVIEW_DISPLAYS"),
                        help="X display numbers to choose from, FIRST-LAST (default: the first free one; "
                             "also from SENZO_REVIEW_DISPLAYS)")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    program = str(pathlib.Path(args.program_dir) / "TorvexSenzo")
    with tempfile.TemporaryDirectory(prefix="program-review-") as temp:
        root = pathlib.Path(temp)
        desktop = Desktop(root, args.fake_services, display_range(args.displays))
        try:
            shots = []
            for language in args.languages.split(","):
                shots += review_language(desktop, program, out, root, language, lambda text: print(text, flush=True))
                if not args.no_first_run:
                    shots += first_run_on_two_monitors(program, args.fake_services, display_range(args.displays), out,
                                                       root, language, lambda text: print(text, flush=True))
            if not args.no_hidden_start:
                hidden_run_lives_on(desktop, pathlib.Path(args.program_dir), root,
                                    lambda text: print(text, flush=True))
        finally:
            desktop.close()
    if args.check:
        expected = ["start_page", "health_report_morning", "main_status", "main_status_nobody", "main_reports",
                    "main_settings", "side_distance_detail", "side_posture_guide", "side_licence",
                    "distance_reminder", "posture_reminder", "rest_reminder"] + (["tray_panel"] if desktop.tray else [])
        for language in args.languages.split(","):
            for name in expected:
                path = out / f"{name}_{language}.png"
                if not path.exists() or colours(path.read_bytes()) <= 16:
                    raise ReviewError(f"{path} is missing or blank")
        print(f"{len(shots)} pictures, none blank")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except ReviewError as error:
        print(f"review: {error}", file=sys.stderr)
        sys.exit(1)
