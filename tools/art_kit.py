"""Drawing helpers for the placeholder pictures.

A Pic is drawn larger than its final size and shrunk at the end, which smooths every edge.
Coordinates are either picture pixels (origin top-left, y down) or, after place(), design
points of the 768 x 1024 screen (origin bottom-left, y up) around the point where the game
puts the picture: layers that the game stacks on one another are then drawn in one shared
frame and line up by construction.
"""

import colorsys
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_PATHS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]

_fonts = {}


def font(size):
    size = max(6, int(size))
    if size not in _fonts:
        loaded = None
        for path in FONT_PATHS:
            if os.path.exists(path):
                loaded = ImageFont.truetype(path, size)
                break
        _fonts[size] = loaded or ImageFont.load_default()
    return _fonts[size]


# ---------------------------------------------------------------------------
# Colours


def rgb(text):
    if isinstance(text, tuple):
        return text[:3]
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def light(c, t=0.35):
    return mix(c, (255, 255, 255), t)


def dark(c, t=0.3):
    return mix(c, (0, 0, 0), t)


def hue(c, amount):
    h, l, s = colorsys.rgb_to_hls(*(v / 255 for v in rgb(c)))
    r, g, b = colorsys.hls_to_rgb((h + amount) % 1.0, l, s)
    return (round(r * 255), round(g * 255), round(b * 255))


def rgba(c, alpha=255):
    c = rgb(c)
    return (c[0], c[1], c[2], int(alpha))


# ---------------------------------------------------------------------------
# Curves


def bezier(p0, p1, p2, p3, n=24):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def smooth(points, closed=True, n=8):
    """A Catmull-Rom curve through points (a blob outline when closed)."""
    pts = list(points)
    if len(pts) < 3:
        return pts
    out = []
    count = len(pts) if closed else len(pts) - 1
    for i in range(count):
        p0 = pts[(i - 1) % len(pts)] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % len(pts)]
        p3 = pts[(i + 2) % len(pts)] if closed or i + 2 < len(pts) else pts[-1]
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                             for j in range(2)))
    if not closed:
        out.append(pts[-1])
    return out


def ellipse_points(cx, cy, rx, ry, a0=0, a1=360, n=48):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rotate(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def rotated_ellipse(cx, cy, rx, ry, degrees, n=40):
    return rotate(ellipse_points(cx, cy, rx, ry, 0, 360, n)[:-1], cx, cy, degrees)


def star_points(cx, cy, r_out, r_in, points=5, rotation=-90, ry_scale=1.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a) * ry_scale))
    return pts


