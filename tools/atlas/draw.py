"""Small vector-style painter for the interface sprites.

Shapes are drawn as coverage masks at SS-times supersampling, painted with gradients, edges,
highlights and outlines onto a premultiplied RGBA canvas, then box-filtered down: smooth edges
without any external renderer. Coordinates are in final sprite pixels (floats), y down.
"""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

SS = 4
FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# ---------------------------------------------------------------- palette

PALETTE = {
    "outline": (52, 32, 24),
    "ink": (44, 40, 74),
    "white": (255, 255, 255),
    "cream": (255, 246, 226),
    "paper": (255, 238, 200),
    "wood": (201, 128, 62),
    "wood_light": (236, 182, 112),
    "wood_dark": (140, 82, 38),
    "bark": (122, 76, 44),
    "leaf": (86, 196, 74),
    "leaf_dark": (46, 140, 60),
    "green": (98, 204, 60),
    "gold": (255, 196, 28),
    "orange": (255, 140, 30),
    "red": (244, 72, 72),
    "pink": (255, 120, 170),
    "blue": (56, 166, 255),
    "navy": (44, 74, 160),
    "sky": (120, 210, 255),
    "purple": (160, 96, 240),
    "gray": (160, 168, 178),
    "steel": (176, 190, 204),
    "dark": (70, 72, 88),
    "skin": (255, 206, 160),
    "yellow": (255, 220, 60),
    "teal": (40, 200, 180),
    "bronze": (214, 128, 66),
    "silver": (200, 210, 222),
    "diamond": (90, 220, 255),
}


def col(c):
    if isinstance(c, str):
        if c.startswith("#"):
            return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))
        return PALETTE[c]
    return tuple(c)


def lighter(c, t):
    c = col(c)
    return tuple(v + (255 - v) * t for v in c)


def darker(c, t):
    c = col(c)
    return tuple(v * (1 - t) for v in c)


def mix(a, b, t):
    a, b = col(a), col(b)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# ---------------------------------------------------------------- geometry


