/*
 * Keeps one manager's level and the skills named in its table row. The constructor looks up the
 * skills and reads the saved level; later changes go through SetLv, so memory and save stay equal
 * from then on. Upgrade takes the diamonds, raises the level and sends CEOUpgrade, on which CEOMgr
 * sums the skill values again.
 */
#include "game/economy/CEOInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/TextParse.h"
#include "game/data/RefCEO.h"
#include "game/data/RefCEOSkill.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/PriceFormulas.h"

namespace game {

CEOInfo::CEOInfo(const RefCEO& row) : refCEO(&row) {
    std::string_view rest = row.Skills;
    // Each pass cuts off one piece at the comma, so "3, 7" gives the ids 3 and 7. A piece that
    // does not parse, or an id missing from the skill table, is dropped without a message.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (auto skillId = text::ParseInt32(text::Trim(part))) {
            if (const auto* found = RefCEOSkill::cacheMap.Find(*skillId)) {
                skillList.push_back(found->get());
            }
        }
    }
    const int stored = LocalSave::GetInt(Key(), 0);
    // The clamped level lives in memory only; the save keeps its old number until the next SetLv.
    m_lv = std::clamp(stored, 0, MaxLevel);
    if (m_lv != stored) {
        tf::LogWarning(fmt::format("Manager {}: saved level {} is out of range, using {}",
                                   row.Index, stored, m_lv));
    }
}

std::string CEOInfo::Key() const {
    return fmt::format("{}{}", CEO_LV_KEY, refCEO->Index);
}

void CEOInfo::SetLv(int level) {
    m_lv = level;
    LocalSave::SetInt(Key(), level);
}

double CEOInfo::GetCost() const {
    return prices::ManagerLevelPrice(refCEO->Cost, m_lv);
}

bool CEOInfo::CanUpgrade() const {
    return CurrencyMgr::Instance().Diamond() >= GetCost();
}

void CEOInfo::Upgrade(bool free) {
    if (!free && !CanUpgrade()) {
        return;
    }
    if (!free) {
        CurrencyMgr::Instance().AddDiamond(-GetCost());
    }
    // The level has to change before the message goes out, because the listener reads Lv() for its
    // new sums.
    SetLv(m_lv + 1);
    Send::SendMsg(SendType::CEOUpgrade);
}

float CEOInfo::GetSkillAddition(const RefCEOSkill& skill) const {
    return skill.Add * static_cast<float>(m_lv);
}

const std::string& CEOInfo::GetName() const {
    return refCEO->Name;
}

const std::string& CEOInfo::GetCEOIcon() const {
    return refCEO->Icon;
}

}  // namespace game
