/*
 * Checks the price, profit and timing formulas of the game economy against two kinds of reference.
 * The first four tests loop over rows that macros from the included table expand to, feed the
 * input columns to the formula and compare the result with the last column. Doubles there go
 * through SameBits, which accepts no rounding difference. The last test uses literals small enough
 * to work out on paper, so it still pins the rules if the table is regenerated. Nothing is shared
 * between the tests.
 */
#include "game/economy/PriceFormulas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

// Expected values come from expected_prices.py, which computes them without the game code.
#include "tests/unit/game/economy/expected_prices.inc"

namespace {

using namespace game::prices;

// Bit-for-bit equality: the prices must not drift by even one rounding step.
::testing::AssertionResult SameBits(double actual, double expected) {
    // Comparing the raw bits is stricter than ==: 0.0 and -0.0 count as different, while two NaNs
    // with the same bit pattern count as equal. memcpy reads the bits without breaking the
    // aliasing rules.
    std::uint64_t a = 0;
    std::uint64_t e = 0;
    std::memcpy(&a, &actual, sizeof a);
    std::memcpy(&e, &expected, sizeof e);
    if (a == e) {
        return ::testing::AssertionSuccess();
    }
    // Hexfloat prints the exact value. In the default six-digit decimal form, two doubles one
    // rounding step apart would look identical in the failure message.
    return ::testing::AssertionFailure() << std::hexfloat << actual << " != " << expected;
}

TEST(PriceFormulas, VehiclePrices) {
    // Rows fill this struct by position, so the member order must match the column order of both
    // macros used below.
    struct Case {
        int world, count;
        double price;
    };
    // The list type is spelled out because the rows are bare braces, from which a range-for could
    // not deduce an element type.
    for (const Case& c : std::initializer_list<Case>{CAR_COUNT_CASES}) {
        EXPECT_TRUE(SameBits(WoodCarCountPrice(c.world, c.count), c.price))
            << "world " << c.world << " count " << c.count;
    }
    for (const Case& c : std::initializer_list<Case>{CAR_LOAD_CASES}) {
        EXPECT_TRUE(SameBits(WoodCarLoadPrice(c.world, c.count), c.price))
            << "world " << c.world << " load " << c.count;
    }
}

TEST(PriceFormulas, FloorUnlockAndUpgrade) {
    struct UnlockCase {
        int world, floor;
        float previousGrind;
        double price;
    };
    for (const UnlockCase& c : std::initializer_list<UnlockCase>{UNLOCK_CASES}) {
        EXPECT_TRUE(SameBits(FloorUnlockPrice(c.world, c.floor, c.previousGrind), c.price))
            << "world " << c.world << " floor " << c.floor;
    }
    struct UpgradeCase {
        int stage, world, floor;
        float grind;
        int level;
        float manager, research;
        double price;
    };
    for (const UpgradeCase& c : std::initializer_list<UpgradeCase>{UPGRADE_CASES}) {
        // The stage and the two discounts are not passed raw: PrestigeProfit and FloorPriceFactor
        // turn them into factors first. A mismatch here can therefore come from any of the three
        // functions.
        const double price = FloorUpgradePrice(PrestigeProfit(c.stage), c.world, c.floor, c.grind,
                                               c.level, FloorPriceFactor(c.manager, c.research));
        EXPECT_TRUE(SameBits(price, c.price))
            << "stage " << c.stage << " world " << c.world << " floor " << c.floor;
    }
}

TEST(PriceFormulas, FloorProfitAndPeriod) {
    struct MoneyCase {
        int stage, world, floor, level;
        float manager, research, achievement;
        double money;
    };
    for (const MoneyCase& c : std::initializer_list<MoneyCase>{GET_MONEY_CASES}) {
        const double money = FloorGetMoney(PrestigeProfit(c.stage), c.world, c.floor, c.level,
                                           FloorProfitBonus(c.manager, c.research, c.achievement));
        EXPECT_TRUE(SameBits(money, c.money))
            << "stage " << c.stage << " world " << c.world << " floor " << c.floor;
    }
    struct PeriodCase {
        int level;
        float speed;
        bool crane;
        float period;
    };
    for (const PeriodCase& c : std::initializer_list<PeriodCase>{PERIOD_CASES}) {
        // Plain equality on floats is still exact, but unlike SameBits it would accept 0.0 for
        // -0.0.
        EXPECT_EQ(FloorActionPeriod(c.level, c.speed, c.crane), c.period) << "level " << c.level;
    }
    struct PerSecondCase {
        double money;
        float action;
        double perSecond;
    };
    for (const PerSecondCase& c : std::initializer_list<PerSecondCase>{PER_SECOND_CASES}) {
        EXPECT_TRUE(SameBits(FloorMoneyPerSecond(c.money, c.action), c.perSecond));
    }
}

TEST(PriceFormulas, ResearchPrices) {
    struct CommonCase {
        int world, baseCost;
        float grind;
        int level;
        float cut;
        double price;
    };
    for (const CommonCase& c : std::initializer_list<CommonCase>{COMMON_RESEARCH_CASES}) {
        EXPECT_TRUE(
            SameBits(CommonResearchPrice(c.world, c.baseCost, c.grind, c.level, c.cut), c.price))
            << "world " << c.world << " level " << c.level;
    }
    struct EpicCase {
        int baseCost;
        float grind;
        int level;
        double price;
    };
    for (const EpicCase& c : std::initializer_list<EpicCase>{EPIC_RESEARCH_CASES}) {
        EXPECT_TRUE(SameBits(EpicResearchPrice(c.baseCost, c.grind, c.level), c.price));
    }
}

TEST(PriceFormulas, FixedRulesWorkedByHand) {
    // A level-1 station at stage 0 with no bonus earns 10^(10w + f - 11) × 10 × 2.
    EXPECT_DOUBLE_EQ(FloorGetMoney(1.0, 1, 1, 1, 0.0f), 20.0);
    // World 2, station 3: 10^(20 + 3 - 11) = 10^12, times 10 × 2 gives 2e13.
    EXPECT_DOUBLE_EQ(FloorGetMoney(1.0, 2, 3, 1, 0.0f), 2e13);
    // Stages multiply by four each.
    EXPECT_DOUBLE_EQ(PrestigeProfit(0), 1.0);
    // Three stages give 4 × 4 × 4 = 64.
    EXPECT_DOUBLE_EQ(PrestigeProfit(3), 64.0);
    // The stepped curve: linear from 10^n to 2·10^n inside one decade.
    EXPECT_DOUBLE_EQ(SteppedPrice(5.0, 2.0f), 500.0);
    // The exponent 2.5 lies halfway from 100 to 200, so the curve gives 150, and 5 × 150 = 750. A
    // true power, 5 × 10^2.5, would be about 1581.
    EXPECT_DOUBLE_EQ(SteppedPrice(5.0, 2.5f), 750.0);
    // Managers: hires cost 20 per hire made so far; levels Cost, Cost+2, ...
    EXPECT_DOUBLE_EQ(ManagerHirePrice(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(ManagerHirePrice(0, 3), 60.0);
    // The two counts are not added: 4 and 1 cost 20 × 4 = 80, where their sum would cost 100.
    EXPECT_DOUBLE_EQ(ManagerHirePrice(4, 1), 80.0);
    EXPECT_DOUBLE_EQ(ManagerLevelPrice(12, 1), 12.0);
    // Level 4 is three steps above the base cost: 12 + 3 × 2 = 18.
    EXPECT_DOUBLE_EQ(ManagerLevelPrice(12, 4), 18.0);
    // Offline cap: 300 s plus the away minutes.
    EXPECT_EQ(OfflineCap(0.0f), 300);
    // The argument is in minutes and the result in seconds: 300 + 120 × 60 = 7500.
    EXPECT_EQ(OfflineCap(120.0f), 7500);
    EXPECT_FLOAT_EQ(EndAnimatorSpeed(40), 2.0f);
    EXPECT_DOUBLE_EQ(FlyingCashReward(10.0, 0.5f), 4500.0);
}

}  // namespace