def rotate(pts, angle_deg, cx, cy):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def translate(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def ellipse_pts(cx, cy, rx, ry, n=96, a0=0.0, a1=360.0):
    steps = max(8, int(n * abs(a1 - a0) / 360))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def rrect_pts(x0, y0, x1, y1, r):
    r = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += ellipse_pts(cx, cy, r, r, 48, a0, a0 + 90)
    return pts


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_star_pts(cx, cy, r_out, r_in, n=5, rot=-90, k=8):
    """A star with softened points (interpolated through a cosine profile)."""
    pts = []
    total = 2 * n * k
    for i in range(total):
        a = math.radians(rot + 360 * i / total)
        phase = (i / k) % 2  # 0 at a point, 1 at a valley
        w = 0.5 - 0.5 * math.cos(math.pi * phase)
        r = r_out + (r_in - r_out) * w
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gear_pts(cx, cy, r_out, r_in, teeth, rot=0.0):
    pts = []
    for i in range(teeth):
        base = rot + 360 * i / teeth
        step = 360 / teeth
        for frac, r in ((0.0, r_in), (0.12, r_out), (0.45, r_out), (0.57, r_in)):
            a = math.radians(base + frac * step)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        self.rgb = np.zeros((self.H, self.W, 3), np.float32)
        self.a = np.zeros((self.H, self.W), np.float32)

    # -- masks
    def _blank(self):
        return Image.new("L", (self.W, self.H), 0)

    def _to_mask(self, img):
        return np.asarray(img, np.float32) / 255.0

    def poly(self, pts):
        img = self._blank()
        ImageDraw.Draw(img).polygon([(x * SS, y * SS) for x, y in pts], fill=255)
        return self._to_mask(img)

    def ellipse(self, cx, cy, rx, ry=None):
        ry = rx if ry is None else ry
        img = self._blank()
        ImageDraw.Draw(img).ellipse([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS], fill=255)
        return self._to_mask(img)

    def circle(self, cx, cy, r):
        return self.ellipse(cx, cy, r, r)

    def rrect(self, x0, y0, x1, y1, r):
        return self.poly(rrect_pts(x0, y0, x1, y1, r))

    def rect(self, x0, y0, x1, y1):
        return self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])

    def ring(self, cx, cy, r_out, r_in):
        return sub(self.circle(cx, cy, r_out), self.circle(cx, cy, r_in))

    def line(self, pts, width, caps=True):
        img = self._blank()
        d = ImageDraw.Draw(img)
        sp = [(x * SS, y * SS) for x, y in pts]
        d.line(sp, fill=255, width=max(1, int(round(width * SS))), joint="curve")
        if caps:
            r = width * SS / 2
            for x, y in (sp[0], sp[-1]):
                d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        return self._to_mask(img)

    def arc(self, cx, cy, r, a0, a1, width):
        return self.line(ellipse_pts(cx, cy, r, r, 96, a0, a1), width)

    def text(self, txt, cx, cy, size, font=FONT_PATH):
        img = self._blank()
        f = ImageFont.truetype(font, int(size * SS))
        ImageDraw.Draw(img).text((cx * SS, cy * SS), txt, font=f, fill=255, anchor="mm")
        return self._to_mask(img)

    # -- painting
    def paint(self, mask, color, alpha=1.0):
        m = (mask * alpha)[..., None]
        c = np.asarray(col(color) if not isinstance(color, np.ndarray) else color, np.float32) / 255.0
        self.rgb = self.rgb * (1 - m) + c * m
        self.a = self.a * (1 - m[..., 0]) + m[..., 0]

    def vgrad(self, mask, top, bottom, y0=None, y1=None, alpha=1.0):
        """Vertical gradient over the mask's own extent (or y0..y1 in sprite px)."""
        if y0 is None:
            rows = np.where(mask.max(axis=1) > 0.01)[0]
            if len(rows) == 0:
                return
            y0, y1 = rows[0] / SS, rows[-1] / SS
        t = np.clip((np.arange(self.H) / SS - y0) / max(1e-3, y1 - y0), 0, 1)[:, None, None]
        grad = (np.asarray(col(top), np.float32) * (1 - t) + np.asarray(col(bottom), np.float32) * t)
        grad = np.broadcast_to(grad, (self.H, self.W, 3))
        self.paint(mask, grad, alpha)

    def rgrad(self, mask, inner, outer, cx, cy, r, alpha=1.0):
        yy, xx = np.mgrid[0:self.H, 0:self.W] / SS
        t = np.clip(np.hypot(xx - cx, yy - cy) / r, 0, 1)[..., None]
        grad = np.asarray(col(inner), np.float32) * (1 - t) + np.asarray(col(outer), np.float32) * t
        self.paint(mask, grad, alpha)

    def image(self):
        h, w = self.h, self.w
        a = self.a.reshape(h, SS, w, SS).mean(axis=(1, 3))
        rgb = self.rgb.reshape(h, SS, w, SS, 3).mean(axis=(1, 3))
        safe = np.where(a > 1e-4, a, 1.0)[..., None]
        colour = bleed(np.clip(rgb / safe, 0, 1), a > 1e-4)
        out = np.concatenate([colour, a[..., None]], axis=2)
        return Image.fromarray((out * 255 + 0.5).astype(np.uint8), "RGBA")


def bleed(rgb, solid, steps=6):
    """Spreads edge colours into the fully transparent pixels around a shape.

    Bilinear filtering mixes a border pixel with its transparent neighbour; if that neighbour
    were black, every sprite would get a dark fringe when scaled.
    """
    rgb = rgb.copy()
    known = solid.astype(np.float32)
    for _ in range(steps):
        pr = np.pad(rgb * known[..., None], ((1, 1), (1, 1), (0, 0)))
        pk = np.pad(known, 1)
        acc = pr[:-2, 1:-1] + pr[2:, 1:-1] + pr[1:-1, :-2] + pr[1:-1, 2:]
        cnt = pk[:-2, 1:-1] + pk[2:, 1:-1] + pk[1:-1, :-2] + pk[1:-1, 2:]
        grow = (known == 0) & (cnt > 0)
        rgb[grow] = acc[grow] / cnt[grow][..., None]
        known = np.where(grow, 1.0, known)
    return rgb


# ---------------------------------------------------------------- mask algebra


def union(*ms):
    out = ms[0]
    for m in ms[1:]:
        out = np.maximum(out, m)
    return out


def sub(a, b):
    return a * (1 - b)


def inter(a, b):
    return np.minimum(a, b)


def shift(m, dx, dy):
    """Moves a mask by (dx, dy) sprite pixels, filling with zero."""
    sx, sy = int(round(dx * SS)), int(round(dy * SS))
    out = np.zeros_like(m)
    h, w = m.shape
    ys, yd = (slice(0, h - sy), slice(sy, h)) if sy >= 0 else (slice(-sy, h), slice(0, h + sy))
    xs, xd = (slice(0, w - sx), slice(sx, w)) if sx >= 0 else (slice(-sx, w), slice(0, w + sx))
    out[yd, xd] = m[ys, xs]
    return out


