"""The four girls and everything drawn on them.

Each activity shows the chosen girl in its own pose; the layers the game lays over her
(eyes, lashes, lips, blush, dirt, masks, hair, jewellery, clothes) are drawn in the design
frame of that activity's layout below, so they land on her face and body wherever the game
places their pictures (`at=` in the manifest).
"""

import math
import random
from dataclasses import dataclass

from PIL import Image, ImageChops

from art_kit import (bezier, dark, ellipse_points, heart_points, light, mix, rotated_ellipse,
                     smooth, star_points)


@dataclass(frozen=True)
class Girl:
    skin: tuple
    hair: tuple
    style: str  # long, ponytail, curly, buns
    dress: tuple
    eyes: tuple
    lips: tuple


GIRLS = {
    1: Girl(skin=(255, 221, 196), hair=(238, 190, 84), style="long", dress=(255, 102, 163),
            eyes=(64, 128, 222), lips=(232, 92, 120)),
    2: Girl(skin=(240, 192, 156), hair=(86, 52, 34), style="ponytail", dress=(58, 156, 236),
            eyes=(122, 76, 40), lips=(214, 84, 96)),
    3: Girl(skin=(252, 212, 186), hair=(208, 84, 40), style="curly", dress=(52, 186, 104),
            eyes=(56, 150, 84), lips=(226, 98, 104)),
    4: Girl(skin=(166, 112, 78), hair=(34, 28, 44), style="buns", dress=(150, 88, 222),
            eyes=(74, 46, 28), lips=(176, 70, 92)),
}


def girl(number):
    return GIRLS.get(number, GIRLS[1])


@dataclass
class Face:
    cx: float
    cy: float
    rx: float       # half width at the cheeks
    top: float      # centre to the top of the skull
    chin: float     # centre to the chin
    eyes: tuple     # ((x, y), (x, y)) left and right eye centres
    eye_w: float
    eye_h: float
    nose: tuple
    mouth: tuple    # (x, y, width)
    ears: tuple = None


# Where the girl's features lie in each activity, in design points (y up). They follow the
# spots where the game puts its face layers: eye pictures, lips, lemon slices, hairs.
LAYOUT = {
    "makeover": Face(cx=352, cy=560, rx=218, top=250, chin=215, eyes=((235, 556), (470, 560)),
                     eye_w=104, eye_h=74, nose=(352, 480), mouth=(352, 420, 86),
                     ears=((136, 560), (568, 560))),
    "makeup": Face(cx=369, cy=562, rx=164, top=226, chin=198, eyes=((284, 585), (424, 585)),
                   eye_w=90, eye_h=40, nose=(358, 512), mouth=(357, 440, 72),
                   ears=((222, 540), (518, 540))),
    "hairspa": Face(cx=365, cy=565, rx=150, top=215, chin=190, eyes=((305, 580), (425, 580)),
                    eye_w=80, eye_h=50, nose=(365, 515), mouth=(365, 455, 62)),
    "backspa": Face(cx=325, cy=712, rx=100, top=98, chin=86, eyes=((290, 705), (360, 705)),
                    eye_w=44, eye_h=18, nose=(325, 684), mouth=(325, 656, 36)),
    "salon": Face(cx=367, cy=520, rx=164, top=240, chin=176, eyes=((307, 486), (427, 486)),
                  eye_w=84, eye_h=58, nose=(367, 440), mouth=(367, 396, 64),
                  ears=((206, 480), (528, 480))),
    "dressup": Face(cx=365, cy=850, rx=56, top=74, chin=66, eyes=((343, 862), (387, 862)),
                    eye_w=30, eye_h=14, nose=(364, 834), mouth=(363, 803, 26),
                    ears=((310, 840), (420, 840))),
}

# The dress-up girl's body, design points.
DRESSUP_BODY = dict(neck=(365, 784, 742), shoulders=(296, 436, 732), waist=(370, 600, 44),
                    hips=(372, 520, 56), feet=((372, 282), (440, 282)), hand_r=(536, 566),
                    hand_l=(286, 560))

INK = (70, 44, 40)


def outline_of(c):
    return dark(c, 0.32)


# ---------------------------------------------------------------------------
# Face parts


def heart_up(cx, cy, w, h):
    """A heart with its point down in a y-up frame."""
    return [(x, 2 * cy - y) for x, y in heart_points(cx, cy, w, h)]


def face_points(f, n=72, grow=0.0):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        s, c = math.sin(t), math.cos(t)
        if s >= 0:
            pts.append((f.cx + (f.rx + grow) * c, f.cy + (f.top * 0.92 + grow) * s))
        else:
            pts.append((f.cx + (f.rx + grow) * c * (1 - 0.3 * s * s), f.cy + (f.chin + grow) * s))
    return pts


def draw_face_shape(pic, f, skin):
    pic.poly(face_points(f, grow=f.rx * 0.02), fill=outline_of(skin))
    pic.gradient(lambda p: p.poly(face_points(f)), light(skin, 0.12), mix(skin, (240, 150, 130), 0.12),
                 p0=(f.cx, f.cy + f.top), p1=(f.cx, f.cy - f.chin))


def draw_ears(pic, f, skin):
    if not f.ears:
        return
    for k, (x, y) in enumerate(f.ears):
        w, h = f.rx * 0.2, f.rx * 0.32
        pic.ellipse(x, y, w + 2, h + 2, fill=outline_of(skin))
        pic.ellipse(x, y, w, h, fill=skin)
        side = -1 if k == 0 else 1
        pic.ellipse(x + side * w * 0.15, y, w * 0.45, h * 0.55, fill=mix(skin, (220, 140, 120), 0.3))


def eye_outline(x, y, w, h, n=14):
    top = bezier((x - w / 2, y), (x - w * 0.28, y + h * 0.95), (x + w * 0.28, y + h * 0.95),
                 (x + w / 2, y + h * 0.05), n)
    bottom = bezier((x + w / 2, y + h * 0.05), (x + w * 0.25, y - h * 0.7), (x - w * 0.25, y - h * 0.7),
                    (x - w / 2, y), n)
    return top, bottom


def draw_eye_white(pic, x, y, w, h, skin=None):
    top, bottom = eye_outline(x, y, w, h)
    if skin is not None:
        pic.poly(top + bottom, fill=dark(skin, 0.3))
    pic.poly(top + bottom, fill=(255, 255, 255))
    pic.line(bottom, (200, 196, 210), width=max(1, h * 0.05))


def draw_iris(pic, x, y, w, h, colour, clip=True):
    r = min(h * 0.52, w * 0.3)

    def iris(p):
        p.circle(x, y, r, fill=dark(colour, 0.35))
        p.gradient(lambda q: q.circle(x, y, r * 0.86), light(colour, 0.15), dark(colour, 0.15),
                   p0=(x, y + r), p1=(x, y - r))
        p.circle(x, y, r * 0.45, fill=(28, 22, 30))
        p.circle(x - r * 0.34, y + r * 0.34, r * 0.26, fill=(255, 255, 255))
        p.circle(x + r * 0.3, y - r * 0.32, r * 0.12, fill=(255, 255, 255), alpha=220)

    if clip:
        top, bottom = eye_outline(x, y, w, h)
        pic.clipped(pic.mask(lambda p: p.poly(top + bottom)), iris)
    else:
        iris(pic)


def draw_lash_line(pic, x, y, w, h, side, colour=(40, 26, 30), style=1, weight=1.0):
    """The upper lid line with lashes; side -1 for the left eye (outer corner left)."""
    top, _ = eye_outline(x, y, w, h, 16)
    if side < 0:
        top = top[::-1]  # from the inner corner to the outer one
    width = max(1.5, h * 0.12 * weight)
    pic.line(top, colour, width=width)
    outer = top[-1]
    flick = (outer[0] + side * w * (0.16 if style != 4 else 0.3),
             outer[1] + h * (0.32 if style != 4 else 0.5))
    pic.line([top[-3], outer, flick], colour, width=width * 0.8)
    count = {1: 3, 2: 5, 3: 5, 4: 4, 5: 6}.get(style, 3)
    length = {1: 0.35, 2: 0.6, 3: 0.5, 4: 0.45, 5: 0.55}.get(style, 0.35) * h
    for k in range(count):
        i = len(top) - 1 - int((k + 1) * (len(top) * 0.55) / (count + 1))
        bx, by = top[i]
        ang = math.radians(90 - side * (25 + k * 10))
        tip = (bx + side * abs(math.cos(ang)) * length, by + math.sin(ang) * length)
        if style == 3:
            mid = (bx + side * length * 0.1, by + length * 0.7)
            pic.line([(bx, by), mid, (tip[0] + side * length * 0.3, tip[1])], colour,
                     width=max(1, width * 0.5))
        else:
            pic.line([(bx, by), tip], colour, width=max(1, width * 0.5))


def draw_full_eye(pic, x, y, w, h, g, side, closed=False):
    if closed:
        arc = bezier((x - w / 2, y), (x - w * 0.25, y - h * 0.6), (x + w * 0.25, y - h * 0.6), (x + w / 2,
                y), 12)
        pic.line(arc, (60, 36, 36), width=max(1.5, h * 0.14))
        for k in range(3):
            bx, by = arc[3 + k * 3]
            pic.line([(bx, by), (bx + side * w * 0.05, by - h * 0.35)], (60, 36, 36),
                     width=max(1, h * 0.07))
        return
    draw_eye_white(pic, x, y, w, h, g.skin)
    draw_iris(pic, x, y, w, h, g.eyes)
    draw_lash_line(pic, x, y, w, h, side)


def draw_brow(pic, x, y, w, colour, side, thick):
    pts = bezier((x - side * w / 2, y - thick * 0.2), (x - side * w * 0.15, y + thick * 1.1),
                 (x + side * w * 0.2, y + thick * 1.0), (x + side * w / 2, y - thick * 0.4), 12)
    pic.line(pts, colour, width=thick)


def draw_nose(pic, f, skin):
    x, y = f.nose
    s = f.rx * 0.07
    pic.line(bezier((x - s * 0.4, y + s * 1.4), (x - s * 0.2, y + s * 0.4), (x - s * 1.2, y),
                    (x + s * 0.4, y - s * 0.2), 8), dark(skin, 0.22), width=max(1, s * 0.35))


def draw_mouth(pic, f, colour, open_smile=True):
    x, y, w = f.mouth
    h = w * 0.38
    if open_smile:
        top = bezier((x - w / 2, y + h * 0.25), (x - w * 0.2, y + h * 0.05), (x + w * 0.2, y + h * 0.05),
                     (x + w / 2, y + h * 0.25), 10)
        bottom = bezier((x + w / 2, y + h * 0.25), (x + w * 0.3, y - h * 0.9), (x - w * 0.3, y - h * 0.9),
                        (x - w / 2, y + h * 0.25), 10)
        pic.poly(top + bottom, fill=dark(colour, 0.45))
        pic.ellipse(x, y - h * 0.35, w * 0.22, h * 0.22, fill=light(colour, 0.25))
        pic.line(top, dark(colour, 0.2), width=max(1, h * 0.12))
        pic.line(bottom, colour, width=max(1, h * 0.14))
    else:
        pic.line(bezier((x - w / 2, y + h * 0.2), (x - w * 0.2, y - h * 0.5), (x + w * 0.2, y - h * 0.5),
                        (x + w / 2, y + h * 0.2), 10), colour, width=max(1.5, h * 0.2))


def draw_natural_lips(pic, f, colour):
    x, y, w = f.mouth
    draw_lip_shape(pic, x, y, w, w * 0.42, colour, gloss=False)


def draw_lip_shape(pic, x, y, w, h, colour, gloss=True):
    bow_tip = (x, y + h * 0.32)
    upper = (bezier((x - w / 2, y), (x - w * 0.3, y + h * 0.55), (x - w * 0.1, y + h * 0.6), bow_tip, 10)
             + bezier(bow_tip, (x + w * 0.1, y + h * 0.6), (x + w * 0.3, y + h * 0.55), (x + w / 2, y), 10))
    lower = bezier((x + w / 2, y), (x + w * 0.3, y - h * 0.6), (x - w * 0.3, y - h * 0.6), (x - w / 2, y), 12)
    pic.poly(upper + lower, fill=dark(colour, 0.25))
    pic.poly([(px, py - h * 0.03) for px, py in upper] + [(x + w * 0.44, y), (x - w * 0.44, y)],
             fill=colour)
    pic.poly(bezier((x + w * 0.44, y - h * 0.02), (x + w * 0.28, y - h * 0.52), (x - w * 0.28, y - h * 0.52),
                    (x - w * 0.44, y - h * 0.02), 12), fill=light(colour, 0.08))
    pic.line([(x - w * 0.45, y), (x, y - h * 0.05), (x + w * 0.45, y)], dark(colour, 0.35),
             width=max(1, h * 0.06))
    if gloss:
        pic.ellipse(x - w * 0.12, y - h * 0.28, w * 0.12, h * 0.08, fill=(255, 255, 255), alpha=170)
        pic.ellipse(x + w * 0.15, y + h * 0.25, w * 0.07, h * 0.05, fill=(255, 255, 255), alpha=140)


