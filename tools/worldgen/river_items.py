"""River content: the floating log, the mining machine that opens a lane, and each world's lane
colliders (the lane walls, the end trigger and the end boom where the logs pool under their
crane). The logs float without gravity, held at the surface by the game, so there is no bed.

The logs lie along the flow. Lanes are six units wide; in the shared river their walls are the
boom lines of buoys between the lanes, which a player reads as three channels.
"""
import math

from . import layout as L
from .prims import YAW, at, box, catmull_rom, cone, cyl, face, mesh, obj, r3, sphere

LOG_RADIUS = 0.65
LOG_LENGTH = 4.4
LANE_HALF = 3.0
WOOD_LAYER = "WatetWood"
WALL_LAYER = "Wall"
BARK = "#9A6236"
CUT = "#E8C48A"


def water_wood():
    """Pool template "SceneItem/WaterWood": a body, a capsule along x, the trail."""
    model = [obj("Bark", rotation=[0, 0, 90], components=[
                 mesh("capsule", [LOG_RADIUS * 2, LOG_LENGTH, LOG_RADIUS * 2], BARK, 8)]),
             obj("Stripe", rotation=[0, 0, 90], components=[
                 mesh("cylinder", [LOG_RADIUS * 2.04, 0.25, LOG_RADIUS * 2.04], "#7E4E2A", 8)])]
    for side in (-1, 1):
        model.append(obj(f"Cut{side}", [side * (LOG_LENGTH / 2 - LOG_RADIUS * 0.55), 0, 0], [0, 0, 90],
                         components=[mesh("cylinder", [LOG_RADIUS * 1.5, 0.12, LOG_RADIUS * 1.5], CUT, 8)]))
    # Turned so that its length runs down the screen, along the river.
    return obj("WaterWood", rotation=[0, YAW - 90.0, 0], layer=WOOD_LAYER, components=[
        # The water carries the logs (the game holds them at the surface): no gravity, no bed.
        {"type": "Rigidbody", "mass": 1.0, "drag": 1.2, "angularDrag": 2.0, "freezeRotation": True,
         "useGravity": False},
        {"type": "CapsuleCollider", "radius": LOG_RADIUS, "height": LOG_LENGTH, "direction": 0},
        {"type": "WaterWoodProxy"}],
        children=[obj("Model", children=model),
                  obj("FX_Trail", [0, 0.2, 0], prefab="Prefab/Effect/FX_Trail", active=False)])


def mining():
    """Pool template "SceneItem/Mining": a tracked drill that digs a lane open, facing +z."""
    yellow, dark = "#F2B632", "#3A3F47"
    body = [box("Chassis", [0, 1.4, 0], [4.6, 1.6, 6.0], yellow),
            box("Cab", [0, 3.2, -1.0], [3.2, 2.2, 2.8], yellow),
            box("Glass", [0, 3.4, 0.42], [2.6, 1.2, 0.08], "#BFE6FF", lit=False),
            box("Stripe", [0, 1.6, -3.02], [4.6, 0.4, 0.06], "#2B2B2B", lit=False),
            cyl("Exhaust", [1.6, 4.6, -2.2], [0.5, 1.8, 0.5], dark, 6),
            sphere("Beacon", [-1.0, 4.5, -1.2], [0.6, 0.6, 0.6], "#FF5A1F", 6, lit=False)]
    for side in (-1, 1):
        body.append(box(f"Track{side}", [side * 2.6, 0.8, 0], [1.2, 1.6, 6.8], dark))
        for i in range(4):
            body.append(cyl(f"Wheel{side}{i}", [side * 2.6, 0.8, -2.4 + i * 1.6], [1.3, 1.25, 1.3],
                            "#6E737B", 8, rotation=[0, 0, 90]))
    drill = [cyl("Collar", [0, 0, 0.6], [2.4, 1.2, 2.4], dark, 10, rotation=[90, 0, 0]),
             cone("Bit", [0, 0, 2.6], [2.2, 3.2, 2.2], "#C9CED4", 10, rotation=[90, 0, 0]),
             box("Thread", [0, 0, 2.2], [2.3, 0.25, 0.25], "#8E969E", rotation=[0, 0, 45]),
             obj("FX_Smoke_Car", [0, 0, 1.0], prefab="Prefab/Particles/FX_Smoke")]
    return obj("Mining", children=[obj("Root", children=[obj("miningX_1", children=body + [
        obj("MiningX_drill", [0, 1.6, 3.2], children=drill)])])])


def _segment_box(name, a, b, width, height, y, layer=None, extra_len=0.0, trigger=False, tag=None):
    """A static box from a to b (world points), `width` across, centred at height y."""
    dx, dz = b[0] - a[0], b[2] - a[2]
    length = math.hypot(dx, dz) + extra_len
    yaw = math.degrees(math.atan2(dx, dz))
    centre = [(a[0] + b[0]) / 2, y, (a[2] + b[2]) / 2]
    c = {"type": "BoxCollider", "size": r3([width, height, length])}
    if trigger:
        c["isTrigger"] = True
    o = obj(name, centre, [0, yaw, 0], components=[c], layer=layer)
    if tag:
        o["tag"] = tag
    return o


