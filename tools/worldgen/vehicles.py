"""The delivery vehicles: trucks with their skins and speed look, the train's engine and cars,
the recycle vans and the flying log, written as pooled templates under Prefab/SceneItem/.

Vehicles face +z (the spline positioner drives them that way); one unit is about 30 cm, so a
truck is 11 units long and reads clearly at the game's narrow camera.
"""
from .prims import box, cone, cyl, mesh, obj, sphere

LOG = "#C08A55"
LOG_END = "#E8C48E"
TYRE = "#2B2B2B"
HUB = "#C9CDD2"
GLASS = "#BFE6FF"
CHROME = "#E3E6EA"
TRUCK_CAB = "#E0533D"
TRUCK_AD = "#F2B632"
TRAIN_BODY = "#8B5A33"
TRAIN_AD = "#F2B632"


def fx(name, prefab, active=False):
    return {"name": name, "prefab": prefab, "active": active}


def log(name, position, length=5.0, radius=1.1, active=True):
    """A log lying along z with light end caps."""
    return obj(name, position, [90, 0, 0], active=active,
               components=[mesh("capsule", [radius, length, radius], LOG, 8)],
               children=[cyl("Ring", [0, length / 2 - 0.4, 0], [radius * 0.9, 0.1, radius * 0.9],
                             LOG_END, 8, lit=False)])


def log_slots(count, z, y0, width=2.7, per_row=(4, 4, 3, 2), length=5.0):
    """`count` log slots stacked in rows (bottom first), every one with its log model."""
    slots, k, y = [], 0, y0
    for row in per_row:
        step = width / max(1, row)
        for i in range(row):
            if k >= count:
                return slots
            x = -width / 2 + step * (i + 0.5)
            slots.append(log(f"Wood{k + 1}", [x, y, z], length, 1.05, active=False))
            k += 1
        y += 0.82
    return slots


def wheels(zs, x=1.75, r=1.5, width=0.6):
    out = []
    for i, z in enumerate(zs):
        for side in (-1, 1):
            out.append(cyl(f"Tyre{i}{'L' if side < 0 else 'R'}", [side * x, r / 2, z], [r, width, r],
                           TYRE, 12, rotation=[0, 0, 90]))
            out.append(cyl(f"Hub{i}{'L' if side < 0 else 'R'}", [side * (x + 0.31), r / 2, z],
                           [r * 0.45, 0.05, r * 0.45], HUB, 8, rotation=[0, 0, 90]))
    return out


def hand():
    """The tutorial's pointing hand above a vehicle."""
    return obj("UI_Hand", [0, 9, 0], active=False, components=[{"type": "TutorialHand"}], children=[
        sphere("Palm", [0, 0, 0], [1.4, 1.4, 1.0], "#FFD9B8", 8, lit=False),
        cone("Finger", [0, -1.4, 0], [0.6, 1.6, 0.6], "#FFD9B8", 8, rotation=[180, 0, 0], lit=False)])


def speed_trail():
    return obj("trail_Speed", [0, 1.2, -5.2], active=False, children=[
        fx("TrailL", "Prefab/Effect/FX_Trail", True), fx("TrailR", "Prefab/Effect/FX_Trail", True)])


def click_part(size, center):
    """The tappable body, its speed trail and the upgrade and unlock effects."""
    return obj("Click", components=[
        {"type": "SceneClickProxy"},
        {"type": "BoxCollider", "center": center, "size": size, "isTrigger": True}],
        children=[speed_trail(), obj("FX", [0, 1, 0], children=[
            fx("FX_Upgrade", "Prefab/Particles/FX_Upgrade"),
            fx("FX_ConfettiExplosion", "Prefab/Particles/FX_ConfettiExplosion")])])


