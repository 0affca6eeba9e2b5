#!/usr/bin/env python3
"""Turns every art source into a self-contained sprite sheet.

    build_sheets.py SOURCE_DIR OUT_DIR

A source is <sheet>.svg, or a program <sheet>.svg.py that prints one. The result, OUT_DIR/<sheet>.svg, has one
<style> and one flat <defs>, into which whatever it uses from other sheets has been copied. This runs at every build,
so programs are only run again, and files only rewritten, when something has changed.
"""

import copy
import hashlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
URL_REFERENCE = re.compile(r"url\(\s*([\w.-]*#[^)\s]+)\s*\)")
CLASS_SELECTOR = re.compile(r"\.([A-Za-z_][\w-]*)(?=[^{}]*\{)")


class SheetError(Exception):
    def __init__(self, path, reason):
        super().__init__(f"{path}: {reason}")


def rewrite_references(element, rename):
    """Passes every "#id" or "sheet.svg#id" that the element or its descendants refer to through `rename`."""
    for node in element.iter():
        for key, value in node.attrib.items():
            if key == "href":
                node.set(key, rename(value))
            elif "url(" in value:
                node.set(key, URL_REFERENCE.sub(lambda match: f"url({rename(match[1])})", value))


class Sheet:
    """A parsed source: its own style rules and its top-level definitions."""

    def __init__(self, name, path, text):
        self.name = name
        self.path = path
        try:
            root = ET.fromstring(text)
        except ET.ParseError as error:
            raise SheetError(path, f"not well-formed: {error}") from None
        for node in root.iter():
            node.tag = node.tag.rpartition("}")[2]
            if XLINK_HREF in node.attrib:
                node.set("href", node.attrib.pop(XLINK_HREF))
        self.style = "".join(node.text or "" for node in root.iter("style"))
        self.definitions = [node for defs in root.findall("defs") for node in defs if node.tag != "style"]
        self.by_id = {}
        for definition in self.definitions:
            for node in definition.iter():
                self._register(node, is_top_level=node is definition)

    def _register(self, node, is_top_level):
        name = node.get("id")
        if node.tag == "text":
            raise SheetError(self.path, "<text> is not allowed: words are localised labels")
        if name in self.by_id:
            raise SheetError(self.path, f'duplicate id "{name}"')
        if name is not None:
            self.by_id[name] = node
        if "data-box" not in node.attrib:
            return
        if name is None or not is_top_level:
            raise SheetError(self.path, f'sprite "{name}" needs an id and must stand directly in <defs>')
        if min(self._four_numbers(node, "data-box")[2:]) <= 0:
            raise SheetError(self.path, f'sprite "{name}" has an empty data-box')
        if "data-slice" in node.attrib:
            self._four_numbers(node, "data-slice")

    def _four_numbers(self, node, key):
        try:
            a, b, c, d = map(float, node.get(key).split())
        except ValueError:
            raise SheetError(self.path, f'{key} of "{node.get("id")}" is not four numbers') from None
        return a, b, c, d


