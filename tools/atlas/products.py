"""Wooden products of the fabrication stations, five designs per station kind."""
from . import draw as d
from .draw import darker, lighter, union, sub, inter

WOODS = ["wood", "wood_light", "wood_dark", (214, 104, 64), (232, 160, 80)]


def chair(p):
    back = p.rrect(24, 6, 44, 60, 6)
    seat = p.rrect(18, 52, 78, 66, 5)
    legs = union(p.rect(22, 64, 30, 94), p.rect(68, 64, 76, 94), p.rect(40, 64, 46, 86))
    p.obj([(legs, "wood_dark"), (back, "wood"), (seat, "wood_light", {"gloss": True})])
    p.paint(p.rect(28, 18, 40, 22), darker("wood", 0.25), 0.6)


def table(p):
    top = p.rrect(6, 30, 94, 44, 5)
    legs = union(p.rect(14, 42, 24, 92), p.rect(76, 42, 86, 92))
    brace = p.rect(20, 56, 80, 62)
    p.obj([(legs, "wood_dark"), (brace, "wood_dark"), (top, "wood", {"gloss": True})])
    p.obj([(p.ellipse(50, 22, 12, 9), "red"), (p.rrect(45, 8, 55, 16, 2), "green")], width=2.0, drop=False)


def wardrobe(p):
    body = p.rrect(18, 8, 82, 88, 5)
    crown = p.rrect(12, 4, 88, 14, 3)
    feet = union(p.rect(22, 86, 30, 96), p.rect(70, 86, 78, 96))
    p.obj([(feet, "wood_dark"), (body, (214, 104, 64)), (crown, "wood_dark", {"gloss": True})])
    for x0 in (24, 52):
        p.paint(p.rrect(x0, 20, x0 + 24, 80, 3), darker((214, 104, 64), 0.2), 0.6)
        p.paint(p.rrect(x0 + 2, 22, x0 + 22, 78, 3), lighter((214, 104, 64), 0.08))
    p.paint(union(p.circle(46, 50, 3), p.circle(54, 50, 3)), "gold")


def sofa(p):
    back = p.rrect(14, 18, 86, 60, 12)
    arms = union(p.rrect(4, 38, 24, 80, 8), p.rrect(76, 38, 96, 80, 8))
    seat = p.rrect(14, 54, 86, 80, 8)
    legs = union(p.rect(12, 78, 20, 92), p.rect(80, 78, 88, 92))
    p.obj([(legs, "wood_dark"), (back, "red"), (seat, lighter("red", 0.1)), (arms, darker("red", 0.05), {"gloss": True})])
    p.paint(p.rect(49, 24, 51, 56), darker("red", 0.3), 0.6)
    p.obj([(p.rrect(22, 30, 44, 50, 8, rot=-12), "gold")], width=2.0, drop=False)


def bed(p):
    head = p.rrect(6, 14, 24, 90, 6)
    foot = p.rrect(80, 40, 94, 90, 5)
    frame = p.rect(14, 62, 88, 78)
    mattress = p.rrect(20, 48, 86, 66, 6)
    blanket = p.rrect(40, 46, 88, 70, 6)
    pillow = p.rrect(22, 40, 42, 56, 7)
    p.obj([(head, "wood"), (foot, "wood"), (frame, "wood_dark"), (mattress, "white"), (blanket, "blue", {"gloss": True}),
           (pillow, "white", {"shade": False})])


def drum(p):
    shell = p.rrect(14, 34, 86, 84, 8)
    top = p.ellipse(50, 34, 36, 12)
    p.obj([(shell, "red"), (top, (250, 244, 230), {"shade": False})])
    for x in (22, 36, 50, 64, 78):
        p.paint(inter(p.line([(x, 40), (x + 8, 80)], 2.4), shell), "gold")
    band = union(p.rect(14, 42, 86, 46), p.rect(14, 76, 86, 80))
    p.paint(inter(band, shell), "white", 0.9)
    sticks = union(p.rrect(52, 0, 58, 40, 3, rot=30), p.rrect(40, 0, 46, 40, 3, rot=-30))
    p.obj([(sticks, "wood_light")], width=2.2, drop=False)


def guitar(p):
    body = union(p.circle(40, 70, 24), p.circle(48, 42, 17))
    hole = p.circle(43, 58, 7)
    neck = p.rrect(54, 4, 64, 46, 3, rot=24, about=(55, 30))
    headm = p.rrect(68, 0, 84, 16, 4, rot=24, about=(55, 30))
    p.obj([(neck, "wood_dark"), (headm, "wood_dark"), (body, "orange", {"gloss": True})])
    p.paint(hole, "outline")
    p.paint(p.rrect(30, 74, 48, 80, 2, rot=24), "wood_dark")


