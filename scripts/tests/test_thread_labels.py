"""Every test of code that starts a thread carries the label "threads", which the thread checker
runs (scripts/sanitize.sh tsan -L threads).

The code of a test: its module's, the folder of the CMakeLists.txt that adds the test (the folder
above, for a tests/ folder), without tests/, testing/ and the folders of other modules. Found here
in the tree itself, apart from what senzo_test (cmake/Senzo.cmake) found when the build was made,
so that neither a module's first thread nor a test added another way goes unchecked. The build
lists each senzo_test's folder in senzo-test-modules.txt; SENZO_BUILD_DIR names the build folder.
"""
import json
import os
import re
import subprocess
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("SENZO_BUILD_DIR", os.path.join(ROOT, "build"))

# The same pattern as SENZO_THREAD_START_PATTERN: a std::thread or std::jthread made,
# pthread_create, std::async, QtConcurrent, a QThread made, started or derived from.
STARTS_A_THREAD = re.compile(r"std::j?thread[ \t]*([A-Za-z_][A-Za-z0-9_]*[ \t]*)?[({]|pthread_create|std::async"
                             r"|QtConcurrent::|QThread::create|public[ \t]+QThread|start\(QThread::")
CODE = (".c", ".cc", ".cpp", ".h", ".hpp")


def tree_files():
    return subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True, check=True).stdout.split()


def module_starts_threads(folder, files):
    """The files of the module at folder (relative to the tree) that start a thread."""
    prefix = folder + "/"
    others = {os.path.dirname(f)[len(prefix):] + "/" for f in files
              if f.startswith(prefix) and f.endswith("/CMakeLists.txt") and os.path.dirname(f) != folder}
    found = []
    for f in files:
        if not f.startswith(prefix) or not f.endswith(CODE):
            continue
        rel = f[len(prefix):]
        if re.search(r"(^|/)(tests|testing)/", rel) or any(rel.startswith(o) for o in others):
            continue
        with open(os.path.join(ROOT, f), errors="replace") as text:
            if STARTS_A_THREAD.search(text.read()):
                found.append(f)
    return found


class ThreadLabels(unittest.TestCase):
    def test_every_test_of_code_that_starts_a_thread_carries_the_label(self):
        with open(os.path.join(BUILD, "senzo-test-modules.txt")) as manifest:
            modules = dict(line.rstrip("\n").split("\t") for line in manifest if line.strip())
        shown = json.loads(subprocess.run(["ctest", "--test-dir", BUILD, "--show-only=json-v1"],
                                          capture_output=True, text=True, check=True).stdout)
        labels = {}  # test program -> the label sets of its tests
        for test in shown["tests"]:
            command = test.get("command") or []
            program = next((os.path.basename(c) for c in command if os.path.basename(c) in modules), None)
            if program:
                found = [p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"]
                labels.setdefault(program, []).append(set(found[0]) if found else set())
        files = tree_files()
        starting = {}
        for program, folder in sorted(modules.items()):
            rel = os.path.relpath(folder, ROOT)
            if rel not in starting:
                starting[rel] = module_starts_threads(rel, files)
            if starting[rel]:
                with self.subTest(program=program, starts=starting[rel][0]):
                    self.assertIn(program, labels, "no test listed")
                    unlabelled = sum("threads" not in found for found in labels.get(program, []))
                    self.assertEqual(unlabelled, 0, "tests without the label")
        # The check sees the modules that start threads at all.
        self.assertIn("platform/process", [m for m, found in starting.items() if found])


if __name__ == "__main__":
    unittest.main()
