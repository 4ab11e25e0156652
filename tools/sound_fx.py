"""Synthesised sound effects, one recipe per kind.

Each kind has a character of its own so that a player can tell them apart with closed
eyes: a click is a short wooden tock, water a hissing shower with droplets, a spray two
sharp puffs, a snip two metallic blade rings, a chime a rising twinkle of bells. Samples
are floats in -1..1 at SAMPLE_RATE; the same seed gives the same clip.
"""

import math
import random

SAMPLE_RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * SAMPLE_RATE)


def mix_into(out, clip, start_s=0.0, gain=1.0):
    start = int(start_s * SAMPLE_RATE)
    need = start + len(clip)
    if need > len(out):
        out.extend([0.0] * (need - len(out)))
    for i, v in enumerate(clip):
        out[start + i] += v * gain
    return out


def noise(seconds, rnd):
    return [rnd.uniform(-1.0, 1.0) for _ in range(int(seconds * SAMPLE_RATE))]


def biquad(samples, kind, freq, q=0.707):
    """A second-order filter (low, high or band pass) after the usual cookbook formulas."""
    w0 = 2 * math.pi * min(freq, SAMPLE_RATE * 0.45) / SAMPLE_RATE
    alpha = math.sin(w0) / (2 * q)
    cos = math.cos(w0)
    if kind == "low":
        b0, b1, b2 = (1 - cos) / 2, 1 - cos, (1 - cos) / 2
    elif kind == "high":
        b0, b1, b2 = (1 + cos) / 2, -(1 + cos), (1 + cos) / 2
    else:  # band pass, peak gain 1
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cos, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def envelope(samples, fn):
    sr = SAMPLE_RATE
    return [v * fn(i / sr) for i, v in enumerate(samples)]


def decay(rate):
    return lambda t: math.exp(-rate * t)


def attack_decay(attack, rate):
    return lambda t: (t / attack if t < attack else math.exp(-rate * (t - attack)))


def tone(seconds, freq_fn, partials=((1, 1.0),), amp=None):
    """A tone whose frequency may glide (freq_fn of time), with harmonic or bell partials."""
    sr = SAMPLE_RATE
    out = []
    phase = 0.0
    for i in range(int(seconds * sr)):
        t = i / sr
        phase += 2 * math.pi * freq_fn(t) / sr
        v = sum(a * math.sin(phase * k) for k, a in partials)
        out.append(v * (amp(t) if amp else 1.0))
    return out


def normalise(samples, peak=0.9):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


BELL = ((1, 1.0), (2.76, 0.45), (5.4, 0.2), (8.93, 0.08))
GLASS = ((1, 1.0), (1.5, 0.5), (2.0, 0.35), (3.1, 0.2))


def click(rnd):
    body = tone(0.05, lambda t: 1300 - 9000 * t, amp=decay(90))
    tick = envelope(biquad(noise(0.006, rnd), "high", 3000), decay(800))
    return mix_into(body, tick, 0.0, 0.6)


def chime(rnd):
    """The sparkle of a finished treatment: a quick rising run of bells and twinkles."""
    out = silence(1.4)
    notes = [1046.5, 1318.5, 1568.0, 2093.0, 2637.0]
    for k, f in enumerate(notes):
        mix_into(out, tone(1.0, lambda t, f=f: f, BELL, amp=decay(4.5)), k * 0.07, 0.32)
    for _ in range(10):
        f = rnd.uniform(3000, 5200)
        mix_into(out, tone(0.12, lambda t, f=f: f, amp=decay(40)), rnd.uniform(0.25, 1.1), 0.12)
    return out


def jingle(rnd):
    out = silence(1.5)
    melody = [523.3, 659.3, 784.0, 1046.5, 880.0, 1046.5]
    for k, f in enumerate(melody):
        mix_into(out, tone(0.5, lambda t, f=f: f, ((1, 1.0), (2, 0.3), (3, 0.12)), amp=attack_decay(0.005,
                                                                                                    6)),
                 k * 0.16, 0.4)
        mix_into(out, tone(0.4, lambda t, f=f: f * 2, BELL, amp=decay(9)), k * 0.16, 0.1)
    return out


