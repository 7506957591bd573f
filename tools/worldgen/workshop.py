"""The workshops "Building_1..3" (one per loop world's look), with five "Line" levels that grow
with the stations unlocked, the conveyor belt, the cutting shed and its dig effect at the belt's
start, the compressor and box point at its end; and the product "LineItem" with the goods of
every machine kind.

Local frame (BuildingRoot, placed with face()): +z runs up the belt, which starts at z = 8 and
ends at z = 132 on x = -1; the machines stand at z = 26, 56, 86 and 116.
"""
import copy

from . import layout as L
from .prims import box, cone, cyl, mesh, obj, sphere
from .vehicles import LOG, LOG_END, fx

# The belt and the box point in the workshop's frame (its origin is L.WORKSHOP, turned by face()).
BELT_X = L.BELT_R - L.WORKSHOP[0]
BELT_Z0, BELT_Z1 = L.BELT_A[0] - L.WORKSHOP[1], L.BELT_A[1] - L.WORKSHOP[1] + 2.0
BOX_POINT = [L.BELT_R + 7.0 - L.WORKSHOP[0], 1.2, L.BELT_A[1] + 4.0 - L.WORKSHOP[1]]
ROOF = {1: "#C9503C", 2: "#7A3B2E", 3: "#3A5E8C"}
WALL = {1: "#E3D3B4", 2: "#E8D9BC", 3: "#D9C8A8"}


def belt():
    length = BELT_Z1 - BELT_Z0
    mid = (BELT_Z0 + BELT_Z1) / 2
    parts = [box("Frame", [BELT_X, 0.45, mid], [4.6, 0.9, length], "#5F6B78"),
             box("BeltBand", [BELT_X, 0.95, mid], [3.8, 0.12, length], "#FFFFFF",
                 texture="Prefab/ShowcaseBelt", uvScale=[1, length / 4], castShadow=False),
             box("RailL", [BELT_X - 2.2, 1.1, mid], [0.25, 0.35, length], "#F2B632"),
             box("RailR", [BELT_X + 2.2, 1.1, mid], [0.25, 0.35, length], "#F2B632")]
    for i, z in enumerate(range(int(BELT_Z0) + 6, int(BELT_Z1), 12)):
        parts.append(box(f"Leg{i}L", [BELT_X - 2.0, 0.3, z], [0.4, 0.6, 0.4], "#3A3F47"))
        parts.append(box(f"Leg{i}R", [BELT_X + 2.0, 0.3, z], [0.4, 0.6, 0.4], "#3A3F47"))
    return parts


def shed(loop):
    """The cutting shed over the belt's start, where a thrown log becomes a product."""
    wall, roof = WALL[loop], ROOF[loop]
    return [box("ShedFloor", [BELT_X, 0.06, 8.0], [12, 0.12, 10], "#A8A29A", castShadow=False),
            box("ShedPostA", [BELT_X - 5.5, 3.5, 4.0], [0.6, 7.0, 0.6], "#8B5A33"),
            box("ShedPostB", [BELT_X + 5.5, 3.5, 4.0], [0.6, 7.0, 0.6], "#8B5A33"),
            box("ShedPostC", [BELT_X - 5.5, 3.5, 12.0], [0.6, 7.0, 0.6], "#8B5A33"),
            box("ShedPostD", [BELT_X + 5.5, 3.5, 12.0], [0.6, 7.0, 0.6], "#8B5A33"),
            box("ShedRoof", [BELT_X, 7.3, 8.0], [13, 0.6, 10], roof),
            box("ShedSign", [BELT_X, 8.3, 3.1], [6.0, 1.4, 0.2], wall),
            cyl("SawBlade", [BELT_X, 3.2, 10.0], [3.4, 0.15, 3.4], "#C9CDD2", 16, rotation=[0, 0, 90]),
            box("SawArm", [BELT_X, 5.2, 10.0], [0.6, 4.0, 0.6], "#F2B632")]


