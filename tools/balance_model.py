#!/usr/bin/env python3
"""Pacing model of the economy, computed from the design tables.

Usage: balance_model.py [REFDATA_DIR] [--worlds N] [--world1] [--update-doc]

--update-doc rewrites the results block of docs/balance.md (next to REFDATA_DIR's assets/).

It implements the station price, profit and action-time formulas, the common research price
and the achievement conditions exactly as the game computes them (single-precision steps
included), and plays a model player through the worlds:

  * every unlocked station of the current world runs at its nominal rate:
    money per second = money per action / (action period + 2), one action per (period + 2) s;
    battle money is collected the moment it is earned; no boosts, advertisements, managers,
    epic research, stage upgrades, shop, spin, gifts, missions or offline time;
  * at every moment the player picks, among the purchases open in the current world, the one
    with the smallest payback: price / gain in money per second (plus the construction time for
    an unlock). The purchases are: the next locked station (stations open in FloorID order, one
    construction at a time), one level of any unlocked station, and one level of the common
    research items PremiumWood, EnhancedRoboticArm and EfficientManufacturing; ties go to the
    first in that order (unlock, stations by FloorID, research by table order);
  * the player waits until the chosen purchase is affordable, re-choosing whenever a
    construction finishes or an achievement is reached (achievements are claimed at once);
  * the time spent with nothing to buy (only a construction to wait for) is reported per world;
  * once all ten stations of the world are at level 25 the next purchase is the first station
    of the next world; the player keeps earning in the old world during its construction and
    moves when it opens. Gold carries over; common research starts again at level 0.

Standard library only, so the economy code can be checked against it on any machine.
"""
import math
import pathlib
import struct
import sys

WORLDS = 29
MAX_LEVEL = 25
RESEARCH_TYPES = {"PremiumWood": "Lumberyards", "EnhancedRoboticArm": "Gantrycrane",
                  "EfficientManufacturing": "Fabricationmachine"}
ACHIEVEMENT_KIND = {0: "Lumberyards", 1: "Gantrycrane", 2: "Fabricationmachine"}


