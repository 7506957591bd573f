#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/offers/AdCarUIItem.h"

namespace tf {
class Button;
class GameObject;
}  // namespace tf

namespace game {

// The advertisement-vehicle garage's window: each of the world's three extra vehicles can be
// hired for seven minutes by a rewarded advertisement; the very first one is free.
class HireTruckWindow : public BaseWindowWrapper<HireTruckWindow> {
  public:
    static constexpr std::string_view kWindowName = "HireTruckWindow";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    const std::vector<std::unique_ptr<AdCarUIItem>>& Items() const { return adCarUIItems; }
    nlohmann::json DumpState() const;

    tf::Button* btnClose = nullptr;
    tf::GameObject* objHand = nullptr;

  private:
    void OnFree(AdCarUIItem& item);
    void OnAd(AdCarUIItem& item);
    void OnRefreshAdVehicleTime(MsgArgs);
    void OnRefreshAdVehicleView(MsgArgs);

    std::vector<std::unique_ptr<AdCarUIItem>> adCarUIItems;
};

}  // namespace game