def hall(name, z0, z1, loop, height=6.5):
    """A roofed hall over a stretch of the belt (later building levels)."""
    mid, length = (z0 + z1) / 2, z1 - z0
    wall, roof = WALL[loop], ROOF[loop]
    return [box(f"{name}WallL", [BELT_X - 7.0, height / 2, mid], [0.5, height, length], wall),
            box(f"{name}RoofL", [BELT_X - 5.0, height + 0.3, mid], [4.6, 0.5, length + 1], roof,
                rotation=[0, 0, -12]),
            box(f"{name}Lamp", [BELT_X - 6.6, height - 1.0, mid], [0.4, 0.6, 1.6], "#FFE27A",
                lit=False)]


# The flap gates the belt runs through: out of the cutting shed, and through the partition walls
# between the machines as the workshop grows (gate k shows from building level k on).
GATE_Z = [13.9, 37.0, 63.0, 89.0]
GATE_REACH = 3.0
HAZARD = ("#F2B632", "#2B2B2B")
CURTAIN = "#7FCBF0D8"


def gate(name, z, loop, wall_left, wall_right, height):
    """A doorway over the belt with a rubber strip curtain hung from a hinge. The gate object is
    on layer "PassWall" with its trigger; while a product is inside both go to "Wall" and the
    curtain swings up (BeltGate)."""
    roof, wall = ROOF[loop], WALL[loop]
    half = 3.45
    parts = [box("PostL", [-half, 3.4, 0], [0.7, 6.8, 1.0], roof),
             box("PostR", [half, 3.4, 0], [0.7, 6.8, 1.0], roof),
             box("Lintel", [0, 6.45, 0], [2 * half + 0.7, 0.9, 1.1], roof)]
    # Yellow and black stripes along the lintel's top and front, where the camera sees them.
    n = 7
    w = (2 * half + 0.7) / n
    for i in range(n):
        x = -half - 0.35 + w * (i + 0.5)
        parts.append(box(f"Stripe{i}", [x, 6.93, -0.05], [w, 0.08, 1.0], HAZARD[i % 2], lit=False,
                         castShadow=False))
        parts.append(box(f"StripeFront{i}", [x, 6.45, -0.58], [w, 0.7, 0.06], HAZARD[i % 2],
                         lit=False, castShadow=False))
    # The curtain: five strips on one hinge under the lintel, reaching down to the belt.
    strips = [box(f"Strip{i}", [x, -2.3, 0], [1.1, 4.6, 0.14], CURTAIN, castShadow=False)
              for i, x in enumerate((-2.4, -1.2, 0.0, 1.2, 2.4))]
    strips.append(box("Weight", [0, -4.5, 0], [6.0, 0.25, 0.2], "#3A3F47"))
    parts.append(obj("Hinge", [0, 5.95, 0], children=strips))
    # The wall the doorway opens in, left and right of the posts.
    if wall_left > half + 0.35:
        span = wall_left - half - 0.35
        parts.append(box("WallL", [-(half + 0.35 + span / 2), height / 2, 0], [span, height, 0.6],
                         wall))
    if wall_right > half + 0.35:
        span = wall_right - half - 0.35
        parts.append(box("WallR", [half + 0.35 + span / 2, height / 2, 0], [span, height, 0.6],
                         wall))
    parts.append(obj("Trigger", [0, 1.5, 0], layer="PassWall", components=[
        {"type": "BeltGate", "reach": GATE_REACH, "openAngle": 80.0}]))
    return obj(name, [BELT_X, 0, z], layer="PassWall", children=parts)


def gates(level, loop):
    out = [gate("ShedGate", GATE_Z[0], loop, 5.8, 5.8, 7.0)]
    for k, z in enumerate(GATE_Z[1:], start=1):
        if level >= k:
            out.append(gate(f"Gate{k}", z, loop, 7.25, 4.8, 6.5))
    return out


