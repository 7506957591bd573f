/*
 * Owns the managers and turns their levels into one summed value per skill kind. Init builds the
 * list from the table, works out the sums and then listens for CEOUpgrade, so a hire or a level
 * gained through CEOInfo::Upgrade brings the sums up to date. The hire count is saved and sets the
 * price of the next hire.
 */
#include "game/economy/CEOMgr.h"

#include <random>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefCEO.h"
#include "game/data/RefCEOSkill.h"
#include "game/economy/CEOInfo.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/EconomyRandom.h"
#include "game/economy/PriceFormulas.h"

namespace game {

CEOMgr::CEOMgr() = default;
CEOMgr::~CEOMgr() = default;

void CEOMgr::Init() {
    m_hireCount = LocalSave::GetInt(HIRE_CEO_COUNT_KEY, 0);
    if (m_hireCount < 0) {
        SetHireCount(0);
    }
    // This destroys the old CEOInfo objects, so pointers taken earlier from GetInfo are no longer
    // valid after Init.
    infoList.clear();
    for (const auto& [key, row] : RefCEO::cacheMap) {
        infoList.push_back(std::make_unique<CEOInfo>(*row));
    }
    RefreshAddition();
    Send::RegisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Bind<&CEOMgr::OnCEOUpgrade>(this));
}

void CEOMgr::Clear() {
    // The callback is bound to this object, so it has to be taken off before the object goes.
    Send::UnregisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Bind<&CEOMgr::OnCEOUpgrade>(this));
}

void CEOMgr::OnCEOUpgrade(MsgArgs) {
    RefreshAddition();
}

void CEOMgr::SetHireCount(int count) {
    m_hireCount = count;
    LocalSave::SetInt(HIRE_CEO_COUNT_KEY, count);
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    auto it = additionDic.find(type);
    return it == additionDic.end() ? 0.0f : it->second;
}

double CEOMgr::GetHireCost(int buidingID) const {
    return prices::ManagerHirePrice(buidingID, m_hireCount);
}

bool CEOMgr::CanHire(int buidingID) const {
    return CurrencyMgr::Instance().Diamond() >= GetHireCost(buidingID);
}

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList) {
        if (info->Lv() < 1) {
            return true;
        }
    }
    return false;
}

// With fix set, the hire skips the price check, costs nothing and leaves the hire count alone.
void CEOMgr::RandomHire(bool fix) {
    if (!CanHire(0) && !fix) {
        return;
    }
    std::vector<CEOInfo*> locked;
    int weight = 0;
    for (const auto& info : infoList) {
        if (info->Lv() <= 0) {
            locked.push_back(info.get());
            weight += info->refCEO->Probability;
        }
    }
    if (locked.empty()) {
        return;
    }
    if (!fix) {
        // The charge is 20 diamonds for each earlier hire: 0 for the first, 20 for the second, 40
        // for the third.
        CurrencyMgr::Instance().AddDiamond(-20.0 * static_cast<double>(m_hireCount));
        SetHireCount(m_hireCount + 1);
    }
    // The last locked manager stays chosen if the draw below picks none, as when all the weights
    // are 0.
    CEOInfo* chosen = locked.back();
    if (m_hireCount == 1) {
        chosen = infoList.front().get();
    } else {
        // A weighted draw: with weights 10, 30 and 60, r lies in 1 to 100, and r = 35 passes 10
        // but not 40, so the second manager is taken.
        const int r = EconomyRandom::RangeWithMax(1, weight);
        int running = 0;
        for (CEOInfo* info : locked) {
            running += info->refCEO->Probability;
            if (r <= running) {
                chosen = info;
                break;
            }
        }
    }
    // This lifts the level from 0 to 1 without the level price, and its message refreshes the
    // sums.
    chosen->Upgrade(true);
}

CEOInfo* CEOMgr::GetInfo(int index) const {
    for (const auto& info : infoList) {
        if (info->refCEO->Index == index) {
            return info.get();
        }
    }
    return nullptr;
}

bool CEOMgr::CanUnlockOrUpgrade() const {
    for (const auto& info : infoList) {
        // A hired manager is measured by its level price, one not yet hired by the hire price.
        if (info->Lv() > 0 ? info->CanUpgrade() : CanHire(info->refCEO->BuildingID)) {
            return true;
        }
    }
    return false;
}

void CEOMgr::Reset() {
    SetHireCount(0);
    for (auto& info : infoList) {
        info->Reset();
    }
    RefreshAddition();
}

void CEOMgr::RefreshAddition() {
    // The sums below are added on top, so old values must go back to 0 first. A skill with Add 0.5
    // at level 3 then gives 1.5, and a manager at level 0 gives nothing.
    for (auto& [type, value] : additionDic) {
        value = 0.0f;
    }
    for (const auto& info : infoList) {
        for (const RefCEOSkill* skill : info->skillList) {
            additionDic[skill->CEOSkillType] += skill->Add * static_cast<float>(info->Lv());
        }
    }
}

}  // namespace game