def f32(x):
    """Rounds to the nearest single-precision value, as a float variable would hold it."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def read_table(path):
    lines = [line for line in path.read_text(encoding="utf-8").split("\n") if line != ""]
    header = [cell.strip() for cell in lines[1].split("\t")]
    rows = []
    for line in lines[2:]:
        if line.strip() == "":
            continue
        cells = [cell.strip() for cell in line.split("\t")]
        cells += [""] * (len(header) - len(cells))
        rows.append(dict(zip(header, cells)))
    return rows


class Tables:
    def __init__(self, refdata):
        self.floor = {int(r["Index"]): r for r in read_table(refdata / "floor.txt")}
        self.build = {int(r["Index"]): [int(p) for p in r["Type2"].split(";")]
                      for r in read_table(refdata / "floorbuild.txt")}
        self.speed = {int(r["Lv"]): f32(float(r["Speed"]))
                      for r in read_table(refdata / "floorlevelspeed.txt")}
        self.upgrade = [r for r in read_table(refdata / "upgrade.txt")
                        if r["UpgradeType"] == "Common" and r["ProfitType"] in RESEARCH_TYPES]
        self.achievement = read_table(refdata / "achievement.txt")

    def station(self, world, floor_id):
        return self.floor[(world - 1) * 10 + floor_id]


# --- Formulas ------------------------------------------------------------------------------

def unlock_price(tables, world, floor_id):
    if world == 1 and floor_id == 1:
        return 0.0
    if world == 1 and floor_id == 2:
        return 100.0
    prev = tables.floor.get(world * 10 + floor_id - 11)
    if prev is None:
        return 0.0
    weight = f32(float(prev["GrindRate"]))
    return 10.0 ** (10 * world + floor_id - 9) * 2 * f32(f32(weight * 3) + 1)


def upgrade_price(tables, world, floor_id, level, stage=0, m=1.0):
    weight = f32(float(tables.station(world, floor_id)["GrindRate"]))
    return 4.0**stage * (10.0 ** (10 * world + floor_id - 10) * 4 * weight * 3 * level * m)


def money_per_action(world, floor_id, level, bonus, stage=0):
    if level <= 0:
        return 0.0
    base = 10.0 ** (10 * world + floor_id - 11) * f32((level - 1) * 7 + 10)
    return 4.0**stage * (base * f32(1 + bonus) * 2)


def action_period(tables, kind, level):
    period = f32(2 / tables.speed[level]) if level >= 1 else 99999.0
    return f32(period * 3) if kind == "Gantrycrane" else period


def money_per_second(tables, world, floor_id, level, bonus):
    kind = tables.station(world, floor_id)["FloorType"]
    divisor = f32(action_period(tables, kind, level) + 2)
    return money_per_action(world, floor_id, level, bonus) / divisor


def research_price(row, world, level, discount=0.0):
    weight = f32(float(row["GrindRate"]))
    t = f32(f32(level + 1) * f32(0.43))
    e = f32(f32(weight * t) * 2)
    whole = int(e)
    frac = f32(math.fmod(e, 1.0))
    price = 10.0 ** (10 * world - 10) * int(row["BaseCost"]) * 10.0**whole
    return price * f32(1 + frac) * f32(1 - discount)


def achievement_condition(row, world):
    difficulty = f32(f32(float(row["Difficulty"])) + f32((world - 1) * f32(0.1)))
    return int(f32(difficulty * int(row["Condition"])))


# --- The model player ------------------------------------------------------------------------

class World:
    def __init__(self, tables, world):
        self.tables, self.id = tables, world
        self.kind = {f: tables.station(world, f)["FloorType"] for f in range(1, 11)}
        self.level = {f: 0 for f in range(1, 11)}
        self.research = {row["Index"]: 0 for row in tables.upgrade}
        self.actions = {0: 0.0, 1: 0.0, 2: 0.0}
        self.achieved = set()
        self.building = None  # (floor id, time it opens)

    def bonus(self, kind, research=None):
        levels = research or self.research
        total = 0.0
        for row in self.tables.upgrade:
            if RESEARCH_TYPES[row["ProfitType"]] == kind:
                total = f32(total + f32(f32(float(row["Profit"])) * levels[row["Index"]]))
        ach = 0.0
        for row in self.tables.achievement:
            if row["Index"] in self.achieved and ACHIEVEMENT_KIND[int(row["ProductID"])] == kind:
                ach = f32(ach + f32(f32(float(row["Profit"])) - 1))
        return f32(total + ach)

    def rate_of(self, f, level=None, research=None):
        level = self.level[f] if level is None else level
        return money_per_second(self.tables, self.id, f, level, self.bonus(self.kind[f], research))

    def rate(self, research=None):
        return sum(self.rate_of(f, research=research) for f in range(1, 11) if self.level[f] > 0)

    def action_rates(self):
        """Actions per second counted by achievements of ProductID 0 (all), 1 and 2."""
        per_kind = {"Lumberyards": 0.0, "Gantrycrane": 0.0, "Fabricationmachine": 0.0}
        for f in range(1, 11):
            if self.level[f] > 0:
                period = action_period(self.tables, self.kind[f], self.level[f])
                per_kind[self.kind[f]] += 1 / f32(period + 2)
        return {0: sum(per_kind.values()), 1: per_kind["Gantrycrane"],
                2: per_kind["Fabricationmachine"]}

    def next_locked(self):
        return next((f for f in range(1, 11) if self.level[f] <= 0), None)

    def complete(self):
        return all(self.level[f] >= MAX_LEVEL for f in range(1, 11))

    def candidates(self):
        """(payback, order, price, action) for every purchase open now."""
        out = []
        current = self.rate()
        f = self.next_locked()
        if f is not None and self.building is None:
            price = unlock_price(self.tables, self.id, f)
            gain = self.rate_of(f, level=1)
            seconds = build_time(self.tables, self.id, f)
            out.append((price / gain + seconds, 0, price, ("unlock", f)))
        for f in range(1, 11):
            level = self.level[f]
            if 0 < level < MAX_LEVEL:
                price = upgrade_price(self.tables, self.id, f, level)
                gain = self.rate_of(f, level + 1) - self.rate_of(f)
                if gain > 0:
                    out.append((price / gain, f, price, ("level", f)))
        for order, row in enumerate(self.tables.upgrade):
            level = self.research[row["Index"]]
            if level >= int(row["Max"]):
                continue
            trial = dict(self.research)
            trial[row["Index"]] = level + 1
            gain = self.rate(trial) - current
            if gain > 0:
                price = research_price(row, self.id, level)
                out.append((price / gain, 11 + order, price, ("research", row["Index"])))
        return out


def build_time(tables, world, floor_id):
    schedule = tables.build[floor_id - 1]
    return float(schedule[0] if world == 1 else schedule[1])


class Player:
    def __init__(self, tables, last_world, log_world1=False):
        self.tables, self.last_world, self.log_world1 = tables, last_world, log_world1
        self.time, self.gold = 0.0, 0.0
        self.world = World(tables, 1)
        self.world.level[1] = 1  # the tutorial opens the first yard for free
        self.events = []
        self.reached = {1: 0.0}
        self.completed = {}
        self.opened = {(1, 1): 0.0}
        self.afforded = {(1, 1): 0.0}
        self.idle = {}  # world -> seconds spent with nothing to buy (a construction running)

    def advance(self, seconds):
        rate = self.world.rate()
        self.gold += rate * seconds
        for product, per_second in self.world.action_rates().items():
            self.world.actions[product] += per_second * seconds
        self.time += seconds

    def next_achievement(self):
        best = None
        rates = self.world.action_rates()
        for row in self.tables.achievement:
            if row["Index"] in self.world.achieved:
                continue
            product = int(row["ProductID"])
            need = achievement_condition(row, self.world.id) - self.world.actions[product]
            if need <= 0:
                return 0.0, row
            if rates[product] > 0:
                wait = need / rates[product]
                if best is None or wait < best[0]:
                    best = (wait, row)
        return best or (math.inf, None)

    def claim_reached(self):
        for row in self.tables.achievement:
            if row["Index"] in self.world.achieved:
                continue
            need = achievement_condition(row, self.world.id)
            if self.world.actions[int(row["ProductID"])] >= need - 1e-9:
                self.world.achieved.add(row["Index"])

    def wait_for(self, price, until=math.inf):
        """Earns until the price is affordable or an event happens; True when affordable."""
        while True:
            self.claim_reached()
            if self.gold >= price:
                return True
            rate = self.world.rate()
            afford = (price - self.gold) / rate if rate > 0 else math.inf
            build = self.world.building[1] - self.time if self.world.building else math.inf
            achieve, _ = self.next_achievement()
            step = min(afford, build, achieve, until - self.time)
            if step == math.inf:
                raise RuntimeError(f"world {self.world.id}: no income and nothing to wait for")
            self.advance(max(step, 0.0))
            if step == afford:
                self.gold = max(self.gold, price)
                return True
            if step == build:
                self.finish_build()
                return False
            if step == achieve:
                self.claim_reached()
                return False
            return False

    def finish_build(self):
        f, _ = self.world.building
        self.world.level[f] = 1
        self.world.building = None
        self.opened[(self.world.id, f)] = self.time

    def buy(self, price, action):
        self.gold -= price
        kind, what = action
        if kind == "unlock":
            self.afforded[(self.world.id, what)] = self.time
            seconds = build_time(self.tables, self.world.id, what)
            if seconds > 0:
                self.world.building = (what, self.time + seconds)
            else:
                self.world.level[what] = 1
                self.opened[(self.world.id, what)] = self.time
        elif kind == "level":
            self.world.level[what] += 1
        else:
            self.world.research[what] += 1
        if self.log_world1 and self.world.id == 1:
            self.events.append((self.time, kind, what, price))

    def play_world(self):
        while not self.world.complete():
            options = self.world.candidates()
            if not options:
                start = self.time
                self.wait_for(math.inf, self.world.building[1] if self.world.building else 0)
                self.idle[self.world.id] = self.idle.get(self.world.id, 0.0) + self.time - start
                continue
            _, _, price, action = min(options, key=lambda o: (o[0], o[1]))
            if self.wait_for(price):
                self.buy(price, action)
        self.completed[self.world.id] = self.time
        if self.world.id == 1:
            self.first_world_achievements = set(self.world.achieved)

    def move_on(self):
        nxt = self.world.id + 1
        price = unlock_price(self.tables, nxt, 1)
        while not self.wait_for(price):
            pass
        self.gold -= price
        self.afforded[(nxt, 1)] = self.time
        self.advance(build_time(self.tables, nxt, 1))
        self.world = World(self.tables, nxt)
        self.world.level[1] = 1
        self.reached[nxt] = self.time
        self.opened[(nxt, 1)] = self.time

    def run(self):
        while True:
            self.play_world()
            if self.world.id >= self.last_world:
                return
            self.move_on()


def hms(seconds):
    seconds = int(round(seconds))
    return f"{seconds // 3600}:{seconds % 3600 // 60:02d}:{seconds % 60:02d}"


def days(seconds):
    return f"{seconds / 86400:.1f} d"


def report(player, last_world, out=sys.stdout):
    print("World 1 stations (opened = unlocked and built):", file=out)
    for f in range(1, 11):
        at = player.opened.get((1, f))
        price = unlock_price(player.tables, 1, f)
        print(f"  station {f:2d}  price {price:12.4g}  opened {hms(at):>9} ({at:9.0f} s)",
              file=out)
    print(f"  world 1 complete (all at level 25): {hms(player.completed[1])}", file=out)
    print("Worlds (reached = first station open; complete = all stations at level 25):",
          file=out)
    for world in range(1, last_world + 1):
        reached = player.reached.get(world)
        done = player.completed.get(world)
        length = done - reached
        idle = player.idle.get(world, 0.0)
        print(f"  world {world:2d}  reached {hms(reached):>10} ({days(reached):>7})  "
              f"complete {hms(done):>10}  in world {hms(length):>9}  idle {hms(idle):>8}",
              file=out)


DOC_BEGIN = "<!-- model results: written by tools/balance_model.py --update-doc -->"
DOC_END = "<!-- end of model results -->"


def results_markdown(player, last_world):
    """The results block of docs/balance.md."""
    lines = [DOC_BEGIN, "", "Stations of worlds 1 to 3 (bought = the unlock price is paid, opens ="
             " its construction is done):", "",
             "| World | Station | Unlock price | Bought at | Opens at |", "|---|---|---|---|---|"]
    for world in range(1, min(3, last_world) + 1):
        for f in range(1, 11):
            child = player.tables.station(world, f)["FloorChildType"]
            price = unlock_price(player.tables, world, f)
            lines.append(f"| {world} | {f} {child} | {price:.3g} | "
                         f"{hms(player.afforded[(world, f)])} | "
                         f"{hms(player.opened[(world, f)])} |")
    achieved = len(player.first_world_achievements)
    lines += ["", f"World 1 is complete at {hms(player.completed[1])}, with "
              f"{achieved} of {len(player.tables.achievement)} achievements claimed.", "",
              "Every world (h:mm:ss of model time):", "",
              "| World | Reached | Complete | Time in world | Nothing to buy |",
              "|---|---|---|---|---|"]
    for world in range(1, last_world + 1):
        reached, done = player.reached[world], player.completed[world]
        lines.append(f"| {world} | {hms(reached)} | {hms(done)} | {hms(done - reached)} | "
                     f"{hms(player.idle.get(world, 0.0))} |")
    lines += ["", DOC_END]
    return "\n".join(lines)


def doc_block(text):
    """The results block of a document's text, or None."""
    if DOC_BEGIN not in text or DOC_END not in text:
        return None
    start = text.index(DOC_BEGIN)
    return text[start:text.index(DOC_END) + len(DOC_END)]


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    last_world = WORLDS
    if "--worlds" in argv:
        last_world = int(argv[argv.index("--worlds") + 1])
        args = [a for a in args if a != str(last_world)]
    here = pathlib.Path(__file__).resolve().parent
    refdata = pathlib.Path(args[0]) if args else here.parent / "assets" / "refdata"
    tables = Tables(refdata)
    player = Player(tables, last_world, log_world1="--world1" in argv)
    player.run()
    if "--update-doc" in argv:
        doc = refdata.resolve().parent.parent / "docs" / "balance.md"
        text = doc.read_text(encoding="utf-8")
        old = doc_block(text)
        if old is None:
            print(f"{doc}: no results block", file=sys.stderr)
            return 1
        doc.write_text(text.replace(old, results_markdown(player, last_world)),
                       encoding="utf-8")
        print(f"updated {doc}")
        return 0
    report(player, last_world)
    if "--world1" in argv:
        print("World 1 purchases (time, kind, station or research id, price):")
        for t, kind, what, price in player.events:
            print(f"  {hms(t):>9} {kind:8} {what:>3} {price:12.4g}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
