"""Pictograms in 100 x 100 design units: currency, tools, vehicles, people, symbols."""
import math

from . import draw as d
from . import products
from .draw import darker, lighter, union, sub, inter

TIER_METAL = ["steel", "sky", "gold", "red", "diamond"]


# ---------------------------------------------------------------- currency and rewards


def coin(p, color="gold", symbol="$"):
    face = p.circle(50, 50, 42)
    inner = p.circle(50, 50, 32)
    p.obj([(face, color, {"gloss": False}), (inner, darker(color, 0.08), {"edge": 1.2, "shade": False})])
    sym = p.text(symbol, 50, 52, 42)
    p.paint(d.shift(sym, 0, p.w(2)), darker(color, 0.4), 0.8)
    p.cv.vgrad(sym, lighter(color, 0.55), lighter(color, 0.15))
    d.add_gloss(p.cv, face, 0.3)


def coin_pile(p):
    for x, y in ((28, 78), (50, 82), (72, 78), (38, 64), (62, 64), (50, 48)):
        q = p.sub(x, y, 42)
        q.obj([(q.ellipse(50, 50, 48, 30), "gold"), (q.ellipse(50, 44, 40, 20), lighter("gold", 0.15), {"shade": False, "edge": 1.2})], width=3.5)
    top = p.sub(50, 34, 46)
    coin(top)


def gem(p, color="diamond"):
    outline = [(8, 36), (28, 12), (72, 12), (92, 36), (50, 92)]
    body = p.poly(outline)
    p.obj([(body, color, {"shade": False})])
    facets = [
        ([(28, 12), (72, 12), (62, 36), (38, 36)], lighter(color, 0.45)),
        ([(8, 36), (28, 12), (38, 36)], lighter(color, 0.2)),
        ([(72, 12), (92, 36), (62, 36)], color),
        ([(8, 36), (38, 36), (50, 92)], lighter(color, 0.1)),
        ([(38, 36), (62, 36), (50, 92)], lighter(color, 0.3)),
        ([(62, 36), (92, 36), (50, 92)], darker(color, 0.2)),
    ]
    for pts, c in facets:
        m = p.poly(pts)
        p.paint(d.dilate(m, p.w(0.6)), darker(color, 0.35), 0.6)
        p.paint(m, c)
    p.paint(p.poly([(32, 18), (42, 18), (36, 32), (26, 32)]), "white", 0.7)


def gem_pile(p):
    for x, y, c in ((30, 70, "pink"), (70, 70, "teal"), (50, 58, "diamond")):
        gem(p.sub(x, y, 56), c)


def bolt(p, color="yellow"):
    pts = [(56, 6), (22, 56), (46, 56), (38, 94), (78, 40), (54, 40), (66, 6)]
    p.obj([(p.poly(pts), color, {"gloss": True})])


def magnet(p):
    arc = p.arc(50, 46, 26, 180, 360, 22)
    legs = union(p.rect(13, 44, 35, 70), p.rect(65, 44, 87, 70))
    body = union(arc, legs)
    tips = union(p.rect(13, 66, 35, 84), p.rect(65, 66, 87, 84))
    p.obj([(body, "red"), (tips, "silver", {"shade": False})])


def auto_collect(p):
    magnet(p.sub(36, 40, 66, rot=-20))
    for x, y, s in ((70, 72, 30), (84, 50, 22), (56, 88, 20)):
        coin(p.sub(x, y, s))


def tree(p, leaf="leaf"):
    trunk = p.poly([(43, 92), (45, 58), (55, 58), (57, 92)])
    crown = union(p.circle(50, 34, 24), p.circle(30, 52, 19), p.circle(70, 52, 19), p.circle(50, 58, 20))
    p.obj([(trunk, "bark"), (crown, leaf, {"gloss": True})])
    for x, y in ((38, 40), (62, 46), (48, 60)):
        p.paint(p.circle(x, y, 3.5), lighter(leaf, 0.4), 0.8)


def pine(p, leaf="leaf_dark"):
    trunk = p.rect(45, 74, 55, 94)
    tiers = union(p.poly([(50, 6), (74, 40), (26, 40)]), p.poly([(50, 24), (82, 60), (18, 60)]),
                  p.poly([(50, 42), (88, 80), (12, 80)]))
    p.obj([(trunk, "bark"), (tiers, leaf, {"gloss": True})])


def log(p, color="wood"):
    body = p.rrect(10, 34, 80, 68, 14)
    end = p.ellipse(80, 51, 12, 17)
    p.obj([(body, color), (end, "wood_light", {"shade": False})])
    for r in (10, 5):
        p.paint(p.ring(80, 51, r * 0.7, r * 0.7 - 1.4), darker("wood_light", 0.3), 0.8)
    p.paint(p.line([(24, 44), (50, 44)], 2.2), darker(color, 0.25), 0.7)
    p.paint(p.line([(30, 58), (62, 58)], 2.2), darker(color, 0.25), 0.7)


def log_pile(p):
    for x, y in ((30, 72), (70, 72), (50, 42)):
        q = p.sub(x, y, 48)
        end = q.circle(50, 50, 42)
        q.obj([(end, "wood_light", {"shade": False})], width=4)
        q.paint(q.ring(50, 50, 26, 22), darker("wood_light", 0.3))
        q.paint(q.ring(50, 50, 12, 9), darker("wood_light", 0.3))


def plank(p, color="wood_light"):
    body = p.rrect(8, 38, 92, 62, 4, rot=-20)
    p.obj([(body, color)])
    p.paint(p.line([(22, 56), (78, 36)], 1.8), darker(color, 0.3), 0.6)