def props(level):
    parts = []
    if level >= 1:
        parts += [box("CrateA", [BELT_X + 9.0, 1.0, 14.0], [2.0, 2.0, 2.0], "#C08A55"),
                  box("CrateB", [BELT_X + 9.4, 2.9, 14.2], [1.6, 1.6, 1.6], "#B5763C")]
    if level >= 2:
        parts += [cyl("Silo", [BELT_X - 11.0, 5.0, 40.0], [5.0, 10.0, 5.0], "#C9CDD2", 12),
                  cone("SiloTop", [BELT_X - 11.0, 10.8, 40.0], [5.4, 1.6, 5.4], "#8E969E", 12)]
    if level >= 3:
        parts += [cyl("Chimney", [BELT_X - 10.0, 7.0, 100.0], [1.6, 14.0, 1.6], "#8E5E3A", 10),
                  box("Flag", [BELT_X - 10.0, 14.5, 101.2], [0.1, 1.6, 2.2], "#E0533D")]
    if level >= 4:
        parts += [sphere(f"Bulb{i}", [BELT_X + 3.2, 4.2, z], [0.7, 0.7, 0.7], "#FFE27A", 6, lit=False)
                  for i, z in enumerate(range(20, 130, 16))]
    return parts


def compressor():
    return obj("Compress", [BELT_X, 0, BELT_Z1 - 2.0], children=[
        box("Base", [0, 0.6, 0], [7.0, 1.2, 6.0], "#5F6B78"),
        box("PillarL", [-3.0, 4.5, 0], [1.0, 9.0, 1.2], "#E0533D"),
        box("PillarR", [3.0, 4.5, 0], [1.0, 9.0, 1.2], "#E0533D"),
        box("Top", [0, 9.2, 0], [7.4, 1.2, 2.0], "#E0533D"),
        obj("Root", [0, 7.5, 0], components=[{"type": "Animator", "controller":
                                             "Animator/Compressor"}], children=[
            box("Press", [0, 0, 0], [5.0, 1.0, 3.2], "#C9CDD2"),
            cyl("Piston", [0, 1.2, 0], [0.8, 2.2, 0.8], "#8E969E", 8)]),
        fx("FX_CompressExplosion", "Prefab/Particles/FX_CompressExplosion", True)])


def building(loop):
    levels = []
    for level in range(5):
        parts = belt() + shed(loop) + props(level) + gates(level, loop)
        if level >= 1:
            parts += hall("HallA", 18, 44, loop)
        if level >= 2:
            parts += hall("HallB", 48, 74, loop)
        if level >= 3:
            parts += hall("HallC", 78, 104, loop)
        if level >= 4:
            parts += hall("HallD", 108, 128, loop)
        levels.append(obj(f"Level_{level}", active=level == 0, children=parts))
    return {"name": f"Building_{loop}", "children": [
        obj("Line", components=[{"type": "ConveyorBeltAnimation", "animationSpeed": 1.0,
                                 "maxYOffset": -0.5, "minYOffset": -1.5}], children=levels),
        compressor(),
        dict(fx("digFX", "Prefab/Effect/digFX", True), position=[BELT_X, 2.0, 10.0]),
        obj("BoxPoint", BOX_POINT)]}


# --- the product -------------------------------------------------------------------------

