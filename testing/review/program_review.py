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
a paint, a line of output), with a deadline; never a fixed time.

    program_review.py --program-dir DIR --out DIR --fake-services PATH [--languages en,zh_CN,...]
                      [--no-hidden-start]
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

import xscreen

POLL_SECONDS = 0.05
SCREEN = (1920, 1080)


class ReviewError(Exception):
    pass


def wait_until(what, predicate, timeout):
    """Returns the predicate's first true value; raises once the deadline has passed."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise ReviewError(f"timed out after {timeout} s waiting for {what}")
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
                self.process.wait(timeout=5)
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
    """The X server, the tray host, the buses and the fake services that every run shares."""

    def __init__(self, root, fake_services):
        self.root = root
        self.children = []
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(name, None)
        self.display = self._start_x()
        self.env["DISPLAY"] = self.display
        self.screen = xscreen.Screen(self.display)
        self.window_manager = self._start_window_manager()
        self.tray = self._start_tray()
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

    def _start_x(self):
        read_end, write_end = os.pipe()
        x = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                              "-nolisten", "tcp", "-noreset"],
                             pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.children.append(x)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number.isdigit():
            raise ReviewError("Xvfb did not start")
        return ":" + number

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
                                                                            "_NET_SUPPORTING_WM_CHECK"]), 10)
        return wm

    def work_area(self):
        """(x, y, width, height) of the desktop's free area: the window manager's, else the screen."""
        numbers = re.findall(r"\d+", self.run_x(["xprop", "-root", "_NET_WORKAREA"]).partition("=")[2])
        return tuple(int(n) for n in numbers[:4]) if len(numbers) >= 4 else (0, 0, *SCREEN)

    def _start_tray(self):
        """trayer, an XEmbed system tray, along the bottom right; None when it is not installed."""
        if not shutil.which("trayer"):
            return None
        before = self.top_windows()
        tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
                                 "--height", "32", "--tint", "0xe8e8e8", "--transparent", "true", "--alpha", "0",
                                 "--SetDockType", "true", "--SetPartialStrut", "true", "--expand", "true"],
                                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.children.append(tray)
        wait_until("the tray host's window", lambda: self.top_windows() - before, 10)
        return tray

    def _start_bus(self, name):
        socket_path = self.root / f"{name}-bus"
        bus = subprocess.Popen(["dbus-daemon", "--config-file=/usr/share/dbus-1/session.conf", "--nofork",
                                "--nopidfile", f"--address=unix:path={socket_path}"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.children.append(bus)
        wait_until(f"the {name} bus", lambda: accepts(str(socket_path)), 10)
        return f"unix:path={socket_path}"

    # --- Windows -------------------------------------------------------------------------

    def run_x(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout

    def top_windows(self):
        """Ids of the programs' top-level windows: the root window's children, or under a window
        manager the windows it manages (not its frames) and the menus and tips it leaves alone."""
        out = self.run_x(["xwininfo", "-root", "-children"])
        children = set(re.findall(r"^\s+(0x[0-9a-f]+)", out, re.MULTILINE))
        if not self.window_manager:
            return children
        managed = self.run_x(["xprop", "-root", "_NET_CLIENT_LIST"]).partition("#")[2]
        clients = {f"0x{int(w, 16):x}" for w in re.findall(r"0x[0-9a-f]+", managed)}
        unmanaged = {w for w in children if "Override Redirect State: yes" in self.run_x(["xwininfo", "-id", w])}
        return clients | unmanaged

    def geometry(self, window):
        """(x, y, width, height) of a mapped window, None when it is not viewable."""
        out = self.run_x(["xwininfo", "-id", window])
        if "Map State: IsViewable" not in out:
            return None
        numbers = {key: int(value) for key, value in
                   re.findall(r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", out)}
        return (numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"], numbers["Width"], numbers["Height"])

    def viewable(self, min_size=(40, 40)):
        """Mapped top-level windows at least min_size large: {id: (x, y, width, height)}."""
        shown = {}
        for window in self.top_windows():
            box = self.geometry(window)
            if box and box[2] >= min_size[0] and box[3] >= min_size[1]:
                shown[window] = box
        return shown

    def new_mapped_window(self, known, timeout, what, min_size=(40, 40)):
        """The first window shown that was not shown in `known` (a dict or set of ids)."""
        def find():
            for window, box in self.viewable(min_size).items():
                if window not in known:
                    return window, box
            return None
        return wait_until(what, find, timeout)

    def grab(self, box):
        """The picture of a part of the screen, as PNG bytes (no server grab)."""
        return self.screen.png(box)

    def screenshot(self, path, box, margin=8):
        x, y, w, h = box
        x0, y0 = max(0, x - margin), max(0, y - margin)
        x1, y1 = min(SCREEN[0], x + w + margin), min(SCREEN[1], y + h + margin)
        return self.screen.save(path, (x0, y0, x1 - x0, y1 - y0))

    def paints(self):
        """A mark to wait for paints after (see wait_painted)."""
        return self.screen.paints()

    def wait_painted(self, what, box, since, timeout):
        """Waits until something was painted inside box after the mark `since`."""
        if not self.screen.wait_painted(box, since, timeout):
            raise ReviewError(f"timed out after {timeout} s waiting for {what} to paint")

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)], check=True, env=self.env)

    def close(self):
        self.services.close()
        self.screen.close()
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(timeout=5)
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


def check_side_pages(desktop, main_window, main, shot, log):
    """Moves the main window elsewhere, then opens each kind of side page: each opens where the
    main window is, and Back (or closing a page over it) leaves the main window there. Returns the
    main window's box."""
    desktop.run_x(["xdotool", "windowmove", main_window, str(MOVED_TO[0]), str(MOVED_TO[1])])
    wait_until("the moved main window", lambda: (desktop.geometry(main_window) or (None, None))[:2] == MOVED_TO, 10)
    x, y = MOVED_TO
    main = (x, y, main[2], main[3])

    def expect_at(what, box):
        if box[:2] != MOVED_TO:
            raise ReviewError(f"{what} is at {box[:2]}, the main window was at {MOVED_TO}")

    for name, opener, back in SIDE_PAGES:
        known = desktop.viewable()
        since = desktop.paints()
        desktop.click(x + opener[0], y + opener[1])
        _, page = desktop.new_mapped_window(known, 15, f"the {name}", min_size=(400, 300))
        expect_at(f"the {name}", page)
        shot(f"side_{name}", page, since)
        desktop.click(x + back[0], y + back[1])
        expect_at(f"the main window back from the {name}",
                  wait_until(f"the main window back from the {name}", lambda: desktop.geometry(main_window), 15))

    known = desktop.viewable()
    desktop.click(x + SETTINGS_BUTTON[0], y + SETTINGS_BUTTON[1])
    _, settings = desktop.new_mapped_window(known, 10, "the settings page", min_size=(150, 150))
    known = desktop.viewable()
    since = desktop.paints()
    desktop.click(settings[0] + LICENCE_LINK[0], settings[1] + LICENCE_LINK[1])
    licence_window, licence = desktop.new_mapped_window(known, 15, "the licence page", min_size=(400, 300))
    expect_at("the licence page", licence)
    shot("side_licence", licence, since)
    desktop.click(x + LICENCE_CLOSE[0], y + LICENCE_CLOSE[1])
    wait_until("the licence page to close", lambda: desktop.geometry(licence_window) is None, 10)
    expect_at("the main window under the licence page", desktop.geometry(main_window))
    log("side pages: each opened over the moved main window, which stayed there")
    return main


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
                   SENZO_DEMO_SCENE=str(self.scene), TRAK_RECORD_FILE=str(root / "trak.jsonl"))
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
                self.process.wait(timeout=30)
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
    """The picture of box once a paint after the mark `since` has changed it."""
    end = time.monotonic() + timeout
    while True:
        desktop.wait_painted(what, box, since, max(0.0, end - time.monotonic()))
        since = desktop.paints()
        picture = desktop.grab(box)
        if picture != before:
            return picture


