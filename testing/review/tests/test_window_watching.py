"""The program review's window watching, on its own private desktop (Xvfb, openbox, trayer), with a
stand-in program whose windows come and go at set times."""

import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

import numpy

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

import program_review  # noqa: E402
import xscreen  # noqa: E402

MARGIN = 8  # the review's pictures show this much around the window
EXPECTED = {"main": lambda box: box[2] >= 800, "notice": lambda box: box[2] < 800}


def window_colours(path, box):
    """How many colours the window's part of a review picture holds (the picture is the window with
    a margin, as written by xscreen.png_bytes: 8-bit RGB rows, each after a filter byte 0)."""
    data, chunks = path.read_bytes()[8:], {}
    while data:
        length, kind = struct.unpack(">I4s", data[:8])
        chunks[kind] = chunks.get(kind, b"") + data[8:8 + length]
        data = data[12 + length:]
    width, height = struct.unpack(">II", chunks[b"IHDR"][:8])
    rows = numpy.frombuffer(zlib.decompress(chunks[b"IDAT"]), dtype=numpy.uint8).reshape(height, width * 3 + 1)
    pixels = rows[:, 1:].reshape(height, width, 3)
    x, y, w, h = box
    left, top = x - max(0, x - MARGIN), y - max(0, y - MARGIN)
    return xscreen.colours(pixels[top:top + h, left:left + w])


class WindowWatching(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory(prefix="review-test-")
        cls.root = pathlib.Path(cls.temp.name)
        displays = program_review.display_range(os.environ.get("SENZO_REVIEW_DISPLAYS"))
        cls.desktop = program_review.Desktop(cls.root, None, displays)

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()
        cls.temp.cleanup()

    def launch(self, *steps):
        """The stand-in program with its timetable; marks of the windows and paints before it."""
        marks = self.desktop.windows_shown(), self.desktop.paints()
        program = subprocess.Popen([sys.executable, str(HERE / "window_program.py"), *steps], env=self.desktop.env)

        def end():
            program.terminate()
            program.wait()
        self.addCleanup(end)
        return marks

    def test_a_window_that_came_and_went_before_the_one_awaited_first_was_pictured(self):
        # A launch under load: the notice's time on screen is over before the main window comes.
        shown, since = self.launch("notice:300x120:0:5", "main:884x582:6:-")
        seen = []
        for name, window, _ in program_review.await_windows(self.desktop, shown, EXPECTED, 60):
            if name == "notice":
                notice = self.desktop.picture(self.root / "notice.png", window, since, 60, "the notice", MARGIN)
            seen.append(name)
        self.assertEqual(seen, ["notice", "main"])
        self.assertGreater(window_colours(self.root / "notice.png", notice), program_review.BLANK_COLOURS)

    def test_a_window_is_pictured_after_its_paint_not_before(self):
        # Mapped with its grey ground, painted 1.5 s after it was exposed.
        shown, since = self.launch("late:400x300:0:-:1.5")
        window, _, _ = self.desktop.wait_window(shown, "the window", 60)
        box = self.desktop.picture(self.root / "late.png", window, since, 60, "the window", MARGIN)
        self.assertGreater(window_colours(self.root / "late.png", box), program_review.BLANK_COLOURS)


if __name__ == "__main__":
    unittest.main()
