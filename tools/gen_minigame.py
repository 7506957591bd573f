#!/usr/bin/env python3
"""Writes the tree-chopping run's models under assets/Prefab/MiniGame/ and their animations
under assets/Animator/:

- BigTree: a trunk of 40 segments of 6 units (one per three chops) under a wide crown, on a
  stump with roots; the chopper, a lumberjack in the yards' style who swings his axe into the
  bottom segment; the pile the log pieces land on; the chips and dust of each blow.
- LogPiece: the round that flies from the cut onto the pile (pooled).
- SmallTree: what stands on the spot while no big tree is on offer.
- The big tree's pointing hand ("UI_Hand"), the tutorial's hand, shown while the tree is on
  offer: it taps at the lower trunk as the offer's camera sees it.
- Animator/MiniGameChopper (ready, wind-up, blow) and Animator/BigTreeTrunk (the trunk's shudder).

The run's camera looks along VIEW_YAW in every world, so the scene is laid out in that view's
frame: `view(right, near)` is `right` units to the right of the trunk on screen and `near` units
towards the camera.

    python3 tools/gen_minigame.py            # writes the files
    python3 tools/gen_minigame.py --check    # fails when a committed file differs
"""
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT))
from tools.worldgen.floor_common import image, rect, ui  # noqa: E402
from tools.worldgen.prims import PITCH, YAW, box, collider, cone, cyl, mesh, obj, r3, sphere  # noqa: E402

ASSETS = ROOT / "assets"
SEGMENTS = 40
STEP = 6.0
BASE = 0.23
BARK = ("#8A5A36", "#7A4E2E")
RING = "#5E3B22"
WOOD = "#E8C48A"
LEAVES = ("#3F9A3A", "#4FB04A", "#5CC455", "#358532")
PILE = 6
TRUNK_RADIUS = 2.3

# The chopper wears the yards' axe-man colours.
SKIN = "#F2C29B"
SHIRT = "#C8372D"
HAT = "#D9482B"
JEANS = "#34507A"
BOOTS = "#4A3220"
CHOPPER_SCALE = 1.6

VIEW_YAW = 132.64136
_vy = math.radians(VIEW_YAW)
RIGHT = (math.cos(_vy), -math.sin(_vy))  # (x, z) of screen right
NEAR = (-math.sin(_vy), -math.cos(_vy))  # (x, z) towards the camera


def view(right, near, y=0.0):
    return [RIGHT[0] * right + NEAR[0] * near, y, RIGHT[1] * right + NEAR[1] * near]


def unit(v):
    n = math.sqrt(sum(c * c for c in v))
    return [c / n for c in v]


def heading(direction):
    """Yaw that turns local +z along a ground direction (x, _, z)."""
    return math.degrees(math.atan2(direction[0], direction[2]))


def aim(direction):
    """Rotation that turns local +y (where cones and hemispheres open) along `direction`."""
    d = unit(direction)
    return [math.degrees(math.acos(max(-1.0, min(1.0, d[1])))), heading(d), 0]


def add(a, b, k=1.0):
    return [a[i] + b[i] * k for i in range(3)]


# --- where things stand ---------------------------------------------------------------------

# The blow lands on the trunk's side that faces the chopper, a little behind the trunk's middle
# so the player sees the chopper from three quarters front.
CHOP_SIDE = unit(view(1.0, -0.1))
CUT = add([0, 2.9, 0], CHOP_SIDE, TRUNK_RADIUS + 0.1)
FACING = [-CHOP_SIDE[0], 0.0, -CHOP_SIDE[2]]
FACING_RIGHT = [FACING[2], 0.0, -FACING[0]]
# The blade at the end of the blow, from the chopper's feet (model units × scale): 1.9 ahead,
# 0.95 to his left, where his left hand carries the axe: the hand on the camera's side, so the
# player sees the blade bite.
CHOPPER_AT = add(add([CUT[0], 0.0, CUT[2]], FACING, -1.95 * CHOPPER_SCALE), FACING_RIGHT, 0.95 * CHOPPER_SCALE)
PILE_AT = view(-6.4, 0.8)
FALL = unit(view(-0.8, -0.6))  # where the felled crown falls
PILE_YAW = heading(view(0.0, 1.0))  # the logs point at the camera, their cut ends showing


