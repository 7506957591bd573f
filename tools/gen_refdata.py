#!/usr/bin/env python3
"""Writes the game's design tables (assets/refdata/*.txt, all but the language table).

The tables are generated so that the tuning knobs live in one place (the constants below) and
every row stays consistent with its neighbours; tools/balance_model.py reads the written files
and reports the pacing they give. Run from anywhere:

    python3 tools/gen_refdata.py [OUT_DIR]     (default: assets/refdata next to this script)

Output is deterministic: same constants, same bytes.
"""
import pathlib
import sys

WORLDS = 29
STATIONS_PER_WORLD = 10

# --- Stations ------------------------------------------------------------------------------

# FloorID -> (FloorChildType, FloorType, FloorChildId). The child id is the river lane of a
# logging yard or a crane (1..3, which also picks the lumberjack reach) and the position of a
# fabrication machine along the belt (1..4; only the first has no "unlock the previous line"
# tip).
STATION_LAYOUT = {
    1: ("Axe", "Lumberyards", 1),
    2: ("Navyblue", "Gantrycrane", 1),
    3: ("Furniture", "Fabricationmachine", 1),
    4: ("Chainsaws", "Lumberyards", 2),
    5: ("Yellow", "Gantrycrane", 2),
    6: ("Instrument", "Fabricationmachine", 2),
    7: ("Gear", "Lumberyards", 3),
    8: ("Orange", "Gantrycrane", 3),
    9: ("Ornament", "Fabricationmachine", 3),
    10: ("Equipment", "Fabricationmachine", 4),
}

# Price weight of each station in world 1. It scales the station's own upgrade prices and the
# unlock price of the station after it (for FloorID 10: the first station of the next world).
BASE_GRIND = [0.5, 0.2, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 6.0]


def world_grind_mul(world):
    """Later worlds grind harder: +70 % of world 1 per world, so world 29 weighs 20.6x."""
    return 1.0 + 0.7 * (world - 1)


def grind_rate(world, floor_id):
    return round(BASE_GRIND[floor_id - 1] * world_grind_mul(world), 2)


# Construction seconds and the diamond price to finish at once, per FloorID: world 1 (the
# tutorial world, whose first three stations must open instantly) and every later world.
BUILD_SECONDS_WORLD1 = [0, 0, 0, 10, 20, 40, 60, 90, 120, 180]
BUILD_SECONDS_LATER = [20, 40, 60, 90, 120, 180, 240, 300, 420, 600]
BUILD_DIAMONDS_WORLD1 = [0, 0, 0, 1, 1, 1, 2, 2, 3, 4]
BUILD_DIAMONDS_LATER = [1, 1, 2, 2, 3, 4, 5, 6, 8, 10]


def build_seconds(world, floor_id):
    table = BUILD_SECONDS_WORLD1 if world == 1 else BUILD_SECONDS_LATER
    return table[floor_id - 1]


def level_speed(level):
    """Actions per two seconds; jumps at the appearance levels 5, 10, 15 and 25."""
    if level >= 25:
        return 3.2
    for start, base in ((15, 2.3), (10, 1.8), (5, 1.4), (1, 1.0)):
        if level >= start:
            return round(base + 0.05 * (level - start), 2)
    raise ValueError(level)


# --- Worlds --------------------------------------------------------------------------------

# Scene layout (1..3) -> (world type, wood stacks in its stack yard).
LAYOUTS = {1: ("Truck", 4), 2: ("Train", 4), 3: ("Truck", 4)}


def layout_of(world):
    return (world - 1) % 3 + 1


