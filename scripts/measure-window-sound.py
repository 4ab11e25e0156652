#!/usr/bin/python3
"""What a player hears in the game's window, measured.

Starts Xvfb on a free display and the game's window on it with SDL's disk audio driver,
which writes everything the mixer plays to a file in real time; plays a runner script
(scripts/sound-tour.txt by default) with xdotool, the mouse as finger 0; then reads the
recording and the game's standard error:

  clipped samples   samples at the 16-bit limits, in how many moments, the longest run
  stops             with --silent-music: every place a sound ends into silence, and the
                    largest sample-to-sample jump in the millisecond before it (a cut
                    mid-wave jumps by thousands; a fade by little)
  log lines         lines on standard error, and those that are not warnings or errors,
                    also as a rate per 10 minutes
  music             length and loudness of the pack's music file (ffmpeg's EBU R128)

  scripts/measure-window-sound.py SALON_BINARY [--script FILE] [--silent-music]
                                  [--pack DIR] [--keep DIR] [--screen WxH]

Script commands played: tap, down/move/up (finger 0), drag, wait, frames, back (Escape),
quit. Needs Xvfb, xdotool and ffmpeg.
"""

import argparse
import array
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

RATE = 44100
CHANNELS = 2
FRAME = 1 / 60
MUSIC = "twinkla makeover BGM.mp3"
SILENCE = 16  # a sample this small counts as silence
SILENT_RUN = RATE // 100  # 10 ms of silence ends a sound


def die(text):
    sys.exit(f"measure-window-sound: {text}")


def start_xvfb(screen, work):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{screen}x24",
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write)
    display = os.read(read, 64).decode().strip()
    os.close(read)
    if not display:
        die("Xvfb did not start")
    env = dict(os.environ, DISPLAY=f":{display}")
    for _ in range(150):
        if subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                          capture_output=True).returncode == 0:
            return xvfb, env
        time.sleep(0.1)
    die("the Xvfb display does not answer")


def find_window(env, game):
    for _ in range(200):
        if game.poll() is not None:
            die(f"the game exited first (status {game.returncode})")
        found = subprocess.run(["xdotool", "search", "--name", "^Salon$"], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            wid = found[0]
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=env,
                                      capture_output=True, text=True).stdout
            size = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            return wid, int(size["WIDTH"]), int(size["HEIGHT"])
        time.sleep(0.1)
    die("no game window")


class Player:
    """Plays runner commands as mouse actions and keys in the window."""

    def __init__(self, env, wid, width, height):
        self.env, self.wid, self.w, self.h = env, wid, width, height
        self.pending = []

    def point(self, x, y):
        return [str(round(float(x) * self.w / 768)), str(round((1024 - float(y)) * self.h / 1024))]

    def add(self, *args):
        self.pending += list(args)

    def frame(self):
        self.add("sleep", f"{FRAME:.4f}")

    def flush(self):
        if self.pending:
            subprocess.run(["xdotool"] + self.pending, env=self.env, check=True)
            self.pending = []

    def command(self, words, where):
        name, args = words[0], words[1:]
        if name in ("down", "move", "up") and len(args) in (2, 3):
            if len(args) == 3 and args[2] != "0":
                die(f"{where}: only finger 0 is played in the window")
            self.add("mousemove", "--window", self.wid, *self.point(args[0], args[1]))
            if name != "move":
                self.add("mousedown" if name == "down" else "mouseup", "1")
            self.frame()
        elif name == "tap" and len(args) == 2:
            self.add("mousemove", "--window", self.wid, *self.point(*args), "mousedown", "1")
            self.frame()
            self.add("mouseup", "1")
            self.frame()
        elif name == "drag" and len(args) in (4, 5, 6):
            x1, y1, x2, y2 = map(float, args[:4])
            seconds = float(args[4]) if len(args) > 4 else 0.5
            moves = int(args[5]) if len(args) > 5 else 10
            self.add("mousemove", "--window", self.wid, *self.point(x1, y1), "mousedown", "1")
            self.frame()
            for k in range(1, moves + 1):
                self.add("mousemove", "--window", self.wid,
                         *self.point(x1 + (x2 - x1) * k / moves, y1 + (y2 - y1) * k / moves))
                self.add("sleep", f"{max(FRAME, seconds / moves):.4f}")
            self.add("mouseup", "1")
            self.frame()
        elif name in ("wait", "frames") and len(args) == 1:
            seconds = float(args[0]) * (FRAME if name == "frames" else 1)
            self.flush()
            time.sleep(seconds)
        elif name == "back" and not args:
            self.add("key", "--window", self.wid, "Escape")
            self.frame()
        elif name in ("dump", "shot"):
            pass  # nothing to see in a recording
        else:
            die(f"{where}: '{' '.join(words)}' is not played in the window")