def draw_cheeks(pic, f, colour=(255, 120, 140), alpha=70):
    for (ex, ey), k in zip(f.eyes, (-1, 1)):
        cx = ex + k * f.eye_w * 0.12
        cy = ey - f.eye_h * 1.1 - f.rx * 0.05
        pic.radial(cx, cy, f.eye_w * 0.42, f.eye_w * 0.26, colour, colour, alpha_in=alpha, alpha_out=0)


def draw_features(pic, f, g, eyes=True, closed=False, brows=True, lips="smile", cheeks=True):
    brow_colour = dark(g.hair, 0.35) if sum(g.hair) > 300 else mix(g.hair, (20, 14, 10), 0.3)
    if brows:
        for (ex, ey), side in zip(f.eyes, (-1, 1)):
            draw_brow(pic, ex + side * f.eye_w * 0.05, ey + f.eye_h * 1.25 + f.rx * 0.05, f.eye_w * 1.05,
                      brow_colour, -side, max(2, f.eye_h * 0.16))
    if eyes:
        for (ex, ey), side in zip(f.eyes, (-1, 1)):
            draw_full_eye(pic, ex, ey, f.eye_w, f.eye_h, g, side, closed=closed)
    if cheeks:
        draw_cheeks(pic, f)
    draw_nose(pic, f, g.skin)
    if lips == "smile":
        draw_mouth(pic, f, g.lips)
    elif lips == "natural":
        draw_natural_lips(pic, f, g.lips)
    elif lips == "calm":
        draw_mouth(pic, f, g.lips, open_smile=False)


# ---------------------------------------------------------------------------
# Hair


def hair_colours(c):
    return light(c, 0.18), dark(c, 0.28), light(c, 0.45)


def skull(f):
    """Centre and radii of the skull around the face."""
    return f.cx, f.cy + f.top * 0.12, f.rx * 1.1, f.top * 1.02


def hair_cap_points(f, grow=1.0, low=0.25):
    sx, sy, rx, ry = skull(f)
    pts = ellipse_points(sx, sy, rx * grow, ry * grow, 180 + 0, 360, 36)
    # ellipse_points walks y in the frame's sense: mirror to the upper half (y up)
    pts = [(x, sy + abs(y - sy)) for x, y in pts]
    pts = [(sx - rx * grow, sy - ry * low)] + pts + [(sx + rx * grow, sy - ry * low)]
    return pts


def strand_lines(pic, pts_list, colour, width):
    for pts in pts_list:
        pic.line(pts, colour, width=width, alpha=150)


def draw_back_hair(pic, f, g, bottom, style=None, wrapped=False):
    """Hair that lies behind the face and the shoulders; bottom: y where long hair ends."""
    style = style or g.style
    base, shadow, shine = hair_colours(g.hair)
    sx, sy, rx, ry = skull(f)
    if wrapped:
        # Under a towel: hair falls from the temples on both sides.
        for side in (-1, 1):
            x0 = f.cx + side * f.rx * 0.92
            if style == "curly" or style == "buns":
                blobs = []
                y = f.cy + f.top * 0.3
                while y > bottom:
                    blobs.append((x0 + side * f.rx * 0.12 * math.sin(y / 30), y))
                    y -= f.rx * 0.22
                for bx, by in blobs:
                    pic.circle(bx, by, f.rx * 0.2, fill=shadow)
                for bx, by in blobs:
                    pic.circle(bx + side * 2, by + 2, f.rx * 0.16, fill=base)
            else:
                pts = [(x0 - side * f.rx * 0.15, f.cy + f.top * 0.5), (x0 + side * f.rx * 0.3,
                        f.cy + f.top * 0.35),
                       (x0 + side * f.rx * 0.38, bottom + f.rx * 0.2), (x0 + side * f.rx * 0.2, bottom),
                       (x0 - side * f.rx * 0.2, bottom + f.rx * 0.1), (x0 - side * f.rx * 0.18, f.cy)]
                pic.poly(smooth(pts, n=6), fill=shadow)
                inner = [(x + side * -2, y + 2) for x, y in smooth(pts, n=6)]
                pic.poly(inner, fill=base)
                for k in range(3):
                    xx = x0 + side * f.rx * (0.02 + k * 0.1)
                    pic.line([(xx, f.cy + f.top * 0.3), (xx + side * f.rx * 0.08, bottom + f.rx * 0.25)],
                             shadow, width=max(1, f.rx * 0.015))
        return
    if style == "long":
        pts = [(sx, sy + ry * 1.06), (sx + rx * 0.9, sy + ry * 0.72), (sx + rx * 1.12, sy),
               (sx + rx * 1.16, bottom + rx * 0.3), (sx + rx * 0.95, bottom), (sx + rx * 0.35,
                       bottom + rx * 0.12),
               (sx - rx * 0.35, bottom + rx * 0.12), (sx - rx * 0.95, bottom), (sx - rx * 1.16,
                       bottom + rx * 0.3),
               (sx - rx * 1.12, sy), (sx - rx * 0.9, sy + ry * 0.72)]
        outline = smooth(pts, n=8)
        pic.poly(outline, fill=shadow)
        pic.gradient(lambda p: p.poly([(x * 0.985 + sx * 0.015, y * 0.99 + sy * 0.01) for x, y in outline]),
                     base, mix(base, shadow, 0.35))
        for k in range(-3, 4):
            x = sx + k * rx * 0.3
            pic.line(bezier((x, sy + ry * 0.4), (x + rx * 0.1, sy), (x - rx * 0.05, bottom + rx * 0.6),
                            (x + k * rx * 0.03, bottom + rx * 0.15), 12), shadow, width=max(1, rx * 0.02))
    elif style == "ponytail":
        pic.poly(hair_cap_points(f, 1.04, 0.1), fill=shadow)
        # the tail, from high on the head down past the viewer's left shoulder
        tx, ty = sx - rx * 0.85, sy + ry * 0.55
        tail = [(tx + rx * 0.15, ty + ry * 0.1), (tx - rx * 0.55, ty + ry * 0.15), (tx - rx * 0.7,
                ty - ry * 0.6),
                (tx - rx * 0.45, max(bottom, ty - ry * 2.0)), (tx - rx * 0.2, max(bottom,
                        ty - ry * 2.2) - rx * 0.1),
                (tx - rx * 0.25, ty - ry * 0.9), (tx + rx * 0.05, ty - ry * 0.2)]
        tail = smooth(tail, n=8)
        pic.poly(tail, fill=shadow)
        pic.poly([(x + 3, y - 2) for x, y in tail][2:-2], fill=base)
        for k in range(3):
            pic.line(bezier((tx - rx * 0.1 * k, ty), (tx - rx * (0.5 + 0.05 * k), ty - ry * 0.4),
                            (tx - rx * 0.3, ty - ry * 1.2), (tx - rx * (0.25 + 0.05 * k), ty - ry * 1.8), 10),
                     dark(shadow, 0.2), width=max(1, rx * 0.018))
    elif style == "curly":
        rnd = random.Random(3)
        blobs = []
        for i in range(26):
            a = math.pi * (1.05 - 1.1 * i / 25)
            blobs.append((sx + math.cos(a) * rx * 1.12, sy + math.sin(a) * ry * 1.02))
        for side in (-1, 1):
            y = sy - ry * 0.1
            while y > bottom:
                blobs.append((sx + side * rx * (1.1 + 0.1 * math.sin(y)), y))
                blobs.append((sx + side * rx * 0.8, y - rx * 0.12))
                y -= rx * 0.24
        for bx, by in blobs:
            pic.circle(bx, by, rx * 0.3, fill=shadow)
        for bx, by in blobs:
            pic.circle(bx + rnd.uniform(-2, 2), by + rx * 0.03, rx * 0.23, fill=base)
            pic.circle(bx - rx * 0.07, by + rx * 0.1, rx * 0.07, fill=shine, alpha=160)
    elif style == "buns":
        pic.poly(hair_cap_points(f, 1.04, 0.05), fill=shadow)
        # Where the picture's top edge is near, the buns sit lower on the head rather than
        # being cut flat by it.
        room = pic.oy if pic.ky < 0 else None
        for side in (-1, 1):
            bx, by = sx + side * rx * 0.8, sy + ry * 1.05
            if room is not None:
                by = min(by, room - rx * 0.56)
            pic.circle(bx, by, rx * 0.52, fill=shadow)
            pic.circle(bx, by + rx * 0.02, rx * 0.46, fill=base)
            spiral = [(bx + math.cos(a) * rx * 0.3 * (a / 10), by + math.sin(a) * rx * 0.3 * (a / 10))
                      for a in [i * 0.35 for i in range(1, 30)]]
            pic.line(spiral, shadow, width=max(1, rx * 0.03))
            pic.circle(bx - side * rx * 0.35, by - rx * 0.35, rx * 0.1, fill=g.dress)
        # short hair at the nape
        pic.poly(smooth([(sx - rx * 1.02, sy), (sx - rx * 1.05, sy - ry * 0.7), (sx - rx * 0.8,
                sy - ry * 0.85),
                         (sx + rx * 0.8, sy - ry * 0.85), (sx + rx * 1.05, sy - ry * 0.7), (sx + rx * 1.02,
                                 sy)], n=6),
                 fill=shadow)


def draw_front_hair(pic, f, g, style=None):
    """The hair over the forehead (fringe, parting), drawn over the face."""
    style = style or g.style
    base, shadow, shine = hair_colours(g.hair)
    sx, sy, rx, ry = skull(f)
    hairline = f.cy + f.top * 0.5
    if style == "long":
        # a side-swept fringe from a parting left of centre
        px = sx - rx * 0.35
        pts = [(sx - rx * 1.1, sy - ry * 0.05), (sx - rx * 1.0, sy + ry * 0.6), (px, sy + ry * 1.02),
               (sx + rx * 0.9, sy + ry * 0.7), (sx + rx * 1.1, sy - ry * 0.05), (sx + rx * 0.92,
                       sy - ry * 0.3),
               (sx + rx * 0.6, hairline - ry * 0.05), (sx + rx * 0.1, hairline + ry * 0.02),
               (px - rx * 0.2, hairline + ry * 0.15), (sx - rx * 0.8, hairline - ry * 0.1), (sx - rx * 0.93,
                       sy - ry * 0.3)]
    elif style == "ponytail":
        pts = [(sx - rx * 1.08, sy - ry * 0.1), (sx - rx * 0.95, sy + ry * 0.65), (sx, sy + ry * 1.03),
               (sx + rx * 0.95, sy + ry * 0.65), (sx + rx * 1.08, sy - ry * 0.1), (sx + rx * 0.92,
                       sy - ry * 0.15),
               (sx + rx * 0.55, hairline + ry * 0.12), (sx + rx * 0.05, hairline + ry * 0.22),
               (sx - rx * 0.5, hairline + ry * 0.12), (sx - rx * 0.92, sy - ry * 0.15)]
    elif style == "buns":
        pts = [(sx - rx * 1.08, sy - ry * 0.2), (sx - rx * 0.95, sy + ry * 0.65), (sx, sy + ry * 1.03),
               (sx + rx * 0.95, sy + ry * 0.65), (sx + rx * 1.08, sy - ry * 0.2), (sx + rx * 0.93,
                       sy - ry * 0.25),
               (sx + rx * 0.45, hairline + ry * 0.05), (sx + rx * 0.04, hairline + ry * 0.2), (sx,
                       hairline + ry * 0.26),
               (sx - rx * 0.04, hairline + ry * 0.2), (sx - rx * 0.45,
                       hairline + ry * 0.05), (sx - rx * 0.93, sy - ry * 0.25)]
    else:  # curly: a row of curls along the hairline
        for i in range(9):
            a = math.pi * (0.95 - 0.9 * i / 8)
            cx = sx + math.cos(a) * rx * 0.95
            cy = hairline + math.sin(a) * ry * 0.45 + ry * 0.05
            pic.circle(cx, cy, rx * 0.2, fill=shadow)
        for i in range(9):
            a = math.pi * (0.95 - 0.9 * i / 8)
            cx = sx + math.cos(a) * rx * 0.95
            cy = hairline + math.sin(a) * ry * 0.45 + ry * 0.05
            pic.circle(cx, cy + 2, rx * 0.16, fill=base)
            pic.circle(cx - rx * 0.05, cy + rx * 0.08, rx * 0.05, fill=shine, alpha=170)
        return
    outline = smooth(pts, n=8)
    pic.poly(outline, fill=shadow)
    pic.gradient(lambda p: p.poly([(x * 0.985 + sx * 0.015, y * 0.985 + sy * 0.015) for x, y in outline]),
                 light(base, 0.05), base)
    # shine band and a few strands
    pic.line(bezier((sx - rx * 0.6, sy + ry * 0.55), (sx - rx * 0.2, sy + ry * 0.78), (sx + rx * 0.2,
            sy + ry * 0.78),
                    (sx + rx * 0.6, sy + ry * 0.55), 12), shine, width=max(2, rx * 0.06), alpha=80)
    if style in ("ponytail", "buns"):
        pic.line(bezier((sx + rx * 0.02, hairline + ry * 0.22), (sx, sy + ry * 0.5), (sx + rx * 0.05,
                sy + ry * 0.8),
                        (sx + rx * 0.15, sy + ry * 1.0), 8), shadow, width=max(1, rx * 0.025))
    if style == "ponytail":
        pic.ellipse(sx - rx * 0.9, sy + ry * 0.62, rx * 0.12, rx * 0.1, fill=g.dress)