def violin(p):
    body = union(p.ellipse(44, 66, 20, 22), p.ellipse(50, 38, 16, 17))
    waist = sub(body, union(p.circle(24, 52, 8), p.circle(70, 52, 8)))
    neck = p.rrect(58, 4, 64, 36, 2, rot=20, about=(56, 36))
    scroll = p.circle(66, 6, 6)
    p.obj([(neck, "dark"), (scroll, "wood_dark"), (waist, (180, 80, 40), {"gloss": True})])
    p.paint(union(p.line([(38, 52), (36, 64)], 2.2), p.line([(58, 54), (56, 66)], 2.2)), "outline")
    bow = p.rrect(8, 46, 92, 50, 2, rot=-35)
    p.obj([(bow, "wood_light")], width=1.8, drop=False)


def xylophone(p):
    frame = union(p.rrect(6, 30, 94, 38, 3, rot=-8), p.rrect(6, 70, 94, 78, 3, rot=8))
    p.obj([(frame, "wood_dark")], drop=False)
    colors = ["red", "orange", "gold", "green", "blue", "purple"]
    for i, c in enumerate(colors):
        x = 12 + i * 14
        bar = p.rrect(x, 20 + i * 3, x + 11, 88 - i * 3, 3)
        p.obj([(bar, c, {"gloss": True})], width=2.0, drop=False)
    mallet = union(p.rrect(66, 0, 70, 30, 2, rot=40), p.circle(78, 6, 6))
    p.obj([(mallet, "wood_light")], width=2.0, drop=False)


def piano(p):
    body = p.rrect(8, 10, 92, 70, 6)
    keys = p.rect(14, 44, 86, 66)
    legs = union(p.rect(14, 68, 22, 94), p.rect(78, 68, 86, 94))
    p.obj([(legs, "dark"), (body, "dark", {"gloss": True}), (keys, "white", {"shade": False, "edge": 1})])
    for i in range(1, 9):
        x = 14 + i * 8
        p.paint(p.rect(x - 0.6, 44, x + 0.6, 66), "gray")
    for i in (1, 2, 4, 5, 6):
        x = 14 + i * 8
        p.paint(p.rect(x - 2.6, 44, x + 2.6, 56), "outline")
    p.paint(p.rrect(30, 18, 70, 34, 3), "wood", 0.9)


def duck(p):
    body = union(p.ellipse(52, 66, 36, 22), p.poly([(80, 56), (96, 46), (88, 70)]))
    head = p.circle(30, 34, 17)
    beak = p.poly([(8, 34), (18, 28), (20, 42)])
    base = p.rrect(14, 84, 90, 96, 4)
    p.obj([(base, "wood_dark"), (body, "wood_light", {"gloss": True}), (head, "wood_light"), (beak, "orange")])
    p.paint(p.circle(28, 30, 3), "outline")
    p.paint(p.arc(56, 62, 16, 200, 340, 3), darker("wood_light", 0.3))


def rocking_horse(p):
    rocker = p.arc(50, 30, 56, 50, 130, 8)
    body = p.ellipse(52, 52, 28, 14)
    neck = p.poly([(26, 50), (22, 18), (36, 14), (42, 46)])
    head = p.ellipse(22, 20, 14, 9, rot=20)
    legs = union(p.line([(34, 60), (26, 82)], 6), p.line([(70, 60), (78, 82)], 6))
    mane = p.poly([(30, 12), (44, 20), (42, 44), (34, 36)])
    tail = p.poly([(78, 46), (94, 52), (86, 70)])
    p.obj([(rocker, "red"), (legs, "wood"), (tail, "wood_dark"), (body, "wood", {"gloss": True}), (neck, "wood"), (head, "wood"), (mane, "wood_dark")])
    p.paint(p.circle(18, 18, 2.5), "outline")
    p.paint(p.rrect(44, 40, 62, 52, 3), "red", 0.9)


def vase(p):
    outline = [(38, 8), (62, 8), (60, 18), (76, 40), (72, 72), (60, 92), (40, 92), (28, 72), (24, 40), (40, 18)]
    body = p.poly(outline)
    p.obj([(body, (214, 104, 64), {"gloss": True})])
    for y in (28, 62):
        p.paint(inter(p.rect(0, y, 100, y + 5), body), "gold")
    for x in (38, 50, 62):
        p.paint(p.circle(x, 46, 4), lighter((214, 104, 64), 0.5))


