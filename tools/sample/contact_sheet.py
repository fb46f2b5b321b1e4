#!/usr/bin/env python3
"""One PNG to look at: the first picture of every block with its name, and the clock emptying.

    contact_sheet.py --content DIR --out sheet.png

DIR is the content folder nomiga-material writes beside the archive (every entry a file).
Colour pictures appear as the colour field the image view shows; the clock is put together from its tile bitmaps at the places
and sizes the clock gives them, in the states 60, 45, 30, 15 and 0.
"""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import scenario  # noqa: E402

FONT = "Liberation-Sans"
CLOCK_SIDE = 192
# Tile rectangles of the clock as fractions of its side: left, top, right, bottom.
TILE_RECTS = {
    0: (0, 0, 1, 0.166667), 1: (0, 0.838542, 1, 1),
    2: (0, 0.166667, 0.161458, 0.838542), 3: (0.838542, 0.166667, 1, 0.838542),
    4: (0.161458, 0.166667, 0.5, 0.502604), 5: (0.5, 0.166667, 0.838542, 0.502604),
    6: (0.161458, 0.502604, 0.5, 0.838542), 7: (0.5, 0.502604, 0.838542, 0.838542),
}


def path_of(content, name):
    return os.path.join(content, *name.split("\\"))


def clock_png(content, state, out):
    args = ["convert", "-size", f"{CLOCK_SIDE}x{CLOCK_SIDE}", "xc:rgb(133,170,211)"]
    for tile, (l, t, r, b) in TILE_RECTS.items():
        x, y = int(CLOCK_SIDE * l), int(CLOCK_SIDE * t)
        w, h = int(CLOCK_SIDE * r) - x, int(CLOCK_SIDE * b) - y
        name = scenario.clock_tile_name(tile, scenario.clock_tile_digits(tile, state))
        args += ["(", path_of(content, name), "-resize", f"{w}x{h}!", ")",
                 "-geometry", f"+{x}+{y}", "-composite"]
    subprocess.run(args + [out], check=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--content", required=True)
    p.add_argument("--out", required=True)
    a = p.parse_args()
    with open(path_of(a.content, "kwz_Nomiga.txt"), encoding="cp1250") as f:
        blocks = scenario.parse(f.read())
    with tempfile.TemporaryDirectory() as tmp:
        cells = []
        for b, block in enumerate(blocks):
            item = block[0]
            bare = item.picture[3:-4]
            label = f"{b}: {item.names[0]}"
            if bare in scenario.COLOURS:
                cell = os.path.join(tmp, f"colour{b}.png")
                subprocess.run(["convert", "-size", "640x480",
                                "xc:rgb(%d,%d,%d)" % scenario.COLOURS[bare], cell], check=True)
            else:
                cell = path_of(a.content, "fot\\" + bare + ".jpg")
            cells.append((label, cell))
        for state in (60, 45, 30, 15, 0):
            cell = os.path.join(tmp, f"clock{state}.png")
            clock_png(a.content, state, cell)
            cells.append((f"zegar {state}", cell))
        args = ["montage", "-font", FONT, "-pointsize", "22", "-background", "#dddddd"]
        for label, cell in cells:
            args += ["-label", label, cell]
        args += ["-tile", "7x", "-geometry", "240x180+6+6", a.out]
        subprocess.run(args, check=True)
    print(f"contact sheet: {a.out}")


if __name__ == "__main__":
    main()
