"""Writes the loop-world scenes Prefab/World/World_1..3.

Each world has the same stage (layout.py) dressed in its own season (palettes.py): terrain,
river with its creeks and banks, the road (or the railway in the train world), bridges, trees,
rocks, fences, houses, the office, every route under "PathRoot" and the empty parents the world
view fills at run time.
"""
import math

from .floor_common import optional_module
from . import layout as L
from .palettes import PALETTES
from .prims import (CENTRE, at, box, catmull_rom, cone, cyl, face, mesh, obj, point_at_distance,
                    ribbon, rng, spline, sphere)
from .scenery import bridge, fence, field, flowers, house, rock, tree

WORLD_TYPES = {1: "Truck", 2: "Train", 3: "Truck"}
WATER_Y = 0.3
MINIGAME_SPOT = {"Truck": (90.0, 0.0, 64.5), "Train": (37.5, 0.0, 76.0)}


def _offset(curve, amount):
    """A polyline moved sideways (to its right) by `amount`."""
    out = []
    for i, p in enumerate(curve):
        a = curve[max(0, i - 1)]
        b = curve[min(len(curve) - 1, i + 1)]
        dx, dz = b[0] - a[0], b[2] - a[2]
        n = math.hypot(dx, dz) or 1.0
        out.append([p[0] + dz / n * amount, p[1], p[2] - dx / n * amount])
    return out


def look(pal):
    sun = obj("Sun", [0, 60, 0], [52, 116.196 + 55, 0],
              components=[{"type": "Light", "color": pal["sun"], "intensity": 0.8}])
    settings = {"type": "RenderSettings", "clearColor": pal["sky"], "ambientSky": pal["ambientSky"],
                "ambientGround": pal["ambientGround"], "ambientIntensity": 0.58,
                "shadowStrength": 0.42, "fogColor": pal["fog"], "fogStart": 560, "fogEnd": 1000}
    return obj("Look", components=[settings], children=[sun])


def river(stage, pal):
    parts = []
    main = [at(L.RIVER_R + 3.0 * math.sin(a / 47.0) * (1 if a < 20 else 0), a, 0)
            for a in range(int(L.HEAD_A) + 16, -470, -8)]
    bank = [[p[0], 0.03, p[2]] for p in main]
    water = [[p[0], 0.2, p[2]] for p in main]
    parts.append(obj("Bank", components=[ribbon(bank, L.RIVER_WIDTH + 7, pal["bank"], castShadow=False)]))
    for lane in (1, 2, 3):
        ctl = stage.lane_controls(lane)[:3]
        yard = [k for k, v in L.YARD_LANE.items() if v == lane][0]
        yr, ya = L.YARDS[yard]
        creek_ra = [(yr, ya - 6.0)] + list(ctl) + [(L.LANE_R[lane] * 0.6 + L.RIVER_R * 0.4, L.HEAD_A - 14.0)]
        pts = catmull_rom([at(r, a, 0) for r, a in creek_ra], steps=6)
        parts.append(obj(f"CreekBank_{lane}", components=[
            ribbon([[p[0], 0.03, p[2]] for p in pts], 13.0, pal["bank"], castShadow=False)]))
        parts.append(obj(f"Creek_{lane}", components=[
            ribbon([[p[0], 0.12, p[2]] for p in pts], 8.5, pal["creek"], uvScroll=[0, -0.35], uvLength=6, texture="Prefab/ShowcaseWater", castShadow=False)]))
    parts.append(obj("Water", components=[
        ribbon(water, L.RIVER_WIDTH, pal["water"], uvScroll=[0, -0.3], uvLength=8,
               texture="Prefab/ShowcaseWater", castShadow=False)]))
    # Reeds and stones along the banks.
    rnd = rng(11)
    for i, a in enumerate(range(30, -460, -14)):
        for side in (-1, 1):
            r = L.RIVER_R + side * (L.RIVER_WIDTH / 2 + 2.5) + rnd.uniform(-1, 1)
            if side > 0 and -240 < a < 170:
                continue  # the bank road runs there
            parts.append(rock(f"BankStone{i}_{side}", at(r, a + rnd.uniform(-4, 4)), pal, rnd,
                              rnd.uniform(1.2, 2.4)))
    return obj("River", children=parts)


