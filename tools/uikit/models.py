"""The station models the new-station window shows ("Prefab/Modles/<name>"): small dioramas
of each station on a round grass plate, built from the renderer's primitives. Units: one model
unit is about a metre; the window's holder scales them to the page.
"""

# Holder and model names: the station kinds, the cranes per loop world (1 and 2).
MODEL_NAMES = ["Axe", "Chainsaws", "Gear", "Navyblue_1", "Navyblue_2", "Yellow_1", "Yellow_2",
               "Orange_1", "Orange_2", "Furniture", "Instrument", "Ornament", "Equipment"]

WOOD = "#A9713F"
WOOD_DARK = "#7A4A26"
ROOF = "#C8553D"
GRASS = "#6DBB55"
GRASS_DARK = "#4E9A41"
STEEL = "#8C98A4"
LEAF = "#3E8E41"


def mesh(shape, size, color, segments=None):
    c = {"type": "MeshRenderer", "shape": shape, "size": size,
         "material": {"color": color, "castShadow": False}}
    if segments:
        c["segments"] = segments
    return c


def part(name, position, shape, size, color, rotation=None, segments=None, children=None):
    o = {"name": name, "layer": "UI", "position": position, "components": [mesh(shape, size, color, segments)]}
    if rotation:
        o["rotation"] = rotation
    if children:
        o["children"] = children
    return o


def base():
    return [part("Plate", [0, -0.3, 0], "cylinder", [9, 0.6, 9], GRASS, segments=32),
            part("Rim", [0, -0.75, 0], "cylinder", [9.4, 0.5, 9.4], GRASS_DARK, segments=32)]


def tree(name, x, z, h=3.0):
    return part(name, [x, h * 0.25, z], "cylinder", [0.35, h * 0.5, 0.35], WOOD_DARK, segments=8,
                children=[part("Crown", [0, h * 0.55, 0], "cone", [1.8, h * 0.9, 1.8], LEAF, segments=10)])


def hut(tool_color):
    return [
        part("Hut", [-1.6, 1.0, 1.2], "box", [3.0, 2.0, 2.4], WOOD),
        part("Roof", [-1.6, 2.5, 1.2], "box", [3.4, 0.35, 2.8], ROOF, rotation=[0, 0, 0]),
        part("Chimney", [-0.6, 2.9, 1.8], "box", [0.4, 0.8, 0.4], "#9A9A9A"),
        part("Door", [-1.6, 0.7, -0.02], "box", [0.8, 1.4, 0.1], WOOD_DARK),
        part("Stump", [1.6, 0.35, -0.6], "cylinder", [1.2, 0.7, 1.2], WOOD, segments=14),
        part("Tool", [1.6, 1.0, -0.6], "box", [0.2, 1.2, 0.2], tool_color, rotation=[0, 0, 25]),
        part("Logs", [1.8, 0.35, 1.8], "cylinder", [0.6, 2.4, 0.6], WOOD, rotation=[0, 0, 90], segments=10),
        part("Logs2", [1.8, 0.95, 1.8], "cylinder", [0.6, 2.4, 0.6], WOOD_DARK, rotation=[0, 0, 90], segments=10),
        tree("Tree1", -3.0, -2.2), tree("Tree2", 2.8, 2.9, 3.4), tree("Tree3", 0.4, 3.4, 2.6),
    ]


def crane(color, world):
    water = "#4FA3D9" if world == 1 else "#3B8DBF"
    legs = [part(f"Leg{i}", [x, 2.2, z], "box", [0.35, 4.4, 0.35], color)
            for i, (x, z) in enumerate([(-2.4, -1.6), (2.4, -1.6), (-2.4, 1.6), (2.4, 1.6)])]
    return [
        part("Water", [0, 0.02, 0], "box", [8.6, 0.1, 2.6], water),
        *legs,
        part("Beam1", [0, 4.5, -1.6], "box", [5.4, 0.45, 0.45], color),
        part("Beam2", [0, 4.5, 1.6], "box", [5.4, 0.45, 0.45], color),
        part("Cab", [0.8, 4.9, 0], "box", [1.4, 0.9, 3.4], color),
        part("Window", [0.8, 5.0, -1.72], "box", [0.9, 0.45, 0.05], "#CDEBFF"),
        part("Cable", [0.8, 3.5, 0], "cylinder", [0.08, 2.2, 0.08], "#333333", segments=6),
        part("Claw", [0.8, 2.3, 0], "box", [0.9, 0.3, 0.9], STEEL),
        part("Log", [0.8, 1.9, 0], "cylinder", [0.55, 2.2, 0.55], WOOD, rotation=[90, 0, 0], segments=10),
        part("Pile", [-2.2, 0.4, 3.2], "cylinder", [0.7, 2.4, 0.7], WOOD, rotation=[0, 0, 90], segments=10),
        part("Pile2", [-1.5, 0.4, 3.2], "cylinder", [0.7, 2.4, 0.7], WOOD_DARK, rotation=[0, 0, 90], segments=10),
    ]


def workshop(accent, product):
    return [
        part("Hall", [0, 1.4, 0.8], "box", [5.6, 2.8, 3.4], "#E8D6B0"),
        part("Roof", [0, 3.0, 0.8], "box", [6.0, 0.4, 3.8], accent),
        part("Door", [0, 1.0, -0.92], "box", [1.6, 2.0, 0.1], WOOD_DARK),
        part("Belt", [0, 0.35, -2.4], "box", [7.0, 0.3, 1.0], "#4A4A4A"),
        part("Product1", [-1.8, 0.85, -2.4], product[0], product[1], product[2]),
        part("Product2", [1.2, 0.85, -2.4], product[0], product[1], product[2]),
        part("Machine", [3.0, 1.1, -2.4], "box", [1.2, 1.6, 1.4], accent),
        tree("Tree1", -3.4, 3.0, 2.8),
    ]


PRODUCTS = {
    "Furniture": ("#B5562F", ("box", [0.9, 0.7, 0.8], "#C98B4F")),
    "Instrument": ("#6A4FB3", ("cylinder", [0.9, 0.6, 0.9], "#D6433A")),
    "Ornament": ("#2F8F83", ("sphere", [0.8, 0.8, 0.8], "#E0B040")),
    "Equipment": ("#3569B5", ("capsule", [0.5, 1.0, 0.5], "#E07A3A")),
}

CRANES = {"Navyblue": "#2C4A7A", "Yellow": "#E8B928", "Orange": "#E8772E"}
TOOLS = {"Axe": "#B0B7BF", "Chainsaws": "#E8772E", "Gear": "#7E8C99"}


def model(name):
    if name in TOOLS:
        parts = hut(TOOLS[name])
    elif name.split("_")[0] in CRANES:
        kind, world = name.split("_")
        parts = crane(CRANES[kind], int(world))
    else:
        accent, product = PRODUCTS[name]
        parts = workshop(accent, product)
    # The pivot turns the diorama slowly on its plate, three-quarters to the viewer at first.
    pivot = {"name": "Pivot", "layer": "UI", "rotation": [0, 35, 0],
             "components": [{"type": "RotateProxy", "speed": [0, 14, 0]}], "children": base() + parts}
    return {"name": name, "layer": "UI", "children": [pivot]}


def all_models():
    return {name: model(name) for name in MODEL_NAMES}