def water(rnd):
    """A shower: a hiss of falling water with droplets splashing in it."""
    hiss = biquad(biquad(noise(1.5, rnd), "band", 3500, 0.6), "high", 1200)
    hiss = envelope(hiss, lambda t: 0.6 + 0.4 * math.sin(2 * math.pi * 3.1 * t) ** 2)
    out = normalise(hiss, 0.5)
    for _ in range(28):
        f = rnd.uniform(900, 2600)
        drop = tone(0.05, lambda t, f=f: f + 6000 * t, amp=decay(70))
        mix_into(out, drop, rnd.uniform(0, 1.42), 0.25)
    return out


def hum(rnd):
    """A hair dryer: a motor tone with blowing air."""
    motor = tone(1.5, lambda t: 118 + 2 * math.sin(2 * math.pi * 5 * t),
                 ((1, 1.0), (2, 0.6), (3, 0.4), (4, 0.25), (6, 0.12)))
    air = normalise(biquad(noise(1.5, rnd), "band", 1600, 0.5), 0.6)
    return [0.45 * m + 0.5 * a for m, a in zip(motor, air)]


def spray(rnd):
    """A perfume or hair spray: two sharp puffs of fine mist."""
    out = silence(0.6)
    for start in (0.0, 0.3):
        puff = biquad(biquad(noise(0.22, rnd), "high", 5000), "high", 5000)
        mix_into(out, envelope(puff, attack_decay(0.008, 14)), start)
    return out


def hiss(rnd):
    """Steam: a long, soft hiss that swells and settles, with a little bubbling."""
    steady = biquad(biquad(noise(1.5, rnd), "low", 7000), "high", 2500)
    steady = envelope(steady, lambda t: min(1.0, t * 4) * (0.7 + 0.3 * math.sin(2 * math.pi * 0.8 * t)))
    out = normalise(steady, 0.55)
    for _ in range(10):
        f = rnd.uniform(300, 600)
        mix_into(out, tone(0.04, lambda t, f=f: f + 3000 * t, amp=decay(60)), rnd.uniform(0.1, 1.4), 0.15)
    return out


def strokes(rnd, seconds, rate, low, high, grain=0.0):
    base = biquad(biquad(noise(seconds, rnd), "high", low), "low", high)

    def shape(t):
        s = abs(math.sin(math.pi * rate * t))
        return s ** 1.5 * (1 - grain + grain * rnd.random())
    return normalise(envelope(base, shape), 0.8)


def rub(rnd):
    """A towel or a comb: soft, slow strokes of cloth."""
    return strokes(rnd, 1.2, 3, 250, 1400)


def scrub(rnd):
    """A scrubbing brush: quick, bright and gritty strokes."""
    return strokes(rnd, 1.2, 6, 1200, 5000, grain=0.6)


def squish(rnd):
    """Cream being spread: wet, low squelches."""
    out = silence(1.0)
    for k in range(4):
        f0 = rnd.uniform(140, 220)
        blob = tone(0.2, lambda t, f0=f0: f0 + 260 * math.sin(math.pi * t / 0.2), ((1, 1.0), (2, 0.3)),
                    amp=lambda t: math.sin(math.pi * t / 0.2))
        wet = envelope(biquad(noise(0.2, rnd), "low", 900), lambda t: math.sin(math.pi * t / 0.2) * 0.6)
        mix_into(out, [a + b for a, b in zip(blob, wet)], k * 0.25, 0.7)
    return out


def pop(rnd):
    body = tone(0.09, lambda t: 900 * math.exp(-30 * t) + 180, amp=attack_decay(0.002, 40))
    snap = envelope(noise(0.01, rnd), decay(500))
    return mix_into(body, snap, 0.0, 0.5)