def axe(p, head="steel", handle="wood", sparkle=False):
    shaft = p.line([(26, 92), (60, 10)], 11)
    grip = p.line([(26, 92), (32, 78)], 12)
    blade = p.poly([(50, 14), (58, 30), (90, 44), (96, 20), (88, 2), (60, 6)])
    edge = p.poly([(88, 2), (96, 20), (90, 44), (85, 40), (90, 20), (84, 6)])
    p.obj([(shaft, handle), (grip, darker(handle, 0.3)), (blade, head, {"gloss": True}), (edge, lighter(head, 0.6), {"edge": 0.6, "shade": False})])
    if sparkle:
        for x, y, r in ((84, 54, 7), (16, 30, 5)):
            p.paint(p.star(x, y, r, r * 0.3, n=4, rot=0), "white")


def double_axe(p, head="gold"):
    shaft = p.rrect(45, 12, 55, 94, 5, rot=20)
    left = p.poly([(48, 20), (14, 8), (8, 34), (14, 58), (48, 44)], rot=20, about=(50, 50))
    right = p.poly([(52, 20), (86, 8), (92, 34), (86, 58), (52, 44)], rot=20, about=(50, 50))
    p.obj([(shaft, "wood"), (union(left, right), head, {"gloss": True})])


def chainsaw(p, color="orange", tier=0):
    bar = p.rrect(44, 40, 96, 60, 10)
    chain = sub(p.rrect(42, 37, 98, 63, 13), p.rrect(47, 43, 93, 57, 7))
    body = p.rrect(8, 30, 56, 76, 12)
    handle = p.arc(30, 34, 18, 180, 360, 8)
    teeth = union(*[p.poly([(x, 37.5), (x + 3, 32), (x + 6, 37.5)]) for x in range(46, 92, 8)],
                  *[p.poly([(x, 62.5), (x + 3, 68), (x + 6, 62.5)]) for x in range(46, 92, 8)])
    p.obj([(union(chain, teeth), "dark", {"shade": False}), (bar, "steel"), (handle, "dark"), (body, color, {"gloss": True})])
    p.paint(p.rrect(16, 52, 44, 64, 4), darker(color, 0.35))
    for i in range(tier):
        p.paint(p.star(20 + i * 7, 44, 3.4, 1.6), "white", 0.9)


def sawblade(p, color="steel", hub="red", teeth=14):
    blade = p.gear(50, 50, 44, 36, teeth)
    inner = p.circle(50, 50, 30)
    hubm = p.circle(50, 50, 13)
    p.obj([(blade, color, {"shade": False}), (inner, lighter(color, 0.2), {"shade": False, "edge": 1}), (hubm, hub, {"gloss": True})])
    p.paint(p.circle(50, 50, 4), darker(hub, 0.5))
    for a in range(0, 360, 90):
        q = p.sub(50, 50, 100, rot=a)
        p.paint(q.rrect(47, 24, 53, 34, 3), darker(color, 0.25), 0.7)


def gear(p, color="gray", teeth=8):
    g = p.gear(50, 50, 44, 33, teeth, rot=11)
    body = sub(g, p.circle(50, 50, 13))
    p.obj([(body, color, {"gloss": True})])
    p.paint(p.ring(50, 50, 25, 21), darker(color, 0.2), 0.7)


def crane(p, color="yellow", tier=1):
    """A gantry crane; higher looks add a beacon, a counterweight, a bigger cabin and gold trim."""
    legs = union(p.poly([(14, 92), (24, 92), (34, 24), (28, 24)]), p.poly([(86, 92), (76, 92), (66, 24), (72, 24)]))
    beam = p.rrect(8, 14, 92, 28, 4)
    cabin = p.rrect(38, 28, 62, 44, 3) if tier >= 4 else p.rrect(40, 28, 60, 42, 3)
    cable = p.rect(49, 42, 51, 62)
    hook = p.arc(50, 68, 7, -40, 200, 4.5)
    logm = p.rrect(30, 74, 70, 88, 7)
    parts = [(legs, color), (beam, "gold" if tier >= 5 else color, {"gloss": True}), (cabin, "sky"),
             (cable, "dark", {"shade": False, "edge": 0.5}), (hook, "steel", {"shade": False}), (logm, "wood")]
    if tier >= 3:
        parts.insert(1, (p.rrect(80, 4, 96, 16, 2), "dark"))
    if tier >= 2:
        parts.insert(1, (p.rrect(9, 6, 17, 14, 3), "red"))
    p.obj(parts)
    for i in range(5):
        stripe = p.poly([(12 + i * 16, 14), (18 + i * 16, 14), (14 + i * 16, 28), (8 + i * 16, 28)])
        p.paint(inter(stripe, beam), darker("gold" if tier >= 5 else color, 0.25), 0.6)
    if tier >= 4:
        for x in (43, 53):
            p.paint(p.rect(x, 32, x + 4, 38), "white", 0.7)
    for i in range(tier):
        p.paint(p.star(50 - (tier - 1) * 6 + i * 12, 7, 5, 2.4), "gold")


def log_row(p, x0, x1, y, r, count=1):
    """Logs lying side by side, seen from the side, each with its own rim and a cut end."""
    step = (x1 - x0) / count
    for i in range(count):
        a, b = x0 + i * step, x0 + (i + 1) * step - 1
        body = p.rrect(a, y - r, b, y + r, r)
        end = p.ellipse(b - r * 0.55, y, r * 0.55, r * 0.9)
        p.obj([(body, "wood"), (end, "wood_light", {"shade": False, "edge": 1.0})], width=2.2, drop=False)
        p.paint(p.ring(b - r * 0.55, y, r * 0.4, r * 0.25), darker("wood_light", 0.3), 0.8)


