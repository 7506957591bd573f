#!/usr/bin/env python3
"""A save prepared by hand boots headless and its state dump shows the formulas' numbers.

usage: economy_prepared_save.py TIMBERFLOW_BINARY

Writes a save in world 3 (stations at various levels and stages, research and managers
levelled), runs the game headless with --dump-state, and checks every station's prices,
profit and period and both vehicle prices against values computed here from the shipped
tables, independently of the game code.
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests/unit/game/economy"))
import expected_prices as ep  # noqa: E402

f32 = ep.f32


def table(name):
    lines = (ROOT / "assets/refdata" / f"{name}.txt").read_text(encoding="utf-8").splitlines()
    header = lines[1].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[2:] if line.strip()]


WORLD = 3
STATIONS = {1: (25, 1), 2: (17, 1), 3: (9, 0), 4: (1, 0), 5: (12, 3)}  # FloorID: (level, stage)
COMMON_RESEARCH = {1: 4, 4: 6, 7: 2}  # Index: level in world 3
EPIC_RESEARCH = {10: 3, 13: 2, 16: 1}
OTHER_WORLD_RESEARCH = {1: 9}  # world 2: must not count in world 3
MANAGERS = {1: 3, 2: 2, 3: 5}
VEHICLES = (3, 6)

CHILD_BY_ID = ["Axe", "Navyblue", "Furniture", "Chainsaws", "Yellow", "Instrument", "Gear",
               "Orange", "Ornament", "Equipment"]


def write_save(folder):
    ints = {"SaveCurrentScene": WORLD, "TutorialProgressName": 16,
            f"SaveWoodCarCount_{WORLD}": VEHICLES[0], f"SaveWoodCarLoad_{WORLD}": VEHICLES[1]}
    strings = {"Gold": "123456789", "Diamond": "42"}
    for fid, (level, stage) in STATIONS.items():
        ints[f"{WORLD}_{fid}_SaveFloorLevel"] = level
        ints[f"{WORLD}_{fid}_SaveFloorStage"] = stage
        strings[f"{WORLD}_{fid}_SaveFloorState"] = "Unlock"
    for index, level in COMMON_RESEARCH.items():
        ints[f"{index}_{WORLD}_UpgradeLv"] = level
    for index, level in EPIC_RESEARCH.items():
        ints[f"{index}_0_UpgradeLv"] = level
    for index, level in OTHER_WORLD_RESEARCH.items():
        ints[f"{index}_2_UpgradeLv"] = level
    for index, level in MANAGERS.items():
        ints[f"CEOLv_{index}"] = level
    ints["HireCEOCount"] = len(MANAGERS)
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "prefs.json").write_text(json.dumps(
        {"format": "timberflow-prefs", "version": 1, "ints": ints, "floats": {}, "strings": strings}))


def manager_sum(kind):
    skills = {int(r["Index"]): r for r in table("ceoskill")}
    total = f32(0)
    for row in table("ceo"):
        level = MANAGERS.get(int(row["Index"]), 0)
        for sid in row["Skills"].split(","):
            skill = skills.get(int(sid))
            if skill and skill["CEOSkillType"] == kind:
                total = f32(total + f32(f32(skill["Add"]) * f32(level)))
    return total


def research_sum(kind):
    rows = table("upgrade")
    total = f32(0)
    for wanted in ("Common", "Epic"):
        for row in rows:
            if row["UpgradeType"] != wanted or row["ProfitType"] != kind:
                continue
            levels = COMMON_RESEARCH if wanted == "Common" else EPIC_RESEARCH
            level = levels.get(int(row["Index"]), 0)
            total = f32(total + f32(f32(row["Profit"]) * f32(level)))
    return total


def expected_stations():
    floors = {int(r["Index"]): r for r in table("floor")}
    speeds = {int(r["Lv"]): r for r in table("floorlevelspeed")}
    research_for = {"Lumberyards": "PremiumWood", "Gantrycrane": "EnhancedRoboticArm"}
    result = {}
    for row in floors.values():
        if int(row["Factory"]) != WORLD:
            continue
        fid = int(row["FloorID"])
        level, stage = STATIONS.get(fid, (0, 0))
        previous = floors.get(int(row["Factory"]) * 10 + fid - 11)
        unlock = ep.unlock(WORLD, fid, float(previous["GrindRate"])) if previous else 0.0
        price_skill = "UpgradePrice1" if fid <= 5 else "UpgradePrice2"
        upgrade = ep.upgrade(stage, WORLD, fid, float(row["GrindRate"]), level,
                             manager_sum(price_skill), research_sum("QualityBuildingMaterials"))
        research = research_sum(research_for.get(row["FloorType"], "EfficientManufacturing"))
        money = ep.get_money(stage, WORLD, fid, level, manager_sum("Profits"), research, 0.0)
        period = ep.period(level, float(speeds[level]["Speed"]) if level else 1.0,
                           row["FloorType"] == "Gantrycrane")
        result[fid] = {"unlockMoney": unlock, "upgradeMoney": upgrade, "getMoney": money,
                       "actionSpeed": float(period), "moneyPerSecond": ep.per_second(money, period),
                       "level": level, "stage": stage, "childType": row["FloorChildType"]}
    return result


def main():
    binary = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        save = Path(tmp) / "save"
        write_save(save)
        dump_path = Path(tmp) / "dump.json"
        run = subprocess.run([binary, "--headless", "--frames", "30", "--fixed-dt", "0.016",
                              "--save-dir", str(save), "--dump-state", str(dump_path)],
                             capture_output=True, text=True, timeout=120)
        if run.returncode != 0 or not dump_path.exists():
            print(run.stdout, run.stderr)
            print("FAIL: the run did not end with a state dump")
            return 1
        dump = json.loads(dump_path.read_text())

    if dump["currentWorld"] != WORLD:
        failures.append(f"current world {dump['currentWorld']}")
    stations = {s["FloorID"]: s for s in dump["stations"] if s["world"] == WORLD}
    total = 0.0
    for fid, want in expected_stations().items():
        got = stations.get(fid)
        if got is None:
            failures.append(f"station {fid} missing from the dump")
            continue
        for key, value in want.items():
            if got[key] != value:
                failures.append(f"station {fid} {key}: dump {got[key]!r}, formula {value!r}")
        if want["level"] > 0:
            total += want["moneyPerSecond"]
    world = next(w for w in dump["worlds"] if w["id"] == WORLD)
    for key, value in (("vehicleCountPrice", ep.car_count(WORLD, VEHICLES[0])),
                       ("vehicleLoadPrice", ep.car_load(WORLD, VEHICLES[1]))):
        if world[key] != value:
            failures.append(f"{key}: dump {world[key]!r}, formula {value!r}")
    # Only world 3 has stations built, so all stations' income is world 3's.
    if abs(dump["allBattleProfit"] - total) > 1e-9 * total:
        failures.append(f"allBattleProfit {dump['allBattleProfit']!r}, formula {total!r}")
    levels = {(r["index"], r["world"]): r["level"] for r in dump["research"]}
    for index, level in COMMON_RESEARCH.items():
        if levels.get((index, WORLD)) != level:
            failures.append(f"research {index} level {levels.get((index, WORLD))}")
    managers = {m["index"]: m for m in dump["managers"]}
    for index, level in MANAGERS.items():
        if managers[index]["level"] != level:
            failures.append(f"manager {index} level {managers[index]['level']}")
    if dump["hireCount"] != len(MANAGERS) or dump["gold"] != 123456789 or dump["diamonds"] != 42:
        failures.append("hire count, gold or diamonds changed")
    for line in failures:
        print("FAIL:", line)
    if not failures:
        print("ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
