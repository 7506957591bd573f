/*
 * Simulates one player who buys whatever pays back soonest, and prints when stations open and
 * worlds finish. Tables collects the design rows, ModelWorld holds the state of one world and
 * prices its options, and ModelPlayer owns the gold and the clock. PlayWorld ranks the candidates,
 * WaitFor moves time on to the next event and Buy applies the purchase; an interrupted wait leads
 * to a new ranking, because income may have changed. Time jumps between events instead of ticking.
 * The player and its world keep a pointer to Tables, which must outlive them.
 */
#include "game/economy/BalanceReport.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/data/RefAchievement.h"
#include "game/data/RefFloor.h"
#include "game/data/RefFloorBuild.h"
#include "game/data/RefFloorLevelSpeed.h"
#include "game/data/RefUpgrade.h"
#include "game/economy/PriceFormulas.h"

namespace game {

namespace {

constexpr int kStations = 10;
constexpr int kMaxLevel = 25;
constexpr double kInf = std::numeric_limits<double>::infinity();

// The research items the model buys: the profit research of the three station kinds.
std::optional<FloorType> ResearchKind(const RefUpgrade& row) {
    // Other upgrade types, and Common rows with a profit type not listed below, give nullopt and
    // so stay out of Tables::research.
    if (row.UpgradeType != UpgradeType::Common) {
        return std::nullopt;
    }
    switch (row.ProfitType) {
        case ProfitType::PremiumWood:
            return FloorType::Lumberyards;
        case ProfitType::EnhancedRoboticArm:
            return FloorType::Gantrycrane;
        case ProfitType::EfficientManufacturing:
            return FloorType::Fabricationmachine;
        default:
            return std::nullopt;
    }
}

// The station kind an achievement pays (ProductID 0 counts every action and pays the yards).
FloorType AchievementKind(int productId) {
    return productId == 1   ? FloorType::Gantrycrane
           : productId == 2 ? FloorType::Fabricationmachine
                            : FloorType::Lumberyards;
}

// Resolving the kind once lets Bonus compare it directly. The row is borrowed from
// RefUpgrade::cacheMap, not owned.
struct Research {
    const RefUpgrade* row;
    FloorType kind;
};

// The rows the model reads, in table order, checked once.
struct Tables {
    // The position in this list identifies a research item everywhere else: Levels, Option::what
    // and the tie order use it. The list must not change once a ModelWorld has sized its levels
    // from it.
    std::vector<Research> research;
    std::vector<const RefAchievement*> achievements;

    Tables() {
        for (const auto& [key, row] : RefUpgrade::cacheMap) {
            if (auto kind = ResearchKind(*row)) {
                research.push_back({row.get(), *kind});
            }
        }
        for (const auto& [key, row] : RefAchievement::cacheMap) {
            achievements.push_back(row.get());
        }
    }

    static const RefFloor& Station(int world, int floorId) {
        // Row ids run on through the worlds, ten to each, so station 4 of world 3 is row (3 - 1) *
        // 10 + 4 = 24.
        const RefFloor* row = RefFloor::GetRef((world - 1) * kStations + floorId);
        if (row == nullptr) {
            throw std::runtime_error(fmt::format("no station {} in world {}", floorId, world));
        }
        return *row;
    }

    static float Speed(int level) {
        const RefFloorLevelSpeed* row = RefFloorLevelSpeed::GetRef(level);
        if (row == nullptr) {
            throw std::runtime_error(fmt::format("no speed for level {}", level));
        }
        return row->Speed;
    }

    static double UnlockPrice(int world, int floorId) {
        // The first two stations have fixed prices that bypass the formula.
        if (world == 1 && floorId == 1) {
            return 0.0;
        }
        if (world == 1 && floorId == 2) {
            return 100.0;
        }
        // The station before it: for the first station, the last one of the world before.
        const auto* previous = RefFloor::cacheMap.Find(world * 10 + floorId - 11);
        // For station 1 of world 2 the key is 20 + 1 - 11 = 10, the last station of world 1.
        // Without a row there, the price is zero.
        if (previous == nullptr) {
            return 0.0;
        }
        return prices::FloorUnlockPrice(world, floorId, (*previous)->GrindRate);
    }

