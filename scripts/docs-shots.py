#!/usr/bin/python3
"""Remakes the pictures in docs/ from headless runs of the game, or checks that they
still show what the game draws now.

    scripts/docs-shots.py [--build build] [--pack DIR] [--before REV] [--out docs] [--check]

1. Generates the placeholder pack of this tree (or takes --pack, a pack the build made from
   this tree), and the pack of an earlier revision (the art before the current one) from
   that revision's own generator.
2. Plays docs/scripts/screens.txt with both packs and puts each screen's two frames side by
   side: docs/screens/<screen>.png (and the README's screenshots, docs/<screen>.png).
3. Plays every other docs/scripts/<activity>.txt with this tree's pack and lays its `shot`
   frames out in order as that activity's contact sheet: docs/treatments/<activity>.png.
   A script still marked "# pending:" (its activity does not play yet) is skipped.
4. Runs `salon --headless --demo-transitions` and joins its pictures with
   scripts/contact-sheet.py: docs/transitions.png and docs/grid-effects.png.

--check writes nothing: it makes every picture that this tree alone decides (all of them
but the "before" halves of docs/screens/, which need the earlier revision) and compares it
with the one in docs/, failing (exit 1) with the list of pictures that no longer match.
Pictures are compared by their pixels, not their bytes: the palette quantiser and the PNG
encoder may differ between Pillow versions, so the mean colour of each 8 x 8 tile may differ
a little (TILE_TOLERANCE), far less than where a picture is drawn anew or moved.

The game binary comes from --build (built with `cmake --build BUILD --target salon`).
Needs Debian's python3-pil, like the generator.
"""

import argparse
import os
import re
import subprocess
import sys
import tarfile
import tempfile

from PIL import Image, ImageChops, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The last revision whose pack showed labelled shapes (names and sizes across the screens).
DEFAULT_BEFORE = "821311f"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# The README's row of screenshots, a third of the frame each.
README_SHOTS = ["splash", "title", "select", "makeover"]
# The transition and grid-effect sheets, named as contact-sheet.py names them.
SHEETS = {"transitions": "transitions.png", "effects": "grid-effects.png"}
# Largest difference (0..255, any channel) between the mean colours of one 8 x 8 tile of a
# checked picture and of the one in docs/.
TILE = 8
TILE_TOLERANCE = 12


def font(size):
    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        return ImageFont.load_default()


def run(cmd, **kw):
    result = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
    if result.returncode != 0:
        why = result.stderr.decode(errors="replace")[-2000:]
        sys.exit(f"docs-shots: {' '.join(cmd[:3])} ... failed:\n{why}")
    return result


def make_pack(source_root, out_dir):
    run([sys.executable, os.path.join(source_root, "tools", "make_assets.py"), "--manifest",
         os.path.join(source_root, "assets", "manifest"), "--out", out_dir])


def before_pack(rev, work):
    """The pack as revision rev generated it, from that revision's own tools and manifest."""
    src = os.path.join(work, "before-src")
    os.makedirs(src)
    archive = run(["git", "-C", ROOT, "archive", "--format=tar", rev, "tools", "assets/manifest"]).stdout
    path = os.path.join(work, "before.tar")
    with open(path, "wb") as f:
        f.write(archive)
    with tarfile.open(path) as tar:
        for member in tar.getmembers():  # only plain files inside the folder
            if member.isfile() and not member.name.startswith(("/",
                                                               "..")) and ".." not in member.name.split("/"):
                tar.extract(member, src)
    out = os.path.join(work, "before")
    make_pack(src, out)
    return out


def play(salon, pack, script, shots):
    os.makedirs(shots, exist_ok=True)
    run([salon, "--headless", "--assets", pack, "--script", script, "--shots", shots])