def tree_type(world):
    """Three tree kinds, changing every three worlds so neighbouring loops look different."""
    return ((world - 1) // 3) % 3 + 1


# --- Small tables --------------------------------------------------------------------------

BOOSTS = [  # BoostType, multiple, seconds per use
    ("Boost_x2", 2, 3600),
    ("Boost_x4", 4, 1800),
    ("Boost_x5", 5, 1800),
    ("Boost_x10", 10, 900),
    ("Boost_x20", 20, 600),
    ("Boost_x50", 50, 300),
    ("Boost_x100", 100, 300),
    ("Boost_x500", 500, 120),
    ("Boost_x1000", 1000, 60),
]

# Every skill kind has a row; the kinds the game does not apply yet (AwayProfit, FactorTime,
# FloorTime) are given to no manager, so no portrait promises an effect that never happens.
CEO_SKILLS = [  # Index, CEOSkillType, Desc, Add per manager level
    (1, "Profits", "Profit of every station {0}%", 0.05),
    (2, "Profits", "Profit of every station {0}%", 0.10),
    (3, "Profits", "Profit of every station {0}%", 0.20),
    (4, "UpgradePrice1", "Upgrade cost of stations 1 to 5 {0}%", -0.02),
    (5, "UpgradePrice1", "Upgrade cost of stations 1 to 5 {0}%", -0.04),
    (6, "UpgradePrice2", "Upgrade cost of stations 6 to 10 {0}%", -0.02),
    (7, "UpgradePrice2", "Upgrade cost of stations 6 to 10 {0}%", -0.04),
    (8, "AwayTime", "Offline earning time {0} min", 12),
    (9, "AwayTime", "Offline earning time {0} min", 24),
    (10, "AwayProfit", "Offline earnings {0}%", 0.05),
    (11, "FactorTime", "Workshop speed {0}%", 0.04),
    (12, "FloorTime", "Station speed {0}%", 0.04),
]

CEOS = [  # Index, Name, Skills, Probability, Cost, Desc, BuildingName
    (1, "Martha Greene", "1,8", 100, 10,
     "Ran her family sawmill for thirty years. Knows every trick of the trade.", "Office"),
    (2, "Oscar Birch", "4", 100, 10,
     "A thrifty foreman who haggles every bolt down to the last coin.", "Logging Yard"),
    (3, "Ingrid Larsen", "6", 100, 10,
     "Plans the workshop floor so no machine ever waits for parts.", "Workshop"),
    (4, "Samuel Okafor", "9", 80, 15,
     "Keeps the yard humming through the night while you sleep.", "Office"),
    (5, "Lucia Moreno", "2", 60, 15,
     "A sharp trader who sells every board at the best price.", "Office"),
    (6, "Henrik Dahl", "5,1", 50, 20,
     "An old crane operator who can lift a log with his eyes closed.", "Crane"),
    (7, "Grace Whitfield", "7,1", 40, 20,
     "An engineer who squeezes extra output from every machine.", "Workshop"),
    (8, "Kenji Watanabe", "3", 25, 25,
     "A master carpenter whose name alone doubles the price of a chair.", "Workshop"),
    (9, "Amara Osei", "2,8", 25, 25,
     "Runs the river like a clock, from the first tree to the last box.", "Logging Yard"),
    (10, "Viktor Petrov", "3,9", 15, 30,
     "A timber baron who turned one axe into an empire.", "Office"),
]

SPINS = [  # RewardType, Value, Probability (Coin: seconds of income; Diamond: diamonds)
    ("Coin", 120, 22),
    ("Diamond", 5, 18),
    ("Coin", 300, 18),
    ("Diamond", 10, 12),
    ("Coin", 900, 12),
    ("Diamond", 20, 8),
    ("Coin", 1800, 7),
    ("Diamond", 50, 3),
]

SHOP = [  # ItemId, UnLockType, ItemType, Param (diamonds), Value, Desc
    (1, "Diamond", "TimeWarp", 30, 3600, "1 Hour Time Warp"),
    (2, "Diamond", "TimeWarp", 100, 14400, "4 Hour Time Warp"),
    (3, "Diamond", "TimeWarp", 240, 43200, "12 Hour Time Warp"),
    (4, "Diamond", "TimeWarp", 400, 86400, "24 Hour Time Warp"),
    (5, "Diamond", "Boost", 20, 1, "1 Hour"),
    (6, "Diamond", "Boost", 40, 3, "30 Min"),
    (7, "Diamond", "Boost", 60, 4, "15 Min"),
    (8, "Diamond", "Boost", 80, 5, "10 Min"),
    (9, "Diamond", "Boost", 120, 7, "5 Min"),
    (10, "Diamond", "Boost", 200, 9, "1 Min"),
]

TIP_GIFTS = [
    (1, "Cash", "A delivery truck dropped off a gift for you!"),
    (2, "GoldProduct", "Forest treasure found"),
    (3, "Tree", "A giant tree is waiting to be chopped!"),
]

TIP_GUIDES = [  # Index, TipGuideType, IconStr, Desc, TipGuildShowType, Time
    (1, "Research", "tip_research", "New research is ready. Invest in it to earn more!",
     "Random", 180),
    (2, "Achievement", "tip_achievement",
     "Finish achievements to raise the profit of your stations!", "Random", 240),
    (3, "Mission", "tip_mission", "Complete missions to win diamonds!", "Random", 240),
    (4, "Shop", "tip_shop", "Time warps and boosts are waiting in the shop!", "Random", 300),
    (5, "GoldItem", "tip_treasure", "Treasures hide in the forest. Keep an eye out for them!",
     "Random", 300),
    (6, "Spin", "tip_spin", "Spin the lucky wheel for cash and diamonds!", "Random", 300),
]

# Research. Common items are bought with gold in every world separately (the game makes one copy
# per world); Epic items are bought with diamonds and count in every world. WorldID 0 = all.
# (UpgradeType, Name, Icon, Desc, BaseCost, Profit per level, ProfitType, Max, GrindRate)
UPGRADES = [
    ("Common", "Premium Wood", "research_premiumwood",
     "Logging yard profit {0}", 500, 0.1, "PremiumWood", 25, 0.5),
    ("Common", "Robotic Arms", "research_roboticarm",
     "Crane profit {0}", 2000, 0.1, "EnhancedRoboticArm", 25, 0.5),
    ("Common", "Lean Manufacturing", "research_manufacturing",
     "Workshop machine profit {0}", 8000, 0.1, "EfficientManufacturing", 25, 0.5),
    ("Common", "Quality Materials", "research_materials",
     "Station upgrade cost {0}", 5000, -0.01, "QualityBuildingMaterials", 20, 0.5),
    ("Common", "Long Auto Collect", "research_autocollect",
     "Auto collect time {0}", 10000, 1, "AutoCollectTime", 10, 0.6),
    ("Common", "Long Boost", "research_boost",
     "Speed boost time {0}", 10000, 1, "BoostTime", 10, 0.6),
    ("Common", "Smart Research", "research_cost",
     "Research cost {0}", 20000, 0.02, "ResearchCost", 10, 0.6),
    ("Common", "Treasure Hunter", "research_treasure",
     "Tree chopping reward and treasure finds {0}", 3000, 0.1, "RareTreasure", 10, 0.5),
    ("Common", "Lucky Cash", "research_freecash",
     "Free cash reward {0}", 3000, 0.1, "FreeCash", 20, 0.5),
    ("Epic", "Golden Axe", "epic_premiumwood",
     "Logging yard profit {0}", 20, 0.25, "PremiumWood", 10, 10),
    ("Epic", "Titan Cranes", "epic_roboticarm",
     "Crane profit {0}", 20, 0.25, "EnhancedRoboticArm", 10, 10),
    ("Epic", "Master Workshop", "epic_manufacturing",
     "Workshop machine profit {0}", 20, 0.25, "EfficientManufacturing", 10, 10),
    ("Epic", "Steel Frames", "epic_materials",
     "Station upgrade cost {0}", 30, -0.015, "QualityBuildingMaterials", 10, 15),
    ("Epic", "Endless Auto Collect", "epic_autocollect",
     "Auto collect time {0}", 15, 2, "AutoCollectTime", 5, 10),
    ("Epic", "Endless Boost", "epic_boost",
     "Speed boost time {0}", 15, 2, "BoostTime", 5, 10),
    ("Epic", "Research Grant", "epic_cost",
     "Research cost {0}", 25, 0.05, "ResearchCost", 5, 15),
    ("Epic", "Treasure Map", "epic_treasure",
     "Tree chopping reward and treasure finds {0}", 15, 0.2, "RareTreasure", 5, 10),
    ("Epic", "Money Tree", "epic_freecash",
     "Free cash reward {0}", 15, 0.25, "FreeCash", 10, 10),
]

# Achievements: every row exists in every world; later worlds need more actions (the game adds
# 10 % of the condition per world). ProductID 0 counts the actions of every station and pays
# the logging yards. (Desc, ProductID, Condition, Profit, Difficulty)
ACHIEVEMENT_PROFITS = [1.5, 2.0, 2.5, 3.0, 4.0]
# Conditions follow how often each kind acts: all ten stations together about 3.4 actions a
# second at level 25, the three cranes 0.8, the four workshop machines 1.5.
ACHIEVEMENT_KINDS = [
    (0, "Handle {0} logs in this world", [150, 750, 3000, 12000, 40000]),
    (1, "Lift {0} logs with cranes", [40, 200, 800, 3000, 10000]),
    (2, "Make {0} products in the workshop", [80, 400, 1600, 6000, 20000]),
]


# --- Writers -------------------------------------------------------------------------------

def fmt(value):
    if isinstance(value, float):
        text = f"{value:.6f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(value)


def table(descriptions, columns, rows):
    """Line 1 describes each column for designers (the game skips it), line 2 names them."""
    assert len(descriptions) == len(columns), (descriptions, columns)
    for row in rows:
        assert len(row) == len(columns), (columns, row)
        for cell in row:
            assert "\t" not in fmt(cell) and "\n" not in fmt(cell), cell
    lines = ["\t".join(descriptions), "\t".join(columns)]
    lines += ["\t".join(fmt(cell) for cell in row) for row in rows]
    return "\n".join(lines) + "\n"


def scene_table():
    rows = []
    for world in range(1, WORLDS + 1):
        layout = layout_of(world)
        world_type, stacks = LAYOUTS[layout]
        rows.append((100 + world, world, f"World_{layout}", stacks, world_type, tree_type(world)))
    return table(
        ["key = 100 + world", "world", "scene template (Prefab/World/)",
         "wood stacks in the stack yard", "delivery vehicles", "mini-game tree kind (1..3)"],
        ["Index", "WorldID", "SceneName", "WoodIdleCount", "WordType", "TreeType"], rows)


def floor_table():
    rows = []
    for world in range(1, WORLDS + 1):
        for floor_id in range(1, STATIONS_PER_WORLD + 1):
            child, kind, child_id = STATION_LAYOUT[floor_id]
            rows.append(((world - 1) * 10 + floor_id, floor_id, world, child_id,
                         grind_rate(world, floor_id), float(build_seconds(world, floor_id)),
                         kind, child))
    return table(
        ["key = (world - 1) * 10 + station", "station 1..10", "world",
         "river lane (yards, cranes) or belt position (machines)", "price weight",
         "construction seconds", "station kind", "station spot"],
        ["Index", "FloorID", "Factory", "FloorChildId", "GrindRate", "UnlockTime", "FloorType",
         "FloorChildType"], rows)


def floorbuild_table():
    rows = []
    for index in range(STATIONS_PER_WORLD):
        normal = [BUILD_SECONDS_WORLD1[index], BUILD_SECONDS_LATER[index],
                  BUILD_DIAMONDS_WORLD1[index], BUILD_DIAMONDS_LATER[index]]
        instant = [0, 0, 0, 0]
        slow = [normal[0] * 2, normal[1] * 2, normal[2] * 2, normal[3] * 2]
        fast = [normal[0] // 2, normal[1] // 2, normal[2], normal[3]]
        rows.append((index, ";".join(map(str, instant)), ";".join(map(str, normal)),
                     ";".join(map(str, slow)), ";".join(map(str, fast))))
    schedule = "seconds in world 1;seconds later;diamonds in world 1;diamonds later"
    return table(
        ["key = station - 1", f"instant schedule ({schedule})", f"schedule in play ({schedule})",
         f"slow schedule ({schedule})", f"fast schedule ({schedule})"],
        ["Index", "Type1", "Type2", "Type3", "Type4"], rows)


def floorlevelspeed_table():
    rows = [(level, level_speed(level)) for level in range(1, 26)]
    return table(["station level", "speed: an action takes 2 / speed seconds, cranes 3x"],
                 ["Lv", "Speed"], rows)


def units_table():
    suffixes = ["K", "M", "B", "T"]
    letters = "abcdefghijklmnopqrstuvwxyz"
    for first in letters[:4]:
        suffixes += [first + second for second in letters]
    rows = list(enumerate(suffixes))
    return table(["row n", "suffix of 1000^(n + 1)"], ["UnitsID", "Part"], rows)


def boost_table():
    rows = [(i + 1, kind, float(mul), seconds, f"boost_x{mul}")
            for i, (kind, mul, seconds) in enumerate(BOOSTS)]
    return table(["boost id (shop)", "kind", "multiplier while running", "seconds per use",
                  "icon"], ["Index", "BoostType", "Multiple", "Time", "IconStr"], rows)


def ceoskill_table():
    rows = [(i, kind, desc, float(add)) for i, kind, desc, add in CEO_SKILLS]
    return table(["skill id", "kind", "text ({0} = signed value)", "value per manager level"],
                 ["Index", "CEOSkillType", "Desc", "Add"], rows)


def ceo_table():
    rows = [(i, name, skills, prob, cost, f"ceo_{i}", desc, 0, building)
            for i, name, skills, prob, cost, desc, building in CEOS]
    return table(
        ["manager id (1 = the free first hire)", "name", "skill ids, comma separated",
         "hire weight", "diamonds of the first level-up", "portrait", "text",
         "building id (0 = priced by hires)", "department"],
        ["Index", "Name", "Skills", "Probability", "Cost", "Icon", "Desc", "BuildingID",
         "BuildingName"], rows)


def mission_table():
    rows = []
    mission_id = 1
    for world in range(1, WORLDS + 1):
        targets = [4, 7, 10] if world == 1 else [5, 10]
        for target in targets:
            reward = min(5 + 2 * world, 40) + (5 if target == 10 else 0)
            rows.append((mission_id, "ReachFloor", "Single", world, target,
                         f"Unlock station {{0}} in World {world}", "Diamond", reward))
            mission_id += 1
    return table(
        ["mission id (offered in this order)", "kind", "method", "world", "target station",
         "text ({0} = target)", "reward kind", "diamonds"],
        ["MissionId", "MissionType", "MissionMethod", "FactorId", "Condition", "Desc",
         "RewardType", "RewardValue"], rows)


def achievement_table():
    rows = []
    index = 1
    for product, desc, conditions in ACHIEVEMENT_KINDS:
        for condition, profit in zip(conditions, ACHIEVEMENT_PROFITS):
            rows.append((index, 0, "Product", desc, product, condition, float(profit), 1.0))
            index += 1
    return table(
        ["achievement id", "world (0 = every world)", "kind", "text ({0} = actions)",
         "station kind (0 = any, pays the logging yards; 1 cranes; 2 workshop)",
         "actions in world 1", "profit factor", "difficulty"],
        ["Index", "WorldID", "AchievementType", "Desc", "ProductID", "Condition", "Profit",
         "Difficulty"], rows)


def upgrade_table():
    rows = []
    for i, (kind, name, icon, desc, base, profit, ptype, top, grind) in enumerate(UPGRADES, 1):
        rows.append((i, 0, kind, name, icon, desc, base, float(profit), ptype, top,
                     float(grind)))
    return table(
        ["research id", "world (0 = every world)", "Common: gold, per world; Epic: diamonds",
         "name", "icon", "text ({0} = effect of a level)", "base price", "effect per level",
         "effect", "max level", "price growth"],
        ["Index", "WorldID", "UpgradeType", "Name", "Icon", "Desc", "BaseCost", "Profit",
         "ProfitType", "Max", "GrindRate"], rows)


def spin_table():
    rows = [(i + 1, kind, value, prob) for i, (kind, value, prob) in enumerate(SPINS)]
    return table(["segment id", "prize kind", "Coin: seconds of income; Diamond: diamonds",
                  "weight"], ["Index", "RewardType", "Value", "Probability"], rows)


def shop_table():
    return table(
        ["item id", "paid with", "TimeWarp: pays Value seconds of income; Boost: starts one",
         "price", "seconds (TimeWarp) or boost id (Boost)", "title"],
        ["ItemId", "UnLockType", "ItemType", "Param", "Value", "Desc"], SHOP)


def tipgift_table():
    return table(["gift id", "kind (one row each)", "text"], ["Index", "TipGiftType", "Desc"],
                 TIP_GIFTS)


def tipguide_table():
    rows = [(i, kind, icon, desc, show, float(t)) for i, kind, icon, desc, show, t in TIP_GUIDES]
    return table(["guide id", "kind", "picture", "text", "show mode",
                  "seconds before it is offered"],
                 ["Index", "TipGuideType", "IconStr", "Desc", "TipGuildShowType", "Time"], rows)


TABLES = {
    "achievement": achievement_table,
    "boost": boost_table,
    "ceo": ceo_table,
    "ceoskill": ceoskill_table,
    "floor": floor_table,
    "floorbuild": floorbuild_table,
    "floorlevelspeed": floorlevelspeed_table,
    "mission": mission_table,
    "scene": scene_table,
    "shop": shop_table,
    "spin": spin_table,
    "tipgift": tipgift_table,
    "tipguide": tipguide_table,
    "units": units_table,
    "upgrade": upgrade_table,
}


def main(argv):
    here = pathlib.Path(__file__).resolve().parent
    out = pathlib.Path(argv[1]) if len(argv) > 1 else here.parent / "assets" / "refdata"
    out.mkdir(parents=True, exist_ok=True)
    for name, build in TABLES.items():
        (out / f"{name}.txt").write_text(build(), encoding="utf-8", newline="\n")
    print(f"wrote {len(TABLES)} tables to {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
