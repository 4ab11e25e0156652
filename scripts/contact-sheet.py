#!/usr/bin/python3
"""Joins the pictures of `salon --headless --demo-transitions DIR` into contact sheets.

Usage: contact-sheet.py DIR OUT_PREFIX [--width PIXELS]

Writes OUT_PREFIX-transitions.png and OUT_PREFIX-effects.png: one cell per transition
or grid effect, its picture at a quarter and at half of its time side by side, under its
number and name. Needs Pillow (Debian package python3-pil).
"""

import argparse
import re
import sys
from pathlib import Path

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    sys.exit("contact-sheet.py: Pillow is missing (Debian package python3-pil)")

PICTURE = re.compile(r"^(transition|effect)-(\d\d)-(\w+)-(25|50)\.png$")
COLUMNS = 4
GAP = 6
LABEL = 18


def font(size):
    for name in ("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
        try:
            return ImageFont.truetype(name, size)
        except OSError:
            continue
    return ImageFont.load_default()


def sheet(cells, thumb, out):
    """cells: [(number, name, {percent: path})] in order."""
    tw, th = thumb
    cell_w = 2 * tw + GAP
    cell_h = th + LABEL
    rows = (len(cells) + COLUMNS - 1) // COLUMNS
    img = Image.new("RGB", (COLUMNS * cell_w + (COLUMNS + 1) * GAP * 2,
                            rows * cell_h + (rows + 1) * GAP), (40, 40, 48))
    draw = ImageDraw.Draw(img)
    text = font(13)
    for k, (number, name, pictures) in enumerate(cells):
        x = GAP * 2 + (k % COLUMNS) * (cell_w + GAP * 2)
        y = GAP + (k // COLUMNS) * (cell_h + GAP)
        draw.text((x, y + 1), f"{number}  {name}", fill=(235, 235, 235), font=text)
        for i, percent in enumerate(("25", "50")):
            path = pictures.get(percent)
            if path is None:
                continue
            with Image.open(path) as frame:
                small = frame.convert("RGB").resize((tw, th), Image.LANCZOS)
            img.paste(small, (x + i * (tw + GAP), y + LABEL))
    # A palette keeps the sheet small enough to live beside the sources.
    img.quantize(colors=96, method=Image.Quantize.MEDIANCUT).save(out, optimize=True)
    print(f"wrote {out} ({len(cells)} cells)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir", type=Path)
    parser.add_argument("out_prefix")
    parser.add_argument("--width", type=int, default=72, help="width of one picture")
    args = parser.parse_args()

    found = {"transition": {}, "effect": {}}
    size = None
    for path in sorted(args.dir.iterdir()):
        m = PICTURE.match(path.name)
        if not m:
            continue
        kind, number, name, percent = m.groups()
        found[kind].setdefault((int(number), name), {})[percent] = path
        if size is None:
            with Image.open(path) as frame:
                size = frame.size
    if size is None:
        sys.exit(f"contact-sheet.py: no demo pictures in {args.dir}")
    thumb = (args.width, max(1, round(args.width * size[1] / size[0])))
    for kind, plural in (("transition", "transitions"), ("effect", "effects")):
        cells = [(n, name, pics) for (n, name), pics in sorted(found[kind].items())]
        if cells:
            sheet(cells, thumb, f"{args.out_prefix}-{plural}.png")


if __name__ == "__main__":
    main()
