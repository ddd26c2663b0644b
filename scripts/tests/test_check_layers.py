"""scripts/check-layers.py on small trees made for each case."""
import contextlib
import io
import os
import runpy
import shutil
import subprocess
import sys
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


MODULES = ("low", "gen", "support", "mid", "other", "high")
# The Map's rows, lowest layer first, each with its module's line of LAYERS.
MAP_LAYERS = {"low": "low", "gen": "build-time: gen", "support": "test-support: support", "mid": "mid other",
              "other": "mid other", "mid/testing": "test-support: mid/testing", "high": "high",
              "bench": "benchmarks: bench"}
# A reference without its "Uses and used by", which --write puts after "What it owns".
README = "# {0}\n\nWhat {0} is.\n\n## What it owns\n\nIts targets.\n\n## Tests\n\nIts tests.\n"


class Tree(unittest.TestCase):
    """A small tree: the layers above, a module per folder with a header, a library and a
    reference, and the README's Map of them."""

    def setUp(self):
        self.make_tree()

    def make_tree(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        self.write("cmake/layers.txt", LAYERS)
        self.write("CMakeLists.txt", "set(SENZO_MODULES low gen support mid other high)\n")
        for module in MODULES:
            self.write(f"{module}/include/{module}/Api.h", "#pragma once\n")
            self.write(f"{module}/CMakeLists.txt", f"add_library({module} STATIC src/{module}.cpp)\n"
                                                   f"add_library(T::{module} ALIAS {module})\n")
        for module in MODULES + ("mid/testing", "bench"):
            self.write(f"{module}/README.md", README.format(module))
        self.write("README.md", "# Tree\n\n## Map\n\n| layer | module |\n| --- | --- |\n" + "".join(
            f"| `{MAP_LAYERS[m]}` | [`{m}`]({m}/README.md) |\n" for m in MAP_LAYERS) + "\n## Later\n")
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(self.root, "scripts"))

    def write(self, rel, text, mode="a"):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, mode) as f:
            f.write(textwrap.dedent(text))

    def read(self, rel):
        with open(os.path.join(self.root, rel)) as f:
            return f.read()

    def run_check(self, *args):
        """The tree's copy of the check, run in this process (a new interpreter per run costs more
        than the check on a busy machine): its exit status and what it printed."""
        script, out, argv = os.path.join(self.root, "scripts/check-layers.py"), io.StringIO(), sys.argv
        sys.argv = [script, *args]
        try:
            with contextlib.redirect_stdout(out):
                runpy.run_path(script, run_name="__main__")
            code = 0
        except SystemExit as end:
            code = end.code
        finally:
            sys.argv = argv
        return code, out.getvalue()


class CheckLayers(Tree):
    def check(self, *paths):
        """The check with the references written as the tree gives them: only the edges speak."""
        code, out = self.run_check("--write", *paths)
        return code, "".join(line for line in out.splitlines(True) if not line.startswith("wrote "))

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


# The references of the tree References makes, as --write gives them.
MID_SECTION = """\
## Uses and used by

Layer: `mid other` in `cmake/layers.txt`.

- **Uses:** [`low`](../low/README.md).
- **Its tests also use:** [`support`](../support/README.md) and [`mid/testing`](testing/README.md).
- **Used by:** [`mid/testing`](testing/README.md) and [`high`](../high/README.md).

## Tests
"""
LOW_USED_BY = "- **Used by:** [`mid`](../mid/README.md)."
HIGH_ROW = "| `high` | [`high`](high/README.md) |\n"

