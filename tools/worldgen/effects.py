"""The floating money label over a station that just earned ("ScemeFx/coinCount").

The coin manager puts the label where the money was made, turns it to the camera, writes
"+amount" into its text and restarts its animator; the animation lifts the label, pops it in and
shrinks it away, and its last frame raises the event that parks the label for reuse.
"""
import json
import os

from .floor_common import image, rect, text, ui
from .prims import obj

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
CANVAS_SCALE = 0.036  # canvas units to world units: a little smaller than the stations' own signs
RISE = 7.0            # world units the label climbs
LENGTH = 1.2          # seconds on screen


def coin_count():
    label = ui("Label", (520, 120), (0, 0), children=[
        # A soft dark pill keeps the gold text readable over grass, water and snow alike.
        ui("Pill", (500, 112), (0, 0), [image("white_round", "#3B2A1A99", sliced=True)]),
        ui("Coin", (96, 96), (-190, 0), [image("coin_02")]),
        ui("Text", (400, 104), (50, 0),
           [dict(text("+0", 68, "#FFE14D", 3), bestFit=True, minSize=30)]),
    ])
    # The root's forward axis points at the camera; a canvas is read from its back side, so
    # the canvas turns half a turn to face the player.
    canvas = obj("Canvas", [0, 0, 0], [0, 180, 0], [CANVAS_SCALE] * 3,
                 components=[rect((520, 120)), {"type": "Canvas", "renderMode": 1}],
                 children=[label])
    return obj("coinCount", components=[
        {"type": "FlyShowCoinProxyEvent"},
        {"type": "Animator", "controller": "Animator/CoinCount"}], children=[canvas])


def controller():
    up = [[0.0, 0, 0, 0], [0.25, 0, RISE * 0.55, 0], [1.0, 0, RISE, 0]]
    pop = [[0.0, 0.4, 0.4, 0.4], [0.12, 1.15, 1.15, 1.15], [0.22, 1.0, 1.0, 1.0],
           [0.8, 1.0, 1.0, 1.0], [1.0, 0.2, 0.2, 0.2]]
    return {
        "parameters": [],
        "layers": [{
            "name": "Base", "defaultState": "Show",
            "states": [{
                "name": "Show", "length": LENGTH, "loop": False,
                "events": [{"time": 1.0, "name": "OnAnimatorEvent"}],
                "tracks": [{"path": "Canvas", "property": "position", "keys": up},
                           {"path": "Canvas", "property": "scale",
                            "keys": [[t, x * CANVAS_SCALE, y * CANVAS_SCALE, z * CANVAS_SCALE]
                                     for t, x, y, z in pop]}],
            }],
            "transitions": [],
        }],
    }


def _write(rel, data):
    path = os.path.normpath(os.path.join(ROOT, rel + ".json"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def write_all():
    _write("Prefab/ScemeFx/coinCount", coin_count())
    _write("Animator/CoinCount", controller())
