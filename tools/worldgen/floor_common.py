"""Station objects: the loop worlds' station spots, the parts every station shares, the
construction signs, and simple level models for every kind until the kind's own generator
exists (lumberyard.py, crane.py, fabrication.py are imported when present).

A station object ("Axe_1", "Navyblue_2", ...) is, below its root (screen-aligned, see prims):
    Item/Level            the model root: tap detector + collider, level models 1..5 as children
    Item/NotUnlock        the unlock offer: plot, tip canvas, price button, pointing hand
    Item/PR_Lock          the lock sign of stations further down the unlock order
    Item/FloorUI          the floor panel's anchor
    Item/FX/FX_Upgrade, Item/FX/FX_ConfettiExplosion   where effects spawn
    LookAt                what the camera looks at
"""
import importlib

from . import layout as L
from .prims import PITCH, YAW, at, box, collider, cone, cyl, face, mesh, obj, sphere

KIND_FOLDER = {"Lumberyards": "Lumberyards", "Gantrycrane": "Gantrycrane",
               "Fabricationmachine": "Fabricationmachine"}
CHILD_TYPES = ["Axe", "Chainsaws", "Gear", "Navyblue", "Yellow", "Orange", "Equipment", "Ornament",
               "Instrument", "Furniture"]
KIND_OF = {"Axe": "Lumberyards", "Chainsaws": "Lumberyards", "Gear": "Lumberyards",
           "Navyblue": "Gantrycrane", "Yellow": "Gantrycrane", "Orange": "Gantrycrane",
           "Equipment": "Fabricationmachine", "Ornament": "Fabricationmachine",
           "Instrument": "Fabricationmachine", "Furniture": "Fabricationmachine"}
FLOOR_TYPE_VALUE = {"Lumberyards": 0, "Gantrycrane": 1, "Fabricationmachine": 2}
ACCENT = {"Axe": "#D9482B", "Chainsaws": "#F08A24", "Gear": "#3D7DD8", "Navyblue": "#2E4A8C",
          "Yellow": "#F2C232", "Orange": "#F08A24", "Equipment": "#4CAF50", "Ornament": "#E05A9A",
          "Instrument": "#8E5AD0", "Furniture": "#2BA39A"}
SHARED = "Prefab/Floor/Shared/"
CANVAS_SCALE = 0.05  # canvas units to world units: a 300-unit button is 15 units wide


# --- world-space UI -------------------------------------------------------------------------

def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "sizeDelta": list(size), "anchoredPosition": list(pos), "pivot": list(pivot)}


def image(sprite, color="#FFFFFF", sliced=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color}
    if sliced:
        c["imageType"] = 1
    c.update(extra)
    return c


def text(value, size, color="#FFFFFF", alignment=4):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment}


def ui(name, size, pos=(0, 0), comps=(), children=None, active=None):
    return obj(name, components=[rect(size, pos)] + list(comps), children=children, active=active)


def world_canvas(name, size, position, children, yaw=0.0, active=None):
    """A canvas in the 3D view facing the default camera (the station's frame is already turned
    by the camera's yaw; a free-standing canvas passes the yaw)."""
    # A world canvas's rect transform places it: its anchored position is its local x and y.
    return obj(name, position, [PITCH, yaw, 0], [CANVAS_SCALE] * 3, active=active,
               components=[rect(size, (position[0], position[1])), {"type": "Canvas", "renderMode": 1}],
               children=children)


# --- shared parts -------------------------------------------------------------------------