def review_language(desktop, program, out, work, language, log):
    """The pictures of one language; the names say what they show."""
    shots = []

    free = desktop.work_area()

    def shot(name, box, since):
        """Pictures the window in box once it has painted after the mark `since` (a window is
        mapped before it paints; a slow start, e.g. a sanitizer build, shows the gap)."""
        if not inside(box, free):
            raise ReviewError(f"{name} at {box} is not inside the free area {free}")
        desktop.wait_painted(name, box, since, 30)
        path = out / f"{name}_{language}.png"
        desktop.screenshot(path, box)
        shots.append(path)
        log(f"{path.name}")

    # First launch: the start page.
    shown = desktop.viewable()
    since = desktop.paints()
    run = Run(desktop, program, work / f"{language}-first", language)
    try:
        _, box = desktop.new_mapped_window(shown, 60, "the start page", min_size=(300, 200))
        shot("start_page", box, since)
    finally:
        run.stop()

    # A later launch that used the program yesterday: the morning notice, the main window, the
    # reminders. Only the features shown are on; the rest comes after one minute with the lock.
    today = datetime.date.today()
    yesterday = today - datetime.timedelta(days=1)
    settings = {
        "everLaunched": "true", "cameraEnabled": "true", "canAutoRunHintShow": "false", "adultMode": "true",
        "UsingData": yesterday.strftime("%a %b ") + str(yesterday.day) + yesterday.strftime(" %Y"),
        "workTimeDuration_Adult": "1", "restLockEnabled_Adult": "true", "postureLevel_Adult": "10",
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
    shown = desktop.viewable()
    since = desktop.paints()
    run = Run(desktop, program, work / f"{language}-later", language, settings, record)
    try:
        window, main = desktop.new_mapped_window(shown, 60, "the main window", min_size=(800, 500))
        shown[window] = main
        centred = (free[0] + (free[2] - main[2]) // 2, free[1] + (free[3] - main[3]) // 2)
        if main[:2] != centred:
            raise ReviewError(f"the main window opened at {main[:2]}, not centred on the free area at {centred}")
        notice_window, notice = desktop.new_mapped_window(shown, 30, "the morning health report notice")
        shot("health_report_morning", notice, since)
        # Let the notice hide itself (its 8 s on screen) before the main window's pictures.
        wait_until("the notice to hide", lambda: desktop.geometry(notice_window) is None, 20)
        wait_until("the demo figure's frames", lambda: run.frames_seen() >= 5, 60)
        shot("main_status", main, since)
        picture = desktop.grab(main)
        for name in ("reports", "settings"):
            fx, fy = TABS[name]
            mark = desktop.paints()
            desktop.click(main[0] + int(main[2] * fx), main[1] + int(main[3] * fy))
            picture = changed_picture(desktop, main, picture, mark, 10, f"the {name} page")
            shot(f"main_{name}", main, mark)
        fx, fy = TABS["status"]
        mark = desktop.paints()
        desktop.click(main[0] + int(main[2] * fx), main[1] + int(main[3] * fy))
        changed_picture(desktop, main, picture, mark, 10, "the status page")
        main = check_side_pages(desktop, window, main, shot, log)

        if desktop.tray:
            shown = desktop.viewable()
            icon = tray_icon(desktop)
            if icon:
                # The panel opens on the context click, never over the icon.
                since = desktop.paints()
                desktop.click(icon[0] + icon[2] // 2, icon[1] + icon[3] // 2, button=3)
                _, panel = desktop.new_mapped_window(shown, 10, "the tray panel")
                if overlap(panel, icon):
                    raise ReviewError(f"the tray panel at {panel} covers its icon at {icon}")
                shot("tray_panel", panel, since)
                desktop.click(main[0] + 20, main[1] + main[3] // 2)

        # The reminders, under the window manager like everything else (their place on real
        # monitors is checked by app_popups_on_monitors_tests). The rest reminder comes a minute of
        # work after the start. It is pictured first and closed with "No Screen Lock": left to
        # another reminder's hide-all its countdown would go on unseen and lock the session at
        # zero, which suspends the camera. It is told apart by its green header (the distance
        # reminder's is mint, the posture reminder's lavender); one that comes again while another
        # reminder is awaited is closed the same way.
        rest_pictured = False
        looked_at = {window}
        since = desktop.paints()  # before the reminder awaited

        def header_colour(box):
            return desktop.screen.pixel(box[0] + 32, box[1] + 32)

        def is_rest_reminder(candidate, box):
            def kind():
                if desktop.geometry(candidate) is None:
                    return "gone"  # hidden meanwhile
                red, green, blue = header_colour(box)
                if red > blue + 40 and green > 200:
                    return "rest"
                if blue > red + 10:
                    return "other"  # lavender (posture) or mint (distance)
                return None  # not painted yet
            try:
                return wait_until("a reminder's header", kind, 10) == "rest"
            except ReviewError:
                log(f"a window of a reminder's size with the header colour {header_colour(box)} is taken for no reminder")
                return False

        def close_if_rest_reminder(candidate, box):
            nonlocal rest_pictured
            looked_at.add(candidate)
            if not is_rest_reminder(candidate, box):
                return False
            if not rest_pictured:
                shot("rest_reminder", box, since)
                rest_pictured = True
            desktop.click(box[0] + int(box[2] * 0.48), box[1] + int(box[3] * 0.84))
            return True

        def rest_reminder_on_screen():
            for candidate, box in desktop.viewable((200, 150)).items():
                # Of a reminder's size: the main window and the live figure on it never count.
                if candidate not in looked_at and box[2] < 600 and box[3] < 450:
                    if close_if_rest_reminder(candidate, box):
                        return True
            return False

        wait_until("the rest reminder", rest_reminder_on_screen, 150)
        for name, scene in (("distance_reminder", SCENE_CLOSE), ("posture_reminder", SCENE_TILTED)):
            rest_reminder_on_screen()
            shown = desktop.viewable()
            since = desktop.paints()
            run.write_scene(scene)
            while True:
                candidate, box = desktop.new_mapped_window(shown, 90, f"the {name}")
                shown[candidate] = box
                if not close_if_rest_reminder(candidate, box):
                    break
            shot(name, box, since)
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
    settings = {"everLaunched": "true", "cameraEnabled": "false", "canAutoRunHintShow": "false"}
    shown = desktop.viewable()
    run = Run(desktop, program, work / "hidden", "en", settings, arguments=["-s"])
    try:
        box, _ = desktop.new_mapped_window(shown, 60, 'the "Error" box over the hidden window')
        desktop.run_x(["xdotool", "windowfocus", "--sync", box, "key", "Return"])
        wait_until("the box to close", lambda: desktop.geometry(box) is None, 10)
        try:
            # With the program gone, this start would be the first one and wait for its user.
            second = subprocess.run([program], env=run.env, capture_output=True, timeout=30).returncode
        except subprocess.TimeoutExpired:
            second = None
        if second != 0 or run.process.poll() is not None:
            raise ReviewError("the hidden program ended when its dialog was closed")
        desktop.new_mapped_window(shown, 30, "the hidden program's window, asked for by a second start",
                                  min_size=(800, 500))
        log("hidden start: the program lived on after its dialog was closed")
    finally:
        run.stop()


def tray_icon(desktop):
    """The box of the first icon in the tray host's window; None without one."""
    for window, box in desktop.viewable((1, 1)).items():
        out = desktop.run_x(["xwininfo", "-id", window, "-children"])
        if "trayer" not in desktop.run_x(["xprop", "-id", window, "WM_CLASS"]):
            continue
        for child in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.MULTILINE):
            inner = desktop.geometry(child)
            if inner and inner[2] >= 16:
                return inner
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program-dir", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--fake-services", required=True)
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--check", action="store_true", help="fail unless every picture exists and is not blank")
    parser.add_argument("--no-hidden-start", action="store_true", help="leave out the hidden start")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    program = str(pathlib.Path(args.program_dir) / "TorvexSenzo")
    with tempfile.TemporaryDirectory(prefix="program-review-") as temp:
        root = pathlib.Path(temp)
        desktop = Desktop(root, args.fake_services)
        try:
            shots = []
            for language in args.languages.split(","):
                shots += review_language(desktop, program, out, root, language, lambda text: print(text, flush=True))
            if not args.no_hidden_start:
                hidden_run_lives_on(desktop, pathlib.Path(args.program_dir), root,
                                    lambda text: print(text, flush=True))
        finally:
            desktop.close()
    if args.check:
        expected = ["start_page", "health_report_morning", "main_status", "main_reports", "main_settings",
                    "side_distance_detail", "side_posture_guide", "side_licence", "distance_reminder", "posture_reminder", "rest_reminder"] + (["tray_panel"] if desktop.tray else [])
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
