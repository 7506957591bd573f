"""Gantry cranes ("Navyblue_n", "Yellow_n", "Orange_n"): a gantry over the river lanes with a
robot arm hanging from its beam, the log pile beside the road and the points the game uses.

In the crane's screen-aligned frame (x right, z up the screen) the lane's end lies at
x = -span/2 and the pile at x = +span/2. Below the station root:
    GetWoodPoint        over the lane's end: the detector, and where the lane's logs head
    TriggerPoint        the hook target at rest; the arm's IK chain follows it
    WoodStack           the pile: "Wood" log models bottom first, the count sign "UI_shelf",
                        "ShowGoldTipPoint" where the coins fly from
    Item/PR_shadow      the gantry's shadow, shown while the crane is unlocked
    Item/Level/Level_1..5/NoAD and YesAD   the robot variants; each has its chain under "Dyik"
                        and its carried-log models (CatchWoodProxy) on the claw
Level models grow: taller legs, a thicker beam, a cabin, lights, a counterweight and a crest.
"""
from . import floor_common as F
from .prims import box, cone, cyl, mesh, obj, sphere

ARM = (11.0, 10.0, 8.0)  # shoulder, elbow, wrist segment lengths
LOG = "#B7814D"
STEEL = "#4A4F57"
GOLD = "#F2C232"
GAUGE = 2.5  # the two girders stand this far in front of and behind the gantry's middle


def carried_log(name, z):
    return obj(name, [0, -1.0, z], active=False, components=[{"type": "CatchWoodProxy"}], children=[
        obj("Model", rotation=[0, 0, 90], components=[mesh("capsule", [1.3, 4.4, 1.3], LOG, 8)]),
        cyl("CutL", [-1.9, 0, 0], [1.0, 0.1, 1.0], "#E8C48A", 8, rotation=[0, 0, 90]),
        cyl("CutR", [1.9, 0, 0], [1.0, 0.1, 1.0], "#E8C48A", 8, rotation=[0, 0, 90])])


def robot(name, colour, trim, two_logs, level, active):
    """An arm of three segments under the beam, ending in a claw that holds the carried logs."""
    s = 0.9 + 0.05 * level
    claw = [box("Palm", [0, 0, 0], [2.4 * s, 0.6, 2.0 * s], STEEL),
            box("FingerL", [-1.1 * s, -0.8, 0], [0.45, 1.6, 1.6 * s], trim, rotation=[0, 0, -12]),
            box("FingerR", [1.1 * s, -0.8, 0], [0.45, 1.6, 1.6 * s], trim, rotation=[0, 0, 12])]
    claw.append(carried_log("Log0", 0.0 if not two_logs else -0.75))
    if two_logs:
        claw.append(carried_log("Log1", 0.75))
    hook = obj("Hook", [0, -ARM[2], 0], children=claw)
    wrist = obj("J2", [0, -ARM[1], 0], [0, 0, -30], children=[
        cyl("Wrist", [0, -ARM[2] / 2, 0], [1.3 * s, ARM[2], 1.3 * s], colour, 8),
        sphere("Knuckle", [0, 0, 0], [1.2 * s] * 3, trim, 8), hook])
    elbow = obj("J1", [0, -ARM[0], 0], [0, 0, 70], children=[
        box("Forearm", [0, -ARM[1] / 2, 0], [1.6 * s, ARM[1], 1.6 * s], colour),
        box("Piston", [0.6 * s, -ARM[1] / 2, 0], [0.3, ARM[1] * 0.7, 0.3], "#C9CED4"),
        sphere("Elbow", [0, 0, 0], [1.5 * s] * 3, trim, 8), wrist])
    shoulder = obj("J0", [0, 0, 0], [0, 0, -30], children=[
        box("UpperArm", [0, -ARM[0] / 2, 0], [2.0 * s, ARM[0], 2.0 * s], colour),
        box("Stripe", [0, -ARM[0] / 2, -1.02 * s], [2.02 * s, ARM[0] * 0.8, 0.04], trim, lit=False),
        elbow])
    # Chain references are paths from the station's root.
    base_path = f"Item/Level/Level_{level}/Arm/{name}/Dyik/"
    chain = {"type": "IkChain", "root": base_path + "J0", "endEffector": base_path + "J0/J1/J2/Hook",
             "followTarget": True, "iterations": 12, "tolerance": 0.05}
    base = [cyl("Turntable", [0, 0.4, 0], [2.6 * s, 0.8, 2.6 * s], STEEL, 10),
            sphere("Shoulder", [0, 0, 0], [1.9 * s] * 3, trim, 8)]
    if name == "YesAD":
        base.append(cone("Star", [0, 1.6, 0], [1.4, 1.4, 0.3], GOLD, 5, lit=False))
    dyik = obj("Dyik", components=[chain], children=[shoulder])
    return obj(name, active=active, components=[{"type": "LevelDataProxy"}], children=base + [dyik])