def plot(name="Plot", w=19.0, d=19.0, style="ground"):
    """The spot a station will stand on: staked-out dirt on land, a ring of buoys on the
    water (cranes), a striped pad on the workshop floor (machines)."""
    corners = [(-w / 2, -d / 2), (w / 2, -d / 2), (-w / 2, d / 2), (w / 2, d / 2)]
    edges = [(0, -d / 2, w, 0.12), (0, d / 2, w, 0.12), (-w / 2, 0, 0.12, d), (w / 2, 0, 0.12, d)]
    parts = []
    if style == "water":
        for i in range(16):
            t = i / 16.0
            side, f = divmod(i, 4)
            x, z = [(-w / 2 + w * f / 4, -d / 2), (w / 2, -d / 2 + d * f / 4),
                    (w / 2 - w * f / 4, d / 2), (-w / 2, d / 2 - d * f / 4)][side]
            parts.append(sphere(f"Buoy{i}", [x, 0.55, z], [0.9, 0.9, 0.9],
                                "#FF7A1A" if i % 2 == 0 else "#F4F1E8", 8, castShadow=False))
        for i, (x, z, sx, sz) in enumerate(edges):
            parts.append(box(f"Rope{i}", [x, 0.5, z], [sx, 0.1, sz], "#F4F1E8", lit=False,
                             castShadow=False))
        return obj(name, children=parts)
    if style == "floor":
        parts.append(box("Pad", [0, 0.05, 0], [w, 0.1, d], "#9AA0A6", castShadow=False))
        for i, (x, z, sx, sz) in enumerate(edges):
            parts.append(box(f"Stripe{i}", [x, 0.12, z], [sx + 0.5, 0.06, sz + 0.5], "#FFD23F",
                             lit=False, castShadow=False))
        for i, (x, z) in enumerate(corners):
            parts.append(cone(f"Cone{i}", [x, 0.6, z], [0.9, 1.2, 0.9], "#FF7A1A", 8))
        return obj(name, children=parts)
    parts.append(box("Dirt", [0, 0.04, 0], [w, 0.08, d], "#B89366", castShadow=False))
    for i, (x, z) in enumerate(corners):
        parts.append(cyl(f"Stake{i}", [x, 0.8, z], [0.35, 1.6, 0.35], "#8B5A33", 6))
        parts.append(box(f"Flag{i}", [x + 0.45, 1.4, z], [0.8, 0.5, 0.06], "#FF9600", lit=False))
    for i, (x, z, sx, sz) in enumerate(edges):
        parts.append(box(f"Rope{i}", [x, 1.0, z], [sx, 0.08, sz], "#F4F1E8", lit=False, castShadow=False))
    return obj(name, children=parts)


# The spot's look by station kind (the shared parts come in one variant per look).
PLOT_STYLE = {"Lumberyards": "ground", "Gantrycrane": "water", "Fabricationmachine": "floor"}
PLOT_SUFFIX = {"ground": "", "water": "_Water", "floor": "_Floor"}
# Where a spot's signs stand across it: a crane's over its lane, clear of the pile side, where
# the office's garage stands close by in the train world.
SIGN_X = {"ground": 0, "water": -5.0, "floor": 0}


def not_unlock(style="ground"):
    """The unlock offer: the price button ("UnlockUI/Canvas/btnUpgrade", its "Text"), a tip
    canvas above it and the tutorial's pointing hand."""
    button = ui("btnUpgrade", (300, 110), (0, 0), [
        image("white_round", "#D46D1D", sliced=True), {"type": "Button", "needScale": True},
        {"type": "SceneClickProxy"}, collider([0, 0, 0], [300, 110, 30])], [
        ui("Face", (300, 100), (0, 6), [image("white_round", "#FF9600", sliced=True)]),
        ui("Coin", (70, 70), (-100, 6), [image("coin_02")]),
        ui("Text", (210, 90), (34, 6), [dict(text("100", 54, "#FFFFFF", 4), bestFit=True, minSize=28)])])
    x = SIGN_X[style]
    unlock_ui = obj("UnlockUI", children=[world_canvas("Canvas", (320, 130), [x, 7.5, -1.0], [button])])
    tip = world_canvas("Canvas", (260, 90), [x, 12.5, -1.0], [
        ui("Bubble", (260, 90), (0, 0), [image("bubble_tip", sliced=True)]),
        ui("Label", (240, 70), (0, 6), [text("New Station", 40, "#5A3A1A")])])
    hand = world_canvas("UI_Hand", (110, 110), [x + 5.0, 4.5, -2.0], [
        ui("Img", (110, 110), (0, 0), [image("UI_Hand")])], active=False)
    hand["components"].append({"type": "TutorialHand"})
    return obj("NotUnlock", children=[plot(style=style), tip, unlock_ui, hand])