def heart_points(cx, cy, w, h, n=40):
    """A heart centred at (cx, cy), point down in picture pixels."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x / 34 * w, cy - (y + 2.5) / 31 * h))
    return pts


# ---------------------------------------------------------------------------
# Pictures


_RIM_RAMP = Image.radial_gradient("L").point(lambda v: min(255, round(v * 255 / 181)))


class Pic:
    """One picture being drawn; finish() returns it at its real size."""

    def __init__(self, w, h, ss=None, mode="RGBA", background=None):
        if ss is None:
            side = max(w, h)
            ss = 4 if side <= 64 else 3 if side <= 200 else 2
        self.w, self.h, self.ss = w, h, ss
        fill = (0, 0, 0, 0) if background is None else rgba(background)
        self.img = Image.new(mode, (w * ss, h * ss), fill if mode == "RGBA" else 0)
        self.d = ImageDraw.Draw(self.img)
        self._mask_mode = False
        self._blending = False
        self._shift = (0.0, 0.0)  # origin of the small layer a translucent shape is drawn on
        # x_px = (x - ox) * kx, y_px = (y - oy) * ky, in picture pixels before supersampling
        self.ox, self.oy, self.kx, self.ky = 0.0, 0.0, 1.0, 1.0

    # -- coordinate frames
    def place(self, at, scale=(1.0, 1.0)):
        """From now on coordinates are design points, the picture's centre lying at `at`."""
        ax, ay = at
        sx, sy = scale
        self.kx, self.ky = 1.0 / sx, -1.0 / sy
        self.ox = ax - self.w / 2 * sx
        self.oy = ay + self.h / 2 * sy
        return self

    def pixels(self):
        self.ox, self.oy, self.kx, self.ky = 0.0, 0.0, 1.0, 1.0
        return self

    def P(self, x, y):
        return ((x - self.ox) * self.kx * self.ss - self._shift[0],
                (y - self.oy) * self.ky * self.ss - self._shift[1])

    def _translucent(self, fill, outline, alpha):
        if self._mask_mode or self._blending:
            return False
        return alpha < 255 or any(isinstance(c, tuple) and len(c) == 4 and c[3] < 255 for c in (fill,
                                                                                                outline))

    def _blend(self, points, margin, draw):
        """Draws a translucent shape on a small layer laid over the picture, so that it blends
        with what is there instead of replacing it (ImageDraw writes pixels as they are)."""
        pts = [self.P(x, y) for x, y in points]
        x0 = max(0, int(min(p[0] for p in pts) - margin - 2))
        y0 = max(0, int(min(p[1] for p in pts) - margin - 2))
        x1 = min(self.img.width, int(max(p[0] for p in pts) + margin + 3))
        y1 = min(self.img.height, int(max(p[1] for p in pts) + margin + 3))
        if x1 <= x0 or y1 <= y0:
            return
        saved = self.img, self.d, self._shift
        layer = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
        self.img, self.d, self._shift, self._blending = layer, ImageDraw.Draw(layer), (x0, y0), True
        try:
            draw()
        finally:
            self.img, self.d, self._shift = saved
            self._blending = False
        self.img.alpha_composite(layer, (x0, y0))

    def L(self, v):
        """A length in the current frame, in supersampled pixels (horizontal measure)."""
        return v * abs(self.kx) * self.ss

    def Lv(self, v):
        return v * abs(self.ky) * self.ss

    def to_frame(self, px, py):
        """Picture pixel -> current frame coordinates."""
        return (px / self.kx + self.ox, py / self.ky + self.oy)

    @property
    def box(self):
        """The picture's corners in the current frame: x0, y0 (top-left), x1, y1."""
        x0, y0 = self.to_frame(0, 0)
        x1, y1 = self.to_frame(self.w, self.h)
        return x0, y0, x1, y1

    # -- colours in mask mode
    def _fill(self, colour, alpha=255):
        """Fill colour; a shape drawn into a mask always fills it."""
        if self._mask_mode:
            return 255
        return self._c(colour, alpha)

    def _c(self, colour, alpha=255):
        if colour is None:
            return None
        if self._mask_mode:
            return 255
        if isinstance(colour, tuple) and len(colour) == 4:
            return colour
        return rgba(colour, alpha)

    # -- primitives
    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0, alpha=255):
        if self._translucent(fill, outline, alpha):
            return self._blend([(cx - rx, cy - ry), (cx + rx, cy + ry)], self.L(width),
                               lambda: self.ellipse(cx, cy, rx, ry, fill, outline, width, alpha))
        x0, y0 = self.P(cx - rx, cy - ry)
        x1, y1 = self.P(cx + rx, cy + ry)
        box = (min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1))
        if box[2] - box[0] < 1 or box[3] - box[1] < 1:
            return
        self.d.ellipse(box, fill=self._fill(fill, alpha), outline=self._c(outline),
                       width=max(1, round(self.L(width))) if outline and width else 0)

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx, cy, r, r * abs(self.kx / self.ky), **kw)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=0, r=0, alpha=255):
        if self._translucent(fill, outline, alpha):
            return self._blend([(x0, y0), (x1, y1)], self.L(width),
                               lambda: self.rect(x0, y0, x1, y1, fill, outline, width, r, alpha))
        a, b = self.P(x0, y0)
        c, d = self.P(x1, y1)
        box = (min(a, c), min(b, d), max(a, c), max(b, d))
        if box[2] - box[0] < 1 or box[3] - box[1] < 1:
            return
        wpx = max(1, round(self.L(width))) if outline and width else 0
        if r:
            rr = min(self.L(r), (box[2] - box[0]) / 2, (box[3] - box[1]) / 2)
            self.d.rounded_rectangle(box, radius=rr, fill=self._fill(fill, alpha),
                                     outline=self._c(outline), width=wpx)
        else:
            self.d.rectangle(box, fill=self._fill(fill, alpha), outline=self._c(outline), width=wpx)

    def poly(self, points, fill=None, outline=None, width=0, alpha=255):
        if points and self._translucent(fill, outline, alpha):
            return self._blend(points, self.L(width),
                               lambda: self.poly(points, fill, outline, width, alpha))
        pts = [self.P(x, y) for x, y in points]
        if len(pts) < 3:
            return
        if fill is not None or self._mask_mode:
            self.d.polygon(pts, fill=self._fill(fill, alpha))
        if outline is not None and width:
            self.line(points + [points[0]], outline, width)

    def line(self, points, fill, width=2, alpha=255, caps=True):
        if points and self._translucent(fill, None, alpha):
            return self._blend(points, self.L(width),
                               lambda: self.line(points, fill, width, alpha, caps))
        pts = [self.P(x, y) for x, y in points]
        if len(pts) < 2:
            return
        wpx = max(1, round(self.L(width)))
        c = self._c(fill, alpha)
        self.d.line(pts, fill=c, width=wpx, joint="curve")
        if caps and wpx > 2:
            r = wpx / 2
            for x, y in (pts[0], pts[-1]):
                self.d.ellipse((x - r, y - r, x + r, y + r), fill=c)

    def text(self, x, y, s, size, fill, stroke=None, stroke_width=0, anchor="mm"):
        px, py = self.P(x, y)
        self.d.text((px, py), s, font=font(self.L(size)), fill=self._c(fill), anchor=anchor,
                    stroke_width=round(self.L(stroke_width)) if stroke else 0,
                    stroke_fill=self._c(stroke) if stroke else None)

    def text_width(self, s, size):
        box = self.d.textbbox((0, 0), s, font=font(self.L(size)))
        return (box[2] - box[0]) / self.ss / abs(self.kx)

    # -- masks, gradients, soft shapes
    def mask(self, draw_fn):
        """Runs draw_fn(self) into a fresh greyscale mask and returns the mask."""
        saved = self.img, self.d, self._mask_mode
        self.img = Image.new("L", saved[0].size, 0)
        self.d = ImageDraw.Draw(self.img)
        self._mask_mode = True
        try:
            draw_fn(self)
            return self.img
        finally:
            self.img, self.d, self._mask_mode = saved

    def paint(self, mask, colour, alpha=255):
        """Lays a flat colour through mask."""
        if self._mask_mode:
            self.img.paste(255, (0, 0), mask)
            return
        layer = Image.new("RGBA", self.img.size, rgba(colour, 255))
        if alpha < 255:
            mask = mask.point(lambda v: v * alpha // 255)
        self._over(layer, mask)

    def _over(self, layer, mask):
        layer.putalpha(mask)
        self.img.alpha_composite(layer)

    def gradient(self, draw_fn, c0, c1, p0=None, p1=None, alpha=255, mask=None):
        """Fills the shape draw_fn draws with a linear gradient from c0 at p0 to c1 at p1
        (frame coordinates; default: the shape's top to its bottom)."""
        if mask is None:
            mask = self.mask(draw_fn)
        bbox = mask.getbbox()
        if not bbox:
            return
        if self._mask_mode:
            self.img.paste(255, (0, 0), mask)
            return
        x0, y0, x1, y1 = bbox
        if p0 is None:
            a, b = (x0, y0), (x0, y1)
        else:
            a, b = self.P(*p0), self.P(*p1)
        w, h = x1 - x0, y1 - y0
        dx, dy = b[0] - a[0], b[1] - a[1]
        length2 = max(1e-6, dx * dx + dy * dy)
        # A ramp along the gradient's axis, sampled on a coarse grid and scaled up.
        gw, gh = max(2, w // 8), max(2, h // 8)
        ramp = Image.new("L", (gw, gh))
        px = ramp.load()
        for j in range(gh):
            for i in range(gw):
                x = x0 + (i + 0.5) * w / gw
                y = y0 + (j + 0.5) * h / gh
                t = ((x - a[0]) * dx + (y - a[1]) * dy) / length2
                px[i, j] = max(0, min(255, round(t * 255)))
        ramp = ramp.resize((w, h), Image.BILINEAR)
        top = Image.new("RGBA", (w, h), rgba(c0, 255))
        bottom = Image.new("RGBA", (w, h), rgba(c1, 255))
        layer = Image.composite(bottom, top, ramp)
        m = mask.crop(bbox)
        if alpha < 255:
            m = m.point(lambda v: v * alpha // 255)
        layer.putalpha(m)
        self.img.alpha_composite(layer, (x0, y0))

    def radial(self, cx, cy, rx, ry, inner, outer, alpha_in=255, alpha_out=0, clip=None):
        """A radial glow from `inner` at (cx, cy) to `outer` at the rim (rx, ry)."""
        a, b = self.P(cx - rx, cy - ry)
        c, d = self.P(cx + rx, cy + ry)
        x0, y0, x1, y1 = int(min(a, c)), int(min(b, d)), int(max(a, c)), int(max(b, d))
        w, h = max(2, x1 - x0), max(2, y1 - y0)
        # Pillow's radial gradient reaches 181 at the middle of an edge (the rim here) and 255
        # in the corners: stretch it so that the rim is 255 and nothing lies beyond.
        ramp = _RIM_RAMP.resize((w, h), Image.BILINEAR)
        inner_img = Image.new("RGBA", (w, h), rgba(inner, alpha_in))
        outer_img = Image.new("RGBA", (w, h), rgba(outer, alpha_out))
        layer = Image.composite(outer_img, inner_img, ramp)
        alpha = layer.getchannel("A")
        outside = ramp.point(lambda v: 255 if v < 255 else 0)
        alpha = Image.composite(alpha, Image.new("L", (w, h), 0), outside)
        if clip is not None:
            alpha = Image.composite(alpha, Image.new("L", (w, h), 0),
                                    clip.crop((x0, y0, x0 + w, y0 + h)))
        if self._mask_mode:
            self.img.paste(255, (x0, y0), alpha)
            return
        layer.putalpha(alpha)
        full = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        full.paste(layer, (x0, y0))
        self.img.alpha_composite(full)

    def soft(self, draw_fn, colour, blur, alpha=255, offset=(0, 0), clip=None):
        """A blurred copy of the shape: shadows, glows, steam."""
        mask = self.mask(draw_fn)
        if offset != (0, 0):
            mask = mask.transform(mask.size, Image.AFFINE,
                                  (1, 0, -self.L(offset[0]), 0, 1, -self.Lv(offset[1])))
        mask = mask.filter(ImageFilter.GaussianBlur(max(0.5, self.L(blur))))
        if clip is not None:
            mask = Image.composite(mask, Image.new("L", mask.size, 0), clip)
        if alpha < 255:
            mask = mask.point(lambda v: v * alpha // 255)
        layer = Image.new("RGBA", self.img.size, rgba(colour, 255))
        self._over(layer, mask)

    def clipped(self, clip, draw_fn):
        """Draws draw_fn(self) only where clip (a mask) is set."""
        saved_img, saved_d = self.img, self.d
        self.img = Image.new("RGBA", saved_img.size, (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)
        try:
            draw_fn(self)
            layer = self.img
        finally:
            self.img, self.d = saved_img, saved_d
        alpha = layer.getchannel("A")
        alpha = Image.composite(alpha, Image.new("L", alpha.size, 0), clip)
        layer.putalpha(alpha)
        self.img.alpha_composite(layer)

    def erase(self, draw_fn):
        """Cuts the shape draw_fn draws out of the picture (holes)."""
        hole = self.mask(draw_fn)
        alpha = self.img.getchannel("A")
        alpha = Image.composite(Image.new("L", alpha.size, 0), alpha, hole)
        self.img.putalpha(alpha)

    def fade_edges(self, inset, blur):
        """Fades the picture out towards its own edges (inset and blur in points), so that a
        layer drawn up to them never ends in a straight cut."""
        frame = Image.new("L", self.img.size, 0)
        i = int(self.L(inset))
        ImageDraw.Draw(frame).rectangle([i, i, frame.width - i, frame.height - i], fill=255)
        frame = frame.filter(ImageFilter.GaussianBlur(self.L(blur)))
        self.img.putalpha(ImageChops.multiply(self.img.getchannel("A"), frame))

    def fade(self, factor):
        """Scales the whole picture's opacity."""
        alpha = self.img.getchannel("A").point(lambda v: round(v * factor))
        self.img.putalpha(alpha)

    def finish(self):
        img = self.img
        if self.ss != 1:
            img = img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS).convert("RGBA")
        return img


def flat_background(img):
    """Drops the alpha channel of an opaque picture (smaller files, copied without blending)."""
    return img.convert("RGB")