def truck(p, color="red", cargo=True):
    if cargo:
        log_row(p, 8, 62, 34, 6.5, 2)
        log_row(p, 14, 58, 22, 6.5, 2)
    chassis = p.rrect(6, 58, 94, 74, 4)
    bed = p.rrect(6, 40, 64, 62, 4)
    cab = p.poly([(64, 62), (64, 30), (82, 30), (94, 48), (94, 62)])
    window = p.poly([(69, 35), (80, 35), (88, 48), (69, 48)])
    wheels = union(p.circle(24, 76, 11), p.circle(78, 76, 11))
    p.obj([(chassis, "dark"), (bed, color), (cab, color, {"gloss": True}), (window, "sky", {"shade": False, "edge": 1}), (wheels, "dark")])
    for x in (24, 78):
        p.paint(p.circle(x, 76, 4.5), "steel")
    p.paint(p.rect(10, 48, 60, 51), darker(color, 0.25), 0.6)


def train(p, color="blue", cargo=False):
    body = p.rrect(8, 36, 66, 72, 6)
    cab = p.rrect(58, 20, 92, 72, 6)
    roof = p.rrect(54, 14, 96, 24, 4)
    chimney = p.rrect(16, 20, 28, 38, 2)
    window = p.rrect(65, 28, 85, 44, 4)
    front = p.poly([(0, 72), (8, 60), (8, 72)])
    wheels = union(p.circle(22, 78, 10), p.circle(46, 78, 10), p.circle(76, 78, 12))
    parts = [(front, "red"), (chimney, "dark"), (body, color, {"gloss": True}), (cab, darker(color, 0.1)), (roof, "red"),
             (window, "sky", {"shade": False, "edge": 1}), (wheels, "dark")]
    p.obj(parts)
    p.paint(p.rect(8, 54, 66, 58), "gold")
    for x, r in ((22, 4), (46, 4), (76, 5)):
        p.paint(p.circle(x, 78, r), "steel")


def wagon(p, color="green"):
    log_row(p, 10, 90, 34, 7.5, 3)
    log_row(p, 22, 78, 21, 7.5, 2)
    body = p.rrect(8, 40, 92, 70, 5)
    wheels = union(p.circle(26, 76, 10), p.circle(74, 76, 10))
    p.obj([(body, color, {"gloss": True}), (wheels, "dark")])
    for x in (26, 74):
        p.paint(p.circle(x, 76, 4), "steel")


def person(p, skin="skin", hair="bark", suit="navy", tie="red", hat=None, glasses=False, beard=None, style=0):
    body = p.poly([(14, 100), (18, 76), (34, 66), (66, 66), (82, 76), (86, 100)])
    head = p.circle(50, 42, 24)
    parts = [(body, suit, {"gloss": False})]
    parts.append((p.poly([(42, 66), (58, 66), (50, 78)]), "white", {"shade": False, "edge": 1}))
    if tie:
        parts.append((p.poly([(47, 70), (53, 70), (56, 90), (50, 96), (44, 90)]), tie, {"shade": False, "edge": 1}))
    parts.append((head, skin, {"shade": False}))
    if style == 0:
        hairm = sub(union(p.ellipse(50, 28, 26, 14), p.circle(28, 38, 7)), p.ellipse(58, 40, 16, 8))
    elif style == 1:
        hairm = union(p.ellipse(50, 26, 25, 13), p.ellipse(28, 44, 6, 14), p.ellipse(72, 44, 6, 14))
    else:
        hairm = union(p.ellipse(50, 24, 22, 10), p.circle(50, 14, 9))
    parts.append((hairm, hair))
    if beard:
        parts.append((sub(p.ellipse(50, 56, 20, 14), p.ellipse(50, 48, 14, 8)), beard))
    p.obj(parts)
    for x in (41, 59):
        p.paint(p.ellipse(x, 43, 3, 3.8), "ink")
        p.paint(p.circle(x + 1, 41.5, 1.1), "white")
    p.paint(p.arc(50, 49, 8, 20, 160, 2.6), darker("skin", 0.5))
    p.paint(p.circle(34, 50, 4), "pink", 0.35)
    p.paint(p.circle(66, 50, 4), "pink", 0.35)
    if glasses:
        g = union(p.ring(41, 43, 7, 5.3), p.ring(59, 43, 7, 5.3), p.rect(47, 42, 53, 44))
        p.paint(g, "ink")
    if hat:
        hat(p)


def top_hat(p):
    p.obj([(p.rrect(36, 2, 64, 24, 3), "dark"), (p.ellipse(50, 24, 24, 5), "dark")], drop=False)
    p.paint(p.rect(36, 17, 64, 21), "red")


def hard_hat(p, color="yellow"):
    p.obj([(union(p.ellipse(50, 24, 24, 16), p.ellipse(50, 27, 30, 4)), color, {"gloss": True})], drop=False)


def magician(p):
    robe = p.poly([(12, 100), (22, 72), (40, 64), (60, 64), (78, 72), (88, 100)])
    head = p.circle(50, 50, 20)
    beard = p.poly([(32, 54), (68, 54), (62, 78), (50, 90), (38, 78)])
    brim = p.ellipse(50, 34, 32, 7)
    cone = p.poly([(30, 34), (70, 34), (58, 6), (48, 0)])
    p.obj([(robe, "purple"), (head, "skin", {"shade": False}), (beard, "white"), (cone, "purple", {"gloss": True}), (brim, darker("purple", 0.15))])
    for x, y in ((48, 20), (58, 28), (40, 28)):
        p.paint(p.star(x, y, 4.5, 2), "gold")
    for x in (43, 57):
        p.paint(p.ellipse(x, 47, 2.6, 3.2), "ink")
    wand = p.rrect(76, 50, 81, 92, 2, rot=20)
    tip = p.star(84, 46, 10, 4.5)
    p.obj([(wand, "dark"), (tip, "gold", {"shade": False})], drop=False)