def pr_lock(style="ground"):
    """The lock sign: a post with a board and a padlock; tapping it says why it is locked."""
    x = SIGN_X[style]
    badge = world_canvas("Badge", (200, 200), [x, 8.0, -1.0], [
        ui("Ring", (200, 200), (0, 0), [image("white_round", "#8B5A33")]),
        ui("Disc", (176, 176), (0, 0), [image("white_round", "#FFE9B8")]),
        ui("Lock", (120, 120), (0, 4), [image("icon_lock")])])
    parts = [plot("Plot", style=style),
             cyl("Post", [x, 2.6, -1.0], [0.7, 5.2, 0.7], "#8B5A33", 6), badge]
    return obj("PR_Lock", components=[{"type": "SceneClickProxy"},
                                      collider([x, 3.0, -1.0], [14, 6, 14])], children=parts)


def fx():
    return obj("FX", children=[obj("FX_Upgrade", [0, 6, 0]), obj("FX_ConfettiExplosion", [0, 9, 0])])


def floor_ui():
    # The floor panel binds here later; until then it is an anchor the camera can find.
    return obj("FloorUI", [0, 0, 0])


def shared_parts():
    parts = {"Floor/Shared/FX": fx(), "Floor/Shared/FloorUI": floor_ui()}
    for style, suffix in PLOT_SUFFIX.items():
        parts[f"Floor/Shared/NotUnlock{suffix}"] = not_unlock(style)
        parts[f"Floor/Shared/PR_Lock{suffix}"] = pr_lock(style)
    return parts


# --- fallback level models ----------------------------------------------------------------

def lumberyard_level(child, level):
    s = 0.8 + 0.07 * level
    acc = ACCENT[child]
    parts = [box("Yard", [0, 0.05, 0], [15, 0.1, 15], "#A88458", castShadow=False),
             box("Cabin", [-3.0, 2.2 * s, 2.5], [6.5 * s, 4.4 * s, 5.0 * s], "#B5763C"),
             obj("Roof", [-3.0, 5.3 * s, 2.5], [0, 45, 0], components=[
                 mesh("cone", [8.5 * s, 2.6 * s, 8.5 * s], acc, 4)]),
             box("Door", [-3.0, 1.3, 2.5 - 2.55 * s], [1.4, 2.6, 0.15], "#5A3A1A"),
             box("Block", [3.5, 0.7, -3.5], [2.2, 1.4, 2.2], "#8B5A33"),
             cyl("Stump", [3.5, 1.6, -3.5], [1.6, 0.4, 1.6], "#D9B27A", 8)]
    for i in range(level + 1):
        row, col = divmod(i, 3)
        parts.append(obj(f"Log{i}", [3.0 + col * 0.0, 0.6 + row * 1.0, 2.0 + col * 1.25 - row * 0.6],
                         [0, 0, 90], components=[mesh("capsule", [1.1, 6.0, 1.1], "#C08A55", 8)]))
    if level >= 2:
        parts.append(box("Sawhorse", [-4.5, 0.8, -4.0], [3.5, 1.6, 1.0], "#7A5230"))
    if level >= 3:
        parts.append(box("Chimney", [-4.5, 6.2 * s, 3.5], [0.9, 2.8, 0.9], "#8C8C8C"))
        parts.append(box("Sign", [-3.0, 4.6 * s, 2.5 - 2.6 * s], [3.2, 1.1, 0.15], acc, lit=False))
    if level >= 4:
        parts.append(box("Shed", [4.0, 1.5, 5.0], [4.5, 3.0, 3.5], "#C9A06A"))
        parts.append(box("ShedRoof", [4.0, 3.2, 5.0], [5.0, 0.4, 4.0], acc))
    if level >= 5:
        parts.append(cyl("FlagPole", [6.5, 4.0, -6.5], [0.25, 8.0, 0.25], "#DDDDDD", 6))
        parts.append(box("Flag", [7.5, 7.3, -6.5], [2.0, 1.3, 0.08], "#FFD23F", lit=False))
    return parts