class Linker:
    """Makes one sheet self-contained by copying in what it borrows, under ids and classes prefixed "<sheet>--"."""

    def __init__(self, sheet, sheets):
        self.sheet = sheet
        self.sheets = sheets
        self.borrowed = {}
        self.lenders = {}

    def link(self, shared_style):
        definitions = [self._localise(copy.deepcopy(node), self.sheet) for node in self.sheet.definitions]
        styles = [shared_style, self.sheet.style]
        styles += [CLASS_SELECTOR.sub(rf".{name}--\1", lender.style) for name, lender in self.lenders.items()]
        root = ET.Element("svg", xmlns=SVG_NAMESPACE)
        ET.SubElement(root, "style").text = "\n".join(style.strip() for style in styles if style.strip())
        defs = ET.SubElement(root, "defs")
        defs.extend([*self.borrowed.values(), *definitions])
        root.text = defs.text = "\n"
        for node in [*root, *defs]:
            node.tail = "\n"
        return ET.tostring(root, encoding="unicode") + "\n"

    def _localise(self, element, owner):
        rewrite_references(element, lambda reference: self._resolve(reference, owner))
        return element

    def _resolve(self, reference, owner):
        file, _, name = reference.partition("#")
        source = self.sheets.get(file.removesuffix(".svg")) if file else owner
        if source is None or name not in source.by_id:
            raise SheetError(owner.path, f'dangling reference "{reference}"')
        if source is self.sheet:
            return f"#{name}"
        local_name = f"{source.name}--{name}"
        if local_name not in self.borrowed:
            self._borrow(source, name, local_name)
        return f"#{local_name}"

    def _borrow(self, source, name, local_name):
        element = self.borrowed[local_name] = copy.deepcopy(source.by_id[name])
        self.lenders[source.name] = source
        own_classes = set(CLASS_SELECTOR.findall(source.style))
        for node in element.iter():
            for key in ("id", "data-box", "data-slice"):
                node.attrib.pop(key, None)
            if own_classes and "class" in node.attrib:
                classes = node.get("class").split()
                node.set("class", " ".join(f"{source.name}--{c}" if c in own_classes else c for c in classes))
        element.set("id", local_name)
        self._localise(element, source)


def digest(paths):
    result = hashlib.sha1()
    for path in paths:
        result.update(path.name.encode() + path.read_bytes())
    return result.hexdigest()


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def run_program(path, library_digest, cache_dir):
    """The program's output, kept from the last run unless it or the shared drawing code has changed."""
    stamp = f"<!-- {digest([path])} {library_digest} -->"
    cache = cache_dir / f"{path.name}.out"
    if cache.exists() and (text := cache.read_text(encoding="utf-8")).endswith(stamp):
        return text
    result = subprocess.run([sys.executable, "-B", "-X", "utf8", str(path)], capture_output=True, encoding="utf-8")
    if result.returncode != 0:
        raise SheetError(path, f"the program failed\n{result.stderr}")
    cache.write_text(result.stdout + stamp, encoding="utf-8")
    return result.stdout


def load_sheets(sources, library_digest, cache_dir):
    def load(path):
        text = run_program(path, library_digest, cache_dir) if path.suffix == ".py" else path.read_text("utf-8")
        return Sheet(path.name.partition(".")[0], path, text)

    sheets = {}
    with ThreadPoolExecutor(max_workers=4) as pool:
        for sheet in pool.map(load, sources):
            if sheets.setdefault(sheet.name, sheet) is not sheet:
                raise SheetError(sheet.path, f"{sheets[sheet.name].path.name} makes the same sheet")
    return sheets


def build(source_dir, out_dir):
    cache_dir = out_dir / ".cache"
    cache_dir.mkdir(parents=True, exist_ok=True)
    sources = sorted([*source_dir.glob("*.svg"), *source_dir.glob("*.svg.py")])
    library = sorted(set(source_dir.rglob("*.py")) - set(sources))
    style = source_dir / "style.css"

    stamp_file = cache_dir / "stamp"
    inputs = digest([*sources, *library, style, Path(__file__)])

    def stamp():
        return "\n".join([inputs, *sorted(path.name for path in out_dir.glob("*.svg"))])

    if stamp_file.exists() and stamp_file.read_text() == stamp():
        return
    stamp_file.unlink(missing_ok=True)

    sheets = load_sheets(sources, digest(library), cache_dir)
    shared_style = re.sub(r"/\*.*?\*/\s*", "", style.read_text(encoding="utf-8"), flags=re.DOTALL)
    for name, sheet in sheets.items():
        write_if_changed(out_dir / f"{name}.svg", Linker(sheet, sheets).link(shared_style))
    for path in out_dir.glob("*.svg"):
        if path.stem not in sheets:
            path.unlink()
    stamp_file.write_text(stamp())


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source_dir, out_dir = (Path(argument).resolve() for argument in sys.argv[1:])
    if source_dir == out_dir:
        sys.exit("OUT_DIR must not be SOURCE_DIR")
    try:
        build(source_dir, out_dir)
    except SheetError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
