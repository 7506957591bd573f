#!/usr/bin/env python3
"""Checks the game's design tables (assets/refdata/*.txt except the language table).

Usage: check_refdata.py REFDATA_DIR

Reads every table the way the game does (line 1 free text, line 2 the tab-separated header,
data from line 3; empty lines skipped; the first cell is the key) and checks what the game
silently gets wrong on bad data: column names and order, cells that do not parse (the game reads
them as 0 or the enum's first value without a word), unknown enum names, duplicate keys, row
counts, the key rules that other code computes (scene key = 100 + world, floor key from world and
station), the fixed station order, cross references between tables, limits that keep prices
positive, that every sprite name a cell uses is listed in docs/content-format-tables.md for the
atlas, and that the results stated in docs/balance.md are what tools/balance_model.py gives.
Prints one line per problem and exits 1 if there is any.
"""
import pathlib
import re
import sys

FIELD_LINE = 2
CONTENT_LINE = 3
WORLDS = 29

ENUMS = {
    "AchievementType": ["Product"],
    "BoostType": ["Boost_x2", "Boost_x4", "Boost_x5", "Boost_x10", "Boost_x20", "Boost_x50",
                  "Boost_x100", "Boost_x500", "Boost_x1000"],
    "CEOSkillType": ["AwayTime", "AwayProfit", "UpgradePrice1", "UpgradePrice2", "Profits",
                     "FactorTime", "FloorTime"],
    "FloorType": ["Lumberyards", "Gantrycrane", "Fabricationmachine"],
    "FloorChildType": ["Axe", "Chainsaws", "Gear", "Navyblue", "Yellow", "Orange", "Equipment",
                       "Ornament", "Instrument", "Furniture"],
    "MissionType": ["Null", "UnlockFactory", "ReachFloor", "ReachFloorAny", "PlayTime", "Earn",
                    "Spend"],
    "MissionMethod": ["Global", "Single"],
    "RewardType": ["Coin", "Diamond", "Item"],
    "UnLockType": ["None", "Gold", "Task", "AD", "Diamond"],
    "ItemType": ["TimeWarp", "Boost"],
    "TipGiftType": ["None", "Cash", "GoldProduct", "Tree"],
    "TipGuideType": ["Upgrade", "Research", "Achievement", "Mission", "Farm", "Shop", "GoldItem",
                     "Spin"],
    "TipGuildShowType": ["Sigle", "Random"],
    "UpgradeType": ["Common", "Epic"],
    "ProfitType": ["PremiumWood", "EnhancedRoboticArm", "EfficientManufacturing",
                   "QualityBuildingMaterials", "AutoCollectTime", "BoostTime", "ResearchCost",
                   "RareTreasure", "FreeCash"],
    "WorldType": ["Truck", "Train"],
}

# file -> list of (column, type); type is "int", "float", "string", "intlist" or an enum name.
SCHEMAS = {
    "achievement": [("Index", "int"), ("WorldID", "int"), ("AchievementType", "AchievementType"),
                    ("Desc", "string"), ("ProductID", "int"), ("Condition", "int"),
                    ("Profit", "float"), ("Difficulty", "float")],
    "boost": [("Index", "int"), ("BoostType", "BoostType"), ("Multiple", "float"),
              ("Time", "int"), ("IconStr", "string")],
    "ceo": [("Index", "int"), ("Name", "string"), ("Skills", "string"),
            ("Probability", "int"), ("Cost", "int"), ("Icon", "string"), ("Desc", "string"),
            ("BuildingID", "int"), ("BuildingName", "string")],
    "ceoskill": [("Index", "int"), ("CEOSkillType", "CEOSkillType"), ("Desc", "string"),
                 ("Add", "float")],
    "floor": [("Index", "int"), ("FloorID", "int"), ("Factory", "int"),
              ("FloorChildId", "int"), ("GrindRate", "float"), ("UnlockTime", "float"),
              ("FloorType", "FloorType"), ("FloorChildType", "FloorChildType")],
    "floorbuild": [("Index", "int"), ("Type1", "intlist"), ("Type2", "intlist"),
                   ("Type3", "intlist"), ("Type4", "intlist")],
    "floorlevelspeed": [("Lv", "int"), ("Speed", "float")],
    "mission": [("MissionId", "int"), ("MissionType", "MissionType"),
                ("MissionMethod", "MissionMethod"), ("FactorId", "int"), ("Condition", "int"),
                ("Desc", "string"), ("RewardType", "RewardType"), ("RewardValue", "int")],
    "scene": [("Index", "int"), ("WorldID", "int"), ("SceneName", "string"),
              ("WoodIdleCount", "int"), ("WordType", "WorldType"), ("TreeType", "int")],
    "shop": [("ItemId", "int"), ("UnLockType", "UnLockType"), ("ItemType", "ItemType"),
             ("Param", "int"), ("Value", "int"), ("Desc", "string")],
    "spin": [("Index", "int"), ("RewardType", "RewardType"), ("Value", "int"),
             ("Probability", "int")],
    "tipgift": [("Index", "int"), ("TipGiftType", "TipGiftType"), ("Desc", "string")],
    "tipguide": [("Index", "int"), ("TipGuideType", "TipGuideType"), ("IconStr", "string"),
                 ("Desc", "string"), ("TipGuildShowType", "TipGuildShowType"), ("Time", "float")],
    "units": [("UnitsID", "int"), ("Part", "string")],
    "upgrade": [("Index", "int"), ("WorldID", "int"), ("UpgradeType", "UpgradeType"),
                ("Name", "string"), ("Icon", "string"), ("Desc", "string"), ("BaseCost", "int"),
                ("Profit", "float"), ("ProfitType", "ProfitType"), ("Max", "int"),
                ("GrindRate", "float")],
}

