"""Runs the sheet builder as the build does, on small made-up sources."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILDER = Path(__file__).resolve().parents[2] / "tools" / "art" / "build_sheets.py"


def sheet(definitions, style=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg"><style>{style}</style><defs>{definitions}</defs></svg>'


class BuildSheetsTest(unittest.TestCase):
    def setUp(self):
        self.source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.source / "out"

    def build(self, files):
        for name, text in {"style.css": "", **files}.items():
            (self.source / name).write_text(text)
        return subprocess.run([sys.executable, BUILDER, self.source, self.out], capture_output=True, text=True)

    def test_borrowed_parts_bring_their_references_and_styles_but_are_not_sprites(self):
        lender = '<clipPath id="cut"/><g id="taco" data-box="0 0 8 8" class="skin" clip-path="url(#cut)"/>'
        borrower = '<g id="cut" data-box="0 0 4 4"><use href="icons.svg#taco"/></g>'
        self.build({"icons.svg": sheet(lender, ".skin{opacity:.5}"), "menu.svg": sheet(borrower)})
        menu = (self.out / "menu.svg").read_text()
        for expected in ('href="#icons--taco"', 'id="icons--cut"', "url(#icons--cut)", ".icons--skin{opacity:.5}"):
            self.assertIn(expected, menu)
        self.assertEqual(menu.count("data-box"), 1)

    def test_a_bad_sheet_is_named_with_its_reason(self):
        cases = {
            "not well-formed": "<g>",
            'duplicate id "a"': '<g id="a"/><g><g id="a"/></g>',
            'dangling reference "#b"': '<g id="a" fill="url(#b)"/>',
            'dangling reference "none.svg#b"': '<use href="none.svg#b"/>',
            "not four numbers": '<g id="a" data-box="0 0 4"/>',
        }
        for reason, definitions in cases.items():
            with self.subTest(reason):
                result = self.build({"bad.svg": sheet(definitions)})
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, f"bad.svg: .*{reason}")

    def test_the_output_follows_changes_to_shared_code_and_removed_sources(self):
        program = f"from parts import NAME\nprint('{sheet('<g id=%r/>')}' % NAME)"
        self.build({"made.svg.py": program, "parts.py": "NAME = 'old'", "gone.svg": sheet("")})
        (self.source / "gone.svg").unlink()
        self.build({"parts.py": "NAME = 'new'"})
        self.assertIn('id="new"', (self.out / "made.svg").read_text())
        self.assertFalse((self.out / "gone.svg").exists())


if __name__ == "__main__":
    unittest.main()
