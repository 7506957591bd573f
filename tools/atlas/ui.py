"""Interface furniture: 9-slice buttons, panels, bars, tabs, badges and helper shapes."""
import math

import numpy as np

from . import draw as d
from .draw import darker, lighter, union, sub

BUTTON_COLOURS = {
    "green": (98, 204, 60), "gold": (255, 190, 30), "gray": (168, 174, 186), "blue": (56, 160, 255),
    "red": (244, 80, 72), "orange": (255, 140, 30), "purple": (160, 96, 240),
}


def button(cv, color, pressed=False):
    """A chunky rounded button with a darker bottom lip; the lip sits in the bottom border."""
    w, h = cv.w, cv.h
    c = d.col(color)
    r = 30
    cv.paint(cv.rrect(1, 1, w - 1, h - 1, r + 3), darker(c, 0.62))
    cv.paint(cv.rrect(4, 4, w - 4, h - 4, r), darker(c, 0.28))
    face_bottom = h - (6 if pressed else 14)
    face = cv.rrect(4, 4 + (6 if pressed else 0), w - 4, face_bottom, r)
    cv.vgrad(face, lighter(c, 0.3), c)
    cv.paint(d.top_edge(face, 3), lighter(c, 0.6), 0.8)
    gloss = cv.rrect(14, 10 + (6 if pressed else 0), w - 14, 44, 16)
    cv.paint(gloss, "white", 0.22)


def panel_window(cv):
    w, h = cv.w, cv.h
    cv.paint(cv.rrect(1, 1, w - 1, h - 1, 44), (92, 52, 28))
    frame = cv.rrect(4, 4, w - 4, h - 4, 41)
    cv.vgrad(frame, (236, 164, 90), (190, 112, 56))
    cv.paint(d.top_edge(frame, 3), (255, 214, 150), 0.8)
    # Grain runs along the straight middle of each side only, so it survives 9-slice stretching.
    grain = union(*[cv.rect(62, y, w - 62, y + 1.2) for y in (8, 12)], *[cv.rect(62, h - y, w - 62, h - y + 1.2) for y in (9, 13)],
                  *[cv.rect(x, 62, x + 1.2, h - 62) for x in (8, 12)], *[cv.rect(w - x, 62, w - x + 1.2, h - 62) for x in (9, 13)])
    cv.paint(d.inter(grain, frame), (170, 96, 44), 0.45)
    for x, y in ((21, 21), (w - 21, 21), (21, h - 21), (w - 21, h - 21)):
        cv.paint(cv.circle(x, y, 4), (120, 70, 36))
        cv.paint(cv.circle(x - 0.8, y - 0.8, 2), (250, 214, 160), 0.8)
    inner = cv.rrect(18, 18, w - 18, h - 18, 28)
    cv.paint(d.dilate(inner, 2), (140, 82, 40))
    cv.vgrad(inner, (255, 250, 236), (255, 236, 200))
    cv.paint(d.top_edge(inner, 5), (226, 196, 150), 0.6)


def panel_plain(cv, fill, rim, radius=24, inset_shadow=True):
    w, h = cv.w, cv.h
    cv.paint(cv.rrect(1, 1, w - 1, h - 1, radius + 2), rim)
    body = cv.rrect(4, 4, w - 4, h - 4, radius)
    cv.vgrad(body, lighter(fill, 0.05), darker(fill, 0.04))
    if inset_shadow:
        cv.paint(d.top_edge(body, 5), darker(fill, 0.14), 0.7)
    else:
        cv.paint(d.bottom_edge(body, 5), darker(fill, 0.12), 0.7)


def panel_dark(cv):
    w, h = cv.w, cv.h
    cv.paint(cv.rrect(0, 0, w, h, h / 2), (20, 24, 48), 0.55)
    cv.paint(d.top_edge(cv.rrect(0, 0, w, h, h / 2), 2), "white", 0.15)


def header_ribbon(cv, color="orange"):
    w = cv.w
    c = d.col(color)
    tails = union(cv.poly([(0, 30), (40, 30), (40, 86), (0, 86), (14, 58)]),
                  cv.poly([(w, 30), (w - 40, 30), (w - 40, 86), (w, 86), (w - 14, 58)]))
    cv.paint(d.dilate(tails, 3), darker(c, 0.62))
    cv.paint(tails, darker(c, 0.25))
    band = cv.rrect(20, 8, w - 20, 76, 14)
    cv.paint(d.dilate(band, 3), darker(c, 0.62))
    cv.vgrad(band, lighter(c, 0.3), c)
    cv.paint(d.top_edge(band, 3), lighter(c, 0.6), 0.8)
    cv.paint(d.bottom_edge(band, 6), darker(c, 0.18), 0.8)


def progress_bg(cv):
    w, h = cv.w, cv.h
    cv.paint(cv.rrect(0, 0, w, h, h / 2), (48, 36, 40))
    inner = cv.rrect(4, 4, w - 4, h - 4, h / 2 - 4)
    cv.vgrad(inner, (84, 72, 80), (120, 108, 114))


def progress_fill(cv, color):
    w, h = cv.w, cv.h
    c = d.col(color)
    body = cv.rrect(0, 0, w, h, h / 2)
    cv.vgrad(body, lighter(c, 0.35), darker(c, 0.08))
    cv.paint(cv.rrect(6, 4, w - 6, h * 0.42, h * 0.2), "white", 0.35)
    cv.paint(d.bottom_edge(body, 3), darker(c, 0.25), 0.8)