def hand(p, color="white"):
    palm = p.rrect(30, 42, 74, 88, 14)
    curled = [p.rrect(50, 42, 74, 56, 7), p.rrect(52, 54, 78, 68, 7), p.rrect(50, 66, 74, 80, 7)]
    finger = p.rrect(36, 4, 52, 60, 8)
    thumb = p.rrect(20, 52, 52, 66, 7, rot=-25)
    cuff = p.rrect(32, 84, 72, 98, 4)
    p.obj([(palm, color)] + [(c, color, {"shade": False}) for c in curled] +
          [(finger, color, {"shade": False}), (thumb, color, {"shade": False}), (cuff, "blue")])


def arrow(p, color="green", rot=0.0):
    pts = [(8, 38), (54, 38), (54, 16), (92, 50), (54, 84), (54, 62), (8, 62)]
    p.obj([(p.poly(pts, rot, (50, 50)), color, {"gloss": True})])


def chevron(p, color="gold", rot=0.0):
    pts = [(22, 8), (46, 8), (84, 50), (46, 92), (22, 92), (60, 50)]
    p.obj([(p.poly(pts, rot, (50, 50)), color, {"gloss": True})])


def clock(p, rim="blue"):
    face = p.circle(50, 54, 40)
    p.obj([(p.rrect(40, 4, 60, 14, 3), rim), (face, rim, {"shade": False}), (p.circle(50, 54, 31), "white", {"shade": False, "edge": 1})])
    for a in range(0, 360, 30):
        q = p.sub(50, 54, 100, rot=a)
        p.paint(q.rect(49, 26, 51, 31), "ink", 0.6)
    p.paint(p.line([(50, 54), (50, 32)], 4.5), "ink")
    p.paint(p.line([(50, 54), (66, 62)], 4.5), "red")
    p.paint(p.circle(50, 54, 4.5), "ink")


def gift(p, box="red", ribbon="gold"):
    body = p.rrect(14, 44, 86, 92, 5)
    lid = p.rrect(8, 32, 92, 48, 5)
    bow = union(p.ellipse(36, 24, 15, 10, rot=20), p.ellipse(64, 24, 15, 10, rot=-20))
    p.obj([(bow, ribbon), (body, box), (lid, lighter(box, 0.08), {"gloss": True})])
    band = union(p.rect(43, 32, 57, 92), p.rect(14, 60, 86, 68))
    p.paint(inter(band, union(body, lid)), ribbon)
    p.paint(inter(p.rect(43, 32, 57, 92), lid), lighter(ribbon, 0.3))
    p.paint(p.circle(50, 30, 7), darker(ribbon, 0.1))


def parcel(p, board=(217, 160, 102), tape=(176, 118, 66)):
    """A taped cardboard box, the load a recycle van carries off."""
    body = p.rrect(14, 40, 86, 90, 4)
    lid = p.rrect(10, 28, 90, 44, 4)
    p.obj([(body, board), (lid, lighter(board, 0.1), {"gloss": True})])
    p.paint(inter(p.rect(44, 28, 56, 62), union(body, lid)), tape)
    p.paint(p.rrect(22, 66, 48, 80, 2), (250, 246, 236))
    p.paint(p.rect(26, 71, 44, 73), darker(board, 0.35))


def chest(p, wood="wood", metal="gold", open_=False, treasure=False):
    body = p.rrect(10, 46, 90, 90, 6)
    lid = p.poly([(10, 48)] + [(50 + 40 * x, 44 - 26 * (1 - x * x) ** 0.5) for x in [i / 20 - 1 for i in range(41)]] + [(90, 48)])
    parts = []
    if treasure:
        pile = union(p.ellipse(50, 44, 38, 14), p.circle(34, 38, 10), p.circle(58, 34, 12))
        parts.append((pile, "gold", {"gloss": True}))
    parts += [(body, wood), (lid, lighter(wood, 0.1), {"gloss": not treasure})]
    p.obj(parts)
    bands = union(p.rect(22, 20, 30, 90), p.rect(70, 20, 78, 90), p.rect(10, 44, 90, 52))
    p.paint(inter(bands, union(body, lid)), metal)
    p.paint(inter(d.shift(bands, 0, p.w(1.5)), union(body, lid)), darker(metal, 0.3), 0.25)
    plate = p.rrect(42, 46, 58, 66, 3)
    p.obj([(plate, metal, {"shade": False})], width=1.6, drop=False)
    p.paint(p.circle(50, 54, 3), "outline")
    p.paint(p.rect(49, 55, 51, 61), "outline")
    if treasure:
        for x, y in ((30, 28), (66, 24)):
            p.paint(p.star(x, y, 6, 2.2), "white", 0.9)


def padlock(p, body="gold"):
    shackle = p.arc(50, 38, 20, 180, 360, 10)
    legs = union(p.rect(25, 36, 35, 50), p.rect(65, 36, 75, 50))
    case = p.rrect(16, 46, 84, 92, 10)
    p.obj([(union(shackle, legs), "steel"), (case, body, {"gloss": True})])
    p.paint(p.circle(50, 64, 7), darker(body, 0.6))
    p.paint(p.poly([(46, 66), (54, 66), (56, 80), (44, 80)]), darker(body, 0.6))


def check(p, color="green"):
    p.obj([(p.line([(16, 52), (40, 76), (84, 26)], 16), color, {"gloss": False})])


