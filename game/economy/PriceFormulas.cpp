/*
 * Computes prices, incomes and periods from plain arguments, with no state apart from a constant
 * table of powers of ten. Most money formulas multiply a power of ten chosen by world and station
 * with a small factor for level or bonus. Float and double steps are mixed on purpose: changing a
 * type or the order of operations can alter the last bits of a price.
 */
#include "game/economy/PriceFormulas.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace game::prices {

namespace {
// 10^n as the double nearest to the exact power. The C library's pow is off by one step for
// some exponents (10^23 on glibc), which would make prices differ between machines; decimal
// parsing rounds exactly, so the table is built from the texts "1e0" .. "1e308".
double Pow10(int exponent) {
    // Built once, on the first call, and shared by later calls.
    static const std::array<double, 309> table = [] {
        std::array<double, 309> powers{};
        for (int n = 0; n < 309; ++n) {
            powers[static_cast<std::size_t>(n)] =
                std::strtod(("1e" + std::to_string(n)).c_str(), nullptr);
        }
        return powers;
    }();
    if (exponent >= 0 && exponent < 309) {
        return table[static_cast<std::size_t>(exponent)];
    }
    // Exponents above 308 do not fit a double and give infinity, which callers must expect in
    // prices and profits.
    return exponent < 0 ? std::pow(10.0, static_cast<double>(exponent)) : HUGE_VAL;
}
// The price scale of world w: every world is ten powers of ten above the one before.
double WorldScale(int worldId) {
    // World 1 gives 10^0, world 2 gives 10^10.
    return Pow10(10 * worldId - 10);
}
}  // namespace

double SteppedPrice(double base, float exponent) {
    // An exponent of 2.5 splits into 2 and 0.5, so a base of 100 becomes 100 × 100 × 1.5 = 15000.
    const int whole = static_cast<int>(exponent);
    const float step = 1.0f + std::fmod(exponent, 1.0f);
    return base * Pow10(whole) * static_cast<double>(step);
}

double WoodCarCountPrice(int worldId, int carCount) {
    if (carCount == 0) {
        return 0.0;
    }
    // One car gives 1.204, doubled to about 2.408; in world 1 the price is then 10000 × 100 ×
    // 1.408, about 1.41 million.
    float e = static_cast<float>(carCount) * 0.43f * 2.8f;
    e += e;
    return SteppedPrice(WorldScale(worldId) * 10000.0, e);
}

double WoodCarLoadPrice(int worldId, int carLoad) {
    // A load of 1 gives about 0.43 after doubling, so world 1 asks 2500 × 1.43 = 3575.
    float e = static_cast<float>(carLoad) * 0.43f * 0.5f;
    e += e;
    return SteppedPrice(WorldScale(worldId) * 2500.0, e);
}

double PrestigeProfit(int stage) {
    return std::pow(4.0, static_cast<double>(stage));
}

double FloorUnlockPrice(int worldId, int floorId, float previousGrindRate) {
    const float weight = previousGrindRate * 3.0f + 1.0f;
    // World 1, station 3 and a previous rate of 1 give 10^4 × 2 × 4 = 80000.
    return Pow10(10 * worldId + floorId - 9) * 2.0 * static_cast<double>(weight);
}

float FloorPriceFactor(float managerAddition, float researchAddition) {
    return 1.0f + managerAddition + researchAddition;
}

double FloorUpgradePrice(double prestigeProfit, int worldId, int floorId, float grindRate,
                         int level, float priceFactor) {
    // World 1, station 1, level 1 with rate and factor 1 cost 10 × 4 × 3 = 120 before the prestige
    // factor.
    const double price = Pow10(10 * worldId + floorId - 10) * 4.0 * static_cast<double>(grindRate) *
                         3.0 * static_cast<double>(level) * static_cast<double>(priceFactor);
    return prestigeProfit * price;
}

float FloorProfitBonus(float managerProfits, float research, float achievement) {
    return managerProfits + research + achievement;
}

double FloorGetMoney(double prestigeProfit, int worldId, int floorId, int level, float bonus) {
    if (level <= 0) {
        return 0.0;
    }
    // The term is 10 at level 1 and 17 at level 2; station 1 of world 1 thus earns 20 per action
    // at level 1 without bonus or prestige.
    const float levelTerm = static_cast<float>(level - 1) * 7.0f + 10.0f;
    const double base = Pow10(10 * worldId + floorId - 11) * static_cast<double>(levelTerm);
    return prestigeProfit * (base * static_cast<double>(1.0f + bonus) * 2.0);
}

float FloorActionPeriod(int level, float levelSpeed, bool isGantryCrane) {
    // Level 0 never reaches the division, so its levelSpeed may be zero; the crane factor still
    // applies to the 99999.
    float period = level >= 1 ? 2.0f / levelSpeed : 99999.0f;
    if (isGantryCrane) {
        period *= 3.0f;
    }
    return period;
}

double FloorMoneyPerSecond(double getMoney, float actionSpeed) {
    return getMoney / static_cast<double>(actionSpeed + 2.0f);
}

double CommonResearchPrice(int worldId, int baseCost, float grindRate, int level,
                           float researchCostCut) {
    // Level 0 at rate 1 gives 0.86 after doubling, so a base cost of 100 in world 1 becomes 186
    // before the discount.
    float e = grindRate * (static_cast<float>(level + 1) * 0.43f);
    e += e;
    const int whole = static_cast<int>(e);
    const float step = 1.0f + std::fmod(e, 1.0f);
    const float discount = 1.0f - researchCostCut;
    return WorldScale(worldId) * static_cast<double>(baseCost) * Pow10(whole) *
           static_cast<double>(step) * static_cast<double>(discount);
}

double EpicResearchPrice(int baseCost, float grindRate, int level) {
    // Linear growth: base 5, rate 2 and level 3 cost 11.
    return static_cast<double>(grindRate * static_cast<float>(level) +
                               static_cast<float>(baseCost));
}

double ManagerLevelPrice(int cost, int level) {
    return static_cast<double>(cost + 2 * level - 2);
}

double ManagerHirePrice(int buildingId, int hireCount) {
    // A building id of 0 means none was given; the price then follows the hire count, and is 0
    // when that is 0 too.
    return 20.0 * static_cast<double>(buildingId != 0 ? buildingId : hireCount);
}

std::int64_t OfflineCap(float awayTimeMinutes) {
    return static_cast<std::int64_t>(awayTimeMinutes * 60.0f + 300.0f);
}

double FlyingCashReward(double allBattleProfit, float freeCashResearch) {
    return allBattleProfit * 300.0 * static_cast<double>(1.0f + freeCashResearch);
}

float EndAnimatorSpeed(int fabricationLevelSum) {
    // Each level adds 2.5 percent, so a sum of 4 gives 1.1.
    return 1.0f + 0.025f * static_cast<float>(fabricationLevelSum);
}

}  // namespace game::prices
