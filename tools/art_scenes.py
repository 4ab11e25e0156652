"""Full-screen backgrounds: one scene per screen, in soft gradients and simple shapes.

Activity backgrounds are shown enlarged about their centre (1.27 across, 1.4 down), so only
their middle, about x 82..686 and y 146..878 in picture pixels, is on screen; the scenes
keep what matters there. The player's area in the middle is left calm.
"""

import math
import random

from art_kit import Pic, bezier, dark, light, mix, smooth, star_points

WHITE = (255, 255, 255)


def vertical(pic, x0, y0, x1, y1, top, bottom, r=0):
    pic.gradient(lambda p: p.rect(x0, y0, x1, y1, r=r), top, bottom, p0=(x0, y0), p1=(x0, y1))


def sparkle(pic, x, y, r, colour=WHITE, alpha=255):
    pic.poly(star_points(x, y, r, r * 0.25, points=4, rotation=0), fill=colour, alpha=alpha)


def glow(pic, x, y, r, colour, alpha=120):
    pic.radial(x, y, r, r, colour, colour, alpha_in=alpha, alpha_out=0)


def tiles(pic, x0, y0, x1, y1, size, base, grout, seed=1, jitter=0.05):
    pic.rect(x0, y0, x1, y1, fill=grout)
    rnd = random.Random(seed)
    y = y0
    row = 0
    while y < y1:
        x = x0
        while x < x1:
            c = mix(base, WHITE, rnd.uniform(-jitter, jitter) + 0.02) if jitter else base
            pic.rect(x + 2, y + 2, min(x1, x + size) - 2, min(y1, y + size) - 2, fill=c, r=3)
            pic.line([(x + 6, y + 6), (x + size * 0.4, y + 6)], light(c, 0.5), width=2, alpha=150)
            x += size
        y += size
        row += 1


def shelf(pic, x0, x1, y, colour=(240, 240, 244)):
    pic.rect(x0, y, x1, y + 14, fill=dark(colour, 0.25), r=4)
    pic.rect(x0, y, x1, y + 9, fill=colour, r=4)
    for x in (x0 + 20, x1 - 28):
        pic.poly([(x, y + 14), (x + 8, y + 14), (x + 8, y + 34)], fill=dark(colour, 0.3))


def potted_plant(pic, x, y, s, pot=(236, 150, 120), leaf=(90, 180, 110)):
    for k in range(7):
        a = math.radians(-160 + k * 23)
        pic.poly(smooth([(x, y - s * 0.3), (x + math.cos(a) * s * 0.5, y - s * 0.3 + math.sin(a) * s * 0.9),
                         (x + math.cos(a) * s * 0.9, y - s * 0.3 + math.sin(a) * s * 1.1),
                         (x + math.cos(a) * s * 0.3, y - s * 0.3 + math.sin(a) * s * 0.3)], n=5),
                 fill=leaf if k % 2 else dark(leaf, 0.15))
    pic.poly([(x - s * 0.42, y - s * 0.35), (x + s * 0.42, y - s * 0.35), (x + s * 0.32, y + s * 0.2),
              (x - s * 0.32, y + s * 0.2)], fill=pot)
    pic.rect(x - s * 0.46, y - s * 0.42, x + s * 0.46, y - s * 0.3, fill=dark(pot, 0.15), r=3)


def bottles_row(pic, x, y, colours, seed=2):
    rnd = random.Random(seed)
    for k, c in enumerate(colours):
        bw = rnd.uniform(20, 30)
        bh = rnd.uniform(40, 70)
        bx = x + k * 42
        pic.rect(bx, y - bh, bx + bw, y, fill=dark(c, 0.25), r=6)
        pic.rect(bx + 2, y - bh + 2, bx + bw - 2, y - 2, fill=c, r=5)
        pic.rect(bx + bw * 0.3, y - bh - 12, bx + bw * 0.7, y - bh + 2, fill=(240, 240, 244), r=2)
        pic.rect(bx + 5, y - bh + 8, bx + 9, y - 10, fill=WHITE, alpha=120, r=2)


def towel_stack(pic, x, y, colours):
    for k, c in enumerate(colours):
        yy = y - k * 26
        pic.rect(x, yy - 24, x + 110, yy, fill=dark(c, 0.15), r=10)
        pic.rect(x + 2, yy - 22, x + 108, yy - 4, fill=c, r=9)
        pic.line([(x + 6, yy - 10), (x + 104, yy - 10)], light(c, 0.5), width=3)