    static double BuildTime(int world, int floorId) {
        // Rows are keyed from 0, so station 1 reads row 0. Slot 0 holds the seconds for world 1
        // and slot 1 those for later worlds; an array too short for its slot is an error and not a
        // zero time.
        const RefFloorBuild* row = RefFloorBuild::GetRef(floorId - 1);
        const std::size_t slot = world == 1 ? 0 : 1;
        if (row == nullptr || row->Type2Array.size() <= slot) {
            throw std::runtime_error(fmt::format("no construction time for station {}", floorId));
        }
        return static_cast<double>(row->Type2Array[slot]);
    }

    static float ActionPeriod(FloorType kind, int level) {
        // Level 0 takes a speed of 1 without a lookup, so only levels from 1 up need a row.
        return prices::FloorActionPeriod(level, level >= 1 ? Speed(level) : 1.0f,
                                         kind == FloorType::Gantrycrane);
    }
};

int AchievementCondition(const RefAchievement& row, int world) {
    // Each world after the first adds 0.1 to the difficulty, and the cast drops the fraction. With
    // Difficulty 1 and Condition 5, world 6 gives 1.5 * 5 = 7.5, so 7 actions are needed.
    const float difficulty = row.Difficulty + static_cast<float>(world - 1) * 0.1f;
    return static_cast<int>(difficulty * static_cast<float>(row.Condition));
}

using Levels = std::vector<int>;  // research levels, in the order of Tables::research

// One world as the model player finds it: levels, research, counted actions, achievements.
class ModelWorld {
  public:
    ModelWorld(const Tables& tables, int world)
        : tables_(&tables), id(world), research(tables.research.size(), 0) {
        // Station ids start at 1, which leaves slot 0 of kind and level unused. A missing station
        // row throws here, before the world is played.
        for (int f = 1; f <= kStations; ++f) {
            kind[f] = Tables::Station(world, f).FloorType;
        }
    }

    // The levels are a parameter so that Candidates can ask what one more research level would
    // earn. Research adds its Profit once per level, while an achievement adds only the part above
    // 1: a Profit of 1.2 counts as 0.2.
    float Bonus(FloorType k, const Levels& levels) const {
        float total = 0.0f;
        for (std::size_t i = 0; i < tables_->research.size(); ++i) {
            if (tables_->research[i].kind == k) {
                total += tables_->research[i].row->Profit * static_cast<float>(levels[i]);
            }
        }
        float achievement = 0.0f;
        for (const RefAchievement* row : tables_->achievements) {
            if (achieved.contains(row->Index) && AchievementKind(row->ProductID) == k) {
                achievement += row->Profit - 1.0f;
            }
        }
        return prices::FloorProfitBonus(0.0f, total, achievement);
    }

    // Level and research are both parameters, so a purchase can be valued before it is made.
    double RateOf(int f, int lvl, const Levels& levels) const {
        const float bonus = Bonus(kind[f], levels);
        const double money = prices::FloorGetMoney(1.0, id, f, lvl, bonus);
        return prices::FloorMoneyPerSecond(money, Tables::ActionPeriod(kind[f], lvl));
    }
    double RateOf(int f) const { return RateOf(f, level[f], research); }

    double Rate(const Levels& levels) const {
        double sum = 0.0;
        for (int f = 1; f <= kStations; ++f) {
            if (level[f] > 0) {
                sum += RateOf(f, level[f], levels);
            }
        }
        return sum;
    }
    double Rate() const { return Rate(research); }

    // Actions per second counted by the achievements of ProductID 0 (all), 1 and 2.
    std::array<double, 3> ActionRates() const {
        std::array<double, 3> perKind{};  // yards, cranes, machines
        for (int f = 1; f <= kStations; ++f) {
            if (level[f] > 0) {
                // An action is counted once per period plus two seconds, so a period of 3 gives 1
                // / 5 = 0.2 a second. The numeric value of the kind picks the slot, which needs
                // FloorType to number yards, cranes and machines 0, 1 and 2.
                const float period = Tables::ActionPeriod(kind[f], level[f]);
                perKind[static_cast<std::size_t>(kind[f])] +=
                    1.0 / static_cast<double>(period + 2.0f);
            }
        }
        // Yard actions appear only in the total, because slot 0 belongs to ProductID 0.
        return {perKind[0] + perKind[1] + perKind[2], perKind[1], perKind[2]};
    }

