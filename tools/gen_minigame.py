#!/usr/bin/env python3
"""Writes the tree-chopping run's models under assets/Prefab/MiniGame/: the big tree (a trunk
of 40 segments of 6 units, one per three chops, under a wide crown, on a stump with roots, and
the pile its log pieces land on) and the small tree that stands on the spot while no big tree
is on offer.

    python3 tools/gen_minigame.py            # writes the files
    python3 tools/gen_minigame.py --check    # fails when a committed file differs
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT))
from tools.worldgen.prims import collider, cone, cyl, obj, sphere  # noqa: E402

OUT = ROOT / "assets" / "Prefab" / "MiniGame"
SEGMENTS = 40
STEP = 6.0
BASE = 0.23
BARK = ("#8A5A36", "#7A4E2E")
RING = "#5E3B22"
LEAVES = ("#3F9A3A", "#4FB04A", "#5CC455", "#358532")
PILE = 6


def segment(i):
    """One trunk segment: a round of bark with the ring of the next cut at its top."""
    return obj(f"Segment_{i}", [0, STEP * i + BASE, 0], children=[
        cyl("Bark", [0, STEP / 2, 0], [4.6, STEP, 4.6], BARK[i % 2], 12),
        cyl("Ring", [0, STEP - 0.15, 0], [4.9, 0.3, 4.9], RING, 12),
    ])


def crown(top):
    blobs = [([0, 8, 0], 22), ([-8, 3, 4], 15), ([8, 4, -3], 16), ([3, 14, 5], 14), ([-4, 13, -6], 13),
             ([0, -2, -8], 14), ([6, -1, 8], 12)]
    return obj("Crown", [0, top, 0], children=[
        sphere(f"Leaves_{n}", p, [s, s * 0.85, s], LEAVES[n % len(LEAVES)], 10)
        for n, (p, s) in enumerate(blobs)])


def pile_log(k):
    # The pieces land side by side in front of the stump, a second row on top from the fourth.
    row, col = divmod(k, 3)
    return cyl(f"Log_{k}", [-6.5 + col * 5.2 - row * 2.6, 1.1 + row * 2.0, 7.5], [2.2, 5.0, 2.2], BARK[k % 2],
               10, rotation=[90, 0, 0])


def big_tree():
    top = STEP * SEGMENTS + BASE
    roots = [cone(f"Root_{n}", [x, 0.6, z], [2.4, 2.4, 2.4], BARK[1], 8, rotation=[rx, 0, rz])
             for n, (x, z, rx, rz) in enumerate([(2.6, 0, 0, -60), (-2.6, 0, 0, 60), (0, 2.6, 60, 0),
                                                   (0, -2.6, -60, 0)])]
    # The lower trunk takes the tap that offers the run.
    return obj("BigTree", components=[{"type": "SceneClickProxy"}, collider([0, 15, 0], [12, 30, 12])], children=[
        cyl("Shadow", [0, 0.05, 0], [14, 0.1, 14], "#4A7A38", 16),
        cyl("Stump", [0, 0.3, 0], [6.0, 0.6, 6.0], BARK[1], 14),
        *roots,
        obj("Trunk", children=[segment(i) for i in range(SEGMENTS)] + [crown(top)]),
        obj("Pile", children=[pile_log(k) for k in range(PILE)]),
    ])


def small_tree():
    return obj("SmallTree", children=[
        cyl("Trunk", [0, 2.5, 0], [1.4, 5.0, 1.4], BARK[0], 8),
        cone("Lower", [0, 7.0, 0], [8.0, 6.0, 8.0], LEAVES[0], 10),
        cone("Upper", [0, 10.5, 0], [6.0, 5.0, 6.0], LEAVES[2], 10),
    ])


FILES = {"BigTree": big_tree, "SmallTree": small_tree}


def main(argv):
    check = "--check" in argv
    stale = []
    for name, build in FILES.items():
        path = OUT / f"{name}.json"
        content = json.dumps(build(), separators=(",", ":")) + "\n"
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                stale.append(str(path))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")
    if stale:
        print("out of date (run tools/gen_minigame.py):\n  " + "\n  ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
