"""Tools, buttons, icons and small pictures, each drawn as the thing it is.

Every drawer takes a Pic (picture pixels, y down), the manifest entry, its colour and its
item number; MOTIFS maps the manifest's shape= names to them.
"""

import math
import random

from art_kit import (Pic, bezier, dark, ellipse_points, heart_points, light, rgb, rotate,
                     rotated_ellipse, smooth, star_points)

CHROME = ((236, 240, 246), (160, 170, 186), (110, 118, 134))
WHITE = (255, 255, 255)
INK = (64, 48, 60)


def shine(pic, x, y, rx, ry, alpha=170):
    pic.ellipse(x, y, rx, ry, fill=WHITE, alpha=alpha)


def sparkle(pic, x, y, r, colour=WHITE):
    pic.poly(star_points(x, y, r, r * 0.28, points=4, rotation=0), fill=colour)


def outlined_poly(pic, pts, colour, edge=None, width=2):
    edge = edge or dark(colour, 0.35)
    pic.poly(pts, fill=colour)
    pic.line(pts + [pts[0]], edge, width=width)


def rounded_body(pic, x0, y0, x1, y1, colour, r, edge=None, gloss=True):
    edge = edge or dark(colour, 0.35)
    pic.rect(x0, y0, x1, y1, fill=edge, r=r)
    pic.gradient(lambda p: p.rect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, r=max(1, r - 2)), light(colour, 0.2),
                 dark(colour, 0.12), p0=(x0, y0), p1=(x1, y0))
    if gloss:
        pic.rect(x0 + (x1 - x0) * 0.16, y0 + (y1 - y0) * 0.08, x0 + (x1 - x0) * 0.3, y1 - (y1 - y0) * 0.12,
                 fill=WHITE, alpha=90, r=(x1 - x0) * 0.07)


def label_band(pic, x0, y0, x1, y1, colour, mark=None):
    pic.rect(x0, y0, x1, y1, fill=(255, 255, 255), r=(y1 - y0) * 0.2, alpha=235)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    s = min(x1 - x0, y1 - y0) * 0.32
    if mark == "drop":
        drop(pic, cx, cy, s, colour)
    elif mark == "leaf":
        pic.poly(rotated_ellipse(cx, cy, s * 1.1, s * 0.5, -35), fill=colour)
        pic.line([(cx - s * 0.8, cy + s * 0.6), (cx + s * 0.8, cy - s * 0.6)], dark(colour, 0.3), width=2)
    elif mark == "bubbles":
        for dx, dy, r in ((-0.6, 0.2, 0.5), (0.3, -0.2, 0.7), (0.8, 0.5, 0.35)):
            pic.circle(cx + dx * s, cy + dy * s, r * s, outline=colour, width=2)
    elif mark == "dots":
        for dx in (-1, 0, 1):
            pic.circle(cx + dx * s, cy, s * 0.32, fill=colour)
    elif mark == "heart":
        pic.poly(heart_points(cx, cy, s * 2.2, s * 2), fill=colour)
    elif mark == "eye":
        pic.ellipse(cx, cy, s * 1.3, s * 0.7, fill=WHITE, outline=dark(colour, 0.3), width=2)
        pic.circle(cx, cy, s * 0.55, fill=colour)
        pic.circle(cx, cy, s * 0.25, fill=(30, 30, 40))
    elif mark == "star":
        pic.poly(star_points(cx, cy, s * 1.2, s * 0.5), fill=colour)


def drop(pic, cx, cy, r, colour, alpha=255):
    pts = [(cx, cy - r * 1.9)] + ellipse_points(cx, cy, r, r, -30, 210, 20)
    pic.poly(pts, fill=colour, alpha=alpha)


# ---------------------------------------------------------------------------
# Bottles, jars, tubes


def bottle(pic, e, colour, n, mark="dots", cap=(250, 250, 250), neck=0.18, kind="round"):
    w, h = pic.w, pic.h
    body_top = h * (0.3 if kind != "pump" else 0.34)
    x0, x1 = w * 0.14, w * 0.86
    rounded_body(pic, x0, body_top, x1, h * 0.97, colour, r=w * 0.22)
    # neck and cap
    nx0, nx1 = w * (0.5 - neck), w * (0.5 + neck)
    pic.rect(nx0, h * 0.18, nx1, body_top + 6, fill=dark(colour, 0.15), r=3)
    if kind == "pump":
        pic.rect(w * 0.3, h * 0.12, w * 0.7, h * 0.2, fill=cap, outline=dark(cap, 0.3), width=2, r=4)
        pic.rect(w * 0.46, h * 0.03, w * 0.54, h * 0.13, fill=cap, outline=dark(cap, 0.3), width=2)
        pic.rect(w * 0.2, h * 0.02, w * 0.55, h * 0.07, fill=cap, outline=dark(cap, 0.3), width=2, r=3)
    elif kind == "dropper":
        pic.rect(w * 0.32, h * 0.1, w * 0.68, h * 0.2, fill=cap, outline=dark(cap, 0.3), width=2, r=3)
        pic.ellipse(w * 0.5, h * 0.07, w * 0.14, h * 0.06, fill=dark(colour, 0.3))
    else:
        pic.rect(w * 0.28, h * 0.04, w * 0.72, h * 0.2, fill=cap, outline=dark(cap, 0.3), width=2, r=5)
        pic.line([(w * 0.34, h * 0.09), (w * 0.66, h * 0.09)], dark(cap, 0.12), width=2)
    label_band(pic, w * 0.22, h * 0.5, w * 0.78, h * 0.78, dark(colour, 0.15), mark)


def tube(pic, e, colour, n, mark="leaf"):
    w, h = pic.w, pic.h
    body = [(w * 0.14, h * 0.06), (w * 0.86, h * 0.06), (w * 0.76, h * 0.8), (w * 0.24, h * 0.8)]
    outlined_poly(pic, body, colour)
    pic.rect(w * 0.14, h * 0.03, w * 0.86, h * 0.1, fill=dark(colour, 0.2), r=3)
    pic.rect(w * 0.3, h * 0.8, w * 0.7, h * 0.97, fill=(250, 250, 250), outline=(180, 180, 190), width=2, r=4)
    label_band(pic, w * 0.26, h * 0.3, w * 0.74, h * 0.55, dark(colour, 0.25), mark)
    shine(pic, w * 0.3, h * 0.4, w * 0.05, h * 0.25, 90)


def jar(pic, e, colour, n):
    w, h = pic.w, pic.h
    rounded_body(pic, w * 0.08, h * 0.42, w * 0.92, h * 0.96, (250, 244, 236), r=w * 0.16)
    pic.ellipse(w * 0.5, h * 0.44, w * 0.42, h * 0.1, fill=colour, outline=dark(colour, 0.3), width=2)
    pic.poly(smooth([(w * 0.25, h * 0.44), (w * 0.4, h * 0.32), (w * 0.52, h * 0.36), (w * 0.62, h * 0.26),
                     (w * 0.72, h * 0.42)], closed=True, n=5), fill=light(colour, 0.3))
    # lid leaning behind
    pic.ellipse(w * 0.5, h * 0.16, w * 0.4, h * 0.13, fill=dark(colour, 0.1), outline=dark(colour, 0.4),
                width=2)
    label_band(pic, w * 0.2, h * 0.6, w * 0.8, h * 0.82, colour, "heart")


def pump_bottle(pic, e, colour, n):
    bottle(pic, e, colour, n, mark="heart", kind="pump")


def dropper_bottle(pic, e, colour, n):
    bottle(pic, e, colour, n, mark="dots", kind="dropper", cap=(255, 255, 255))


def shampoo(pic, e, colour, n):
    bottle(pic, e, colour, n, mark="bubbles", cap=light(colour, 0.5))


def lens_case(pic, e, colour, n):
    bottle(pic, e, colour, n, mark="eye", cap=(240, 248, 255), neck=0.22)