# Cells that name a sprite of the "UI" atlas: file -> column.
SPRITE_COLUMNS = {"boost": "IconStr", "ceo": "Icon", "tipguide": "IconStr", "upgrade": "Icon"}

# FloorID -> (FloorChildType, FloorType): the fixed station order of every world.
STATION_ORDER = {
    1: ("Axe", "Lumberyards"), 2: ("Navyblue", "Gantrycrane"),
    3: ("Furniture", "Fabricationmachine"), 4: ("Chainsaws", "Lumberyards"),
    5: ("Yellow", "Gantrycrane"), 6: ("Instrument", "Fabricationmachine"),
    7: ("Gear", "Lumberyards"), 8: ("Orange", "Gantrycrane"),
    9: ("Ornament", "Fabricationmachine"), 10: ("Equipment", "Fabricationmachine"),
}

INT_RE = re.compile(r"^[+-]?\d+$")
FLOAT_RE = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")
INT32 = (-(2**31), 2**31 - 1)
# The largest double is about 1.8e308 = 1000^102.75: the formatter shows suffix 102, which it
# finds only in a table of more than 102 rows.
MIN_UNITS = 103


class Table:
    def __init__(self, name, columns, rows):
        self.name, self.columns, self.rows = name, columns, rows

    def values(self, column):
        """The column's converted cells; cells that did not convert (already reported) are left
        out."""
        return [row[column] for row in self.rows if row[column] is not None]


def parse_int(text):
    if not INT_RE.match(text):
        return None
    value = int(text)
    return value if INT32[0] <= value <= INT32[1] else None


def parse_float(text):
    return float(text) if FLOAT_RE.match(text) else None


def convert(text, kind):
    """Returns (value, problem) for one trimmed cell."""
    if kind == "string":
        return text, None
    if kind == "int":
        value = parse_int(text)
        return value, None if value is not None else "is not a 32-bit integer"
    if kind == "float":
        value = parse_float(text)
        return value, None if value is not None else "is not a number with a '.' separator"
    if kind == "intlist":
        pieces = [parse_int(piece.strip()) for piece in text.split(";")]
        if any(piece is None for piece in pieces):
            return None, "is not a ';' list of integers (the game drops the whole row)"
        return pieces, None
    names = ENUMS[kind]
    if text not in names:
        return None, f"is not a {kind} name ({', '.join(names)})"
    return text, None