def cross(p, color="red"):
    m = union(p.rrect(10, 40, 90, 60, 9, rot=45), p.rrect(10, 40, 90, 60, 9, rot=-45))
    p.obj([(m, color)])


def plus(p, color="green"):
    m = union(p.rrect(10, 38, 90, 62, 8), p.rrect(38, 10, 62, 90, 8))
    p.obj([(m, color, {"gloss": True})])


def star(p, color="gold"):
    p.obj([(p.star(50, 55, 46, 21), color, {"gloss": True})])


def medal(p, number, tier):
    ribbon_l = p.poly([(28, 2), (46, 2), (56, 46), (38, 46)])
    ribbon_r = p.poly([(54, 2), (72, 2), (62, 46), (44, 46)])
    disc = p.circle(50, 62, 34)
    inner = p.circle(50, 62, 25)
    metal = ["bronze", "silver", "gold", "diamond", "purple"][tier]
    p.obj([(ribbon_l, "red"), (ribbon_r, "blue"), (disc, metal, {"gloss": True}), (inner, darker(metal, 0.1), {"edge": 1.2, "shade": False})])
    p.paint(p.star(50, 62, 22, 11), lighter(metal, 0.25), 0.5)
    p.label(str(number), 50, 63, 30 if number < 10 else 24, "white", 2.6)


def speaker(p, on=True, color="blue"):
    body = p.poly([(12, 38), (30, 38), (54, 16), (54, 84), (30, 62), (12, 62)])
    p.obj([(body, color, {"gloss": True})])
    if on:
        waves = union(p.arc(56, 50, 14, -45, 45, 7), p.arc(56, 50, 28, -48, 48, 7))
        p.obj([(waves, color)], drop=False)
    else:
        x = union(p.rrect(60, 46, 92, 56, 5, rot=45), p.rrect(60, 46, 92, 56, 5, rot=-45))
        p.obj([(x, "red")], drop=False)


def music_note(p, on=True, color="purple"):
    heads = union(p.ellipse(28, 76, 14, 11, rot=-20), p.ellipse(72, 66, 14, 11, rot=-20))
    stems = union(p.rect(36, 24, 44, 76), p.rect(80, 14, 88, 66))
    beam = p.poly([(36, 22), (88, 10), (88, 26), (36, 38)])
    p.obj([(union(stems, beam), color), (heads, color, {"gloss": True})])
    if not on:
        p.obj([(p.rrect(2, 44, 98, 56, 6, rot=-40), "red")], drop=False)


def settings_gear(p):
    gear(p, "gray", 8)


def cart(p, color="orange"):
    basket = p.poly([(14, 22), (90, 30), (80, 64), (24, 64)])
    handle = p.line([(2, 14), (14, 18), (26, 72), (84, 72)], 7)
    wheels = union(p.circle(32, 84, 8), p.circle(76, 84, 8))
    p.obj([(handle, "dark", {"shade": False}), (basket, color, {"gloss": True}), (wheels, "dark")])
    for x in (38, 52, 66):
        p.paint(p.line([(x, 30), (x - 2, 58)], 3), darker(color, 0.3), 0.7)


def clipboard(p):
    board = p.rrect(16, 10, 84, 94, 8)
    paper = p.rrect(24, 20, 76, 86, 3)
    clip = p.rrect(34, 4, 66, 18, 5)
    p.obj([(board, "wood"), (paper, "white", {"shade": False, "edge": 1}), (clip, "steel", {"gloss": True})])
    for i, y in enumerate((36, 54, 72)):
        p.paint(p.line([(30, y), (35, y + 5), (44, y - 5)], 4), "green")
        p.paint(p.line([(50, y), (70, y)], 4), "gray")


def trophy(p, color="gold"):
    cup = p.poly([(22, 12), (78, 12), (74, 40)] + [(50 + 24 * x, 40 + 16 * (1 - x * x) ** 0.5) for x in [1 - i / 10 for i in range(21)]] + [(26, 40)])
    handles = union(p.arc(22, 30, 12, 90, 270, 6), p.arc(78, 30, 12, -90, 90, 6))
    stem = p.rect(44, 56, 56, 74)
    base = p.rrect(28, 72, 72, 92, 4)
    p.obj([(handles, color), (stem, darker(color, 0.1)), (base, "wood"), (cup, color, {"gloss": True})])
    p.paint(p.star(50, 34, 11, 5), lighter(color, 0.45))


def flask(p, liquid="green"):
    glass = union(p.circle(50, 64, 30), p.rect(40, 10, 60, 44))
    rim = p.rrect(34, 4, 66, 14, 4)
    fluid = inter(p.circle(50, 64, 26), p.rect(0, 54, 100, 100))
    p.obj([(glass, (220, 244, 255), {"shade": False}), (rim, "steel")])
    p.cv.vgrad(fluid, lighter(liquid, 0.2), darker(liquid, 0.15))
    for x, y, r in ((42, 70, 4), (56, 62, 3), (50, 80, 2.5)):
        p.paint(p.circle(x, y, r), "white", 0.7)
    p.paint(p.ellipse(38, 46, 4, 9, rot=30), "white", 0.7)


