/*
 * Gives the kinds that table cells name both a number and a text form. Each enum is followed by an
 * EnumTraits specialisation with its type name and its pairs of value and name, which lets cell
 * text become a kind and a bad cell be reported by type. RefBase::GetEnum returns the kind
 * numbered 0 for a missing column, a blank cell or an unknown name, so whatever sits at 0 is the
 * default of the data. A new kind needs an enumerator, a pair in values and a higher array count.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/core/EnumTraits.h"

// The kinds named in design-table cells, with their names for tables, saves and logs. These are
// the game's own enums: the economy, the views and the windows use them too.
namespace game {

// With a single kind at 0, the fallback of GetEnum and a correct cell give the same result,
// Product.
enum class AchievementType : int {
    Product = 0,
};
template <>
struct EnumTraits<AchievementType> {
    static constexpr std::string_view typeName = "AchievementType";
    // The count is written by hand; listing a second pair without raising it does not compile.
    static constexpr std::array<EnumEntry<AchievementType>, 1> values{{
        {AchievementType::Product, "Product"},
    }};
};

// The number is a position, not the multiplier: Boost_x10 is 3 and Boost_x1000 is 8. RefBoost
// reads the factor itself from its own column, Multiple, so never compute with the enum value.
enum class BoostType : int {
    Boost_x2 = 0,
    Boost_x4 = 1,
    Boost_x5 = 2,
    Boost_x10 = 3,
    Boost_x20 = 4,
    Boost_x50 = 5,
    Boost_x100 = 6,
    Boost_x500 = 7,
    Boost_x1000 = 8,
};
template <>
struct EnumTraits<BoostType> {
    static constexpr std::string_view typeName = "BoostType";
    static constexpr std::array<EnumEntry<BoostType>, 9> values{{
        {BoostType::Boost_x2, "Boost_x2"},
        {BoostType::Boost_x4, "Boost_x4"},
        {BoostType::Boost_x5, "Boost_x5"},
        {BoostType::Boost_x10, "Boost_x10"},
        {BoostType::Boost_x20, "Boost_x20"},
        {BoostType::Boost_x50, "Boost_x50"},
        {BoostType::Boost_x100, "Boost_x100"},
        {BoostType::Boost_x500, "Boost_x500"},
        {BoostType::Boost_x1000, "Boost_x1000"},
    }};
};

// There is no neutral kind: a blank cell loads as AwayTime without a log line, while a misspelt
// one gives AwayTime with one.
enum class CEOSkillType : int {
    AwayTime = 0,
    AwayProfit = 1,
    UpgradePrice1 = 2,
    UpgradePrice2 = 3,
    Profits = 4,
    FactorTime = 5,
    FloorTime = 6,
};
template <>
struct EnumTraits<CEOSkillType> {
    static constexpr std::string_view typeName = "CEOSkillType";
    static constexpr std::array<EnumEntry<CEOSkillType>, 7> values{{
        {CEOSkillType::AwayTime, "AwayTime"},
        {CEOSkillType::AwayProfit, "AwayProfit"},
        {CEOSkillType::UpgradePrice1, "UpgradePrice1"},
        {CEOSkillType::UpgradePrice2, "UpgradePrice2"},
        {CEOSkillType::Profits, "Profits"},
        {CEOSkillType::FactorTime, "FactorTime"},
        {CEOSkillType::FloorTime, "FloorTime"},
    }};
};

// RefFloor starts from Lumberyards, the zero kind, until its cell is read.
enum class FloorType : int {
    Lumberyards = 0,
    Gantrycrane = 1,
    Fabricationmachine = 2,
};
template <>
struct EnumTraits<FloorType> {
    static constexpr std::string_view typeName = "FloorType";
    static constexpr std::array<EnumEntry<FloorType>, 3> values{{
        {FloorType::Lumberyards, "Lumberyards"},
        {FloorType::Gantrycrane, "Gantrycrane"},
        {FloorType::Fabricationmachine, "Fabricationmachine"},
    }};
};

// Separate from RefFloor::FloorChildId, which is a plain number read from its own column; nothing
// here ties the two together.
enum class FloorChildType : int {
    Axe = 0,
    Chainsaws = 1,
    Gear = 2,
    Navyblue = 3,
    Yellow = 4,
    Orange = 5,
    Equipment = 6,
    Ornament = 7,
    Instrument = 8,
    Furniture = 9,
};
template <>
struct EnumTraits<FloorChildType> {
    static constexpr std::string_view typeName = "FloorChildType";
    static constexpr std::array<EnumEntry<FloorChildType>, 10> values{{
        {FloorChildType::Axe, "Axe"},
        {FloorChildType::Chainsaws, "Chainsaws"},
        {FloorChildType::Gear, "Gear"},
        {FloorChildType::Navyblue, "Navyblue"},
        {FloorChildType::Yellow, "Yellow"},
        {FloorChildType::Orange, "Orange"},
        {FloorChildType::Equipment, "Equipment"},
        {FloorChildType::Ornament, "Ornament"},
        {FloorChildType::Instrument, "Instrument"},
        {FloorChildType::Furniture, "Furniture"},
    }};
};

// The numbers have gaps, jumping from 3 to 100, 200 and 300, so they cannot serve as array indexes
// or be walked by adding one. Null at 0 keeps a blank cell apart from the real missions.
enum class MissionType : int {
    Null = 0,
    UnlockFactory = 1,
    ReachFloor = 2,
    ReachFloorAny = 3,
    PlayTime = 100,
    Earn = 200,
    Spend = 300,
};
template <>
struct EnumTraits<MissionType> {
    static constexpr std::string_view typeName = "MissionType";
    // Position and value differ here: PlayTime is at position 4 but has the value 100. Search by
    // the stored value instead of indexing with it.
    static constexpr std::array<EnumEntry<MissionType>, 7> values{{
        {MissionType::Null, "Null"},
        {MissionType::UnlockFactory, "UnlockFactory"},
        {MissionType::ReachFloor, "ReachFloor"},
        {MissionType::ReachFloorAny, "ReachFloorAny"},
        {MissionType::PlayTime, "PlayTime"},
        {MissionType::Earn, "Earn"},
        {MissionType::Spend, "Spend"},
    }};
};

// A blank cell read through GetEnum means Global, so Single has to be written out.
enum class MissionMethod : int {
    Global = 0,
    Single = 1,
};
template <>
struct EnumTraits<MissionMethod> {
    static constexpr std::string_view typeName = "MissionMethod";
    static constexpr std::array<EnumEntry<MissionMethod>, 2> values{{
        {MissionMethod::Global, "Global"},
        {MissionMethod::Single, "Single"},
    }};
};

// Diamond is 1 here but 4 in UnLockType, so a cast between the two enums would change the meaning.
enum class RewardType : int {
    Coin = 0,
    Diamond = 1,
    Item = 2,
};
template <>
struct EnumTraits<RewardType> {
    static constexpr std::string_view typeName = "RewardType";
    static constexpr std::array<EnumEntry<RewardType>, 3> values{{
        {RewardType::Coin, "Coin"},
        {RewardType::Diamond, "Diamond"},
        {RewardType::Item, "Item"},
    }};
};

// None at 0 lets a blank cell stay distinct from the four named ways to unlock.
enum class UnLockType : int {
    None = 0,
    Gold = 1,
    Task = 2,
    AD = 3,
    Diamond = 4,
};
template <>
struct EnumTraits<UnLockType> {
    static constexpr std::string_view typeName = "UnLockType";
    static constexpr std::array<EnumEntry<UnLockType>, 5> values{{
        {UnLockType::None, "None"},
        {UnLockType::Gold, "Gold"},
        {UnLockType::Task, "Task"},
        {UnLockType::AD, "AD"},
        {UnLockType::Diamond, "Diamond"},
    }};
};

// Boost here is one kind of item; which boost it is takes a BoostType, whose numbers are
// unrelated.
enum class ItemType : int {
    TimeWarp = 0,
    Boost = 1,
};
template <>
struct EnumTraits<ItemType> {
    static constexpr std::string_view typeName = "ItemType";
    static constexpr std::array<EnumEntry<ItemType>, 2> values{{
        {ItemType::TimeWarp, "TimeWarp"},
        {ItemType::Boost, "Boost"},
    }};
};

// Nothing holds 0, so an unset or unreadable kind does not pass for one of the five others.
enum class TaskType : int {
    Nothing = 0,
    SignInDay = 1,
    GradeNum = 2,
    BestScore = 3,
    GameTimes = 4,
    ReliveTimes = 5,
};
template <>
struct EnumTraits<TaskType> {
    static constexpr std::string_view typeName = "TaskType";
    static constexpr std::array<EnumEntry<TaskType>, 6> values{{
        {TaskType::Nothing, "Nothing"},
        {TaskType::SignInDay, "SignInDay"},
        {TaskType::GradeNum, "GradeNum"},
        {TaskType::BestScore, "BestScore"},
        {TaskType::GameTimes, "GameTimes"},
        {TaskType::ReliveTimes, "ReliveTimes"},
    }};
};

// Being scoped, this None does not clash with UnLockType::None, though both are 0.
enum class TipGiftType : int {
    None = 0,
    Cash = 1,
    GoldProduct = 2,
    Tree = 3,
};
template <>
struct EnumTraits<TipGiftType> {
    static constexpr std::string_view typeName = "TipGiftType";
    static constexpr std::array<EnumEntry<TipGiftType>, 4> values{{
        {TipGiftType::None, "None"},
        {TipGiftType::Cash, "Cash"},
        {TipGiftType::GoldProduct, "GoldProduct"},
        {TipGiftType::Tree, "Tree"},
    }};
};

// Zero is a real target, Upgrade, so a blank cell cannot be told from one that names it.
enum class TipGuideType : int {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7,
};
template <>
struct EnumTraits<TipGuideType> {
    static constexpr std::string_view typeName = "TipGuideType";
    static constexpr std::array<EnumEntry<TipGuideType>, 8> values{{
        {TipGuideType::Upgrade, "Upgrade"},
        {TipGuideType::Research, "Research"},
        {TipGuideType::Achievement, "Achievement"},
        {TipGuideType::Mission, "Mission"},
        {TipGuideType::Farm, "Farm"},
        {TipGuideType::Shop, "Shop"},
        {TipGuideType::GoldItem, "GoldItem"},
        {TipGuideType::Spin, "Spin"},
    }};
};

// The text in values repeats the enumerator's spelling, Sigle; changing it would stop cells
// written that way from matching by name.
enum class TipGuildShowType : int {
    Sigle = 0,
    Random = 1,
};
template <>
struct EnumTraits<TipGuildShowType> {
    static constexpr std::string_view typeName = "TipGuildShowType";
    static constexpr std::array<EnumEntry<TipGuildShowType>, 2> values{{
        {TipGuildShowType::Sigle, "Sigle"},
        {TipGuildShowType::Random, "Random"},
    }};
};

// Common is also what GetEnum gives for an unknown name, so a misspelt Epic shows up only in the
// log.
enum class UpgradeType : int {
    Common = 0,
    Epic = 1,
};
template <>
struct EnumTraits<UpgradeType> {
    static constexpr std::string_view typeName = "UpgradeType";
    static constexpr std::array<EnumEntry<UpgradeType>, 2> values{{
        {UpgradeType::Common, "Common"},
        {UpgradeType::Epic, "Epic"},
    }};
};

// Runs from 0 to 8 in the same order as values; an entry inserted in the middle would shift the
// numbers after it.
enum class ProfitType : int {
    PremiumWood = 0,
    EnhancedRoboticArm = 1,
    EfficientManufacturing = 2,
    QualityBuildingMaterials = 3,
    AutoCollectTime = 4,
    BoostTime = 5,
    ResearchCost = 6,
    RareTreasure = 7,
    FreeCash = 8,
};
template <>
struct EnumTraits<ProfitType> {
    static constexpr std::string_view typeName = "ProfitType";
    static constexpr std::array<EnumEntry<ProfitType>, 9> values{{
        {ProfitType::PremiumWood, "PremiumWood"},
        {ProfitType::EnhancedRoboticArm, "EnhancedRoboticArm"},
        {ProfitType::EfficientManufacturing, "EfficientManufacturing"},
        {ProfitType::QualityBuildingMaterials, "QualityBuildingMaterials"},
        {ProfitType::AutoCollectTime, "AutoCollectTime"},
        {ProfitType::BoostTime, "BoostTime"},
        {ProfitType::ResearchCost, "ResearchCost"},
        {ProfitType::RareTreasure, "RareTreasure"},
        {ProfitType::FreeCash, "FreeCash"},
    }};
};

// RefAchievement::WorldID is a plain int and does not pass through this enum.
enum class WorldType : int {
    Truck = 0,
    Train = 1,
};
template <>
struct EnumTraits<WorldType> {
    static constexpr std::string_view typeName = "WorldType";
    static constexpr std::array<EnumEntry<WorldType>, 2> values{{
        {WorldType::Truck, "Truck"},
        {WorldType::Train, "Train"},
    }};
};

}  // namespace game