def read_table(path, schema, errors):
    """Parses like the game and converts every cell; records every problem in errors."""
    name = path.stem
    lines = [piece for piece in path.read_text(encoding="utf-8").split("\n") if piece != ""]
    columns, rows, seen = None, [], {}
    for number, line in enumerate(lines, 1):
        where = f"{path.name}:{number}"
        if "\r" in line:
            errors.append(f"{where}: carriage return (write LF line ends)")
        if line.strip() == "":
            continue
        if number == FIELD_LINE:
            columns = [piece.strip() for piece in line.split("\t")]
            expected = [column for column, _ in schema]
            if columns != expected:
                errors.append(f"{where}: header {columns} should be {expected}")
            continue
        if number < CONTENT_LINE:
            continue
        if columns is None:
            errors.append(f"{where}: data before the header line")
            return None
        pieces = line.split("\t")
        if len(pieces) != len(columns):
            errors.append(f"{where}: {len(pieces)} cells for {len(columns)} columns")
            if len(pieces) < 2:
                continue
        key = pieces[0]
        if key != key.strip():
            errors.append(f"{where}: key {key!r} has white space (the key is not trimmed)")
        row = {}
        for i, (column, kind) in enumerate(schema):
            text = pieces[i].strip() if i < len(pieces) else ""
            if text == "" and kind != "string":
                errors.append(f"{where}: {column} is empty")
                row[column] = None
                continue
            value, problem = convert(text, kind)
            if problem:
                errors.append(f"{where}: {column} {text!r} {problem}")
            row[column] = value
        row["_line"] = number
        converted = row[schema[0][0]]
        if converted in seen:
            errors.append(f"{where}: key {key!r} repeats line {seen[converted]}")
            continue
        seen[converted] = number
        rows.append(row)
    if columns is None:
        errors.append(f"{path.name}: no header on line {FIELD_LINE}")
        return None
    return Table(name, columns, rows)


def expect(errors, condition, message):
    if not condition:
        errors.append(message)


def check_scene(t, errors):
    expect(errors, len(t.rows) == WORLDS, f"scene: {len(t.rows)} rows, expected {WORLDS}")
    expect(errors, sorted(t.values("WorldID")) == list(range(1, WORLDS + 1)),
           "scene: WorldID must be 1..29, each once")
    type_of_layout = {}
    for row in t.rows:
        where = f"scene.txt:{row['_line']}"
        world = row["WorldID"]
        if world is None:
            continue
        layout = (world - 1) % 3 + 1
        expect(errors, row["Index"] == 100 + world, f"{where}: Index must be 100 + WorldID")
        expect(errors, row["SceneName"] == f"World_{layout}",
               f"{where}: SceneName must be World_{layout} (layout of world {world})")
        expect(errors, (row["WoodIdleCount"] or 0) > 0, f"{where}: WoodIdleCount must be > 0")
        expect(errors, (row["TreeType"] or 0) > 0, f"{where}: TreeType must be > 0")
        known = type_of_layout.setdefault(layout, row["WordType"])
        expect(errors, known == row["WordType"],
               f"{where}: layout {layout} mixes world types (camera bounds and routes differ)")


def check_floor(t, build, errors):
    expect(errors, len(t.rows) == WORLDS * 10, f"floor: {len(t.rows)} rows, expected 290")
    seen = set()
    lanes = {}
    for row in t.rows:
        where = f"floor.txt:{row['_line']}"
        world, floor_id = row["Factory"], row["FloorID"]
        if world is None or floor_id is None:
            continue
        seen.add((world, floor_id))
        expect(errors, 1 <= world <= WORLDS, f"{where}: Factory {world} is not a world")
        expect(errors, row["Index"] == (world - 1) * 10 + floor_id,
               f"{where}: Index must be (Factory - 1) * 10 + FloorID")
        if floor_id not in STATION_ORDER:
            errors.append(f"{where}: FloorID {floor_id} outside 1..10")
            continue
        child, kind = STATION_ORDER[floor_id]
        expect(errors, (row["FloorChildType"], row["FloorType"]) == (child, kind),
               f"{where}: FloorID {floor_id} is {child} / {kind}")
        expect(errors, (row["GrindRate"] or 0) > 0, f"{where}: GrindRate must be > 0")
        lanes.setdefault((world, kind), []).append(row["FloorChildId"])
        if build is not None:
            seconds = build_seconds(build, world, floor_id)
            expect(errors, seconds is not None and row["UnlockTime"] == seconds,
                   f"{where}: UnlockTime must equal the construction time {seconds}")
    for world in range(1, WORLDS + 1):
        for floor_id in range(1, 11):
            expect(errors, (world, floor_id) in seen, f"floor: world {world} lacks FloorID "
                   f"{floor_id}")
    # Lumberyards and cranes name their river lane (1..3, lane n = n-th yard); the machines
    # their belt position, the first one being 1 (it shows no "previous line" tip).
    for (world, kind), ids in lanes.items():
        wanted = [1, 2, 3, 4] if kind == "Fabricationmachine" else [1, 2, 3]
        expect(errors, ids == wanted, f"floor: world {world} {kind} FloorChildId {ids}, "
               f"expected {wanted}")


def build_seconds(build, world, floor_id):
    row = next((r for r in build.rows if r["Index"] == floor_id - 1), None)
    if row is None or row["Type2"] is None or len(row["Type2"]) < 4:
        return None
    return float(row["Type2"][0] if world == 1 else row["Type2"][1])


