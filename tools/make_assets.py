#!/usr/bin/python3
"""Writes Salon's placeholder asset pack from assets/manifest.

Usage: make_assets.py --manifest assets/manifest --out build/assets [--jobs N] [--stamp FILE]

Pictures are drawn with Pillow, spoken lines with espeak-ng, effects and the
music loop are synthesised here and encoded with lame (MP3) or ffmpeg (AAC in
MP4 for .m4a); particle files are property lists in the particle-designer key
format. Every file lands flat in the output folder under the manifest's name.
The work is spread over a process pool; the stamp file, written last, lists
the files of the pack so that a later run can drop files the manifest no
longer names.
"""

import argparse
import base64
import concurrent.futures
import gzip
import io
import math
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import wave
from dataclasses import dataclass, field

try:
    from PIL import Image, ImageDraw
except ImportError:  # pragma: no cover - reported to the build
    sys.exit("make_assets.py: Pillow is missing (Debian package python3-pil)")

import art_kit
import art_render
from music_loop import music_loop
from sound_fx import KINDS as TONE_RECIPES, SAMPLE_RATE, synth

FAMILY_COLOURS = art_render.FAMILY_COLOURS

IMAGE_KINDS = {"background", "character", "tool", "button", "icon", "thumb", "item", "overlay",
               "mask", "hit", "strand", "decor", "eyeback", "ptex"}
TONE_KINDS = set(TONE_RECIPES)
SOUND_EXTENSIONS = (".mp3", ".m4a", ".wav")

class ManifestError(Exception):
    pass


@dataclass
class Entry:
    kind: str  # image, sound, particle
    name: str
    line: int
    width: int = 0
    height: int = 0
    role: str = ""  # image kind, sound kind (speech, tone, music) or particle preset
    family: str = ""
    words: str = ""  # speech text or tone kind
    texture: str = ""
    attrs: dict = field(default_factory=dict)
    at: tuple = (0.0, 0.0)  # design point where the game puts the picture's centre
    scale: tuple = (1.0, 1.0)  # the game's scale of the picture there


def numbers(text, count, where, key):
    try:
        values = tuple(float(v) for v in text.split(","))
    except ValueError:
        values = ()
    if len(values) != count or not all(math.isfinite(v) and abs(v) <= 100000 for v in values):
        raise ManifestError(f"{where}: {key}= needs {count} numbers separated by commas")
    return values


def check_picture(entry, where):
    shape = entry.attrs.get("shape")
    if shape is not None and not art_render.known_shape(shape):
        # A plain rounded shape with its label still gives the game its picture.
        print(f"make_assets.py: {where}: unknown shape '{shape}', drawn as a plain shape", file=sys.stderr)
    if "at" in entry.attrs:
        entry.at = numbers(entry.attrs["at"], 2, where, "at")
    elif shape in art_render.NEEDS_AT or entry.role in ("character", "eyeback") and entry.family != "title":
        raise ManifestError(f"{where}: '{entry.name}' is drawn on the girl and needs at=x,y")
    if "scale" in entry.attrs:
        entry.scale = numbers(entry.attrs["scale"], 2, where, "scale")
        if not all(0.1 <= v <= 10 for v in entry.scale):
            raise ManifestError(f"{where}: scale= out of range")
    if "color" in entry.attrs and not re.fullmatch(r"#[0-9a-fA-F]{6}", entry.attrs["color"]):
        raise ManifestError(f"{where}: color= must be #rrggbb")


