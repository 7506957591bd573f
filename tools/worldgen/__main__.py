"""Writes every loop world, station spot, station object and shared station part as JSON.

    python3 -m tools.worldgen        (from the repository root)
"""
import json
import os

from . import effects
from . import fallbacks
from . import floor_common as F
from .palettes import PALETTES
from .world import WORLD_TYPES, build_world

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Prefab")


def write(rel, data):
    path = os.path.normpath(os.path.join(ROOT, rel + ".json"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def main():
    for rel, data in F.shared_parts().items():
        write(rel, data)
    for kind in F.KIND_FOLDER:
        write(f"Floor/PR_build_{kind}", F.pr_build(kind))
    # Stand-ins for templates other parts own, until their generators write them.
    for rel, data in fallbacks.templates():
        write(rel, data)
    transport = F.optional_module("transport_assets")
    if transport is not None:
        transport.write_all()
    effects.write_all()
    river = F.optional_module("river_assets")
    if river is not None:
        river.write_all()
    for n in (1, 2, 3):
        scene, stage = build_world(n)
        write(f"World/World_{n}", scene)
        write(f"Floor/FloorPoint_{n}", F.floor_point(n, stage))
        if F.optional_module("workshop") is None:
            write(f"Building/Building_{n}", fallbacks.workshop(n, stage.box_point_local))
        for child in F.CHILD_TYPES:
            kind = F.KIND_OF[child]
            write(f"Floor/{F.KIND_FOLDER[kind]}/{child}_{n}",
                  F.station_object(kind, child, n, stage, PALETTES[n]))
        print(f"World_{n} ({WORLD_TYPES[n]}): road {stage.road_length:.1f}, piles at "
              + ", ".join(f"{c['distance']:.0f}" for c in stage.cranes.values()))


if __name__ == "__main__":
    main()