def play(path, player, game):
    with open(path) as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "quit":
                break
            if game.poll() is not None:
                break
            player.command(words, f"{path}:{number}")
            if words[0] not in ("down", "move"):
                player.flush()
    player.flush()


def silent_pack(work):
    folder = os.path.join(work, "silent-music")
    os.makedirs(folder)
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                    "anullsrc=r=22050:cl=mono", "-t", "2", "-c:a", "libmp3lame", "-b:a", "32k",
                    os.path.join(folder, MUSIC)], check=True)
    return folder


def analyse(raw_path):
    samples = array.array("h")
    with open(raw_path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    frames = len(samples) // CHANNELS
    # Per frame: the louder channel, and the larger step of the two channels.
    level = [0] * frames
    step = [0] * frames
    clipped = []
    for f in range(frames):
        left, right = samples[2 * f], samples[2 * f + 1]
        level[f] = max(abs(left), abs(right))
        if f:
            step[f] = max(abs(left - samples[2 * f - 2]), abs(right - samples[2 * f - 1]))
        if left >= 32767 or left <= -32767 or right >= 32767 or right <= -32767:
            clipped.append(f)
    moments, longest, run = 0, 0, 0
    for k, f in enumerate(clipped):
        run = run + 1 if k and f == clipped[k - 1] + 1 else 1
        longest = max(longest, run)
        if not k or f - clipped[k - 1] > RATE // 100:
            moments += 1
    # A sound ending into silence: the first of SILENT_RUN silent frames after a sounding one.
    stops = []
    for f in range(1, frames):
        if level[f] <= SILENCE < level[f - 1] and _silent_for(level, f, SILENT_RUN):
            stops.append((f / RATE, max(step[max(1, f - RATE // 1000):f + 1])))
    return {"seconds": frames / RATE, "clipped": sum(1 for v in samples if v >= 32767 or v <= -32767),
            "moments": moments, "longest": longest, "largest_step": max(step) if step else 0,
            "peak": max(level) if level else 0, "stops": stops}


def _silent_for(level, start, count):
    end = min(len(level), start + count)
    return end - start == count and all(v <= SILENCE for v in level[start:end])


def music_figures(pack):
    path = os.path.join(pack, MUSIC)
    if not os.path.isfile(path):
        return None
    probe = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-nostats", "-i", path, "-af",
                            "ebur128", "-f", "null", "-"], capture_output=True, text=True).stderr
    loud = re.findall(r"^\s+I:\s+(-?[\d.]+) LUFS", probe, re.M)
    decoded = subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-i", path, "-f", "s16le",
                              "-ac", "1", "-"], capture_output=True).stdout
    rate = re.search(r"(\d+) Hz", probe)
    return {"seconds": len(decoded) / 2 / int(rate.group(1)) if rate else 0.0,
            "lufs": float(loud[-1]) if loud else float("nan"), "bytes": os.path.getsize(path)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("salon")
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--script", default=os.path.join(here, "sound-tour.txt"))
    parser.add_argument("--silent-music", action="store_true",
                        help="replace the music by silence, so that sounds end into silence")
    parser.add_argument("--pack", help="the placeholder pack (default: beside the binary)")
    parser.add_argument("--keep", help="keep the recording and the game's stderr here")
    parser.add_argument("--screen", default="1280x1400")
    args = parser.parse_args()
    if not re.fullmatch(r"\d{3,4}x\d{3,4}", args.screen):
        die(f"bad --screen '{args.screen}': expected WxH")
    for tool in ("Xvfb", "xdotool", "ffmpeg"):
        if not shutil.which(tool):
            die(f"{tool} is not installed")
    salon = os.path.abspath(args.salon)
    pack = args.pack or os.path.join(os.path.dirname(os.path.dirname(salon)), "assets")

    work = tempfile.mkdtemp(prefix="salon-sound-")
    xvfb = game = None
    try:
        xvfb, env = start_xvfb(args.screen, work)
        raw = os.path.join(work, "heard.raw")
        env.update(SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw,
                   ASAN_OPTIONS="detect_leaks=0")
        env.pop("SALON_LOG", None)
        command = [salon, "--data-dir", os.path.join(work, "data")]
        if args.silent_music:
            command += ["--assets", silent_pack(work)]
        err_path = os.path.join(work, "stderr.txt")
        started = time.monotonic()
        game = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                stderr=open(err_path, "w"))
        wid, width, height = find_window(env, game)
        time.sleep(1)
        play(args.script, Player(env, wid, width, height), game)
        # A game that does not leave by itself is asked to, as the window's close box would.
        for _ in range(30):
            if game.poll() is not None:
                break
            time.sleep(0.1)
        left_by_itself = game.poll() is not None
        if not left_by_itself:
            # SDL turns SIGTERM into a quit (SIGINT may be ignored in a background job).
            game.send_signal(signal.SIGTERM)
        status = game.wait(timeout=20)
        played = time.monotonic() - started
        with open(err_path, errors="replace") as f:
            err = f.read().splitlines()
        # The disk driver's own two lines are the recorder's, not the game's.
        err = [line for line in err if not line.startswith("CRITICAL: ")]
        chatter = [line for line in err if not line.startswith(("warning:", "error:", "salon:"))]
        heard = analyse(raw)
        music = music_figures(pack)
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            shutil.copy(raw, os.path.join(args.keep, "heard.raw"))
            shutil.copy(err_path, os.path.join(args.keep, "stderr.txt"))
    finally:
        if game and game.poll() is None:
            game.kill()
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    print(f"game: {salon}")
    print(f"played {played:.1f} s; left by itself: {'yes' if left_by_itself else 'no'}; "
          f"exit status {status}")
    print(f"recorded {heard['seconds']:.1f} s; peak {heard['peak']}; "
          f"largest sample-to-sample step anywhere {heard['largest_step']}")
    print(f"clipped samples {heard['clipped']} in {heard['moments']} moments, "
          f"longest run {heard['longest']}")
    if args.silent_music:
        jumps = [j for _, j in heard["stops"]]
        if jumps:
            print(f"stops into silence {len(jumps)}: largest step in the ms before each: "
                  f"max {max(jumps)}, median {statistics.median(jumps):.0f}, "
                  f"over 1000: {sum(1 for j in jumps if j > 1000)}")
        else:
            print("stops into silence: none found")
    rate = len(err) * 600 / played if played else 0
    print(f"stderr lines {len(err)} ({rate:.0f} per 10 minutes), "
          f"not warnings or errors {len(chatter)}")
    if music:
        print(f"music: {music['seconds']:.1f} s, {music['lufs']:.1f} LUFS in the file "
              f"({music['lufs'] - 14:.1f} LUFS at the game's volume 0.2), {music['bytes']} bytes")


if __name__ == "__main__":
    main()
