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

class UpgradeInfo;

// What one research row shows, kept for the state dump and the tests.
struct UpgradeItemShown {
    std::string name;
    std::string lvText;
    std::string profitText;
    std::string costText;
    float progress = 0.0f;
    bool buy = false;
    bool affordable = false;
    bool free = false;
    bool max = false;
};

// One row of the research window: level, progress, effect, the next price and the buttons to
// buy it with gold (or diamonds for epic research) or to get a free level for an advertisement.
class UpgradeItemView {
  public:
    explicit UpgradeItemView(tf::GameObject* go);

    void SetData(UpgradeInfo* info);
    UpgradeInfo* Data() const { return info_; }
    void Refresh();
    // Whether the item could be paid for when the row was last refreshed: a tap buys only then.
    bool CanUpgradeShown() const { return canUpgrade_; }
    const UpgradeItemShown& Shown() const { return shown_; }
    tf::GameObject* Object() const { return go_; }

    std::function<void(UpgradeItemView&)> onBuy;
    std::function<void(UpgradeItemView&)> onFree;

  private:
    tf::GameObject* go_ = nullptr;
    tf::Image* icon_ = nullptr;
    tf::Text* txtName_ = nullptr;
    tf::Text* txtLv_ = nullptr;
    tf::Text* txtProfit_ = nullptr;
    tf::Text* txtDesc_ = nullptr;
    tf::Image* fill_ = nullptr;
    PriceButton buy_;
    tf::GameObject* free_ = nullptr;
    tf::Text* txtFree_ = nullptr;
    UpgradeInfo* info_ = nullptr;
    bool canUpgrade_ = false;
    UpgradeItemShown shown_;
};

}  // namespace game