def parse_manifest(path):
    entries = []
    seen = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = f"{path}:{number}"
            try:
                tokens = shlex.split(line, comments=False, posix=True)
            except ValueError as e:
                raise ManifestError(f"{where}: {e}")
            if len(tokens) < 2:
                raise ManifestError(f"{where}: expected a type and a quoted name")
            kind, name = tokens[0], tokens[1]
            if "/" in name or name.startswith("."):
                raise ManifestError(f"{where}: '{name}' must be a plain file name")
            if name in seen:
                raise ManifestError(f"{where}: '{name}' already listed on line {seen[name]}")
            seen[name] = number
            entry = Entry(kind=kind, name=name, line=number)
            rest = tokens[2:]
            if kind == "image":
                if not name.endswith(".png") or len(rest) < 4:
                    raise ManifestError(f"{where}: image needs a .png name, width, height, kind, family")
                try:
                    entry.width, entry.height = int(rest[0]), int(rest[1])
                except ValueError:
                    raise ManifestError(f"{where}: width and height must be whole numbers")
                if not (0 < entry.width <= 4096 and 0 < entry.height <= 4096):
                    raise ManifestError(f"{where}: size out of range")
                entry.role, entry.family = rest[2], rest[3]
                if entry.role not in IMAGE_KINDS:
                    raise ManifestError(f"{where}: unknown image kind '{entry.role}'")
                if entry.family not in FAMILY_COLOURS:
                    raise ManifestError(f"{where}: unknown family '{entry.family}'")
                for item in rest[4:]:
                    key, sep, value = item.partition("=")
                    if not sep:
                        raise ManifestError(f"{where}: expected key=value, got '{item}'")
                    entry.attrs[key] = value
                check_picture(entry, where)
            elif kind == "sound":
                if not name.endswith(SOUND_EXTENSIONS) or not rest:
                    raise ManifestError(f"{where}: sound needs a .mp3/.m4a/.wav name and a kind")
                entry.role = rest[0]
                if entry.role == "speech" and len(rest) == 2:
                    entry.words = rest[1]
                elif entry.role == "tone" and len(rest) == 2 and rest[1] in TONE_KINDS:
                    entry.words = rest[1]
                elif entry.role == "music" and len(rest) == 1:
                    pass
                else:
                    raise ManifestError(f"{where}: expected speech \"words\", tone <kind> or music")
            elif kind == "particle":
                if not name.endswith(".plist") or len(rest) != 2:
                    raise ManifestError(f"{where}: particle needs a .plist name, preset, texture")
                entry.role, entry.texture = rest
                if entry.role not in PARTICLE_PRESETS:
                    raise ManifestError(f"{where}: unknown particle preset '{entry.role}'")
            else:
                raise ManifestError(f"{where}: unknown entry type '{kind}'")
            entries.append(entry)
    images = {e.name for e in entries if e.kind == "image"}
    for e in entries:
        if e.kind == "particle" and e.texture not in images:
            raise ManifestError(f"{path}:{e.line}: texture '{e.texture}' is not a manifest image")
    return entries


# ---------------------------------------------------------------------------
# Pictures


def png_bytes(img, opaque=False):
    out = io.BytesIO()
    if opaque:
        img = img.convert("RGB")  # smaller, and the renderer copies it without blending
    img.save(out, format="PNG", optimize=False, compress_level=9)
    return out.getvalue()


def picture(entry, debug=False):
    img = art_render.render(entry)
    if debug:
        img = art_render.debug_labels(img, entry)
    return img


