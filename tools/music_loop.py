"""The background music: a cheerful loop of about a minute and a half, composed here.

Five sections in C major at 100 beats a minute: a verse (A), a chorus (B), a quiet bridge
(C), then the verse and the chorus again with drums and a harmony line. A music-box melody
plays over a soft pad, a plucked bass, and on the livelier sections a light kick and
shaker. Notes are rendered into a ring the length of the loop, so a note sounding across
the end carries on at the start and the loop has no seam. Samples are floats in -1..1 at
SAMPLE_RATE; the result is the same on every run.
"""

import math
import random

from sound_fx import SAMPLE_RATE, biquad

BEAT = 0.6  # seconds (100 beats a minute)
BAR = 4 * BEAT

# MIDI note numbers by name (C4 = 60).
NOTE = {"G3": 55, "A3": 57, "B3": 59, "C4": 60, "D4": 62, "E4": 64, "F4": 65, "G4": 67,
        "A4": 69, "B4": 71, "C5": 72, "D5": 74, "E5": 76, "F5": 77, "G5": 79, "A5": 81}

# Chords as root note and quality, one (or two, half a bar each) per bar.
CHORDS = {"C": (48, "maj"), "F": (53, "maj"), "G": (55, "maj"), "Am": (57, "min"),
          "Em": (52, "min"), "Dm": (50, "min")}

# Melodies as (note or None for a rest, beats), one line of four beats per bar.
VERSE = [
    [("G4", 1), ("E4", 1), ("G4", 1), ("C5", 1)],
    [("B4", 1.5), ("A4", 0.5), ("G4", 2)],
    [("A4", 1), ("C5", 1), ("E5", 1), ("C5", 1)],
    [("D5", 1.5), ("C5", 0.5), ("A4", 2)],
    [("G4", 1), ("E4", 1), ("G4", 1), ("C5", 1)],
    [("D5", 1), ("B4", 1), ("G4", 1), ("B4", 1)],
    [("C5", 1), ("A4", 1), ("B4", 1), ("D5", 1)],
    [("C5", 3), (None, 1)],
]
VERSE_CHORDS = [["C"], ["G"], ["Am"], ["F"], ["C"], ["G"], ["F", "G"], ["C"]]