# The offer is seen along the default view's yaw: the hand stands right of the trunk and a
# little towards the camera, its finger reaching up and left at the tapped lower trunk.
_oy = math.radians(YAW)
OFFER_RIGHT = (math.cos(_oy), -math.sin(_oy))
OFFER_NEAR = (-math.sin(_oy), -math.cos(_oy))
HAND_SCALE = 0.1  # canvas units to world units: the hand is 11 units across
HAND_AT = [OFFER_RIGHT[0] * 6.5 + OFFER_NEAR[0] * 4.0, 10.0, OFFER_RIGHT[1] * 6.5 + OFFER_NEAR[1] * 4.0]


def offer_hand():
    return obj("UI_Hand", HAND_AT, [PITCH, YAW, 0], [HAND_SCALE] * 3, active=False,
               components=[rect((110, 110), (HAND_AT[0], HAND_AT[1])), {"type": "Canvas", "renderMode": 1},
                           {"type": "TutorialHand"}],
               children=[ui("Img", (110, 110), (0, 0), [image("UI_Hand")])])


# --- the tree ---------------------------------------------------------------------------------

def segment(i):
    """One trunk segment: a round of bark with the ring of the next cut at its top."""
    return obj(f"Segment_{i}", [0, STEP * i + BASE, 0], children=[
        cyl("Bark", [0, STEP / 2, 0], [4.6, STEP, 4.6], BARK[i % 2], 12),
        cyl("Ring", [0, STEP - 0.15, 0], [4.9, 0.3, 4.9], RING, 12),
    ])


def crown(top):
    """The leaves sit a little above the trunk's top on two boughs, so they stay clear of the
    chopper until the last segment goes."""
    blobs = [([0, 17, 0], 22), ([-6.4, 12, 3.2], 15), ([6.4, 13, -2.4], 16), ([2.4, 23, 4], 14),
             ([-3.2, 22, -4.8], 13), ([0, 8.5, -5.5], 12), ([5, 9, 5.5], 11)]
    boughs = [cyl("Stem", [0, 5, 0], [3.6, 10, 3.6], BARK[0], 10),
              cyl("BoughA", [1.6, 7.5, 1.6], [1.3, 7, 1.3], BARK[1], 8, rotation=[25, 45, 0]),
              cyl("BoughB", [-1.6, 8, -1.2], [1.2, 6, 1.2], BARK[1], 8, rotation=[-25, 30, 0])]
    return obj("Crown", [0, top, 0], children=boughs + [
        sphere(f"Leaves_{n}", p, [s, s * 0.85, s], LEAVES[n % len(LEAVES)], 10)
        for n, (p, s) in enumerate(blobs)])


def fall_pose(top):
    """Where the crown ends when the last segment goes: tipped over to the back left, behind the
    pile, so it shows lying across the view rather than end-on."""
    away = FALL
    # The rotation about the ground axis across the view that takes the crown's up to `away`,
    # 84 degrees of it, as Euler angles (applied z, x, y).
    axis = [away[2], 0.0, -away[0]]  # up × away
    a = math.radians(84)
    q = [math.cos(a / 2)] + [c * math.sin(a / 2) for c in axis]
    return obj("CrownFelled", [0, top, 0], euler_of(q), active=False)


def euler_of(q):
    """Euler angles (degrees, applied z, then x, then y) of the unit quaternion (w, x, y, z)."""
    w, x, y, z = q
    m = [[1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)],
         [2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)],
         [2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)]]
    ex = math.asin(max(-1.0, min(1.0, -m[1][2])))
    ey = math.atan2(m[0][2], m[2][2])
    ez = math.atan2(m[1][0], m[1][1])
    return [math.degrees(ex), math.degrees(ey), math.degrees(ez)]


def log_round(name, position=None, rotation=None, active=None, k=0):
    """A round of the trunk lying on its side: bark, and the pale cut at both ends."""
    return obj(name, position, rotation, active=active, children=[
        cyl("Bark", [0, 0, 0], [2.45, 3.4, 2.45], BARK[k % 2], 12, rotation=[90, 0, 0]),
        cyl("CutFront", [0, 0, 1.7], [2.1, 0.08, 2.1], WOOD, 12, rotation=[90, 0, 0]),
        cyl("RingFront", [0, 0, 1.72], [1.05, 0.06, 1.05], "#C99A62", 10, rotation=[90, 0, 0]),
        cyl("CutBack", [0, 0, -1.7], [2.1, 0.08, 2.1], WOOD, 12, rotation=[90, 0, 0]),
    ])