def road(stage, pal, kind):
    curve = [[p[0], 0.05, p[2]] for p in stage.road_curve]
    normal, ad = [], []
    if kind == "Train":
        normal.append(obj("Ballast", components=[ribbon(curve, 6.0, "#8A7E70", castShadow=False)]))
        for side in (-1, 1):
            rail = [[p[0], 0.32, p[2]] for p in _offset(curve, side * 1.25)]
            normal.append(obj(f"Rail{side}", components=[ribbon(rail, 0.4, "#5A5F66", castShadow=False)]))
        sleepers = []
        d = 0.0
        while d < stage.road_length - 1.0:
            p, direction = point_at_distance(stage.road_curve, d)
            yaw = math.degrees(math.atan2(direction[0], direction[2]))
            sleepers.append(box(f"S{len(sleepers)}", [p[0], 0.14, p[2]], [3.8, 0.22, 0.7], "#6E4A2E",
                                [0, yaw, 0], castShadow=False))
            d += 2.2
        normal.append(obj("Sleepers", children=sleepers))
        ad.append(obj("Ballast", components=[ribbon(curve, 6.0, "#E8B94A", castShadow=False)]))
        for side in (-1, 1):
            rail = [[p[0], 0.32, p[2]] for p in _offset(curve, side * 1.25)]
            ad.append(obj(f"Rail{side}", components=[ribbon(rail, 0.45, "#FFF1B0", lit=False, castShadow=False)]))
    else:
        edge = [[p[0], 0.04, p[2]] for p in curve]
        normal.append(obj("Edge", components=[ribbon(edge, 8.4, pal["roadEdge"], castShadow=False)]))
        normal.append(obj("Asphalt", components=[ribbon(curve, 7.0, pal["road"], castShadow=False)]))
        dashes = []
        d = 0.0
        while d < stage.road_length - 3.0:
            p, direction = point_at_distance(stage.road_curve, d)
            yaw = math.degrees(math.atan2(direction[0], direction[2]))
            dashes.append(box(f"D{len(dashes)}", [p[0], 0.09, p[2]], [0.35, 0.04, 2.4], "#F4F1E8",
                              [0, yaw, 0], lit=False, castShadow=False))
            d += 6.0
        normal.append(obj("Dashes", children=dashes))
        ad.append(obj("Edge", components=[ribbon(edge, 8.6, "#D9892A", castShadow=False)]))
        ad.append(obj("Asphalt", components=[ribbon(curve, 7.0, pal["roadAd"], castShadow=False)]))
        arrows = []
        d = 2.0
        while d < stage.road_length - 3.0:
            p, direction = point_at_distance(stage.road_curve, d)
            yaw = math.degrees(math.atan2(direction[0], direction[2]))
            arrows.append(obj(f"A{len(arrows)}", [p[0], 0.1, p[2]], [90, yaw, 0], components=[
                mesh("cone", [2.4, 2.4, 0.2], "#FFFFFF", 3, lit=False, castShadow=False)]))
            d += 9.0
        ad.append(obj("Arrows", children=arrows))
    return obj("Road", children=[obj("Type_Noml", children=normal),
                                 obj("Type_Ad", active=False, children=ad)])


