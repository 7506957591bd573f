"""Writes the river's own content: the floating log, the mining machine, the lumberjacks, their
and the trees' animation controllers, each loop world's lane colliders and lane-opening scenery,
and the soil templates. Station objects (yards, cranes) come through floor_common.

    python3 -m tools.worldgen.river_assets
"""
import json
import os

from . import layout as L
from . import lumberyard, river_items, unlock_anims
from .palettes import PALETTES
from .world import WORLD_TYPES

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def _write(path, data):
    path = os.path.normpath(path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def write_prefab(rel, data):
    _write(os.path.join(ASSETS, "Prefab", rel + ".json"), data)


def write_all():
    stages = {n: L.Layout(WORLD_TYPES[n]) for n in (1, 2, 3)}
    river_items.write_assets(write_prefab, stages)
    lumberyard.write_assets(write_prefab, stages)
    unlock_anims.write_assets(write_prefab, stages, PALETTES)
    for name, data in lumberyard.controllers().items():
        _write(os.path.join(ASSETS, name + ".json"), data)


if __name__ == "__main__":
    write_all()