def tab(cv, active):
    w, h = cv.w, cv.h
    c = (255, 246, 226) if active else (206, 150, 92)
    rim = (140, 82, 40)
    shape = cv.poly(d.rrect_pts(2, 2, w - 2, h + 40, 26))
    cv.paint(d.dilate(shape, 2), rim)
    cv.vgrad(shape, lighter(c, 0.15), darker(c, 0.06))
    cv.paint(d.top_edge(shape, 3), "white", 0.5 if active else 0.25)


def badge(cv, color="red"):
    w = cv.w
    cv.paint(cv.circle(w / 2, w / 2, w / 2 - 1), "white")
    inner = cv.circle(w / 2, w / 2, w / 2 - 5)
    cv.vgrad(inner, lighter(color, 0.25), darker(color, 0.1))
    cv.paint(cv.ellipse(w / 2, w * 0.34, w * 0.26, w * 0.14), "white", 0.35)


def pill_badge(cv, color="red"):
    w, h = cv.w, cv.h
    cv.paint(cv.rrect(0, 0, w, h, h / 2), "white")
    inner = cv.rrect(4, 4, w - 4, h - 4, h / 2 - 4)
    cv.vgrad(inner, lighter(color, 0.25), darker(color, 0.1))


def white(cv):
    cv.paint(cv.rect(0, 0, cv.w, cv.h), "white")


def white_round(cv):
    cv.paint(cv.rrect(0, 0, cv.w, cv.h, 24), "white")


def radial(cv):
    """Distance from the centre, 0 there and 1 at the edge of the inscribed circle."""
    c = cv.w / 2
    return np.clip(np.hypot(*(np.mgrid[0:cv.H, 0:cv.W] / d.SS - c)) / c, 0, 1)


def glow(cv, color="white"):
    cv.paint((1 - radial(cv)) ** 2, color)


def rays(cv, color="gold"):
    """Twelve light rays over a soft glow, fading out towards the rim."""
    c = cv.w / 2
    rays_m = union(*[cv.poly([(c, c), (c + c * math.cos(math.radians(i * 30)), c + c * math.sin(math.radians(i * 30))),
                              (c + c * math.cos(math.radians(i * 30 + 17)), c + c * math.sin(math.radians(i * 30 + 17)))])
                     for i in range(12)])
    t = radial(cv)
    cv.paint((1 - t) ** 1.5, lighter(color, 0.3), 0.55)
    cv.paint(rays_m * (1 - t) ** 0.8, lighter(color, 0.15), 0.85)


def shadow_oval(cv):
    m = d.blur(cv.ellipse(cv.w / 2, cv.h / 2, cv.w / 2 - 8, cv.h / 2 - 6), 5)
    cv.paint(m, (20, 16, 30), 0.4)


def toggle(cv, on):
    w, h = cv.w, cv.h
    track = cv.rrect(2, 2, w - 2, h - 2, h / 2 - 2)
    cv.paint(d.dilate(track, 2), (60, 50, 60))
    c = d.col("green" if on else "gray")
    cv.vgrad(track, darker(c, 0.1), lighter(c, 0.15))
    x = w - h / 2 if on else h / 2
    knob = cv.circle(x, h / 2, h / 2 - 7)
    cv.paint(d.dilate(knob, 2), (60, 50, 60))
    cv.vgrad(knob, "white", (222, 222, 234))


def divider(cv):
    cv.paint(cv.rrect(0, 1, cv.w, cv.h - 1, (cv.h - 2) / 2), (200, 160, 110))


def select_frame(cv, color="gold"):
    w, h = cv.w, cv.h
    ring = sub(cv.rrect(1, 1, w - 1, h - 1, 26), cv.rrect(9, 9, w - 9, h - 9, 20))
    cv.paint(d.dilate(ring, 1.5), darker(color, 0.5))
    cv.vgrad(ring, lighter(color, 0.3), color)


def star_slot(cv, on):
    from .pen import Pen
    p = Pen(cv, cv.w / 2, cv.h / 2, cv.w)
    if on:
        p.obj([(p.star(50, 52, 42, 20), "gold", {"gloss": True})], width=4)
    else:
        p.obj([(p.star(50, 52, 42, 20), (120, 110, 130), {"shade": False})], width=4, drop=False)


def sign_board(cv):
    """A wooden sign plate for counts over scene objects (9-slice)."""
    w, h = cv.w, cv.h
    cv.paint(cv.rrect(1, 1, w - 1, h - 1, 18), (86, 50, 26))
    board = cv.rrect(4, 4, w - 4, h - 4, 15)
    cv.vgrad(board, (232, 168, 96), (196, 120, 60))
    for y in (h * 0.38, h * 0.66):
        cv.paint(d.inter(cv.rect(10, y, w - 10, y + 2), board), (170, 100, 48), 0.6)
    cv.paint(d.top_edge(board, 3), (255, 214, 150), 0.8)
    for x in (14, w - 14):
        cv.paint(cv.circle(x, h / 2, 3.5), (120, 80, 50))


def speech_bubble(cv, color=(255, 255, 255)):
    w, h = cv.w, cv.h
    body = union(cv.rrect(4, 4, w - 4, h - 26, 26), cv.poly([(w / 2 - 14, h - 30), (w / 2, h - 4), (w / 2 + 14, h - 30)]))
    cv.paint(d.dilate(body, 3), (52, 32, 24))
    cv.vgrad(body, color, darker(color, 0.08))
