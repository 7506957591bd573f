#!/usr/bin/env python3
"""Writes a save for the main-screen tests: past the tutorial, in WORLD, with the first
stations built, gold and diamonds, money waiting to be collected and a vehicle; MANAGERS of
the ten managers hired (none by default).

usage: hud_save.py FOLDER [WORLD] [GOLD] [WAITING] [MANAGERS]
"""
import json
import sys
from pathlib import Path


def write_save(folder, world=1, gold=5000, waiting=1234, managers=0):
    # "ShowRate" 1: the rating prompt has been asked already and stays out of the way.
    ints = {"SaveCurrentScene": world, "TutorialProgressName": 16, "ShowRate": 1,
            f"SaveWoodCarCount_{world}": 1, f"SaveWoodCarLoad_{world}": 1}
    strings = {"Gold": str(gold), "Diamond": "25", f"SaveBattleMoney_{world}": str(waiting)}
    # Worlds before this one are complete, so the previous-world arrow has somewhere to go.
    for w in range(1, world + 1):
        levels = {1: 25, 2: 25, 3: 25, 4: 25, 5: 25, 6: 25, 7: 25, 8: 25, 9: 25, 10: 25} \
            if w < world else {1: 6, 2: 3, 3: 2}
        for fid, level in levels.items():
            ints[f"{w}_{fid}_SaveFloorLevel"] = level
            strings[f"{w}_{fid}_SaveFloorState"] = "Unlock"
    if managers:
        ints["HireCount"] = managers
        ints.update({f"CEOLv_{index}": 1 for index in range(1, managers + 1)})
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "prefs.json").write_text(json.dumps(
        {"format": "timberflow-prefs", "version": 1, "ints": ints, "floats": {}, "strings": strings}))


if __name__ == "__main__":
    args = sys.argv[1:]
    write_save(Path(args[0]), *(int(a) for a in args[1:]))
