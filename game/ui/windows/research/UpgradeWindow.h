#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/data/RefEnums.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/kit/TapGuard.h"
#include "game/ui/windows/research/RewardPlusBtnProxy.h"
#include "game/ui/windows/research/UpgradeItemView.h"

namespace tf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace tf

namespace game {

// The research window: the world's common research (gold) and the account's epic research
// (diamonds) on two tabs, one row per item; a free level for an advertisement while an item is
// out of reach, up to the day's cap.
class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
  public:
    static constexpr std::string_view kWindowName = "UpgradeWindow";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ShowTab(UpgradeType type);
    void Refresh();
    UpgradeType Tab() const { return tab_; }
    const std::vector<std::unique_ptr<UpgradeItemView>>& Items() const { return items_; }
    std::size_t ShownCount() const { return shownCount_; }
    const RewardPlusBtnProxy* FreeAds() const { return freeAds_.get(); }
    nlohmann::json DumpState() const;

    void OnBuy(UpgradeItemView& item);
    void OnFree(UpgradeItemView& item);

  private:
    void OnRefresh(MsgArgs);
    void OnNewWorld(MsgArgs);
    void Rebuild();
    UpgradeItemView& View(std::size_t i);
    void SetTabLook();

    tf::Button* btnClose = nullptr;
    tf::Button* btnCommon = nullptr;
    tf::Button* btnEpic = nullptr;
    tf::Image* imgCommon = nullptr;
    tf::Image* imgEpic = nullptr;
    tf::Text* txtCommon = nullptr;
    tf::Text* txtEpic = nullptr;
    tf::GameObject* objFreeAds = nullptr;
    tf::GameObject* itemTemplate = nullptr;
    std::unique_ptr<RewardPlusBtnProxy> freeAds_;
    std::vector<std::unique_ptr<UpgradeItemView>> items_;
    std::size_t shownCount_ = 0;
    UpgradeType tab_ = UpgradeType::Common;
    TapGuard buyGuard_;
    bool adPending_ = false;
};

}  // namespace game
