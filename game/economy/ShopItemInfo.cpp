/*
 * Decides whether one shop row can be had, applies it, and words its description and progress.
 * Currencies, tasks and income are read from their managers at the time of the call, while the
 * unlock itself lives in the save and is copied into itemState by Refresh. A request travels from
 * TryUnLockItem as a message to ShopMgr, which checks the condition again and calls UnLock. UnLock
 * makes no check of its own, so callers must have settled the condition first.
 */
#include "game/economy/ShopItemInfo.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/ToolMgr.h"
#include "game/data/RefShop.h"
#include "game/economy/BoostMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/ShopMgr.h"
#include "game/economy/TaskInfo.h"
#include "game/economy/TaskMgr.h"

namespace game {

namespace {
// The key is built from ItemId, so renumbering a row in the table detaches it from a player's
// saved unlock.
std::string UnlockKey(const RefShop& row) {
    return fmt::format("UnLockItemId{}", row.ItemId);
}
std::string NewKey(const RefShop& row) {
    return fmt::format("NewItemId{}", row.ItemId);
}
void Message(const std::string& text) {
    if (ShopItemInfo::showMessage) {
        ShopItemInfo::showMessage(text);
    } else {
        tf::Log(text);
    }
}
}  // namespace

ShopItemInfo::ShopItemInfo(const RefShop& row) : refShop(&row) {
    Refresh();
}

void ShopItemInfo::Refresh() {
    itemState = LocalSave::GetBool(UnlockKey(*refShop), false) ? ShopItemState::CanUse
                                                               : ShopItemState::Lock;
    // Checked last so that being in use wins over both other states, whatever the saved unlock
    // flag says.
    if (ShopMgr::Instance().UseItemId() == refShop->ItemId) {
        itemState = ShopItemState::InUse;
    }
}

bool ShopItemInfo::CanUnLock() const {
    switch (refShop->UnLockType) {
        case UnLockType::None:
            return true;
        case UnLockType::Gold:
            // Gold is only a threshold: UnLock deducts nothing for it, unlike diamonds.
            return CurrencyMgr::Instance().Gold() >= refShop->Param;
        case UnLockType::Task:
            return TaskMgr::Instance().TaskHasComplete(refShop->Param);
        case UnLockType::Diamond:
            return CurrencyMgr::Instance().Diamond() >= refShop->Param;
        default:
            tf::LogError(fmt::format("not define type:{}", EnumName(refShop->UnLockType)));
            return false;
    }
}

double ShopItemInfo::TimeWarpCash() const {
    // The payout follows the income at the time of the call: an income of 500 with a Value of 10
    // gives 5000.
    return FloorMgr::Instance().allBattleProfit * static_cast<double>(refShop->Value);
}

void ShopItemInfo::UnLock() {
    auto& currency = CurrencyMgr::Instance();
    if (refShop->UnLockType == UnLockType::Diamond) {
        // Paid before the item is applied; without an earlier CanUnLock the balance could drop
        // below the price.
        currency.SetDiamond(currency.Diamond() - refShop->Param);
    }
    switch (refShop->ItemType) {
        case ItemType::TimeWarp: {
            // Computed once so that the amount paid and the amount shown agree.
            const double cash = TimeWarpCash();
            currency.AddCoin(cash);
            Message(fmt::format("Get {} Cash!", ToolMgr::Instance().ACNum(cash)));
            break;
        }
        case ItemType::Boost:
            BoostMgr::Instance().AddBoost(refShop->Value, true, true);
            Message(fmt::format("Get {} Boost!", refShop->Desc));
            break;
        default:
            // Only this branch saves an unlock. Time warps and boosts leave itemState as it was,
            // so they can be bought again and again.
            LocalSave::SetBool(UnlockKey(*refShop), true);
            Refresh();
            break;
    }
    Send::SendMsg(SendType::UnLockItemSuccess, {itemState});
}

int ShopItemInfo::TryUnLockItem() const {
    if (itemState != ShopItemState::Lock) {
        return 0;
    }
    if (!CanUnLock()) {
        return 1;
    }
    // Only asks for the unlock; the method is const and changes nothing itself. The result 2
    // therefore means the request was sent, not that the item was unlocked.
    Send::SendMsg(SendType::TryUnLockItem, {refShop->ItemId});
    return 2;
}

std::string ShopItemInfo::GetDesc() const {
    switch (refShop->UnLockType) {
        case UnLockType::None:
            return refShop->Desc;
        case UnLockType::Gold:
            return ShopMgr::FormatText(refShop->Desc, refShop->Param);
        case UnLockType::Task: {
            const TaskInfo* task = TaskMgr::Instance().GetTaskInfo(refShop->Param);
            // If the task is unknown, the text is returned with its placeholder unfilled.
            return task ? ShopMgr::FormatText(refShop->Desc, task->Condition()) : refShop->Desc;
        }
        case UnLockType::Diamond:
            return {};
        default:
            tf::LogError(fmt::format("not define type:{}", EnumName(refShop->UnLockType)));
            return {};
    }
}

std::string ShopItemInfo::GetProgress() const {
    const bool ok = CanUnLock();
    // Green when the condition is met, red otherwise: a task at 3 of 7 gives
    // "<color=#FF0000>3</color>/7". Because the pattern is chosen at run time, fmt needs it
    // wrapped in fmt::runtime.
    const char* format = ok ? "<color=#00FF00>{}</color>/{}" : "<color=#FF0000>{}</color>/{}";
    switch (refShop->UnLockType) {
        case UnLockType::None:
            return {};
        case UnLockType::Gold:
            return fmt::format(fmt::runtime(format),
                               LocalSave::FormatMoney(CurrencyMgr::Instance().Gold()),
                               refShop->Param);
        case UnLockType::Task: {
            const TaskInfo* task = TaskMgr::Instance().GetTaskInfo(refShop->Param);
            if (task == nullptr) {
                tf::LogError(fmt::format("taskinfo is null:{}", refShop->Param));
                return {};
            }
            return fmt::format(fmt::runtime(format), task->CurValue(), task->Condition());
        }
        default:
            tf::LogError(fmt::format("not define type:{}", EnumName(refShop->UnLockType)));
            return {};
    }
}

bool ShopItemInfo::HasNewItem() const {
    // The flag defaults to true, so an unlocked item counts as new until false is saved under its
    // key. Locked items and the one in use never do.
    return itemState == ShopItemState::CanUse && LocalSave::GetBool(NewKey(*refShop), true);
}

}  // namespace game