def pile_slots():
    """Where the pieces land, bottom row first: three, two on them, one on top."""
    slots = []
    for row, count in enumerate((3, 2, 1)):
        for col in range(count):
            right = (col - (count - 1) / 2) * 2.5
            slots.append([right, 1.22 + row * 2.15, 0.0])
    return slots


def pile():
    logs = [log_round(f"Log_{k}", p, [0, 0, 0], k=k) for k, p in enumerate(pile_slots())]
    return obj("Pile", PILE_AT, [0, PILE_YAW, 0], children=logs + [
        obj("Dust", [0, 0.4, 0], components=[dust(size=[2.5, 4.0], count=12)])])


def chips():
    # Pale splinters bursting out of the cut at each blow; the code emits them.
    return {"type": "ParticleSystem", "duration": 1.0, "looping": False, "playOnAwake": False,
            "startLifetime": [0.45, 0.8], "startSpeed": [7.0, 13.0], "startSize": [0.3, 0.6],
            "startRotation": [0, 360], "rotationSpeed": [-540, 540],
            "startColor": ["#F3D9A4", "#C98E52"], "gravityModifier": 2.2,
            "simulationSpace": "world", "maxParticles": 60, "rateOverTime": 0,
            "shape": {"type": "cone", "angle": 38, "radius": 0.4},
            "sizeOverLifetime": [{"time": 0, "value": 1.0}, {"time": 0.8, "value": 0.9}, {"time": 1, "value": 0.2}],
            "texture": "Atlas/UI/white", "blendMode": "alpha", "renderMode": "billboard"}


def dust(size=(1.6, 2.6), count=16, spread=0.8):
    return {"type": "ParticleSystem", "duration": 1.0, "looping": False, "playOnAwake": False,
            "startLifetime": [0.5, 0.8], "startSpeed": [1.5, 3.5], "startSize": list(size),
            "startColor": ["#EADBC2B0", "#C9B18C90"], "gravityModifier": -0.05, "damping": 2.5,
            "simulationSpace": "world", "maxParticles": count, "rateOverTime": 0,
            "shape": {"type": "hemisphere", "radius": spread},
            "colorOverLifetime": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#FFFFFF00"}],
            "sizeOverLifetime": [{"time": 0, "value": 0.6}, {"time": 1, "value": 1.5}],
            "texture": "Atlas/UI/glow", "blendMode": "alpha", "renderMode": "billboard"}


def fx():
    # Up and out towards the camera, so the chips fly clear of the chopper's face.
    spray = add(add(CHOP_SIDE, [0, 1.6, 0], 0.5), list(view(0, 1.0)), 0.9)
    return obj("FX", children=[
        obj("Chips", CUT, aim(spray), components=[chips()]),
        obj("Smoke", CUT, components=[dust()]),
        # Where the felled crown hits the ground.
        obj("Fall", add([0, 0.5, 0], FALL, 17.0), components=[dust(size=[5.0, 8.0], count=24, spread=8.0)]),
    ])


# --- the chopper ------------------------------------------------------------------------------

def axe():
    return obj("Tool", [0, -1.3, 0.2], [90, 0, 0], children=[
        cyl("Handle", [0, 0, 0], [0.24, 2.6, 0.24], "#8B5A33", 6),
        box("Blade", [0, 1.1, 0.38], [0.18, 0.85, 0.9], "#C9CED4"),
        box("Edge", [0, 1.1, 0.86], [0.19, 0.9, 0.12], "#F4F6F8", lit=False)])