def spin_wheel(p, segments=8):
    colors = ["red", "gold", "blue", "green", "orange", "purple", "pink", "teal"]
    rim = p.circle(50, 50, 46)
    p.obj([(rim, "gold", {"shade": False})])
    for i in range(segments):
        a0, a1 = 360 * i / segments - 90, 360 * (i + 1) / segments - 90
        pts = [(50, 50)] + d.ellipse_pts(50, 50, 39, 39, 64, a0, a1)
        c = colors[i % len(colors)]
        cx, cy = p.pt(50, 50)
        p.cv.rgrad(p.poly(pts), lighter(c, 0.35), darker(c, 0.08), cx, cy, p.w(39))
    for i in range(segments):
        a = math.radians(360 * i / segments - 90)
        p.paint(p.circle(50 + 43 * math.cos(a), 50 + 43 * math.sin(a), 2.6), "white")
        p.paint(p.line([(50, 50), (50 + 39 * math.cos(a), 50 + 39 * math.sin(a))], 1.4), "white", 0.8)
    hub = p.circle(50, 50, 10)
    p.obj([(hub, "gold", {"gloss": True})], width=2, drop=False)


def pointer(p, color="red"):
    pts = [(50, 96), (22, 36)] + d.ellipse_pts(50, 34, 28, 28, 48, 180, 360) + [(78, 36)]
    p.obj([(p.poly(pts), color, {"gloss": True})])
    p.paint(p.circle(50, 34, 9), "white")


def bulb(p):
    glass = union(p.circle(50, 40, 30), p.poly([(34, 56), (66, 56), (60, 74), (40, 74)]))
    base = p.rrect(38, 72, 62, 92, 5)
    p.obj([(glass, "yellow", {"gloss": True}), (base, "steel")])
    p.paint(p.line([(42, 80), (58, 78)], 2.2), darker("steel", 0.35))
    p.label("!", 50, 42, 40, "white", 2.4, darker("orange", 0.2))


def exclaim_bubble(p, color="orange"):
    bubble = union(p.circle(50, 46, 40), p.poly([(26, 70), (18, 96), (48, 82)]))
    p.obj([(bubble, color, {"gloss": True})])
    p.label("!", 50, 48, 56, "white", 2.6)


def globe(p):
    ball = p.circle(50, 50, 42)
    p.obj([(ball, "blue", {"shade": False})])
    land = union(p.ellipse(36, 36, 16, 11, rot=-20), p.ellipse(62, 64, 15, 12, rot=30), p.ellipse(70, 30, 8, 6))
    p.paint(inter(land, ball), "green")
    p.paint(inter(union(p.arc(50, 50, 18, 0, 360, 2, ry=42), p.rect(8, 49, 92, 51)), ball), "white", 0.45)
    d.add_gloss(p.cv, ball, 0.3)


def hammer(p):
    shaft = p.rrect(45, 30, 55, 96, 4, rot=35, about=(50, 50))
    head = p.rrect(20, 10, 80, 34, 6, rot=35, about=(50, 50))
    p.obj([(shaft, "wood"), (head, "steel", {"gloss": True})])


def play_ad(p, color="red"):
    screen = p.rrect(6, 16, 94, 84, 14)
    p.obj([(screen, color, {"gloss": True})])
    p.obj([(p.poly([(40, 32), (40, 68), (70, 50)]), "white", {"shade": False})], width=2.2, drop=False)


def boost_badge(p, text, color="orange"):
    bolt(p.sub(34, 46, 72), "yellow")
    p.label(text, 66, 74, 30 if len(text) <= 3 else 24, "white", 2.8, darker(color, 0.55))


def rocket(p):
    body = p.poly([(50, 4), (66, 26), (66, 70), (34, 70), (34, 26)])
    fins = union(p.poly([(34, 50), (18, 74), (34, 70)]), p.poly([(66, 50), (82, 74), (66, 70)]))
    flame = p.poly([(40, 70), (60, 70), (50, 98)])
    p.obj([(flame, "orange", {"shade": False}), (fins, "red"), (body, "white")])
    p.paint(p.circle(50, 36, 8), "sky")
    p.paint(p.ring(50, 36, 9.5, 8), "steel")


def piggy(p):
    body = union(p.ellipse(50, 56, 38, 30), p.poly([(30, 36), (36, 18), (44, 32)]))
    legs = union(p.rrect(26, 76, 38, 92, 4), p.rrect(62, 76, 74, 92, 4))
    snout = p.ellipse(86, 56, 8, 10)
    p.obj([(legs, "pink"), (body, "pink", {"gloss": True}), (snout, lighter("pink", 0.2))])
    p.paint(p.rrect(42, 28, 60, 33, 2), darker("pink", 0.5))
    p.paint(p.circle(72, 48, 3), "ink")


def calendar(p):
    page = p.rrect(10, 16, 90, 92, 8)
    top = p.rrect(10, 16, 90, 38, 8)
    p.obj([(page, "white"), (top, "red", {"shade": False})])
    for x in (30, 70):
        p.obj([(p.rrect(x - 4, 6, x + 4, 26, 3), "steel")], width=1.5, drop=False)
    p.label("7", 50, 64, 34, "blue", 2.0, "white")


def house(p, color="red"):
    walls = p.rect(18, 46, 82, 92)
    roof = p.poly([(6, 50), (50, 10), (94, 50)])
    door = p.rrect(42, 62, 58, 92, 4)
    p.obj([(walls, "wood_light"), (roof, color, {"gloss": True}), (door, "wood_dark")])
    p.paint(p.rrect(24, 56, 36, 68, 2), "sky")
    p.paint(p.rrect(64, 56, 76, 68, 2), "sky")


def factory(p):
    body = p.poly([(8, 92), (8, 50), (30, 36), (30, 50), (52, 36), (52, 50), (74, 36), (74, 92)])
    chimney = p.rect(78, 20, 90, 92)
    p.obj([(chimney, "red"), (body, "orange", {"gloss": True})])
    for x in (18, 38, 58):
        p.paint(p.rect(x, 64, x + 10, 74), "sky")
    p.paint(p.circle(84, 12, 6), "white", 0.7)