def snip(rnd):
    """Scissors: two metallic blade rings."""
    out = silence(0.3)
    for start in (0.0, 0.12):
        scrape = envelope(biquad(noise(0.02, rnd), "high", 4000), decay(250))
        ring = tone(0.08, lambda t: 3300, ((1, 1.0), (1.43, 0.7), (1.87, 0.4)), amp=decay(55))
        mix_into(out, scrape, start, 0.8)
        mix_into(out, ring, start + 0.004, 0.5)
    return out


def buzz(rnd):
    """A razor: a bright, chattering electric buzz."""
    sr = SAMPLE_RATE
    out = []
    for i in range(int(1.2 * sr)):
        t = i / sr
        saw = ((t * 180) % 1.0) * 2 - 1
        out.append(saw * (0.6 + 0.4 * math.sin(2 * math.pi * 32 * t)))
    return normalise(biquad(out, "low", 3500), 0.7)


def drip(rnd):
    out = tone(0.12, lambda t: 450 + 14000 * t, amp=attack_decay(0.003, 30))
    mix_into(out, tone(0.08, lambda t: 650 + 16000 * t, amp=attack_decay(0.003, 40)), 0.28, 0.4)
    return out


def clink(rnd):
    """Ice: two glassy knocks."""
    out = silence(0.6)
    for start, f in ((0.0, 2637.0), (0.16, 3136.0)):
        mix_into(out, tone(0.4, lambda t, f=f: f, GLASS, amp=decay(14)), start, 0.5)
    return out


def squeeze(rnd):
    """A bottle pressed: a puff of air and a plastic creak."""
    puff = envelope(biquad(noise(0.35, rnd), "band", 900, 0.8), attack_decay(0.06, 12))
    creak = tone(0.3, lambda t: 190 + 40 * math.sin(2 * math.pi * 18 * t), ((1, 1.0), (3, 0.4)),
                 amp=attack_decay(0.02, 10))
    return mix_into(normalise(puff, 0.7), creak, 0.0, 0.35)


def pour(rnd):
    """Dye poured: a run of little rising gurgles."""
    out = normalise(biquad(noise(0.8, rnd), "low", 600), 0.15)
    t = 0.0
    while t < 0.72:
        f = rnd.uniform(260, 480)
        mix_into(out, tone(0.05, lambda x, f=f: f + 5000 * x, amp=decay(50)), t, 0.5)
        t += rnd.uniform(0.03, 0.08)
    return out


def crackle(rnd):
    """Freezing: sparse icy crackles over a cold high wind."""
    wind = envelope(biquad(noise(1.2, rnd), "high", 6000), lambda t: 0.15)
    out = list(wind)
    for _ in range(45):
        mix_into(out, envelope(biquad(noise(0.01, rnd), "high", 2500), decay(500)), rnd.uniform(0, 1.18), 0.9)
    return out


def whoosh(rnd):
    """A curler's swirl of air: noise swept up and down."""
    base = noise(1.0, rnd)
    half = len(base) // 2
    out = biquad(base[:half], "band", 900, 1.2) + biquad(base[half:], "band", 2200, 1.2)
    return envelope(normalise(out, 0.8), lambda t: math.sin(math.pi * t))


def thud(rnd):
    body = tone(0.3, lambda t: 90 - 60 * t, amp=attack_decay(0.004, 14))
    soil = envelope(biquad(noise(0.12, rnd), "low", 700), decay(30))
    return mix_into(body, soil, 0.0, 0.4)


KINDS = {"click": click, "chime": chime, "jingle": jingle, "water": water, "hum": hum, "spray": spray,
         "hiss": hiss, "rub": rub, "scrub": scrub, "squish": squish, "pop": pop, "snip": snip, "buzz": buzz,
         "drip": drip, "clink": clink, "squeeze": squeeze, "pour": pour, "crackle": crackle, "whoosh": whoosh,
         "thud": thud}


def synth(kind, seed):
    """Mono samples in -1..1 for one effect kind."""
    if kind not in KINDS:
        raise ValueError(kind)
    return KINDS[kind](random.Random(seed))