def chopper():
    """About 7 units tall, facing the trunk; arms, body and legs are what the animation moves."""
    def arm(side):
        return obj(f"Arm{'R' if side > 0 else 'L'}", [side * 0.95, 1.35, 0], children=[
            box("Sleeve", [0, -0.5, 0], [0.5, 1.1, 0.5], SHIRT),
            box("Cuff", [0, -0.95, 0], [0.52, 0.16, 0.52], "#2B2B2B", lit=False),
            sphere("Hand", [0, -1.15, 0], [0.45, 0.45, 0.45], SKIN, 6)] + ([axe()] if side < 0 else []))
    body = obj("Body", [0, 1.6, 0], children=[
        box("Shirt", [0, 0.75, 0], [1.5, 1.5, 0.95], SHIRT),
        box("Check", [0, 0.75, 0.49], [1.5, 0.22, 0.02], "#2B2B2B", lit=False),
        box("Check2", [0, 1.15, 0.49], [1.5, 0.14, 0.02], "#2B2B2B", lit=False),
        box("Belt", [0, 0.05, 0], [1.55, 0.2, 1.0], "#5A3A1A"),
        box("Buckle", [0, 0.05, 0.51], [0.3, 0.16, 0.03], "#F2B632", lit=False),
        box("Strap", [0.35, 0.8, 0.49], [0.18, 1.4, 0.03], "#6E4428"),
        sphere("Head", [0, 2.1, 0], [1.25, 1.2, 1.2], SKIN, 10),
        box("Beard", [0, 1.75, 0.45], [0.9, 0.45, 0.35], "#7A4B2A"),
        sphere("Nose", [0, 2.05, 0.6], [0.25, 0.25, 0.25], "#E8A27A", 6),
        box("EyeR", [0.25, 2.25, 0.57], [0.12, 0.16, 0.04], "#2B2B2B", lit=False),
        box("EyeL", [-0.25, 2.25, 0.57], [0.12, 0.16, 0.04], "#2B2B2B", lit=False),
        cyl("Hat", [0, 2.62, 0], [1.35, 0.5, 1.35], HAT, 10),
        cyl("Brim", [0, 2.42, 0.08], [1.7, 0.1, 1.7], HAT, 10),
        arm(1), arm(-1)])
    legs = [obj(f"Leg{s}", [x, 1.6, 0], children=[
        box("Jeans", [0, -0.7, 0], [0.55, 1.4, 0.6], JEANS),
        box("Boot", [0, -1.45, 0.12], [0.6, 0.3, 0.85], BOOTS)]) for s, x in (("R", 0.42), ("L", -0.42))]
    return obj("Chopper", CHOPPER_AT, [0, heading(FACING), 0], [CHOPPER_SCALE] * 3, components=[
        {"type": "Animator", "controller": "Animator/MiniGameChopper"}],
        children=[body] + legs + [
            obj("Shadow", [0, 0.03, 0], components=[mesh("cylinder", [2.2, 0.02, 2.2], "#00000040", 12,
                                                           transparent=True, lit=False, castShadow=False)])])


def big_tree():
    top = STEP * SEGMENTS + BASE
    roots = [cone(f"Root_{n}", [x, 0.6, z], [2.4, 2.4, 2.4], BARK[1], 8, rotation=[rx, 0, rz])
             for n, (x, z, rx, rz) in enumerate([(2.6, 0, 0, -60), (-2.6, 0, 0, 60), (0, 2.6, 60, 0),
                                                   (0, -2.6, -60, 0)])]
    # The lower trunk takes the tap that offers the run.
    return obj("BigTree", components=[{"type": "SceneClickProxy"}, collider([0, 15, 0], [12, 30, 12])], children=[
        obj("Shadow", [0, 0.05, 0], components=[mesh("cylinder", [13, 0.02, 13], "#00000038", 20, transparent=True,
                                                      lit=False, castShadow=False)]),
        cyl("Stump", [0, 0.3, 0], [6.0, 0.6, 6.0], BARK[1], 14),
        *roots,
        obj("Trunk", components=[{"type": "Animator", "controller": "Animator/BigTreeTrunk"}],
            children=[segment(i) for i in range(SEGMENTS)] + [crown(top), fall_pose(top)]),
        pile(),
        chopper(),
        fx(),
        offer_hand(),
    ])


def log_piece():
    return log_round("LogPiece")


def small_tree():
    return obj("SmallTree", children=[
        cyl("Trunk", [0, 2.5, 0], [1.4, 5.0, 1.4], BARK[0], 8),
        cone("Lower", [0, 7.0, 0], [8.0, 6.0, 8.0], LEAVES[0], 10),
        cone("Upper", [0, 10.5, 0], [6.0, 5.0, 6.0], LEAVES[2], 10),
    ])


# --- animations -------------------------------------------------------------------------------

def _rot(path, keys):
    return {"path": path, "property": "rotation", "keys": keys}


def _arms(keys):
    """Both arms on the handle: the left one carries the axe, the right one a little lower."""
    return [_rot("Body/ArmL", [[t, a, 0, 0] for t, a in keys]),
            _rot("Body/ArmR", [[t, a + 12, 0, 6] for t, a in keys])]