def oil_bottle(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.ellipse(w * 0.5, h * 0.66, w * 0.42, h * 0.3, fill=dark(colour, 0.4))
    pic.gradient(lambda p: p.ellipse(w * 0.5, h * 0.66, w * 0.39, h * 0.28), light(colour, 0.3), dark(colour,
            0.1))
    pic.rect(w * 0.38, h * 0.2, w * 0.62, h * 0.4, fill=dark(colour, 0.25), r=3)
    pic.rect(w * 0.32, h * 0.1, w * 0.68, h * 0.22, fill=(120, 80, 50), r=4)
    pic.ellipse(w * 0.5, h * 0.07, w * 0.15, h * 0.06, fill=(90, 60, 40))
    shine(pic, w * 0.36, h * 0.58, w * 0.07, h * 0.12, 140)
    drop(pic, w * 0.56, h * 0.72, w * 0.1, light(colour, 0.6))


def perfume(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(w * 0.08, h * 0.36, w * 0.92, h * 0.97, fill=dark(colour, 0.35), r=w * 0.18)
    pic.gradient(lambda p: p.rect(w * 0.12, h * 0.38, w * 0.88, h * 0.95, r=w * 0.16), light(colour, 0.45),
                 colour)
    pic.rect(w * 0.12, h * 0.62, w * 0.88, h * 0.95, fill=dark(colour, 0.05), r=w * 0.16, alpha=200)
    shine(pic, w * 0.3, h * 0.6, w * 0.06, h * 0.18, 140)
    pic.rect(w * 0.36, h * 0.24, w * 0.64, h * 0.38, fill=(230, 190, 90), outline=(170, 130, 50), width=2,
             r=3)
    pic.circle(w * 0.5, h * 0.16, w * 0.2, fill=(250, 214, 110), outline=(170, 130, 50), width=2)
    sparkle(pic, w * 0.72, h * 0.5, w * 0.12)
    pic.poly(heart_points(w * 0.5, h * 0.76, w * 0.3, h * 0.12), fill=WHITE, alpha=200)


def spray_can(pic, e, colour, n):
    w, h = pic.w, pic.h
    rounded_body(pic, w * 0.12, h * 0.24, w * 0.88, h * 0.97, colour, r=w * 0.2)
    pic.rect(w * 0.12, h * 0.2, w * 0.88, h * 0.3, fill=CHROME[1], r=w * 0.12)
    pic.rect(w * 0.3, h * 0.08, w * 0.7, h * 0.2, fill=CHROME[0], outline=CHROME[2], width=2, r=4)
    pic.rect(w * 0.5, h * 0.06, w * 0.82, h * 0.11, fill=CHROME[2], r=2)
    label_band(pic, w * 0.2, h * 0.5, w * 0.8, h * 0.72, dark(colour, 0.2), "star")
    if "held" in e.attrs.get("label", "") or e.name.endswith("spray.png"):
        for k in range(4):
            pic.circle(w * 0.88 + k * 2, h * 0.08 - k, 2 + k * 0.6, fill=WHITE, alpha=180)


def dye_bottles(pic, e, colour, n):
    w, h = pic.w, pic.h
    cols = [(230, 60, 90), (250, 200, 50), (80, 140, 240)]
    for k, c in enumerate(cols):
        x = w * (0.22 + k * 0.28)
        y0 = h * (0.34 + (k % 2) * 0.08)
        pic.rect(x - w * 0.16, y0, x + w * 0.16, h * 0.97, fill=dark(c, 0.3), r=w * 0.08)
        pic.rect(x - w * 0.13, y0 + 3, x + w * 0.13, h * 0.95, fill=c, r=w * 0.07)
        pic.rect(x - w * 0.07, y0 - h * 0.12, x + w * 0.07, y0 + 2, fill=(245, 245, 245), outline=(150, 150,
                160),
                 width=1, r=2)
        shine(pic, x - w * 0.06, y0 + h * 0.2, w * 0.03, h * 0.12, 130)


def dye_body(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(w * 0.12, h * 0.3, w * 0.88, h * 0.97, fill=(150, 160, 176), r=w * 0.2)
    pic.rect(w * 0.15, h * 0.32, w * 0.85, h * 0.95, fill=(236, 242, 248), r=w * 0.18)
    pic.rect(w * 0.36, h * 0.18, w * 0.64, h * 0.32, fill=(210, 218, 228), outline=(150, 160, 176), width=2,
             r=3)
    shine(pic, w * 0.3, h * 0.55, w * 0.05, h * 0.16, 160)


def dye_cap(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(w * 0.26, h * 0.02, w * 0.74, h * 0.2, fill=(196, 196, 196), r=w * 0.1)
    pic.rect(w * 0.28, h * 0.03, w * 0.72, h * 0.18, fill=(255, 255, 255), r=w * 0.09)
    for k in range(4):
        x = w * (0.34 + k * 0.11)
        pic.line([(x, h * 0.05), (x, h * 0.16)], (214, 214, 214), width=2)


def dye_liquid(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(w * 0.17, h * 0.46, w * 0.83, h * 0.93, fill=(255, 255, 255), r=w * 0.15)
    pic.ellipse(w * 0.5, h * 0.47, w * 0.33, h * 0.03, fill=(226, 226, 226))
    pic.circle(w * 0.66, h * 0.62, w * 0.05, fill=(232, 232, 232))
    pic.circle(w * 0.4, h * 0.75, w * 0.04, fill=(232, 232, 232))


# ---------------------------------------------------------------------------
# Creams, sponges, soap


def heart_sponge(pic, e, colour, n):
    w, h = pic.w, pic.h
    pts = heart_points(w / 2, h * 0.5, w * 0.96, h * 0.92)
    pic.poly(pts, fill=dark(colour, 0.35))
    pic.gradient(lambda p: p.poly(heart_points(w / 2, h * 0.5, w * 0.88, h * 0.84)), light(colour, 0.4),
                 colour)
    pic.poly(smooth([(w * 0.3, h * 0.32), (w * 0.42, h * 0.22), (w * 0.55, h * 0.3), (w * 0.7, h * 0.26),
                     (w * 0.66, h * 0.4), (w * 0.45, h * 0.44)], n=5), fill=light(colour, 0.6))
    shine(pic, w * 0.3, h * 0.3, w * 0.06, h * 0.05, 200)


def sponge(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(w * 0.06, h * 0.28, w * 0.94, h * 0.95, fill=dark(colour, 0.3), r=h * 0.25)
    pic.gradient(lambda p: p.rect(w * 0.08, h * 0.3, w * 0.92, h * 0.92, r=h * 0.23), light(colour, 0.35),
                 colour)
    rnd = random.Random(e.name)
    for k in range(10):
        pic.circle(rnd.uniform(w * 0.15, w * 0.85), rnd.uniform(h * 0.45, h * 0.85), rnd.uniform(2, 4),
                   fill=dark(colour, 0.15))
    for x, y, r in ((0.25, 0.22, 0.12), (0.45, 0.14, 0.09), (0.62, 0.24, 0.14), (0.8, 0.16, 0.08)):
        bubble_at(pic, w * x, h * y, h * r)


def soap_bar(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.ellipse(w * 0.5, h * 0.6, w * 0.46, h * 0.36, fill=dark(colour, 0.3))
    pic.gradient(lambda p: p.ellipse(w * 0.5, h * 0.58, w * 0.43, h * 0.32), light(colour, 0.4), colour)
    pic.ellipse(w * 0.5, h * 0.55, w * 0.26, h * 0.14, outline=light(colour, 0.6), width=3)
    for x, y, r in ((0.2, 0.2, 0.13), (0.36, 0.1, 0.09), (0.78, 0.2, 0.12)):
        bubble_at(pic, w * x, h * y, h * r)


def bubble_at(pic, x, y, r):
    pic.circle(x, y, r, fill=(230, 246, 255), alpha=120)
    pic.circle(x, y, r, outline=(150, 200, 235), width=max(1, r * 0.15))
    pic.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill=WHITE)


def bubble(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.radial(w / 2, h / 2, w * 0.48, h * 0.48, (255, 255, 255), (190, 230, 255), alpha_in=40, alpha_out=200)
    pic.circle(w / 2, h / 2, w * 0.47, outline=(170, 214, 245), width=2)
    pic.line(ellipse_points(w / 2, h / 2, w * 0.38, h * 0.38, 200, 260, 10), (255, 190, 230), width=3,
             alpha=200)
    pic.circle(w * 0.34, h * 0.32, w * 0.1, fill=WHITE)
    pic.circle(w * 0.64, h * 0.7, w * 0.04, fill=WHITE, alpha=200)


# ---------------------------------------------------------------------------
# Brushes and applicators


def brush(pic, e, colour, n):
    """A slim brush standing upright, bristles up, dipped in its colour."""
    w, h = pic.w, pic.h
    cx = w / 2
    pic.rect(cx - w * 0.2, h * 0.42, cx + w * 0.2, h * 0.97, fill=(120, 80, 60), r=w * 0.18)
    pic.rect(cx - w * 0.16, h * 0.44, cx + w * 0.16, h * 0.95, fill=(176, 120, 86), r=w * 0.15)
    pic.rect(cx - w * 0.24, h * 0.32, cx + w * 0.24, h * 0.44, fill=CHROME[1], outline=CHROME[2], width=1,
             r=2)
    bristles = [(cx - w * 0.24, h * 0.33), (cx - w * 0.3, h * 0.15), (cx, h * 0.02), (cx + w * 0.3, h * 0.15),
                (cx + w * 0.24, h * 0.33)]
    pic.poly(smooth(bristles, closed=True, n=4), fill=(250, 236, 214))
    pic.poly(smooth([(cx - w * 0.28, h * 0.18), (cx, h * 0.02), (cx + w * 0.28, h * 0.18), (cx, h * 0.22)],
                    n=4),
             fill=colour)


def mascara_wand(pic, e, colour, n):
    w, h = pic.w, pic.h
    cx = w / 2
    pic.rect(cx - w * 0.28, h * 0.45, cx + w * 0.28, h * 0.98, fill=dark(colour, 0.2), r=w * 0.2)
    pic.rect(cx - w * 0.2, h * 0.47, cx + w * 0.2, h * 0.96, fill=(240, 110, 170), r=w * 0.15)
    pic.line([(cx, h * 0.45), (cx, h * 0.06)], (60, 60, 70), width=3)
    for k in range(9):
        y = h * (0.06 + k * 0.027)
        pic.line([(cx - w * 0.26, y), (cx + w * 0.26, y + 3)], (30, 30, 36), width=2.5)


def mascara(pic, e, colour, n):
    w, h = pic.w, pic.h
    cx = w / 2
    rounded_body(pic, cx - w * 0.3, h * 0.4, cx + w * 0.3, h * 0.97, (50, 46, 60), r=w * 0.2)
    pic.rect(cx - w * 0.24, h * 0.05, cx + w * 0.24, h * 0.42, fill=(240, 110, 170), outline=(180, 60, 120),
             width=2, r=w * 0.16)
    for k in range(3):
        pic.line([(cx - w * 0.18, h * (0.58 + k * 0.1)), (cx + w * 0.18, h * (0.55 + k * 0.1))], (200, 200,
                210),
                 width=2)


def blush_brush(pic, e, colour, n):
    w, h = pic.w, pic.h
    handle = [(w * 0.86, h * 0.9), (w * 0.52, h * 0.52)]
    pic.line(handle, (110, 70, 50), width=w * 0.13)
    pic.line(handle, (180, 120, 80), width=w * 0.09)
    pic.line([(w * 0.52, h * 0.52), (w * 0.42, h * 0.42)], CHROME[1], width=w * 0.15)
    head = rotated_ellipse(w * 0.28, h * 0.28, w * 0.22, h * 0.15, 45)
    pic.poly(head, fill=(250, 234, 214))
    pic.poly(rotated_ellipse(w * 0.22, h * 0.22, w * 0.15, h * 0.1, 45), fill=colour)


def body_brush(pic, e, colour, n):
    w, h = pic.w, pic.h
    cx = w / 2
    pic.rect(cx - w * 0.18, h * 0.42, cx + w * 0.18, h * 0.97, fill=(110, 74, 52), r=w * 0.15)
    pic.rect(cx - w * 0.13, h * 0.44, cx + w * 0.13, h * 0.95, fill=(190, 140, 96), r=w * 0.12)
    pic.rect(cx - w * 0.45, h * 0.26, cx + w * 0.45, h * 0.44, fill=(150, 100, 70), r=w * 0.12)
    for k in range(7):
        x = cx - w * 0.38 + k * w * 0.127
        pic.line([(x, h * 0.27), (x, h * 0.04)], (250, 236, 200), width=w * 0.08)
    pic.rect(cx - w * 0.4, h * 0.02, cx + w * 0.4, h * 0.1, fill=light(colour, 0.2), r=3, alpha=200)


def comb(pic, e, colour, n):
    w, h = pic.w, pic.h
    angle = -18 if h > w * 0.5 else 0
    cy = h * 0.5
    spine = [(w * 0.06, cy - h * 0.28), (w * 0.94, cy - h * 0.28), (w * 0.94, cy - h * 0.02), (w * 0.06,
            cy - h * 0.02)]
    teeth = []
    count = int(w / 9)
    for k in range(count):
        x = w * 0.09 + k * (w * 0.82) / (count - 1)
        teeth.append([(x - 2, cy - h * 0.04), (x + 2, cy - h * 0.04), (x + 1.5, cy + h * 0.36), (x - 1.5,
                cy + h * 0.36)])
    col = colour
    for t in teeth:
        pic.poly(rotate(t, w / 2, h / 2, angle), fill=dark(col, 0.1))
    pic.poly(rotate(spine, w / 2, h / 2, angle), fill=dark(col, 0.3))
    pic.poly(rotate([(x, y + (1.5 if y > cy - h * 0.2 else 1.5)) for x, y in spine], w / 2, h / 2, angle),
             fill=col)
    pic.line(rotate([(w * 0.12, cy - h * 0.2), (w * 0.88, cy - h * 0.2)], w / 2, h / 2, angle), light(col,
            0.5), width=2)


def scissors(pic, e, colour, n):
    w, h = pic.w, pic.h
    blade = CHROME
    b1 = [(w * 0.45, h * 0.5), (w * 0.97, h * 0.12), (w * 0.99, h * 0.16), (w * 0.52, h * 0.58)]
    b2 = [(w * 0.45, h * 0.5), (w * 0.97, h * 0.88), (w * 0.99, h * 0.84), (w * 0.52, h * 0.42)]
    for b in (b1, b2):
        pic.poly(b, fill=blade[0])
        pic.line(b + [b[0]], blade[2], width=2)
    for y in (0.28, 0.72):
        pic.ellipse(w * 0.2, h * y, w * 0.17, h * 0.23, outline=dark(colour, 0.3), width=w * 0.08)
        pic.ellipse(w * 0.2, h * y, w * 0.17, h * 0.23, outline=colour, width=w * 0.06)
        pic.line([(w * 0.32, h * y), (w * 0.48, h * 0.5)], colour, width=w * 0.06)
    pic.circle(w * 0.47, h * 0.5, w * 0.035, fill=blade[2])


def razor(pic, e, colour, n):
    w, h = pic.w, pic.h
    rounded_body(pic, w * 0.26, h * 0.22, w * 0.97, h * 0.8, colour, r=h * 0.28)
    pic.rect(w * 0.05, h * 0.12, w * 0.3, h * 0.9, fill=CHROME[2], r=h * 0.1)
    pic.rect(w * 0.07, h * 0.16, w * 0.28, h * 0.86, fill=CHROME[0], r=h * 0.08)
    for k in range(8):
        y = h * (0.2 + k * 0.085)
        pic.line([(w * 0.03, y), (w * 0.1, y)], CHROME[2], width=2)
    pic.circle(w * 0.62, h * 0.5, h * 0.12, fill=light(colour, 0.6), outline=dark(colour, 0.3), width=2)


def dryer(pic, e, colour, n):
    w, h = pic.w, pic.h
    cord = bezier((w * 0.7, h * 0.94), (w * 0.3, h * 1.04), (w * 0.02, h * 0.9), (w * 0.2, h * 0.64), 20)
    pic.line(cord, dark(colour, 0.45), width=8)
    pic.line(cord, dark(colour, 0.2), width=5)
    cord2 = bezier((w * 0.76, h * 0.94), (w * 0.9, h * 1.0), (w * 0.98, h * 0.8), (w * 0.95, h * 0.66), 16)
    pic.line(cord2, dark(colour, 0.45), width=8)
    pic.line(cord2, dark(colour, 0.2), width=5)
    handle = [(w * 0.58, h * 0.5), (w * 0.66, h * 0.96), (w * 0.82, h * 0.96), (w * 0.8, h * 0.5)]
    outlined_poly(pic, handle, dark(colour, 0.1))
    rounded_body(pic, w * 0.22, h * 0.12, w * 0.96, h * 0.56, colour, r=h * 0.2, gloss=False)
    pic.rect(w * 0.04, h * 0.18, w * 0.26, h * 0.5, fill=dark(colour, 0.3), r=6)
    pic.rect(w * 0.06, h * 0.2, w * 0.24, h * 0.48, fill=dark(colour, 0.12), r=5)
    pic.circle(w * 0.86, h * 0.34, h * 0.16, fill=light(colour, 0.5), outline=dark(colour, 0.3), width=2)
    for a in range(0, 360, 60):
        pic.line([(w * 0.86, h * 0.34), (w * 0.86 + h * 0.12 * math.cos(math.radians(a)),
                                         h * 0.34 + h * 0.12 * math.sin(math.radians(a)))], dark(colour,
                                                 0.3), width=2)
    shine(pic, w * 0.5, h * 0.2, w * 0.18, h * 0.04, 130)
    pic.rect(w * 0.64, h * 0.62, w * 0.76, h * 0.7, fill=(255, 255, 255), r=2)


def curling_iron(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(w * 0.04, h * 0.36, w * 0.62, h * 0.64, fill=CHROME[2], r=h * 0.14)
    pic.rect(w * 0.05, h * 0.38, w * 0.61, h * 0.62, fill=CHROME[0], r=h * 0.12)
    pic.rect(w * 0.12, h * 0.22, w * 0.56, h * 0.36, fill=CHROME[1], r=4)
    rounded_body(pic, w * 0.6, h * 0.26, w * 0.97, h * 0.74, colour, r=h * 0.2)
    for k in range(4):
        x = w * (0.12 + k * 0.12)
        pic.line([(x, h * 0.38), (x + w * 0.06, h * 0.62)], (214, 150, 180), width=2)
    pic.circle(w * 0.9, h * 0.5, h * 0.07, fill=(120, 240, 140))


def flat_iron(pic, e, colour, n):
    w, h = pic.w, pic.h
    for y0, y1 in ((0.14, 0.46), (0.54, 0.86)):
        rounded_body(pic, w * 0.3, h * y0, w * 0.97, h * y1, colour, r=h * 0.12, gloss=False)
        pic.rect(w * 0.04, h * y0 + 2, w * 0.36, h * y1 - 2, fill=CHROME[2], r=h * 0.06)
        pic.rect(w * 0.05, h * y0 + 4, w * 0.35, h * y1 - 4, fill=CHROME[0], r=h * 0.05)
    pic.circle(w * 0.9, h * 0.3, h * 0.06, fill=(255, 120, 90))
    pic.line([(w * 0.97, h * 0.5), (w * 0.99, h * 0.5)], (60, 60, 70), width=4)


def extractor(pic, e, colour, n):
    """A pimple remover: a steel rod with a loop at its tip, 100 left and 25 above the centre."""
    w, h = pic.w, pic.h
    tip = (max(6, w / 2 - 100), max(6, h / 2 - 25))
    pic.line([(tip[0] + 6, tip[1] + 3), (w * 0.55, h * 0.52), (w * 0.96, h * 0.66)], CHROME[2], width=7)
    pic.line([(tip[0] + 6, tip[1] + 3), (w * 0.55, h * 0.52), (w * 0.96, h * 0.66)], CHROME[0], width=4)
    pic.line([(w * 0.55, h * 0.52), (w * 0.95, h * 0.66)], dark(colour, 0.3), width=16)
    pic.line([(w * 0.56, h * 0.52), (w * 0.94, h * 0.66)], colour, width=12)
    for k in range(5):
        x = w * (0.62 + k * 0.06)
        pic.line([(x, h * 0.47), (x - 2, h * 0.68)], dark(colour, 0.15), width=2)
    pic.circle(tip[0], tip[1], 6, outline=CHROME[2], width=3)


def tweezers(pic, e, colour, n, pinch=False):
    w, h = pic.w, pic.h
    tip = (max(6, w / 2 - 100), max(6, h / 2 - 25))
    hinge_top, hinge_bottom = (w * 0.96, h * 0.42), (w * 0.96, h * 0.62)
    spread = 2 if pinch else 9
    arm1 = [hinge_top, (w * 0.5, h * 0.3 - spread), (tip[0] + 2, tip[1] - 1)]
    arm2 = [hinge_bottom, (w * 0.5, h * 0.46 + spread), (tip[0] + 3, tip[1] + 2)]
    for arm in (arm1, arm2):
        pic.line(arm, CHROME[2], width=8)
        pic.line(arm, CHROME[0], width=5)
    for arm in (arm1, arm2):
        grip = [(arm[0][0] * 0.8 + arm[1][0] * 0.2, arm[0][1] * 0.8 + arm[1][1] * 0.2), arm[1]]
        pic.line(grip, colour, width=7)
    pic.rect(w * 0.92, h * 0.38, w * 0.99, h * 0.66, fill=CHROME[1], r=4)
    pic.circle(tip[0] + 2, tip[1], 2.5, fill=CHROME[2])


def tweezers_pinched(pic, e, colour, n):
    tweezers(pic, e, colour, n, pinch=True)


def pad(pic, colour):
    """The mat a thin tool lies on on the strip: it fills the picture, so a finger that lands
    beside the tool's thin lines still lands on something drawn, and gets the tool."""
    w, h = pic.w, pic.h
    r = min(w, h) * 0.22
    pic.rect(2, 2, w - 2, h - 2, fill=light(colour, 0.55), r=r, alpha=235)
    pic.rect(5, 5, w - 5, h - 5, fill=light(colour, 0.78), r=r * 0.85, alpha=235)
    pic.rect(w * 0.1, 6, w * 0.9, h * 0.22, fill=WHITE, alpha=70, r=r * 0.5)


def grip_region(e, w, h):
    """The part of the picture a tool keeps to (grip=X0,Y0,X1,Y1 in picture pixels): where the
    game grips it through a zone of its own, so every part of it that is drawn grips."""
    if "grip" not in e.attrs:
        return 0.0, 0.0, float(w), float(h)
    x0, y0, x1, y1 = (float(v) for v in e.attrs["grip"].split(","))
    return x0, y0, x1, y1


def shower(pic, e, colour, n):
    """A hand shower standing on its handle, the head on top spraying down to the left."""
    held = "held" in e.attrs.get("label", "")
    x0, y0, x1, y1 = grip_region(e, pic.w, pic.h)
    w, h = x1 - x0, y1 - y0
    head_r = min(w * 0.5, h * 0.3)
    head = (x0 + w * 0.5, y0 + head_r + 1)
    neck = (head[0] + head_r * 0.25, head[1] + head_r * 0.8)
    foot = (x0 + w * 0.62, y1 - w * 0.12)
    grip_w = max(8.0, w * 0.34)
    pic.line([neck, foot], CHROME[2], width=grip_w + 4)
    pic.line([neck, foot], CHROME[0], width=grip_w)
    pic.line([((neck[0] + foot[0]) / 2, (neck[1] + foot[1]) / 2), foot], colour, width=grip_w - 2)
    pic.circle(head[0], head[1], head_r, fill=CHROME[2])
    pic.circle(head[0], head[1], head_r - 2.5, fill=CHROME[0])
    pic.circle(head[0] - head_r * 0.08, head[1] + head_r * 0.08, head_r * 0.68, fill=(206, 222, 236))
    for k in range(-1, 2):
        for j in range(-1, 2):
            pic.circle(head[0] - head_r * 0.08 + k * head_r * 0.3, head[1] + head_r * 0.08 + j * head_r * 0.3,
                       max(1.2, head_r * 0.07), fill=CHROME[2])
    if held:
        for k in range(5):
            sx, sy = head[0] - head_r * 0.5 + k * head_r * 0.2, head[1] + head_r * 0.7
            pic.line([(sx, sy), (max(1.0, sx - head_r * 0.9), min(pic.h - 1.0, sy + h * 0.5))], (120, 190, 240),
                     width=2, alpha=200)


def steamer(pic, e, colour, n):
    """A face steamer: a wide base, the tank, and a nozzle whose cloud of steam fills the top."""
    w, h = pic.w, pic.h
    pic.ellipse(w * 0.5, h * 0.88, w * 0.47, h * 0.11, fill=(170, 180, 196))
    rounded_body(pic, w * 0.14, h * 0.46, w * 0.86, h * 0.9, (250, 250, 252), r=w * 0.12, edge=(150, 160, 176))
    pic.rect(w * 0.24, h * 0.58, w * 0.76, h * 0.72, fill=(120, 200, 230), r=4)
    pic.line([(w * 0.5, h * 0.48), (w * 0.5, h * 0.34)], (150, 160, 176), width=12)
    pic.line([(w * 0.5, h * 0.48), (w * 0.5, h * 0.34)], (250, 250, 252), width=8)
    pic.ellipse(w * 0.5, h * 0.32, w * 0.2, h * 0.07, fill=(120, 200, 230), outline=(90, 160, 200), width=2)
    # The steam: opaque puffs, from one top corner to the other.
    for x, y, r in ((0.14, 0.2, 0.12), (0.32, 0.12, 0.12), (0.5, 0.1, 0.12), (0.68, 0.12, 0.12),
                    (0.86, 0.2, 0.12), (0.24, 0.28, 0.09), (0.76, 0.28, 0.09)):
        pic.circle(w * x, h * y, w * r, fill=(236, 244, 250), outline=(196, 214, 230), width=2)
    pic.circle(w * 0.7, h * 0.8, w * 0.04, fill=(120, 230, 140))


def towel_folded(pic, e, colour, n):
    w, h = pic.w, pic.h
    held = "held" in e.attrs.get("label", "")
    base = rgb(colour)
    stripe = (255, 170, 196) if sum(base) > 600 else light(base, 0.5)
    if held:
        pts = smooth([(w * 0.08, h * 0.2), (w * 0.5, h * 0.08), (w * 0.92, h * 0.22), (w * 0.86, h * 0.6),
                      (w * 0.96, h * 0.92), (w * 0.5, h * 0.8), (w * 0.06, h * 0.92), (w * 0.14,
                              h * 0.55)], n=6)
        pic.poly(pts, fill=dark(base, 0.2))
        pic.poly([(x * 0.97 + w * 0.015, y * 0.97 + h * 0.015) for x, y in pts], fill=base)
        pic.line(bezier((w * 0.14, h * 0.7), (w * 0.4, h * 0.62), (w * 0.6, h * 0.62), (w * 0.88, h * 0.72),
                        12),
                 stripe, width=h * 0.08)
        for k in range(3):
            pic.line(bezier((w * (0.25 + k * 0.2), h * 0.15), (w * (0.3 + k * 0.2), h * 0.4),
                            (w * (0.22 + k * 0.2), h * 0.6),
                            (w * (0.28 + k * 0.2), h * 0.78), 8), dark(base, 0.1), width=2)
        return
    for k, (y0, y1) in enumerate(((0.5, 0.95), (0.12, 0.52))):
        pic.rect(w * 0.06, h * y0, w * 0.94, h * y1, fill=dark(base, 0.2), r=h * 0.14)
        pic.rect(w * 0.08, h * y0 + 2, w * 0.92, h * y1 - 2, fill=light(base, 0.2 if k else 0.0), r=h * 0.12)
        pic.rect(w * 0.08, h * (y0 + (y1 - y0) * 0.55), w * 0.92, h * (y0 + (y1 - y0) * 0.75), fill=stripe)


def plate(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.ellipse(w * 0.5, h * 0.55, w * 0.48, h * 0.42, fill=(190, 196, 206))
    pic.ellipse(w * 0.5, h * 0.52, w * 0.46, h * 0.4, fill=(252, 252, 252))
    pic.ellipse(w * 0.5, h * 0.52, w * 0.34, h * 0.27, fill=(238, 242, 246), outline=(214, 220, 228), width=2)
    pic.line(ellipse_points(w * 0.5, h * 0.52, w * 0.41, h * 0.34, 200, 250, 8), (255, 255, 255), width=3)


def lemon(pic, e, colour, n):
    w, h = pic.w, pic.h
    cx, cy, rx, ry = w / 2, h / 2, w * 0.47, h * 0.45
    pic.ellipse(cx, cy, rx, ry, fill=(226, 176, 20))
    pic.ellipse(cx, cy, rx * 0.9, ry * 0.88, fill=(255, 250, 220))
    pic.ellipse(cx, cy, rx * 0.8, ry * 0.77, fill=(252, 224, 80))
    for k in range(8):
        a = math.radians(k * 45)
        pic.line([(cx, cy), (cx + rx * 0.8 * math.cos(a), cy + ry * 0.77 * math.sin(a))], (255, 248, 200),
                 width=max(1.5, w * 0.025))
    pic.ellipse(cx, cy, rx * 0.1, ry * 0.1, fill=(255, 248, 210))
    shine(pic, cx - rx * 0.4, cy - ry * 0.4, rx * 0.12, ry * 0.08, 150)


def ice_cube(pic, e, colour, n, x=None, y=None, s=None):
    w, h = pic.w, pic.h
    x = w / 2 if x is None else x
    y = h / 2 if y is None else y
    s = min(w, h) * 0.42 if s is None else s
    front = [(x - s, y - s * 0.6), (x + s * 0.7, y - s * 0.6), (x + s * 0.7, y + s), (x - s, y + s)]
    topf = [(x - s, y - s * 0.6), (x - s * 0.6, y - s), (x + s, y - s), (x + s * 0.7, y - s * 0.6)]
    side = [(x + s * 0.7, y - s * 0.6), (x + s, y - s), (x + s, y + s * 0.6), (x + s * 0.7, y + s)]
    pic.poly(front, fill=(200, 236, 255), alpha=235)
    pic.poly(topf, fill=(236, 250, 255), alpha=240)
    pic.poly(side, fill=(160, 210, 240), alpha=235)
    pic.line(front + [front[0]], (120, 180, 220), width=max(1, s * 0.06))
    pic.line([(x - s * 0.7, y - s * 0.3), (x - s * 0.7, y + s * 0.3)], WHITE, width=max(1, s * 0.1))


def ice_pack(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.ellipse(w * 0.5, h * 0.8, w * 0.46, h * 0.16, fill=(150, 190, 220), alpha=120)
    for x, y, s in ((0.3, 0.62, 0.2), (0.66, 0.62, 0.2), (0.48, 0.36, 0.2)):
        ice_cube(pic, e, colour, n, w * x, h * y, min(w, h) * s + 6)


def ice_target(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(3, 3, w - 3, h - 3, fill=(170, 214, 245), alpha=110, r=8)
    for k in range(12):
        t0, t1 = k / 12, (k + 0.5) / 12
        per = 4 * (w - 8)

        def at(t):
            d = t * per
            side = w - 8
            if d < side:
                return (4 + d, 4)
            if d < 2 * side:
                return (w - 4, 4 + d - side)
            if d < 3 * side:
                return (w - 4 - (d - 2 * side), h - 4)
            return (4, h - 4 - (d - 3 * side))
        pic.line([at(t0), at(t1)], (80, 150, 210), width=3)


def bowl(pic, e, colour, n, flower=False, hot=False):
    w, h = pic.w, pic.h
    c = rgb(colour)
    pic.ellipse(w * 0.5, h * 0.9, w * 0.34, h * 0.08, fill=dark(c, 0.45), alpha=120)
    body = bezier((w * 0.04, h * 0.42), (w * 0.08, h * 1.02), (w * 0.92, h * 1.02), (w * 0.96, h * 0.42), 20)
    pic.poly(body, fill=dark(c, 0.3))
    pic.gradient(lambda p: p.poly([(x * 0.97 + w * 0.015, y - 2) for x, y in body]), light(c, 0.15), dark(c,
            0.1))
    pic.ellipse(w * 0.5, h * 0.42, w * 0.46, h * 0.13, fill=dark(c, 0.35))
    inner = (120, 190, 230) if hot else (110, 70, 50)
    pic.ellipse(w * 0.5, h * 0.43, w * 0.42, h * 0.1, fill=inner)
    if hot:
        for k in range(3):
            x = w * (0.32 + k * 0.18)
            pic.line(bezier((x, h * 0.36), (x - 8, h * 0.26), (x + 8, h * 0.16), (x, h * 0.04), 10), WHITE,
                     width=4,
                     alpha=220)
    if flower:
        flower_at(pic, w * 0.5, h * 0.3, min(w, h) * 0.26, (253, 121, 168))
        pic.poly(rotated_ellipse(w * 0.28, h * 0.36, w * 0.1, h * 0.05, -20), fill=(80, 180, 100))


def flower_at(pic, x, y, r, colour, petals=5):
    for k in range(petals):
        a = math.radians(k * 360 / petals - 90)
        pic.circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.45, fill=dark(colour, 0.2))
    for k in range(petals):
        a = math.radians(k * 360 / petals - 90)
        pic.circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.4, fill=colour)
    pic.circle(x, y, r * 0.3, fill=(255, 220, 90))


def flower(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.poly(rotated_ellipse(w * 0.72, h * 0.8, w * 0.2, h * 0.08, -30), fill=(80, 180, 100))
    flower_at(pic, w / 2, h * 0.45, min(w, h) * 0.44, rgb(colour))


def flowers(pic, e, colour, n):
    """A garland of flowers laid across the back."""
    w, h = pic.w, pic.h
    rnd = random.Random(5)
    cols = [(253, 121, 168), (255, 190, 90), (250, 250, 250), (190, 130, 240), (255, 120, 120)]
    for k in range(10):
        x, y = rnd.uniform(w * 0.1, w * 0.9), rnd.uniform(h * 0.2, h * 0.85)
        pic.poly(rotated_ellipse(x, y, w * 0.07, h * 0.04, rnd.uniform(0, 180)), fill=(80, 170, 100))
    spots = [(0.2, 0.4), (0.42, 0.3), (0.64, 0.36), (0.82, 0.5), (0.3, 0.7), (0.56, 0.66), (0.74, 0.78),
             (0.14, 0.72)]
    for k, (x, y) in enumerate(spots):
        flower_at(pic, w * x, h * y, min(w, h) * (0.2 if k % 3 else 0.26), cols[k % len(cols)])


def hairpin(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(w * 0.06, h * 0.42, w * 0.96, h * 0.58, fill=CHROME[2], r=h * 0.08)
    pic.rect(w * 0.08, h * 0.45, w * 0.94, h * 0.55, fill=CHROME[0], r=h * 0.05)
    pic.line([(w * 0.12, h * 0.64), (w * 0.9, h * 0.62)], CHROME[1], width=3)
    flower_at(pic, w * 0.34, h * 0.45, h * 0.4, rgb(colour))
    pic.circle(w * 0.62, h * 0.46, h * 0.1, fill=(255, 255, 255))


def water(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.ellipse(w / 2, h / 2, w * 0.49, h * 0.46, fill=(90, 160, 220), alpha=200)
    pic.gradient(lambda p: p.ellipse(w / 2, h / 2, w * 0.46, h * 0.42), (170, 220, 250), (80, 150, 215),
                 alpha=220)
    for k in range(5):
        pic.line(ellipse_points(w * (0.3 + k * 0.1), h * (0.4 + (k % 2) * 0.15), w * 0.08, h * 0.06, 200,
                                340, 10),
                 WHITE, width=3, alpha=160)


def water_drop(pic, e, colour, n):
    """Frames of a drop trembling: it stretches and its highlight moves."""
    w, h = pic.w, pic.h
    phase = (n - 1) / 30 * 2 * math.pi
    stretch = 1 + 0.06 * math.sin(phase)
    r = w * 0.36
    cy = h - r * 1.1
    pts = [(w / 2, cy - r * 1.9 * stretch)] + ellipse_points(w / 2, cy, r, r / stretch, -30, 210, 20)
    pic.poly(pts, fill=(70, 150, 220), alpha=200)
    pic.poly([(w / 2, cy - r * 1.5 * stretch)] + ellipse_points(w / 2, cy, r * 0.8, r * 0.8 / stretch, -30,
            210, 18),
             fill=(150, 210, 250), alpha=200)
    shine(pic, w / 2 - r * 0.3 + math.cos(phase) * r * 0.1, cy - r * 0.2, r * 0.2, r * 0.3, 230)


def aim_mark(pic, e, colour, n):
    """Where to hold the perfume: a dashed ring round a sparkle, in the perfume's colour."""
    w, h = pic.w, pic.h
    c = rgb(colour)
    cx, cy, rx, ry = w / 2, h / 2, w * 0.42, h * 0.4
    for k in range(16):
        a0 = 360 * k / 16
        arc = ellipse_points(cx, cy, rx, ry, a0, a0 + 13, 6)
        pic.line(arc, WHITE, width=7)
        pic.line(arc, c, width=4)
    sparkle(pic, cx, cy, rx * 0.45, c)
    pic.circle(cx, cy, rx * 0.12, fill=WHITE)


def shadow(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.soft(lambda p: p.ellipse(w / 2, h * 0.55, w * 0.36, h * 0.38), (0, 0, 0), blur=min(w, h) * 0.1,
             alpha=170)


def pimple(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.radial(w / 2, h / 2, w * 0.48, h * 0.48, (226, 74, 64), (236, 120, 110), alpha_in=255, alpha_out=0)
    pic.circle(w / 2, h / 2, w * 0.26, fill=(214, 60, 52))
    pic.circle(w / 2, h * 0.46, w * 0.13, fill=(255, 240, 200))
    pic.circle(w * 0.44, h * 0.42, w * 0.05, fill=WHITE)


def stray_hair(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.line(bezier((w * 0.45, h * 0.98), (w * 0.3, h * 0.6), (w * 0.75, h * 0.4), (w * 0.55, h * 0.04), 12),
             rgb(colour), width=max(2, w * 0.22))


def root_dot(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.radial(w / 2, h / 2, w * 0.48, h * 0.48, (236, 236, 236), (200, 200, 200), alpha_in=255, alpha_out=0)
    pic.circle(w / 2, h / 2, w * 0.3, fill=(220, 220, 220))


def blanket(pic, e, colour, n):
    w, h = pic.w, pic.h
    c = rgb(colour)
    body = smooth([(w * 0.02, h * 0.3), (w * 0.3, h * 0.16), (w * 0.7, h * 0.18), (w * 0.98, h * 0.28),
                   (w * 0.99, h * 0.98), (w * 0.01, h * 0.98)], n=8)
    pic.poly(body, fill=dark(c, 0.25))
    pic.gradient(lambda p: p.poly([(x, y + 3) for x, y in body]), light(c, 0.2), c)
    # folded-over top edge and stripes
    pic.poly(smooth([(w * 0.02, h * 0.3), (w * 0.3, h * 0.16), (w * 0.7, h * 0.18), (w * 0.98, h * 0.28),
                     (w * 0.98, h * 0.44), (w * 0.7, h * 0.36), (w * 0.3, h * 0.34), (w * 0.02,
                             h * 0.46)], n=6),
             fill=light(c, 0.45))
    for k in range(5):
        y = h * (0.56 + k * 0.09)
        pic.line([(w * 0.02, y + 6), (w * 0.5, y), (w * 0.98, y + 6)], light(c, 0.4), width=4)
    for k in range(12):
        pic.circle(w * (0.06 + k * 0.08), h * 0.4, 6, fill=dark(c, 0.1))


# ---------------------------------------------------------------------------
# Jewellery, clothes and thumbnails as things on their own


def dress_on_hanger(pic, e, colour, n):
    w, h = pic.w, pic.h
    c = rgb(colour)
    pic.line(bezier((w * 0.5, h * 0.14), (w * 0.5, h * 0.02), (w * 0.64, h * 0.02), (w * 0.62, h * 0.1), 10),
             CHROME[2], width=4)
    pic.line([(w * 0.2, h * 0.26), (w * 0.5, h * 0.13), (w * 0.8, h * 0.26)], (150, 100, 70), width=6)
    dress = smooth([(w * 0.34, h * 0.22), (w * 0.66, h * 0.22), (w * 0.64, h * 0.48), (w * 0.94, h * 0.95),
                    (w * 0.5, h * 0.98), (w * 0.06, h * 0.95), (w * 0.36, h * 0.48)], n=6)
    pic.poly(dress, fill=dark(c, 0.3))
    pic.gradient(lambda p: p.poly([(x * 0.97 + w * 0.015, y) for x, y in dress]), light(c, 0.2), dark(c, 0.1))
    pic.line([(w * 0.36, h * 0.48), (w * 0.64, h * 0.48)], light(c, 0.5), width=5)
    import art_people
    art_people.bow(pic, w * 0.5, h * 0.48, w * 0.1, light(c, 0.6), dark(c, 0.3))


def card(pic, accent):
    """A thumbnail's card, tinted and edged in its item's colour."""
    w, h = pic.w, pic.h
    pic.rect(2, 2, w - 2, h - 2, fill=accent, r=min(w, h) * 0.18)
    pic.gradient(lambda p: p.rect(6, 6, w - 6, h - 6, r=min(w, h) * 0.15), (255, 255, 255), light(accent,
            0.6))


def thumb(pic, e, colour, n, kind):
    """A strip thumbnail: a card with item n of its family on it."""
    import art_people as people
    palette = people.FAMILY_COLOURS.get(kind)
    item_colour = palette[(n - 1) % 5] if palette else rgb(colour)
    w, h = pic.w, pic.h
    card(pic, item_colour)
    pic.place((w / 2, h / 2))  # a y-up frame, origin at the bottom-left corner
    cx, cy = w / 2, h / 2
    if kind == "hair":
        f = people.Face(cx=cx, cy=cy + h * 0.04, rx=w * 0.2, top=w * 0.3, chin=w * 0.26,
                        eyes=((cx - w * 0.08, cy + h * 0.02), (cx + w * 0.08, cy + h * 0.02)), eye_w=w * 0.09,
                        eye_h=w * 0.06, nose=(cx, cy - h * 0.02), mouth=(cx, cy - h * 0.07, w * 0.1))
        g = people.GIRLS[1]
        style = people.HAIR_ITEM_STYLES[(n - 1) % 5]
        hg = people.Girl(skin=g.skin, hair=item_colour, style="long" if style == "bob" else style,
                         dress=(255, 255, 255), eyes=g.eyes, lips=g.lips)
        bottom = f.cy - f.chin * (0.8 if style == "bob" else 2.0)
        people.draw_back_hair(pic, f, hg, bottom)
        people.draw_face_shape(pic, f, g.skin)
        people.draw_features(pic, f, g, brows=False, cheeks=False)
        people.draw_front_hair(pic, f, hg)
    elif kind in ("iris", "shadow", "lashes"):
        ew, eh = w * 0.7, w * 0.34
        ex, ey = cx, cy
        if kind == "shadow":
            lid = smooth([(ex - ew * 0.6, ey), (ex - ew * 0.3, ey + eh * 1.3), (ex + ew * 0.3,
                    ey + eh * 1.35),
                          (ex + ew * 0.62, ey + eh * 0.1), (ex + ew * 0.3, ey + eh * 0.7), (ex - ew * 0.3,
                                  ey + eh * 0.7)], n=6)
            pic.poly(lid, fill=item_colour)
            # the pan of powder below the eye
            pic.circle(cx, h * 0.2, w * 0.2, fill=dark(item_colour, 0.3))
            pic.circle(cx, h * 0.2, w * 0.17, fill=item_colour)
            sparkle(pic, cx + w * 0.05, h * 0.23, w * 0.05)
        people.draw_eye_white(pic, ex, ey, ew, eh, (200, 170, 160))
        people.draw_iris(pic, ex, ey, ew, eh, item_colour if kind == "iris" else (110, 80, 60))
        style = (n - 1) % 5 + 1 if kind == "lashes" else 1
        people.draw_lash_line(pic, ex, ey, ew, eh, 1, colour=item_colour if kind == "lashes" else (40, 26,
                30),
                              style=style, weight=1.3 if kind == "lashes" else 1.0)
    elif kind == "lips":
        lipstick_at(pic, cx, h * 0.12, w * 0.36, h * 0.72, item_colour)
    elif kind == "blush":
        pic.circle(cx, cy, w * 0.38, fill=(200, 170, 150))
        pic.circle(cx, cy, w * 0.34, fill=(250, 236, 226))
        pic.circle(cx, cy, w * 0.27, fill=item_colour)
        sparkle(pic, cx + w * 0.1, cy + w * 0.1, w * 0.06)
    elif kind == "earring":
        for dx in (-w * 0.2, w * 0.2):
            people.earring(pic, cx + dx, cy + h * 0.22, w * 0.34, n, item_colour)
    elif kind == "necklace":
        people.necklace(pic, cx, cy + h * 0.2, w * 0.36, h * 0.22, n, item_colour, w * 0.05)
    elif kind == "crown":
        people.crown(pic, cx, cy - h * 0.2, w * 0.8, h * 0.4, n, item_colour)
    elif kind == "dress":
        people.dress_full(pic, n, item_colour, cx=cx, top=h * 0.86, hem=h * 0.1, wide=0.62)
    elif kind == "top":
        people.top_item(pic, n, item_colour, cx=cx, shoulder=h * 0.8, hem=h * 0.2)
    elif kind == "bottom":
        people.bottom_item(pic, n, item_colour, cx=cx, waist=h * 0.82, hem=h * 0.15)
    elif kind == "shoes":
        people.shoe(pic, cx - w * 0.05, cy + h * 0.12, w * 0.55, n, item_colour, -1)
        people.shoe(pic, cx + w * 0.08, cy - h * 0.16, w * 0.55, n, item_colour, 1)
    elif kind == "wand":
        people.wand(pic, n, item_colour, cx, h * 0.1, h * 0.92)
    elif kind == "wings":
        people.wings(pic, n, item_colour, cx, cy, w * 0.95, h * 0.75)
    pic.pixels()


def lipstick_at(pic, cx, bottom, w, h, colour):
    """A lipstick standing up, in a y-up frame: case below, coloured bullet on top."""
    case_top = bottom + h * 0.55
    pic.rect(cx - w / 2, bottom, cx + w / 2, case_top, fill=(120, 90, 50), r=w * 0.12)
    pic.gradient(lambda p: p.rect(cx - w / 2 + 2, bottom + 2, cx + w / 2 - 2, case_top - 2, r=w * 0.1),
                 (250, 214, 120), (190, 140, 60), p0=(cx - w / 2, bottom), p1=(cx + w / 2, bottom))
    pic.rect(cx - w * 0.38, case_top, cx + w * 0.38, case_top + h * 0.14, fill=(200, 200, 210), r=3)
    bullet = [(cx - w * 0.32, case_top + h * 0.14), (cx + w * 0.32, case_top + h * 0.14), (cx + w * 0.32,
            case_top + h * 0.32),
              (cx - w * 0.32, bottom + h)]
    pic.poly(bullet, fill=dark(colour, 0.3))
    pic.poly([(x * 0.92 + cx * 0.08, y - 1) for x, y in bullet], fill=colour)
    pic.rect(cx - w * 0.2, case_top + h * 0.16, cx - w * 0.1, case_top + h * 0.36, fill=(255, 255, 255),
             alpha=120)


def lipstick_tool(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.place((w / 2, h / 2))
    lipstick_at(pic, w / 2, h * 0.05, w * 0.4, h * 0.9, rgb(colour))
    pic.pixels()


def palette(pic, e, colour, n):
    w, h = pic.w, pic.h
    rounded_body(pic, w * 0.03, h * 0.06, w * 0.97, h * 0.94, (60, 50, 70), r=h * 0.16, gloss=False)
    base = rgb(colour)
    cols = [base, light(base, 0.4), dark(base, 0.25), (250, 150, 190), (120, 170, 240), (240, 200, 120)]
    for k, c in enumerate(cols):
        x = w * (0.2 + (k % 3) * 0.3)
        y = h * (0.32 + (k // 3) * 0.38)
        pic.circle(x, y, h * 0.15, fill=(30, 26, 36))
        pic.circle(x, y, h * 0.13, fill=c)
        shine(pic, x - h * 0.04, y - h * 0.04, h * 0.04, h * 0.03, 160)


def compact(pic, e, colour, n):
    w, h = pic.w, pic.h
    c = rgb(colour)
    pic.ellipse(w * 0.5, h * 0.64, w * 0.46, h * 0.34, fill=(190, 150, 110))
    pic.ellipse(w * 0.5, h * 0.62, w * 0.43, h * 0.31, fill=(250, 220, 170))
    pic.ellipse(w * 0.5, h * 0.62, w * 0.33, h * 0.23, fill=c)
    sparkle(pic, w * 0.62, h * 0.55, h * 0.08)
    pic.ellipse(w * 0.5, h * 0.2, w * 0.36, h * 0.18, fill=(190, 150, 110))
    pic.ellipse(w * 0.5, h * 0.2, w * 0.3, h * 0.14, fill=(214, 236, 250))
    shine(pic, w * 0.42, h * 0.16, w * 0.08, h * 0.04, 200)


def earrings_tool(pic, e, colour, n):
    import art_people as people
    w, h = pic.w, pic.h
    pic.place((w / 2, h / 2))
    pic.line([(w * 0.1, h * 0.85), (w * 0.9, h * 0.85)], (150, 110, 80), width=6)
    for k, dx in enumerate((-w * 0.22, w * 0.22)):
        people.earring(pic, w / 2 + dx, h * 0.84, h * 0.62, 2 if k == 0 else 3,
                       rgb(colour) if k == 0 else (255, 110, 170))
    pic.pixels()


def necklace_tool(pic, e, colour, n):
    import art_people as people
    w, h = pic.w, pic.h
    pic.place((w / 2, h / 2))
    people.necklace(pic, w / 2, h * 0.92, w * 0.4, h * 0.55, 2, rgb(colour), h * 0.05)
    pic.pixels()


def crown_tool(pic, e, colour, n):
    import art_people as people
    w, h = pic.w, pic.h
    pic.place((w / 2, h / 2))
    people.crown(pic, w / 2, h * 0.12, w * 0.86, h * 0.76, 1, rgb(colour))
    pic.pixels()


def worn_item(kind):
    def draw(pic, e, colour, n):
        import art_people as people
        pic.place(e.at, e.scale)
        people.draw_item(pic, e.family, kind, n)
        pic.pixels()
    return draw


def thumb_of(kind):
    def draw(pic, e, colour, n):
        thumb(pic, e, colour, n, kind)
    return draw


# ---------------------------------------------------------------------------
# Buttons and icons


def round_button(pic, colour, r_frac=0.46):
    w, h = pic.w, pic.h
    c = rgb(colour)
    cx, cy, r = w / 2, h / 2, min(w, h) * r_frac
    pic.soft(lambda p: p.circle(cx, cy + r * 0.08, r), (0, 0, 0), blur=r * 0.08, alpha=90)
    pic.circle(cx, cy, r, fill=dark(c, 0.3))
    pic.gradient(lambda p: p.circle(cx, cy - r * 0.02, r * 0.92), light(c, 0.3), c)
    pic.ellipse(cx, cy - r * 0.45, r * 0.6, r * 0.3, fill=WHITE, alpha=70)
    return cx, cy, r


def gear(pic, e, colour, n):
    cx, cy, r = round_button(pic, colour)
    for k in range(8):
        tooth = [(cx - r * 0.11, cy - r * 0.64), (cx + r * 0.11, cy - r * 0.64), (cx + r * 0.14,
                cy - r * 0.4),
                 (cx - r * 0.14, cy - r * 0.4)]
        pic.poly(rotate(tooth, cx, cy, k * 45), fill=WHITE)
    pic.circle(cx, cy, r * 0.45, fill=WHITE)
    pic.circle(cx, cy, r * 0.18, fill=dark(rgb(colour), 0.05))


def menu_icon(pic, e, colour, n):
    cx, cy, r = round_button(pic, colour)
    s = r * 0.26
    for dx in (-1, 1):
        for dy in (-1, 1):
            pic.rect(cx + dx * s * 1.1 - s * 0.9, cy + dy * s * 1.1 - s * 0.9, cx + dx * s * 1.1 + s * 0.9,
                     cy + dy * s * 1.1 + s * 0.9, fill=WHITE, r=s * 0.3)


def speaker(pic, e, colour, n, on=True):
    w, h = pic.w, pic.h
    if w < h * 0.8:  # the tall title-screen switch: a pill
        c = rgb(colour)
        pic.rect(2, 2, w - 2, h - 2, fill=dark(c, 0.3), r=w * 0.45)
        pic.gradient(lambda p: p.rect(5, 5, w - 5, h - 5, r=w * 0.42), light(c, 0.3), c)
        cx, cy, r = w / 2, h / 2, w * 0.46
    else:
        cx, cy, r = round_button(pic, colour)
    s = r * 0.34
    body = [(cx - s * 1.3, cy - s * 0.5), (cx - s * 0.6, cy - s * 0.5), (cx + s * 0.2, cy - s * 1.2),
            (cx + s * 0.2, cy + s * 1.2), (cx - s * 0.6, cy + s * 0.5), (cx - s * 1.3, cy + s * 0.5)]
    pic.poly(body, fill=WHITE)
    if on:
        for k in (1, 2):
            pic.line(ellipse_points(cx + s * 0.3, cy, s * 0.5 * k, s * 0.6 * k, -45, 45, 10), WHITE,
                     width=s * 0.28)
    else:
        pic.line([(cx + s * 0.5, cy - s * 0.6), (cx + s * 1.4, cy + s * 0.6)], (255, 90, 90), width=s * 0.35)
        pic.line([(cx + s * 0.5, cy + s * 0.6), (cx + s * 1.4, cy - s * 0.6)], (255, 90, 90), width=s * 0.35)


def speaker_on(pic, e, colour, n):
    speaker(pic, e, colour, n, on=True)


def speaker_off(pic, e, colour, n):
    speaker(pic, e, colour, n, on=False)


def back_button(pic, e, colour, n):
    cx, cy, r = round_button(pic, colour)
    s = r * 0.42
    pic.poly([(cx - s * 1.1, cy), (cx, cy - s), (cx, cy - s * 0.4), (cx + s, cy - s * 0.4), (cx + s,
            cy + s * 0.4),
              (cx, cy + s * 0.4), (cx, cy + s)], fill=WHITE)


def cancel_button(pic, e, colour, n):
    w, h = pic.w, pic.h
    c = rgb(colour)
    pic.rect(2, 4, w - 2, h - 2, fill=dark(c, 0.35), r=h * 0.45)
    pic.gradient(lambda p: p.rect(4, 4, w - 4, h - 6, r=h * 0.42), light(c, 0.3), c)
    s = h * 0.2
    for d in (1, -1):
        pic.line([(w / 2 - s, h / 2 - s * d), (w / 2 + s, h / 2 + s * d)], WHITE, width=h * 0.12)


def play_button(pic, e, colour, n):
    w, h = pic.w, pic.h
    c = (255, 96, 150)
    pic.soft(lambda p: p.rect(8, 14, w - 8, h - 4, r=h * 0.45), (0, 0, 40), blur=6, alpha=120)
    pic.rect(6, 6, w - 6, h - 10, fill=(190, 40, 100), r=h * 0.42)
    pic.gradient(lambda p: p.rect(10, 8, w - 10, h - 14, r=h * 0.4), (255, 150, 190), c)
    pic.rect(w * 0.14, 12, w * 0.86, h * 0.36, fill=WHITE, alpha=70, r=h * 0.2)
    cx = w * 0.27
    pic.circle(cx, h * 0.46, h * 0.26, fill=WHITE)
    pic.poly([(cx - h * 0.08, h * 0.33), (cx + h * 0.14, h * 0.46), (cx - h * 0.08, h * 0.59)], fill=c)
    pic.text(w * 0.62, h * 0.46, "PLAY", h * 0.36, WHITE, stroke=(190, 40, 100), stroke_width=2)


def logo(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.soft(lambda p: p.rect(14, 20, w - 14, h - 8, r=h * 0.4), (80, 0, 40), blur=10, alpha=110)
    pic.rect(10, 10, w - 10, h - 16, fill=(200, 40, 110), r=h * 0.4)
    pic.gradient(lambda p: p.rect(16, 14, w - 16, h - 22, r=h * 0.37), (255, 150, 200), (240, 70, 140))
    pic.rect(w * 0.1, 20, w * 0.9, h * 0.36, fill=WHITE, alpha=60, r=h * 0.15)
    pic.text(w / 2, h * 0.36, "Twinkla", h * 0.3, (255, 250, 200), stroke=(170, 30, 100), stroke_width=5)
    pic.text(w / 2, h * 0.68, "MAKEOVER", h * 0.2, WHITE, stroke=(170, 30, 100), stroke_width=4)
    for x, y, r in ((0.1, 0.3, 16), (0.9, 0.28, 20), (0.84, 0.72, 12), (0.16, 0.74, 12), (0.5, 0.12, 10)):
        sparkle(pic, w * x, h * y, r, (255, 250, 200))


def shelf(pic, e, colour, n):
    """The tool strip's board. Its top `board_top=` rows stay clear: the game stretches the
    picture past the strip's top edge, and a board drawn there would invite swipes the strip
    never sees."""
    w, h = pic.w, pic.h
    y0 = float(e.attrs.get("board_top", 0))
    top, front = (252, 230, 240), (236, 170, 200)
    pic.rect(0, y0, w, h, fill=(200, 120, 160), r=(h - y0) * 0.18)
    pic.gradient(lambda p: p.rect(4, y0 + 4, w - 4, h - 4, r=(h - y0) * 0.16), top, front)
    pic.rect(12, y0 + 8, w - 12, y0 + (h - y0) * 0.2, fill=WHITE, alpha=90, r=(h - y0) * 0.08)
    for k in range(12):
        pic.circle(w * (0.04 + k * 0.0836), h * 0.88, 4, fill=(255, 255, 255), alpha=160)


def side_panel(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.rect(0, 0, w, h, fill=(220, 150, 190), r=w * 0.2, alpha=230)
    pic.gradient(lambda p: p.rect(5, 5, w - 5, h - 5, r=w * 0.18), (255, 246, 250), (250, 214, 232),
                 alpha=235)
    for k in range(6):
        sparkle(pic, w * (0.25 if k % 2 else 0.75), h * (0.08 + k * 0.17), w * 0.06, (255, 190, 220))


CATEGORY_KINDS = {1: "bottom", 2: "crown", 3: "dress", 4: "earring", 5: "hair", 6: "necklace", 7: "shoes",
                  8: "wand", 9: "top", 10: "wings"}


def category_button(pic, e, colour, n):
    """Dress-up category buttons, numbered as the game's bar numbers them."""
    import art_people as people
    w, h = pic.w, pic.h
    kind = CATEGORY_KINDS.get(n)
    accent = people.FAMILY_COLOURS[kind][0] if kind else (200, 170, 220)
    cx, cy, r = round_button(pic, light(accent, 0.55))
    pic.circle(cx, cy, r * 0.8, fill=WHITE, alpha=200)
    if not kind:
        sparkle(pic, cx, cy, r * 0.5, (255, 190, 80))
        return
    inner = Pic(int(w * 0.7), int(h * 0.7), ss=pic.ss)
    thumb_inner(inner, kind, 1)
    pic.img.alpha_composite(inner.img, (int(w * 0.15 * pic.ss), int(h * 0.15 * pic.ss)))


def thumb_inner(pic, kind, n):
    """Item n of a family drawn alone (no card), in the picture's y-up frame."""
    import art_people as people
    w, h = pic.w, pic.h
    colour = people.FAMILY_COLOURS[kind][(n - 1) % 5]
    pic.place((w / 2, h / 2))
    cx, cy = w / 2, h / 2
    if kind == "bottom":
        people.bottom_item(pic, 2, colour, cx=cx, waist=h * 0.85, hem=h * 0.15)
    elif kind == "crown":
        people.crown(pic, cx, cy - h * 0.22, w * 0.9, h * 0.5, 1, colour)
    elif kind == "dress":
        people.dress_full(pic, 1, colour, cx=cx, top=h * 0.9, hem=h * 0.08, wide=0.7)
    elif kind == "earring":
        for dx in (-w * 0.22, w * 0.22):
            people.earring(pic, cx + dx, h * 0.85, w * 0.42, 2, colour)
    elif kind == "hair":
        f = people.Face(cx=cx, cy=cy, rx=w * 0.24, top=w * 0.34, chin=w * 0.3,
                        eyes=((cx - w * 0.1, cy), (cx + w * 0.1, cy)), eye_w=w * 0.1, eye_h=w * 0.07,
                        nose=(cx, cy - h * 0.05), mouth=(cx, cy - h * 0.12, w * 0.12))
        g = people.GIRLS[1]
        hg = people.Girl(skin=g.skin, hair=colour, style="long", dress=(255, 255, 255), eyes=g.eyes,
                         lips=g.lips)
        people.draw_back_hair(pic, f, hg, f.cy - f.chin * 1.6)
        people.draw_face_shape(pic, f, g.skin)
        people.draw_features(pic, f, g, brows=False, cheeks=False)
        people.draw_front_hair(pic, f, hg)
    elif kind == "necklace":  # the gold chain with a heart reads better than white pearls
        people.necklace(pic, cx, h * 0.85, w * 0.38, h * 0.34, 2, people.NECKLACE_COLOURS[1], w * 0.06)
    elif kind == "shoes":
        people.shoe(pic, cx, cy, w * 0.7, 2, colour, 1)
    elif kind == "wand":
        people.wand(pic, 1, colour, cx, h * 0.05, h * 0.95)
    elif kind == "top":
        people.top_item(pic, 1, colour, cx=cx, shoulder=h * 0.85, hem=h * 0.15)
    elif kind == "wings":
        people.wings(pic, 1, colour, cx, cy, w * 0.98, h * 0.8)
    pic.pixels()


def activity_icon(scene):
    def draw(pic, e, colour, n):
        w, h = pic.w, pic.h
        c = rgb(colour)
        pic.soft(lambda p: p.rect(10, 16, w - 10, h - 4, r=h * 0.2), (60, 0, 40), blur=7, alpha=120)
        pic.rect(6, 6, w - 6, h - 12, fill=dark(c, 0.3), r=h * 0.2)
        pic.gradient(lambda p: p.rect(10, 9, w - 10, h - 16, r=h * 0.18), light(c, 0.45), c)
        pic.rect(w * 0.08, 14, w * 0.92, h * 0.3, fill=WHITE, alpha=60, r=h * 0.1)
        inner = Pic(int(w * 0.62), int(h * 0.6), ss=pic.ss)
        ACTIVITY_ART[scene](inner, c)
        pic.img.alpha_composite(inner.img, (int(w * 0.19 * pic.ss), int(h * 0.08 * pic.ss)))
        caption = e.attrs.get("label", "")
        caption = caption.split(" ", 1)[1] if caption[:1].isdigit() else caption
        pic.rect(w * 0.08, h * 0.7, w * 0.92, h * 0.9, fill=WHITE, alpha=235, r=h * 0.09)
        size = h * 0.1
        while size > 8 and pic.text_width(caption, size) > w * 0.8:
            size -= 1
        pic.text(w / 2, h * 0.8, caption, size, dark(c, 0.35))
    return draw


def _icon_face(pic, c, mask=None):
    import art_people as people
    w, h = pic.w, pic.h
    pic.place((w / 2, h / 2))
    f = people.Face(cx=w / 2, cy=h * 0.5, rx=w * 0.26, top=h * 0.38, chin=h * 0.34,
                    eyes=((w * 0.4, h * 0.5), (w * 0.6, h * 0.5)), eye_w=w * 0.12, eye_h=h * 0.1,
                    nose=(w * 0.5, h * 0.4), mouth=(w * 0.5, h * 0.3, w * 0.12))
    return people, f


def _art_makeover(pic, c):
    people, f = _icon_face(pic, c)
    g = people.GIRLS[1]
    people.draw_back_hair(pic, f, g, f.cy - f.chin * 1.2, wrapped=True)
    people.draw_face_shape(pic, f, g.skin)
    pic.clipped(pic.mask(lambda p: p.poly(people.face_points(f, grow=-2))),
                lambda p: p.rect(0, f.cy - f.chin * 0.2, pic.w, f.cy + f.top * 0.6, fill=(176, 124, 200)))
    people.draw_features(pic, f, g, brows=False, cheeks=False)
    pic.pixels()
    w, h = pic.w, pic.h
    pic.poly(smooth([(w * 0.2, h * 0.2), (w * 0.5, h * 0.05), (w * 0.8, h * 0.2), (w * 0.75, h * 0.3),
                     (w * 0.25, h * 0.3)], n=6), fill=(250, 246, 236))
    pic.poly(heart_points(w * 0.86, h * 0.78, w * 0.22, h * 0.22), fill=(160, 90, 200))


def _art_makeup(pic, c):
    w, h = pic.w, pic.h
    pic.place((w / 2, h / 2))
    lipstick_at(pic, w * 0.3, h * 0.05, w * 0.18, h * 0.85, (220, 30, 80))
    pic.pixels()
    sub = Pic(int(w * 0.6), int(h * 0.45), ss=pic.ss)
    palette(sub, None, (170, 90, 220), 1)
    pic.img.alpha_composite(sub.img, (int(w * 0.4 * pic.ss), int(h * 0.5 * pic.ss)))
    sub2 = Pic(int(w * 0.2), int(h * 0.5), ss=pic.ss)
    brush(sub2, None, (255, 110, 170), 1)
    pic.img.alpha_composite(sub2.img, (int(w * 0.6 * pic.ss), int(h * 0.02 * pic.ss)))


def _art_hairspa(pic, c):
    w, h = pic.w, pic.h
    sub = Pic(int(w * 0.42), int(h * 0.95), ss=pic.ss)
    bottle(sub, None, (0, 190, 190), 1, mark="bubbles")
    pic.img.alpha_composite(sub.img, (int(w * 0.1 * pic.ss), int(h * 0.04 * pic.ss)))
    for x, y, r in ((0.66, 0.3, 0.14), (0.84, 0.55, 0.1), (0.66, 0.72, 0.12), (0.86, 0.18, 0.07)):
        bubble_at(pic, w * x, h * y, h * r)


def _art_backspa(pic, c):
    w, h = pic.w, pic.h
    for k, (x, y, s) in enumerate(((0.5, 0.82, 0.36), (0.5, 0.62, 0.3), (0.5, 0.45, 0.24))):
        pic.ellipse(w * x, h * y, w * s, h * 0.1, fill=(110, 110, 130))
        pic.ellipse(w * x, h * y - 3, w * s * 0.95, h * 0.085, fill=(150, 150, 172))
    flower_at(pic, w * 0.5, h * 0.22, h * 0.2, (253, 121, 168))
    pic.poly(rotated_ellipse(w * 0.25, h * 0.3, w * 0.1, h * 0.05, 20), fill=(80, 180, 100))
    pic.poly(rotated_ellipse(w * 0.75, h * 0.3, w * 0.1, h * 0.05, -20), fill=(80, 180, 100))


def _art_salon(pic, c):
    w, h = pic.w, pic.h
    sub = Pic(int(w * 0.7), int(h * 0.55), ss=pic.ss)
    scissors(sub, None, (230, 60, 120), 1)
    pic.img.alpha_composite(sub.img, (int(w * 0.02 * pic.ss), int(h * 0.05 * pic.ss)))
    sub2 = Pic(int(w * 0.8), int(h * 0.32), ss=pic.ss)
    comb(sub2, None, (120, 90, 220), 1)
    pic.img.alpha_composite(sub2.img, (int(w * 0.18 * pic.ss), int(h * 0.62 * pic.ss)))


def _art_dressup(pic, c):
    w, h = pic.w, pic.h
    sub = Pic(int(w * 0.7), int(h * 0.98), ss=pic.ss)
    dress_on_hanger(sub, None, (255, 110, 170), 1)
    pic.img.alpha_composite(sub.img, (int(w * 0.15 * pic.ss), 0))
    sparkle(pic, w * 0.1, h * 0.3, w * 0.07)
    sparkle(pic, w * 0.9, h * 0.6, w * 0.06)


ACTIVITY_ART = {"makeover": _art_makeover, "makeup": _art_makeup, "hairspa": _art_hairspa,
                "backspa": _art_backspa, "salon": _art_salon, "dressup": _art_dressup}


# ---------------------------------------------------------------------------
# Hair strands, clippings and particle pictures


def strand(kind):
    """A hair strand hanging from its root near the bottom edge (the game turns it over)."""
    def draw(pic, e, colour, n):
        w, h = pic.w, pic.h
        root_y = h * 0.95
        phase = (n - 1) * 0.7
        pts = []
        steps = 32
        for i in range(steps + 1):
            t = i / steps
            y = root_y - t * (root_y - 2)
            if kind == "straight":
                x = w / 2 + math.sin(t * 3 + phase) * w * 0.03
            elif kind == "curly":
                x = w / 2 + math.sin(t * 14 + phase) * w * 0.3 * min(1, t * 4)
            else:  # blown: bent to one side, swaying by frame
                x = w / 2 + (t ** 1.6) * w * 0.36 * math.sin(phase + 1.2)
            pts.append((x, y))
        # a tapered strand: thick at the root, fine at the tip
        for i in range(steps):
            t = i / steps
            width = w * (0.36 - 0.26 * t)
            pic.line([pts[i], pts[i + 1]], (190, 190, 190), width=width + 1.5, caps=True)
        for i in range(steps):
            t = i / steps
            width = w * (0.3 - 0.22 * t)
            pic.line([pts[i], pts[i + 1]], (236, 236, 236), width=width, caps=True)
        hl = [(x - w * 0.06, y) for x, y in pts[2:steps - 6]]
        pic.line(hl, (255, 255, 255), width=max(1, w * 0.06), alpha=200)
    return draw


# Colours of the dyes the clippings of a strand of colour number n show.
CLIP_COLOURS = [(226, 181, 43), (48, 41, 0), (81, 81, 135), (84, 22, 37), (0, 0, 0), (254, 209, 0)]


def clipping(kind):
    def draw(pic, e, colour, n):
        w, h = pic.w, pic.h
        c = CLIP_COLOURS[n % len(CLIP_COLOURS)] if e.name[-5:-4].isdigit() else rgb(colour)
        c = light(c, 0.12)
        if kind == "curly":
            pts = [(w / 2 + math.sin(i / 10 * math.pi * 3) * w * 0.3,
                    2 + i / 10 * (h - 4)) for i in range(11)]
        else:
            pts = [(w / 2 + math.sin(i / 10 * 2) * w * 0.1, 2 + i / 10 * (h - 4)) for i in range(11)]
        pic.line(pts, c, width=max(1.5, w * 0.32))
    return draw


def particle_soft(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.radial(w / 2, h / 2, w / 2, h / 2, WHITE, WHITE, alpha_in=255, alpha_out=0)


def particle_snow(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.radial(w / 2, h / 2, w / 2, h / 2, WHITE, WHITE, alpha_in=150, alpha_out=0)
    pic.radial(w / 2, h / 2, w * 0.28, h * 0.28, WHITE, WHITE, alpha_in=255, alpha_out=60)


def particle_star(pic, e, colour, n):
    w, h = pic.w, pic.h
    # a round glow with a soft star at its heart
    pic.radial(w / 2, h / 2, w / 2, h / 2, WHITE, WHITE, alpha_in=200, alpha_out=0)
    pic.soft(lambda p: p.poly(star_points(w / 2, h / 2, w * 0.34, w * 0.16)), WHITE, blur=w * 0.05, alpha=230)
    pic.radial(w / 2, h / 2, w * 0.2, h * 0.2, WHITE, WHITE, alpha_in=255, alpha_out=140)


def particle_spark(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.radial(w / 2, h / 2, w / 2, h / 2, WHITE, WHITE, alpha_in=160, alpha_out=0)
    pic.soft(lambda p: p.poly(star_points(w / 2, h / 2, w * 0.46, w * 0.08, points=4, rotation=0)), WHITE,
             blur=w * 0.03)
    pic.radial(w / 2, h / 2, w * 0.16, h * 0.16, WHITE, WHITE, alpha_in=255, alpha_out=150)


def particle_drop(pic, e, colour, n):
    w, h = pic.w, pic.h
    pic.soft(lambda p: drop(p, w / 2, h * 0.64, w * 0.32, WHITE), WHITE, blur=w * 0.08)
    pic.radial(w / 2, h * 0.64, w * 0.22, w * 0.22, WHITE, WHITE, alpha_in=255, alpha_out=100)
