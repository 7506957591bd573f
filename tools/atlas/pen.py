"""A pen that draws in a 100 x 100 design box placed anywhere on a canvas.

Pictograms are written once in design units; the pen scales, moves and optionally rotates
them, so one drawing serves a big product picture and a small badge alike.
"""
import math

from . import draw as d


class Pen:
    def __init__(self, cv, cx, cy, size, rot=0.0):
        self.cv = cv
        self.cx, self.cy = cx, cy
        self.s = size / 100.0
        self.rot = rot

    def sub(self, x, y, size, rot=0.0):
        """A pen for a smaller drawing centred at design point (x, y)."""
        px, py = self.pt(x, y)
        return Pen(self.cv, px, py, size * self.s, self.rot + rot)

    def pt(self, x, y):
        px, py = (x - 50) * self.s, (y - 50) * self.s
        if self.rot:
            a = math.radians(self.rot)
            px, py = px * math.cos(a) - py * math.sin(a), px * math.sin(a) + py * math.cos(a)
        return self.cx + px, self.cy + py

    def pts(self, pts):
        return [self.pt(x, y) for x, y in pts]

    def w(self, v):
        return v * self.s

    # -- shapes (all return coverage masks)
    def poly(self, pts, rot=0.0, about=None):
        if rot:
            ax, ay = about if about else centroid(pts)
            pts = d.rotate(pts, rot, ax, ay)
        return self.cv.poly(self.pts(pts))

    def circle(self, x, y, r):
        return self.poly(d.ellipse_pts(x, y, r, r, 128))

    def ellipse(self, x, y, rx, ry, rot=0.0):
        return self.poly(d.ellipse_pts(x, y, rx, ry, 128), rot, (x, y))

    def rrect(self, x0, y0, x1, y1, r, rot=0.0, about=None):
        return self.poly(d.rrect_pts(x0, y0, x1, y1, r), rot, about or ((x0 + x1) / 2, (y0 + y1) / 2))

    def rect(self, x0, y0, x1, y1, rot=0.0, about=None):
        return self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], rot, about or ((x0 + x1) / 2, (y0 + y1) / 2))

    def ring(self, x, y, r_out, r_in):
        return d.sub(self.circle(x, y, r_out), self.circle(x, y, r_in))

    def line(self, pts, width, caps=True):
        return self.cv.line(self.pts(pts), self.w(width), caps)

    def arc(self, x, y, r, a0, a1, width, ry=None):
        return self.line(d.ellipse_pts(x, y, r, ry or r, 96, a0, a1), width)

    def star(self, x, y, r_out, r_in, n=5, rot=-90, round_=False):
        f = d.round_star_pts if round_ else d.star_pts
        return self.poly(f(x, y, r_out, r_in, n, rot))

    def gear(self, x, y, r_out, r_in, teeth, rot=0.0):
        return self.poly(d.gear_pts(x, y, r_out, r_in, teeth, rot))

    def text(self, txt, x, y, size):
        px, py = self.pt(x, y)
        return self.cv.text(txt, px, py, size * self.s)

    # -- styled
    def obj(self, parts, width=3.2, color="outline", drop=True):
        scaled = []
        for p in parts:
            opts = dict(p[2]) if len(p) > 2 else {}
            opts["edge"] = self.w(opts.get("edge", 1.5))
            scaled.append((p[0], p[1], opts))
        return d.obj(self.cv, scaled, self.w(width), color, drop)

    def label(self, txt, x, y, size, color="white", stroke=2.4, stroke_color="outline"):
        px, py = self.pt(x, y)
        return d.label(self.cv, txt, px, py, size * self.s, color, self.w(stroke), stroke_color)

    def paint(self, mask, color, alpha=1.0):
        self.cv.paint(mask, color, alpha)


def centroid(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