STANCE = [_rot("LegR", [[0, -14, 0, 0], [1, -14, 0, 0]]), _rot("LegL", [[0, 16, 0, 0], [1, 16, 0, 0]])]
READY = -72


def chopper_controller():
    idle = _arms([(0, READY), (0.5, READY - 6), (1, READY)]) + STANCE + [
        _rot("Body", [[0, 0, 0, 0], [0.5, -3, 0, 0], [1, 0, 0, 0]]),
        {"path": "Body", "property": "position", "keys": [[0, 0, 1.6, 0], [0.5, 0, 1.55, 0], [1, 0, 1.6, 0]]}]
    # The wind-up: the axe goes back over the shoulder and waits there for the blow.
    swing = _arms([(0, READY), (0.6, -168), (1, -172)]) + STANCE + [
        _rot("Body", [[0, 0, 0, 0], [0.6, -14, 0, 0], [1, -15, 0, 0]]),
        {"path": "Body", "property": "position", "keys": [[0, 0, 1.6, 0], [1, 0, 1.64, 0]]}]
    # The blow: down and into the trunk at once, a jolt, and back to the ready pose.
    hit = _arms([(0, -120), (0.12, -26), (0.3, -30), (0.55, -46), (1, READY)]) + STANCE + [
        _rot("Body", [[0, -4, 0, 0], [0.12, 18, 0, 0], [0.3, 15, 0, 0], [1, 0, 0, 0]]),
        {"path": "Body", "property": "position", "keys": [[0, 0, 1.6, 0], [0.12, 0, 1.5, 0], [1, 0, 1.6, 0]]}]
    return {
        "parameters": [{"name": "Swing", "type": "trigger"}, {"name": "Hit", "type": "trigger"}],
        "layers": [{
            "name": "Base", "defaultState": "Idle",
            "states": [
                {"name": "Idle", "length": 1.4, "loop": True, "tracks": idle},
                {"name": "Swing", "length": 0.25, "tracks": swing},
                {"name": "Hit", "length": 0.4, "tracks": hit}],
            "transitions": [
                # No cross-fades into the wind-up and the blow: the blow starts in the frame the
                # chop lands, from a pose midway down the swing.
                {"from": "Any", "to": "Swing", "conditions": [{"param": "Swing", "mode": "If"}],
                 "canTransitionToSelf": True},
                {"from": "Any", "to": "Hit", "conditions": [{"param": "Hit", "mode": "If"}],
                 "canTransitionToSelf": True},
                {"from": "Hit", "to": "Idle", "hasExitTime": True, "exitTime": 1.0, "duration": 0.1}]}]}


def trunk_controller():
    # The trunk leans away from the blow and rocks back: a tilt about the ground axis across it.
    away = [-CHOP_SIDE[0], -CHOP_SIDE[2]]

    def tilt(deg):
        return [round(deg * away[1], 3), 0, round(-deg * away[0], 3)]
    shake = _rot("", [[t] + tilt(d) for t, d in ((0, 0), (0.15, 1.6), (0.4, -0.9), (0.7, 0.35), (1, 0))])
    rest = _rot("", [[0, 0, 0, 0], [1, 0, 0, 0]])
    return {
        "parameters": [{"name": "Hit", "type": "trigger"}],
        "layers": [{
            "name": "Base", "defaultState": "Idle",
            "states": [{"name": "Idle", "length": 1.0, "loop": True, "tracks": [rest]},
                       {"name": "Hit", "length": 0.35, "tracks": [shake]}],
            "transitions": [
                {"from": "Any", "to": "Hit", "conditions": [{"param": "Hit", "mode": "If"}],
                 "canTransitionToSelf": True},
                {"from": "Hit", "to": "Idle", "hasExitTime": True, "exitTime": 1.0}]}]}


FILES = {
    "Prefab/MiniGame/BigTree": big_tree,
    "Prefab/MiniGame/LogPiece": log_piece,
    "Prefab/MiniGame/SmallTree": small_tree,
    "Animator/MiniGameChopper": chopper_controller,
    "Animator/BigTreeTrunk": trunk_controller,
}


def main(argv):
    check = "--check" in argv
    stale = []
    for name, build in FILES.items():
        path = ASSETS / f"{name}.json"
        content = json.dumps(build(), separators=(",", ":")) + "\n"
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                stale.append(str(path))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")
    if stale:
        print("out of date (run tools/gen_minigame.py):\n  " + "\n  ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
