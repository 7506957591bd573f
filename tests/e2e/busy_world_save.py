#!/usr/bin/env python3
"""Writes a save of a busy world: past the tutorial, in WORLD with all ten stations built at
level 25, five vehicles of load 10, and gold for everything (the world as a long-time player
sees it, with every station, belt and vehicle running).

usage: busy_world_save.py FOLDER [WORLD]
"""
import json
import sys
from pathlib import Path


def write_save(folder, world=1):
    # "ShowRate" 1: the rating prompt has been asked already and stays out of the way.
    ints = {"SaveCurrentScene": world, "TutorialProgressName": 16, "ShowRate": 1,
            f"SaveWoodCarCount_{world}": 5, f"SaveWoodCarLoad_{world}": 10}
    strings = {"Gold": "1000000000000", "Diamond": "100"}
    for w in range(1, world + 1):
        for fid in range(1, 11):
            ints[f"{w}_{fid}_SaveFloorLevel"] = 25
            strings[f"{w}_{fid}_SaveFloorState"] = "Unlock"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "prefs.json").write_text(json.dumps(
        {"format": "timberflow-prefs", "version": 1, "ints": ints, "floats": {}, "strings": strings}))


if __name__ == "__main__":
    write_save(Path(sys.argv[1]), *(int(a) for a in sys.argv[2:3]))