def contact_sheets(entries, pack_dir, out_dir):
    """Pages of every picture of the pack with its name and size, one page per family."""
    os.makedirs(out_dir, exist_ok=True)
    cell_w, cell_h, columns = 170, 200, 6
    fnt = art_kit.font(11)
    families = {}
    for e in entries:
        if e.kind == "image":
            families.setdefault(e.family, []).append(e)
    written = []
    for family, items in sorted(families.items()):
        rows = (len(items) + columns - 1) // columns
        sheet = Image.new("RGB", (cell_w * columns, cell_h * rows + 30), (238, 238, 242))
        draw = ImageDraw.Draw(sheet)
        draw.text((8, 6), f"{family}: {len(items)} pictures", font=art_kit.font(16), fill=(40, 40, 60))
        for i, e in enumerate(items):
            x, y = (i % columns) * cell_w, 30 + (i // columns) * cell_h
            # a checkerboard shows what is transparent
            for cy in range(0, 150, 10):
                for cx in range(0, cell_w - 10, 10):
                    if (cx // 10 + cy // 10) % 2:
                        draw.rectangle((x + 5 + cx, y + 5 + cy, x + 14 + cx, y + 14 + cy), fill=(222, 222,
                                                                                                 228))
            with Image.open(os.path.join(pack_dir, e.name)) as img:
                img = img.convert("RGBA")
                img.thumbnail((cell_w - 10, 150))
                sheet.paste(img, (x + 5 + (cell_w - 10 - img.width) // 2, y + 5 + (150 - img.height) // 2),
                            img)
            name = e.name if len(e.name) <= 26 else e.name[:24] + ".."
            draw.text((x + 5, y + 160), name, font=fnt, fill=(30, 30, 40))
            draw.text((x + 5, y + 176), f"{e.width}x{e.height} {e.role}", font=fnt, fill=(90, 90, 110))
        path = os.path.join(out_dir, f"contact-{family}.png")
        sheet.save(path, optimize=True)
        written.append(path)
    return written


# ---------------------------------------------------------------------------
# Sounds


def write_wav(path, samples):
    peak = max(1e-6, max(abs(v) for v in samples))
    gain = 0.85 / peak
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * gain)) * 32767))
                      for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SAMPLE_RATE)
        w.writeframes(frames)


def run(cmd):
    result = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if result.returncode != 0:
        raise RuntimeError(f"{cmd[0]} failed: {result.stderr.decode(errors='replace').strip()}")


def encode(wav_path, out_path, music=False):
    if out_path.endswith(".mp3"):
        # The music's first frame must hold the encoder's delay and padding (the Info
        # frame) for the loop to come round without a gap: at 22 kHz that takes 56 kbit/s.
        run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "56" if music else "40",
             wav_path, out_path])
    elif out_path.endswith(".m4a"):
        run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", wav_path, "-c:a", "aac",
             "-b:a", "48k", "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a",
             "+bitexact", "-f", "mp4", out_path])
    else:
        shutil.copyfile(wav_path, out_path)


def make_sound(entry, out_path):
    with tempfile.TemporaryDirectory(prefix="salon-snd-") as tmp:
        wav_path = os.path.join(tmp, "clip.wav")
        if entry.role == "speech":
            run(["espeak-ng", "-v", "en-us+f3", "-s", "155", "-p", "70", "-w", wav_path,
                 "--", entry.words])
        elif entry.role == "tone":
            write_wav(wav_path, synth(entry.words, entry.name))
        else:
            write_wav(wav_path, music_loop())
        encode(wav_path, out_path, music=entry.role == "music")


# ---------------------------------------------------------------------------
# Particle systems

# Common defaults; presets override. Angles in degrees (0 = right, 90 = up),
# speeds in points per second, sizes in points, colours 0..1, times in seconds.
PARTICLE_DEFAULTS = {
    "maxParticles": 100, "duration": -1, "emitterType": 0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "angle": 90, "angleVariance": 0, "speed": 100, "speedVariance": 0,
    "gravityx": 0, "gravityy": 0,
    "radialAcceleration": 0, "radialAccelVariance": 0,
    "tangentialAcceleration": 0, "tangentialAccelVariance": 0,
    "sourcePositionx": 0, "sourcePositiony": 0,
    "sourcePositionVariancex": 0, "sourcePositionVariancey": 0,
    "startParticleSize": 16, "startParticleSizeVariance": 0,
    "finishParticleSize": 16, "finishParticleSizeVariance": 0,
    "startColor": (1, 1, 1, 1), "startColorVariance": (0, 0, 0, 0),
    "finishColor": (1, 1, 1, 0), "finishColorVariance": (0, 0, 0, 0),
    "rotationStart": 0, "rotationStartVariance": 0,
    "rotationEnd": 0, "rotationEndVariance": 0,
    "maxRadius": 0, "maxRadiusVariance": 0, "minRadius": 0,
    "rotatePerSecond": 0, "rotatePerSecondVariance": 0,
    "blendFuncSource": 770, "blendFuncDestination": 771,
}