# A change to the tree or to a reference after its references were written, what the check then
# prints, and whether --write mends it.
DRIFT = [
    ("a module taken out of a list", {"low/README.md": (LOW_USED_BY, "- **Used by:** no module.")},
     "low/README.md: “Used by” leaves out `mid` (mid/src/mid.cpp:1 includes low/Api.h)", True),
    ("a new include", {"other/src/other.cpp": '#include "low/Api.h"\n'},
     "other/README.md: “Uses” leaves out `low` (other/src/other.cpp:1 includes low/Api.h)", True),
    ("a new link", {"other/CMakeLists.txt": "target_link_libraries(other PRIVATE T::low)\n"},
     "low/README.md: “Used by” leaves out `other` (other/CMakeLists.txt: other links T::low)", True),
    ("a test's use listed as the code's",
     {"mid/README.md": ("[`low`](../low/README.md).\n- **Its tests also use:** [`support`](../support/README.md) and",
                        "[`low`](../low/README.md) and [`support`](../support/README.md).\n- **Its tests also use:**")},
     "mid/README.md: “Uses” names `support`, which belongs under “Its tests also use” "
     "(mid/tests/MidTest.cpp:1 includes support/Api.h)", True),
    ("a use by tests listed as a use by code",
     {"support/README.md": ("no module.\n- **Used by the tests of:**", "")},
     "support/README.md: “Used by” names `mid`, which belongs under “Used by the tests of”", True),
    ("a module under two labels",
     {"mid/README.md": ("[`low`](../low/README.md).", "[`low`](../low/README.md) and [`support`](../support/README.md).")},
     "mid/README.md: `support` is named under both “Uses” and “Its tests also use”", True),
    ("a module that no edge joins", {"low/README.md": (LOW_USED_BY, LOW_USED_BY[:-1] + " and [`other`](../other/README.md).")},
     "low/README.md: “Used by” names `other`, but no include or link of the tree joins them", True),
    ("a missing section", {"high/README.md": (None, README.format("high"))},
     "high/README.md has no section “Uses and used by”", True),
    ("a missing item", {"high/README.md": ("- **Used by:** no module.\n", "")},
     "high/README.md: no “Used by” item (“- **Used by:** no module.” when there is none)", True),
    ("a link that leads elsewhere", {"mid/README.md": ("(../low/README.md)", "(../other/README.md)")},
     "mid/README.md: “Uses”: the link of `low` leads to ../other/README.md, not to ../low/README.md", True),
    ("an old layer line", {"mid/README.md": ("Layer: `mid other`", "Layer: `mid`")},
     "mid/README.md: the section opens with “Layer: `mid other`”, not “Layer: `mid` in", True),
    ("an item of another label", {"low/README.md": (LOW_USED_BY, LOW_USED_BY + "\n- **Started by:** [`high`](../high/README.md).")},
     "low/README.md: an item labelled “Started by”", False),
    ("a module without a reference", {"other/README.md": None},
     "reference: other has no README.md, nor has any of its sub-folders", False),
    ("a module missing from the Map", {"README.md": (HIGH_ROW, "")},
     "reference: README.md: the Map has no row for `high` (high/README.md)", False),
    ("a Map row's layer out of date", {"README.md": ("| `high` |", "| `mid other` |")},
     "reference: README.md: the Map's row of `high` gives the layer “`mid other`”, not its line of "
     "cmake/layers.txt, “`high`”", True),
    ("a Map row's layer without its tag", {"README.md": ("| `test-support: support` |", "| support |")},
     "reference: README.md: the Map's row of `support` gives the layer “support”, not its line of "
     "cmake/layers.txt, “`test-support: support`”", True),
    ("a Map row above its layer", {"README.md": [(HIGH_ROW, ""), ("| `low` |", HIGH_ROW + "| `low` |")]},
     "reference: README.md: the Map's row of `high` comes before `low`, which lies lower", False),
    ("a module in the Map outside its table", {"README.md": (HIGH_ROW, "\nAlso [`high`](high/README.md).\n\n")},
     "reference: README.md: the Map has no row “| `high` | [`high`](high/README.md) | … |”", False),
    ("a second Map row with a wrong layer", {"README.md": (HIGH_ROW, HIGH_ROW + "| `mid other` | [`high`](high/README.md) |\n")},
     "reference: README.md: the Map has 2 rows of `high`", False),
    ("a second Map row", {"README.md": (HIGH_ROW, HIGH_ROW + HIGH_ROW)}, "reference: README.md: the Map has 2 rows of `high`",
     False),
    ("the Map's columns swapped in its header", {"README.md": ("| layer | module |", "| module | layer |")},
     "reference: README.md: the Map has no row “| `high` | [`high`](high/README.md) | … |”", False),
]

