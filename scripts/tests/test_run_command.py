"""The run command's second run finds nothing to build: in a built tree no step of the program
folders (the target program_folder) runs again. SENZO_BUILD_DIR names the Ninja build folder.

Ninja's dry run first brings its own graph up to date, and cannot tell that CMake's re-check of the
globbed source folders leaves it as it is: it would stop there. So the dry run reads a copy of the
graph under another name, which no step of the graph makes.
"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("SENZO_BUILD_DIR", os.path.join(ROOT, "build"))


class RunCommand(unittest.TestCase):
    def test_a_built_tree_has_no_step_of_the_program_folders_to_run_again(self):
        with tempfile.TemporaryDirectory() as folder:
            graph = os.path.join(folder, "graph.ninja")
            shutil.copyfile(os.path.join(BUILD, "build.ninja"), graph)
            dry = subprocess.run(["ninja", "-C", BUILD, "-f", graph, "-n", "program_folder"], capture_output=True,
                                 text=True, check=True).stdout
        self.assertEqual(re.findall(r"^\[\d+/\d+\] (.*)$", dry, re.M), [], dry)
        self.assertIn("ninja: no work to do.", dry)


if __name__ == "__main__":
    unittest.main()
