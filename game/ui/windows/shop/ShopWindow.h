#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/kit/TapGuard.h"
#include "game/ui/windows/shop/TimeWarpView.h"

namespace tf {
class Button;
class GameObject;
}  // namespace tf

namespace game {

// The shop: time warps that pay hours of production at once and speed boosts, for diamonds.
// Both stay on sale; a row is greyed while its diamonds are short.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
  public:
    static constexpr std::string_view kWindowName = "ShopWindow";
    static constexpr int kFlyCoins = 20;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;

    void Refresh();
    void OnBuy(TimeWarpView& row);
    const std::vector<std::unique_ptr<TimeWarpView>>& Rows() const { return rows_; }
    nlohmann::json DumpState() const;

  private:
    void Build();
    void AddHeader(std::string_view caption);
    void OnRefresh(MsgArgs);

    tf::Button* btnClose = nullptr;
    tf::GameObject* headerTemplate = nullptr;
    tf::GameObject* warpTemplate = nullptr;
    tf::GameObject* boostTemplate = nullptr;
    std::vector<std::unique_ptr<TimeWarpView>> rows_;
    bool built_ = false;
    TapGuard guard_;
};

}  // namespace game
