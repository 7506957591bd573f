#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"
#include "game/data/RefEnums.h"

namespace game {

class ShopItemInfo;

// The diamond shop: time warps that pay minutes of the whole economy's income, and boosts.
class ShopMgr : public Singleton<ShopMgr> {
  public:
    static constexpr std::string_view UseItemKey = "UseItemID";

    ShopMgr();
    ~ShopMgr();

    void Init();
    void InitList();
    std::vector<ShopItemInfo*> GetTypeList(ItemType type) const;
    ShopItemInfo* GetItemInfo(int itemId) const;
    void TryUnLockItem(int itemId);
    bool HasNewItem() const;
    // The row tapped in the shop window: applies it when affordable; false (and the tip for a
    // diamond item) otherwise.
    bool Buy(int itemId);

    int UseItemId() const;
    void SetUseItemId(int id);

    // A table text with a "{0}" placeholder filled in; a broken pattern is shown as written.
    static std::string FormatText(std::string_view pattern, int value);

    // Shows a short tip to the player; set by the interface once it exists.
    void (*showTip)(std::string_view) = nullptr;

  private:
    void OnTryUnLockItem(MsgArgs args);
    void OnTaskComplete(MsgArgs args);

    std::map<ItemType, std::vector<std::unique_ptr<ShopItemInfo>>> itemInfoDic;
};

}  // namespace game
