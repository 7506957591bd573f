"""Logging yards ("Axe_n", "Chainsaws_n", "Gear_n"), their lumberjacks and the animations of
both.

A yard, in its screen-aligned frame (x right, z up the screen), has:
    Item/Level/Level_1..5   the camp, growing with the yard's appearance level
    Tree/Group_0..2         tree groups shown from appearance levels 1, 3 and 5
    LumberjackPoint/P0..4   where the lumberjacks start
    OutletPoint/O0..4       where each throws its logs into the creek below the yard
    Outlet                  the landing stage on the bank
The lumberjacks ("SceneItem/Floor_Axe", "Floor_Chainsaws", "Floor_Gear") are pooled: a chunky
worker with a hard hat in the yard's colour and its tool (axe, chainsaw, felling machine), five
logs on its back, walk, chop and throw animations; the throw raises event "one" as it lets go.
"""
from . import floor_common as F
from . import layout as L
from .prims import box, cone, cyl, face, mesh, obj, rng, sphere

TOOLS = {"Axe": 0, "Chainsaws": 1, "Gear": 2}
HAT = {"Axe": "#D9482B", "Chainsaws": "#F08A24", "Gear": "#3D7DD8"}
SHIRT = {"Axe": "#C8372D", "Chainsaws": "#2F8F4E", "Gear": "#2E5E9E"}
SKIN = "#F2C29B"
JEANS = "#34507A"
BOOTS = "#4A3220"
LOG = "#A66A3A"
OUTLET_Z = -3.6


# --- animation controllers ------------------------------------------------------------------

def _rot(path, keys):
    return {"path": path, "property": "rotation", "keys": keys}


def _pos(path, keys):
    return {"path": path, "property": "position", "keys": keys}


def lumberjack_controller():
    rest = [_rot("Body/ArmR", [[0, 0, 0, 0], [1, 0, 0, 0]]), _rot("Body/ArmL", [[0, 0, 0, 0], [1, 0, 0, 0]]),
            _rot("LegR", [[0, 0, 0, 0], [1, 0, 0, 0]]), _rot("LegL", [[0, 0, 0, 0], [1, 0, 0, 0]]),
            _rot("Body", [[0, 0, 0, 0], [1, 0, 0, 0]]),
            _pos("Body", [[0, 0, 1.6, 0], [0.5, 0, 1.66, 0], [1, 0, 1.6, 0]])]
    walk = [_rot("LegR", [[0, 30, 0, 0], [0.5, -30, 0, 0], [1, 30, 0, 0]]),
            _rot("LegL", [[0, -30, 0, 0], [0.5, 30, 0, 0], [1, -30, 0, 0]]),
            _rot("Body/ArmR", [[0, -25, 0, 0], [0.5, 25, 0, 0], [1, -25, 0, 0]]),
            _rot("Body/ArmL", [[0, 25, 0, 0], [0.5, -25, 0, 0], [1, 25, 0, 0]]),
            _rot("Body", [[0, 4, 0, 0], [1, 4, 0, 0]]),
            _pos("Body", [[0, 0, 1.6, 0], [0.25, 0, 1.78, 0], [0.5, 0, 1.6, 0], [0.75, 0, 1.78, 0], [1, 0, 1.6, 0]])]
    chop = [_rot("Body/ArmR", [[0, -150, 0, 0], [0.55, -160, 0, 0], [0.75, -20, 0, 0], [0.85, -10, 0, 0], [1, -150, 0, 0]]),
            _rot("Body/ArmL", [[0, -140, 0, 0], [0.55, -150, 0, 0], [0.75, -25, 0, 0], [0.85, -15, 0, 0], [1, -140, 0, 0]]),
            _rot("Body", [[0, -8, 0, 0], [0.55, -12, 0, 0], [0.75, 18, 0, 0], [1, -8, 0, 0]]),
            _rot("LegR", [[0, 0, 0, 0], [1, 0, 0, 0]]), _rot("LegL", [[0, 0, 0, 0], [1, 0, 0, 0]]),
            _pos("Body", [[0, 0, 1.6, 0], [1, 0, 1.6, 0]])]
    throw = [_rot("Body/ArmR", [[0, 20, 0, 0], [0.35, 60, 0, 0], [0.6, -120, 0, 0], [1, 0, 0, 0]]),
             _rot("Body/ArmL", [[0, 20, 0, 0], [0.35, 60, 0, 0], [0.6, -120, 0, 0], [1, 0, 0, 0]]),
             _rot("Body", [[0, -10, 0, 0], [0.35, -18, 0, 0], [0.6, 16, 0, 0], [1, 0, 0, 0]]),
             _rot("LegR", [[0, 0, 0, 0], [1, 0, 0, 0]]), _rot("LegL", [[0, 0, 0, 0], [1, 0, 0, 0]]),
             _pos("Body", [[0, 0, 1.6, 0], [1, 0, 1.6, 0]])]
    return {
        "parameters": [{"name": "State", "type": "int", "default": 0}, {"name": "Move", "type": "bool"},
                       {"name": "Chop", "type": "bool"}, {"name": "Throw", "type": "trigger"}],
        "layers": [{
            "name": "Base", "defaultState": "Idle",
            "states": [
                {"name": "Idle", "length": 1.6, "loop": True, "tracks": rest},
                {"name": "Walk", "length": 0.6, "loop": True, "tracks": walk},
                {"name": "Chop", "length": 0.73, "loop": True, "tracks": chop},
                {"name": "Throw", "length": 0.6, "events": [{"time": 0.6, "name": "one"}], "tracks": throw}],
            "transitions": [
                {"from": "Idle", "to": "Throw", "conditions": [{"param": "Throw", "mode": "If"}]},
                {"from": "Idle", "to": "Chop", "conditions": [{"param": "Chop", "mode": "If"}], "duration": 0.05},
                {"from": "Idle", "to": "Walk", "conditions": [{"param": "Move", "mode": "If"}], "duration": 0.05},
                {"from": "Walk", "to": "Chop", "conditions": [{"param": "Chop", "mode": "If"}], "duration": 0.05},
                {"from": "Walk", "to": "Idle", "conditions": [{"param": "Move", "mode": "IfNot"}], "duration": 0.05},
                {"from": "Chop", "to": "Walk", "conditions": [{"param": "Chop", "mode": "IfNot"},
                                                              {"param": "Move", "mode": "If"}], "duration": 0.05},
                {"from": "Chop", "to": "Idle", "conditions": [{"param": "Chop", "mode": "IfNot"}], "duration": 0.05},
                {"from": "Throw", "to": "Idle", "hasExitTime": True, "exitTime": 1.0}]}]}


