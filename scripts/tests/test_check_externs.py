"""scripts/check-externs.py on this tree and on a small tree made for it."""
import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "check-externs.py")


def run(script):
    done = subprocess.run(["/usr/bin/python3", script], capture_output=True, text=True)
    return done.returncode, done.stdout


class CheckExterns(unittest.TestCase):
    def test_every_value_of_this_tree_is_reset_or_left_out_with_a_reason(self):
        code, out = run(SCRIPT)
        self.assertEqual((code, out), (0, ""))

    def test_values_neither_registered_in_their_module_nor_left_out_are_printed(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        files = {
            "cmake/layers.txt": "app/core\napp/engine\n",
            "app/core/include/core/Values.h": """\
                extern int gRegistered;  // reset
                extern const int kConstant;
                extern const char* const kName;
                extern const char* gPointer;
                extern std::function<void(int)> gHook;
                extern int gRegisteredElsewhere;
                extern CameraManager gCameraManager;
                extern "C" int plainFunction(void);
                extern int declaredFunction(int);
                /* extern int gInAComment; */
                extern std::array<int, 3>
                    gSplitOverLines;
                """,
            "app/core/src/Values.cpp": "const ProcessValueDefaults coreDefaults{gRegistered,\n"
                                       "                                        gSplitOverLines};\n",
            "app/core/tests/ValuesTest.cpp": "const ProcessValueDefaults testDefaults{gHook};\n",
            "app/engine/src/Engine.cpp": "const ProcessValueDefaults engineDefaults{gRegisteredElsewhere};\n",
        }
        for rel, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w") as f:
                f.write(textwrap.dedent(text))
        os.makedirs(os.path.join(root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(root, "scripts"))

        code, out = run(os.path.join(root, "scripts", "check-externs.py"))
        self.assertEqual(code, 1)
        printed = [line.split("  [")[0] for line in out.splitlines()]
        self.assertEqual(printed, ["not reset for tests: app/core/include/core/Values.h:4 gPointer",
                                   "not reset for tests: app/core/include/core/Values.h:5 gHook",
                                   "not reset for tests: app/core/include/core/Values.h:6 gRegisteredElsewhere"])


if __name__ == "__main__":
    unittest.main()
