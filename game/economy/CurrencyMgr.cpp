/*
 * Holds the two balances and saves each accepted change before it tells the listeners. The Add and
 * Minus methods go through SetGold or SetDiamond, which turn away infinite and NaN results, so the
 * balances in memory stay finite.
 */
#include "game/economy/CurrencyMgr.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefEnums.h"

namespace game {

namespace {
double LoadAmount(std::string_view key) {
    const double value = LocalSave::GetMoney(key, 0.0);
    if (!std::isfinite(value) || value < 0.0) {
        tf::LogWarning(fmt::format("Saved {} is not a usable amount, using 0", key));
        return 0.0;
    }
    return value;
}

// Returns true when the change must be dropped. A sum that overflows to infinity, for example,
// leaves the old balance standing in memory and in the save.
bool Refuse(std::string_view what, double value) {
    if (std::isfinite(value)) {
        return false;
    }
    tf::LogError(fmt::format("{} would not be a number; the change is ignored", what));
    return true;
}

}  // namespace

void CurrencyMgr::Init() {
    m_gold = LoadAmount(GoldKey);
    m_diamond = std::nearbyint(LoadAmount(DiamondKey));
}

void CurrencyMgr::SetGold(double value) {
    if (Refuse("Gold", value)) {
        return;
    }
    m_gold = value;
    LocalSave::SetMoney(GoldKey, m_gold);
    Send::SendMsg(SendType::GoldChange, {m_gold});
}

void CurrencyMgr::SetDiamond(double value) {
    if (Refuse("Diamond", value)) {
        return;
    }
    m_diamond = std::nearbyint(value);
    LocalSave::SetMoney(DiamondKey, m_diamond);
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddCoin(double value) {
    SetGold(m_gold + value);
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::Earn, value, 0});
}

// The balance is not compared with the amount here; callers check the price first, as
// FloorInfo::UnlockFloor does. The mission gets the amount as a positive number.
void CurrencyMgr::MinusCoin(double value) {
    SetGold(m_gold - value);
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::Spend, std::fabs(value), 0});
}

void CurrencyMgr::AddDiamond(double value) {
    SetDiamond(m_diamond + value);
}

void CurrencyMgr::MinusDiamond(double value) {
    SetDiamond(m_diamond - value);
}

}  // namespace game