def truck_cab(color, name="Head", with_mesh=True):
    """The cab: the object's own box is the body the skins recolour."""
    parts = [box("Bumper", [0, 1.0, 5.55], [4.0, 0.6, 0.3], CHROME),
             box("Windscreen", [0, 3.55, 4.86], [3.3, 1.3, 0.08], GLASS, lit=False),
             box("SideWinL", [-2.02, 3.5, 3.9], [0.06, 1.1, 1.4], GLASS, lit=False),
             box("SideWinR", [2.02, 3.5, 3.9], [0.06, 1.1, 1.4], GLASS, lit=False),
             box("Roof", [0, 4.55, 3.6], [3.9, 0.3, 2.8], "#FFFFFF"),
             sphere("LampL", [-1.45, 1.8, 5.5], [0.6, 0.6, 0.2], "#FFF2B3", 8, lit=False),
             sphere("LampR", [1.45, 1.8, 5.5], [0.6, 0.6, 0.2], "#FFF2B3", 8, lit=False),
             cyl("Exhaust", [1.85, 3.8, 2.3], [0.35, 2.6, 0.35], CHROME, 8)]
    comps = [mesh("box", [4.0, 3.4, 3.2], color)] if with_mesh else []
    return obj(name, [0, 2.4, 3.8], components=comps,
               children=[_rel(p, [0, -2.4, -3.8]) for p in parts])


def _rel(o, d):
    p = o.get("position", [0, 0, 0])
    o["position"] = [round(p[0] + d[0], 3), round(p[1] + d[1], 3), round(p[2] + d[2], 3)]
    return o


def truck_bed():
    return [box("Chassis", [0, 1.35, -0.8], [3.2, 0.5, 10.2], "#3A3F47"),
            box("Bed", [0, 1.85, -2.0], [4.0, 0.35, 6.8], "#6E4A2E"),
            box("StakeFL", [-1.9, 2.9, 1.1], [0.25, 2.0, 0.25], "#4E3420"),
            box("StakeFR", [1.9, 2.9, 1.1], [0.25, 2.0, 0.25], "#4E3420"),
            box("StakeBL", [-1.9, 2.9, -5.1], [0.25, 2.0, 0.25], "#4E3420"),
            box("StakeBR", [1.9, 2.9, -5.1], [0.25, 2.0, 0.25], "#4E3420"),
            box("Headboard", [0, 3.0, 1.35], [4.0, 2.2, 0.25], "#4E3420"),
            box("TailLampL", [-1.6, 1.6, -5.42], [0.5, 0.3, 0.1], "#E0533D", lit=False),
            box("TailLampR", [1.6, 1.6, -5.42], [0.5, 0.3, 0.1], "#E0533D", lit=False)]


def extended_skin():
    """The car-speed look: a racing cab with a spoiler and flames, one for normal trucks
    ("Modle") and one for hired ad trucks ("ADHead")."""
    def racer(name, color):
        return obj(name, active=False, components=[{"type": "Animator", "controller":
                                                    "Animator/TruckTurbo"}], children=[
            box("Cab", [0, 2.5, 3.6], [4.1, 3.0, 3.4], color),
            box("Nose", [0, 1.6, 5.6], [3.9, 1.2, 1.0], color),
            box("Windscreen", [0, 3.4, 5.0], [3.3, 1.1, 0.08], GLASS, lit=False),
            box("Spoiler", [0, 4.6, 2.1], [4.4, 0.25, 1.0], "#2B2B2B"),
            box("StripeL", [-2.06, 2.5, 3.6], [0.05, 0.5, 3.2], "#FFFFFF", lit=False),
            box("StripeR", [2.06, 2.5, 3.6], [0.05, 0.5, 3.2], "#FFFFFF", lit=False),
            cone("FlameL", [-1.3, 1.4, -5.8], [0.7, 1.6, 0.7], "#FF7A1A", 8, rotation=[-90, 0, 0],
                 lit=False),
            cone("FlameR", [1.3, 1.4, -5.8], [0.7, 1.6, 0.7], "#FF7A1A", 8, rotation=[-90, 0, 0],
                 lit=False)])
    return obj("ExiteSkin", active=False, children=[racer("Modle", "#2E7DD8"),
                                                   racer("ADHead", TRUCK_AD)])


def truck():
    root = obj("Root", children=[
        truck_cab(TRUCK_CAB),
        obj("WoodPar", children=[box("BedTop", [0, 2.05, -2.0], [3.6, 0.05, 6.4], "#5A3C24")] +
            log_slots(13, -2.0, 2.7, width=3.4, length=6.0)),
        obj("Frame", children=truck_bed() + wheels([3.6, -2.2, -4.0])),
        extended_skin(),
        obj("Collider", [0, 3, 0], scale=[5, 5, 12], layer="CarCollider"),
        hand(),
        click_part([5, 5, 12], [0, 2.5, 0])])
    return {"name": "WoodCar_Truck", "children": [root]}