CHORUS = [
    [("A4", 0.5), ("C5", 0.5), ("F5", 1), ("E5", 1), ("C5", 1)],
    [("D5", 1), ("B4", 1), ("G4", 2)],
    [("E5", 1), ("D5", 0.5), ("C5", 0.5), ("B4", 1), ("G4", 1)],
    [("A4", 1), ("C5", 1), ("E5", 2)],
    [("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1)],
    [("D5", 1), ("E5", 1), ("D5", 2)],
    [("E5", 1), ("D5", 1), ("C5", 1), ("E5", 1)],
    [("C5", 2), (None, 1), ("G4", 1)],
]
CHORUS_CHORDS = [["F"], ["G"], ["Em"], ["Am"], ["F"], ["G"], ["C"], ["C"]]

BRIDGE = [
    [("E5", 2), ("C5", 2)],
    [("B4", 2), ("G4", 2)],
    [("A4", 2), ("C5", 2)],
    [("B4", 1), ("D5", 1), ("G5", 2)],
]
BRIDGE_CHORDS = [["Am"], ["Em"], ["F"], ["G"]]

# (melody, chords, drums, harmony a third below the tune)
SECTIONS = [
    (VERSE, VERSE_CHORDS, False, False),
    (CHORUS, CHORUS_CHORDS, True, False),
    (BRIDGE, BRIDGE_CHORDS, False, False),
    (VERSE, VERSE_CHORDS, True, True),
    (CHORUS, CHORUS_CHORDS, True, True),
]

C_MAJOR = [0, 2, 4, 5, 7, 9, 11]


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def third_below(midi):
    """The note two scale steps down in C major (a diatonic third)."""
    octave, pc = divmod(midi, 12)
    step = C_MAJOR.index(pc) if pc in C_MAJOR else 0
    step -= 2
    if step < 0:
        step += 7
        octave -= 1
    return octave * 12 + C_MAJOR[step]


def loop_seconds():
    return sum(len(melody) for melody, _, _, _ in SECTIONS) * BAR


class Ring:
    """A buffer the length of the loop; what runs past the end wraps to the start."""

    def __init__(self, seconds):
        self.samples = [0.0] * int(round(seconds * SAMPLE_RATE))

    def add(self, start_s, clip, gain=1.0):
        n = len(self.samples)
        at = int(round(start_s * SAMPLE_RATE))
        for i, v in enumerate(clip):
            self.samples[(at + i) % n] += v * gain


def music_box(freq, seconds):
    """A bright plucked note: a few partials, a quick attack and a ringing decay."""
    sr = SAMPLE_RATE
    length = int((seconds + 0.6) * sr)
    w = 2 * math.pi * freq / sr
    out = []
    for i in range(length):
        t = i / sr
        env = min(1.0, t / 0.004) * math.exp(-3.2 * t)
        if t > seconds:
            env *= math.exp(-9 * (t - seconds))
        out.append(env * (math.sin(w * i) + 0.35 * math.sin(2 * w * i) + 0.12 * math.sin(3 * w * i)))
    return out


def pad(freqs, seconds):
    """A soft chord that swells in and out over its length."""
    sr = SAMPLE_RATE
    length = int(seconds * sr)
    ws = [2 * math.pi * f / sr for f in freqs]
    out = []
    for i in range(length):
        t = i / sr
        env = min(1.0, t / 0.25) * min(1.0, (seconds - t) / 0.3)
        v = 0.0
        for w in ws:
            # A touch of detune and the octave make it warmer than bare sines.
            v += math.sin(w * i) + 0.3 * math.sin(2.003 * w * i)
        out.append(env * v / len(ws))
    return out


def bass(freq, seconds):
    sr = SAMPLE_RATE
    length = int(seconds * sr)
    w = 2 * math.pi * freq / sr
    out = []
    for i in range(length):
        t = i / sr
        env = min(1.0, t / 0.006) * math.exp(-2.5 * t) * min(1.0, (seconds - t) / 0.05)
        out.append(env * (math.sin(w * i) + 0.25 * math.sin(2 * w * i)))
    return out


def kick():
    sr = SAMPLE_RATE
    out = []
    phase = 0.0
    for i in range(int(0.18 * sr)):
        t = i / sr
        phase += 2 * math.pi * (55 + 90 * math.exp(-35 * t)) / sr
        out.append(math.sin(phase) * min(1.0, t / 0.002) * math.exp(-18 * t))
    return out


def shaker(rnd):
    """A soft brush of noise, kept to the middle-high band so it ticks rather than hisses."""
    sr = SAMPLE_RATE
    grains = [rnd.uniform(-1, 1) for _ in range(int(0.07 * sr))]
    grains = biquad(biquad(grains, "band", 3500, 0.9), "low", 6000)
    return [v * min(1.0, (i / sr) / 0.004) * math.exp(-55 * i / sr) for i, v in enumerate(grains)]


def chord_freqs(name):
    root, quality = CHORDS[name]
    third = 3 if quality == "min" else 4
    # The pad sits an octave above the bass: root, third and fifth.
    return [hz(root + 12), hz(root + 12 + third), hz(root + 19)]


def music_loop():
    """The loop's samples, peak-normalised and gently saturated for an even loudness."""
    rnd = random.Random(20240)
    ring = Ring(loop_seconds())
    bar_start = 0.0
    for melody, chords, drums, harmony in SECTIONS:
        for bar, notes in enumerate(melody):
            t0 = bar_start + bar * BAR
            names = chords[bar]
            span = BAR / len(names)
            for k, name in enumerate(names):
                start = t0 + k * span
                ring.add(start, pad(chord_freqs(name), span), 0.16)
                root = CHORDS[name][0]
                ring.add(start, bass(hz(root - 12 if root > 50 else root), span / 2), 0.38)
                ring.add(start + span / 2, bass(hz(root - 5 if root > 50 else root + 7), span / 2),
                         0.3)
            at = t0
            for note, beats in notes:
                if note:
                    ring.add(at, music_box(hz(NOTE[note]), beats * BEAT * 0.9), 0.34)
                    if harmony:
                        ring.add(at, music_box(hz(third_below(NOTE[note])), beats * BEAT * 0.9),
                                 0.14)
                at += beats * BEAT
            if drums:
                for beat in range(4):
                    if beat % 2 == 0:
                        ring.add(t0 + beat * BEAT, kick(), 0.45)
                    ring.add(t0 + (beat + 0.5) * BEAT, shaker(rnd), 0.3)
        bar_start += len(melody) * BAR
    out = ring.samples
    top = max(1e-9, max(abs(v) for v in out))
    drive = 2.5
    return [math.tanh(drive * v / top) / math.tanh(drive) for v in out]