def office(stage, pal):
    r, a = stage.office
    parts = [box("Base", [0, 0.15, 0], [16, 0.3, 12], pal["pad"], castShadow=False),
             box("Walls", [0, 3.2, 1], [12, 6.4, 8], "#F1E6CF"),
             box("Roof", [0, 6.7, 1], [13, 0.8, 9], "#4A6FA5"),
             box("Sign", [0, 7.8, -2.8], [8, 1.6, 0.3], "#FFB23E"),
             box("SignText", [0, 7.8, -2.97], [6, 0.6, 0.05], "#5A3A1A", lit=False),
             box("Door", [0, 1.5, -3.05], [2.2, 3.0, 0.15], "#7A4B2A"),
             box("WinL", [-3.8, 3.8, -3.05], [2.2, 1.6, 0.12], "#BFE6FF", lit=False),
             box("WinR", [3.8, 3.8, -3.05], [2.2, 1.6, 0.12], "#BFE6FF", lit=False),
             cyl("Flag", [6.5, 5, -4], [0.3, 10, 0.3], "#DDDDDD", 6),
             box("FlagCloth", [7.6, 9, -4], [2.2, 1.4, 0.1], "#E4572E"),
             obj("LookAt", [0, 0, -6])] + office_signs()
    # Tapping the office opens the office window (OfficeViewProxy, on its own tap detector).
    taps = [{"type": "SceneClickProxy"},
            {"type": "BoxCollider", "center": [0, 4, 0], "size": [16, 9, 12]},
            {"type": "OfficeViewProxy"}]
    return obj("Office", at(r, a), face(), components=taps, children=parts)


def ad_garage(stage, pal):
    """The garage of the three advertisement vehicles beside the office: an open shed with one
    parked truck per slot under "Root"; tapping it opens the hire-truck window."""
    from .floor_common import image, ui, world_canvas
    r, a = stage.office
    trucks = []
    for i, x in enumerate((-4.5, 0.0, 4.5)):
        trucks.append(obj(f"Car{i}", [x, 0, 0], children=[
            box("Body", [0, 1.4, 1.2], [2.8, 2.0, 4.2], "#F2C14E"),
            box("Cab", [0, 1.6, -1.9], [2.8, 2.4, 1.8], "#E4572E"),
            box("Glass", [0, 2.2, -2.85], [2.2, 0.9, 0.1], "#BFE6FF", lit=False),
            cyl("WheelF", [0, 0.5, -1.8], [3.0, 0.9, 0.9], "#333333", 8, rotation=[0, 0, 90]),
            cyl("WheelB", [0, 0.5, 1.8], [3.0, 0.9, 0.9], "#333333", 8, rotation=[0, 0, 90]),
            box("Ad", [1.45, 1.6, 1.2], [0.05, 1.2, 1.8], "#FFFFFF", lit=False)]))
    shed = [box("Floor", [0, 0.1, 0], [15, 0.2, 8], pal["pad"], castShadow=False),
            box("RoofG", [0, 4.6, 0], [15.6, 0.4, 8.6], "#3E7CB1"),
            cyl("PostL", [-7.2, 2.3, -3.8], [0.4, 4.6, 0.4], "#8B5A33", 6),
            cyl("PostR", [7.2, 2.3, -3.8], [0.4, 4.6, 0.4], "#8B5A33", 6),
            box("Back", [0, 2.3, 3.9], [15, 4.6, 0.3], "#D9CBB0")]
    hand = world_canvas("UI_Hand", (110, 110), [6.0, 6.5, -4.0], [
        ui("Img", (110, 110), (0, 0), [image("UI_Hand")])], active=False)
    hand["components"].append({"type": "TutorialHand"})
    sign = world_canvas("Sign", (150, 150), [0, 8.5, -1.0], [
        ui("Bubble", (150, 150), (0, 0), [image("bubble_tip")]),
        ui("Icon", (96, 96), (0, 12), [image("AdBus_Truck")])])
    return obj("AdCarGarage", at(r + 2, a + L.GARAGE_UP), face(),
               components=[{"type": "SceneClickProxy"},
                           {"type": "BoxCollider", "center": [0, 2.5, 0], "size": [16, 5, 9]},
                           {"type": "AdCarViewProxy"}],
               children=shed + [obj("Root", children=trucks), sign, hand])


def ad_item_root():
    """Where the advertisement items appear: the car-speed sign beside the road, the suction
    pipe on the river bank and the fly wood box over the water (templates from
    tools/gen_ad_items.py)."""
    return obj("AdItemRoot", children=[
        obj("CarSpeed", at(L.BANK_ROAD_R - 5, -38), face()),
        obj("NewLineAD", at(L.RIVER_R + L.RIVER_WIDTH / 2 + 5, 44), face()),
        obj("FlyWoodBox", at(L.RIVER_R, 30), face())])


