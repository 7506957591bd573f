#pragma once

#include <functional>
#include <string>

#include "game/ui/windows/kit/PriceButton.h"

namespace tf {
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

class ShopItemInfo;

// What a shop row shows, kept for the state dump and the tests.
struct ShopRowShown {
    std::string name;
    std::string value;
    std::string price;
    bool affordable = false;
};

// A shop row: a time warp (the cash of its hours of production, paid at once) or a speed
// boost (its multiplier and duration), with its diamond price.
class TimeWarpView {
  public:
    TimeWarpView(tf::GameObject* go, ShopItemInfo* info, int order);

    void Refresh();
    ShopItemInfo* Data() const { return info_; }
    tf::GameObject* Object() const { return go_; }
    bool IsBoost() const;
    const ShopRowShown& Shown() const { return shown_; }

    std::function<void(TimeWarpView&)> onBuy;

  private:
    tf::GameObject* go_ = nullptr;
    tf::Image* icon_ = nullptr;
    tf::Text* txtName_ = nullptr;
    tf::Text* txtValue_ = nullptr;
    PriceButton buy_;
    ShopItemInfo* info_ = nullptr;
    ShopRowShown shown_;
};

}  // namespace game