PARTICLE_PRESETS = {
    # Drifts down and to the left from the top-right corner over the whole screen.
    "snow": dict(maxParticles=120, particleLifespan=12, particleLifespanVariance=3, angle=240,
                 angleVariance=25, speed=70, speedVariance=30, gravityy=-8,
                 sourcePositionVariancex=420, sourcePositionVariancey=10, startParticleSize=14,
                 startParticleSizeVariance=8, finishParticleSize=10, finishParticleSizeVariance=6,
                 startColor=(1, 1, 1, 0.9), finishColor=(1, 1, 1, 0.3), rotationStartVariance=180,
                 rotationEnd=180, rotationEndVariance=180),
    # One short burst of stars in every direction; ends by itself.
    "burst": dict(maxParticles=300, duration=0.25, particleLifespan=0.8,
                  particleLifespanVariance=0.3, angle=90, angleVariance=180, speed=320,
                  speedVariance=120, gravityy=-200, radialAcceleration=-80,
                  tangentialAccelVariance=60, startParticleSize=40, startParticleSizeVariance=12,
                  finishParticleSize=8, finishParticleSizeVariance=4, startColor=(1, 0.85, 0.3, 1),
                  startColorVariance=(0, 0.15, 0.3, 0), finishColor=(1, 0.4, 0.7, 0),
                  rotationStartVariance=180, rotationEnd=360, rotationEndVariance=90,
                  blendFuncDestination=1),
    "blueburst": dict(maxParticles=200, duration=0.3, particleLifespan=0.9,
                      particleLifespanVariance=0.2, angle=90, angleVariance=180, speed=260,
                      speedVariance=80, gravityy=-150, startParticleSize=34,
                      startParticleSizeVariance=10, finishParticleSize=6,
                      startColor=(0.35, 0.6, 1, 1), startColorVariance=(0.1, 0.1, 0, 0),
                      finishColor=(0.7, 0.85, 1, 0), rotationStartVariance=180, rotationEnd=270,
                      blendFuncDestination=1),
    "sparkle": dict(maxParticles=60, duration=0.5, particleLifespan=0.7,
                    particleLifespanVariance=0.2, angle=90, angleVariance=180, speed=120,
                    speedVariance=40, sourcePositionVariancex=60, sourcePositionVariancey=60,
                    startParticleSize=24, startParticleSizeVariance=8, finishParticleSize=4,
                    startColor=(1, 1, 0.8, 1), startColorVariance=(0, 0, 0.2, 0),
                    finishColor=(1, 0.9, 0.5, 0), blendFuncDestination=1),
    "pinksparkle": dict(maxParticles=50, duration=0.5, particleLifespan=0.6,
                        particleLifespanVariance=0.2, angle=90, angleVariance=180, speed=90,
                        speedVariance=30, sourcePositionVariancex=40, sourcePositionVariancey=30,
                        startParticleSize=22, startParticleSizeVariance=6, finishParticleSize=4,
                        startColor=(1, 0.45, 0.75, 1), startColorVariance=(0, 0.2, 0.2, 0),
                        finishColor=(1, 0.8, 0.9, 0), blendFuncDestination=1),
    # Radius emitter: stars circling in towards the earring.
    "goldsparkle": dict(maxParticles=40, duration=0.6, emitterType=1, particleLifespan=0.8,
                        particleLifespanVariance=0.2, angle=0, angleVariance=180, speed=0,
                        maxRadius=40, maxRadiusVariance=10, minRadius=0, rotatePerSecond=360,
                        rotatePerSecondVariance=90, startParticleSize=16,
                        startParticleSizeVariance=4, finishParticleSize=4,
                        startColor=(1, 0.85, 0.2, 1), finishColor=(1, 1, 0.7, 0),
                        blendFuncDestination=1),
    # Water falling from the shower head, slightly to the left.
    "water": dict(maxParticles=150, particleLifespan=0.6, particleLifespanVariance=0.1, angle=250,
                  angleVariance=8, speed=260, speedVariance=40, gravityy=-400,
                  sourcePositionVariancex=12, sourcePositionVariancey=4, startParticleSize=14,
                  startParticleSizeVariance=4, finishParticleSize=6,
                  startColor=(0.6, 0.85, 1, 0.85), startColorVariance=(0.1, 0.05, 0, 0.1),
                  finishColor=(0.8, 0.95, 1, 0.2)),
    "water_small": dict(maxParticles=80, particleLifespan=0.5, particleLifespanVariance=0.1,
                        angle=250, angleVariance=8, speed=120, speedVariance=20, gravityy=-180,
                        sourcePositionVariancex=5, sourcePositionVariancey=2, startParticleSize=6,
                        startParticleSizeVariance=2, finishParticleSize=3,
                        startColor=(0.6, 0.85, 1, 0.85), finishColor=(0.8, 0.95, 1, 0.2)),
    "steam": dict(maxParticles=60, particleLifespan=1.6, particleLifespanVariance=0.4, angle=90,
                  angleVariance=20, speed=50, speedVariance=15, gravityy=20,
                  sourcePositionVariancex=20, sourcePositionVariancey=5, startParticleSize=40,
                  startParticleSizeVariance=10, finishParticleSize=90,
                  finishParticleSizeVariance=20, startColor=(1, 1, 1, 0.5),
                  finishColor=(1, 1, 1, 0), rotationStartVariance=180, rotationEnd=90),
    "mist": dict(maxParticles=80, particleLifespan=0.5, particleLifespanVariance=0.2, angle=0,
                 angleVariance=180, speed=60, speedVariance=30, sourcePositionVariancex=20,
                 sourcePositionVariancey=20, startParticleSize=24, startParticleSizeVariance=8,
                 finishParticleSize=60, startColor=(1, 0.85, 0.95, 0.6),
                 finishColor=(1, 0.9, 1, 0)),
    "oil": dict(maxParticles=40, particleLifespan=1.0, particleLifespanVariance=0.2, angle=270,
                angleVariance=5, speed=40, speedVariance=10, gravityy=-500,
                sourcePositionVariancex=3, startParticleSize=12, startParticleSizeVariance=3,
                finishParticleSize=10, startColor=(1, 0.8, 0.2, 0.95),
                finishColor=(0.95, 0.7, 0.1, 0.6)),
    "dryer": dict(maxParticles=80, particleLifespan=0.8, particleLifespanVariance=0.2, angle=90,
                  angleVariance=15, speed=220, speedVariance=40, sourcePositionVariancex=15,
                  startParticleSize=30, startParticleSizeVariance=8, finishParticleSize=70,
                  startColor=(1, 0.95, 0.85, 0.35), finishColor=(1, 1, 1, 0),
                  blendFuncDestination=1),
}