def goods(kind):
    """Three looks per goods kind, one per machine skin."""
    if kind == "Furniture":
        return [obj("Chair", children=[box("Seat", [0, 1.0, 0], [1.8, 0.3, 1.8], "#B5763C"),
                                       box("Back", [0, 2.0, -0.8], [1.8, 1.8, 0.25], "#B5763C"),
                                       box("Legs", [0, 0.45, 0], [1.6, 0.9, 1.6], "#8B5A33")]),
                obj("Table", children=[box("Top", [0, 1.3, 0], [2.6, 0.3, 2.0], "#C08A55"),
                                       box("Legs", [0, 0.6, 0], [2.2, 1.2, 1.6], "#8B5A33")]),
                obj("Cabinet", children=[box("Box", [0, 1.3, 0], [2.2, 2.6, 1.4], "#9A6E44"),
                                         box("Door", [0, 1.3, 0.72], [1.0, 2.2, 0.05], "#C08A55")])]
    if kind == "Instrument":
        return [obj("Guitar", children=[sphere("Body", [0, 0.6, -0.4], [1.8, 0.6, 2.2], "#D9672B", 10),
                                        box("Neck", [0, 0.7, 1.4], [0.35, 0.2, 2.4], "#6E4428")]),
                obj("Drum", children=[cyl("Shell", [0, 0.9, 0], [2.2, 1.6, 2.2], "#E0533D", 12),
                                      cyl("Skin", [0, 1.72, 0], [2.1, 0.05, 2.1], "#FFF6E8", 12)]),
                obj("Violin", children=[sphere("Body", [0, 0.5, 0], [1.3, 0.5, 2.4], "#8E3A1E", 10),
                                        box("Neck", [0, 0.6, 1.6], [0.25, 0.2, 1.4], "#2B2B2B")])]
    if kind == "Ornament":
        return [obj("Vase", children=[sphere("Belly", [0, 1.0, 0], [1.8, 1.8, 1.8], "#3D7DD8", 10),
                                      cyl("Neck", [0, 2.1, 0], [0.8, 0.8, 0.8], "#3D7DD8", 10)]),
                obj("Statue", children=[box("Plinth", [0, 0.4, 0], [1.6, 0.8, 1.6], "#E8E4DC"),
                                        sphere("Bust", [0, 1.6, 0], [1.1, 1.5, 1.1], "#D9B27A", 8)]),
                obj("Star", children=[sphere("Core", [0, 1.2, 0], [1.6, 1.6, 0.6], "#FFE27A", 5),
                                      box("Stand", [0, 0.3, 0], [1.0, 0.6, 1.0], "#8B5A33")])]
    return [obj("Gear", children=[cyl("Wheel", [0, 0.5, 0], [2.4, 0.6, 2.4], "#8E969E", 8),
                                  cyl("Hub", [0, 0.85, 0], [0.8, 0.2, 0.8], "#3A3F47", 8)]),
            obj("Toolbox", children=[box("Box", [0, 0.7, 0], [2.4, 1.4, 1.3], "#E0533D"),
                                     box("Handle", [0, 1.6, 0], [1.2, 0.3, 0.3], "#2B2B2B")]),
            obj("Wheel", children=[cyl("Tyre", [0, 1.1, 0], [2.2, 0.7, 2.2], "#2B2B2B", 12,
                                       rotation=[0, 0, 90]),
                                   cyl("Rim", [0, 1.1, 0], [1.2, 0.75, 1.2], "#C9CDD2", 8,
                                       rotation=[0, 0, 90])])]


def _recolour(o, color):
    for c in o.get("components", []):
        if c.get("type") == "MeshRenderer":
            c["material"]["color"] = color
    for child in o.get("children", []):
        _recolour(child, color)
    return o


def line_item():
    wood = obj("Wood", children=[obj("Root", components=[
        {"type": "Animator", "controller": "Animator/LineItemWood"}], children=[
        obj("Log", [0, 0.7, 0], [0, 90, 90], components=[mesh("capsule", [1.3, 3.4, 1.3], LOG, 8)]),
        obj("eliminate", [0, 0.7, 0], children=[
            box("Plank", [0, 0.2, 0], [1.4, 0.35, 3.2], LOG_END),
            box("Plank2", [0, 0.6, 0], [1.2, 0.3, 3.0], "#D9B27A")])])])
    children = [wood]
    for kind in ("Furniture", "Instrument", "Ornament", "Equipment"):
        looks = goods(kind)
        # Skins 4 and 5: the first two looks in the machine's richer paint.
        for base, tint in ((looks[0], "#2BA39A"), (looks[1], "#F2B632")):
            extra = _recolour(copy.deepcopy(base), tint)
            extra["name"] += "Deluxe"
            looks.append(extra)
        for i, look in enumerate(looks):
            look["active"] = i == 0
        children.append(obj(kind, active=False, children=looks))
    # A touch larger than life, so the goods read at the game's narrow camera.
    return {"name": "LineItem", "scale": [1.5, 1.5, 1.5], "children": children}


def templates():
    out = [(f"Building/Building_{loop}", building(loop)) for loop in (1, 2, 3)]
    out.append(("SceneItem/LineItem", line_item()))
    return out