def office_signs():
    """Over the office: the badge while something can be bought ("FloorUI") and the tutorial's
    pointing hand ("UI_Hand")."""
    from .floor_common import image, ui, world_canvas
    badge = world_canvas("FloorUI", (150, 150), [0, 12.5, -1.0], [
        ui("Bubble", (150, 150), (0, 0), [image("bubble_tip")]),
        ui("Icon", (96, 96), (0, 12), [image("icon_truck")]),
        ui("Plus", (60, 60), (48, 46), [image("icon_plus")])], active=False)
    hand = world_canvas("UI_Hand", (110, 110), [5.0, 5.5, -4.0], [
        ui("Img", (110, 110), (0, 0), [image("UI_Hand")])], active=False)
    hand["components"].append({"type": "TutorialHand"})
    return [badge, hand]


def pads(stage, pal):
    """Ground for the stack yard, the workshop and the belt, and the crane piles' yards."""
    parts = []
    sr, sa = L.STACKYARD
    parts.append(obj("StackYardPad", at(sr, sa, 0.02), face(), components=[
        mesh("box", [22, 0.1, 16], pal["pad"], castShadow=False)]))
    wr, wa = L.WORKSHOP
    parts.append(obj("WorkshopPad", at(wr, wa, 0.02), face(), components=[
        mesh("box", [24, 0.1, 14], "#B9B2A6", castShadow=False)]))
    belt_len = L.BELT_A[1] - L.BELT_A[0]
    mid = (L.BELT_A[0] + L.BELT_A[1]) / 2
    parts.append(obj("BeltPad", at(L.BELT_R, mid, 0.02), face(), components=[
        mesh("box", [18, 0.1, belt_len + 8], "#C9C2B4", castShadow=False)]))
    from .floor_common import optional_module
    if optional_module("workshop") is None:  # the workshop generator builds its own belt
        parts.append(obj("Belt", at(L.BELT_R, mid, 0.0), face(), children=[
            box("Frame", [0, 0.45, 0], [4.6, 0.9, belt_len], "#5F6B78"),
            box("Band", [0, 0.95, 0], [3.8, 0.12, belt_len], "#FFFFFF",
                texture="Prefab/ShowcaseBelt", uvScroll=[0, 0.6], uvScale=[1, belt_len / 4],
                castShadow=False),
            box("RailL", [-2.2, 1.1, 0], [0.25, 0.35, belt_len], "#F2B632"),
            box("RailR", [2.2, 1.1, 0], [0.25, 0.35, belt_len], "#F2B632")]))
    for name, c in stage.cranes.items():
        parts.append(obj(f"PileYard_{name}", at(c["pile_r"] + 1.0, c["a"], 0.02), face(), components=[
            mesh("box", [9, 0.1, 14], pal["pad"], castShadow=False)]))
    return obj("Pads", children=parts)


def paths(stage, kind):
    def route(name, ra, closed=False, y=0.0):
        return obj(name, components=[spline([at(r, a, y) for r, a in ra], closed)])

    water = [route(f"Line_{lane}", stage.lane_controls(lane), y=WATER_Y) for lane in (1, 2, 3)]
    children = [obj("WaterWoodMovePath", children=water),
                obj("TransportCarWoodPath", children=[
                    obj("NewLine", components=[spline(stage.road, True)])])]
    br, ba = L.BELT_R, L.BELT_A
    box_point = (br + 7.0, ba[1] + 4.0)
    # A loop: the recycle vans drive off from the box point and come round back to it.
    children.append(route("BackPath", [box_point, (br + 14.0, ba[1] + 18.0), (br + 30.0, ba[1] + 40.0),
                                       (br + 60.0, ba[1] + 62.0), (br + 110.0, ba[1] + 80.0),
                                       (br + 120.0, ba[1] + 40.0), (br + 70.0, ba[1] + 10.0),
                                       (br + 24.0, ba[1] - 6.0)], closed=True))
    belts = []
    for i in range(5):
        off = (i - 2) * 0.55
        belts.append(route(f"Line_{i}", [(br + off, ba[0] + 2.0), (br + off, ba[0] + 30.0),
                                         (br + off, ba[1] - 30.0), (br + off, ba[1] - 1.0)], y=1.1))
    children.append(obj("BuildingPath", children=belts))
    if kind == "Truck":
        mining = [route(f"Line_{lane}", list(reversed(stage.lane_controls(lane))), y=WATER_Y)
                  for lane in (1, 2, 3)]
        children.append(obj("WaterAnimatorMiningMovePath", children=mining))
    return obj("PathRoot", children=children), box_point


