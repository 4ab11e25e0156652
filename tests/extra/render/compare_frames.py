#!/usr/bin/env python3
"""Compares pairs of pictures of the same frames drawn two ways, colour only (alpha ignored).

For each pair it prints the mean absolute difference of R, G and B (0..255) and the pixels
"off": those where some channel lies more than THRESHOLD outside the range that channel
takes in the other picture within REACH pixels (both ways round). Two renderers placing a
resized picture a pixel or two apart (a far edge moves by its place's and its size's
rounding), or sampling its thin lines at another phase, leave scattered off pixels along
edges; a picture missing, moved or wrongly coloured leaves them in solid patches. So the
frame fails when a channel's mean exceeds --max-mean, the share of off pixels exceeds
--max-share, or any BLOCK by BLOCK square (on a grid) has half or more of its pixels off. --diffs DIR writes each pair's off pixels
(white) into DIR as N-off.png, N counting the pairs from 1.

  compare_frames.py [--threshold T] [--block B] [--reach R] [--max-mean M] [--max-share S]
                    [--diffs DIR] A1 B1 [A2 B2 ...]
Exits 1 when a pair fails or its sizes differ, 2 on bad arguments.
"""

import argparse
import os
import sys

from PIL import Image, ImageChops, ImageFilter


def largest_channel(a, b):
    r, g, b_ = ImageChops.difference(a, b).split()
    return ImageChops.lighter(ImageChops.lighter(r, g), b_)


def outside(a, b, reach):
    """Per pixel of a, how far its farthest channel lies outside the range that channel
    takes in b within `reach` pixels of the same place (0 when inside)."""
    size = 2 * reach + 1
    worst = None
    for ac, bc in zip(a.split(), b.split()):
        low = bc.filter(ImageFilter.MinFilter(size))
        high = bc.filter(ImageFilter.MaxFilter(size))
        d = ImageChops.lighter(ImageChops.subtract(ac, high), ImageChops.subtract(low, ac))
        worst = d if worst is None else ImageChops.lighter(worst, d)
    return worst


def compare(a, b, threshold, block, reach):
    pixels = a.size[0] * a.size[1]
    means = [
        sum(i * n for i, n in enumerate(c.histogram())) / pixels
        for c in ImageChops.difference(a, b).split()
    ]
    worst = ImageChops.lighter(outside(a, b, reach), outside(b, a, reach))
    off = worst.point(lambda v: 255 if v > threshold else 0)
    # Mean of each block: 255 times the share of its pixels off.
    shares = off.reduce(block)
    solid = sum(shares.histogram()[128:])
    return means, sum(off.histogram()[255:]), solid, off


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--threshold", type=int, default=32)
    parser.add_argument("--block", type=int, default=8)
    parser.add_argument("--reach", type=int, default=2)
    parser.add_argument("--max-mean", type=float, default=None)
    parser.add_argument("--max-share", type=float, default=None, help="0..1")
    parser.add_argument("--diffs", default=None)
    parser.add_argument("pictures", nargs="+")
    args = parser.parse_args()
    if not 0 <= args.threshold <= 255:
        parser.error("--threshold must be from 0 to 255")
    if not 2 <= args.block <= 64:
        parser.error("--block must be from 2 to 64")
    if not 0 <= args.reach <= 8:
        parser.error("--reach must be from 0 to 8")
    if len(args.pictures) % 2:
        parser.error("pictures come in pairs")

    failed = False
    for n in range(len(args.pictures) // 2):
        a = Image.open(args.pictures[2 * n]).convert("RGB")
        b = Image.open(args.pictures[2 * n + 1]).convert("RGB")
        name = os.path.basename(args.pictures[2 * n])
        if a.size != b.size:
            print(f"{name}: sizes differ: {a.size[0]}x{a.size[1]} and {b.size[0]}x{b.size[1]}")
            failed = True
            continue
        means, off, solid, off_map = compare(a, b, args.threshold, args.block, args.reach)
        share = 100 * off / (a.size[0] * a.size[1])
        verdict = []
        if args.max_mean is not None and max(means) > args.max_mean:
            verdict.append(f"a channel's mean is over {args.max_mean}")
        if args.max_share is not None and off > args.max_share * a.size[0] * a.size[1]:
            verdict.append(f"more than {100 * args.max_share:.3f} % of pixels off")
        if solid:
            verdict.append(f"{solid} solid patches of off pixels")
        print(
            "%s: mean |diff| R %.2f G %.2f B %.2f; off %d pixels (%.3f %%), in solid patches %d%s"
            % (name, *means, off, share, solid, ": FAIL, " + ", ".join(verdict) if verdict else "")
        )
        failed = failed or bool(verdict)
        if args.diffs:
            off_map.save(os.path.join(args.diffs, f"{n + 1}-off.png"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