def dilate(m, px):
    """Round-ish grow by px sprite pixels: alternating square and cross steps (an octagon)."""
    steps = int(round(px * SS))
    if steps <= 0:
        return m
    out = m.copy()
    for i in range(steps):
        p = np.pad(out, 1)
        if i % 2 == 0:
            out = np.maximum.reduce([p[1:-1, 1:-1], p[:-2, 1:-1], p[2:, 1:-1], p[1:-1, :-2], p[1:-1, 2:]])
        else:
            h = np.maximum.reduce([p[:, :-2], p[:, 1:-1], p[:, 2:]])
            out = np.maximum.reduce([h[:-2], h[1:-1], h[2:]])
    return out


def erode(m, px):
    return 1 - dilate(1 - m, px)


def blur(m, px):
    """Two box passes per axis (a soft tent), for shadows and glows."""
    r = max(1, int(round(px * SS)))
    out = m
    for _ in range(2):
        c = np.cumsum(np.pad(out, [(r + 1, r), (0, 0)]), axis=0)
        out = (c[2 * r + 1:] - c[:-2 * r - 1]) / (2 * r + 1)
        c = np.cumsum(np.pad(out, [(0, 0), (r + 1, r)]), axis=1)
        out = (c[:, 2 * r + 1:] - c[:, :-2 * r - 1]) / (2 * r + 1)
    return out


def top_edge(m, px):
    return sub(m, shift(m, 0, px))


def bottom_edge(m, px):
    return sub(m, shift(m, 0, -px))


# ---------------------------------------------------------------- styled painting


def part(cv, mask, color, edge=1.6, shade=True, gloss=False, flat=False, edge_color=None):
    """One cartoon part: dark rim, top-lit gradient, a lit top edge and a shaded bottom edge."""
    color = col(color)
    if edge:
        cv.paint(dilate(mask, edge), edge_color or darker(color, 0.5))
    if flat:
        cv.paint(mask, color)
    else:
        cv.vgrad(mask, lighter(color, 0.22), darker(color, 0.1))
    if shade:
        h = mask_height(mask)
        k = max(1.0, h * 0.12)
        cv.paint(bottom_edge(mask, k), darker(color, 0.22), 0.8)
        cv.paint(top_edge(mask, max(0.8, h * 0.06)), lighter(color, 0.5), 0.75)
    if gloss:
        add_gloss(cv, mask)


def mask_height(mask):
    rows = np.where(mask.max(axis=1) > 0.5)[0]
    return 0.0 if len(rows) == 0 else (rows[-1] - rows[0]) / SS


def mask_bbox(mask):
    rows = np.where(mask.max(axis=1) > 0.5)[0]
    cols = np.where(mask.max(axis=0) > 0.5)[0]
    if len(rows) == 0:
        return 0, 0, 0, 0
    return cols[0] / SS, rows[0] / SS, cols[-1] / SS, rows[-1] / SS


def add_gloss(cv, mask, strength=0.35):
    x0, y0, x1, y1 = mask_bbox(mask)
    w, h = x1 - x0, y1 - y0
    g = cv.ellipse((x0 + x1) / 2, y0 + h * 0.26, w * 0.42, h * 0.2)
    cv.paint(inter(erode(mask, max(1.0, min(w, h) * 0.06)), g), "white", strength)


def outline(cv, mask, width=3.5, color="outline"):
    cv.paint(dilate(mask, width), col(color))


def shadow(cv, mask, dy=3, px=3, alpha=0.3):
    cv.paint(blur(shift(mask, 0, dy), px), (30, 20, 20), alpha)


def label(cv, txt, cx, cy, size, color="white", stroke=2.2, stroke_color="outline"):
    m = cv.text(txt, cx, cy, size)
    cv.paint(dilate(m, stroke), col(stroke_color))
    cv.vgrad(m, lighter(color, 0.1), darker(color, 0.08) if col(color) != (255, 255, 255) else (236, 236, 244))
    return m


def obj(cv, parts, width=3.5, color="outline", drop=True):
    """An outlined object from a list of (mask, colour[, options]) parts painted in order."""
    silhouette = union(*[p[0] for p in parts])
    if drop:
        shadow(cv, dilate(silhouette, width), dy=2.5, px=2.0, alpha=0.25)
    outline(cv, silhouette, width, color)
    for p in parts:
        opts = p[2] if len(p) > 2 else {}
        part(cv, p[0], p[1], **opts)
    return silhouette
