"""Simple stand-ins for templates other parts own (the unlock animation's soil, the vehicles),
written only until the owner's generator module exists, so that a world can be played and
tested from the start. Each stand-in has the children the code looks up."""
from .prims import box, cyl, mesh, obj, sphere


def soil_template(line):
    """A soil heap of the truck world's unlock animation: a few mounds the animation digs."""
    mounds = [sphere(f"Mound{i}", [i * 2.4 - 3.6, 0.4, 0], [2.6, 1.4, 2.2], "#9A6E44", 6)
              for i in range(4)]
    return {"name": f"Line{line}_1", "components": [{"type": "SoilProxy"}], "children": mounds}


def skin_template(kind):
    """A vehicle skin set: the normal look and the ad look of a body."""
    normal = "#3D7DD8" if kind == "Truck" else "#C9503C"
    return {"name": f"WoodCar_{kind}_Skin", "components": [
        {"type": "SkinmeshProxy", "normalMesh": "Normal", "adMesh": "Ad"}], "children": [
        obj("Normal", components=[mesh("box", [2.6, 2.2, 4.2], normal)]),
        obj("Ad", components=[mesh("box", [2.6, 2.2, 4.2], "#F2B632")])]}


def _slots(stem, count, y=2.6, z0=-3.6, dz=0.55):
    return [obj(f"{stem}{i + 1}", [0, y + (i % 3) * 0.5, z0 + (i // 3) * dz * 3]) for i in range(count)]


def _wheels(zs, x=1.45):
    out = []
    for i, z in enumerate(zs):
        for side in (-1, 1):
            out.append(cyl(f"Wheel{i}{side}", [side * x, 0.6, z], [1.2, 0.5, 1.2], "#2B2B2B", 10,
                           rotation=[0, 0, 90]))
    return out


def truck():
    body = [box("Bed", [0, 1.6, -1.2], [2.8, 0.5, 5.6], "#6E4A2E"),
            box("SideL", [-1.35, 2.3, -1.2], [0.15, 1.0, 5.6], "#8B5A33"),
            box("SideR", [1.35, 2.3, -1.2], [0.15, 1.0, 5.6], "#8B5A33"),
            box("Cab", [0, 2.1, 2.6], [2.8, 2.4, 2.0], "#E0533D"),
            box("Glass", [0, 2.6, 3.62], [2.3, 0.9, 0.08], "#CFEFFF", lit=False)] + _wheels([-2.6, 2.4])
    return {"name": "WoodCar_Truck", "children": [obj("Root", children=[
        obj("Head", children=body), obj("WoodPar", children=_slots("Wood", 13)),
        obj("Collider", [0, 3, 0], scale=[5, 5, 12]), obj("UI_Hand", active=False),
        obj("Click", components=[{"type": "BoxCollider", "center": [0, 2, 0], "size": [3, 4, 8]}],
            children=[obj("trail_Speed"), obj("FX", children=[obj("FX_Upgrade"),
                                                                obj("FX_ConfettiExplosion")])])])]}


def train_head():
    parts = [box("Boiler", [0, 2.2, 0.6], [2.6, 2.6, 5.0], "#2E4A8C"),
             box("Cab", [0, 2.8, -2.6], [2.8, 3.4, 2.2], "#C9503C"),
             cyl("Chimney", [0, 4.4, 2.4], [0.9, 1.8, 0.9], "#3A3F47", 8),
             box("Base", [0, 0.8, 0], [2.6, 0.6, 7.0], "#3A3F47")] + _wheels([-2.2, 0.2, 2.4], 1.35)
    return {"name": "WoodCar_Train_Head", "children": [obj("Root", children=[
        obj("Modle", children=parts), obj("UI_Hand", active=False),
        obj("Click", components=[{"type": "BoxCollider", "center": [0, 2, 0], "size": [3, 4, 7]}],
            children=[obj("FX", children=[obj("FX_Upgrade"), obj("FX_ConfettiExplosion")])])])]}


def train_body():
    def look(name, color, active=True):
        return obj(name, active=active, children=[
            box("Floor", [0, 1.0, 0], [2.6, 0.4, 6.0], color),
            box("SideL", [-1.25, 1.6, 0], [0.15, 0.9, 6.0], color),
            box("SideR", [1.25, 1.6, 0], [0.15, 0.9, 6.0], color)] + _wheels([-2.0, 2.0], 1.35))
    return {"name": "WoodCar_Train_Body", "children": [obj("Root", children=[
        obj("WoodPar", children=_slots("Wood", 13, y=1.8, z0=-2.4)),
        obj("Modle", children=[look("NoAd", "#8B5A33"), look("YesAd", "#F2B632", False)])])]}


def back_car():
    parts = [box("Body", [0, 1.8, -0.6], [2.8, 2.6, 4.6], "#F4F1E8"),
             box("Stripe", [0, 2.0, -0.6], [2.85, 0.4, 4.65], "#2BA39A"),
             box("Cab", [0, 1.7, 2.4], [2.8, 2.2, 1.8], "#2BA39A"),
             box("Glass", [0, 2.2, 3.32], [2.3, 0.8, 0.08], "#CFEFFF", lit=False)] + _wheels([-2.0, 2.2])
    return {"name": "BackCar", "children": [
        box("Box", [0, 4.0, 0], [1.2, 1.2, 1.2], "#C08A55"),
        obj("Root", children=[
            obj("Model", children=parts),
            obj("Collider", [0, 3, 0], scale=[5, 5, 10]),
            obj("UI_Box", children=[obj("Canvas", children=[obj("Text")])]),
            obj("Boxs", children=_slots("Box", 6, y=3.4, z0=-2.2))])]}


def log_piece():
    return {"name": "LisetToCarAnimatorWood", "components": [
        mesh("capsule", [1.1, 5.0, 1.1], "#C08A55", 8)], "rotation": [0, 0, 90]}


def templates():
    """(resource path below Prefab/, object) of every stand-in whose owner has not written it."""
    from .floor_common import optional_module
    out = []
    if optional_module("unlock_anims") is None:
        out += [(f"Soil/Line{line}_1", soil_template(line)) for line in (1, 2, 3)]
    if optional_module("vehicles") is None:
        out += [(f"SceneItem/WoodCar_{k}_Skin", skin_template(k)) for k in ("Truck", "Train")]
        out += [("SceneItem/WoodCar_Truck", truck()), ("SceneItem/WoodCar_Train_Head", train_head()),
                ("SceneItem/WoodCar_Train_Body", train_body()), ("SceneItem/BackCar", back_car()),
                ("SceneItem/LisetToCarAnimatorWood", log_piece())]
    return out


def workshop(loop, box_point_local):
    """The workshop over the belt's start, one model per building level (0..4), with its
    compressor and the box point at the belt's end."""
    from .palettes import PALETTES
    pal = PALETTES[loop]
    levels = []
    for level in range(5):
        s = 1.0 + 0.12 * level
        roof = pal["roof"][level % len(pal["roof"])]
        parts = [box("WallL", [-6.5 * s, 3.0 * s, 0], [2.0, 6.0 * s, 12 * s], pal["wall"]),
                 box("WallR", [6.5 * s, 3.0 * s, 0], [2.0, 6.0 * s, 12 * s], pal["wall"]),
                 box("Back", [0, 3.0 * s, -6.0 * s], [15 * s, 6.0 * s, 1.2], pal["wall"]),
                 box("Roof", [0, 6.4 * s, 0], [16 * s, 1.0, 13 * s], roof),
                 box("Sign", [0, 7.6 * s, -5.2 * s], [7.0, 1.6, 0.3], "#FFB23E")]
        if level >= 1:
            parts.append(cyl("Chimney", [-4.5 * s, 8.5 * s, 3.0], [1.2, 4.0, 1.2], "#8C8C8C", 8))
        if level >= 2:
            parts.append(box("Annex", [10.5 * s, 2.2, 2.0], [6.0, 4.4, 8.0], pal["wall"]))
        if level >= 3:
            parts.append(box("Silo", [-11 * s, 4.0, 3.0], [3.5, 8.0, 3.5], "#B8B8B8"))
        if level >= 4:
            parts.append(box("Crown", [0, 7.4 * s, 0], [6.0, 1.0, 5.0], "#F2B632"))
        levels.append(obj(f"Level_{level}", active=level == 0, children=parts))
    press = [box("Frame", [0, 4.2, 0], [5.0, 0.8, 3.0], "#5F6B78"),
             box("Ram", [0, 3.0, 0], [3.0, 1.6, 2.2], "#E4572E")]
    return {"name": f"Building_{loop}", "children": [
        obj("Line", children=levels),
        obj("Compress", [0, 0, 2.0], children=[obj("Root", children=press),
                                               obj("FX_CompressExplosion", [0, 3, 0])]),
        obj("digFX", [0, 1, 0]),
        obj("BoxPoint", box_point_local)]}
