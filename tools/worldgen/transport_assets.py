"""Writes the transport and production content: vehicles, the stack yard, the workshops, the
product and their animation controllers. The world generator calls write_all(); it also runs
alone:

    python3 -m tools.worldgen.transport_assets
"""
import json
import os

from . import stackyard, transport_anims, vehicles, workshop

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def _write(path, data):
    path = os.path.normpath(path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")


def write_all():
    for module in (vehicles, stackyard, workshop):
        for rel, data in module.templates():
            _write(os.path.join(ASSETS, "Prefab", rel + ".json"), data)
    for name, data in transport_anims.animators().items():
        _write(os.path.join(ASSETS, "Animator", name + ".json"), data)


if __name__ == "__main__":
    write_all()