def skin(kind, normal_color, ad_color, size):
    return {"name": f"WoodCar_{kind}_Skin", "active": False, "components": [
        {"type": "SkinmeshProxy", "normalMesh": "Normal", "adMesh": "Ad"}], "children": [
        obj("Normal", components=[mesh("box", size, normal_color)]),
        obj("Ad", components=[mesh("box", size, ad_color)])]}


def train_head():
    def look(name, boiler, active=True):
        return obj(name, active=active, children=[
            box("Base", [0, 1.2, 0], [3.6, 0.7, 10.0], "#3A3F47"),
            cyl("Boiler", [0, 3.2, 1.4], [3.2, 6.0, 3.2], boiler, 12, rotation=[90, 0, 0]),
            box("Cab", [0, 3.6, -2.9], [4.0, 4.2, 3.4], "#C9503C"),
            box("CabRoof", [0, 5.85, -2.9], [4.4, 0.35, 3.8], "#2B2B2B"),
            box("CabWinL", [-2.02, 4.3, -2.9], [0.06, 1.3, 1.8], GLASS, lit=False),
            box("CabWinR", [2.02, 4.3, -2.9], [0.06, 1.3, 1.8], GLASS, lit=False),
            cyl("Chimney", [0, 5.6, 3.4], [1.1, 2.2, 1.1], "#2B2B2B", 10),
            cone("ChimneyTop", [0, 6.9, 3.4], [1.7, 0.7, 1.7], "#2B2B2B", 10, rotation=[180, 0, 0]),
            sphere("Dome", [0, 5.0, 0.4], [1.2, 1.0, 1.2], "#F2B632", 8),
            sphere("Lamp", [0, 3.6, 4.5], [0.9, 0.9, 0.3], "#FFF2B3", 8, lit=False),
            cone("Cowcatcher", [0, 0.9, 5.3], [3.2, 1.4, 1.4], "#C9503C", 4, rotation=[90, 45, 0])]
            + wheels([3.0, 0.2, -2.8], x=1.7, r=1.7))
    return {"name": "WoodCar_Train_Head", "children": [obj("Root", children=[
        look("HeadNoAd", "#2E4A8C"), look("HeadAd", TRAIN_AD, active=False),
        obj("Collider", [0, 3, 0], scale=[5, 6, 10]), hand()])]}


def train_body():
    def flatcar(name, color, active=True, with_mesh=True):
        comps = [mesh("box", [3.8, 0.5, 9.0], color)] if with_mesh else []
        return obj(name, [0, 1.55, 0], active=active, components=comps, children=[
            box("Sill", [0, -0.45, 0], [3.2, 0.4, 8.6], "#3A3F47"),
            box("StakeFL", [-1.8, 0.9, 4.2], [0.25, 1.8, 0.25], "#4E3420"),
            box("StakeFR", [1.8, 0.9, 4.2], [0.25, 1.8, 0.25], "#4E3420"),
            box("StakeBL", [-1.8, 0.9, -4.2], [0.25, 1.8, 0.25], "#4E3420"),
            box("StakeBR", [1.8, 0.9, -4.2], [0.25, 1.8, 0.25], "#4E3420"),
            box("Coupler", [0, -0.3, 4.8], [0.5, 0.4, 0.8], "#2B2B2B")] +
            [_rel(w, [0, -1.55, 0]) for w in wheels([2.9, -2.9], x=1.6, r=1.4)])
    return {"name": "WoodCar_Train_Body", "children": [obj("Root", children=[
        obj("trail_Speed", [0, 1.2, -4.8], active=False,
            children=[fx("Trail", "Prefab/Effect/FX_Trail", True)]),
        obj("WoodPar", children=log_slots(13, 0.0, 2.6, width=3.4, length=8.0)),
        obj("Modle", children=[flatcar("NoAd", TRAIN_BODY),
                               flatcar("YesAd", "#2E7DD8", active=False)]),
        obj("Collider", [0, 3, 0], scale=[5, 5, 9]),
        fx("FX_Upgrade", "Prefab/Particles/FX_Upgrade"),
        fx("FX_ConfettiExplosion", "Prefab/Particles/FX_ConfettiExplosion"),
        obj("Click", components=[{"type": "SceneClickProxy"},
                                 {"type": "BoxCollider", "center": [0, 2.5, 0], "size": [5, 5, 9],
                                  "isTrigger": True}])])]}