def draw_head(pic, f, g, context, hair_bottom=None, eyes=True, closed=False, lips="smile",
              wrapped=False, brows=True, hair=True, cheeks=True):
    if hair:
        draw_back_hair(pic, f, g, hair_bottom if hair_bottom is not None else f.cy - f.chin * 1.4,
                       wrapped=wrapped)
    draw_ears(pic, f, g.skin)
    draw_face_shape(pic, f, g.skin)
    draw_features(pic, f, g, eyes=eyes, closed=closed, lips=lips, brows=brows, cheeks=cheeks)
    if hair and not wrapped:
        draw_front_hair(pic, f, g)


# ---------------------------------------------------------------------------
# Bodies


def draw_neck(pic, f, skin, length, width):
    x, y = f.cx, f.cy - f.chin * 0.7
    pic.rect(x - width / 2 - 2, y - length, x + width / 2 + 2, y, fill=outline_of(skin), r=width * 0.2)
    pic.gradient(lambda p: p.rect(x - width / 2, y - length, x + width / 2, y, r=width * 0.2),
                 dark(skin, 0.12), skin)


def shoulders_points(cx, top, bottom, half, slope, neck_half):
    return smooth([(cx - neck_half, top + slope * 0.3), (cx - half * 0.6, top), (cx - half, top - slope),
                   (cx - half * 1.05, bottom), (cx + half * 1.05, bottom), (cx + half, top - slope),
                   (cx + half * 0.6, top), (cx + neck_half, top + slope * 0.3)], n=6)


def draw_top(pic, cx, top, bottom, half, slope, colour, neckline=0.35, neck_half=40, straps=False):
    """A girl's own top or robe: shoulders down to `bottom`, a neckline of depth neckline*half."""
    pts = shoulders_points(cx, top, bottom, half, slope, neck_half)
    pic.poly(pts, fill=outline_of(colour))
    inner = [(x + (2 if x < cx else -2), y - 2) for x, y in pts]
    pic.gradient(lambda p: p.poly(inner), light(colour, 0.12), dark(colour, 0.12))
    # neckline
    depth = half * neckline
    trim = bezier((cx - neck_half * 1.4, top + 2), (cx - neck_half, top - depth),
                  (cx + neck_half, top - depth), (cx + neck_half * 1.4, top + 2), 14)
    pic.line(trim, light(colour, 0.5), width=max(2, half * 0.03))


def skin_v(pic, cx, top, depth, half, skin):
    """Bare skin of a neckline."""
    pic.poly(bezier((cx - half, top + 6), (cx - half * 0.7, top - depth), (cx + half * 0.7, top - depth),
                    (cx + half, top + 6), 12), fill=skin)


def draw_title_girl(pic, number, g):
    """A full figure for the title stage, in the picture's own y-up frame."""
    w, h = pic.w, pic.h
    scale = w / 240
    fw, fh = (142 if w >= 240 else 134), (160 if w >= 240 else 152)
    cx, cy = w / 2, h - 122 * scale  # room above the head for buns and curls
    f = Face(cx=cx, cy=cy, rx=fw / 2 * 0.95, top=fh * 0.55, chin=fh * 0.47,
             eyes=((cx - fw * 0.2, cy - fh * 0.02), (cx + fw * 0.2, cy - fh * 0.02)),
             eye_w=fw * 0.27, eye_h=fh * 0.17, nose=(cx, cy - fh * 0.16), mouth=(cx, cy - fh * 0.29,
                     fw * 0.22),
             ears=((cx - fw * 0.47, cy - fh * 0.05), (cx + fw * 0.47, cy - fh * 0.05)))
    shoulder_y = cy - f.chin - 30 * scale
    # back hair first, reaching down the back
    draw_back_hair(pic, f, g, shoulder_y - 120 * scale)
    # legs
    waist_y = shoulder_y - 150 * scale
    hem_y = waist_y - 230 * scale
    for side in (-1, 1):
        lx = cx + side * 24 * scale
        pic.rect(lx - 15 * scale, 8, lx + 15 * scale, hem_y + 20, fill=outline_of(g.skin), r=10)
        pic.rect(lx - 13 * scale, 10, lx + 13 * scale, hem_y + 20, fill=g.skin, r=10)
        pic.ellipse(lx + side * 8 * scale, 16, 26 * scale, 14 * scale, fill=dark(g.dress, 0.3))
    # arms
    for side in (-1, 1):
        ax = cx + side * 62 * scale
        arm = [(ax, shoulder_y - 8), (ax + side * 20 * scale, shoulder_y - 110 * scale),
               (ax + side * 10 * scale, waist_y - 60 * scale)]
        pic.line(arm, outline_of(g.skin), width=30 * scale)
        pic.line(arm, g.skin, width=26 * scale)
        pic.circle(arm[-1][0], arm[-1][1] - 6, 15 * scale, fill=g.skin)
    # dress: bodice and a flared skirt
    bodice = [(cx - 62 * scale, shoulder_y), (cx + 62 * scale, shoulder_y), (cx + 42 * scale, waist_y),
              (cx - 42 * scale, waist_y)]
    skirt = smooth([(cx - 44 * scale, waist_y + 4), (cx + 44 * scale, waist_y + 4), (cx + 105 * scale,
            hem_y + 10),
                    (cx + 60 * scale, hem_y - 8), (cx, hem_y - 14), (cx - 60 * scale, hem_y - 8),
                    (cx - 105 * scale, hem_y + 10)], n=6)
    pic.poly(skirt, fill=outline_of(g.dress))
    pic.gradient(lambda p: p.poly([(x * 0.97 + cx * 0.03, y + 2) for x, y in skirt]), light(g.dress, 0.1),
                 dark(g.dress, 0.12))
    pic.poly(smooth(bodice, closed=True, n=3), fill=outline_of(g.dress))
    pic.poly([(x * 0.97 + cx * 0.03, y - 2) for x, y in bodice], fill=g.dress)
    pic.line([(cx - 44 * scale, waist_y + 2), (cx + 44 * scale, waist_y + 2)], light(g.dress, 0.5),
             width=8 * scale)
    pic.circle(cx, waist_y + 2, 9 * scale, fill=light(g.dress, 0.6))
    for i in range(5):
        pic.circle(cx - 60 * scale + i * 30 * scale, hem_y + 14, 5 * scale, fill=light(g.dress, 0.55))
    skin_v(pic, cx, shoulder_y + 2, 36 * scale, 30 * scale, g.skin)
    draw_neck(pic, f, g.skin, 34 * scale, 30 * scale)
    draw_head(pic, f, g, "title", hair=False)
    draw_front_hair(pic, f, g)


def draw_makeover_girl(pic, g):
    f = LAYOUT["makeover"]
    draw_back_hair(pic, f, g, 250, wrapped=True)
    # robe over the shoulders, in her colour
    draw_top(pic, f.cx, 268, 40, 270, 40, g.dress, neckline=0.35, neck_half=68)
    skin_v(pic, f.cx, 270, 80, 70, g.skin)
    draw_neck(pic, f, g.skin, 120, 118)
    draw_ears(pic, f, g.skin)
    draw_face_shape(pic, f, g.skin)
    draw_features(pic, f, g, lips="smile")


def draw_makeup_girl(pic, g):
    f = LAYOUT["makeup"]
    draw_back_hair(pic, f, g, 420, wrapped=True)
    draw_top(pic, f.cx, 302, 0, 300, 60, g.dress, neckline=0.3, neck_half=58)
    skin_v(pic, f.cx, 304, 64, 56, g.skin)
    draw_neck(pic, f, g.skin, 96, 92)
    draw_ears(pic, f, g.skin)
    draw_face_shape(pic, f, g.skin)
    # the eyes come from the game's own layers (whites, iris, lashes)
    draw_features(pic, f, g, eyes=False, lips="natural")
    # a hair cap the towel or the chosen hair covers
    base, shadow, _ = hair_colours(g.hair)
    sx, sy, rx, ry = skull(f)
    pic.poly(smooth([(sx - rx * 0.98, sy + ry * 0.2), (sx - rx * 0.7, sy + ry * 0.85), (sx, sy + ry * 1.02),
                     (sx + rx * 0.7, sy + ry * 0.85), (sx + rx * 0.98, sy + ry * 0.2), (sx + rx * 0.6,
                             f.cy + f.top * 0.62),
                     (sx - rx * 0.6, f.cy + f.top * 0.62)], n=6), fill=base)


def draw_hairspa_girl(pic, g):
    f = LAYOUT["hairspa"]
    # the wash basin the hair spreads over, and the chair's headrest
    pic.ellipse(382, 235, 300, 120, fill=(150, 170, 190))
    pic.gradient(lambda p: p.ellipse(382, 240, 292, 112), (250, 252, 255), (200, 214, 228))
    pic.ellipse(384, 226, 250, 86, fill=(180, 200, 218))
    draw_top(pic, f.cx, 372, 10, 250, 50, g.dress, neckline=0.3, neck_half=60)
    # a towel collar round the neck
    pic.ellipse(f.cx, 372, 120, 34, fill=(250, 246, 238), outline=(214, 206, 192), width=3)
    draw_neck(pic, f, g.skin, 70, 86)
    draw_ears(pic, f, g.skin)
    draw_face_shape(pic, f, g.skin)
    draw_features(pic, f, g, lips="smile")