def shot_names(script):
    names = []
    with open(script, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*shot\s+(\S+)", line)
            if m:
                names.append(m.group(1))
    return names


def pending(script):
    """A script marked '# pending:' was written before its activity plays; it is left out."""
    with open(script, encoding="utf-8") as f:
        return any(line.startswith("# pending:") for line in f)


def caption(name):
    return re.sub(r"^\d+-", "", name).replace("-", " ")


class Output:
    """Where the pictures go: into docs/, or (checking) beside a comparison with docs/."""

    def __init__(self, out, check, work):
        self.out, self.check, self.work = out, check, work
        self.mismatches = []
        self.checked = 0

    def path(self, relative):
        root = os.path.join(self.work, "check") if self.check else self.out
        return os.path.join(root, relative)

    def done(self, relative, region=None):
        """A picture is made at path(relative): checking, it is compared with docs/'s one
        (only within `region`, (x, y, w, h), where only that part is this tree's)."""
        if not self.check:
            print(f"docs/{relative}")
            return
        self.checked += 1
        why = differs(self.path(relative), os.path.join(self.out, relative), region)
        if why:
            self.mismatches.append(f"docs/{relative}: {why}")


def differs(new_path, old_path, region=None):
    """Why the picture at old_path no longer shows new_path's; None if it does."""
    if not os.path.exists(old_path):
        return "missing"
    new = Image.open(new_path).convert("RGB")
    old = Image.open(old_path).convert("RGB")
    if region is not None and new.size == old.size:
        x, y, w, h = region
        new, old = (img.crop((x, y, x + w, y + h)) for img in (new, old))
    if new.size != old.size:
        return f"size {old.size[0]}x{old.size[1]}, now {new.size[0]}x{new.size[1]}"
    # Tiles are compared by their mean colour: the palette's rounding moves single pixels
    # both ways and mostly cancels out in a tile, a picture drawn anew does not.
    size = (max(1, new.width // TILE), max(1, new.height // TILE))
    diff = ImageChops.difference(new.resize(size, Image.BOX), old.resize(size, Image.BOX))
    worst = max(max(pixel) for pixel in diff.getdata())
    if os.environ.get("DOCS_SHOTS_VERBOSE"):
        print(f"  {os.path.basename(old_path)}: worst tile {worst}")
    if worst > TILE_TOLERANCE:
        return f"a tile differs by {worst} (tolerance {TILE_TOLERANCE})"
    return None


def save_small(img, path):
    """Docs pictures are kept small: a palette of 256 colours."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.convert("RGB").quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(
        path, optimize=True)


SIDE_SCALE, SIDE_PAD, SIDE_TOP = 0.45, 12, 34


def side_frame(path):
    """A screen's frame at the size it has in its before-and-after picture."""
    frame = Image.open(path).convert("RGB")
    return frame.resize((int(frame.width * SIDE_SCALE), int(frame.height * SIDE_SCALE)), Image.LANCZOS)


def side_region(k, size):
    """Where frame k (0 before, 1 after) of `size` lies in the before-and-after picture."""
    w, h = size
    return (SIDE_PAD + k * (w + SIDE_PAD), SIDE_TOP, w, h)


def quantized(img, colours):
    return img.convert("RGB").quantize(colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def side_by_side(before, after, title, path):
    """before and after: the two frames, already at their size here (side_frame).

    The after frame has a palette of its own (128 of the picture's 256 colours), so that its
    pixels follow from it alone and --check can make them without the earlier revision."""
    w, h = after.size
    sheet = Image.new("RGB", (w * 2 + SIDE_PAD * 3, h + SIDE_TOP + SIDE_PAD), (244, 238, 246))
    draw = ImageDraw.Draw(sheet)
    for k, (frame, label) in enumerate(zip((before, after), ("before", "after"))):
        x = side_region(k, (w, h))[0]
        draw.text((x, 8), f"{title}: {label}", font=font(16), fill=(60, 40, 70))
    x = side_region(0, (w, h))[0]
    sheet.paste(before, (x, SIDE_TOP))
    rest = quantized(sheet, 128)
    own = quantized(after, 128)
    palette = rest.getpalette()[:128 * 3]
    palette += [0] * (128 * 3 - len(palette))
    own_palette = own.getpalette()[:128 * 3]
    out = rest.copy()
    out.putpalette(palette + own_palette + [0] * (128 * 3 - len(own_palette)))
    out.paste(own.point(lambda i: i + 128), (side_region(1, (w, h))[0], SIDE_TOP))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out.save(path, optimize=True)


def contact_sheet(frames, title, path, scale=0.3, columns=4):
    w, h = int(768 * scale), int(1024 * scale)
    pad, head, foot = 10, 36, 22
    rows = (len(frames) + columns - 1) // columns
    sheet = Image.new("RGB", (columns * (w + pad) + pad, head + rows * (h + foot + pad)), (244, 238, 246))
    draw = ImageDraw.Draw(sheet)
    draw.text((pad, 8), title, font=font(18), fill=(60, 40, 70))
    for i, (name, file) in enumerate(frames):
        x = pad + (i % columns) * (w + pad)
        y = head + (i // columns) * (h + foot + pad)
        frame = Image.open(file).convert("RGB")
        sheet.paste(frame.resize((w, int(frame.height * w / frame.width)), Image.LANCZOS), (x, y))
        draw.text((x + 2, y + h + 3), f"{i + 1}. {caption(name)}", font=font(13), fill=(60, 40, 70))
    save_small(sheet, path)


def transition_sheets(salon, pack, work, output):
    demo = os.path.join(work, "transitions")
    os.makedirs(demo, exist_ok=True)
    run([salon, "--headless", "--assets", pack, "--demo-transitions", demo])
    prefix = os.path.join(work, "sheet")
    run([sys.executable, os.path.join(ROOT, "scripts", "contact-sheet.py"), demo, prefix])
    for kind, name in SHEETS.items():
        target = output.path(name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        os.replace(f"{prefix}-{kind}.png", target)
        output.done(name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder with src/salon")
    parser.add_argument("--pack", help="this tree's placeholder pack, already generated (build*/assets)")
    parser.add_argument("--before", default=DEFAULT_BEFORE,
                        help="revision whose art the 'before' frames show")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a picture in docs/ no longer matches")
    args = parser.parse_args()

    salon = os.path.join(args.build, "src", "salon")
    if not os.access(salon, os.X_OK):
        sys.exit(f"docs-shots: no game at {salon}; build it: cmake --build {args.build} --target salon")
    scripts = os.path.join(ROOT, "docs", "scripts")
    with tempfile.TemporaryDirectory(prefix="salon-docs-") as work:
        output = Output(args.out, args.check, work)
        after = args.pack
        if not after:
            after = os.path.join(work, "after")
            make_pack(ROOT, after)

        screens = os.path.join(scripts, "screens.txt")
        labels = [("after", after)]
        if not args.check:
            labels.insert(0, ("before", before_pack(args.before, work)))
        for label, pack in labels:
            play(salon, pack, screens, os.path.join(work, "screens-" + label))
        for name in README_SHOTS:
            frame = Image.open(os.path.join(work, "screens-after", name + ".png")).convert("RGB")
            save_small(frame.resize((frame.width // 3, frame.height // 3), Image.LANCZOS),
                       output.path(name + ".png"))
            output.done(name + ".png")
        for name in shot_names(screens):
            relative = os.path.join("screens", name + ".png")
            after_frame = side_frame(os.path.join(work, "screens-after", name + ".png"))
            if args.check:
                # The before half is the one docs/ has: only the after half is this tree's.
                before_frame = None
                stored = os.path.join(args.out, relative)
                if os.path.exists(stored):
                    x, y, w, h = side_region(0, after_frame.size)
                    before_frame = Image.open(stored).convert("RGB").crop((x, y, x + w, y + h))
                side_by_side(before_frame or after_frame, after_frame, name, output.path(relative))
                output.done(relative, side_region(1, after_frame.size))
            else:
                side_by_side(side_frame(os.path.join(work, "screens-before", name + ".png")), after_frame,
                             name, output.path(relative))
                output.done(relative)

        for file in sorted(os.listdir(scripts)):
            activity, ext = os.path.splitext(file)
            script = os.path.join(scripts, file)
            names = shot_names(script)
            if ext != ".txt" or activity == "screens" or not names:
                continue
            if pending(script):
                print(f"docs/scripts/{file}: pending, no contact sheet")
                continue
            shots = os.path.join(work, "treatment-" + activity)
            play(salon, after, script, shots)
            frames = [(n, os.path.join(shots, n + ".png")) for n in names]
            relative = os.path.join("treatments", activity + ".png")
            contact_sheet(frames, f"{activity}: a treatment, step by step", output.path(relative))
            output.done(relative)

        transition_sheets(salon, after, work, output)

        if args.check:
            if output.mismatches:
                print("docs-shots: these pictures no longer show what the game draws; remake them "
                      "with scripts/docs-shots.py:")
                for line in output.mismatches:
                    print("  " + line)
                sys.exit(1)
            print(f"docs-shots: {output.checked} pictures in docs/ match the game")


if __name__ == "__main__":
    main()
