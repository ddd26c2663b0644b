"""The review's time scale: the machine's part from the load, as testing/TimeScale.h reads it."""

import os
import pathlib
import sys
import unittest
from unittest import mock

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

import timescale  # noqa: E402


class LoadScale(unittest.TestCase):
    def test_the_load_per_processor_rounded_up_and_bounded(self):
        rows = [
            ("0.00 0.01 0.05 1/200 42", 8, 1),
            ("7.90 6.00 5.00 9/300 42", 8, 1),
            ("8.01 6.00 5.00 9/300 42", 8, 2),
            ("30.00 28.00 20.00 40/900 42", 8, 4),
            ("400.00 300.00 200.00 40/900 42", 8, timescale.MOST_LOAD_SCALE),
            ("3.00 1.00 1.00 3/90 42", 1, 3),
            ("", 8, 1),
            ("busy", 8, 1),
        ]
        for text, processors, expected in rows:
            with self.subTest(text=text, processors=processors):
                self.assertEqual(timescale.load_scale(None, text, processors), expected)

    def test_a_whole_number_set_in_the_environment_holds_over_the_load(self):
        for setting, expected in [("3", 3), ("1", 1), ("0", 4), ("-2", 4), ("2.5", 4), ("many", 4), ("", 4)]:
            with self.subTest(setting=setting):
                self.assertEqual(timescale.load_scale(setting, "30.00 28.00 20.00 40/900 42", 8), expected)


class ScaleAsAWaitStarts(unittest.TestCase):
    def test_a_wait_is_stretched_by_the_load_as_it_starts_not_as_the_review_started(self):
        processors = os.sysconf("SC_NPROCESSORS_ONLN")
        with mock.patch.dict(os.environ, {"SENZO_TEST_BUILD_TIME_SCALE": "2"}):
            os.environ.pop("SENZO_TEST_LOAD_SCALE", None)  # put back as the patch ends
            scales = []
            # A review that started on a quiet machine, then others' work came: 3 busy processes per
            # processor, the last minute's load.
            for load in (0.5, processors * 3 - 0.5):
                with mock.patch.object(timescale, "_read", return_value=f"{load:.2f} 1.00 1.00 9/300 42"):
                    scales.append(timescale.scaled(10))
        self.assertEqual(scales, [20, 60])


if __name__ == "__main__":
    unittest.main()