# A section that is not in the section's form, and what the check prints. --write leaves such a
# reference as it stands: words it cannot place would come out garbled and then pass.
MID_USES = "- **Uses:** [`low`](../low/README.md)."
MID_LAYER = "Layer: `mid other`"
MALFORMED = [
    ("a `*` bullet", {"mid/README.md": ("- **Its tests", "* **Its tests")},
     "mid/README.md: a list item that is no “- **<label>:** …” line: * **Its tests also use:**"),
    ("a `*` bullet on the first item", {"mid/README.md": (MID_USES, "* " + MID_USES[2:])},
     "mid/README.md: a list item that is no “- **<label>:** …” line: * **Uses:**"),
    ("a `+` bullet", {"low/README.md": (LOW_USED_BY, "+ " + LOW_USED_BY[2:])},
     "low/README.md: a list item that is no “- **<label>:** …” line: + **Used by:**"),
    ("a numbered item", {"high/README.md": ("- **Uses:**", "1. **Uses:**")},
     "high/README.md: a list item that is no “- **<label>:** …” line: 1. **Uses:**"),
    ("an item inside another", {"mid/README.md": ("- **Used by:**", "  - **Used by:**")},
     "mid/README.md: a list item that is no “- **<label>:** …” line: - **Used by:**"),
    ("a label's colon outside its stars", {"high/README.md": ("- **Uses:**", "- **Uses**:")},
     "high/README.md: a list item that is no “- **<label>:** …” line: - **Uses**:"),
    ("a label without its stars", {"low/README.md": (LOW_USED_BY, "- Used by:" + LOW_USED_BY[13:])},
     "low/README.md: a list item that is no “- **<label>:** …” line: - Used by:"),
    ("a code span for a link", {"mid/README.md": (MID_USES, "- **Uses:** `low`.")},
     "mid/README.md: “Uses” names `low` in a code span: a module is named as its link, [`low`](../low/README.md)"),
    ("a code span beside a link", {"mid/README.md": ("and [`mid/testing`](testing/README.md).\n- **Used", "and `mid/testing`.\n- **Used")},
     "mid/README.md: “Its tests also use” names `mid/testing` in a code span"),
    ("a code span in what a module is used for",
     {"low/README.md": (LOW_USED_BY, LOW_USED_BY[:-1] + " (as `other` would).")},
     "low/README.md: “Used by” names `other` in a code span"),
    ("a module's name without its link", {"high/README.md": ("[`mid`](../mid/README.md).", "mid.")},
     "high/README.md: “Uses” names mid without its link [`mid`](../mid/README.md)"),
    ("a module's name without its link after a link", {"low/README.md": (LOW_USED_BY, LOW_USED_BY[:-1] + " and other.")},
     "low/README.md: “Used by” names other without its link [`other`](../other/README.md)"),
    ("what a module is used for outside parentheses",
     {"low/README.md": (LOW_USED_BY, LOW_USED_BY[:-1] + " for its API.")},
     "low/README.md: “Used by”: “for its API.” after `mid`"),
    ("a parenthesis left open", {"low/README.md": (LOW_USED_BY, LOW_USED_BY[:-1] + " (its API.")},
     "low/README.md: “Used by”: “(its API.” after `mid`"),
    ("two links with nothing between", {"mid/README.md": ("(testing/README.md) and [`high`]", "(testing/README.md) [`high`]")},
     "mid/README.md: “Used by”: “” after `mid/testing`"),
    ("words before the list without a colon", {"high/README.md": ("- **Uses:** [", "- **Uses:** see [")},
     "high/README.md: “Uses”: “see” before the first module: words there end with “:”"),
    ("an item of no module that says otherwise", {"low/README.md": ("- **Uses:** no other module.", "- **Uses:** none.")},
     "low/README.md: “Uses”: names no module as its link: “none.” (“no other module.” when there is none)"),
    ("a reworded heading", {"low/README.md": ("## Uses and used by", "## Uses and users")},
     "low/README.md: a heading “## Uses and users”: the section's heading is “## Uses and used by”"),
    ("the heading a level down", {"low/README.md": ("## Uses and used by", "### Uses and used by")},
     "low/README.md: a heading “### Uses and used by”"),
    ("the heading in other capitals", {"low/README.md": ("## Uses and used by", "## Uses and Used By")},
     "low/README.md: a heading “## Uses and Used By”"),
    ("the section twice", {"low/README.md": ("## Tests", "## Uses and used by\n\n- **Uses:** [`high`](../high/README.md).\n\n## Tests")},
     "low/README.md: “## Uses and used by” twice"),
] + [(f"a layer line {how}", {"mid/README.md": (MID_LAYER, line)},
      f"mid/README.md: the layer line “{line} in `cmake/")
     for how, line in [("without its colon", "Layer `mid other`"), ("without its backticks", "Layer: mid other"),
                       ("in lower case", "layer: `mid other`"), ("in bold", "**Layer:** `mid other`"),
                       ("in the plural", "Layers: `mid other`"), ("without a blank", "Layer:`mid other`")]] + [
    ("a stale second layer line", {"mid/README.md": (MID_LAYER + " in `cmake/layers.txt`.", MID_LAYER + " in `cmake/layers.txt`.\n\nLayer: `mid`.")},
     "mid/README.md: a second layer line “Layer: `mid`.”: the section opens with its one layer line"),
    ("a second layer line in the first paragraph",
     {"mid/README.md": (MID_LAYER + " in `cmake/layers.txt`.", MID_LAYER + " in `cmake/layers.txt`. Layer: `mid`.")},
     "mid/README.md: a second layer line “Layer: `mid`.”"),
    ("a stale layer line after the items", {"mid/README.md": ("(../high/README.md).\n", "(../high/README.md).\n\nLayer: `high`.\n")},
     "mid/README.md: a second layer line “Layer: `high`.”"),
]


