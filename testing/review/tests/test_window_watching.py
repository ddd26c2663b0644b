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
sys.path.insert(0, str(HERE))

import program_review  # noqa: E402
import timescale  # noqa: E402
import window_program  # noqa: E402
import xscreen  # noqa: E402

MARGIN = 8  # the review's pictures show this much around the window
EXPECTED = {"main": "main", "notice": "notice"}  # by title


def window_pixels(path, box):
    """The window's part of a review picture (the picture is the window with a margin, as written
    by xscreen.png_bytes: 8-bit RGB rows, each after a filter byte 0)."""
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
    return pixels[top:top + h, left:left + w]


def window_colours(path, box):
    """How many colours the window's part of a review picture holds."""
    return xscreen.colours(window_pixels(path, box))


def first_paint(box):
    """What the stand-in's first paint of a window of the box's size shows, stripe by stripe."""
    width, height = box[2:]
    pixels = numpy.zeros((height, width, 3), dtype=numpy.uint8)
    for i in range(window_program.STRIPES):
        colour = window_program.stripe_colour(i)
        start = i * width // window_program.STRIPES
        pixels[:, start:start + width // window_program.STRIPES + 1] = (colour >> 16, colour >> 8 & 255, colour & 255)
    return pixels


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
        self.program = subprocess.Popen([sys.executable, str(HERE / "window_program.py"), *steps],
                                        env=self.desktop.env, stdout=subprocess.PIPE, text=True)

        def end():
            self.program.terminate()
            self.program.wait()
            self.program.stdout.close()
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

    def test_the_window_awaited_is_told_by_its_title_from_one_of_its_size_and_place_that_came_first(self):
        # A reminder due during a slow run comes as the review opens a page: before the page, as
        # large, where the page opens; and the page's title is a translation.
        page = "坐姿引导"
        shown, _ = self.launch("Break reminder:884x582:0:-:at=300x150", f"{page}:884x582:1.5:-:at=300x150")
        window, _, _ = self.desktop.wait_window(shown, "the posture guide", 60, page)
        self.assertEqual(self.desktop.title(window), page)
        self.assertEqual([(name, self.desktop.title(found)) for name, found, _ in
                          program_review.await_windows(self.desktop, shown, {"the posture guide": page}, 60)],
                         [("the posture guide", page)])

    def test_a_window_is_pictured_after_its_paint_not_before(self):
        # Mapped with its grey ground, painted 1.5 s after it was exposed.
        shown, since = self.launch("late:400x300:0:-:1.5")
        window, _, _ = self.desktop.wait_window(shown, "the window", 60)
        box = self.desktop.picture(self.root / "late.png", window, since, 60, "the window", MARGIN)
        self.assertGreater(window_colours(self.root / "late.png", box), program_review.BLANK_COLOURS)

    def test_a_window_under_another_that_keeps_painting_is_pictured_once_it_is_over_it_and_painted(self):
        # The window beneath paints every 0.1 s where the new one is; the new one is stacked under
        # it for its first 2 s and paints 2.5 s after its exposure.
        shown, since = self.launch("beneath:500x360:0:-:0:at=200x200:repaint=0.1",
                                   "over:500x360:1:-:2.5:at=200x200:raise=3")
        found = program_review.await_windows(self.desktop, shown, {"beneath": "beneath", "over": "over"}, 60)
        next(found)
        _, window, _ = next(found)
        box = self.desktop.picture(self.root / "over.png", window, since, 60, "the window", MARGIN)
        self.assertTrue(numpy.array_equal(window_pixels(self.root / "over.png", box), first_paint(box)))

    def test_a_window_cut_to_its_card_is_pictured_once_it_painted_its_card(self):
        # Without a compositing manager a translucent window is cut to its card: its margin is no
        # part of it on screen and is never painted by it.
        shown, since = self.launch("card:400x300:0:-:0.5:shape=24")
        window, _, _ = self.desktop.wait_window(shown, "the window", 60)
        box = self.desktop.picture(self.root / "card.png", window, since, 60, "the window", MARGIN)
        card = (box[0] + 24, box[1] + 24, box[2] - 48, box[3] - 48)
        inside = window_pixels(self.root / "card.png", box)[24:-24, 24:-24]
        self.assertTrue(numpy.array_equal(inside, first_paint(box)[24:-24, 24:-24]), card)

    def test_a_window_shown_before_its_news_was_read_is_pictured_after_its_paint(self):
        # The watching lags behind the server, as on a loaded machine: a pop-up without a ground is
        # made and shown over one that keeps painting before the watcher reads of it, and paints 3 s
        # after its exposure; until then the screen there shows the one beneath.
        with self.desktop.screen._events:  # the watcher waits for it after reading each event
            shown, since = self.launch("beneath:500x360:0:-:0:at=200x200:repaint=0.1:unmanaged=1",
                                       "over:500x360:1:-:3:at=200x200:ground=none:unmanaged=1")
            beneath, window = (int(self.program.stdout.readline().split()[2], 0) for _ in range(2))
            program_review.wait_until("the window over the other", lambda: self.desktop.geometry(window)
                                      == self.desktop.geometry(beneath) is not None, 30)
        self.assertIsNotNone(self.desktop.screen.wait_shown(shown, lambda shown_window: shown_window == window,
                                                            timescale.scaled(60)))
        box = self.desktop.picture(self.root / "over.png", window, since, 60, "the window", MARGIN)
        self.assertTrue(numpy.array_equal(window_pixels(self.root / "over.png", box), first_paint(box)))


if __name__ == "__main__":
    unittest.main()