def crate(name, position, active=False):
    return obj(name, position, active=active, components=[mesh("box", [1.5, 1.2, 1.5], "#D9A066")],
               children=[box("Band", [0, 0, 0], [1.55, 0.25, 1.55], "#8B5A33"),
                         box("Label", [0, 0.2, 0.77], [0.8, 0.5, 0.02], "#FFFFFF", lit=False)])


def back_car():
    boxes = []
    for i in range(6):
        boxes.append(crate(f"Box{i + 1}", [-0.85 + (i % 2) * 1.7, 2.6 + (i // 4) * 1.25,
                                          -3.4 + ((i // 2) % 2) * 1.7 + (i // 4) * 0.85]))
    van = [box("Chassis", [0, 1.2, -0.4], [3.0, 0.5, 8.6], "#3A3F47"),
           box("Bed", [0, 1.75, -2.2], [3.9, 0.35, 4.6], "#2BA39A"),
           box("Gate", [0, 2.4, -4.45], [3.9, 1.0, 0.2], "#2BA39A"),
           box("Cab", [0, 2.6, 2.3], [3.9, 3.0, 3.0], "#F4F1E8"),
           box("Stripe", [0, 2.3, 2.3], [3.95, 0.5, 3.05], "#2BA39A"),
           box("Windscreen", [0, 3.4, 3.82], [3.2, 1.1, 0.08], GLASS, lit=False),
           sphere("Beacon", [0, 4.35, 2.3], [0.6, 0.5, 0.6], "#FF7A1A", 8, lit=False)]
    from .floor_common import image, text, ui, world_canvas
    label = obj("UI_Box", [0, 8.5, 0], active=False, children=[
        world_canvas("Canvas", (170, 80), [0, 0, 0], [
            ui("Bg", (170, 80), (0, 0), [image("panel_sign", sliced=True)]),
            ui("Icon", (56, 56), (-42, 0), [image("icon_box")]),
            ui("Text", (100, 70), (28, 0), [text(": 0", 44, "#5A3A1A", 4)])])])
    return {"name": "BackCar", "children": [
        obj("Box", [0, 0, 0], active=False, components=[mesh("box", [1.5, 1.2, 1.5], "#D9A066")],
            children=[fx("FX_Trail", "Prefab/Effect/FX_Trail", True)]),
        obj("Root", children=[obj("Model", children=van + wheels([2.6, -2.6], x=1.7, r=1.4)),
                              obj("Boxs", children=boxes),
                              obj("Collider", [0, 3, 0], scale=[5, 5, 10], layer="BackCar"),
                              label])]}


def flying_log(name, with_model_child=False):
    """A log in flight with its trail: the vehicles' and the yard's flying logs."""
    model = log("Wood", [0, 0, 0], 5.0, 1.05)
    if with_model_child:
        return {"name": name, "children": [model, fx("FX_Trail", "Prefab/Effect/FX_Trail")]}
    return {"name": name, "components": [mesh("capsule", [1.05, 5.0, 1.05], LOG, 8)],
            "children": [fx("FX_Trail", "Prefab/Effect/FX_Trail")]}


def templates():
    """(resource path below Prefab/, object) of every vehicle template."""
    return [("SceneItem/WoodCar_Truck", truck()),
            ("SceneItem/WoodCar_Truck_Skin", skin("Truck", TRUCK_CAB, TRUCK_AD, [4.0, 3.4, 3.2])),
            ("SceneItem/WoodCar_Train_Head", train_head()),
            ("SceneItem/WoodCar_Train_Body", train_body()),
            ("SceneItem/WoodCar_Train_Skin", skin("Train", TRAIN_BODY, TRAIN_AD, [3.8, 0.5, 9.0])),
            ("SceneItem/BackCar", back_car()),
            ("SceneItem/LisetToCarAnimatorWood", flying_log("LisetToCarAnimatorWood"))]
