"""The titles by which the review tells the program's windows: found in every language of the
review, and different for every window it awaits, which may all be on screen at once."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

import program_review  # noqa: E402
import titles  # noqa: E402


class WindowTitles(unittest.TestCase):
    def test_every_window_awaited_has_a_title_of_its_own_in_every_language(self):
        for language in program_review.LANGUAGES:
            with self.subTest(language=language):
                shown = program_review.window_titles(language)
                by_title = {}
                for name, title in shown.items():
                    self.assertTrue(title.strip(), name)
                    by_title.setdefault(title, []).append(name)
                self.assertEqual([names for names in by_title.values() if len(names) > 1], [])

    def test_a_title_is_the_translation_of_its_source_in_its_context(self):
        self.assertEqual(titles.title("zh_CN", "AdultPostureGuide"), "坐姿引导")
        self.assertEqual(titles.title("en", "SoftwareLicenseWgt", "Software License Agreement"),
                         "Software License Agreement")
        with self.assertRaises(KeyError):
            titles.title("en", "NoSuchWindow")


if __name__ == "__main__":
    unittest.main()