def check_floorbuild(t, errors):
    expect(errors, sorted(t.values("Index")) == list(range(10)), "floorbuild: keys 0..9")
    for row in t.rows:
        where = f"floorbuild.txt:{row['_line']}"
        for column in ("Type1", "Type2", "Type3", "Type4"):
            cells = row[column]
            if cells is None:
                continue
            expect(errors, len(cells) == 4 and min(cells) >= 0,
                   f"{where}: {column} needs four values >= 0")
        schedule = row["Type2"]
        if schedule and row["Index"] is not None and row["Index"] <= 2:
            # The tutorial advances when the first three stations open: they must not build.
            expect(errors, schedule[0] == 0, f"{where}: world 1 station "
                   f"{row['Index'] + 1} must open without construction")


def check_levels(t, errors):
    expect(errors, t.values("Lv") == list(range(1, 26)), "floorlevelspeed: Lv must be 1..25")
    speeds = t.values("Speed")
    expect(errors, all(s is not None and s > 0 for s in speeds), "floorlevelspeed: Speed > 0")
    expect(errors, all(a <= b for a, b in zip(speeds, speeds[1:]) if a and b),
           "floorlevelspeed: Speed must not fall with the level")


def check_units(t, errors):
    ids = t.values("UnitsID")
    expect(errors, ids == list(range(len(ids))), "units: UnitsID must be 0, 1, 2 ... in order")
    expect(errors, len(ids) >= MIN_UNITS,
           f"units: {len(ids)} rows; {MIN_UNITS} needed to name every amount up to 1.8e308")
    parts = t.values("Part")
    expect(errors, all(parts), "units: empty suffix")
    expect(errors, len(set(parts)) == len(parts), "units: suffixes repeat")


def check_boost(t, errors):
    kinds = t.values("BoostType")
    expect(errors, sorted(kinds) == sorted(ENUMS["BoostType"]),
           "boost: every BoostType exactly once")
    for row in t.rows:
        where = f"boost.txt:{row['_line']}"
        expect(errors, (row["Multiple"] or 0) > 1, f"{where}: Multiple must be > 1")
        expect(errors, (row["Time"] or 0) > 0, f"{where}: Time must be > 0")
        if row["BoostType"] and row["Multiple"]:
            expect(errors, row["BoostType"] == f"Boost_x{row['Multiple']:g}",
                   f"{where}: Multiple {row['Multiple']} does not match {row['BoostType']}")


def check_ceo(ceo, skill, errors):
    expect(errors, sorted(set(skill.values("CEOSkillType"))) == sorted(ENUMS["CEOSkillType"]),
           "ceoskill: every CEOSkillType needs a row")
    skill_ids = set(skill.values("Index"))
    used = set()
    for row in skill.rows:
        expect(errors, "{0}" in (row["Desc"] or ""),
               f"ceoskill.txt:{row['_line']}: Desc needs the value placeholder {{0}}")
    for row in ceo.rows:
        where = f"ceo.txt:{row['_line']}"
        ids = [piece.strip() for piece in (row["Skills"] or "").split(",")]
        for piece in ids:
            value = parse_int(piece)
            expect(errors, value in skill_ids, f"{where}: skill {piece!r} has no ceoskill row")
            used.add(value)
        expect(errors, (row["Probability"] or 0) > 0, f"{where}: Probability must be > 0")
        expect(errors, (row["Cost"] or 0) > 0, f"{where}: Cost must be > 0")
        expect(errors, row["Name"] and row["Desc"], f"{where}: Name and Desc are shown")
        # A non-zero building id prices the red-dot test differently from the hire button.
        expect(errors, row["BuildingID"] == 0, f"{where}: BuildingID must be 0")
    kinds = {row["Index"]: row["CEOSkillType"] for row in skill.rows}
    for index in sorted(used & skill_ids):
        expect(errors, kinds[index] not in UNREAD_SKILLS,
               f"ceo: skill {index} ({kinds[index]}) has no effect in the game; no manager may "
               "show it")
    working = {index for index in skill_ids if kinds[index] not in UNREAD_SKILLS}
    expect(errors, working <= used, f"ceoskill: skills {sorted(working - used)} unused")


