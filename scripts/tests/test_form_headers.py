"""Every designer form's ui_<name>.h is the output of a build step fed by the form (Ninja).

A header that no step outputs is one Ninja cannot see coming: after a form edit, one build
regenerates it but keeps the objects that include it, and only a second build recompiles them.
SENZO_BUILD_DIR names the Ninja build folder.
"""
import os
import subprocess
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("SENZO_BUILD_DIR", os.path.join(ROOT, "build"))


def ninja(*args):
    return subprocess.run(["ninja", "-C", BUILD, "-t", *args], capture_output=True, text=True,
                          check=True).stdout


class FormHeaders(unittest.TestCase):
    def test_each_form_header_is_made_by_a_step_that_reads_the_form(self):
        forms = subprocess.run(["git", "ls-files", "*.ui"], cwd=ROOT, capture_output=True, text=True,
                               check=True).stdout.split()
        self.assertTrue(forms)
        headers = sorted({line.split(":")[0] for line in ninja("targets", "all").splitlines()
                          if os.path.basename(line.split(":")[0]).startswith("ui_")})
        made_from = {}  # form -> header
        if headers:
            header = None
            for line in ninja("query", *headers).splitlines():
                if not line.startswith(" "):
                    header = line.rstrip(":")
                elif line.strip().endswith(".ui"):
                    made_from[os.path.relpath(line.strip(), ROOT)] = header
        for form in forms:
            with self.subTest(form=form):
                name = os.path.splitext(os.path.basename(form))[0]
                self.assertEqual(os.path.basename(made_from.get(form, "no step")), f"ui_{name}.h")


if __name__ == "__main__":
    unittest.main()
