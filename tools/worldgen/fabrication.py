"""The fabrication machines beside the workshop belt: one station object per kind and loop world
("Furniture_1", "Instrument_2", ...) with five level models that straddle the belt, the "LineFab"
trigger the products pass, the level-up animation and the print effect of special levels.

Station frame (the world places it with face()): the belt runs along +z through x = 0.
"""
from .prims import box, cone, cyl, obj, sphere

ACCENT = {"Furniture": "#C9503C", "Instrument": "#7A4FC2", "Ornament": "#2BA39A",
          "Equipment": "#E08A2E", "Navyblue": "#2E4A8C", "Yellow": "#F2B632", "Orange": "#FF7A1A"}
STEEL = "#C9CDD2"
DARK = "#3A3F47"
CREAM = "#F4F1E8"


def tool(child, level):
    """What the machine does to the goods, on top of its bridge."""
    acc = ACCENT.get(child, "#C9503C")
    if child == "Furniture":
        return [cyl("Saw", [0, 4.2, 0], [3.0, 0.18, 3.0], STEEL, 16, rotation=[0, 0, 90]),
                box("SawGuard", [0, 5.4, 0], [0.8, 1.4, 3.4], acc)]
    if child == "Instrument":
        return [cyl("Drum", [0, 6.9, 0], [3.0, 1.4, 3.0], acc, 12),
                sphere("Note", [1.9, 8.2, 0], [0.9, 0.9, 0.5], "#FFE27A", 8, lit=False),
                box("NoteStem", [2.3, 9.1, 0], [0.2, 1.8, 0.2], "#FFE27A", lit=False)]
    if child == "Ornament":
        return [cone("NozzleL", [-1.2, 4.3, 0], [0.8, 1.2, 0.8], "#F25F8A", 8, rotation=[180, 0, 0]),
                cone("NozzleR", [1.2, 4.3, 0], [0.8, 1.2, 0.8], "#3D7DD8", 8, rotation=[180, 0, 0]),
                sphere("Paint", [0, 7.2, 0], [2.2, 1.6, 2.2], "#FFE27A", 10)]
    return [cyl("GearA", [-1.4, 7.1, 0], [2.2, 0.6, 2.2], STEEL, 8, rotation=[90, 0, 0]),
            cyl("GearB", [1.3, 7.4, 0], [1.6, 0.6, 1.6], acc, 8, rotation=[90, 0, 0]),
            box("PressHead", [0, 4.4, 0], [2.6, 0.9, 2.6], DARK)]


W, D, H = 10.0, 6.0, 5.6


def machine_body(child):
    acc = ACCENT.get(child, "#C9503C")
    parts = [box("Base", [0, 0.08, 0], [W + 2.0, 0.16, D + 2.0], "#8E969E", castShadow=False),
             box("Left", [-W / 2 + 1.5, H / 2, 0], [3.0, H, D], CREAM),
             box("Right", [W / 2 - 1.5, H / 2, 0], [3.0, H, D], CREAM),
             box("Bridge", [0, H - 0.6, 0], [W, 1.2, D], acc),
             box("StripeL", [-W / 2 + 1.5, H * 0.45, -D / 2 - 0.04], [3.0, 0.5, 0.08], acc, lit=False),
             box("StripeR", [W / 2 - 1.5, H * 0.45, -D / 2 - 0.04], [3.0, 0.5, 0.08], acc, lit=False),
             box("Panel", [-W / 2 + 1.5, H * 0.7, -D / 2 - 0.06], [1.8, 1.2, 0.08], "#BFE6FF",
                 lit=False),
             sphere("LampGo", [W / 2 - 1.5, H * 0.72, -D / 2 - 0.1], [0.6, 0.6, 0.2], "#5BD16A", 6,
                    lit=False)]
    return parts + tool(child, 1)


def machine_level(child, level):
    """Level 1 is the machine; every later level adds its own parts to it."""
    acc = ACCENT.get(child, "#C9503C")
    if level == 1:
        return machine_body(child)
    if level == 2:
        return [cyl("Vent", [W / 2 - 1.5, H + 0.8, 1.5], [1.4, 1.6, 1.4], "#9AA0A6", 8),
                box("Pipe", [W / 2 - 0.2, H * 0.6, 1.5], [0.5, H * 0.8, 0.5], "#9AA0A6")]
    if level == 3:
        return [cyl("Chimney", [-W / 2 + 1.5, H + 1.8, 1.8], [1.0, 3.6, 1.0], "#6E737B", 8),
                cyl("ChimneyCap", [-W / 2 + 1.5, H + 3.7, 1.8], [1.4, 0.3, 1.4], acc, 8)]
    if level == 4:
        return [box("Hopper", [-W / 2 + 1.5, H + 0.9, -1.2], [2.4, 1.8, 2.0], acc),
                box("Guard", [0, 1.6, -D / 2 - 0.6], [W - 6.4, 0.3, 0.3], "#F2B632")]
    return [box("Crown", [0, H + 0.45, 0], [W * 0.45, 0.9, D * 0.5], "#F2B632"),
            sphere("Gem", [0, H + 1.3, 0], [0.9, 0.9, 0.9], "#FFE27A", 6, lit=False),
            sphere("StarL", [-W / 2 + 1.5, H + 0.3, -D / 2], [0.6, 0.6, 0.6], "#FFE27A", 5, lit=False),
            sphere("StarR", [W / 2 - 1.5, H + 0.3, -D / 2], [0.6, 0.6, 0.6], "#FFE27A", 5, lit=False)]


def levels(child):
    return [obj(f"Level_{n}", scale=[1.3] * 3, active=False, children=machine_level(child, n))
            for n in range(1, 6)]


def print_ui(child):
    from .floor_common import image, ui, world_canvas
    canvas = ui("Canvas", (260, 260), (0, 0), children=[
        ui("Glow", (300, 300), (0, 0), [image("glow", "#FFE27A")]),
        ui("Img", (200, 200), (0, 0), [image(f"{child}_1")])])
    return obj("PrintUI", [0, 0, 0], active=False, components=[
        {"type": "Animator", "controller": "Animator/PrintUI"}, {"type": "EndAnimatorProxy"}],
        children=[world_canvas("Root", (260, 260), [0, 14.0, 0], [canvas])])


def on_trigger():
    return obj("OnTrigger", [0, 1.5, 0], components=[{"type": "FabricationmachineCollor"}],
               active=False) | {"tag": "LineFab"}


def station_object(child, loop, stage, palette):
    from . import floor_common as F
    station = F.station("Fabricationmachine", child, loop, stage, levels=levels(child),
                        extra_items=[on_trigger(), print_ui(child)])
    item = station["children"][0]
    level_root = item["children"][0]
    level_root.setdefault("components", []).append(
        {"type": "Animator", "controller": "Animator/MachineLevel"})
    return station
