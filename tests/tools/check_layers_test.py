"""Runs the layer check on small made-up source trees, with each spelling of an include."""

import importlib.machinery
import importlib.util
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"
LOADER = importlib.machinery.SourceFileLoader("check_layers", str(CHECK))
LAYERS = importlib.util.module_from_spec(importlib.util.spec_from_loader(LOADER.name, LOADER))
LOADER.exec_module(LAYERS)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.src = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, path, line):
        source = self.src / path
        source.parent.mkdir(parents=True, exist_ok=True)
        source.write_text(f"{line}\nint x;\n")

    # The faults found in a tree of one source, the one line given.
    def check(self, path, line):
        self.write(path, line)
        return "\n".join(LAYERS.faults(self.src))

    def test_an_include_across_the_layers_is_refused_in_every_spelling(self):
        cases = {
            '#include "core/state/game_data.h"': "engine/ may not include core/state/game_data.h",
            "#include <core/state/game_data.h>": "engine/ may not include core/state/game_data.h",
            '#  include  "core/state/game_data.h"': "engine/ may not include core/state/game_data.h",
            '#include "engine/../core/state/game_data.h"': "must be named from src/ down",
            "#include <engine/../core/state/game_data.h>": "must be named from src/ down",
            '#include "../core/state/game_data.h"': "must be named from src/ down",
            '#include "./engine/node.h"': "must be named from src/ down",
            '#include "engine//node.h"': "must be named from src/ down",
            '#include "../x.h"': "must be named from src/ down",
            "#include HEADER": "in quotes or angle brackets",
            "#include_next <core/state/game_data.h>": "engine/ may not include core/state/game_data.h",
            '#include "node.h"': "names no folder of src/",
            "#include <SDL2/SDL.h>": None,
        }
        for line, fault in cases.items():
            with self.subTest(line=line):
                found = self.check("engine/node.cpp", line)
                if fault is None:
                    self.assertEqual(found, "")
                else:
                    self.assertIn("engine/node.cpp:1: ", found)
                    self.assertIn(fault, found)

    def test_an_include_within_the_layers_passes_in_either_spelling(self):
        for path, line in [
            ("economy/roll.cpp", '#include "core/state/game_data.h"'),
            ("economy/roll.cpp", "#include <core/state/game_data.h>"),
            ("economy/roll.cpp", "#include <fmt/format.h>"),
            ("economy/roll.cpp", "#include <vector>"),
            ("scene/kit.cpp", '#include "engine/node.h"'),
        ]:
            with self.subTest(path=path, line=line):
                self.assertEqual(self.check(path, line), "")
                (self.src / path).unlink()

    def test_a_library_outside_the_low_layers_is_refused_and_fails_the_build(self):
        self.write("economy/roll.cpp", "#include <SDL2/SDL.h>")
        result = subprocess.run([sys.executable, "-B", CHECK, self.src], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("only engine/, platform/ and app/ may include <SDL2/SDL.h>", result.stderr)


if __name__ == "__main__":
    unittest.main()