    // Stations open in id order, so the lowest one at level 0 is the only unlock on offer. A
    // station under construction is still at level 0 and is returned too, which is why Candidates
    // also tests building.
    std::optional<int> NextLocked() const {
        for (int f = 1; f <= kStations; ++f) {
            if (level[f] <= 0) {
                return f;
            }
        }
        return std::nullopt;
    }

    bool Complete() const {
        for (int f = 1; f <= kStations; ++f) {
            if (level[f] < kMaxLevel) {
                return false;
            }
        }
        return true;
    }

    enum class Kind { Unlock, Level, Research };
    // A possible purchase. The payback is in seconds and decides the ranking; order settles ties,
    // and what is read according to kind.
    struct Option {
        double payback;
        int order;
        double price;
        Kind kind;
        int what;  // station id, or the research position
    };

    std::vector<Option> Candidates() const {
        std::vector<Option> out;
        const double current = Rate();
        if (auto f = NextLocked(); f && !building) {
            const double price = Tables::UnlockPrice(id, *f);
            const double gain = RateOf(*f, 1, research);
            // Construction time counts as part of the payback: a price of 600 with a gain of 20 a
            // second and 300 s of building gives 30 + 300 = 330 s.
            out.push_back({price / gain + Tables::BuildTime(id, *f), 0, price, Kind::Unlock, *f});
        }
        for (int f = 1; f <= kStations; ++f) {
            const int lvl = level[f];
            if (lvl > 0 && lvl < kMaxLevel) {
                const double price = prices::FloorUpgradePrice(
                    1.0, id, f, Tables::Station(id, f).GrindRate, lvl, 1.0f);
                const double gain = RateOf(f, lvl + 1, research) - RateOf(f);
                if (gain > 0) {
                    out.push_back({price / gain, f, price, Kind::Level, f});
                }
            }
        }
        for (std::size_t i = 0; i < tables_->research.size(); ++i) {
            const RefUpgrade& row = *tables_->research[i].row;
            if (research[i] >= row.Max) {
                continue;
            }
            // Research lifts all open stations of its kind, so the rate of the whole world is
            // worked out again with one level more. If no such station is open the gain is 0 and
            // the item is left out.
            Levels trial = research;
            ++trial[i];
            const double gain = Rate(trial) - current;
            if (gain > 0) {
                const double price =
                    prices::CommonResearchPrice(id, row.BaseCost, row.GrindRate, research[i], 0.0f);
                // Order 0 is the unlock and 1 to 10 are the stations, so research continues from
                // 11 in table order.
                out.push_back({price / gain, 11 + static_cast<int>(i), price, Kind::Research,
                               static_cast<int>(i)});
            }
        }
        return out;
    }

    const Tables* tables_;
    int id;
    std::array<FloorType, kStations + 1> kind{};
    std::array<int, kStations + 1> level{};
    Levels research;
    // Fractional counts indexed by ProductID, which must therefore be 0, 1 or 2; other values make
    // the at() calls in ModelPlayer throw.
    std::array<double, 3> actions{};
    std::set<int> achieved;
    // The station is already paid for, but its level stays 0 and it earns nothing until
    // FinishBuild. Only one can be under construction at a time.
    std::optional<std::pair<int, double>> building;  // station, time it opens
};

class ModelPlayer {
  public:
    ModelPlayer(const Tables& tables, int lastWorld)
        : tables_(&tables), lastWorld_(lastWorld), world(tables, 1) {
        world.level[1] = 1;  // the tutorial opens the first yard for free
        reached[1] = 0.0;
        opened[{1, 1}] = 0.0;
    }

    void Run() {
        while (true) {
            PlayWorld();
            if (world.id >= lastWorld_) {
                return;
            }
            MoveOn();
        }
    }

    std::map<int, double> reached, completed, idle;
    std::map<std::pair<int, int>, double> opened;

