#!/usr/bin/python3
"""Review pictures of the running program, as a new user sees it.

Starts a private X server (Xvfb, with the XEmbed tray host trayer when it is installed), private
system and session message buses with fake logind, UPower (on mains) and screen saver, and runs the
real program from the demo program folder on the demo camera, each run with a private home. It
saves screenshots (ImageMagick's `import -window root`, cut to the window shown) into the output
folder. Every wait is for something that can be seen (a window on the message layer, a new mapped
window, a line of output), with a deadline; never a fixed time.

    program_review.py --program-dir DIR --out DIR --winmsg-peer PATH --fake-services PATH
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
import time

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

    def _start_tray(self):
        """trayer, an XEmbed system tray, along the bottom right; None when it is not installed."""
        if not shutil.which("trayer"):
            return None
        before = self.top_windows()
        tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
                                 "--height", "32", "--tint", "0xe8e8e8", "--transparent", "true", "--alpha", "0",
                                 "--SetDockType", "true", "--expand", "true"],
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
        """Ids of the root window's children."""
        out = self.run_x(["xwininfo", "-root", "-children"])
        return set(re.findall(r"^\s+(0x[0-9a-f]+)", out, re.MULTILINE))

    def geometry(self, window):
        """(x, y, width, height) of a mapped window, None when it is not viewable."""
        out = self.run_x(["xwininfo", "-id", window])
        if "Map State: IsViewable" not in out:
            return None
        numbers = {key: int(value) for key, value in
                   re.findall(r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", out)}
        return (numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"], numbers["Width"], numbers["Height"])

    def new_mapped_window(self, known, timeout, what, min_size=(40, 40)):
        """The first window not in `known` that is mapped and at least min_size large."""
        def find():
            for window in self.top_windows() - known:
                box = self.geometry(window)
                if box and box[2] >= min_size[0] and box[3] >= min_size[1]:
                    return window, box
            return None
        return wait_until(what, find, timeout)

    def screenshot(self, path, box, margin=8):
        x, y, w, h = box
        x0, y0 = max(0, x - margin), max(0, y - margin)
        x1, y1 = min(SCREEN[0], x + w + margin), min(SCREEN[1], y + h + margin)
        subprocess.run(["import", "-display", self.display, "-window", "root", "-crop",
                        f"{x1 - x0}x{y1 - y0}+{x0}+{y0}", "+repage", str(path)], check=True, env=self.env)
        return path

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)], check=True, env=self.env)

    def close(self):
        self.services.close()
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()