def frame(p):
    outer = p.rrect(8, 10, 92, 90, 4)
    inner = p.rect(20, 22, 80, 78)
    p.obj([(outer, "gold", {"gloss": True})])
    p.paint(d.dilate(inner, p.w(1.2)), darker("gold", 0.45))
    p.cv.vgrad(inner, "sky", lighter("sky", 0.5))
    hills = inter(union(p.ellipse(36, 82, 30, 20), p.ellipse(70, 86, 26, 22)), inner)
    p.paint(hills, "green")
    p.paint(inter(p.circle(66, 38, 7), inner), "yellow")


def cuckoo_clock(p):
    house = p.rect(20, 36, 80, 84)
    roof = p.poly([(10, 40), (50, 6), (90, 40)])
    face = p.circle(50, 56, 16)
    pend = union(p.rect(48, 84, 52, 96), p.circle(50, 94, 5))
    p.obj([(pend, "gold"), (house, "wood"), (roof, "wood_dark", {"gloss": True}), (face, "white", {"shade": False})])
    p.paint(p.line([(50, 56), (50, 46)], 2.6), "ink")
    p.paint(p.line([(50, 56), (57, 60)], 2.6), "ink")
    p.paint(p.rrect(44, 22, 56, 34, 5), "outline")
    p.obj([(p.circle(50, 28, 4), "gold")], width=1.2, drop=False)


def baseball_bat(p):
    bat = p.poly([(12, 88), (18, 94), (88, 24), (76, 10)])
    knob = p.circle(14, 92, 6)
    ball = p.circle(72, 74, 14)
    p.obj([(bat, "wood_light", {"gloss": True}), (knob, "wood_dark"), (ball, "white")])
    p.paint(p.arc(72, 56, 14, 60, 120, 2), "red")
    p.paint(p.arc(72, 92, 14, 240, 300, 2), "red")
    p.paint(inter(p.ring(60, 74, 10, 8.5), ball), "red")


def skateboard(p):
    deck = p.rrect(4, 40, 96, 56, 8, rot=-10)
    wheels = union(p.circle(24, 66, 7), p.circle(76, 56, 7))
    p.obj([(wheels, "gold"), (deck, "wood", {"gloss": True})])
    p.paint(inter(p.rrect(40, 40, 60, 56, 2, rot=-10), deck), "red")


def skis(p):
    left = p.rrect(24, 4, 36, 96, 6, rot=-12)
    right = p.rrect(64, 4, 76, 96, 6, rot=12)
    poles = union(p.line([(50, 10), (40, 92)], 3), p.line([(54, 10), (62, 92)], 3))
    p.obj([(poles, "steel", {"shade": False}), (left, "wood_light", {"gloss": True}), (right, "wood_light", {"gloss": True})])
    p.paint(union(p.rrect(26, 48, 36, 60, 2, rot=-12), p.rrect(64, 48, 74, 60, 2, rot=12)), "red")


def paddle(p):
    shaft = p.rrect(46, 4, 54, 70, 3, rot=30, about=(50, 50))
    blade = p.ellipse(50, 76, 13, 22, rot=30)
    grip = p.rrect(42, 2, 58, 10, 3, rot=30, about=(50, 50))
    p.obj([(shaft, "wood"), (grip, "red"), (blade, "wood_light", {"gloss": True})])


def bow(p):
    limb = p.arc(30, 50, 44, -62, 62, 7)
    string = p.line([(50, 11), (50, 89)], 1.6)
    arrow_m = union(p.rect(12, 48.5, 84, 51.5), p.poly([(84, 42), (98, 50), (84, 58)]))
    fletch = p.poly([(8, 42), (20, 50), (8, 58), (14, 50)])
    p.obj([(string, "white", {"shade": False}), (limb, "wood", {"gloss": True}), (arrow_m, "steel", {"shade": False}), (fletch, "red")])


PRODUCTS = {
    "Furniture": [(chair, "a wooden chair"), (table, "a table with a vase"), (wardrobe, "a two-door wardrobe"), (sofa, "a red sofa"),
                  (bed, "a bed with a blue blanket")],
    "Instrument": [(drum, "a red drum with sticks"), (guitar, "an acoustic guitar"), (violin, "a violin with its bow"),
                   (xylophone, "a rainbow xylophone"), (piano, "an upright piano")],
    "Ornament": [(duck, "a carved duck"), (rocking_horse, "a rocking horse"), (vase, "a turned wooden vase"),
                 (frame, "a gilt picture frame"), (cuckoo_clock, "a cuckoo clock")],
    "Equipment": [(baseball_bat, "a baseball bat and ball"), (skateboard, "a skateboard"), (skis, "a pair of skis"),
                  (paddle, "a canoe paddle"), (bow, "a bow and arrow")],
}
