/*
 * Owns the shop's items, grouped by type, and routes each way of obtaining one to
 * ShopItemInfo::UnLock. A tap goes through Buy, which reports success to its caller; a
 * TryUnLockItem message takes the same check but only logs a failure; a finished task unlocks its
 * items directly. The item in use is not cached here but read from the save on each call.
 */
#include "game/economy/ShopMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefShop.h"
#include "game/economy/ShopItemInfo.h"

namespace game {

// Defined here, where ShopItemInfo is a complete type; the header only forward-declares it, and
// the unique_ptr members need the full type to destroy their items.
ShopMgr::ShopMgr() = default;
ShopMgr::~ShopMgr() = default;

void ShopMgr::Init() {
    // The items are built before the handlers are registered, so a message finds a filled list.
    InitList();
    Send::RegisterMsg(SendType::TryUnLockItem,
                      BroadcastCallBack::Bind<&ShopMgr::OnTryUnLockItem>(this));
    Send::RegisterMsg(SendType::TaskComplete,
                      BroadcastCallBack::Bind<&ShopMgr::OnTaskComplete>(this));
}

void ShopMgr::InitList() {
    // Destroys the old items, so pointers handed out earlier by GetTypeList or GetItemInfo must
    // not be kept across this call.
    itemInfoDic.clear();
    for (const auto& [key, row] : RefShop::cacheMap) {
        itemInfoDic[row->ItemType].push_back(std::make_unique<ShopItemInfo>(*row));
    }
}

std::vector<ShopItemInfo*> ShopMgr::GetTypeList(ItemType type) const {
    std::vector<ShopItemInfo*> list;
    if (auto it = itemInfoDic.find(type); it != itemInfoDic.end()) {
        for (const auto& item : it->second) {
            list.push_back(item.get());
        }
    }
    return list;
}

ShopItemInfo* ShopMgr::GetItemInfo(int itemId) const {
    // The row gives the item's type, so only that type's list has to be searched.
    const auto* found = RefShop::cacheMap.Find(itemId);
    if (found == nullptr) {
        return nullptr;
    }
    for (ShopItemInfo* item : GetTypeList((*found)->ItemType)) {
        if (item->refShop->ItemId == itemId) {
            return item;
        }
    }
    return nullptr;
}

void ShopMgr::TryUnLockItem(int itemId) {
    ShopItemInfo* item = GetItemInfo(itemId);
    if (item == nullptr) {
        tf::LogError(fmt::format("iteminfo is null:{}", itemId));
        return;
    }
    if (!item->CanUnLock()) {
        tf::LogError(fmt::format("Condition is Fail:{}", itemId));
        return;
    }
    item->UnLock();
}

bool ShopMgr::Buy(int itemId) {
    ShopItemInfo* item = GetItemInfo(itemId);
    if (item == nullptr) {
        tf::LogError(fmt::format("iteminfo is null:{}", itemId));
        return false;
    }
    if (!item->CanUnLock()) {
        if (item->refShop->UnLockType == UnLockType::Diamond) {
            if (showTip) {
                showTip("Not much diamonds");
            } else {
                tf::Log("Not much diamonds");
            }
        }
        return false;
    }
    item->UnLock();
    return true;
}

void ShopMgr::OnTryUnLockItem(MsgArgs args) {
    TryUnLockItem(MsgArg<int>(args, 0, 0));
}

void ShopMgr::OnTaskComplete(MsgArgs args) {
    const int taskId = MsgArg<int>(args, 0, 0);
    for (auto& [type, list] : itemInfoDic) {
        for (auto& item : list) {
            if (item->refShop->UnLockType == UnLockType::Task && item->refShop->Param == taskId) {
                // No CanUnLock here, as the finished task is the condition itself. Several items
                // may hang on one task, so the loop does not stop at the first. UnLock sends a
                // message while the lists are being walked, so its listeners must not rebuild
                // them.
                item->UnLock();
            }
        }
    }
}

bool ShopMgr::HasNewItem() const {
    for (const auto& [type, list] : itemInfoDic) {
        for (const auto& item : list) {
            if (item->HasNewItem()) {
                return true;
            }
        }
    }
    return false;
}

int ShopMgr::UseItemId() const {
    return LocalSave::GetInt(UseItemKey, 0);
}

void ShopMgr::SetUseItemId(int id) {
    // Saved before the message, since ShopItemInfo::Refresh reads the id back from the save.
    LocalSave::SetInt(UseItemKey, id);
    Send::SendMsg(SendType::UseItemChange, {id});
}

std::string ShopMgr::FormatText(std::string_view pattern, int value) {
    try {
        // "Sign in {0} days" with 7 gives "Sign in 7 days"; a stray "{" or a "{1}" throws and
        // lands in the handler below.
        return fmt::format(fmt::runtime(pattern), value);
    } catch (const fmt::format_error&) {
        tf::LogWarning(fmt::format("Text \"{}\" is not a valid pattern", pattern));
        return std::string(pattern);
    }
}

}  // namespace game