def _clear(stage, r, a):
    """Whether a tree may stand at (r, a): away from water, road, stations and buildings."""
    if a < L.HEAD_A + 20 and abs(r - L.RIVER_R) < L.RIVER_WIDTH / 2 + 6:
        return False
    for name, (yr, ya) in L.YARDS.items():
        if abs(r - yr) < 15 and abs(a - ya) < 15:
            return False
        if L.HEAD_A - 8 < a < ya and abs(r - (yr + L.LANE_R[L.YARD_LANE[name]]) / 2) < 10:
            return False
    if 22 < r < 52 and -70 < a < 96:
        return False
    if abs(r - stage.office[0]) < 14 and abs(a - stage.office[1]) < 12:
        return False
    if abs(r - stage.office[0] - 2) < 12 and abs(a - stage.office[1] - L.GARAGE_UP) < 9:  # the ad garage
        return False
    for c in stage.cranes.values():  # the crane spans its lane and its pile on the bank
        if c["lane_r"] - 6 < r < c["pile_r"] + 8 and abs(a - c["a"]) < 13:
            return False
    for p in stage.road_curve[::3]:
        if abs(stage.right_of(p) - r) < 8 and abs(stage.away_of(p) - a) < 8:
            return False
    return True


def forest(stage, pal, kind, seed):
    rnd = rng(seed)
    trees = []
    mg = MINIGAME_SPOT[kind]
    mgr, mga = stage.right_of(mg), stage.away_of(mg)
    # Dense edges just outside the default view, sparser far away.
    for i in range(2600):
        r = rnd.uniform(-170, 170)
        a = rnd.uniform(-470, 230)
        near = abs(r) < 60 and -110 < a < 110
        if near and rnd.random() < 0.1:
            continue
        if not near and rnd.random() < 0.55:
            continue
        if abs(r - mgr) < 14 and abs(a - mga) < 14:
            continue
        if _clear(stage, r, a):
            trees.append(tree(f"Tree{len(trees)}", at(r, a), pal, rnd))
    rocks = [rock(f"Rock{i}", at(rnd.uniform(-160, 160), rnd.uniform(-460, 220)), pal, rnd) for i in range(60)]
    rocks = [x for x in rocks if _clear(stage, stage.right_of(x["position"]), stage.away_of(x["position"]))]
    return obj("Trees", children=trees), obj("Rocks", children=rocks)


def village(stage, pal, seed):
    rnd = rng(seed + 5)
    parts = []
    spots = [(-60, -120), (-48, -150), (-70, -175), (-40, -210), (70, -260), (90, -230), (-62, -250)]
    for i, (r, a) in enumerate(spots):
        parts.append(house(f"House{i}", r, a, pal, rnd, rnd.uniform(7, 10), rnd.uniform(5.5, 7.5),
                           rnd.choice([0, 90, 180, 270])))
    parts.append(field("FieldA", -95, -60, 26, 18, pal, rnd))
    parts.append(field("FieldB", 95, -120, 22, 20, pal, rnd))
    parts.append(field("FieldC", -60, 140, 20, 16, pal, rnd, crop=not pal["snowCaps"]))
    for i, (r, a) in enumerate([(-60, -40), (-30, 20), (70, -40), (-52, 90), (84, 40), (-36, -90)]):
        parts.append(flowers(f"Flowers{i}", r, a, pal, rnd))
    parts.append(bridge("Bridge", L.RIVER_R, -300, L.RIVER_WIDTH + 12, 7, pal, 90))
    lane = [at(L.RIVER_R - 60 + t * 6, -300, 0.04) for t in range(21)]
    parts.append(obj("CountryRoad", components=[ribbon(lane, 6, pal["roadEdge"], castShadow=False)]))
    # Fences along the bank road and around the fields.
    fr, fa = L.BANK_ROAD_R - 4.5, None
    for name, a0, a1 in [("FenceBank1", 40, -6), ("FenceBank2", -18, -92), ("FenceBank3", -116, -180)]:
        parts.append(fence(name, [at(fr, a0), at(fr, a1)], pal))
    parts.append(fence("FenceField", [at(-109, -70), at(-81, -70), at(-81, -50)], pal))
    return obj("Village", children=parts)


