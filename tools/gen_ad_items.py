#!/usr/bin/env python3
"""Writes the scene advertisement items under assets/Prefab/SceneItemAd/ (pool group
"SceneItemAd"): the car-speed sign and the suction pipe of both world kinds, each with its tap
detector, a collider and the tip bubble "Canvas_Tip" over it; and the log that rides down the
pipe (Prefab/SceneItem/AdWoodItem).

    python3 tools/gen_ad_items.py            # writes the files
    python3 tools/gen_ad_items.py --check    # fails when a committed file differs
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT))
from tools.worldgen.floor_common import image, ui, world_canvas  # noqa: E402
from tools.worldgen.prims import box, collider, cone, cyl, obj, sphere  # noqa: E402

OUT = ROOT / "assets" / "Prefab"


def tip(icon, height):
    """The bubble over an item: its picture and a small 'watch' badge."""
    return world_canvas("Canvas_Tip", (170, 170), [0, height, 0], [
        ui("Bubble", (170, 160), (0, 0), [image("bubble_tip")]),
        ui("Icon", (104, 104), (0, 14), [image(icon)]),
        ui("Ad", (56, 56), (58, 52), [image("icon_ad")])])


def car_speed():
    """A striped speed sign with a lightning bolt and a small rocket on a launch pad."""
    parts = [
        cyl("Pad", [0, 0.2, 0], [7, 0.4, 7], "#5C6B7A", 16),
        cyl("Ring", [0, 0.45, 0], [6, 0.1, 6], "#FFD23F", 16, lit=False),
        cyl("Post", [-2.2, 3, 0], [0.5, 6, 0.5], "#D9D9D9", 8),
        box("Board", [-2.2, 6.2, 0], [3.6, 2.6, 0.3], "#E4572E"),
        box("Bolt", [-2.2, 6.2, -0.2], [0.9, 2.0, 0.1], "#FFD23F", lit=False, rotation=[0, 0, 20]),
        cyl("Body", [1.6, 2.6, 0], [1.6, 4.0, 1.6], "#F4F4F4", 12),
        cone("Nose", [1.6, 5.4, 0], [1.6, 1.6, 1.6], "#E4572E", 12),
        box("FinL", [0.6, 1.0, 0], [0.3, 1.4, 1.2], "#E4572E"),
        box("FinR", [2.6, 1.0, 0], [0.3, 1.4, 1.2], "#E4572E"),
        sphere("Window", [1.6, 3.4, -0.8], [0.7, 0.7, 0.3], "#6EC1FF", 10, lit=False),
        cone("Flame", [1.6, 0.2, 0], [1.0, 1.2, 1.0], "#FF9F1C", 10, lit=False, rotation=[180, 0, 0]),
    ]
    return obj("AdCarSpeed", components=[{"type": "SceneClickProxy"}, collider([0, 3.5, 0], [9, 8, 9]),
                                         {"type": "CarSpeedUpView"}],
               children=parts + [tip("icon_speed_car", 11.5)])


def suction(kind):
    """The suction pipe: folded beside the river ("NoUnlock") or swung out over it with its head
    in the water ("Unlock"). The Train worlds' pipe is longer: their river runs farther off."""
    reach = 9.0 if kind == 1 else 13.0
    base = [cyl("Base", [0, 0.6, 0], [4, 1.2, 4], "#4E5D6C", 12),
            cyl("Pump", [0, 2.4, 0], [2.4, 2.4, 2.4], "#2E86AB", 12),
            box("Stripe", [0, 2.4, -1.25], [2.5, 0.4, 0.1], "#FFD23F", lit=False)]
    folded = obj("NoUnlock", children=[
        cyl("Pipe", [0, 4.6, 1.6], [1.0, 3.6, 1.0], "#8FA3B5", 10, rotation=[40, 0, 0]),
        cyl("Head", [0, 5.8, 3.0], [1.6, 1.0, 1.6], "#2E86AB", 10)])
    out = obj("Unlock", active=False, children=[
        cyl("Pipe", [-reach / 2, 3.0, 0], [1.0, reach, 1.0], "#8FA3B5", 10, rotation=[0, 0, 80]),
        obj("SM_suction_01", [-reach, 0.6, 0], children=[
            cone("Head", [0, 0, 0], [2.4, 1.6, 2.4], "#2E86AB", 12, rotation=[180, 0, 0])]),
        obj("GetWoodPotin", [-reach, 1.2, 0]),
        obj("PipeEnd", [0, 3.6, 0])])
    # Where the pipe looks for logs: around its head in the river.
    detector = obj("WoodDetector", [-reach, 0, 0])
    return obj(f"WoodNewLine_Type{kind}",
               components=[{"type": "SceneClickProxy"}, collider([0, 3, 0], [7, 7, 7]),
                           {"type": "WoodNewLineView"}],
               children=base + [folded, out, detector, tip("icon_suction", 10.5)])


def fly_wood_box():
    """A wooden crate of logs with a parachute-orange lid, floating on a ring."""
    crate = obj("SM_BOX_02", children=[
        box("Crate", [0, 1.4, 0], [4.0, 2.8, 4.0], "#A0522D"),
        box("BandA", [0, 1.4, -2.02], [4.1, 0.5, 0.05], "#6B3A1E"),
        box("BandB", [-2.02, 1.4, 0], [0.05, 0.5, 4.1], "#6B3A1E"),
        box("Lid", [0, 2.95, 0], [4.2, 0.3, 4.2], "#FF9F1C"),
        cyl("LogA", [-0.8, 3.4, 0], [0.8, 3.6, 0.8], "#8B5A2B", 8, rotation=[90, 0, 0]),
        cyl("LogB", [0.8, 3.4, 0], [0.8, 3.6, 0.8], "#8B5A2B", 8, rotation=[90, 0, 0]),
        cyl("Ring", [0, 0.2, 0], [6.0, 0.4, 6.0], "#E4572E", 16)])
    return obj("FlyWoodBox", components=[{"type": "SceneClickProxy"}, collider([0, 2, 0], [7, 5, 7]),
                                         {"type": "FlyWoodBoxView"}],
               children=[crate, tip("gift", 9.5)])


def ad_wood_item():
    """A log riding down the pipe."""
    return obj("AdWoodItem", children=[
        cyl("Log", [0, 0, 0], [0.9, 2.6, 0.9], "#8B5A2B", 8, rotation=[0, 0, 90]),
        cyl("EndL", [-1.31, 0, 0], [0.8, 0.02, 0.8], "#E8C48A", 8, rotation=[0, 0, 90], lit=False),
        cyl("EndR", [1.31, 0, 0], [0.8, 0.02, 0.8], "#E8C48A", 8, rotation=[0, 0, 90], lit=False)])


FILES = {"SceneItemAd/AdCarSpeed": car_speed, "SceneItemAd/WoodNewLine_Type1": lambda: suction(1),
         "SceneItemAd/WoodNewLine_Type2": lambda: suction(2), "SceneItem/AdWoodItem": ad_wood_item,
         "SceneItemAd/FlyWoodBox": fly_wood_box}


def main(argv):
    check = "--check" in argv
    stale = []
    for name, build in FILES.items():
        path = OUT / f"{name}.json"
        content = json.dumps(build(), indent=1) + "\n"
        if check:
            if not path.exists() or path.read_text() != content:
                stale.append(str(path))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content)
    if stale:
        print("out of date (run tools/gen_ad_items.py):\n  " + "\n  ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