def info(p, color="blue"):
    p.obj([(p.circle(50, 50, 42), color, {"gloss": True})])
    p.label("i", 50, 52, 56, "white", 2.4)


def question(p, color="purple"):
    p.obj([(p.circle(50, 50, 42), color, {"gloss": True})])
    p.label("?", 50, 52, 56, "white", 2.4)


def vibrate(p, color="teal"):
    phone = p.rrect(30, 10, 70, 90, 8)
    p.obj([(phone, color), (p.rrect(35, 18, 65, 78, 3), "sky", {"shade": False, "edge": 1})])
    for s in (-1, 1):
        p.obj([(p.line([(50 + s * 28, 30), (50 + s * 34, 40), (50 + s * 28, 50), (50 + s * 34, 60), (50 + s * 28, 70)], 4), color)], width=1.5, drop=False)


def worker(p, hat_color="yellow", shirt="blue"):
    person(p, hair="bark", suit=shirt, tie=None, hat=lambda q: hard_hat(q, hat_color))


def sack(p, color="wood_light"):
    body = union(p.ellipse(50, 64, 36, 30), p.poly([(34, 40), (66, 40), (58, 20), (42, 20)]))
    tie = p.rrect(36, 30, 64, 38, 3)
    p.obj([(body, color, {"gloss": True}), (tie, "red")])
    p.label("$", 50, 68, 32, "gold", 2.2, darker(color, 0.5))


# ---------------------------------------------------------------- research and manager extras


def claw(p, color="steel"):
    cable = p.rect(47, 0, 53, 26)
    hub = p.rrect(34, 22, 66, 40, 6)
    left = p.poly([(38, 36), (46, 40), (34, 66), (40, 84), (30, 86), (22, 64)])
    right = p.poly([(62, 36), (54, 40), (66, 66), (60, 84), (70, 86), (78, 64)])
    logm = p.rrect(34, 62, 66, 80, 8)
    p.obj([(cable, "dark", {"shade": False}), (logm, "wood"), (union(left, right), color), (hub, "orange", {"gloss": True})])


def magnifier(p):
    ring = p.ring(42, 42, 30, 22)
    glass = p.circle(42, 42, 22)
    handle = p.rrect(60, 58, 74, 98, 6, rot=-45, about=(64, 64))
    p.obj([(handle, "wood_dark"), (ring, "steel", {"gloss": True})])
    p.paint(glass, "sky", 0.45)
    p.paint(p.ellipse(34, 32, 7, 4, rot=-35), "white", 0.8)


def banknote(p, wings=True):
    note = p.rrect(16, 30, 84, 70, 5, rot=-8)
    parts = []
    if wings:
        wl = p.poly([(20, 46), (0, 26), (4, 44), (-2, 52), (16, 58)])
        wr = p.poly([(80, 42), (100, 20), (97, 38), (102, 46), (84, 54)])
        parts.append((union(wl, wr), "white"))
    parts.append((note, "green"))
    p.obj(parts)
    p.paint(inter(p.ring(50, 50, 13, 10), note), darker("green", 0.3))
    p.label("$", 50, 51, 22, lighter("green", 0.5), 1.6, darker("green", 0.45))


def lantern(p):
    glass = p.rrect(34, 34, 66, 80, 8)
    cap = p.rrect(30, 26, 70, 38, 4)
    base = p.rrect(30, 78, 70, 90, 4)
    handle = p.arc(50, 24, 14, 180, 360, 5)
    p.obj([(handle, "dark"), (glass, "yellow", {"gloss": True}), (cap, "red"), (base, "red")])
    p.paint(p.ellipse(50, 58, 6, 10), "white", 0.8)


def down_badge(p, color="green"):
    arrow(p, color, rot=90)


def clock_badge(p):
    clock(p, "blue")


def planks(p):
    for i, y in enumerate((62, 46, 30)):
        m = p.rrect(10 + i * 4, y, 90 - i * 4, y + 16, 4)
        p.obj([(m, "wood_light" if i % 2 == 0 else "wood")], width=2.6, drop=(i == 0))


def cog_chair(p):
    gear(p.sub(42, 42, 72), "gray")
    products.chair(p.sub(66, 64, 56))


def shiny_log(p):
    log(p)
    for x, y, r in ((30, 30, 8), (56, 24, 5)):
        p.paint(p.star(x, y, r, r * 0.35, n=4, rot=0), "white")


# ---------------------------------------------------------------- people (manager portraits)


def portrait(p, skin="skin", hair="bark", style=0, suit="navy", tie="red", bg="blue", extras=(), beard=None):
    """A manager head-and-shoulders on a round badge; extras are drawings laid on top."""
    cv = p.cv
    disc = p.circle(50, 50, 46)
    p.paint(d.dilate(disc, p.w(3)), "outline")
    cv.vgrad(disc, lighter(bg, 0.35), darker(bg, 0.05))
    before_a, before_rgb = cv.a.copy(), cv.rgb.copy()
    q = p.sub(50, 56, 84)
    hair_back(q, hair, style)
    person(q, skin=skin, hair=hair, suit=suit, tie=tie, style=style if style in (0, 1, 2) else 1, beard=beard,
           glasses="glasses" in extras)
    for e in extras:
        if callable(e):
            e(q)
    keep = union(p.circle(50, 50, 46), p.rect(0, -50, 100, 50))
    cv.a = before_a * (1 - keep) + cv.a * keep
    cv.rgb = before_rgb * (1 - keep[..., None]) + cv.rgb * keep[..., None]
    p.paint(p.ring(50, 50, 49, 45.5), "outline")
    p.paint(p.ring(50, 50, 45.5, 43.5), lighter(bg, 0.55), 0.7)


