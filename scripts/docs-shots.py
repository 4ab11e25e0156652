#!/usr/bin/python3
"""Remakes the pictures in docs/ from headless runs of the game.

    scripts/docs-shots.py [--build build] [--before REV] [--out docs]

1. Generates the placeholder pack of this tree, and the pack of an earlier revision (the
   art before the current one) from that revision's own generator.
2. Plays docs/scripts/screens.txt with both packs and puts each screen's two frames side by
   side: docs/screens/<screen>.png (and the README's screenshots, docs/<screen>.png).
3. Plays every other docs/scripts/<activity>.txt with this tree's pack and lays its `shot`
   frames out in order as that activity's contact sheet: docs/treatments/<activity>.png.
   A script still marked "# pending:" (its activity does not play yet) is skipped.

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

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The last revision whose pack showed labelled shapes (names and sizes across the screens).
DEFAULT_BEFORE = "821311f"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# The README's row of screenshots, a third of the frame each.
README_SHOTS = ["splash", "title", "select", "makeover"]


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


def save_small(img, path):
    """Docs pictures are kept small: a palette of 256 colours."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.convert("RGB").quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(
        path, optimize=True)


def side_by_side(before, after, title, path, scale=0.45):
    frames = [Image.open(p).convert("RGB") for p in (before, after)]
    w, h = int(frames[0].width * scale), int(frames[0].height * scale)
    pad, top = 12, 34
    sheet = Image.new("RGB", (w * 2 + pad * 3, h + top + pad), (244, 238, 246))
    draw = ImageDraw.Draw(sheet)
    for k, (frame, label) in enumerate(zip(frames, ("before", "after"))):
        x = pad + k * (w + pad)
        sheet.paste(frame.resize((w, h), Image.LANCZOS), (x, top))
        draw.text((x, 8), f"{title}: {label}", font=font(16), fill=(60, 40, 70))
    save_small(sheet, path)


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


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder with src/salon")
    parser.add_argument("--before", default=DEFAULT_BEFORE,
                        help="revision whose art the 'before' frames show")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    args = parser.parse_args()

    salon = os.path.join(args.build, "src", "salon")
    if not os.access(salon, os.X_OK):
        sys.exit(f"docs-shots: no game at {salon}; build it: cmake --build {args.build} --target salon")
    scripts = os.path.join(ROOT, "docs", "scripts")
    with tempfile.TemporaryDirectory(prefix="salon-docs-") as work:
        after = os.path.join(work, "after")
        make_pack(ROOT, after)
        old = before_pack(args.before, work)

        screens = os.path.join(scripts, "screens.txt")
        for label, pack in (("before", old), ("after", after)):
            play(salon, pack, screens, os.path.join(work, "screens-" + label))
        for name in README_SHOTS:
            frame = Image.open(os.path.join(work, "screens-after", name + ".png")).convert("RGB")
            save_small(frame.resize((frame.width // 3, frame.height // 3), Image.LANCZOS),
                       os.path.join(args.out, name + ".png"))
        for name in shot_names(screens):
            side_by_side(os.path.join(work, "screens-before", name + ".png"),
                         os.path.join(work, "screens-after", name + ".png"), name,
                         os.path.join(args.out, "screens", name + ".png"))
            print(f"docs/screens/{name}.png")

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
            contact_sheet(frames, f"{activity}: a treatment, step by step", os.path.join(args.out,
                                                                                         "treatments",
                                                                                      activity + ".png"))
            print(f"docs/treatments/{activity}.png")


if __name__ == "__main__":
    main()
