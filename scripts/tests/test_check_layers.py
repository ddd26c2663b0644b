"""scripts/check-layers.py on small trees made for each case."""
import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "check-layers.py")

LAYERS = """\
low
build-time: gen
test-support: support
mid other
test-support: mid/testing
high
benchmarks: bench
"""


# Each further form of an edge: files that make it run up a layer (with the line the check prints)
# and files that use the same form within the layers.
FORMS = [
    ("a function of cmake/*.cmake",
     {"cmake/Tools.cmake": "function(add_tool name)\n"
                           "    cmake_parse_arguments(TOOL \"\" \"\" \"LIBS\" ${ARGN})\n"
                           "    add_executable(${name} tool.cpp)\n"
                           "    target_link_libraries(${name} PRIVATE ${TOOL_LIBS})\n"
                           "endfunction()\n",
      "low/CMakeLists.txt": "add_tool(low_tool LIBS T::high)\n"},
     "upward link: low/CMakeLists.txt: low_tool links T::high",
     {"high/CMakeLists.txt": "add_tool(high_tool LIBS T::low)\n"}),
    ("link_libraries",
     {"low/CMakeLists.txt": "link_libraries(T::mid)\n"},
     "upward link: low/CMakeLists.txt: link_libraries links T::mid",
     {"mid/CMakeLists.txt": "link_libraries(T::low)\n"}),
    ("set_property",
     {"low/CMakeLists.txt": "set_property(TARGET low APPEND PROPERTY LINK_LIBRARIES T::other)\n"},
     "upward link: low/CMakeLists.txt: low links T::other",
     {"mid/CMakeLists.txt": "set_property(TARGET mid APPEND PROPERTY INTERFACE_LINK_LIBRARIES T::low)\n"}),
    ("set_target_properties",
     {"low/CMakeLists.txt": 'set_target_properties(low PROPERTIES OUTPUT_NAME l LINK_LIBRARIES "T::low;T::high")\n'},
     "upward link: low/CMakeLists.txt: low links T::high",
     {"high/CMakeLists.txt": 'set_target_properties(high PROPERTIES INTERFACE_LINK_LIBRARIES "T::low;T::mid")\n'}),
    ("$<TARGET_OBJECTS:...> in target_sources",
     {"low/CMakeLists.txt": "target_sources(low PRIVATE $<TARGET_OBJECTS:mid>)\n"},
     "upward link: low/CMakeLists.txt: low links mid",
     {"high/CMakeLists.txt": "target_sources(high PRIVATE $<TARGET_OBJECTS:low>)\n"}),
    ("#include_next",
     {"low/include/mid/Api.h": "#include_next <mid/Api.h>\n"},
     "upward include: low/include/mid/Api.h:1 includes mid/Api.h",
     {"high/include/low/Api.h": "#include_next <low/Api.h>\n", "low/src/low.cpp": "#include_next <vector>\n"}),
]


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.make_tree()

    def make_tree(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        self.write("cmake/layers.txt", LAYERS)
        self.write("CMakeLists.txt", "set(SENZO_MODULES low gen support mid other high)\n")
        for module in ("low", "gen", "support", "mid", "other", "high"):
            self.write(f"{module}/include/{module}/Api.h", "#pragma once\n")
            self.write(f"{module}/CMakeLists.txt", f"add_library({module} STATIC src/{module}.cpp)\n"
                                                   f"add_library(T::{module} ALIAS {module})\n")
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(self.root, "scripts"))

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "a") as f:
            f.write(textwrap.dedent(text))

    def check(self, *paths):
        run = subprocess.run(["/usr/bin/python3", os.path.join(self.root, "scripts/check-layers.py"), *paths],
                             capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_a_tree_that_keeps_its_layers_passes(self):
        self.write("high/src/high.cpp", '#include "mid/Api.h"\n#include "low/Api.h"\n#include "high/Api.h"\n')
        self.write("mid/src/mid.cpp", '#include "other/Api.h"\n')
        self.write("mid/CMakeLists.txt", "target_link_libraries(mid PRIVATE T::low T::other Qt5::Core)\n")
        self.write("mid/tests/MidTest.cpp", '#include "support/Api.h"\n#include "gen/Api.h"\n')
        self.assertEqual(self.check(), (0, ""))

    def test_upward_includes_and_links_are_printed_with_where_they_are(self):
        self.write("low/src/low.cpp", '#include <vector>\n#include "mid/Api.h"\n')
        self.write("low/CMakeLists.txt", "senzo_test(low_tests SOURCES tests/T.cpp LIBS T::low T::high QT)\n")
        code, out = self.check()
        self.assertEqual(code, 1)
        self.assertIn("upward include: low/src/low.cpp:2 includes mid/Api.h", out)
        self.assertIn("upward link: low/CMakeLists.txt: low_tests links T::high", out)
        self.assertNotIn("T::low", out)

    def test_test_support_is_for_tests_and_generator_code_for_nobody_else(self):
        self.write("low/tests/LowTest.cpp", '#include "support/Api.h"\n')
        self.write("mid/src/mid.cpp", '#include "gen/Api.h"\n')
        self.write("low/src/low.cpp", '#include "support/Api.h"\n')
        self.write("high/CMakeLists.txt", "target_link_libraries(high PRIVATE T::gen)\n")
        code, out = self.check()
        self.assertNotIn("LowTest.cpp", out)
        self.assertIn("build-time include: mid/src/mid.cpp:1 includes gen/Api.h", out)
        self.assertIn("build-time link: high/CMakeLists.txt: high links T::gen", out)
        self.assertIn("upward include: low/src/low.cpp:1 includes support/Api.h", out)

    def test_a_test_program_listed_in_its_tests_folder_may_link_test_support(self):
        self.write("low/tests/CMakeLists.txt", "add_executable(low_peer Peer.cpp)\n"
                                               "target_link_libraries(low_peer PRIVATE T::support)\n")
        self.write("low/CMakeLists.txt", "add_subdirectory(tests)\n")
        self.write("high/CMakeLists.txt", "add_executable(high_tool Tool.cpp)\n"
                                          "target_link_libraries(high_tool PRIVATE T::support)\n")
        code, out = self.check()
        self.assertNotIn("low_peer", out)
        self.assertIn("test-support link: high/CMakeLists.txt: high_tool links T::support", out)

    def test_a_modules_own_test_support_is_for_tests_test_support_and_benchmarks(self):
        self.write("mid/testing/include/midtesting/Fakes.h", '#include "mid/Api.h"\n#include "support/Api.h"\n')
        self.write("mid/testing/CMakeLists.txt", "add_library(mid_testing INTERFACE)\n"
                                                 "add_library(T::mid_testing ALIAS mid_testing)\n"
                                                 "target_link_libraries(mid_testing INTERFACE T::mid T::support)\n")
        self.write("mid/CMakeLists.txt", "senzo_test(mid_tests SOURCES tests/MidTest.cpp LIBS T::mid T::mid_testing)\n")
        self.write("mid/tests/MidTest.cpp", '#include "midtesting/Fakes.h"\n')
        self.write("low/tests/LowTest.cpp", '#include "midtesting/Fakes.h"\n')
        self.write("bench/CMakeLists.txt", "add_executable(mid_bench MidBench.cpp)\n"
                                           "target_link_libraries(mid_bench PRIVATE T::mid_testing)\n")
        self.write("bench/MidBench.cpp", '#include "midtesting/Fakes.h"\n')
        self.write("high/src/high.cpp", '#include "midtesting/Fakes.h"\n')
        self.write("high/CMakeLists.txt", "target_link_libraries(high PRIVATE T::mid_testing)\n")
        code, out = self.check()
        self.assertEqual(code, 1)
        self.assertIn("test-support include: high/src/high.cpp:1 includes midtesting/Fakes.h", out)
        self.assertIn("test-support link: high/CMakeLists.txt: high links T::mid_testing", out)
        self.assertEqual(out.count("\n"), 3, out)  # the two and the count: no test, helper, benchmark or order

    def test_a_circle_within_a_layer_and_a_list_out_of_order_are_printed(self):
        self.write("mid/src/mid.cpp", '#include "other/Api.h"\n')
        self.write("other/src/other.cpp", '#include "mid/Api.h"\n')
        self.write("high/CMakeLists.txt", "senzo_add_subfolders(b a)\n")
        self.write("high/a/CMakeLists.txt", "")
        self.write("high/b/CMakeLists.txt", "")
        self.write("cmake/layers.txt", "high/a\nhigh/b\n")
        code, out = self.check()
        self.assertIn("circle: mid -> other -> mid", out)
        self.assertIn("order: high/CMakeLists.txt: b is listed before a, which lies lower", out)

    def test_angle_brackets_generator_expressions_and_functions_are_followed(self):
        self.write("low/src/low.cpp", '#include <vector>\n#include <mid/Api.h>\n')
        self.write("low/CMakeLists.txt", 'target_link_libraries(low PRIVATE "$<$<BOOL:ON>:T::high>")\n'
                                         'target_link_libraries(low PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,other>")\n')
        self.write("high/CMakeLists.txt", "function(add_to_low item)\n"
                                          "    target_link_libraries(low PRIVATE ${item})\n"
                                          "endfunction()\n")
        self.write("mid/CMakeLists.txt", "add_to_low(T::mid)\n")
        code, out = self.check()
        self.assertEqual(code, 1)
        self.assertIn("upward include: low/src/low.cpp:2 includes mid/Api.h", out)
        self.assertIn("upward link: low/CMakeLists.txt: low links T::high", out)
        self.assertIn("upward link: low/CMakeLists.txt: low links other", out)
        self.assertIn("upward link: mid/CMakeLists.txt: low links T::mid", out)
        self.assertNotIn("vector", out)

    def test_every_form_of_link_and_include_is_followed(self):
        for form, upward, printed, within in FORMS:
            with self.subTest(form=form):
                self.make_tree()
                for rel, text in upward.items():
                    self.write(rel, text)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(printed, out)
                self.make_tree()
                for rel, text in within.items():
                    self.write(rel, text)
                self.assertEqual(self.check(), (0, ""))

    def test_a_link_through_a_variable_the_check_cannot_follow_is_printed(self):
        self.write("mid/CMakeLists.txt", "set(mid_libs T::low)\n"
                                         "target_link_libraries(mid PRIVATE ${mid_libs} ${OpenCV_LIBS})\n")
        self.write("high/CMakeLists.txt", "target_link_libraries(high PRIVATE ${mid_libs})\n")
        code, out = self.check()
        self.assertEqual(code, 1)
        self.assertIn("unresolved link: high/CMakeLists.txt: high links ${mid_libs}", out)
        self.assertNotIn("mid/CMakeLists.txt", out)
        self.assertNotIn("OpenCV", out)

    def test_paths_narrow_the_check_to_edges_that_start_under_them(self):
        self.write("low/src/low.cpp", '#include "mid/Api.h"\n')
        self.write("mid/src/mid.cpp", '#include "high/Api.h"\n')
        code, out = self.check("mid")
        self.assertIn("mid/src/mid.cpp", out)
        self.assertNotIn("low/src/low.cpp", out)


if __name__ == "__main__":
    unittest.main()