class References(Tree):
    """Each module's "Uses and used by" against the includes and links of the tree."""

    def setUp(self):
        super().setUp()
        self.write("mid/src/mid.cpp", '#include "low/Api.h"\n')
        self.write("mid/tests/MidTest.cpp", '#include "support/Api.h"\n#include "midtesting/Fakes.h"\n')
        self.write("mid/testing/include/midtesting/Fakes.h", '#include "mid/Api.h"\n')
        self.write("high/CMakeLists.txt", "target_link_libraries(high PRIVATE T::mid)\n")
        # a program a tests/ folder makes is a test's, whatever its sources are called
        self.write("high/tests/CMakeLists.txt", "add_executable(high_host Host.cpp)\n"
                                                "target_link_libraries(high_host PRIVATE T::other)\n")
        self.assertEqual(self.run_check("--write")[0], 0)

    def change(self, rel, edit):
        if edit is None:
            os.remove(os.path.join(self.root, rel))
        elif isinstance(edit, str):
            self.write(rel, edit)
        elif isinstance(edit, list):
            for each in edit:
                self.change(rel, each)
        else:
            old, new = edit
            text = self.read(rel)
            self.assertTrue(old is None or old in text, (rel, old))
            self.write(rel, new if old is None else text.replace(old, new, 1), "w")

    def copy_written(self):
        """A copy of the tree as setUp wrote it, to change for one case."""
        written = getattr(self, "written", self.root)
        self.written = written
        self.root = os.path.join(tempfile.mkdtemp(), "tree")
        self.addCleanup(shutil.rmtree, os.path.dirname(self.root))
        shutil.copytree(written, self.root)

    def test_write_puts_the_uses_and_users_after_what_it_owns_and_the_tree_then_passes(self):
        readme = self.read("mid/README.md")
        self.assertIn("## What it owns\n\nIts targets.\n\n" + MID_SECTION, readme)
        self.assertIn("- **Uses:** no other module.\n" + LOW_USED_BY + "\n", self.read("low/README.md"))
        self.assertIn("- **Used by:** no module.\n- **Used by the tests of:** [`mid`](../mid/README.md).\n",
                      self.read("support/README.md"))
        self.assertIn("- **Uses:** [`mid`](../mid/README.md).\n- **Its tests also use:** [`other`](../other/README.md).\n",
                      self.read("high/README.md"))
        self.assertEqual(self.run_check(), (0, ""))
        self.assertEqual(self.run_check("--write"), (0, ""))  # nothing left to write
        self.assertEqual(self.read("mid/README.md"), readme)

    def test_a_reference_that_differs_from_the_tree_fails_and_write_mends_what_it_can(self):
        for case, edits, printed, mended in DRIFT:
            with self.subTest(case=case):
                self.copy_written()
                for rel, edit in edits.items():
                    self.change(rel, edit)
                code, out = self.run_check()
                self.assertEqual(code, 1, out)
                self.assertIn(printed, out)
                self.assertIn("scripts/check-layers.py --write", out.splitlines()[-1])
                code, out = self.run_check("--write")  # it checks again after writing
                self.assertEqual(code, 0 if mended else 1, out)

    def test_a_section_out_of_its_form_fails_and_write_leaves_it_as_it_stands(self):
        for case, edits, printed in MALFORMED:
            with self.subTest(case=case):
                self.copy_written()
                for rel, edit in edits.items():
                    self.change(rel, edit)
                changed = {rel: self.read(rel) for rel in edits}
                code, out = self.run_check()
                self.assertEqual(code, 1, out)
                self.assertIn(printed, out)
                code, out = self.run_check("--write")
                self.assertEqual(code, 1, out)
                self.assertIn(printed, out)
                self.assertEqual({rel: self.read(rel) for rel in edits}, changed)

    def test_write_keeps_what_a_module_is_used_for_and_the_words_around_the_list(self):
        self.change("low/README.md", (LOW_USED_BY, LOW_USED_BY[:-1] + " (its API).\n\nSee also the tests."))
        # mid's code stops using low, its tests start; other's code starts
        self.write("mid/src/mid.cpp", "", "w")
        self.write("mid/tests/MidTest.cpp", '#include "low/Api.h"\n')
        self.write("other/src/other.cpp", '#include "low/Api.h"\n')
        self.assertEqual(self.run_check("--write")[0], 0)
        self.assertIn("- **Uses:** no other module.\n"
                      "- **Used by:** [`other`](../other/README.md).\n"
                      "- **Used by the tests of:** [`mid`](../mid/README.md) (its API).\n\n"
                      "See also the tests.\n\n## Tests", self.read("low/README.md"))
        self.assertIn("- **Uses:** no other module.\n- **Its tests also use:** [`low`](../low/README.md), "
                      "[`support`]", self.read("mid/README.md"))

    def test_a_part_the_map_lists_is_checked_on_its_own_files(self):
        self.change("README.md", ("\n## Later", "- [`mid`'s part](mid/part/README.md)\n\n## Later"))
        self.write("mid/part/README.md", README.format("mid/part"))
        self.write("mid/part/include/part/Part.h", '#include "other/Api.h"\n')
        self.write("mid/src/mid.cpp", '#include "part/Part.h"\n')
        self.write("high/src/high.cpp", '#include "part/Part.h"\n')
        self.assertEqual(self.run_check("--write")[0], 0)
        self.assertIn("Part of `mid`.\n\n- **Uses:** [`other`](../../other/README.md).\n"
                      "- **Used by:** [`mid`](../README.md) and [`high`](../../high/README.md).\n",
                      self.read("mid/part/README.md"))
        self.assertIn("- **Uses:** [`low`](../low/README.md) and [`other`](../other/README.md).\n",
                      self.read("mid/README.md"))
        # a list names modules, not their parts
        self.change("high/README.md", ("[`mid`](../mid/README.md)", "[`mid/part`](../mid/part/README.md)"))
        code, out = self.run_check()
        self.assertIn("high/README.md: “Uses” names `mid/part`, which is part of a module: name the module", out)
        self.assertIn("high/README.md: “Uses” leaves out `mid`", out)

    def test_the_references_of_this_tree_agree_with_it(self):
        run = subprocess.run(["/usr/bin/python3", SCRIPT], capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
