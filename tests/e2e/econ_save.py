#!/usr/bin/env python3
"""Writes a mid-game save for the economy windows' tests: world 2 past the tutorial, its first
stations built, gold and diamonds to spend, two managers hired, some research levelled, and
the player away for AWAY seconds (0: no absence), so the offline earnings greet the start.

usage: econ_save.py FOLDER [AWAY] [DIAMONDS]
"""
import json
import sys
import time
from pathlib import Path

WORLD = 2


def write_save(folder, away=0, diamonds=300):
    ints = {"SaveCurrentScene": WORLD, "TutorialProgressName": 16, "ShowRate": 1,
            f"SaveWoodCarCount_{WORLD}": 2, f"SaveWoodCarLoad_{WORLD}": 2,
            # Two managers hired: the next hire costs 40 diamonds.
            "CEOLv_1": 2, "CEOLv_4": 1, "HireCEOCount": 2,
            # Research of this world and of the account.
            f"1_{WORLD}_UpgradeLv": 3, f"2_{WORLD}_UpgradeLv": 1, f"9_{WORLD}_UpgradeLv": 20,
            "10_0_UpgradeLv": 2,
            # The first mission slot holds a finished play-time mission worth 3 diamonds.
            "MissionDataID_0": 0, "MissionReward_0": 3, "MissionType_0": 100}
    strings = {"Gold": "2500000000000", "Diamond": str(diamonds), f"SaveBattleMoney_{WORLD}": "0",
               "MissionCur_0": "6", "MissionTarget_0": "5"}
    for w in range(1, WORLD + 1):
        levels = {fid: 25 for fid in range(1, 11)} if w < WORLD else {1: 12, 2: 8, 3: 5, 4: 2}
        for fid, level in levels.items():
            ints[f"{w}_{fid}_SaveFloorLevel"] = level
            strings[f"{w}_{fid}_SaveFloorState"] = "Unlock"
    if away > 0:
        strings["OfflineDate"] = str(int(time.time()) - away)
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "prefs.json").write_text(json.dumps(
        {"format": "timberflow-prefs", "version": 1, "ints": ints, "floats": {}, "strings": strings}))


if __name__ == "__main__":
    args = sys.argv[1:]
    write_save(Path(args[0]), *(int(a) for a in args[1:]))
