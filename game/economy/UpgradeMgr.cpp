/*
 * Creates and owns the research items and answers questions about them for the current world. Init
 * builds them from the table, and each loads its own saved level. The queries by world take the
 * items of that world plus the epic ones, which carry world 0 and so count everywhere. UpgradeInfo
 * calls back into GetProfit for its price, so the items have to be built before prices mean
 * anything.
 */
#include "game/economy/UpgradeMgr.h"

#include "game/data/RefUpgrade.h"
#include "game/economy/UpgradeInfo.h"
#include "game/economy/WorldMgr.h"

namespace game {

UpgradeMgr::UpgradeMgr() = default;
UpgradeMgr::~UpgradeMgr() = default;

namespace {
int CurrentWorld() {
    return WorldMgr::Exists() ? WorldMgr::Instance().CurrentWorldID() : 1;
}
}  // namespace

void UpgradeMgr::Init() {
    // Destroys the old items, so pointers from GetTypeList or AllItems must not be kept across
    // Init.
    upgradeDic.clear();
    for (const auto& [key, row] : RefUpgrade::cacheMap) {
        auto& list = upgradeDic[row->UpgradeType];
        if (row->UpgradeType == UpgradeType::Epic) {
            list.push_back(std::make_unique<UpgradeInfo>(*row, 0));
            continue;
        }
        // A row that is not epic becomes 30 items, one per world, each with its own level.
        for (int world = 1; world <= 30; ++world) {
            list.push_back(std::make_unique<UpgradeInfo>(*row, world));
        }
    }
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) const {
    std::vector<UpgradeInfo*> result;
    auto it = upgradeDic.find(type);
    if (it == upgradeDic.end() || (type != UpgradeType::Epic && type != UpgradeType::Common)) {
        return result;
    }
    const int world = CurrentWorld();
    for (const auto& item : it->second) {
        if (type == UpgradeType::Epic || item->FactoryID() == world) {
            result.push_back(item.get());
        }
    }
    return result;
}

float UpgradeMgr::GetProfit(ProfitType type) const {
    const int world = CurrentWorld();
    float total = 0.0f;
    for (const auto& [kind, list] : upgradeDic) {
        for (const auto& item : list) {
            if ((item->FactoryID() == world || item->FactoryID() == 0) &&
                item->refUpgrade->ProfitType == type) {
                // An item worth 0.05 at level 4 and an epic one worth 0.1 at level 2 add up to 0.2
                // + 0.2 = 0.4.
                total += item->refUpgrade->Profit * static_cast<float>(item->Lv());
            }
        }
    }
    return total;
}

int UpgradeMgr::GetCanUpgradeCount() const {
    const int world = CurrentWorld();
    int count = 0;
    for (const auto& [kind, list] : upgradeDic) {
        for (const auto& item : list) {
            // Items are checked one by one against the whole balance, so a count of 3 does not
            // mean all three can be paid for. Pricing a common item runs GetProfit over all items
            // again.
            if ((item->FactoryID() == world || item->FactoryID() == 0) && item->CanUpgrade()) {
                ++count;
            }
        }
    }
    return count;
}

std::vector<UpgradeInfo*> UpgradeMgr::AllItems() const {
    std::vector<UpgradeInfo*> result;
    for (const auto& [kind, list] : upgradeDic) {
        for (const auto& item : list) {
            result.push_back(item.get());
        }
    }
    return result;
}

// Writes level 0 to the save for the items of every world, not just the current one.
void UpgradeMgr::Reset() {
    for (auto& [kind, list] : upgradeDic) {
        for (auto& item : list) {
            item->Reset();
        }
    }
}

// Rereads the levels from the save; it does not clear them.
void UpgradeMgr::ResetAll() {
    for (auto& [kind, list] : upgradeDic) {
        for (auto& item : list) {
            item->ResetAll();
        }
    }
}

}  // namespace game