def draw_backspa_girl(pic, g):
    f = LAYOUT["backspa"]
    # the massage table and a rolled towel under the head
    pic.rect(108, 20, 660, 900, fill=(150, 186, 190), r=60)
    pic.gradient(lambda p: p.rect(116, 28, 652, 892, r=54), (232, 246, 246), (200, 226, 228))
    for k in range(6):
        pic.line([(130, 60 + k * 150), (638, 60 + k * 150)], (214, 236, 238), width=10)
    pic.rect(200, 600, 470, 660, fill=(248, 248, 244), outline=(210, 206, 196), width=3, r=28)
    # hair spread above the head on the towel
    base, shadow, shine = hair_colours(g.hair)
    hx, hy = f.cx + 10, f.cy + 40
    if g.style == "curly":
        for i in range(18):
            a = math.pi * (0.0 + i / 17)
            for rr in (1.25, 1.55):
                pic.circle(hx + math.cos(a) * 120 * rr, hy + math.sin(a) * 90 * rr - 20, 34, fill=shadow)
        for i in range(18):
            a = math.pi * (0.0 + i / 17)
            for rr in (1.25, 1.55):
                pic.circle(hx + math.cos(a) * 120 * rr, hy + math.sin(a) * 90 * rr - 18, 26, fill=base)
    else:
        fan = smooth([(hx - 190, hy - 30), (hx - 200, hy + 110), (hx - 90, hy + 210), (hx + 60, hy + 230),
                      (hx + 210, hy + 150), (hx + 230, hy), (hx + 120, hy - 70), (hx - 100, hy - 70)], n=8)
        pic.poly(fan, fill=shadow)
        pic.poly([(x * 0.97 + hx * 0.03, y * 0.97 + hy * 0.03) for x, y in fan], fill=base)
        for k in range(-4, 5):
            a = math.radians(90 + k * 18)
            pic.line([(hx + math.cos(a) * 60, hy + math.sin(a) * 40),
                      (hx + math.cos(a) * 200, hy + math.sin(a) * 170)], shadow, width=3)
        if g.style == "ponytail":
            pic.ellipse(hx + 130, hy + 160, 26, 20, fill=g.dress)
        if g.style == "buns":
            for side in (-1, 1):
                pic.circle(hx + side * 110, hy + 150, 62, fill=shadow)
                pic.circle(hx + side * 110, hy + 152, 54, fill=base)
                pic.circle(hx + side * 70, hy + 120, 12, fill=g.dress)
    # arms folded up beside the head
    for side in (-1, 1):
        sx = 365 + side * 190
        arm = [(sx, 600), (sx + side * 20, 700), (f.cx + side * 150, 740)]
        pic.line(arm, outline_of(g.skin), width=62)
        pic.line(arm, g.skin, width=56)
    # the back, shoulders to the hips: shaded at the sides, a groove down the spine, the
    # shoulder blades and the waist, so it reads as a back lying face down
    back = back_points()
    edge = outline_of(g.skin)
    pic.soft(lambda p: p.poly(back), (120, 90, 80), blur=10, alpha=90, offset=(6, -8))
    pic.poly(back, fill=edge)
    inner = [(x * 0.99 + 365 * 0.01, y * 0.99 + 400 * 0.01) for x, y in back]
    pic.gradient(lambda p: p.poly(inner), light(g.skin, 0.12), dark(g.skin, 0.04))
    clip = pic.mask(lambda p: p.poly(inner))
    for side in (-1, 1):
        # the flanks turn away from the light
        pic.soft(lambda p: p.ellipse(365 + side * 250, 420, 70, 260), dark(g.skin, 0.3), blur=30, alpha=150,
                 clip=clip)
        # shoulder blades: the inner edge of each, a soft crease beside the spine
        pic.soft(lambda p: p.line(bezier((365 + side * 52, 612), (365 + side * 104, 560),
                                         (365 + side * 108, 500), (365 + side * 70, 456), 12), (0, 0, 0),
                                  width=8), dark(g.skin, 0.2), blur=7, alpha=170, clip=clip)
        pic.soft(lambda p: p.line(bezier((365 + side * 120, 630), (365 + side * 200, 600),
                                         (365 + side * 200, 520), (365 + side * 170, 470), 12), (0, 0, 0),
                                  width=6), dark(g.skin, 0.14), blur=8, alpha=130, clip=clip)
        # the waist curves in above the blanket
        pic.soft(lambda p: p.ellipse(365 + side * 225, 330, 40, 90), dark(g.skin, 0.25), blur=16, alpha=160,
                 clip=clip)
        # dimples of the lower back
        pic.soft(lambda p: p.circle(365 + side * 46, 250, 9), dark(g.skin, 0.2), blur=5, alpha=160, clip=clip)
    # the spine: a soft groove with light on both sides
    spine = [(365, 610), (362, 470), (364, 330), (366, 230)]
    pic.soft(lambda p: p.line(spine, (0, 0, 0), width=16), dark(g.skin, 0.22), blur=6, alpha=180, clip=clip)
    for side in (-1, 1):
        pic.soft(lambda p: p.line([(x + side * 16, y) for x, y in spine], (0, 0, 0), width=10),
                 light(g.skin, 0.3), blur=6, alpha=150, clip=clip)
    # a bikini string in her colour, tied at the spine
    pic.line([(148, 500), (365, 488), (582, 500)], g.dress, width=12)
    bow(pic, 365, 488, 24, g.dress, dark(g.dress, 0.3))
    # the head, face turned to us, resting; the neck in the shade of the head
    pic.rect(f.cx - 34, f.cy - f.chin - 40, f.cx + 34, f.cy - f.chin + 20, fill=light(g.skin, 0.08), r=14)
    pic.soft(lambda p: p.ellipse(f.cx, f.cy - f.chin - 6, 40, 22), dark(g.skin, 0.25), blur=8, alpha=170)
    draw_face_shape(pic, f, g.skin)
    draw_features(pic, f, g, eyes=False, lips="calm", cheeks=True)
    # hair over the top of the head
    pic.poly(smooth([(f.cx - f.rx * 1.05, f.cy + 10), (f.cx - f.rx * 0.8, f.cy + f.top * 0.9),
                     (f.cx, f.cy + f.top * 1.12), (f.cx + f.rx * 0.8,
                                                   f.cy + f.top * 0.9), (f.cx + f.rx * 1.05, f.cy + 10),
                     (f.cx + f.rx * 0.5, f.cy + f.top * 0.55), (f.cx - f.rx * 0.5,
                             f.cy + f.top * 0.55)], n=6),
             fill=base)


def draw_salon_girl(pic, g):
    f = LAYOUT["salon"]
    # the scalp under the strands, dark so that gaps between strands read as hair
    scalp = (82, 62, 30)
    pic.ellipse(367, 640, 190, 196, fill=scalp)
    # salon cape in her colour
    draw_top(pic, f.cx, 300, 40, 300, 70, g.dress, neckline=0.15, neck_half=50)
    pic.ellipse(f.cx, 300, 74, 22, fill=light(g.dress, 0.55))
    draw_neck(pic, f, g.skin, 60, 90)
    draw_ears(pic, f, g.skin)
    draw_face_shape(pic, f, g.skin)
    draw_features(pic, f, g, lips="smile")
    # earrings in her colour
    for x, y in f.ears:
        pic.circle(x, y - 40, 10, fill=g.dress, outline=dark(g.dress, 0.3), width=2)
    # hairline: the scalp colour over the forehead where the roots are
    pic.poly(smooth([(190, 700), (250, 800), (367, 842), (484, 800), (545, 700), (500, 705), (430, 745),
                     (367, 752), (304, 745), (234, 705)], n=6), fill=scalp)


def draw_dressup_girl(pic, g):
    f = LAYOUT["dressup"]
    b = DRESSUP_BODY
    skin = g.skin
    edge = outline_of(skin)
    # legs
    hips_x = b["hips"][0]
    for (fx, fy), side in zip(b["feet"], (-1, 1)):
        top = (hips_x + side * 26, 520)
        knee = ((top[0] + fx) / 2 + side * 4, 400)
        pic.line([top, knee, (fx, fy + 14)], edge, width=40)
        pic.line([top, knee, (fx, fy + 14)], skin, width=36)
        pic.ellipse(fx + side * 8, fy, 30, 14, fill=skin)
    # arms
    left = [(b["shoulders"][0] + 10, 722), (b["shoulders"][0] - 16, 640), b["hand_l"]]
    right = [(b["shoulders"][1] - 10, 722), (b["hand_r"][0] - 24, 646), b["hand_r"]]
    for arm in (left, right):
        pic.line(arm, edge, width=30)
        pic.line(arm, skin, width=26)
        pic.circle(arm[-1][0], arm[-1][1], 16, fill=skin, outline=edge, width=2)
    # torso
    torso = smooth([(b["shoulders"][0], 730), (b["shoulders"][1], 730), (412, 640), (425, 520), (318, 520),
                    (330, 640)], n=6)
    pic.poly(torso, fill=edge)
    pic.poly([(x * 0.98 + 370 * 0.02, y) for x, y in torso], fill=skin)
    # her own outfit: a white vest (no straps: a top or a dress covers all of it) trimmed
    # in her colour, and shorts
    vest = smooth([(322, 722), (352, 722), (366, 704), (380, 722), (412, 722), (424, 640), (418, 560),
                   (324, 560), (318, 640)], n=5)
    pic.poly(vest, fill=(200, 200, 212))
    pic.gradient(lambda p: p.poly([(x * 0.98 + 370 * 0.02, y - 2) for x, y in vest]), (252, 252, 255),
                 (228, 228, 238))
    pic.line([(326, 566), (416, 566)], g.dress, width=6)
    shorts = [(322, 566), (422, 566), (432, 470), (382, 468), (372, 520), (362, 468), (312, 470)]
    pic.poly(shorts, fill=dark(g.dress, 0.25))
    # neck and head
    pic.rect(350, 730, 380, 796, fill=edge, r=8)
    pic.rect(352, 730, 378, 796, fill=skin, r=8)
    draw_ears(pic, f, skin)
    draw_face_shape(pic, f, skin)
    draw_features(pic, f, g, eyes=False, lips=None, cheeks=True)
    # a hair cap (the chosen or default hair lies over it)
    base, shadow, _ = hair_colours(g.hair)
    sx, sy, rx, ry = skull(f)
    pic.poly(smooth([(sx - rx * 0.98, sy + ry * 0.1), (sx - rx * 0.7, sy + ry * 0.85), (sx, sy + ry * 1.02),
                     (sx + rx * 0.7, sy + ry * 0.85), (sx + rx * 0.98, sy + ry * 0.1), (sx + rx * 0.6,
                             f.cy + f.top * 0.6),
                     (sx - rx * 0.6, f.cy + f.top * 0.6)], n=6), fill=base)


def draw_character(pic, entry, number, at):
    g = girl(number)
    family = entry.family
    if family == "title":
        pic.place((pic.w / 2, pic.h / 2))
        draw_title_girl(pic, number, g)
        return
    pic.place(at)
    {"makeover": draw_makeover_girl, "makeup": draw_makeup_girl, "hairspa": draw_hairspa_girl,
     "backspa": draw_backspa_girl, "salon": draw_salon_girl, "dressup": draw_dressup_girl}[family](pic, g)


# ---------------------------------------------------------------------------
# Face layers


def layout_for(family):
    return LAYOUT["dressup" if family == "dressup" else "makeup" if family == "makeup" else "makeover"]


def draw_eyeback(pic, family):
    f = layout_for(family)
    for x, y in f.eyes:
        draw_eye_white(pic, x, y, f.eye_w, f.eye_h, None)
        top, bottom = eye_outline(x, y, f.eye_w, f.eye_h)
        pic.line(top + bottom + [top[0]], (150, 120, 120), width=max(1, f.eye_h * 0.05))


def draw_iris_layer(pic, family, colour):
    f = layout_for(family)
    for x, y in f.eyes:
        draw_iris(pic, x, y, f.eye_w, f.eye_h, colour)


def draw_shadow_layer(pic, family, colour):
    f = layout_for(family)
    for x, y in f.eyes:
        w, h = f.eye_w, f.eye_h
        lid = smooth([(x - w * 0.62, y + h * 0.15), (x - w * 0.3, y + h * 1.3), (x + w * 0.3, y + h * 1.35),
                      (x + w * 0.64, y + h * 0.25), (x + w * 0.3, y + h * 0.8), (x - w * 0.3,
                              y + h * 0.8)], n=6)
        top, bottom = eye_outline(x, y, w, h)
        pic.soft(lambda p: p.poly(lid), colour, blur=h * 0.12, alpha=200)
        pic.erase(lambda p: p.poly(top + bottom))
        # a little shimmer
        pic.ellipse(x - w * 0.1, y + h * 0.95, w * 0.12, h * 0.1, fill=light(colour, 0.6), alpha=160)


def draw_lashes_layer(pic, family, colour, style):
    f = layout_for(family)
    for (x, y), side in zip(f.eyes, (-1, 1)):
        draw_lash_line(pic, x, y, f.eye_w, f.eye_h, side, colour=colour, style=style,
                       weight=1.0 + 0.25 * (style in (2, 4)))


def draw_lips_layer(pic, family, colour):
    f = layout_for(family)
    x, y, w = f.mouth
    draw_lip_shape(pic, x, y, w * 1.05, w * 0.46, colour)


def draw_blush_layer(pic, family, colour):
    f = layout_for(family)
    for (ex, ey), k in zip(f.eyes, (-1, 1)):
        cx = ex + k * f.eye_w * 0.15
        cy = ey - f.eye_h * 1.6 - f.rx * 0.04
        pic.radial(cx, cy, max(f.eye_w * 0.55, f.rx * 0.32), max(f.eye_w * 0.3, f.rx * 0.17), colour, colour,
                   alpha_in=200 if family == "makeup" else 235, alpha_out=0)


