"""The stack yard "StackWood": four log stacks, the storage house with its log models and
count sign, the porter (18 carried logs, walk and throw animations), the magician and his hint
hat, the sawmill throw spot and the processing area with its magic orbs.

Local frame of the yard (placed by the world with face()): +x is screen right, +z is up the
screen towards the workshop belt, which starts 34 units up.
"""
from .prims import box, cone, cyl, mesh, obj, sphere
from .vehicles import LOG, LOG_END, fx, log

# The road passes the yard's left side and its far edge; everything stands clear of it.
STACK_X = [-4.5, -0.3, 3.9, 8.1]
SKIN = "#F2C9A0"


def stack(i, x):
    woods = []
    k = 0
    for row, count in enumerate((3, 2, 1)):
        for j in range(count):
            xx = (j - (count - 1) / 2) * 1.25
            woods.append(obj(f"Wood{k}", [0, 0.75 + row * 1.05, xx], [0, 0, 90],
                             components=[mesh("capsule", [1.15, 4.6, 1.15], LOG, 8)],
                             children=[cyl("Ring", [0, 1.95, 0], [1.0, 0.1, 1.0], LOG_END, 8,
                                           lit=False)]))
            k += 1
    return obj(f"Stack_{i}", [x, 0, 1.5], children=[
        box("Pallet", [0, 0.15, 0], [4.2, 0.3, 5.0], "#9A6E44"),
        box("PalletSlatA", [0, 0.32, -1.8], [4.2, 0.05, 0.6], "#B58656"),
        box("PalletSlatB", [0, 0.32, 1.8], [4.2, 0.05, 0.6], "#B58656"),
        obj("WoodRoot", children=woods),
        obj("PutPoint", [0, 0, -4.2])])


def house():
    logs = []
    for i in range(12):
        row, col = divmod(i, 4)
        logs.append(obj(f"Wood{i}", [0, 0.8 + row * 1.15, -1.5 + col * 1.25], [0, 0, 90],
                        active=False, components=[mesh("capsule", [1.2, 5.0, 1.2], LOG, 8)],
                        children=[cyl("Ring", [0, 2.1, 0], [1.05, 0.1, 1.05], LOG_END, 8,
                                      lit=False)]))
    from .floor_common import image, text, ui, world_canvas
    sign = obj("WoodUI", [0, 9.5, 0], active=False, children=[
        world_canvas("Canvas", (220, 90), [0, 0, 0], [
            ui("Bg", (220, 90), (0, 0), [image("panel_sign", sliced=True)]),
            ui("Icon", (70, 70), (-62, 0), [image("icon_logs")]),
            ui("TextEfficiency", (120, 80), (36, 0), [text("0", 48, "#5A3A1A", 4)])])])
    hat = obj("PR_MajicCap", [4.2, 7.6, -1.2], active=False, components=[
        {"type": "Animator", "controller": "Animator/MajicCap"}], children=[
        obj("Bob", children=[
            cyl("Brim", [0, 0, 0], [2.4, 0.2, 2.4], "#4B2A7B", 12),
            cone("Crown", [0, 1.3, 0], [1.6, 2.6, 1.6], "#5E37A0", 12),
            sphere("Star", [0, 1.2, -0.7], [0.5, 0.5, 0.2], "#FFE27A", 6, lit=False)])])
    return obj("PR_House", [15.5, 0, 2.0], children=[
        box("Floor", [0, 0.15, 0], [8.0, 0.3, 7.0], "#8E969E"),
        box("WallBack", [0, 3.3, 3.3], [8.0, 6.6, 0.4], "#C9A87A"),
        box("WallL", [-3.8, 3.3, 0], [0.4, 6.6, 7.0], "#B58E60"),
        box("WallR", [3.8, 3.3, 0], [0.4, 6.6, 7.0], "#B58E60"),
        box("RoofL", [-2.1, 7.3, 0], [4.8, 0.4, 7.8], "#C9503C", rotation=[0, 0, 28]),
        box("RoofR", [2.1, 7.3, 0], [4.8, 0.4, 7.8], "#C9503C", rotation=[0, 0, -28]),
        box("Beam", [0, 6.4, -3.4], [8.0, 0.5, 0.4], "#8B5A33"),
        obj("Modle", children=logs),
        obj("Trigger", [0, 2.0, -3.0]),
        sign, hat])


def person(name, shirt, trousers, hat_color, with_timbers=False):
    """A worker: legs, body and arms as children the animations swing, a cap."""
    body = [box("LegL", [-0.45, 1.0, 0], [0.55, 2.0, 0.6], trousers),
            box("LegR", [0.45, 1.0, 0], [0.55, 2.0, 0.6], trousers),
            box("Body", [0, 2.9, 0], [1.6, 2.0, 1.0], shirt),
            obj("ArmL", [-1.05, 3.7, 0], children=[box("Arm", [0, -0.8, 0], [0.45, 1.7, 0.5], shirt),
                                                  sphere("Hand", [0, -1.75, 0], [0.5, 0.5, 0.5], SKIN, 6)]),
            obj("ArmR", [1.05, 3.7, 0], children=[box("Arm", [0, -0.8, 0], [0.45, 1.7, 0.5], shirt),
                                                 sphere("Hand", [0, -1.75, 0], [0.5, 0.5, 0.5], SKIN, 6)]),
            sphere("Head", [0, 4.5, 0], [1.2, 1.2, 1.2], SKIN, 8),
            cyl("Cap", [0, 5.05, 0], [1.3, 0.4, 1.3], hat_color, 10),
            box("Visor", [0, 4.95, 0.7], [1.1, 0.12, 0.6], hat_color)]
    if with_timbers:
        timbers = []
        for i in range(18):
            row, col = divmod(i, 3)
            timbers.append(obj(f"Timber{i}", [-0.75 + col * 0.75, 5.6 + row * 0.62, 0.1], [0, 90, 90],
                               active=False, components=[mesh("capsule", [0.6, 3.2, 0.6], LOG, 6)]))
        body.append(obj("Timbers", children=timbers))
    return body


