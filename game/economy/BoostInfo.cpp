/*
 * Keeps the saved stock of one boost and turns used pieces into running time. Changes go through
 * SetBoostBackpack, which saves the count and announces it; Use then hands the time to BoostMgr.
 */
#include "game/economy/BoostInfo.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefBoost.h"
#include "game/economy/BoostMgr.h"

namespace game {

BoostInfo::BoostInfo(const RefBoost& row) : refBoost(&row), index(row.Index) {
    m_boostBackpack = LocalSave::GetInt(Key(), 0);
    if (m_boostBackpack < 0) {
        tf::LogWarning(fmt::format("Saved stock of boost {} is negative, using 0", index));
        SetBoostBackpack(0);
    }
}

std::string BoostInfo::Key() const {
    return fmt::format("{}{}", BOOST_BACKPACK_KEY, index);
}

void BoostInfo::SetBoostBackpack(int count) {
    m_boostBackpack = count;
    LocalSave::SetInt(Key(), count);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int count) {
    // A request larger than the stock is refused whole, with nothing used.
    if (m_boostBackpack - count < 0) {
        tf::LogError(fmt::format("Not much boost_{}", index));
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    // Time is widened first so that the product is 64-bit. Three pieces of 600 s add 1800 s.
    BoostMgr::Instance().AddTime(refBoost->BoostType,
                                 static_cast<std::int64_t>(refBoost->Time) * count);
}

void BoostInfo::Add(bool) {
    SetBoostBackpack(m_boostBackpack + 1);
}

}  // namespace game