def check_mission(t, errors):
    expect(errors, len(t.rows) > 0, "mission: no rows")
    for row in t.rows:
        where = f"mission.txt:{row['_line']}"
        # Fixed missions read a global counter; only station unlocks (with their world) ever
        # write one, so other kinds would sit in a slot for good.
        expect(errors, row["MissionType"] == "ReachFloor",
               f"{where}: only ReachFloor missions can progress")
        expect(errors, row["FactorId"] in range(1, WORLDS + 1),
               f"{where}: FactorId must be the world 1..29")
        expect(errors, row["Condition"] in range(1, 11), f"{where}: Condition is a FloorID")
        expect(errors, (row["RewardValue"] or 0) > 0, f"{where}: RewardValue must be > 0")
        expect(errors, row["Desc"] and "{0}" in row["Desc"],
               f"{where}: Desc needs the target placeholder {{0}}")


def check_achievement(t, errors):
    expect(errors, set(t.values("ProductID")) == {0, 1, 2},
           "achievement: every product type 0, 1, 2 needs rows")
    for row in t.rows:
        where = f"achievement.txt:{row['_line']}"
        expect(errors, (row["Condition"] or 0) > 0, f"{where}: Condition must be > 0")
        expect(errors, (row["Profit"] or 0) > 1, f"{where}: Profit is a factor above 1")
        expect(errors, (row["Difficulty"] or 0) > 0, f"{where}: Difficulty must be > 0")
        expect(errors, row["Desc"] and "{0}" in row["Desc"],
               f"{where}: Desc needs the condition placeholder {{0}}")


def check_upgrade(t, errors):
    for kind in ENUMS["UpgradeType"]:
        types = [r["ProfitType"] for r in t.rows if r["UpgradeType"] == kind]
        missing = sorted(set(ENUMS["ProfitType"]) - set(types))
        expect(errors, not missing, f"upgrade: no {kind} item for {missing}")
    for row in t.rows:
        where = f"upgrade.txt:{row['_line']}"
        expect(errors, (row["Max"] or 0) > 0, f"{where}: Max must be > 0")
        expect(errors, (row["BaseCost"] or 0) > 0, f"{where}: BaseCost must be > 0")
        expect(errors, (row["GrindRate"] or 0) > 0, f"{where}: GrindRate must be > 0")
        expect(errors, row["Profit"] not in (None, 0), f"{where}: Profit must not be 0")
        expect(errors, row["Desc"] and "{0}" in row["Desc"],
               f"{where}: Desc needs the effect placeholder {{0}}")


CEO_MAX_LEVEL = 5
# Manager skills that the game sums but never applies.
UNREAD_SKILLS = {"AwayProfit", "FactorTime", "FloorTime"}
# Upgrade prices are multiplied by 1 + managers + research; at zero or below an upgrade would
# pay the player. Keep the factor at or above this even with everything at its maximum.
MIN_PRICE_FACTOR = 0.2


def check_limits(ceo, skill, upgrade, errors):
    add = {row["Index"]: (row["CEOSkillType"], row["Add"] or 0.0) for row in skill.rows}
    by_type = {}
    for row in ceo.rows:
        for piece in (row["Skills"] or "").split(","):
            kind, value = add.get(parse_int(piece.strip()), (None, 0.0))
            by_type[kind] = by_type.get(kind, 0.0) + value * CEO_MAX_LEVEL
    research = {}
    for row in upgrade.rows:
        if row["Profit"] is not None and row["Max"] is not None:
            kind = row["ProfitType"]
            research[kind] = research.get(kind, 0.0) + row["Profit"] * row["Max"]
    materials = min(research.get("QualityBuildingMaterials", 0.0), 0.0)
    for kind in ("UpgradePrice1", "UpgradePrice2"):
        factor = 1 + min(by_type.get(kind, 0.0), 0.0) + materials
        expect(errors, factor >= MIN_PRICE_FACTOR,
               f"ceoskill/upgrade: with every manager and research at its top, the {kind} "
               f"price factor falls to {factor:.2f} (keep it >= {MIN_PRICE_FACTOR})")
    discount = research.get("ResearchCost", 0.0)
    expect(errors, discount <= 1 - MIN_PRICE_FACTOR,
           f"upgrade: ResearchCost at its top takes {discount:.2f} off research prices")
    for kind in ("Profits",):
        expect(errors, by_type.get(kind, 0.0) >= 0, "ceoskill: Profits must not go negative")


