#!/usr/bin/env python3
"""Writes every picture of the game into content/art/ as SVG.

    python3 tools/artgen/artgen.py            # all pictures
    python3 tools/artgen/artgen.py ducks eggs # only some families

The output is committed, so the game and its build never need Python; run this after changing
a drawing and commit the SVGs together with the script.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ART = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))

import ducks  # noqa: E402

FAMILIES = {
    "ducks": ducks.generate,
}


def optional_families():
    # Families are added one module at a time; a missing module simply is not drawn yet.
    for name in ("eggs", "world", "fx", "ui", "farm", "items", "logo", "guide", "ads", "settings"):
        try:
            module = __import__(name)
        except ModuleNotFoundError as error:
            if error.name != name:
                raise
            continue
        FAMILIES[name] = module.generate


def main(argv):
    optional_families()
    wanted = argv[1:] or list(FAMILIES)
    written = changed = 0

    def write(name, svg):
        nonlocal written, changed
        path = os.path.join(ART, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = svg.render()
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            changed += 1
        written += 1

    for family in wanted:
        FAMILIES[family](write)
    print(f"{written} pictures, {changed} changed")


if __name__ == "__main__":
    main(sys.argv)