def stack_wood(position):
    """The stack yard: the transport generator's yard when it exists, else an empty spot."""
    from .floor_common import optional_module
    if optional_module("stackyard") is not None:
        return obj("StackWood", position, face(), prefab="Prefab/StackWood/StackWood")
    return obj("StackWood", position, face())


def meadow(name, position, rotation, size, color):
    """A patch of lighter grass with a soft, uneven outline: three flat overlapping ovals (a
    square patch reads as a seam in the ground)."""
    w, d = size
    blobs = [((0, 0), (w, d)), ((w * 0.3, d * 0.25), (w * 0.7, d * 0.6)),
             ((-w * 0.28, -d * 0.3), (w * 0.65, d * 0.55))]
    # Paper-thin, each a little below the one before, so no rim catches the light and the
    # first oval hides the others' edges inside it.
    return obj(name, position, rotation, children=[
        obj(f"Patch{i}", [x, 0.03 - 0.01 * i, z], components=[
            mesh("cylinder", [sx, 0.002, sz], color, 24, castShadow=False)])
        for i, ((x, z), (sx, sz)) in enumerate(blobs)])


def build_world(n):
    kind = WORLD_TYPES[n]
    pal = PALETTES[n]
    stage = L.Layout(kind)
    path_root, box_point = paths(stage, kind)
    trees, rocks = forest(stage, pal, kind, 100 + n)
    bg = obj("BG", children=[
        look(pal),
        obj("Ground", [CENTRE[0], 0, CENTRE[2]], components=[
            mesh("plane", [1600, 1, 1600], pal["ground"], castShadow=False)]),
        meadow("Meadow", at(-60, 60), face(), (60, 80), pal["meadow"]),
        meadow("Meadow2", at(70, -140), face(20), (70, 90), pal["meadow"]),
        river(stage, pal), road(stage, pal, kind), pads(stage, pal), office(stage, pal), ad_garage(stage, pal),
        trees, rocks, village(stage, pal, n)])
    sr, sa = L.STACKYARD
    wr, wa = L.WORKSHOP
    mg = MINIGAME_SPOT[kind]
    children = [bg, path_root,
                obj("WoodCarPar"), obj("BackCarPar"), obj("WaterWoodPar"), obj("SceneAnimRoot"),
                obj("BuildingRoot", at(wr, wa), face()),
                ad_item_root(), obj("MiniGame", list(mg)),
                stack_wood(at(sr, sa))]
    if optional_module("river_items") is not None:
        # The lanes' water beds, walls, end triggers and booms (the river's own content).
        children.append(obj("RiverLanes", prefab=f"Prefab/River/RiverLanes_{n}"))
    stage.box_point_local = _local(at(*box_point), at(wr, wa))
    return {"name": f"World_{n}", "children": children}, stage


def _local(world, origin):
    """World point expressed in the frame of a face()-turned object at `origin`."""
    from .prims import AWAY, RIGHT
    dx, dz = world[0] - origin[0], world[2] - origin[2]
    return [round(dx * RIGHT[0] + dz * RIGHT[2], 3), 0.0, round(dx * AWAY[0] + dz * AWAY[2], 3)]