def check_shop(t, boost, errors):
    boost_ids = set(boost.values("Index"))
    for row in t.rows:
        where = f"shop.txt:{row['_line']}"
        expect(errors, row["UnLockType"] in ("None", "Gold", "Task", "Diamond"),
               f"{where}: UnLockType AD cannot be bought")
        expect(errors, (row["Param"] or 0) > 0, f"{where}: Param (price) must be > 0")
        if row["ItemType"] == "Boost":
            expect(errors, row["Value"] in boost_ids, f"{where}: Value names no boost")
        else:
            expect(errors, (row["Value"] or 0) > 0, f"{where}: Value (seconds) must be > 0")
        expect(errors, row["Desc"], f"{where}: Desc is the title")


def check_spin(t, errors):
    expect(errors, len(t.rows) == 8, f"spin: {len(t.rows)} segments, expected 8")
    for row in t.rows:
        where = f"spin.txt:{row['_line']}"
        expect(errors, row["RewardType"] in ("Coin", "Diamond"), f"{where}: prize pays nothing")
        expect(errors, (row["Probability"] or 0) > 0, f"{where}: Probability must be > 0")
        expect(errors, (row["Value"] or 0) > 0, f"{where}: Value must be > 0")


def check_tips(gift, guide, errors):
    kinds = gift.values("TipGiftType")
    for kind in ("Cash", "GoldProduct", "Tree"):
        expect(errors, kinds.count(kind) == 1, f"tipgift: exactly one {kind} row (the game "
               "uses the first)")
    expect(errors, "None" not in kinds, "tipgift: a None gift opens no window")
    for row in guide.rows:
        where = f"tipguide.txt:{row['_line']}"
        expect(errors, (row["Time"] or 0) > 0, f"{where}: Time must be > 0")
        expect(errors, row["TipGuideType"] not in ("Upgrade", "Farm"),
               f"{where}: {row['TipGuideType']} guides are never offered")
        expect(errors, row["Desc"], f"{where}: Desc is shown")


def check_sprites(tables, doc, errors):
    if not doc.exists():
        errors.append(f"{doc}: missing (the atlas reads the sprite list there)")
        return
    listed = set(re.findall(r"`([^`]+)`", doc.read_text(encoding="utf-8")))
    for name, column in SPRITE_COLUMNS.items():
        for row in tables[name].rows:
            sprite = row[column]
            expect(errors, sprite and sprite in listed,
                   f"{name}.txt:{row['_line']}: sprite {sprite!r} is not listed in {doc.name}")


def check_balance_doc(refdata, doc, errors):
    """docs/balance.md states the model's results; they must be those of these tables."""
    if not doc.exists():
        errors.append(f"{doc}: missing")
        return
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    import balance_model

    stated = balance_model.doc_block(doc.read_text(encoding="utf-8"))
    if stated is None:
        errors.append(f"{doc.name}: no model results block")
        return
    player = balance_model.Player(balance_model.Tables(refdata), balance_model.WORLDS)
    try:
        player.run()
    except RuntimeError as error:
        errors.append(f"balance model: {error}")
        return
    if stated != balance_model.results_markdown(player, balance_model.WORLDS):
        errors.append(f"{doc.name}: results differ from the tables; run "
                      "tools/balance_model.py --update-doc and review the pacing text")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    refdata = pathlib.Path(argv[1])
    errors = []
    tables = {}
    for name, schema in SCHEMAS.items():
        path = refdata / f"{name}.txt"
        if not path.exists():
            errors.append(f"{path}: missing")
            continue
        table = read_table(path, schema, errors)
        if table is not None:
            tables[name] = table
    if len(tables) == len(SCHEMAS):
        check_scene(tables["scene"], errors)
        check_floorbuild(tables["floorbuild"], errors)
        check_floor(tables["floor"], tables["floorbuild"], errors)
        check_levels(tables["floorlevelspeed"], errors)
        check_units(tables["units"], errors)
        check_boost(tables["boost"], errors)
        check_ceo(tables["ceo"], tables["ceoskill"], errors)
        check_mission(tables["mission"], errors)
        check_achievement(tables["achievement"], errors)
        check_upgrade(tables["upgrade"], errors)
        check_limits(tables["ceo"], tables["ceoskill"], tables["upgrade"], errors)
        check_shop(tables["shop"], tables["boost"], errors)
        check_spin(tables["spin"], errors)
        check_tips(tables["tipgift"], tables["tipguide"], errors)
        docs = refdata.resolve().parent.parent / "docs"
        check_sprites(tables, docs / "content-format-tables.md", errors)
        if not errors:
            check_balance_doc(refdata, docs / "balance.md", errors)
    for error in errors:
        print(error)
    if not errors:
        print(f"refdata ok: {len(tables)} tables")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