def tree_controller():
    rest = [_rot("", [[0, 0, 0, 0], [1, 0, 0, 0]]), {"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [1, 1, 1, 1]]}]
    shake = [_rot("", [[0, 0, 0, 0], [0.2, 0, 0, -9], [0.45, 0, 0, 6], [0.7, 0, 0, -3], [1, 0, 0, 0]]),
             {"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [1, 1, 1, 1]]}]
    grow = [_rot("", [[0, 0, 0, 0], [1, 0, 0, 0]]),
            {"path": "", "property": "scale", "keys": [[0, 0.05, 0.05, 0.05], [0.7, 1.12, 1.12, 1.12], [1, 1, 1, 1]]}]
    return {
        "parameters": [{"name": "Chop", "type": "trigger"}, {"name": "Show", "type": "trigger"}],
        "layers": [{
            "name": "Base", "defaultState": "Idle",
            "states": [{"name": "Idle", "length": 1.0, "loop": True, "tracks": rest},
                       {"name": "Chop", "length": 0.35, "tracks": shake},
                       {"name": "Show", "length": 0.6, "tracks": grow}],
            "transitions": [
                {"from": "Any", "to": "Chop", "conditions": [{"param": "Chop", "mode": "If"}], "canTransitionToSelf": True},
                {"from": "Any", "to": "Show", "conditions": [{"param": "Show", "mode": "If"}], "canTransitionToSelf": True},
                {"from": "Chop", "to": "Idle", "hasExitTime": True, "exitTime": 1.0},
                {"from": "Show", "to": "Idle", "hasExitTime": True, "exitTime": 1.0}]}]}


# --- the lumberjacks ---------------------------------------------------------------------------

def tool(child):
    if child == "Axe":
        return obj("Tool", [0, -1.3, 0.2], [90, 0, 0], children=[
            cyl("Handle", [0, 0, 0], [0.22, 2.4, 0.22], "#8B5A33", 6),
            box("Blade", [0, 1.05, 0.35], [0.16, 0.75, 0.8], "#C9CED4"),
            box("Edge", [0, 1.05, 0.78], [0.17, 0.8, 0.1], "#F4F6F8", lit=False)])
    if child == "Chainsaws":
        return obj("Tool", [0, -1.3, 0.3], [90, 0, 0], children=[
            box("Motor", [0, 0, 0], [0.7, 0.8, 1.0], "#F08A24"),
            box("Grip", [0, 0.2, -0.6], [0.2, 0.5, 0.4], "#2B2B2B"),
            box("Bar", [0, 0, 1.4], [0.12, 0.32, 2.0], "#C9CED4"),
            box("Chain", [0, 0.18, 1.4], [0.14, 0.06, 2.0], "#3A3F47", lit=False)])
    # The gear yard's felling machine: a wheeled saw pushed ahead of the worker.
    return obj("Tool", [0, -1.2, 0.9], [90, 0, 0], children=[
        box("Frame", [0, 0, 0], [1.0, 1.6, 0.5], "#3D7DD8"),
        cyl("Gear", [0, 1.2, 0], [1.6, 0.18, 1.6], "#C9CED4", 12, rotation=[0, 0, 90]),
        cyl("Hub", [0, 1.2, 0], [0.5, 0.3, 0.5], "#F2B632", 8, rotation=[0, 0, 90]),
        box("Motor", [0, -0.6, -0.3], [0.8, 0.6, 0.6], "#F2B632")])


def back_logs():
    logs = []
    for i in range(5):
        row, col = divmod(i, 2)
        x = (col - 0.5) * 0.75 if row < 2 else 0.0
        logs.append(obj(f"BackLog{i}", [x, 0.35 + row * 0.62, -0.85], [0, 0, 90], scale=[0.769] * 3, active=False,
                        components=[mesh("capsule", [0.8, 2.6, 0.8], LOG, 8)], children=[
                            cyl("Cut", [0, 1.15, 0], [0.6, 0.1, 0.6], "#E8C48A", 8)]))
    return logs


def lumberjack(child):
    """Pool template "SceneItem/Floor_<child>": about 4.5 units tall, facing +z."""
    arm = lambda side: obj(f"Arm{'R' if side > 0 else 'L'}", [side * 0.95, 1.35, 0], children=[
        box("Sleeve", [0, -0.5, 0], [0.5, 1.1, 0.5], SHIRT[child]),
        sphere("Hand", [0, -1.15, 0], [0.45, 0.45, 0.45], SKIN, 6)] + ([tool(child)] if side > 0 else []))
    body = obj("Body", [0, 1.6, 0], children=[
        box("Shirt", [0, 0.75, 0], [1.5, 1.5, 0.95], SHIRT[child]),
        box("Check", [0, 0.75, 0.49], [1.5, 0.22, 0.02], "#2B2B2B", lit=False),
        box("Belt", [0, 0.05, 0], [1.55, 0.2, 1.0], "#5A3A1A"),
        box("Strap", [0.35, 0.8, 0.49], [0.18, 1.4, 0.03], "#6E4428"),
        sphere("Head", [0, 2.1, 0], [1.25, 1.2, 1.2], SKIN, 10),
        box("Beard", [0, 1.75, 0.45], [0.9, 0.45, 0.35], "#7A4B2A"),
        sphere("Nose", [0, 2.05, 0.6], [0.25, 0.25, 0.25], "#E8A27A", 6),
        cyl("Hat", [0, 2.62, 0], [1.35, 0.5, 1.35], HAT[child], 10),
        cyl("Brim", [0, 2.42, 0.08], [1.7, 0.1, 1.7], HAT[child], 10),
        obj("Back", [0, 0.6, 0], children=back_logs()),
        arm(1), arm(-1)])
    legs = [obj(f"Leg{s}", [x, 1.6, 0], children=[
        box("Jeans", [0, -0.7, 0], [0.55, 1.4, 0.6], JEANS),
        box("Boot", [0, -1.45, 0.12], [0.6, 0.3, 0.85], BOOTS)]) for s, x in (("R", 0.4), ("L", -0.4))]
    backs = [f"Body/Back/BackLog{i}" for i in range(5)]
    return obj(f"Floor_{child}", scale=[1.25, 1.25, 1.25], components=[
        {"type": "Animator", "controller": "Animator/Lumberjack"},
        {"type": "game::ManAnimatorProxy"},
        {"type": "LumberyardsItemProxy", "atorNpc": "", "attackFx": "FX_Chips", "objTimbers": backs}],
        children=[body] + legs + [
            obj("Shadow", [0, 0.03, 0], components=[mesh("cylinder", [1.9, 0.02, 1.9], "#00000040", 12,
                                                           transparent=True, lit=False, castShadow=False)]),
            obj("FX_Chips", [0, 1.2, 1.6], components=[chips()])])


def chips():
    return {"type": "ParticleSystem", "duration": 0.73, "looping": True, "playOnAwake": False,
            "startLifetime": [0.3, 0.55], "startSpeed": [3.0, 6.0], "startSize": [0.25, 0.45],
            "startRotation": [0, 360], "startColor": ["#E8C48A", "#C08A55"], "gravityModifier": 1.2,
            "simulationSpace": "world", "maxParticles": 24, "rateOverTime": 14,
            "shape": {"type": "cone", "angle": 35, "radius": 0.2}, "texture": "Atlas/UI/glow",
            "blendMode": "alpha", "renderMode": "billboard"}


# --- the yard ------------------------------------------------------------------------------

def yard_tree(name, pos, pal, rnd):
    h = rnd.uniform(7.0, 8.5)
    green = rnd.choice(pal["trees"])
    crown = []
    if rnd.random() < pal["pineShare"]:
        crown.append(cone("Crown", [0, h * 0.58, 0], [h * 0.55, h * 0.7, h * 0.55], green, 7))
        crown.append(cone("Top", [0, h * 0.88, 0], [h * 0.36, h * 0.4, h * 0.36], green, 7))
    else:
        crown.append(sphere("Crown", [0, h * 0.64, 0], [h * 0.62] * 3, green, 8))
        crown.append(sphere("Crown2", [h * 0.12, h * 0.8, 0], [h * 0.4] * 3, green, 7))
    if pal["snowCaps"]:
        crown.append(sphere("Snow", [0, h * 0.9, 0], [h * 0.35, h * 0.15, h * 0.35], "#FFFFFF", 7))
    root = obj("Root", components=[{"type": "Animator", "controller": "Animator/Tree"}], children=[
        cyl("Trunk", [0, h * 0.2, 0], [0.9, h * 0.4, 0.9], pal["trunk"], 6)] + crown)
    stump = cyl("Stump", [0, 0.25, 0], [1.0, 0.5, 1.0], "#D9B27A", 8)
    return obj(name, pos, [0, rnd.uniform(0, 360), 0], children=[root, stump])


# Tree spots in the yard's frame, by group (appearance levels 1, 3, 5).
TREE_SPOTS = [
    [(3.5, 4.0), (7.0, 6.5), (2.5, 9.0), (8.0, 11.0), (5.0, 13.5), (10.5, 3.0)],
    [(-1.5, 12.0), (-5.0, 14.5), (0.5, 16.5), (6.0, 17.0), (-3.0, 18.5), (9.5, 15.5)],
    [(12.0, 7.0), (13.0, 11.5), (12.5, 16.0), (-9.5, 15.5), (-12.0, 12.0), (14.5, 2.0)],
]

def camp_level(child, level, pal):
    """The yard's camp: cabin, chopping block, log pile; more of it at every level."""
    s = 0.85 + 0.06 * level
    acc = F.ACCENT[child]
    parts = [box("Yard", [0, 0.04, 4.0], [24, 0.08, 22], "#B89366", castShadow=False),
             box("Cabin", [-7.0, 2.0 * s, 2.0], [6.0 * s, 4.0 * s, 5.0 * s], "#B5763C"),
             obj("Roof", [-7.0, 4.9 * s, 2.0], [0, 45, 0], components=[mesh("cone", [8.5 * s, 2.6 * s, 8.5 * s], acc, 4)]),
             box("Door", [-7.0, 1.2, 2.0 - 2.55 * s], [1.3, 2.4, 0.15], "#5A3A1A"),
             box("Window", [-5.2, 2.4, 2.0 - 2.55 * s], [1.1, 0.9, 0.12], "#BFE6FF", lit=False),
             cyl("Block", [-2.5, 0.5, 6.0], [1.6, 1.0, 1.6], "#8B5A33", 8),
             cyl("Rings", [-2.5, 1.02, 6.0], [1.4, 0.05, 1.4], "#E8C48A", 8)]
    for i in range(min(2 + level, 6)):
        row, col = divmod(i, 3)
        parts.append(obj(f"Pile{i}", [-9.5 + col * 1.2 - row * 0.6, 0.55 + row * 1.0, 8.0], [90, 0, 0],
                         components=[mesh("capsule", [1.1, 5.0, 1.1], "#C08A55", 8)]))
    if level >= 2:
        parts.append(box("Sawhorse", [-3.0, 0.8, 10.0], [3.2, 1.6, 1.0], "#7A5230"))
    if level >= 3:
        parts.append(box("Chimney", [-8.5, 5.8 * s, 3.2], [0.9, 2.6, 0.9], "#8C8C8C"))
        parts.append(box("Sign", [-7.0, 4.2 * s, 2.0 - 2.6 * s], [3.2, 1.0, 0.15], acc, lit=False))
    if level >= 4:
        parts.append(box("Shed", [-9.0, 1.5, 12.5], [4.5, 3.0, 3.5], "#C9A06A"))
        parts.append(box("ShedRoof", [-9.0, 3.2, 12.5], [5.0, 0.4, 4.0], acc))
    if level >= 5:
        parts.append(cyl("FlagPole", [-11.0, 4.0, -1.0], [0.25, 8.0, 0.25], "#DDDDDD", 6))
        parts.append(box("Flag", [-10.0, 7.3, -1.0], [2.0, 1.3, 0.08], "#FFD23F", lit=False))
        parts.append(box("Truck", [-3.0, 1.0, 14.0], [2.4, 2.0, 4.0], acc))
    return obj(f"Level_{level}", active=False, children=parts)


def outlet(pal):
    """The landing stage on the creek bank where the logs are thrown in."""
    parts = [box("Deck", [0, 0.35, -0.6], [11.0, 0.25, 2.6], "#B07B4A")]
    for i in range(6):
        parts.append(box(f"Plank{i}", [-5.0 + i * 2.0, 0.49, -0.6], [0.12, 0.04, 2.6], "#8B5A33", lit=False))
    for x in (-5.2, 5.2):
        parts.append(cyl(f"Post{x}", [x, 0.2, -1.8], [0.45, 1.6, 0.45], "#6E4428", 6))
    return obj("Outlet", [0, 0, OUTLET_Z], children=parts)


def station_object(child, loop, stage, pal):
    rnd = rng(1000 + loop * 10 + TOOLS[child])
    levels = [camp_level(child, lv, pal) for lv in range(1, 6)]
    st = F.station("Lumberyards", child, loop, stage, levels=levels)
    item = [c for c in st["children"] if c["name"] == "Item"][0]
    level = [c for c in item["children"] if c["name"] == "Level"][0]
    level["layer"] = "Station"
    for comp in level.get("components", []):
        if comp["type"] == "BoxCollider":
            comp["isTrigger"] = True  # a tap box only: thrown logs pass through  # a tap box only: thrown logs pass through
    groups = []
    for g, spots in enumerate(TREE_SPOTS):
        trees = [yard_tree(f"Tree{i}", [x, 0, z], pal, rnd) for i, (x, z) in enumerate(spots)]
        groups.append(obj(f"Group_{g}", children=trees))
    starts = [obj(f"P{i}", [-4.0 + 2.0 * i, 0, 1.0]) for i in range(5)]
    outlets = [obj(f"O{i}", [-4.0 + 2.0 * i, 0, OUTLET_Z + 0.2], [0, 180, 0]) for i in range(5)]
    st["children"] += [obj("Tree", children=groups), obj("LumberjackPoint", children=starts),
                       obj("OutletPoint", children=outlets), outlet(pal)]
    return st


def write_assets(write, stages):
    write("SceneItem/Floor_Axe", lumberjack("Axe"))
    write("SceneItem/Floor_Chainsaws", lumberjack("Chainsaws"))
    write("SceneItem/Floor_Gear", lumberjack("Gear"))


def controllers():
    return {"Animator/Lumberjack": lumberjack_controller(), "Animator/Tree": tree_controller()}
