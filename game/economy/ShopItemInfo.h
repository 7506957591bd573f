#pragma once

#include <string>

namespace game {

class RefShop;

enum class ShopItemState : int { InUse = 0, CanUse = 1, Lock = 2 };

// One shop row: what it needs, what it pays and whether it is unlocked or in use.
class ShopItemInfo {
  public:
    explicit ShopItemInfo(const RefShop& row);

    void Refresh();
    bool CanUnLock() const;
    // Pays for and applies the item (cash, a boost, or a permanent unlock).
    void UnLock();
    // 0: not locked; 1: condition not met; 2: requested.
    int TryUnLockItem() const;
    std::string GetDesc() const;
    std::string GetProgress() const;
    bool HasNewItem() const;
    // The cash a time warp would pay now.
    double TimeWarpCash() const;

    const RefShop* refShop = nullptr;
    ShopItemState itemState = ShopItemState::Lock;

    // Shows the short message after a purchase; set by the interface once it exists.
    static inline void (*showMessage)(const std::string&) = nullptr;
};

}  // namespace game