def _side(a, b, offset):
    """The segment a-b moved `offset` units to its right (seen looking from a to b)."""
    dx, dz = b[0] - a[0], b[2] - a[2]
    n = math.hypot(dx, dz) or 1.0
    ox, oz = dz / n * offset, -dx / n * offset
    return [a[0] + ox, a[1], a[2] + oz], [b[0] + ox, b[1], b[2] + oz]


def lane_curve(stage, lane, y=0.0):
    return catmull_rom([at(r, a, y) for r, a in stage.lane_controls(lane)], steps=3)


def lane(stage, n):
    """Colliders of one lane from its head at the yard down to the boom under its crane."""
    curve = lane_curve(stage, n)
    crane = [c for c in stage.cranes.values() if c["lane"] == n][0]
    r = L.LANE_R[n]
    parts = []
    for i in range(len(curve) - 1):
        a, b = curve[i], curve[i + 1]
        # Overlong pieces close the gaps on the outside of the bends.
        for side in (-1, 1):
            sa, sb = _side(a, b, side * (LANE_HALF + 0.3))
            parts.append(_segment_box(f"Wall{i}_{side}", sa, sb, 0.6, 6.0, 2.0, WALL_LAYER, extra_len=3.0))
    # The head: a wider basin where the thrown logs land, walled on its upstream side.
    head, nxt = curve[0], curve[1]
    ha, hb = _side(head, nxt, -LANE_HALF - 0.3)
    ba, bb = _side(head, nxt, LANE_HALF + 0.3)
    parts.append(_segment_box("WallHead", ha, ba, 0.6, 3.0, 0.6, WALL_LAYER))
    # The end: logs stop being pushed inside the trigger and pool against the boom.
    end_a = crane["a"] - 3.0
    e1, e2 = at(r - LANE_HALF - 0.6, end_a), at(r + LANE_HALF + 0.6, end_a)
    parts.append(_segment_box("Wall", e1, e2, 0.8, 3.0, 0.6, WALL_LAYER))
    parts.append(_segment_box("EndTrigger", at(r, crane["a"] + 16.0), at(r, end_a), LANE_HALF * 2 - 0.2,
                              4.0, 0.5, trigger=True, tag="EndTrigger"))
    parts.append(end_boom(r, end_a))
    return obj(f"Lane_{n}", children=parts)


def end_boom(r, a):
    """A floating boom of chained logs across the lane's end, with a buoy at each side."""
    p = at(r, a, 0.25)
    parts = [obj("Boom", rotation=[0, 0, 90], components=[
                 mesh("capsule", [0.9, LANE_HALF * 2 + 0.6, 0.9], "#7E4E2A", 8)]),
             sphere("BuoyL", [-(LANE_HALF + 0.4), 0.2, 0], [1.1, 1.1, 1.1], "#FF5A1F", 8),
             sphere("BuoyR", [LANE_HALF + 0.4, 0.2, 0], [1.1, 1.1, 1.1], "#FF5A1F", 8)]
    return obj("EndBoom", p, face(), children=parts)


def boom_line(name, r, a_from, a_to):
    """Buoys on a cable between two lanes of the shared river (a lane divider)."""
    parts = []
    n = max(2, int((a_from - a_to) / 3.5))
    for i in range(n + 1):
        a = a_from + (a_to - a_from) * i / n
        colour = "#FF7A1A" if i % 2 == 0 else "#F4F1E8"
        parts.append(sphere(f"Buoy{i}", at(r, a, 0.25), [0.8, 0.7, 0.8], colour, 6))
    mid = at(r, (a_from + a_to) / 2, 0.22)
    parts.append(obj("Cable", mid, face(), components=[
        mesh("box", [0.12, 0.08, a_from - a_to], "#4A4A4A", castShadow=False)]))
    return obj(name, children=parts)


def river_lanes(stage, n):
    """Prefab "River/RiverLanes_{n}": the three lanes and the dividers between them."""
    lanes = [lane(stage, k) for k in (1, 2, 3)]
    cranes = {c["lane"]: c["a"] for c in stage.cranes.values()}
    dividers = [boom_line("Divider_1_2", (L.LANE_R[1] + L.LANE_R[2]) / 2, 27.0, cranes[1] - 3.0),
                boom_line("Divider_2_3", (L.LANE_R[2] + L.LANE_R[3]) / 2, 27.0, cranes[2] - 3.0)]
    return obj(f"RiverLanes_{n}", children=lanes + dividers)


def write_assets(write, stages):
    write("SceneItem/WaterWood", water_wood())
    write("SceneItem/Mining", mining())
    for n, stage in stages.items():
        write(f"River/RiverLanes_{n}", river_lanes(stage, n))
