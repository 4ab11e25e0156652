#!/usr/bin/env python3
"""Copies the particle files of an asset pack with every duration made finite.

Real art packs carry particle files whose systems stop after a while and remove
themselves once their last particle dies; the placeholder pack emits forever. The copy
(used with `salon --assets DIR`, which takes the rest from the placeholder pack) lets the
game meet such files: a file that runs forever gets DURATION seconds, one that stops
already keeps its own.
"""

import argparse
import glob
import os
import re
import sys

DURATION = re.compile(rb"(<key>duration</key>\s*<(?:real|integer)>)([^<]*)(</(?:real|integer)>)")


def finite(data, seconds):
    match = DURATION.search(data)
    if match is None:
        # No duration key: forever. Give it one ahead of the first key.
        key = data.find(b"<key>")
        if key < 0:
            raise ValueError("no keys")
        entry = b"<key>duration</key>\n\t<real>%s</real>\n\t" % seconds.encode()
        return data[:key] + entry + data[key:]
    try:
        value = float(match.group(2))
    except ValueError:
        value = -1.0
    if value >= 0:
        return data
    return data[:match.start(2)] + seconds.encode() + data[match.end(2):]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--from", dest="source", required=True, help="the asset pack")
    parser.add_argument("--out", required=True, help="folder for the copies")
    parser.add_argument("--duration", default="0.5",
                        help="seconds given to files that run forever (default 0.5)")
    parser.add_argument("--stamp", help="file touched once every copy is written")
    args = parser.parse_args(argv)
    if not float(args.duration) >= 0:
        print("finite_particles.py: --duration must be 0 or more", file=sys.stderr)
        return 2

    files = sorted(glob.glob(os.path.join(glob.escape(args.source), "*.plist")))
    if not files:
        print(f"finite_particles.py: no particle files in {args.source}", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    for path in files:
        with open(path, "rb") as f:
            data = f.read()
        try:
            data = finite(data, args.duration)
        except ValueError as e:
            print(f"finite_particles.py: {path}: {e}", file=sys.stderr)
            return 1
        target = os.path.join(args.out, os.path.basename(path))
        with open(target + ".tmp", "wb") as f:
            f.write(data)
        os.replace(target + ".tmp", target)
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("%d particle files\n" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