  private:
    // The rates are read once and held for the whole span, so a change of income within it goes
    // unseen. WaitFor cuts its steps at the nearest event for this reason.
    void Advance(double seconds) {
        gold_ += world.Rate() * seconds;
        const auto rates = world.ActionRates();
        for (std::size_t p = 0; p < rates.size(); ++p) {
            world.actions[p] += rates[p] * seconds;
        }
        time_ += seconds;
    }

    // Seconds until the nearest achievement is reached (0 when one already is), or infinity.
    double NextAchievement() const {
        std::optional<double> best;
        const auto rates = world.ActionRates();
        for (const RefAchievement* row : tables_->achievements) {
            if (world.achieved.contains(row->Index)) {
                continue;
            }
            const auto product = static_cast<std::size_t>(row->ProductID);
            const double need = AchievementCondition(*row, world.id) - world.actions.at(product);
            if (need <= 0) {
                return 0.0;
            }
            // An achievement whose actions no open station performs has no finite wait and does
            // not limit the step.
            if (rates.at(product) > 0) {
                const double wait = need / rates[product];
                if (!best || wait < *best) {
                    best = wait;
                }
            }
        }
        return best.value_or(kInf);
    }

    void ClaimReached() {
        for (const RefAchievement* row : tables_->achievements) {
            if (world.achieved.contains(row->Index)) {
                continue;
            }
            const int need = AchievementCondition(*row, world.id);
            // Advancing by need / rate can end a rounding error short of the target. The small
            // tolerance claims the achievement anyway, instead of leaving another tiny wait.
            if (world.actions.at(static_cast<std::size_t>(row->ProductID)) >= need - 1e-9) {
                world.achieved.insert(row->Index);
            }
        }
    }

    // Earns until the price is affordable or something happens; true when affordable.
    bool WaitFor(double price, double until = kInf) {
        // Absurd table cells (an achievement profit of 10^20) give incomes or prices that are
        // not finite, and a model playing on NaN never reaches anything: stop with the reason.
        if (++steps_ > kMaxSteps) {
            throw std::runtime_error(fmt::format(
                "world {}: the model player made no progress in {} steps", world.id, kMaxSteps));
        }
        // Claiming comes before the rate is read, so that the income used below already includes
        // the new bonuses.
        ClaimReached();
        const double rate = world.Rate();
        // An infinite price is let through on purpose, since PlayWorld passes one to wait without
        // buying; only NaN is refused.
        if (!std::isfinite(rate) || std::isnan(price) || !std::isfinite(gold_)) {
            throw std::runtime_error(fmt::format(
                "world {}: the tables give an income of {} a second and a price of {}, not "
                "finite amounts (check the profit and price cells)",
                world.id, rate, price));
        }
        if (gold_ >= price) {
            return true;
        }
        // With 40 gold, a price of 100 and 2 gold a second the wait is 30 s. If a station opens in
        // 12 s, the step is 12, gold reaches 64 and the call returns false.
        const double afford = rate > 0 ? (price - gold_) / rate : kInf;
        const double build = world.building ? world.building->second - time_ : kInf;
        const double achieve = NextAchievement();
        const double step = std::min({afford, build, achieve, until - time_});
        if (step == kInf) {
            throw std::runtime_error(
                fmt::format("world {}: no income and nothing to wait for", world.id));
        }
        // A limit or opening time that is not ahead of the clock gives a step of zero or less; the
        // clamp keeps time from running backwards.
        Advance(std::max(step, 0.0));
        // The step is a copy of one of the four waits, so exact comparison works. On a tie the
        // purchase goes first, and a building due at the same moment is finished by a later call.
        if (step == afford) {
            // Rounding can leave the gold just below the price, and Buy would then take it below
            // zero.
            gold_ = std::max(gold_, price);
            return true;
        }
        if (step == build) {
            FinishBuild();
            return false;
        }
        if (step == achieve) {
            ClaimReached();
        }
        return false;
    }

    void FinishBuild() {
        const int f = world.building->first;
        world.level[f] = 1;
        world.building.reset();
        opened[{world.id, f}] = time_;
    }