def porter():
    # The porter adds its own animation-event relay beside the animator.
    man = obj("Man", components=[{"type": "Animator", "controller": "Animator/Porter"}],
              children=person("Body", "#2E7DD8", "#3A3F47", "#F2B632", with_timbers=True))
    # The carried logs are found by their "Timbers" parent and the animator below the porter.
    return obj("Porter", [2.0, 0, -4.5], children=[man])


def magician():
    robe = [cone("Robe", [0, 2.0, 0], [2.6, 4.0, 2.6], "#5E37A0", 12),
            sphere("Head", [0, 4.6, 0], [1.2, 1.2, 1.2], SKIN, 8),
            cone("Hat", [0, 6.0, 0], [1.6, 2.4, 1.6], "#4B2A7B", 12),
            cyl("HatBrim", [0, 5.05, 0], [2.2, 0.15, 2.2], "#4B2A7B", 12),
            sphere("Beard", [0, 4.1, 0.45], [0.9, 0.8, 0.5], "#FFFFFF", 8),
            obj("ArmR", [1.0, 3.6, 0], children=[
                box("Sleeve", [0, -0.7, 0], [0.5, 1.5, 0.5], "#5E37A0"),
                cyl("Wand", [0, -1.4, 0.9], [0.18, 2.0, 0.18], "#8B5A33", 6, rotation=[70, 0, 0]),
                sphere("WandTip", [0, -1.1, 1.8], [0.45, 0.45, 0.45], "#FFE27A", 6, lit=False)])]
    return obj("Magician", [12.0, 0, 8.0], [0, -30, 0], active=False, children=[
        obj("Man_02", components=[{"type": "Animator", "controller": "Animator/Magician"}],
            children=robe),
        obj("Orbs_2", [0, 4.0, 1.5], active=False, children=[
            sphere("Glow", [0, 0, 0], [1.6, 1.6, 1.6], "#B38CFF80", 8, lit=False, transparent=True),
            fx("Sparkles", "Prefab/Particles/FX_Upgrade", True)])])


def magic_sign():
    """The magician's sign post: tapping it offers the magician for an advertisement; its bubble
    ("Canvas_Tip") shows while he can be hired."""
    from .floor_common import image, ui, world_canvas
    tip = world_canvas("Canvas_Tip", (150, 150), [0, 7.5, 0], [
        ui("Bubble", (150, 150), (0, 0), [image("bubble_tip")]),
        ui("Icon", (100, 100), (0, 12), [image("icon_magician")])])
    return obj("AdMajic", [16.0, 0, 4.0], components=[
        {"type": "SceneClickProxy"}, {"type": "BoxCollider", "center": [0, 2.5, 0], "size": [4, 5, 4]},
        {"type": "AdMajicProxy"}], children=[
        cyl("Post", [0, 2.0, 0], [0.4, 4.0, 0.4], "#8B5A33", 6),
        box("Board", [0, 4.2, 0], [2.6, 1.8, 0.2], "#5E37A0"),
        sphere("Star", [0, 4.2, -0.15], [0.8, 0.8, 0.1], "#FFE27A", 6, lit=False), tip])


def stack_wood():
    orbs = obj("Orbs", [-1.0, 1.2, 21.0], active=False, children=[
        sphere("Ring", [0, 0.2, 0], [5.0, 0.4, 5.0], "#B38CFF60", 12, lit=False, transparent=True),
        sphere("Core", [0, 1.6, 0], [1.6, 1.6, 1.6], "#D9C2FF90", 8, lit=False, transparent=True),
        {"name": "digFX", "prefab": "Prefab/Effect/digFX"}])
    return {"name": "StackWood", "children": [
        box("Yard", [6.0, 0.05, 1.5], [27, 0.1, 14], "#C8BFA8", castShadow=False),
        obj("StackRoot", children=[stack(i, x) for i, x in enumerate(STACK_X)]),
        house(), porter(), magician(), magic_sign(), orbs,
        obj("SawmillsPoint", [-1.0, 0, 9.0]),
        obj("PutWoodPoint", [-1.0, 1.2, 21.0])]}


def flight_templates():
    """The yard's flying logs (each with its "Wood" model and trail)."""
    from .vehicles import flying_log
    return [(f"SceneItem/{n}", flying_log(n, with_model_child=True))
            for n in ("CarToStackAnimatorWood", "SupHomeToStackAnimatorWood",
                      "StackToPaterAnimatorWood", "PutLineAnimatorWood")]


def templates():
    return [("StackWood/StackWood", stack_wood())] + flight_templates()
