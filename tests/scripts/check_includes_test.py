"""scripts/check-includes on small trees with a planted include."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.environ.get(
    "TRAMBLE_CHECK_INCLUDES",
    os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-includes"))

# A three-module engine: render sits on core and must not see input.
FILES = {
    "engine/core/Log.h": "#pragma once\n",
    "engine/core/Log.cpp": '#include "engine/core/Log.h"\n',
    "engine/input/Input.h": '#pragma once\n#include "engine/core/Log.h"\n',
    "engine/input/Input.cpp": '#include "engine/input/Input.h"\n',
    "engine/render/Camera.h": '#pragma once\n#include "engine/core/Log.h"\n',
    "engine/render/Camera.cpp": '#include "engine/render/Camera.h"\n',
    "engine/render/Window.h": "#pragma once\n",
    "engine/render/Window.cpp": '#include "engine/render/Window.h"\n#include "engine/input/Input.h"\n',
    "tests/engine/render/CameraTest.cpp": '#include "engine/render/Camera.h"\n',
}
MANIFEST = """\
target library engine_core
source engine_core engine/core/Log.cpp
target library engine_input
source engine_input engine/input/Input.cpp
dep engine_input engine_core
target library engine_render
source engine_render engine/render/Camera.cpp
dep engine_render engine_core
target library engine_render_gl
source engine_render_gl engine/render/Window.cpp
dep engine_render_gl engine_render
dep engine_render_gl engine_input
dep engine_render_gl PkgConfig::SDL2
target test engine_render_tests
source engine_render_tests tests/engine/render/CameraTest.cpp
dep engine_render_tests engine_render
"""


class CheckIncludesTest(unittest.TestCase):
    def run_checker(self, files=None, manifest=MANIFEST):
        tree = dict(FILES)
        tree.update(files or {})
        with tempfile.TemporaryDirectory() as root:
            for path, text in tree.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            with open(os.path.join(root, "modules.txt"), "w") as f:
                f.write(manifest)
            done = subprocess.run([sys.executable, CHECKER, "--root", root, "--manifest",
                                   os.path.join(root, "modules.txt")],
                                  capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def test_a_tree_keeping_to_its_graph_passes(self):
        code, out = self.run_checker()
        self.assertEqual(code, 0, out)

    def test_planted_includes_are_named_with_file_include_and_library(self):
        cases = [
            ("a library's source", "engine/render/Camera.cpp",
             '#include "engine/render/Camera.h"\n#include "engine/input/Input.h"\n',
             'engine/render/Camera.cpp:2: includes "engine/input/Input.h" of engine_input, '
             "but engine_render does not depend on engine_input"),
            ("a header no target lists", "engine/render/Camera.h",
             '#pragma once\n#include <engine/input/Input.h>\n',
             'engine/render/Camera.h:2: includes "engine/input/Input.h" of engine_input, '
             "but engine_render does not depend on engine_input"),
            ("a header of a sibling library in the same folder", "engine/render/Camera.cpp",
             '#include "engine/render/Window.h"\n',
             'engine/render/Camera.cpp:1: includes "engine/render/Window.h" of engine_render_gl, '
             "but engine_render does not depend on engine_render_gl"),
            ("a test beyond its target's deps", "tests/engine/render/CameraTest.cpp",
             '#include "engine/input/Input.h"\n',
             'tests/engine/render/CameraTest.cpp:1: includes "engine/input/Input.h" of engine_input, '
             "but engine_render_tests does not depend on engine_input"),
            ("a header that does not exist", "engine/input/Input.cpp",
             '#include "engine/input/Gone.h"\n#include "game/state/Modules.h"\n',
             'engine/input/Input.cpp:1: includes "engine/input/Gone.h", which does not exist'),
            ("a source no target lists", "engine/input/Touch.cpp",
             '#include "engine/input/Input.h"\n',
             "engine/input/Touch.cpp: no target builds this source"),
        ]
        for what, path, text, message in cases:
            with self.subTest(what):
                code, out = self.run_checker({path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_reaching_a_library_through_another_is_declared(self):
        # engine_render_gl reaches engine_core only through its deps.
        code, out = self.run_checker({"engine/render/Window.cpp": '#include "engine/core/Log.h"\n'})
        self.assertEqual(code, 0, out)

    def test_a_cycle_is_reported(self):
        code, out = self.run_checker(manifest=MANIFEST + "dep engine_core engine_input\n")
        self.assertEqual(code, 1, out)
        self.assertIn("dependency cycle: ", out)
        self.assertIn("engine_core", out)

    def test_a_missing_manifest_is_an_error_not_a_pass(self):
        done = subprocess.run([sys.executable, CHECKER, "--manifest", "/nonexistent/modules.txt"],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("no manifest", done.stderr)


if __name__ == "__main__":
    unittest.main()
