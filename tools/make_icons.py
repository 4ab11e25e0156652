#!/usr/bin/python3
"""Draws Salon's desktop icon, the first girl's face on a pink tile, in the hicolor sizes.

Usage: make_icons.py --out build/icons [--name salon] [--sizes 16,24,32,48,64,128,256]

Writes OUT/hicolor/NxN/apps/NAME.png for each size, each drawn at its own size (not scaled
down from the largest) so that the small ones stay crisp.
"""

import argparse
import os
import sys

try:
    from PIL import Image  # noqa: F401 - the art modules need it; say so plainly here
except ImportError:  # pragma: no cover - reported to the build
    sys.exit("make_icons.py: Pillow is missing (Debian package python3-pil)")

import art_people as people
from art_kit import Pic

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
TILE_EDGE, TILE_TOP, TILE_BOTTOM = (200, 40, 110), (255, 150, 200), (240, 70, 140)


def icon(size):
    # Small icons are drawn larger and scaled down, so their edges are smooth.
    pic = Pic(size, size, ss=max(2, 512 // size))
    w = h = size
    pic.pixels()
    pic.rect(w * 0.03, h * 0.03, w * 0.97, h * 0.97, fill=TILE_EDGE, r=h * 0.22)
    pic.gradient(lambda p: p.rect(w * 0.06, h * 0.06, w * 0.94, h * 0.94, r=h * 0.2), TILE_TOP,
                 TILE_BOTTOM)
    tile = pic.mask(lambda p: p.rect(w * 0.06, h * 0.06, w * 0.94, h * 0.94, r=h * 0.2))
    pic.place((w / 2, h / 2))
    face = people.Face(cx=w * 0.5, cy=h * 0.47, rx=w * 0.25, top=h * 0.3, chin=h * 0.27,
                       eyes=((w * 0.40, h * 0.47), (w * 0.60, h * 0.47)), eye_w=w * 0.13,
                       eye_h=h * 0.11, nose=(w * 0.5, h * 0.38), mouth=(w * 0.5, h * 0.31, w * 0.12),
                       ears=((w * 0.25, h * 0.45), (w * 0.75, h * 0.45)))
    g = people.girl(1)
    # Lashes and lids blur into dark glasses at a few pixels: small icons get plain round
    # eyes with a highlight instead.
    small = size <= 32
    # Her hair runs down to the tile's edge, where the tile's corners cut it off.
    pic.clipped(tile, lambda p: people.draw_head(p, face, g, "icon", hair_bottom=0, eyes=not small))
    if small:
        for x, y in face.eyes:
            pic.ellipse(x, y, face.eye_w * 0.36, face.eye_h * 0.5, fill=(40, 40, 70))
            pic.ellipse(x, y, face.eye_w * 0.27, face.eye_h * 0.38, fill=g.eyes)
            pic.circle(x + face.eye_w * 0.1, y + face.eye_h * 0.15, face.eye_w * 0.1,
                       fill=(255, 255, 255))
    return pic.finish()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--name", default="salon")
    parser.add_argument("--sizes", default=",".join(str(s) for s in SIZES))
    args = parser.parse_args(argv)
    try:
        sizes = [int(s) for s in args.sizes.split(",")]
    except ValueError:
        sizes = []
    if not sizes or any(s < 16 or s > 1024 for s in sizes):
        print("make_icons.py: --sizes needs sizes from 16 to 1024 separated by commas",
              file=sys.stderr)
        return 1
    for size in sizes:
        folder = os.path.join(args.out, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        icon(size).save(os.path.join(folder, args.name + ".png"), format="PNG", compress_level=9)
    print(f"Salon icon: {len(sizes)} sizes -> {args.out}/hicolor")
    return 0


if __name__ == "__main__":
    sys.exit(main())
