/*
 * Holds one research level for one world, prices the next level and turns the level into a profit.
 * The constructor loads the level from the save, and SetLv writes each change back. Upgrade pays,
 * raises the level and sends ResearchRefresh; it relies on the caller to have checked the limit
 * and the balance, which CanUpgrade does. Common prices depend on UpgradeMgr's sum of ResearchCost
 * profit, so buying one item can change the price of others.
 */
#include "game/economy/UpgradeInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefUpgrade.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/PriceFormulas.h"
#include "game/economy/UpgradeMgr.h"

namespace game {

namespace {
// The general format of a float: at most seven significant digits, no trailing zeros, so
// 0.3 × 100 reads "30" rather than "30.000002".
std::string General(float v) {
    return fmt::format("{:.7g}", v);
}
// Adding 0.0 turns a rounded -0 into 0, so "-0" is not printed; 0.125 gives "13".
std::string Percent0(float v) {
    // Whole-number formatting rounds halves away from zero.
    return fmt::format("{:.0f}", std::round(static_cast<double>(v * 100.0f)) + 0.0);
}
}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade& row, int factoryId)
    : refUpgrade(&row), m_facotryID(factoryId) {
    ResetAll();
}

// Index 4 at world 2 gives "4_2_UpgradeLv", so each world keeps its own level.
std::string UpgradeInfo::Key() const {
    return fmt::format("{}_{}_UpgradeLv", refUpgrade->Index, m_facotryID);
}

// Goes back to the saved level, not to 0. A saved 12 with Max 10 loads as 10, and the save keeps
// 12 until the next SetLv.
void UpgradeInfo::ResetAll() {
    const int stored = LocalSave::GetInt(Key(), 0);
    // std::clamp needs an upper bound no lower than the lower one, hence the floor under a
    // negative Max.
    const int maxLevel = std::max(0, refUpgrade->Max);
    m_Lv = std::clamp(stored, 0, maxLevel);
    if (m_Lv != stored) {
        tf::LogWarning(
            fmt::format("Research {} of world {}: saved level {} is out of range, using {}",
                        refUpgrade->Index, m_facotryID, stored, m_Lv));
    }
}

void UpgradeInfo::SetLv(int level) {
    m_Lv = level;
    LocalSave::SetInt(Key(), level);
}

bool UpgradeInfo::IsMax() const {
    return m_Lv >= refUpgrade->Max;
}

float UpgradeInfo::GetLvProgress() const {
    // A Max of 0 counts as complete, which also avoids dividing by zero.
    return refUpgrade->Max > 0 ? static_cast<float>(m_Lv) / static_cast<float>(refUpgrade->Max)
                               : 1.0f;
}

double UpgradeInfo::GetCost() const {
    switch (refUpgrade->UpgradeType) {
        case UpgradeType::Epic:
            return prices::EpicResearchPrice(refUpgrade->BaseCost, refUpgrade->GrindRate, m_Lv);
        case UpgradeType::Common:
            // GetProfit reads levels, not prices, so this call cannot loop back into GetCost.
            return prices::CommonResearchPrice(
                m_facotryID, refUpgrade->BaseCost, refUpgrade->GrindRate, m_Lv,
                UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost));
        default:
            return 0.0;
    }
}

bool UpgradeInfo::CanUpgrade() const {
    if (IsMax()) {
        return false;
    }
    switch (refUpgrade->UpgradeType) {
        case UpgradeType::Common:
            return CurrencyMgr::Instance().Gold() >= GetCost();
        case UpgradeType::Epic:
            return CurrencyMgr::Instance().Diamond() >= GetCost();
        default:
            return false;
    }
}

void UpgradeInfo::Upgrade(bool isFree) {
    if (!isFree) {
        // Taken before the level rises, since the price depends on m_Lv.
        const double cost = GetCost();
        if (refUpgrade->UpgradeType == UpgradeType::Common) {
            CurrencyMgr::Instance().MinusCoin(cost);
        } else if (refUpgrade->UpgradeType == UpgradeType::Epic) {
            CurrencyMgr::Instance().SetDiamond(CurrencyMgr::Instance().Diamond() - cost);
        }
    }
    SetLv(m_Lv + 1);
    Send::SendMsg(SendType::ResearchRefresh);
}

// Level 0 stands for the current one: with Profit 0.05 at level 3, GetProfit(0) and GetProfit(3)
// both give 0.15.
float UpgradeInfo::GetProfit(int lv) const {
    return refUpgrade->Profit * static_cast<float>(lv == 0 ? m_Lv : lv);
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
    const float v = GetProfit(lv);
    // For the percent types the profit is a fraction, so 0.15 reads "+15%" for RareTreasure; for
    // the time types it is already in minutes.
    switch (refUpgrade->ProfitType) {
        case ProfitType::PremiumWood:
        case ProfitType::EnhancedRoboticArm:
        case ProfitType::EfficientManufacturing:
        case ProfitType::RareTreasure:
            return "+" + Percent0(v) + "%";
        case ProfitType::QualityBuildingMaterials:
            return Percent0(v) + "%";
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime:
            return "+" + General(v) + " min";
        case ProfitType::ResearchCost:
            return "-" + General(v * 100.0f) + "%";
        case ProfitType::FreeCash:
            return "+" + General(v * 100.0f) + "%";
        default:
            return "";
    }
}

}  // namespace game