def crane_level(child, level, span):
    acc = ACCENT[child]
    h = 13.0 + level * 1.1
    t = 1.0 + 0.1 * level
    parts = []
    for side in (-1, 1):
        for z in (-2.6, 2.6):
            parts.append(box(f"Leg{side}{z}", [side * span / 2, h / 2, z], [t, h, t], acc))
        parts.append(box(f"Sill{side}", [side * span / 2, 0.4, 0], [t * 1.4, 0.8, 6.4], "#4A4F57"))
    parts.append(box("BeamA", [0, h, -2.6], [span + 2, t * 1.3, t], acc))
    parts.append(box("BeamB", [0, h, 2.6], [span + 2, t * 1.3, t], acc))
    parts.append(box("Trolley", [-span * 0.15, h + 0.6, 0], [2.6, 1.2, 6.0], "#3A3F47"))
    parts.append(box("Cable", [-span * 0.15, h - 2.5, 0], [0.15, 5.0, 0.15], "#2B2B2B"))
    parts.append(box("Grab", [-span * 0.15, h - 5.3, 0], [1.8, 0.8, 1.8], "#F2B632"))
    parts.append(box("Cabin", [span / 2 - 1.4, h - 2.0, -3.4], [2.6, 2.4, 2.0], "#F4F1E8"))
    parts.append(box("Glass", [span / 2 - 1.4, h - 1.8, -4.42], [2.0, 1.1, 0.08], "#BFE6FF", lit=False))
    if level >= 3:
        parts.append(box("Counterweight", [span / 2 + 1.4, h - 1.0, 0], [1.8, 2.0, 4.0], "#6E737B"))
    if level >= 4:
        for side in (-1, 1):
            parts.append(box(f"Brace{side}", [side * span / 2, h * 0.55, 0], [t * 0.6, t * 0.6, 5.2], acc))
    if level >= 5:
        parts.append(sphere("Lamp", [0, h + 1.2, -2.6], [0.8, 0.8, 0.8], "#FFE27A", 6, lit=False))
    return parts


def machine_level(child, level):
    acc = ACCENT[child]
    s = 0.85 + 0.06 * level
    w, d, hgt = 11.0 * s, 8.0 * s, 5.5 * s
    parts = [box("Base", [0, 0.1, 0], [w + 2, 0.2, d + 2], "#8E969E", castShadow=False),
             box("Left", [-w / 2 + 1.6, hgt / 2, 0], [3.2, hgt, d], "#E8E4DC"),
             box("Right", [w / 2 - 1.6, hgt / 2, 0], [3.2, hgt, d], "#E8E4DC"),
             box("Top", [0, hgt - 0.8, 0], [w, 1.6, d], acc),
             box("Stripe", [0, hgt * 0.55, -d / 2 - 0.05], [w, 0.5, 0.1], acc, lit=False),
             box("Window", [-w / 2 + 1.6, hgt * 0.6, -d / 2 - 0.06], [1.8, 1.2, 0.08], "#BFE6FF", lit=False)]
    if level >= 2:
        parts.append(cyl("Vent", [w / 2 - 1.6, hgt + 0.8, 2.0], [1.4, 1.6, 1.4], "#9AA0A6", 8))
    if level >= 3:
        parts.append(cyl("Chimney", [-w / 2 + 1.6, hgt + 1.8, 2.2], [1.0, 3.6, 1.0], "#6E737B", 8))
    if level >= 4:
        parts.append(sphere("Light", [0, hgt + 0.5, -d / 2 + 0.5], [1.0, 1.0, 1.0], "#FFE27A", 6, lit=False))
    if level >= 5:
        parts.append(box("Crown", [0, hgt + 0.4, 0], [w * 0.5, 0.8, d * 0.5], "#F2B632"))
    return parts


def crane_span(child, stage):
    c = stage.cranes[child]
    return c["pile_r"] - c["lane_r"]


def fallback_levels(kind, child, stage):
    levels = []
    for level in range(1, 6):
        if kind == "Lumberyards":
            parts = lumberyard_level(child, level)
        elif kind == "Gantrycrane":
            parts = crane_level(child, level, crane_span(child, stage))
        else:
            parts = machine_level(child, level)
        scale = {"Lumberyards": 1.35, "Gantrycrane": 1.0, "Fabricationmachine": 1.3}[kind]
        levels.append(obj(f"Level_{level}", scale=[scale] * 3, active=False, children=parts))
    return levels


def model_collider(kind, child, stage):
    if kind == "Gantrycrane":
        return collider([0, 9, 0], [crane_span(child, stage) + 3, 18, 9])
    if kind == "Fabricationmachine":
        return collider([0, 4.5, 0], [17, 9, 13])
    return collider([0, 4, 0], [20, 8, 20])