# Presets whose texture also travels inside the file (the engine's embedded-image path).
EMBED_TEXTURE = {"burst"}


def plist_number(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def particle_plist(entry, texture_png):
    values = dict(PARTICLE_DEFAULTS)
    values.update(PARTICLE_PRESETS[entry.role])
    items = []
    for key, value in values.items():
        if isinstance(value, tuple):
            for channel, v in zip(("Red", "Green", "Blue", "Alpha"), value):
                items.append((key + channel, v))
        else:
            items.append((key, value))
    items.sort(key=lambda kv: kv[0])
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, value in items:
        lines.append(f"\t<key>{key}</key>")
        lines.append(f"\t<real>{plist_number(value)}</real>")
    lines.append("\t<key>textureFileName</key>")
    lines.append(f"\t<string>{entry.texture}</string>")
    if entry.role in EMBED_TEXTURE:
        data = base64.b64encode(gzip.compress(texture_png, mtime=0)).decode("ascii")
        lines.append("\t<key>textureImageData</key>")
        lines.append(f"\t<string>{data}</string>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines).encode("utf-8")


# ---------------------------------------------------------------------------
# Driver


def write_atomic(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def build_one(entry, texture, out_dir, debug=False):
    """Runs in a worker process; returns the name and the bytes written."""
    path = os.path.join(out_dir, entry.name)
    if entry.kind == "image":
        write_atomic(path, png_bytes(picture(entry, debug), opaque=entry.role == "background"))
    elif entry.kind == "sound":
        tmp = os.path.join(out_dir, ".tmp-" + str(os.getpid()) + os.path.splitext(entry.name)[1])
        make_sound(entry, tmp)
        os.replace(tmp, path)
    else:
        write_atomic(path, particle_plist(entry, png_bytes(picture(texture))))
    return entry.name, os.path.getsize(path)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp")
    parser.add_argument("--jobs", type=int, default=0,
                        help="worker processes (default: usable CPUs, at most 8)")
    parser.add_argument("--debug-labels", action="store_true",
                        help="write each picture's name and size across it")
    parser.add_argument("--contact-sheet", metavar="DIR",
                        help="also write pages of every picture with its name and size into DIR")
    args = parser.parse_args(argv)

    started = time.monotonic()
    try:
        entries = parse_manifest(args.manifest)
    except (ManifestError, OSError) as e:
        print(f"make_assets.py: {e}", file=sys.stderr)
        return 1
    for tool in ("espeak-ng", "lame", "ffmpeg"):
        if shutil.which(tool) is None:
            print(f"make_assets.py: '{tool}' is missing (see scripts/install-deps.sh)",
                  file=sys.stderr)
            return 1

    os.makedirs(args.out, exist_ok=True)
    stamp = args.stamp or os.path.join(args.out, ".stamp")
    if os.path.exists(stamp):
        os.remove(stamp)  # a failed run must leave the pack out of date
    images = {e.name: e for e in entries if e.kind == "image"}
    # The CPUs this process may use (taskset, cgroups), so a shared machine is not flooded.
    jobs = args.jobs or min(8, len(os.sched_getaffinity(0)))
    total = 0
    # Sounds first: they take longest, so the pool ends evenly.
    order = sorted(entries, key=lambda e: {"sound": 0, "particle": 1, "image": 2}[e.kind])
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(build_one, e, images.get(e.texture), args.out, args.debug_labels): e
                   for e in order}
        failed = []
        for future in concurrent.futures.as_completed(futures):
            e = futures[future]
            try:
                total += future.result()[1]
            except Exception as exc:  # report every failure, not only the first
                failed.append(f"{args.manifest}:{e.line}: {e.name}: {exc}")
    if failed:
        print("make_assets.py: " + "\n".join(failed), file=sys.stderr)
        return 1

    names = {e.name for e in entries}
    previous = os.path.join(args.out, ".pack-files")
    if os.path.exists(previous):
        with open(previous, encoding="utf-8") as f:
            for old in f.read().splitlines():
                if old and old not in names and os.path.isfile(os.path.join(args.out, old)):
                    os.remove(os.path.join(args.out, old))
    write_atomic(previous, ("\n".join(sorted(names)) + "\n").encode("utf-8"))
    if args.contact_sheet:
        for path in contact_sheets(entries, args.out, args.contact_sheet):
            print(f"contact sheet {path}")
    elapsed = time.monotonic() - started
    print(f"Salon asset pack: {len(entries)} files, {total / 1e6:.1f} MB, {elapsed:.1f} s "
          f"with {jobs} workers -> {args.out}")
    write_atomic(stamp, f"{len(entries)} files\n".encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