def frame_picture(pic, x0, y0, x1, y1, inner):
    pic.rect(x0, y0, x1, y1, fill=(214, 170, 110), r=6)
    pic.rect(x0 + 8, y0 + 8, x1 - 8, y1 - 8, fill=inner, r=3)


def flower(pic, x, y, r, colour):
    for k in range(5):
        a = math.radians(k * 72 - 90)
        pic.circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.42, fill=colour)
    pic.circle(x, y, r * 0.3, fill=(255, 220, 100))


def window(pic, x0, y0, x1, y1, sky=((150, 210, 250), (220, 240, 255)), curtain=(255, 170, 200)):
    pic.rect(x0 - 10, y0 - 10, x1 + 10, y1 + 10, fill=(250, 250, 250), r=14)
    vertical(pic, x0, y0, x1, y1, sky[0], sky[1], r=8)
    for cx, cy, r in ((x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3, 24), (x0 + (x1 - x0) * 0.7,
            y0 + (y1 - y0) * 0.5, 18)):
        for dx in (-r, 0, r):
            pic.circle(cx + dx, cy, r * 0.8, fill=WHITE, alpha=230)
    pic.line([((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1)], (250, 250, 250), width=8)
    pic.line([(x0, (y0 + y1) / 2), (x1, (y0 + y1) / 2)], (250, 250, 250), width=8)
    for side in (0, 1):
        xa = x0 - 24 if side == 0 else x1 + 24
        xb = x0 + (x1 - x0) * 0.22 if side == 0 else x1 - (x1 - x0) * 0.22
        pts = smooth([(xa, y0 - 20), (xb, y0 - 20), ((xa + xb) / 2 + (10 if side == 0 else -10),
                (y0 + y1) / 2),
                      (xa + (16 if side == 0 else -16), y1 + 30)], closed=True, n=6)
        pic.poly(pts, fill=curtain)
    pic.rect(x0 - 30, y0 - 30, x1 + 30, y0 - 14, fill=dark(curtain, 0.2), r=8)


# ---------------------------------------------------------------------------
# Scenes


def splash(pic):
    w, h = pic.w, pic.h
    vertical(pic, 0, 0, w, h, (36, 54, 140), (90, 80, 190))
    glow(pic, w * 0.5, h * 0.42, max(w, h) * 0.55, (120, 150, 255), alpha=110)
    rnd = random.Random(4)
    for k in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        sparkle(pic, x, y, rnd.uniform(3, 9), alpha=rnd.randint(140, 255))
    # moon and hills
    pic.circle(w * 0.82, h * 0.12, min(w, h) * 0.08, fill=(255, 246, 200))
    pic.circle(w * 0.85, h * 0.105, min(w, h) * 0.07, fill=(44, 60, 150))
    for k, c in enumerate(((70, 80, 170), (60, 64, 150))):
        pts = [(0, h)] + [(x, h * (0.8 + k * 0.06) + math.sin(x / w * 6 + k) * h * 0.03) for x in
                          range(0, w + 20, 20)] + [(w, h)]
        pic.poly(pts, fill=c)
    # the game's name in the middle
    cy = h * (0.36 if h > w else 0.34)
    size = min(w, h) * 0.14
    pic.soft(lambda p: p.rect(w * 0.14, cy - size * 1.0, w * 0.86, cy + size * 1.25, r=size * 0.7),
             (255, 120, 200), blur=20, alpha=120)
    pic.rect(w * 0.15, cy - size * 0.95, w * 0.85, cy + size * 1.2, fill=(255, 255, 255), alpha=40,
             r=size * 0.7)
    pic.text(w / 2, cy - size * 0.2, "Twinkla", size, (255, 240, 250), stroke=(200, 60, 150), stroke_width=5)
    pic.text(w / 2, cy + size * 0.75, "MAKEOVER", size * 0.5, (255, 214, 240), stroke=(200, 60, 150),
             stroke_width=3)
    for dx in (-1, 1):
        sparkle(pic, w / 2 + dx * w * 0.36, cy - size * 0.4, size * 0.3, (255, 240, 160))
    # a row of little hearts near the bottom
    for k in range(7):
        x = w * (0.2 + k * 0.1)
        y = h * 0.93 + math.sin(k) * 6
        pic.circle(x - 5, y, 6, fill=(255, 150, 200), alpha=180)
        pic.circle(x + 5, y, 6, fill=(255, 150, 200), alpha=180)
        pic.poly([(x - 11, y + 2), (x + 11, y + 2), (x, y + 14)], fill=(255, 150, 200), alpha=180)


def stage(pic):
    """The title stage: curtains, lights and a floor; the activity list uses it too."""
    w, h = pic.w, pic.h
    # back wall
    vertical(pic, 0, 0, w, h, (255, 190, 210), (240, 110, 150))
    glow(pic, w * 0.5, h * 0.5, w * 0.7, (255, 230, 240), alpha=150)
    # diamond pattern on the wall
    for y in range(150, 760, 70):
        for x in range(-35 + (y // 70 % 2) * 35, w + 70, 70):
            pic.poly([(x, y - 22), (x + 22, y), (x, y + 22), (x - 22, y)], fill=(255, 214, 228), alpha=120)
    # spotlight beams
    for x0, x1 in ((100, 300), (668, 468)):
        pic.poly([(x0 - 20, 120), (x0 + 20, 120), (x1 + 110, h * 0.86), (x1 - 110, h * 0.86)], fill=(255,
                250, 230),
                 alpha=60)
    # floor
    floor_y = h * 0.74
    vertical(pic, 0, floor_y, w, h, (214, 90, 120), (150, 40, 80))
    for k in range(-8, 9):
        pic.line([(w / 2 + k * 40, floor_y), (w / 2 + k * 120, h)], (190, 70, 104), width=3)
    pic.rect(0, floor_y - 10, w, floor_y + 10, fill=(255, 214, 120))
    for k in range(13):
        x = 30 + k * 59
        glow(pic, x, floor_y, 16, (255, 250, 200), alpha=200)
        pic.circle(x, floor_y, 6, fill=(255, 255, 220))
    # curtains on both sides
    for side in (0, 1):
        xa = 0 if side == 0 else w
        for k in range(4):
            xx = xa + (1 if side == 0 else -1) * (k * 36)
            pts = [(xx, 0), (xx + (1 if side == 0 else -1) * 60, 0),
                   (xx + (1 if side == 0 else -1) * (40 - k * 6), h * 0.45),
                   (xx + (1 if side == 0 else -1) * (70 - k * 4), h * 0.82), (xx, h * 0.84)]
            pic.poly(smooth(pts, n=6), fill=[(200, 30, 70), (226, 50, 90), (190, 24, 64), (214, 40, 80)][k])
        tie_x = 60 if side == 0 else w - 60
        pic.rect(tie_x - 50, h * 0.5, tie_x + 50, h * 0.52, fill=(255, 200, 90), r=6)
    # valance with scallops and bulbs
    pic.rect(0, 0, w, 90, fill=(210, 30, 76))
    for k in range(12):
        pic.circle(k * 70 + 35, 90, 40, fill=(210, 30, 76))
        pic.circle(k * 70 + 35, 86, 34, fill=(232, 60, 100))
    pic.rect(0, 0, w, 70, fill=(232, 60, 100))
    pic.rect(0, 60, w, 74, fill=(255, 200, 90))
    for k in range(16):
        x = 24 + k * 48
        glow(pic, x, 30, 18, (255, 250, 210), alpha=200)
        pic.circle(x, 30, 8, fill=(255, 255, 230))
    rnd = random.Random(9)
    for k in range(26):
        sparkle(pic, rnd.uniform(60, w - 60), rnd.uniform(130, floor_y - 60), rnd.uniform(4, 10), alpha=200)


def face_spa(pic):
    """The face makeover room: a calm mint wall, a window, shelves with creams."""
    w, h = pic.w, pic.h
    vertical(pic, 0, 0, w, h, (214, 246, 236), (160, 220, 206))
    for x in range(0, w, 48):
        pic.rect(x, 0, x + 24, h, fill=(232, 252, 244), alpha=90)
    # wainscot
    pic.rect(0, h * 0.7, w, h, fill=(250, 236, 224))
    pic.rect(0, h * 0.7, w, h * 0.72, fill=(226, 196, 176))
    for x in range(0, w, 96):
        pic.rect(x + 12, h * 0.75, x + 84, h * 0.95, outline=(230, 210, 194), width=4, r=6)
    window(pic, 110, 190, 260, 380)
    shelf(pic, 520, 690, 300)
    bottles_row(pic, 530, 300, [(150, 90, 200), (255, 120, 170), (90, 200, 150)])
    potted_plant(pic, 640, 470, 60)
    shelf(pic, 96, 260, 560)
    towel_stack(pic, 110, 556, [(255, 200, 214), (200, 236, 250), (255, 250, 240)])
    frame_picture(pic, 560, 560, 680, 660, (255, 220, 230))
    flower(pic, 620, 610, 24, (255, 140, 180))
    for x, y in ((170, 720), (600, 740)):
        pic.ellipse(x, y, 60, 14, fill=(200, 170, 150), alpha=120)


def salon(pic):
    """The makeup salon (the hair salon uses it too): a big lit mirror behind the girl."""
    w, h = pic.w, pic.h
    vertical(pic, 0, 0, w, h, (250, 220, 240), (230, 180, 220))
    for x in range(0, w, 64):
        pic.line([(x, 0), (x, h)], (255, 236, 248), width=14, alpha=120)
    # the mirror with bulbs
    mx0, my0, mx1, my1 = 150, 170, 618, 760
    pic.rect(mx0 - 30, my0 - 30, mx1 + 30, my1 + 30, fill=(214, 160, 110), r=60)
    pic.rect(mx0 - 20, my0 - 20, mx1 + 20, my1 + 20, fill=(246, 206, 150), r=54)
    vertical(pic, mx0, my0, mx1, my1, (214, 236, 250), (176, 206, 232), r=44)
    for k in range(4):
        pic.line([(mx0 + 60 + k * 40, my0 + 40), (mx0 + 20 + k * 40, my0 + 160)], WHITE, width=10, alpha=110)
    bulbs = [(mx0 - 8 + (mx1 - mx0 + 16) * k / 6, my0 - 22) for k in range(7)]
    bulbs += [(mx0 - 22, my0 + 40 + (my1 - my0 - 80) * k / 5) for k in range(6)]
    bulbs += [(mx1 + 22, my0 + 40 + (my1 - my0 - 80) * k / 5) for k in range(6)]
    for x, y in bulbs:
        glow(pic, x, y, 22, (255, 250, 210), alpha=190)
        pic.circle(x, y, 10, fill=(255, 255, 236))
    # dressing table
    pic.rect(0, 790, w, h, fill=(220, 150, 190))
    pic.rect(0, 790, w, 812, fill=(250, 200, 226))
    bottles_row(pic, 120, 790, [(255, 110, 170), (170, 110, 230), (250, 200, 90)], seed=3)
    potted_plant(pic, 640, 788, 50, pot=(250, 250, 250), leaf=(110, 190, 140))


def hair_spa(pic):
    """The hair spa: an aqua tiled room with towels and plants."""
    w, h = pic.w, pic.h
    tiles(pic, 0, 0, w, h, 64, (190, 232, 240), (150, 204, 214), seed=3)
    glow(pic, w * 0.5, h * 0.45, w * 0.6, (255, 255, 255), alpha=120)
    # a band of darker tiles and a shelf
    tiles(pic, 0, 640, w, h, 64, (120, 196, 210), (96, 170, 186), seed=4)
    pic.rect(0, 630, w, 646, fill=(250, 250, 250))
    shelf(pic, 90, 250, 300)
    towel_stack(pic, 110, 296, [(255, 210, 220), (255, 250, 240), (200, 230, 255)])
    shelf(pic, 530, 690, 300)
    bottles_row(pic, 540, 300, [(0, 200, 200), (250, 210, 100), (255, 130, 180)], seed=5)
    potted_plant(pic, 150, 600, 70, pot=(250, 250, 250))
    potted_plant(pic, 630, 600, 70, pot=(250, 250, 250))
    rnd = random.Random(7)
    for k in range(14):
        x, y, r = rnd.uniform(100, 680), rnd.uniform(160, 560), rnd.uniform(8, 22)
        pic.circle(x, y, r, outline=(255, 255, 255), width=3, alpha=200)
        pic.circle(x - r * 0.35, y - r * 0.35, r * 0.2, fill=WHITE, alpha=200)


def back_spa(pic):
    """The back spa: warm wood and tiles, candles, stones and an orchid."""
    w, h = pic.w, pic.h
    vertical(pic, 0, 0, w, h * 0.68, (255, 226, 200), (246, 190, 160))
    for x in range(0, w, 40):
        pic.rect(x, 0, x + 36, h * 0.68, fill=(255, 236, 214), alpha=70)
    tiles(pic, 0, h * 0.68, w, h, 76, (236, 200, 170), (210, 170, 140), seed=8)
    pic.rect(0, h * 0.66, w, h * 0.69, fill=(190, 130, 96))
    # bamboo on the left, shelf with candles and stones on the right
    for k in range(3):
        x = 110 + k * 30
        pic.rect(x, 140, x + 18, 700, fill=(150, 190, 90), r=8)
        for y in range(180, 700, 90):
            pic.rect(x - 2, y, x + 20, y + 6, fill=(120, 160, 70), r=3)
        pic.poly(smooth([(x + 18, 200 + k * 80), (x + 70, 170 + k * 80), (x + 90, 190 + k * 80), (x + 40,
                214 + k * 80)],
                        n=5), fill=(120, 180, 90))
    shelf(pic, 520, 690, 330, colour=(214, 160, 120))
    for k, x in enumerate((545, 590, 640)):
        ch = 40 + k * 14
        pic.rect(x, 330 - ch, x + 28, 330, fill=(255, 250, 240), r=5)
        glow(pic, x + 14, 330 - ch - 16, 26, (255, 220, 120), alpha=200)
        pic.poly(smooth([(x + 14, 330 - ch - 30), (x + 22, 330 - ch - 12), (x + 14, 330 - ch - 4), (x + 6,
                330 - ch - 12)],
                        n=4), fill=(255, 180, 60))
    for k, (x, rx) in enumerate(((590, 60), (596, 46), (600, 32))):
        pic.ellipse(x, 690 - k * 26, rx, 15, fill=(110, 100, 110))
        pic.ellipse(x, 686 - k * 26, rx - 3, 11, fill=(150, 140, 150))
    # an orchid in a pot
    pic.line(bezier((620, 560), (600, 470), (640, 420), (680, 400), 12), (100, 150, 80), width=5)
    for x, y in ((640, 440), (664, 412), (682, 398)):
        flower(pic, x, y, 20, (230, 140, 220))
    pic.rect(596, 560, 646, 600, fill=(250, 250, 250), r=8)


def wardrobe(pic):
    """The dress-up: open wardrobes left and right, a calm backdrop and a rug where she stands."""
    w, h = pic.w, pic.h
    vertical(pic, 0, 0, w, h, (252, 236, 246), (242, 212, 232))
    # the backdrop behind her: an arch with a soft light
    pic.rect(270, 150, 498, 760, fill=(255, 214, 232), r=110)
    glow(pic, 384, 420, 230, (255, 250, 252), alpha=200)
    rnd = random.Random(12)
    for k in range(16):
        sparkle(pic, rnd.uniform(290, 478), rnd.uniform(180, 700), rnd.uniform(3, 7), (255, 190, 220),
                alpha=220)
    colours = [(255, 120, 170), (120, 180, 250), (255, 210, 100), (150, 220, 160), (190, 140, 240),
               (255, 160, 120)]
    for side in (0, 1):
        x0, x1 = (70, 262) if side == 0 else (506, 698)
        pic.rect(x0 - 12, 130, x1 + 12, 800, fill=(200, 140, 110), r=16)
        pic.rect(x0, 144, x1, 788, fill=(255, 242, 230), r=10)
        pic.line([(x0 + 8, 200), (x1 - 8, 200)], (170, 170, 186), width=7)
        for k in range(4):
            x = x0 + 30 + k * (x1 - x0 - 60) / 3
            c = colours[(k + side * 3) % len(colours)]
            pic.line([(x, 200), (x, 216)], (150, 150, 160), width=3)
            low = 400 + rnd.uniform(-30, 30)
            pts = [(x - 18, 218), (x + 18, 218), (x + 28, low), (x - 28, low)]
            pic.poly(pts, fill=dark(c, 0.2))
            pic.poly([(px * 0.94 + x * 0.06, py) for px, py in pts], fill=c)
        pic.rect(x0 + 4, 540, x1 - 4, 552, fill=(214, 160, 120), r=4)
        for k in range(2):
            x = x0 + 50 + k * (x1 - x0 - 100)
            c = colours[(k * 2 + side) % len(colours)]
            pic.ellipse(x - 12, 528, 20, 11, fill=c)
            pic.ellipse(x + 12, 528, 20, 11, fill=c)
        pic.rect(x0 + 4, 700, x1 - 4, 712, fill=(214, 160, 120), r=4)
        for k in range(2):
            x = x0 + 46 + k * (x1 - x0 - 92)
            pic.rect(x - 36, 644, x + 36, 700, fill=colours[(k + side * 2 + 1) % len(colours)], r=6)
            pic.rect(x - 36, 644, x + 36, 656, fill=WHITE, alpha=120, r=6)
    # floor and a round rug under her feet
    vertical(pic, 0, 800, w, h, (236, 200, 176), (220, 176, 150))
    pic.ellipse(384, 705, 170, 40, fill=(255, 160, 196))
    pic.ellipse(384, 705, 140, 30, fill=(255, 196, 220))


SCENES = {"splash": splash, "title": stage, "select": stage, "makeover": face_spa, "makeup": salon,
          "salon": salon, "hairspa": hair_spa, "backspa": back_spa, "dressup": wardrobe}


def draw_background(entry):
    pic = Pic(entry.width, entry.height, ss=2, background=(255, 255, 255))
    SCENES.get(entry.family, stage)(pic)
    return pic.finish()