    void Buy(const ModelWorld::Option& o) {
        gold_ -= o.price;
        switch (o.kind) {
            case ModelWorld::Kind::Unlock: {
                const double seconds = Tables::BuildTime(world.id, o.what);
                // With a construction time the level is left for FinishBuild to set; without one
                // the station opens at once.
                if (seconds > 0) {
                    world.building = std::make_pair(o.what, time_ + seconds);
                } else {
                    world.level[o.what] = 1;
                    opened[{world.id, o.what}] = time_;
                }
                break;
            }
            case ModelWorld::Kind::Level:
                ++world.level[o.what];
                break;
            case ModelWorld::Kind::Research:
                ++world.research[static_cast<std::size_t>(o.what)];
                break;
        }
    }

    void PlayWorld() {
        while (!world.Complete()) {
            const auto options = world.Candidates();
            if (options.empty()) {
                const double start = time_;
                // No purchase raises income while a station is being built. The infinite price
                // cannot be met, so the wait ends at the opening or at an achievement, and the
                // time spent counts as idle.
                WaitFor(kInf, world.building ? world.building->second : 0.0);
                idle[world.id] += time_ - start;
                continue;
            }
            const ModelWorld::Option* best = &options.front();
            for (const auto& o : options) {
                // Equal paybacks go to the lower order, so the choice does not depend on how the
                // list was filled.
                if (o.payback < best->payback ||
                    (o.payback == best->payback && o.order < best->order)) {
                    best = &o;
                }
            }
            // On false nothing is bought: the loop ranks again, as an opened station or a claimed
            // achievement may have made another option better.
            if (WaitFor(best->price)) {
                Buy(*best);
            }
        }
        completed[world.id] = time_;
    }

    // Buys the first station of the next world, earning in this one while it is built.
    void MoveOn() {
        const int next = world.id + 1;
        const double price = Tables::UnlockPrice(next, 1);
        // Each false return marks an event on the way, so the wait is repeated until the price is
        // covered.
        while (!WaitFor(price)) {
        }
        gold_ -= price;
        // The old world earns through the whole construction at its present rate. This has to come
        // before the replacement below, which discards its levels, research and achievements; gold
        // and the clock carry over.
        Advance(Tables::BuildTime(next, 1));
        world = ModelWorld(*tables_, next);
        world.level[1] = 1;
        reached[next] = time_;
        opened[{next, 1}] = time_;
    }

    // Fifty times what a full play-through of the shipped tables takes.
    static constexpr std::int64_t kMaxSteps = 500'000;

    const Tables* tables_;
    int lastWorld_;
    std::int64_t steps_ = 0;
    double time_ = 0.0;
    double gold_ = 0.0;

  public:
    ModelWorld world;
};

std::string Days(double seconds) {
    return fmt::format("{:.1f} d", seconds / 86400.0);
}

}  // namespace

std::string BalanceReport::Hms(double seconds) {
    // Hours are not wrapped into days: 90061 s prints as 25:01:01.
    const auto s = static_cast<std::int64_t>(std::nearbyint(seconds));
    return fmt::format("{}:{:02d}:{:02d}", s / 3600, s % 3600 / 60, s % 60);
}

std::string BalanceReport::Run(int lastWorld) {
    const Tables tables;
    ModelPlayer player(tables, lastWorld);
    player.Run();
    std::string out = "World 1 stations (opened = unlocked and built):\n";
    for (int f = 1; f <= kStations; ++f) {
        // PlayWorld ends only when all ten stations are at the top level, so each has an opening
        // time by now and at() finds it.
        const double at = player.opened.at({1, f});
        out += fmt::format("  station {:2d}  price {:12.4g}  opened {:>9} ({:9.0f} s)\n", f,
                           Tables::UnlockPrice(1, f), Hms(at), at);
    }
    out += fmt::format("  world 1 complete (all at level 25): {}\n", Hms(player.completed.at(1)));
    out += "Worlds (reached = first station open; complete = all stations at level 25):\n";
    for (int w = 1; w <= lastWorld; ++w) {
        const double reached = player.reached.at(w);
        const double done = player.completed.at(w);
        const double idle = player.idle.contains(w) ? player.idle.at(w) : 0.0;
        out += fmt::format(
            "  world {:2d}  reached {:>10} ({:>7})  complete {:>10}  in world {:>9}  idle {:>8}\n",
            w, Hms(reached), Days(reached), Hms(done), Hms(done - reached), Hms(idle));
    }
    return out;
}

}  // namespace game