def gantry(child, level, span):
    acc = F.ACCENT[child]
    # Just above a log held ANIM_HEIGHT over a full pile (the arm hangs in front of the beam,
    # so the log stays in sight), and no higher: the beams hide what lies up the screen
    # behind them, the yards above the first crane and the pile of the crane before.
    h = 17.5 + level * 0.6
    t = 0.9 + 0.12 * level
    g = GAUGE
    parts = []
    for side in (-1, 1):
        x = side * span / 2
        for z in (-g, g):
            parts.append(box(f"Leg{side}{z}", [x, h / 2, z], [t, h, t], acc))
        parts.append(box(f"Sill{side}", [x, 0.5, 0], [t * 1.6, 1.0, 2 * g + 1.4], STEEL))
        parts.append(box(f"Cross{side}", [x, h * 0.45, 0], [t * 0.7, t * 0.7, 2 * g], acc))
        for z in (-g, g):
            parts.append(cyl(f"Wheel{side}{z}", [x, 0.5, z + (0.9 if z > 0 else -0.9)], [1.0, 0.6, 1.0], "#2B2B2B", 8,
                             rotation=[0, 0, 90]))
    beam = t * 1.1  # slim girders: less of the world behind them is hidden
    parts += [box("BeamA", [0, h, -g], [span + 3, beam, t], acc),
              box("BeamB", [0, h, g], [span + 3, beam, t], acc),
              box("Rail", [0, h + beam / 2 + 0.1, -g], [span + 3, 0.15, 1.2], STEEL),
              box("Warning", [0, h - beam / 3, -g - t / 2 - 0.02], [span + 3, 0.3, 0.04], "#FFD23F", lit=False)]
    if level >= 2:
        parts.append(box("Cabin", [span / 2 - 2.0, h - 2.4, -g - 1.6], [3.0, 2.6, 2.2], "#F4F1E8"))
        parts.append(box("Glass", [span / 2 - 2.0, h - 2.2, -g - 2.72], [2.4, 1.2, 0.06], "#BFE6FF", lit=False))
    if level >= 3:
        parts.append(box("Counterweight", [span / 2 + 2.2, h - 0.6, 0], [2.4, 2.4, 2 * g - 1.0], "#6E737B"))
    if level >= 4:
        for side in (-1, 1):
            parts.append(box(f"Brace{side}", [side * span / 2 - side * 2.0, h - 2.0, 0], [4.0, t * 0.5, t * 0.5], acc,
                             rotation=[0, 0, side * 40]))
    if level >= 5:
        for i, x in enumerate((-span / 3, 0, span / 3)):
            parts.append(sphere(f"Lamp{i}", [x, h + 1.0, -g], [0.8, 0.8, 0.8], "#FFE27A", 6, lit=False))
        parts.append(cone("Crest", [0, h + 1.4, g], [2.0, 2.0, 0.3], GOLD, 5, lit=False))
    return parts, h


def level_model(child, level, span):
    parts, h = gantry(child, level, span)
    acc = F.ACCENT[child]
    # The arm hangs in front of the front beam, where the camera always sees it.
    bracket = box("Bracket", [0, h - 0.2, -GAUGE - 0.9], [3.0, 1.6, 1.6], STEEL)
    arms = obj("Arm", [0, h - 1.2, -GAUGE - 1.6], children=[
        # A light arm over the blue water, with the crane's colour on its joints.
        robot("NoAD", "#F4F1E8", acc, False, level, True),
        robot("YesAD", GOLD, "#FF7A1A", True, level, False)])
    return obj(f"Level_{level}", active=False, children=parts + [bracket, arms])


def pile(span):
    """The wood pile beside the road: fifteen logs in a pyramid and the count sign."""
    woods = []
    i = 0
    for row, n in enumerate((5, 4, 3, 2, 1)):
        for k in range(n):
            z = (k - (n - 1) / 2) * 1.4
            woods.append(obj(f"W{i}", [0, 0.7 + row * 1.2, z], [0, 0, 90], active=False, components=[
                mesh("capsule", [1.35, 6.0, 1.35], LOG if (i % 3) else "#A66A3A", 8)], children=[
                cyl("Cut", [0, 2.75, 0], [1.0, 0.1, 1.0], "#E8C48A", 8)]))
            i += 1
    sign = F.world_canvas("Canvas", (250, 100), [0, 0, 0], [
        F.ui("Board", (250, 100), (0, 0), [F.image("panel_sign", sliced=True)]),
        F.ui("Icon", (70, 70), (-70, 2), [F.image("icon_logs")]),
        F.ui("Text", (150, 80), (35, 2), [F.text(": 0", 48, "#5A3A1A", 4)])])
    # The sign stands inside the gantry's legs, so no leg cuts its count, with the arm passing in
    # front of it, and far enough up the screen to clear the garage below it in the train world.
    shelf = obj("UI_shelf", [-5.0, 9.0, 0.0], active=False, children=[sign])
    base = box("Pallet", [0, 0.05, 0], [8.0, 0.1, 7.0], "#8B5A33", castShadow=False)
    return obj("WoodStack", [span / 2 - 2.0, 0, 0], children=[
        base, obj("Wood", children=woods), shelf,
        # The coins rise above the sign and in front of the legs, the cabin and the arm.
        obj("ShowGoldTipPoint", [-5.0, 21.0, -GAUGE - 3.5])])


def _tap_only(station):
    """The model's tap box spans the river: it must not stop the logs floating under it."""
    item = [c for c in station["children"] if c["name"] == "Item"][0]
    level = [c for c in item["children"] if c["name"] == "Level"][0]
    for comp in level.get("components", []):
        if comp["type"] == "BoxCollider":
            comp["isTrigger"] = True
            level["layer"] = "Station"


def station_object(child, loop, stage, pal):
    span = F.crane_span(child, stage)
    levels = [level_model(child, lv, span) for lv in range(1, 6)]
    shadow = obj("PR_shadow", [0, 0.06, 0], components=[
        mesh("box", [span + 4, 0.02, 8.0], "#00000033", transparent=True, lit=False, castShadow=False)])
    st = F.station("Gantrycrane", child, loop, stage, levels=levels, extra_items=[shadow])
    _tap_only(st)
    st["children"] += [obj("GetWoodPoint", [-span / 2, 0.3, 2.0], components=[{"type": "GantryCraneDetector"}]),
                       obj("TriggerPoint", [-span / 6, 8.0, 0]), pile(span)]
    return st