def station(kind, child, loop, stage, levels=None, extra_items=()):
    """A station object with the shared parts; `levels` replaces the fallback level models."""
    levels = levels if levels is not None else fallback_levels(kind, child, stage)
    model = obj("Level", components=[{"type": "SceneClickProxy"}, model_collider(kind, child, stage)],
                children=levels)
    offer_z = 0.0
    suffix = PLOT_SUFFIX[PLOT_STYLE[kind]]
    item = obj("Item", children=[
        model,
        obj("NotUnlock", [0, 0, offer_z], prefab=SHARED + "NotUnlock" + suffix),
        obj("PR_Lock", prefab=SHARED + "PR_Lock" + suffix, active=False),
        obj("FloorUI", prefab=SHARED + "FloorUI"),
        obj("FX", prefab=SHARED + "FX")] + list(extra_items))
    return {"name": f"{child}_{loop}", "children": [item, obj("LookAt", [0, 0, 0])]}


def optional_module(name):
    """A generator module another part owns, when it has been written."""
    try:
        return importlib.import_module(f"tools.worldgen.{name}")
    except ModuleNotFoundError:
        return None


def kind_module(kind):
    """The kind's own generator module, when its owner has written it."""
    return optional_module({"Lumberyards": "lumberyard", "Gantrycrane": "crane",
                            "Fabricationmachine": "fabrication"}[kind])


def station_object(kind, child, loop, stage, palette):
    module = kind_module(kind)
    if module is not None and hasattr(module, "station_object"):
        return module.station_object(child, loop, stage, palette)
    return station(kind, child, loop, stage)


# --- construction signs -----------------------------------------------------------------

def pr_build(kind):
    """The construction sign: scaffolding, crates and a countdown with a filling bar. It is
    placed with world rotation zero, so its parts turn to the camera themselves."""
    site = [box("Pad", [0, 0.06, 0], [14, 0.12, 14], "#C9A06A", castShadow=False)]
    for i, (x, z) in enumerate([(-4, -4), (4, -4), (-4, 4), (4, 4)]):
        site.append(box(f"Pole{i}", [x, 3.5, z], [0.4, 7.0, 0.4], "#D9B27A"))
    for i, y in enumerate((2.4, 4.8, 7.0)):
        site.append(box(f"DeckA{i}", [0, y, -4], [8.4, 0.3, 1.2], "#B5763C"))
        site.append(box(f"DeckB{i}", [0, y, 4], [8.4, 0.3, 1.2], "#B5763C"))
    site += [box("Crate1", [-5.5, 0.9, -5.5], [1.8, 1.8, 1.8], "#C08A55"),
             box("Crate2", [-5.3, 2.5, -5.3], [1.4, 1.4, 1.4], "#B5763C"),
             cone("Cone1", [5.8, 0.6, -6.0], [1.0, 1.2, 1.0], "#FF7A1A", 8),
             box("Barrier", [0, 0.8, -6.6], [6.0, 0.6, 0.2], "#FFD23F", lit=False)]
    progress = ui("Progress", (320, 150), (0, 0), [image("panel_sign", sliced=True)], [
        ui("Icon", (70, 70), (-110, 28), [image("icon_hammer")]),
        ui("TextTime", (220, 60), (30, 28), [text("00:10", 44, "#5A3A1A", 4)]),
        ui("Bar", (280, 40), (0, -34), [image("progress_bg", sliced=True)]),
        obj("Mask", components=[rect((268, 30), (0, -34))], children=[
            ui("Image", (268, 30), (0, 0), [image("progress_fill_green", fillAmount=1.0, imageType=2,
                                                  fillMethod=0)])])])
    canvas = world_canvas("CanvasProgress", (340, 170), [0, 11.0, 0], [progress], yaw=YAW)
    # The sign's tap detector (added by its view) needs something to hit.
    return {"name": f"PR_build_{kind}", "components": [collider([0, 5, 0], [17, 10, 17])],
            "children": [obj("Site", rotation=face(), children=site), canvas]}


# --- station spots --------------------------------------------------------------------------

def floor_point(loop, stage):
    spots = []
    for child, kind, r, a in stage.station_spots():
        spots.append(obj(f"Point_{child}", at(r, a), face(), components=[{
            "type": "BuildingProxy", "BuildingType": CHILD_TYPES.index(child),
            "FloorType": FLOOR_TYPE_VALUE[kind]}]))
    return {"name": f"FloorPoint_{loop}", "children": spots}

