#pragma once

#include <cstdint>

// The economy's price and profit rules as pure functions of their inputs. Where the game rounds a
// factor to single precision the functions do too, and powers of ten are the exactly rounded
// values, so every price comes out to the last bit the same on every run and every machine.
namespace game::prices {

// base × 10^⌊e⌋ × (1 + frac(e)): rises linearly from 10^n to 2·10^n between whole exponents and
// then jumps to 10^(n+1). The exponent and the (1 + frac) factor are single precision.
double SteppedPrice(double base, float exponent);

// A world's next delivery vehicle; the first one is free.
double WoodCarCountPrice(int worldId, int carCount);
// A world's next vehicle load step.
double WoodCarLoadPrice(int worldId, int carLoad);

// 4^stage: a staged station earns and costs four times as much per stage.
double PrestigeProfit(int stage);

// Gold to unlock station `floorId` of world `worldId`, given the price weight of the station
// before it. The first two stations of the first world have fixed prices.
double FloorUnlockPrice(int worldId, int floorId, float previousGrindRate);
// Gold for the next level; `priceFactor` is 1 + manager and research additions.
double FloorUpgradePrice(double prestigeProfit, int worldId, int floorId, float grindRate,
                         int level, float priceFactor);
// The upgrade price factor: 1 plus the manager skill plus the research, in single precision.
float FloorPriceFactor(float managerAddition, float researchAddition);
// Money per action; `bonus` is the summed profit bonus of managers, research and achievements.
double FloorGetMoney(double prestigeProfit, int worldId, int floorId, int level, float bonus);
// The profit bonus, summed in single precision in the order the game adds it.
float FloorProfitBonus(float managerProfits, float research, float achievement);
// Seconds per action: 2 ÷ the level's speed, three times longer for cranes; 99999 unlocked.
float FloorActionPeriod(int level, float levelSpeed, bool isGantryCrane);
// Money per second of a station: money per action over the period plus two seconds of travel.
double FloorMoneyPerSecond(double getMoney, float actionSpeed);

// Gold for the next level of a per-world research item; `researchCostCut` is the summed
// ResearchCost effect, a fraction taken off.
double CommonResearchPrice(int worldId, int baseCost, float grindRate, int level,
                           float researchCostCut);
// Diamonds for the next level of an account-wide research item.
double EpicResearchPrice(int baseCost, float grindRate, int level);

// Diamonds for a manager's next level: `cost`, `cost` + 2, ... for levels 1→2, 2→3, ...
double ManagerLevelPrice(int cost, int level);
// Diamonds for a hire: 20 × the building id when given, else 20 × hires made so far.
double ManagerHirePrice(int buildingId, int hireCount);

// Seconds of absence that count for offline earnings: 300 plus the managers' away minutes.
std::int64_t OfflineCap(float awayTimeMinutes);

// The flying free-cash reward: five minutes of all stations' income, raised by research.
double FlyingCashReward(double allBattleProfit, float freeCashResearch);

// End-of-line animation speed from the summed levels of the fabrication machines.
float EndAnimatorSpeed(int fabricationLevelSum);

}  // namespace game::prices