def hair_back(p, hair, style):
    if style == 3:  # braid down one side
        braid = union(*[p.circle(72 + i * 1.5, 50 + i * 9, 7 - i * 0.6) for i in range(5)])
        p.obj([(braid, hair)], width=2.4, drop=False)
    elif style == 4:  # long hair behind the shoulders
        p.obj([(p.rrect(22, 28, 78, 76, 18), hair)], width=2.4, drop=False)
    elif style == 5:  # bun on top
        p.obj([(p.circle(50, 12, 11), hair)], width=2.4, drop=False)


def cap(p, color="blue"):
    crown = p.ellipse(50, 24, 25, 13)
    peak = p.ellipse(34, 30, 18, 5, rot=-8)
    p.obj([(crown, color, {"gloss": True}), (peak, darker(color, 0.2))], width=2.4, drop=False)


def goggles(p):
    band = p.rect(24, 24, 76, 30)
    lenses = union(p.circle(40, 27, 8), p.circle(60, 27, 8))
    p.obj([(band, "dark"), (lenses, "orange", {"gloss": True})], width=2.2, drop=False)


def headset(p):
    band = p.arc(50, 40, 27, 195, 345, 4)
    cups = union(p.rrect(20, 36, 30, 54, 4), p.rrect(70, 36, 80, 54, 4))
    mic = p.line([(26, 52), (34, 62), (42, 62)], 2.6)
    p.obj([(band, "dark"), (cups, "red"), (mic, "dark", {"shade": False})], width=2.0, drop=False)


def moustache(p, color="bark"):
    m = union(p.ellipse(43, 52, 8, 3.5, rot=10), p.ellipse(57, 52, 8, 3.5, rot=-10))
    p.obj([(m, color)], width=1.4, drop=False)


def pencil_ear(p):
    m = p.rrect(64, 20, 70, 44, 2, rot=30)
    p.obj([(m, "yellow")], width=1.6, drop=False)


def clipboard_prop(p):
    clipboard(p.sub(78, 84, 30))


def lantern_prop(p):
    lantern(p.sub(80, 82, 30))



# ---------------------------------------------------------------- more interface symbols


def reset_arrows(p, color="blue"):
    top = p.arc(50, 50, 32, 200, 340, 12)
    bottom = p.arc(50, 50, 32, 20, 160, 12)
    heads = union(p.poly([(78, 26), (92, 54), (66, 50)]), p.poly([(22, 74), (8, 46), (34, 50)]))
    p.obj([(union(top, bottom, heads), color, {"gloss": True})])


def hourglass(p):
    frame = union(p.rrect(18, 4, 82, 16, 4), p.rrect(18, 84, 82, 96, 4))
    glass = p.poly([(26, 16), (74, 16), (74, 24), (54, 50), (74, 76), (74, 84), (26, 84), (26, 76), (46, 50), (26, 24)])
    p.obj([(glass, (220, 244, 255), {"shade": False}), (frame, "wood")])
    sand = union(p.poly([(34, 26), (66, 26), (52, 44), (48, 44)]), p.poly([(50, 60), (70, 80), (30, 80)]))
    p.paint(sand, "gold")
    p.paint(p.rect(49, 44, 51, 66), "gold")


def up_bubble(p, color="green", symbol="arrow"):
    bubble = union(p.circle(50, 44, 40), p.poly([(40, 78), (50, 98), (60, 78)]))
    p.obj([(bubble, color, {"gloss": True})])
    if symbol == "arrow":
        arrow(p.sub(50, 44, 54), "white", rot=-90)
    else:
        p.obj([(p.star(50, 46, 26, 12), "white", {"shade": False})], width=2.4, drop=False)


def home(p, color="orange"):
    roof = p.poly([(6, 50), (50, 10), (94, 50)])
    walls = p.rect(20, 44, 80, 90)
    door = p.rrect(42, 60, 58, 90, 4)
    p.obj([(walls, "cream"), (roof, color, {"gloss": True}), (door, "wood_dark")])


def minigame(p):
    tree(p.sub(38, 46, 80))
    axe(p.sub(68, 62, 62))


def logo(p):
    """The game's name on a wooden sign, with leaves at its corners (drawn in a 100 x 50 box)."""
    board = p.rrect(4, 16, 96, 44, 8)
    posts = union(p.rrect(14, 40, 22, 50, 2), p.rrect(78, 40, 86, 50, 2))
    leaves = union(p.ellipse(10, 16, 9, 5, rot=-30), p.ellipse(18, 12, 8, 4.5, rot=20), p.ellipse(90, 16, 9, 5, rot=30),
                   p.ellipse(82, 12, 8, 4.5, rot=-20))
    p.obj([(posts, "wood_dark"), (board, "wood", {"gloss": True}), (leaves, "leaf")], width=1.4)
    for y in (24, 36):
        p.paint(inter(p.line([(10, y), (90, y)], 0.6), board), darker("wood", 0.25), 0.5)
    p.label("Timberflow", 50, 30.5, 12.5, "gold", 1.2, "outline")


def timewarp(p, coins=1):
    clock(p.sub(40, 42, 72))
    spots = [(70, 78), (84, 70), (58, 88), (80, 88)][:coins]
    for x, y in spots:
        coin(p.sub(x, y, 30))


def moon(p):
    crescent = sub(p.circle(46, 50, 38), p.circle(62, 40, 30))
    p.obj([(crescent, "yellow", {"gloss": True})])
    for x, y, r in ((72, 70, 6), (82, 52, 4)):
        p.paint(p.star(x, y, r, r * 0.4, n=4, rot=0), "white")
    p.label("z", 76, 22, 20, "white", 2.0, "navy")