def face_clip(pic, f, grow=0.0):
    return pic.mask(lambda p: p.poly(face_points(f, grow=grow)))


def eye_holes(pic, f, grow=1.25):
    def holes(p):
        for x, y in f.eyes:
            p.ellipse(x, y + f.eye_h * 0.2, f.eye_w * 0.5 * grow, f.eye_h * 0.62 * grow)
        x, y, w = f.mouth
        p.ellipse(x, y, w * 0.62, w * 0.32)
    return holes


def draw_face_mask(pic, colour, texture):
    """A cream face pack over the makeover face, with the eyes and mouth left free."""
    f = LAYOUT["makeover"]
    x0, y0, x1, y1 = pic.box
    oval = pic.mask(lambda p: p.ellipse((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - 3, (y0 - y1) / 2 - 3))
    clip = ImageChops.darker(face_clip(pic, f, grow=-6), oval)
    pic.clipped(clip, lambda p: p.rect(0, 0, 800, 1100, fill=colour))
    rnd = random.Random(texture)
    if texture == "swirl":
        for k in range(9):
            x, y = rnd.uniform(200, 520), rnd.uniform(380, 740)
            pic.line(ellipse_points(x, y, rnd.uniform(18, 40), rnd.uniform(10, 24), 0, 300, 16),
                     light(colour, 0.25), width=6, alpha=200)
    elif texture == "dots":
        for k in range(80):
            x, y = rnd.uniform(200, 540), rnd.uniform(360, 750)
            pic.circle(x, y, rnd.uniform(4, 8), fill=(255, 255, 255), alpha=200)
    elif texture == "grain":
        for k in range(260):
            x, y = rnd.uniform(200, 540), rnd.uniform(360, 750)
            pic.circle(x, y, rnd.uniform(2, 4), fill=rnd.choice([light(colour, 0.4), dark(colour, 0.25)]))
    pic.erase(eye_holes(pic, f))
    # keep the cream inside the face
    alpha = pic.img.getchannel("A")
    pic.img.putalpha(Image.composite(alpha, Image.new("L", alpha.size, 0), clip))
    pic.fade(0.94)


def face_spots(pic, colour, seed, count, r0, r1, alpha, avoid_eyes=True, cluster=None):
    f = LAYOUT["makeover"]
    rnd = random.Random(seed)
    placed = 0
    tries = 0
    while placed < count and tries < count * 30:
        tries += 1
        if cluster and rnd.random() < 0.6:
            cx, cy = rnd.choice(cluster)
            x, y = cx + rnd.gauss(0, 14), cy + rnd.gauss(0, 14)
        else:
            x, y = rnd.uniform(f.cx - f.rx, f.cx + f.rx), rnd.uniform(f.cy - f.chin, f.cy + f.top * 0.75)
        half_height = (f.top if y > f.cy else f.chin) * 0.85
        inside = ((x - f.cx) / (f.rx * 0.9)) ** 2 + ((y - f.cy) / half_height) ** 2 < 1
        if not inside:
            continue
        if avoid_eyes and any(abs(x - ex) < f.eye_w * 0.6 and abs(y - ey) < f.eye_h * 0.8 for ex,
                              ey in f.eyes):
            continue
        mx, my, mw = f.mouth
        if abs(x - mx) < mw * 0.55 and abs(y - my) < mw * 0.3:
            continue
        r = rnd.uniform(r0, r1)
        pic.circle(x, y, r, fill=colour, alpha=alpha)
        placed += 1


PIMPLES = [(246, 459), (271, 410), (270, 680), (309, 584), (348, 532), (341, 669), (429, 468), (447, 407),
           (434, 721), (484, 462), (526, 481)]


def draw_dirt(pic):
    """Mud on the face: soft smudges and specks that fade out before the face's outline, the
    eyes, the mouth and the picture's own edges, so no edge of the layer shows."""
    from PIL import ImageChops, ImageFilter
    f = LAYOUT["makeover"]
    rnd = random.Random(11)

    def smudges(p):
        for x, y in ((262, 470), (474, 470), (306, 680), (436, 690), (356, 410), (266, 596), (502, 606)):
            p.ellipse(x + rnd.uniform(-10, 10), y + rnd.uniform(-10, 10), rnd.uniform(30, 42),
                      rnd.uniform(20, 30))
    mud = pic.mask(smudges).filter(ImageFilter.GaussianBlur(pic.L(12)))
    mud = mud.point(lambda v: v * 170 // 255)
    layer = Image.new("RGBA", mud.size, (128, 88, 50, 255))
    layer.putalpha(mud)
    pic.img.alpha_composite(layer)
    pic.clipped(face_clip(pic, f, grow=-12), lambda p: face_spots(p, (92, 64, 38), 12, 70, 1.5, 4, 200))
    # Everything fades to nothing near the face's outline, the eyes and mouth, and the
    # picture's edges: one soft mask over the whole layer.
    keep = face_clip(pic, f, grow=-14).filter(ImageFilter.GaussianBlur(pic.L(8)))
    holes = pic.mask(eye_holes(pic, f, grow=1.1)).filter(ImageFilter.GaussianBlur(pic.L(6)))
    keep = ImageChops.multiply(keep, ImageChops.invert(holes))
    pic.img.putalpha(ImageChops.multiply(pic.img.getchannel("A"), keep))
    pic.fade_edges(16, 8)


def draw_pimple_dots(pic):
    face_spots(pic, (214, 70, 70), 21, 40, 3, 6, 200, cluster=PIMPLES)
    for x, y in PIMPLES:
        pic.radial(x, y, 26, 26, (240, 110, 110), (240, 110, 110), alpha_in=110, alpha_out=0)


def draw_face_dots(pic):
    face_spots(pic, (150, 96, 70), 31, 55, 2.5, 6.5, 190)


def draw_makeover_towel(pic):
    """A towel wrapped round the head: a dome with a twisted fold in front."""
    w, h = pic.w, pic.h
    c = (248, 244, 234)
    edge = (206, 196, 180)
    body = smooth([(w * 0.03, h * 0.55), (w * 0.12, h * 0.15), (w * 0.5, h * 0.02), (w * 0.88, h * 0.15),
                   (w * 0.97, h * 0.55), (w * 0.9, h * 0.88), (w * 0.7, h * 0.72), (w * 0.5, h * 0.66),
                   (w * 0.3, h * 0.72), (w * 0.1, h * 0.88)], n=8)
    pic.poly(body, fill=edge)
    pic.gradient(lambda p: p.poly([(x * 0.985 + w * 0.0075, y * 0.98 + h * 0.01) for x, y in body]),
                 (255, 255, 252), c)
    # a pastel stripe and the fold
    pic.line(bezier((w * 0.08, h * 0.62), (w * 0.3, h * 0.5), (w * 0.7, h * 0.5), (w * 0.92, h * 0.62), 20),
             (255, 182, 200), width=h * 0.06)
    fold = smooth([(w * 0.35, h * 0.6), (w * 0.45, h * 0.25), (w * 0.62, h * 0.12), (w * 0.68, h * 0.3),
                   (w * 0.56, h * 0.62)], n=6)
    pic.poly(fold, fill=edge)
    pic.poly([(x * 0.97 + w * 0.015, y) for x, y in fold], fill=(252, 250, 244))
    for k in range(4):
        pic.line(bezier((w * (0.15 + k * 0.2), h * 0.2), (w * (0.2 + k * 0.2), h * 0.35),
                        (w * (0.18 + k * 0.2), h * 0.5),
                        (w * (0.2 + k * 0.2), h * 0.6), 8), (226, 218, 204), width=3)


# ---------------------------------------------------------------------------
# Hair spa layers


def hairspa_hair_points(grow=0.0, bottom=190):
    f = LAYOUT["hairspa"]
    cx = f.cx
    return smooth([(cx, 872 + grow), (cx + 170 + grow, 830 + grow), (cx + 222 + grow, 660), (cx + 200 + grow,
            420),
                   (cx + 228 + grow, bottom + 40), (cx + 150, bottom - grow), (cx + 60, bottom + 60),
                   (cx - 60, bottom + 60), (cx - 160, bottom - grow), (cx - 244 - grow, bottom + 40),
                   (cx - 212 - grow, 420), (cx - 232 - grow, 660), (cx - 180 - grow, 830 + grow)], n=10)


def hairspa_hair_mask(pic, grow=0.0):
    f = LAYOUT["hairspa"]

    def shape(p):
        p.poly(hairspa_hair_points(grow))
    m = pic.mask(shape)
    hole = pic.mask(lambda p: p.poly(face_points(f, grow=-2)))
    return Image.composite(Image.new("L", m.size, 0), m, hole)


def draw_hairspa_hair(pic, colour, kind):
    f = LAYOUT["hairspa"]
    base, shadow, shine = hair_colours(colour)
    m = hairspa_hair_mask(pic)
    pic.paint(m, shadow)
    inner = hairspa_hair_mask(pic, grow=-5)
    pic.gradient(None, light(base, 0.06), mix(base, shadow, 0.3), mask=inner)

    def strands(p):
        for k in range(-6, 7):
            x = f.cx + k * 34
            p.line(bezier((f.cx + k * 12, 850), (x + k * 8, 740), (x + k * 6, 420), (x + k * 10, 200), 16),
                   shadow, width=4, alpha=190)
        if kind == "light":
            for k in range(-5, 6):
                x = f.cx + k * 36
                p.line(bezier((f.cx + k * 10, 840), (x + 12, 700), (x + 4, 460), (x + 14, 240), 16), shine,
                       width=5, alpha=150)
    pic.clipped(inner, strands)
    # fringe over the forehead
    fringe = smooth([(f.cx - f.rx * 1.02, f.cy + f.top * 0.3), (f.cx - f.rx * 0.7, f.cy + f.top * 0.92),
                     (f.cx, f.cy + f.top * 1.05), (f.cx + f.rx * 0.7,
                                                   f.cy + f.top * 0.92), (f.cx + f.rx * 1.02,
                             f.cy + f.top * 0.3),
                     (f.cx + f.rx * 0.5, f.cy + f.top * 0.62), (f.cx,
                             f.cy + f.top * 0.7), (f.cx - f.rx * 0.5, f.cy + f.top * 0.62)], n=6)
    pic.poly(fringe, fill=shadow)
    pic.poly([(x, y + 3) for x, y in fringe], fill=base)
    if kind == "light":
        pic.line(bezier((f.cx - 110, 800), (f.cx - 40, 840), (f.cx + 40, 840), (f.cx + 110, 800), 16), shine,
                 width=12, alpha=160)
        for x, y in ((f.cx - 180, 700), (f.cx + 190, 520), (f.cx - 170, 380)):
            for a in range(0, 360, 90):
                pic.line([(x, y), (x + 14 * math.cos(math.radians(a)), y + 14 * math.sin(math.radians(a)))],
                         (255, 255, 255), width=3)


def draw_hairspa_pinned(pic, colour):
    f = LAYOUT["hairspa"]
    base, shadow, shine = hair_colours(colour)
    cx = f.cx
    up = smooth([(cx - 200, 640), (cx - 190, 800), (cx - 60, 880), (cx + 120, 870), (cx + 200, 780),
                 (cx + 205, 620),
                 (cx + 150, 560), (cx + 60, 700), (cx - 60, 700), (cx - 150, 560)], n=8)
    pic.poly(up, fill=shadow)
    pic.poly([(x * 0.98 + cx * 0.02, y * 0.985 + 720 * 0.015) for x, y in up], fill=base)
    # a bun on top held by a flower pin, both inside the picture (its top is at 881)
    pic.circle(cx + 60, 812, 58, fill=shadow)
    pic.circle(cx + 60, 815, 50, fill=base)
    pic.line([(cx + 20, 792), (cx + 60, 832), (cx + 100, 812)], shadow, width=4)
    pic.line(bezier((cx - 120, 780), (cx - 40, 830), (cx + 40, 820), (cx + 120, 770), 14), shine, width=8,
             alpha=150)
    for a in range(5):
        ang = math.radians(a * 72)
        pic.circle(cx + 116 + 18 * math.cos(ang), 840 + 18 * math.sin(ang), 14, fill=(253, 121, 168))
    pic.circle(cx + 116, 840, 10, fill=(255, 230, 120))
    # side locks
    for side in (-1, 1):
        lock = [(cx + side * 150, 600), (cx + side * 175, 520), (cx + side * 160, 440)]
        pic.line(lock, shadow, width=16)
        pic.line(lock, base, width=10)


def draw_hairspa_overlay(pic, kind, colour):
    clip = hairspa_hair_mask(pic, grow=6)
    rnd = random.Random(kind)

    def texture(p):
        if kind == "dirt":
            for k in range(40):
                x, y = rnd.uniform(120, 600), rnd.uniform(190, 880)
                p.ellipse(x, y, rnd.uniform(18, 46), rnd.uniform(12, 30), fill=colour, alpha=150)
            for k in range(200):
                p.circle(rnd.uniform(120, 600), rnd.uniform(190, 880), rnd.uniform(2, 5), fill=dark(colour,
                        0.3), alpha=200)
        elif kind == "rough":
            for k in range(140):
                x, y = rnd.uniform(120, 600), rnd.uniform(190, 880)
                a = rnd.uniform(0, math.pi * 2)
                ln = rnd.uniform(20, 50)
                p.line([(x, y), (x + math.cos(a) * ln * 0.5 + rnd.uniform(-8, 8), y + math.sin(a) * ln * 0.5),
                        (x + math.cos(a) * ln, y + math.sin(a) * ln)], colour, width=3, alpha=220)
        elif kind == "icy":
            p.rect(0, 0, 800, 1100, fill=(214, 240, 255), alpha=120)
            for k in range(70):
                x, y = rnd.uniform(140, 600), rnd.uniform(240, 880)
                r = rnd.uniform(8, 20)
                for a in range(0, 180, 60):
                    dx, dy = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
                    p.line([(x - dx, y - dy), (x + dx, y + dy)], (255, 255, 255), width=3, alpha=230)
        elif kind == "cream":
            for k in range(60):
                x, y = rnd.uniform(160, 600), rnd.uniform(260, 880)
                p.circle(x, y, rnd.uniform(16, 34), fill=colour, alpha=220)
                p.circle(x - 6, y + 6, rnd.uniform(4, 8), fill=(255, 255, 255), alpha=200)
    pic.clipped(clip, texture)
    if kind == "rough":
        # frizz sticking out round the outline
        for k in range(60):
            a = rnd.uniform(0, math.pi * 2)
            pts = hairspa_hair_points()
            x, y = pts[rnd.randrange(len(pts))]
            pic.line([(x, y), (x + 18 * math.cos(a), y + 18 * math.sin(a)), (x + 30 * math.cos(a + 0.6),
                    y + 30 * math.sin(a + 0.6))],
                     colour, width=3, alpha=230)


# ---------------------------------------------------------------------------
# Back spa layers


def back_points(grow=0.0):
    """Her back from the shoulders to below the blanket's edge: broad shoulders, the waist
    drawn in, the hips widening again."""
    return smooth([(205, 652 + grow), (525, 652 + grow), (592 + grow, 592), (584 + grow, 470), (528 + grow,
            340), (548 + grow, 200),
                   (536 + grow, 130), (194 - grow, 130), (182 - grow, 200), (202 - grow, 340), (146 - grow,
                           470), (138 - grow, 592)], n=8)


def draw_back_overlay(pic, kind):
    clip = pic.mask(lambda p: p.poly(back_points(-4)))
    rnd = random.Random(kind)

    def texture(p):
        if kind == "foam":
            for k in range(150):
                x, y = rnd.uniform(150, 590), rnd.uniform(210, 610)
                r = rnd.uniform(10, 26)
                p.circle(x, y, r, fill=(236, 244, 252), alpha=230)
                p.circle(x, y, r, outline=(190, 210, 230), width=2)
                p.circle(x - r * 0.35, y + r * 0.35, r * 0.25, fill=(255, 255, 255))
        else:
            for k in range(26):
                y = 220 + k * 15
                p.line([(150, y + rnd.uniform(-6, 6)), (360, y + 8 + rnd.uniform(-6, 6)), (590,
                        y + rnd.uniform(-6, 6))],
                       rnd.choice([(255, 234, 167), (250, 220, 140), (255, 244, 200)]), width=18, alpha=230)
    pic.clipped(clip, texture)
    # The picture stops below her shoulders: the layer fades out before its own edges.
    pic.fade_edges(6, 8)


def draw_closed_eyes(pic):
    f = LAYOUT["backspa"]
    for (x, y), side in zip(f.eyes, (-1, 1)):
        draw_full_eye(pic, x, y, f.eye_w, f.eye_h * 2, None, side, closed=True)


# ---------------------------------------------------------------------------
# Items worn on the girl (makeup and dress-up)


HAIR_ITEM_COLOURS = [(122, 70, 40), (236, 196, 96), (40, 34, 46), (200, 82, 44), (236, 120, 180)]
HAIR_ITEM_STYLES = ["long", "curly", "bob", "ponytail", "buns"]


def item_face(family):
    return LAYOUT["dressup" if family == "dressup" else "makeup"]


def draw_hair_item(pic, family, n, bottom=None):
    """Hairstyle n round the face of the makeup or dress-up girl: the face stays free."""
    f = item_face(family)
    colour = HAIR_ITEM_COLOURS[(n - 1) % 5]
    style = HAIR_ITEM_STYLES[(n - 1) % 5]
    if bottom is None:
        bottom = f.cy - f.chin * (2.2 if family == "makeup" else 2.6)
    if style == "bob":
        g = Girl(skin=(0, 0, 0), hair=colour, style="long", dress=(0, 0, 0), eyes=(0, 0, 0), lips=(0, 0, 0))
        bottom = f.cy - f.chin * 0.8
    else:
        g = Girl(skin=(0, 0, 0), hair=colour, style=style, dress=(255, 255, 255), eyes=(0, 0, 0), lips=(0, 0,
                0))
    draw_back_hair(pic, f, g, bottom)
    # The hair lies over the girl's body, so what would hang behind her is cut away: the
    # face, and the neck and chest between the two locks.
    pic.erase(lambda p: p.poly(face_points(f, grow=-1)))
    chin = f.cy - f.chin
    pic.erase(lambda p: p.poly(smooth([(f.cx - f.rx * 0.7, f.cy - f.chin * 0.4), (f.cx, chin + f.chin * 0.1),
                                       (f.cx + f.rx * 0.7, f.cy - f.chin * 0.4), (f.cx + f.rx * 0.8,
                                               chin - f.chin * 3),
                                       (f.cx - f.rx * 0.8, chin - f.chin * 3)], n=4)))
    if f.ears:
        for x, y in f.ears:
            pic.erase(lambda p: p.ellipse(x, y, f.rx * 0.18, f.rx * 0.3))
    draw_front_hair(pic, f, g)
    if style == "bob":
        base, shadow, shine = hair_colours(colour)
        for side in (-1, 1):
            pic.line([(f.cx + side * f.rx * 0.95, f.cy + f.top * 0.4), (f.cx + side * f.rx * 1.05,
                    f.cy - f.chin * 0.7)],
                     shadow, width=max(2, f.rx * 0.04))


EARRING_COLOURS = [(242, 196, 60), (200, 210, 226), (255, 110, 170), (70, 150, 240), (60, 200, 120)]
NECKLACE_COLOURS = [(250, 246, 236), (242, 190, 60), (70, 140, 240), (255, 120, 170), (50, 190, 120)]
CROWN_COLOURS = [(242, 190, 50), (208, 214, 228), (240, 150, 160), (80, 140, 240), (150, 100, 230)]


def earring(pic, x, y, size, n, colour):
    """One earring hanging down from (x, y), the lobe."""
    edge = dark(colour, 0.35)
    style = (n - 1) % 5
    if style == 0:  # hoop
        pic.ellipse(x, y - size * 0.5, size * 0.42, size * 0.5, outline=edge, width=size * 0.2)
        pic.ellipse(x, y - size * 0.5, size * 0.42, size * 0.5, outline=colour, width=size * 0.13)
    elif style == 1:  # drop with a pearl
        pic.line([(x, y), (x, y - size * 0.45)], edge, width=size * 0.08)
        pic.circle(x, y - size * 0.7, size * 0.28, fill=edge)
        pic.circle(x, y - size * 0.7, size * 0.23, fill=colour)
        pic.circle(x - size * 0.08, y - size * 0.62, size * 0.07, fill=(255, 255, 255))
    elif style == 2:  # heart
        pic.line([(x, y), (x, y - size * 0.3)], edge, width=size * 0.08)
        pts = [(px, py) for px, py in heart_points(0, 0, size * 0.6, size * 0.55)]
        pic.poly([(x + px, y - size * 0.65 - py) for px, py in pts], fill=colour, outline=edge,
                 width=size * 0.05)
    elif style == 3:  # gem
        pic.line([(x, y), (x, y - size * 0.25)], edge, width=size * 0.08)
        pts = [(x, y - size * 0.3), (x + size * 0.25, y - size * 0.55), (x, y - size * 0.95),
               (x - size * 0.25, y - size * 0.55)]
        pic.poly(pts, fill=colour, outline=edge, width=size * 0.05)
        pic.poly([(x, y - size * 0.35), (x + size * 0.1, y - size * 0.55), (x, y - size * 0.7)],
                 fill=light(colour, 0.5))
    else:  # star
        pic.line([(x, y), (x, y - size * 0.3)], edge, width=size * 0.08)
        pic.poly(star_points(x, y - size * 0.62, size * 0.34, size * 0.15, rotation=90), fill=colour,
                 outline=edge,
                 width=size * 0.05)


def draw_earrings_layer(pic, family, n):
    f = item_face(family)
    colour = EARRING_COLOURS[(n - 1) % 5]
    size = f.rx * (0.36 if family == "makeup" else 0.5)
    for x, y in f.ears:
        earring(pic, x, y - f.rx * 0.26, size, n, colour)


def necklace(pic, cx, top, half, depth, n, colour, bead):
    edge = dark(colour, 0.35)
    chain = bezier((cx - half, top), (cx - half * 0.7, top - depth * 1.3), (cx + half * 0.7,
            top - depth * 1.3),
                   (cx + half, top), 24)
    style = (n - 1) % 5
    if style == 0:  # pearls
        for x, y in chain[1:-1]:
            pic.circle(x, y, bead, fill=edge)
            pic.circle(x, y, bead * 0.85, fill=colour)
            pic.circle(x - bead * 0.3, y + bead * 0.3, bead * 0.3, fill=(255, 255, 255))
        return
    pic.line(chain, edge, width=bead * 0.7)
    pic.line(chain, colour, width=bead * 0.45)
    mx, my = chain[12]
    if style == 1:  # heart pendant
        pts = heart_points(0, 0, bead * 4, bead * 3.6)
        pic.poly([(mx + x, my - bead * 2 - y) for x, y in pts], fill=(255, 90, 140), outline=edge,
                 width=bead * 0.3)
    elif style == 2:  # big gem
        pic.poly([(mx, my), (mx + bead * 2, my - bead * 2), (mx, my - bead * 4.4), (mx - bead * 2,
                my - bead * 2)],
                 fill=colour, outline=edge, width=bead * 0.3)
        pic.poly([(mx, my - bead * 0.6), (mx + bead * 0.8, my - bead * 2), (mx, my - bead * 2.8)],
                 fill=light(colour, 0.5))
    elif style == 3:  # beads
        for i, (x, y) in enumerate(chain[2:-2:2]):
            pic.circle(x, y, bead * 1.1, fill=colour if i % 2 else light(colour, 0.5), outline=edge,
                       width=bead * 0.2)
    else:  # flower pendant
        for a in range(5):
            ang = math.radians(a * 72 + 90)
            pic.circle(mx + bead * 1.4 * math.cos(ang), my - bead * 2 + bead * 1.4 * math.sin(ang),
                       bead * 1.1,
                       fill=colour, outline=edge, width=bead * 0.2)
        pic.circle(mx, my - bead * 2, bead * 0.9, fill=(255, 230, 120))


def draw_necklace_layer(pic, family, n):
    colour = NECKLACE_COLOURS[(n - 1) % 5]
    if family == "makeup":
        f = LAYOUT["makeup"]
        necklace(pic, f.cx, 292, 64, 52, n, colour, 9)
    else:
        necklace(pic, 365, 744, 20, 18, n, colour, 3.2)


def crown(pic, cx, base_y, w, h, n, colour):
    edge = dark(colour, 0.4)
    style = (n - 1) % 5
    if style == 0:  # classic three-point crown
        pts = [(cx - w / 2, base_y), (cx - w / 2, base_y + h * 0.75), (cx - w * 0.25, base_y + h * 0.4),
               (cx, base_y + h), (cx + w * 0.25, base_y + h * 0.4), (cx + w / 2,
                       base_y + h * 0.75), (cx + w / 2, base_y)]
    elif style == 1:  # tiara arc
        pts = bezier((cx - w / 2, base_y), (cx - w * 0.3, base_y + h * 0.9), (cx + w * 0.3, base_y + h * 0.9),
                     (cx + w / 2, base_y), 16) + [(cx + w * 0.4, base_y - h * 0.05), (cx - w * 0.4,
                             base_y - h * 0.05)]
    elif style == 2:  # hearts
        pts = [(cx - w / 2, base_y), (cx - w / 2, base_y + h * 0.5), (cx + w / 2, base_y + h * 0.5),
               (cx + w / 2, base_y)]
    elif style == 3:  # five points
        pts = [(cx - w / 2, base_y)]
        for i in range(5):
            x0 = cx - w / 2 + i * w / 5
            pts += [(x0, base_y + h * 0.45), (x0 + w / 10, base_y + h * (0.95 if i == 2 else 0.8))]
        pts += [(cx + w / 2, base_y + h * 0.45), (cx + w / 2, base_y)]
    else:  # star tiara
        pts = [(cx - w / 2, base_y), (cx - w * 0.35, base_y + h * 0.35), (cx + w * 0.35, base_y + h * 0.35),
               (cx + w / 2, base_y)]
    pic.poly(pts, fill=edge)
    pic.gradient(lambda p: p.poly([(x * 0.97 + cx * 0.03, y * 0.97 + (base_y + h / 2) * 0.03) for x,
                                   y in pts]),
                 light(colour, 0.3), dark(colour, 0.1), p0=(cx, base_y + h), p1=(cx, base_y))
    if style == 2:
        for dx in (-w * 0.3, 0, w * 0.3):
            hp = heart_points(0, 0, w * 0.24, h * 0.5)
            pic.poly([(cx + dx + x, base_y + h * 0.62 - y) for x, y in hp], fill=(255, 100, 150),
                     outline=edge, width=2)
    if style == 4:
        pic.poly(star_points(cx, base_y + h * 0.62, h * 0.42, h * 0.18, rotation=90),
                 fill=(255, 230, 110), outline=edge, width=2)
    # gems on the band
    for k, dx in enumerate((-w * 0.3, 0, w * 0.3)):
        gem = [(255, 70, 110), (70, 160, 255), (60, 210, 130)][k]
        pic.circle(cx + dx, base_y + h * 0.16, max(2, h * 0.09), fill=gem, outline=edge, width=1)
    if style in (0, 3):
        pic.circle(cx, base_y + h * (1.0 if style == 0 else 0.95), h * 0.08, fill=(255, 255, 255))


def draw_crown_layer(pic, family, n):
    colour = CROWN_COLOURS[(n - 1) % 5]
    if family == "makeup":
        crown(pic, 348, 770, 170, 100, n, colour)
    else:
        crown(pic, 365, 924, 84, 48, n, colour)


DRESS_COLOURS = [(255, 110, 170), (80, 160, 240), (250, 200, 60), (70, 200, 130), (160, 100, 230)]


def dress_upper(pic, n, colour):
    """Makeup: the dress seen from the chest up."""
    f = LAYOUT["makeup"]
    cx = f.cx
    style = (n - 1) % 5
    edge = dark(colour, 0.35)
    top = 300
    body = shoulders_points(cx, top - 6, 0, 308, 64, 62)
    pic.poly(body, fill=edge)
    pic.gradient(lambda p: p.poly([(x + (2 if x < cx else -2), y - 2) for x, y in body]), light(colour, 0.12),
                 dark(colour, 0.1))
    # neckline cut, then trims that tell the dresses apart
    depth = [70, 110, 40, 90, 60][style]
    pic.erase(lambda p: p.poly(bezier((cx - 70, top + 20), (cx - 55, top - depth), (cx + 55, top - depth),
                                      (cx + 70, top + 20), 16)))
    trim = light(colour, 0.55)
    if style == 0:  # frills
        for k in range(9):
            a = math.pi * (1.1 + 0.8 * k / 8)
            pic.circle(cx + 80 * math.cos(a), top + 14 + 60 * math.sin(a) * 1.0, 14, fill=trim)
    elif style == 1:  # bow
        bow(pic, cx, top - 120, 44, trim, edge)
    elif style == 2:  # polka dots
        rnd = random.Random(5)
        for k in range(40):
            x, y = rnd.uniform(cx - 280, cx + 280), rnd.uniform(20, 270)
            pic.circle(x, y, 10, fill=trim)
    elif style == 3:  # stripes
        for k in range(-6, 7):
            pic.line([(cx + k * 50, 280), (cx + k * 50 + 20, 0)], trim, width=10, alpha=200)
    else:  # sparkly stars
        rnd = random.Random(7)
        for k in range(18):
            x, y = rnd.uniform(cx - 260, cx + 260), rnd.uniform(20, 260)
            pic.poly(star_points(x, y, 14, 6), fill=(255, 240, 140))
    pic.line(bezier((cx - 72, top + 16), (cx - 55, top - depth), (cx + 55, top - depth), (cx + 72, top + 16),
                    16),
             trim, width=6)


def bow(pic, x, y, size, colour, edge):
    for side in (-1, 1):
        pic.poly([(x, y), (x + side * size, y + size * 0.55), (x + side * size * 0.9, y - size * 0.5)],
                 fill=colour,
                 outline=edge, width=max(1, size * 0.06))
    pic.circle(x, y, size * 0.22, fill=colour, outline=edge, width=max(1, size * 0.06))


def dress_full(pic, n, colour, cx=371, top=600, hem=340, wide=1.0, right=498):
    """Dress-up: a dress from under the bust to below the knees, centred on her body; sizes
    follow its length, and the skirt stays left of `right` (the picture's edge)."""
    style = (n - 1) % 5
    edge = dark(colour, 0.35)
    size = (top - hem) / 260
    flare = min([150, 120, 170, 100, 140][style] * size * wide, right - cx)
    waist = top - 60 * size
    half = 48 * size * min(1.0, wide * 1.3)
    # The picture starts under her chest, so the dress is an empire dress: a bodice up to the
    # picture's top edge in the vest's width, a sash, and the skirt.
    bodice = smooth([(cx - half * 1.12, top + 4), (cx + half * 1.12, top + 4), (cx + half * 0.96, waist),
                     (cx - half * 0.96, waist)], n=3)
    skirt = smooth([(cx - half * 0.96, waist + 4 * size), (cx + half * 0.96, waist + 4 * size), (cx + flare,
            hem + 20 * size),
                    (cx + flare * 0.55, hem - 8 * size), (cx, hem - 14 * size), (cx - flare * 0.55,
                            hem - 8 * size),
                    (cx - flare, hem + 20 * size)], n=8)
    pic.poly(skirt, fill=edge)
    pic.gradient(lambda p: p.poly([(x * 0.98 + cx * 0.02, y + 2 * size) for x, y in skirt]), light(colour,
            0.12),
                 dark(colour, 0.12))
    pic.poly(bodice, fill=edge)
    pic.poly([(x * 0.96 + cx * 0.04, y * 0.99 + waist * 0.01) for x, y in bodice], fill=colour)
    trim = light(colour, 0.55)
    pic.line([(cx - half * 0.92, waist + 2 * size), (cx + half * 0.92, waist + 2 * size)], trim,
             width=8 * size)
    if style == 0:
        for k in range(7):
            pic.circle(cx - flare * 0.8 + k * flare * 0.27, hem + 12 * size, 10 * size, fill=trim)
    elif style == 1:
        bow(pic, cx, waist + 2 * size, 24 * size, trim, edge)
    elif style == 2:
        rnd = random.Random(9)
        for k in range(26):
            pic.circle(cx + rnd.uniform(-flare * 0.6, flare * 0.6), rnd.uniform(hem + 30 * size,
                    waist - 20 * size),
                       6 * size, fill=trim)
    elif style == 3:
        for k in range(-3, 4):
            pic.line([(cx + k * 14 * size, waist), (cx + k * flare * 0.28, hem + 10 * size)], trim,
                     width=5 * size,
                     alpha=200)
    else:
        rnd = random.Random(11)
        for k in range(14):
            pic.poly(star_points(cx + rnd.uniform(-flare * 0.6, flare * 0.6), rnd.uniform(hem + 30 * size,
                    waist - 20 * size),
                                 10 * size, 4 * size), fill=(255, 240, 140))
    # the sash across the top: it meets the vest, so vest and dress read as one outfit
    pic.rect(cx - half * 1.14, top - 10 * size, cx + half * 1.14, top + 6, fill=trim, r=4)
    pic.line([(cx - half * 1.14, top - 10 * size), (cx + half * 1.14, top - 10 * size)], edge, width=2)


TOP_COLOURS = [(255, 120, 90), (60, 190, 200), (250, 210, 70), (180, 110, 240), (255, 255, 255)]
BOTTOM_COLOURS = [(50, 110, 220), (240, 90, 150), (40, 40, 60), (90, 200, 120), (240, 170, 60)]
SHOE_COLOURS = [(230, 50, 90), (250, 250, 250), (90, 70, 200), (250, 190, 40), (40, 180, 170)]
WAND_COLOURS = [(255, 110, 180), (90, 170, 255), (250, 210, 60), (100, 220, 140), (180, 120, 255)]
WING_COLOURS = [(255, 140, 200), (100, 180, 255), (255, 210, 90), (110, 220, 160), (190, 140, 255)]


def top_item(pic, n, colour, cx=372, shoulder=730, hem=590):
    style = (n - 1) % 5
    size = (shoulder - hem) / 140
    edge = dark(colour, 0.35) if colour != (255, 255, 255) else (180, 180, 200)
    sleeve = [20, 60, 4, 40, 90][style] * size
    half = 70 * size
    body = smooth([(cx - half, shoulder), (cx + half, shoulder), (cx + half * 1.1 + sleeve * 0.5,
            shoulder - sleeve),
                   (cx + half * 0.86, shoulder - sleeve - 10 * size), (cx + half * 0.74,
                           hem), (cx - half * 0.74, hem),
                   (cx - half * 0.86, shoulder - sleeve - 10 * size), (cx - half * 1.1 - sleeve * 0.5,
                           shoulder - sleeve)], n=4)
    pic.poly(body, fill=edge)
    pic.poly([(x * 0.97 + cx * 0.03, y * 0.99 + (shoulder + hem) / 2 * 0.01) for x, y in body], fill=colour)
    pic.erase(lambda p: p.ellipse(cx - 6 * size, shoulder + 6 * size, 30 * size, 20 * size))
    trim = light(colour, 0.5) if colour != (255, 255, 255) else (255, 120, 160)
    if style == 0:
        pic.line([(cx - half * 0.74, hem + 30 * size), (cx + half * 0.74, hem + 30 * size)], trim,
                 width=10 * size)
    elif style == 1:
        for k in range(-2, 3):
            pic.line([(cx + k * 22 * size, shoulder - 20 * size), (cx + k * 22 * size, hem + 4 * size)],
                     trim, width=6 * size)
    elif style == 2:
        pic.poly(heart_up(cx, shoulder - 70 * size, 44 * size, 40 * size), fill=trim)
    elif style == 3:
        for k in range(3):
            pic.circle(cx, shoulder - (40 + k * 30) * size, 6 * size, fill=trim)
    else:
        pic.poly(star_points(cx, shoulder - 70 * size, 26 * size, 11 * size, rotation=90), fill=(255, 200,
                60))


def bottom_item(pic, n, colour, cx=372, waist=600, hem=420):
    style = (n - 1) % 5
    size = (waist - hem) / 180
    edge = dark(colour, 0.35)
    half = 54 * size
    if style in (0, 2):  # trousers / jeans
        pts = [(cx - half, waist), (cx + half, waist), (cx + half * 1.22, hem), (cx + 10 * size, hem), (cx,
                waist - 70 * size),
               (cx - 10 * size, hem), (cx - half * 1.22, hem)]
        pic.poly(pts, fill=edge)
        pic.poly([(x * 0.97 + cx * 0.03, y * 0.99 + waist * 0.01) for x, y in pts], fill=colour)
        pic.line([(cx - 30 * size, waist - 10 * size), (cx - 40 * size, waist - 40 * size)], light(colour,
                0.4), width=4 * size)
        pic.line([(cx + 30 * size, waist - 10 * size), (cx + 40 * size, waist - 40 * size)], light(colour,
                0.4), width=4 * size)
    else:  # skirts of different cuts
        flare = {1: 100, 3: 80, 4: 120}[style] * size
        low = hem + (40 if style == 3 else 10) * size
        pts = smooth([(cx - half * 1.04, waist), (cx + half * 1.04, waist), (cx + flare, low), (cx,
                low - 10 * size),
                      (cx - flare, low)], n=6)
        pic.poly(pts, fill=edge)
        pic.gradient(lambda p: p.poly([(x * 0.97 + cx * 0.03, y - 2 * size) for x, y in pts]), light(colour,
                0.1),
                     dark(colour, 0.1))
        if style == 4:
            for k in range(-3, 4):
                pic.line([(cx + k * 12 * size, waist - 8 * size), (cx + k * flare * 0.28, low + 4 * size)],
                         light(colour, 0.4), width=4 * size)
        if style == 1:
            for k in range(6):
                pic.circle(cx - flare * 0.75 + k * flare * 0.3, low + 10 * size, 8 * size, fill=light(colour,
                        0.5))
    pic.rect(cx - half * 1.04, waist - 14 * size, cx + half * 1.04, waist + 4 * size, fill=dark(colour, 0.2),
             r=4 * size)


def shoe(pic, x, y, w, n, colour, side):
    """One shoe seen from the side, its toe towards `side`, standing on the ground at y - 0.2 w."""
    style = (n - 1) % 5
    edge = dark(colour, 0.35) if sum(colour) < 700 else (150, 150, 170)
    u, h = side * w, w * 0.5
    g = y - h * 0.4
    if style == 1:  # high heel: the heel raised on a post
        upper = [(x - 0.44 * u, g + 0.55 * h), (x - 0.46 * u, g + 1.05 * h), (x - 0.3 * u, g + 1.1 * h),
                 (x + 0.05 * u, g + 0.7 * h), (x + 0.35 * u, g + 0.45 * h), (x + 0.52 * u, g + 0.22 * h),
                 (x + 0.5 * u, g), (x + 0.1 * u, g + 0.1 * h)]
        pic.poly([(x - 0.44 * u, g), (x - 0.36 * u, g), (x - 0.32 * u, g + 0.6 * h), (x - 0.44 * u,
                g + 0.6 * h)],
                 fill=edge)
    elif style == 4:  # boot
        upper = [(x - 0.44 * u, g), (x - 0.44 * u, g + 2.0 * h), (x + 0.05 * u, g + 2.0 * h), (x + 0.08 * u,
                g + 0.7 * h),
                 (x + 0.4 * u, g + 0.5 * h), (x + 0.54 * u, g + 0.25 * h), (x + 0.5 * u, g)]
    else:
        upper = [(x - 0.45 * u, g), (x - 0.47 * u, g + 0.6 * h), (x - 0.3 * u, g + 0.68 * h), (x + 0.05 * u,
                g + 0.5 * h),
                 (x + 0.35 * u, g + 0.46 * h), (x + 0.54 * u, g + 0.24 * h), (x + 0.5 * u, g)]
    shape = smooth(upper, n=4)
    pic.poly(shape, fill=edge)
    pic.poly([(px * 0.94 + x * 0.06, py * 0.94 + (g + h * 0.4) * 0.06) for px, py in shape], fill=colour)
    if style == 2:  # sneaker: a white sole and laces
        pic.rect(x - 0.5 * w, g - h * 0.05, x + 0.56 * w, g + h * 0.16, fill=(255, 255, 255), outline=(180,
                180, 190),
                 width=max(1, w * 0.02), r=h * 0.08)
        for k in range(3):
            lx = x + (-0.05 + k * 0.12) * u
            pic.line([(lx, g + h * 0.62 - k * h * 0.06), (lx + 0.08 * u, g + h * 0.42 - k * h * 0.05)], (255,
                    255, 255),
                     width=max(1, w * 0.035))
    elif style == 3:
        bow(pic, x + 0.3 * u, g + h * 0.5, w * 0.12, light(colour, 0.6), edge)
    elif style == 0:
        pic.line([(x - 0.3 * u, g + 0.68 * h), (x + 0.02 * u, g + 0.5 * h)], dark(colour, 0.2), width=max(1,
                w * 0.05))
    pic.line([(x - 0.45 * u, g + h * 0.04), (x + 0.5 * u, g + h * 0.04)], dark(colour, 0.45), width=max(1,
            w * 0.04))


def wand(pic, n, colour, cx, bottom, top):
    edge = dark(colour, 0.35)
    style = (n - 1) % 5
    size = (top - bottom) / 213
    pic.line([(cx, bottom), (cx, top - 40 * size)], (120, 80, 60), width=9 * size)
    pic.line([(cx, bottom), (cx, top - 40 * size)], light(colour, 0.4), width=5 * size)
    hy = top - 28 * size
    r = 28 * size
    if style == 0:
        pic.poly(star_points(cx, hy, r, r * 0.43, rotation=90), fill=colour, outline=edge, width=3 * size)
    elif style == 1:
        pic.poly(heart_up(cx, hy, r * 1.8, r * 1.65), fill=colour, outline=edge, width=3 * size)
    elif style == 2:
        pic.circle(cx, hy, r * 0.72, fill=colour, outline=edge, width=3 * size)
        for a in range(0, 360, 45):
            pic.line([(cx + r * 0.86 * math.cos(math.radians(a)), hy + r * 0.86 * math.sin(math.radians(a))),
                      (cx + r * 1.07 * math.cos(math.radians(a)),
                       hy + r * 1.07 * math.sin(math.radians(a)))], colour,
                     width=3 * size)
    elif style == 3:
        pic.poly([(cx, hy + r * 0.93), (cx + r * 0.64, hy), (cx, hy - r * 0.93), (cx - r * 0.64, hy)],
                 fill=colour,
                 outline=edge, width=3 * size)
    else:
        pic.poly(star_points(cx, hy, r, r * 0.57, points=8, rotation=90), fill=colour, outline=edge,
                 width=3 * size)
    pic.circle(cx - r * 0.2, hy + r * 0.2, r * 0.18, fill=(255, 255, 255))
    for k in range(3):
        pic.line([(cx + (-8 + k * 8) * size, top - 44 * size), (cx + (-14 + k * 14) * size, top - 70 * size)],
                 light(colour, 0.3), width=3 * size)


def wings(pic, n, colour, cx, cy, w, h):
    style = (n - 1) % 5
    edge = dark(colour, 0.3)
    for side in (-1, 1):
        if style in (0, 3):  # butterfly: two lobes
            upper = smooth([(cx + side * 20, cy + 10), (cx + side * w * 0.25, cy + h * 0.45),
                            (cx + side * w * 0.48, cy + h * 0.38),
                            (cx + side * w * 0.42, cy + h * 0.02), (cx + side * 30, cy - 10)], n=6)
            lower = smooth([(cx + side * 20, cy - 10), (cx + side * w * 0.4, cy - h * 0.1),
                            (cx + side * w * 0.38, cy - h * 0.4),
                            (cx + side * w * 0.18, cy - h * 0.38), (cx + side * 10, cy - 20)], n=6)
            for shape in (upper, lower):
                pic.poly(shape, fill=edge)
                pic.poly([(x * 0.96 + cx * 0.04, y * 0.96 + cy * 0.04) for x, y in shape], fill=colour,
                         alpha=220)
            pic.circle(cx + side * w * 0.3, cy + h * 0.2, h * 0.07, fill=light(colour, 0.6))
            pic.circle(cx + side * w * 0.26, cy - h * 0.22, h * 0.05, fill=light(colour, 0.6))
        elif style in (1, 4):  # fairy: long thin wings
            shape = smooth([(cx + side * 20, cy), (cx + side * w * 0.4, cy + h * 0.48),
                            (cx + side * w * 0.49, cy + h * 0.3),
                            (cx + side * w * 0.2, cy - 10), (cx + side * w * 0.36,
                                    cy - h * 0.4), (cx + side * w * 0.2, cy - h * 0.35)], n=6)
            pic.poly(shape, fill=edge)
            pic.poly([(x * 0.96 + cx * 0.04, y * 0.96 + cy * 0.04) for x, y in shape], fill=light(colour,
                    0.3), alpha=200)
            for k in range(3):
                pic.line([(cx + side * 24, cy), (cx + side * w * (0.25 + k * 0.07),
                        cy + h * (0.42 - k * 0.15))], edge, width=2)
        else:  # angel: a fan of feathers from the shoulder blade
            root = (cx + side * 24, cy + h * 0.05)
            for k in range(7):
                ang = 100 - k * 24
                length = w * (0.3 - abs(k - 2.5) * 0.02)
                a = math.radians(ang)
                tip = (root[0] + side * math.cos(a) * length, root[1] + math.sin(a) * length * 0.9)
                mid = ((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2)
                deg = math.degrees(math.atan2(tip[1] - root[1], tip[0] - root[0]))
                pic.poly(rotated_ellipse(mid[0], mid[1], length * 0.55, w * 0.05, deg), fill=edge)
                pic.poly(rotated_ellipse(mid[0], mid[1], length * 0.52, w * 0.04, deg), fill=light(colour,
                        0.25))


def draw_item(pic, family, kind, n):
    """A worn item of the makeup or dress-up girl, in the scene's frame."""
    if kind == "hair":
        draw_hair_item(pic, family, n)
    elif kind == "iris":
        draw_iris_layer(pic, family, IRIS_COLOURS[(n - 1) % 5])
    elif kind == "shadow":
        draw_shadow_layer(pic, family, SHADOW_COLOURS[(n - 1) % 5])
    elif kind == "lashes":
        draw_lashes_layer(pic, family, LASH_COLOURS[(n - 1) % 5], (n - 1) % 5 + 1)
    elif kind == "lips":
        draw_lips_layer(pic, family, LIP_COLOURS[(n - 1) % 5])
    elif kind == "blush":
        draw_blush_layer(pic, family, BLUSH_COLOURS[(n - 1) % 5])
    elif kind == "earring":
        draw_earrings_layer(pic, family, n)
    elif kind == "necklace":
        draw_necklace_layer(pic, family, n)
    elif kind == "crown":
        draw_crown_layer(pic, family, n)
    elif kind == "dress":
        colour = DRESS_COLOURS[(n - 1) % 5]
        if family == "makeup":
            dress_upper(pic, n, colour)
        else:
            dress_full(pic, n, colour)
    elif kind == "top":
        top_item(pic, n, TOP_COLOURS[(n - 1) % 5])
    elif kind == "bottom":
        bottom_item(pic, n, BOTTOM_COLOURS[(n - 1) % 5])
    elif kind == "shoes":
        for (x, y), side in zip(DRESSUP_BODY["feet"], (-1, 1)):
            shoe(pic, x + side * 6, y, 60, n, SHOE_COLOURS[(n - 1) % 5], side)
    elif kind == "wand":
        wand(pic, n, WAND_COLOURS[(n - 1) % 5], 539, 505, 718)
    elif kind == "wings":
        wings(pic, n, WING_COLOURS[(n - 1) % 5], 372, 700, 540, 400)


IRIS_COLOURS = [(122, 76, 40), (60, 130, 230), (50, 160, 90), (150, 80, 210), (120, 130, 140)]
SHADOW_COLOURS = [(170, 90, 220), (70, 140, 240), (240, 180, 60), (60, 190, 130), (255, 110, 170)]
LASH_COLOURS = [(30, 22, 26), (92, 54, 30), (30, 40, 120), (110, 30, 120), (20, 120, 120)]
LIP_COLOURS = [(220, 30, 70), (255, 120, 170), (255, 130, 70), (140, 40, 90), (180, 100, 220)]
BLUSH_COLOURS = [(255, 120, 160), (255, 170, 100), (220, 60, 90), (200, 130, 230), (170, 50, 110)]

FAMILY_COLOURS = {"hair": HAIR_ITEM_COLOURS, "iris": IRIS_COLOURS, "shadow": SHADOW_COLOURS,
                  "lashes": LASH_COLOURS, "lips": LIP_COLOURS, "blush": BLUSH_COLOURS,
                  "earring": EARRING_COLOURS, "necklace": NECKLACE_COLOURS, "crown": CROWN_COLOURS,
                  "dress": DRESS_COLOURS, "top": TOP_COLOURS, "bottom": BOTTOM_COLOURS, "shoes": SHOE_COLOURS,
                  "wand": WAND_COLOURS, "wings": WING_COLOURS}
