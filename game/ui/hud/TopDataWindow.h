#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/hud/TopDataWindowModel.h"

namespace tf {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace tf

namespace game {

// The top bar: gold and diamonds with their add buttons (they open the shop), and the settings
// button, which gives way to the shop's close button while the shop is up.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
  public:
    static constexpr std::string_view kWindowName = "TopDataWindow";

    // Part of the screen for the whole run: the back key never closes it.
    bool CanCloseByBack() override { return false; }
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refrsh();
    const TopDataWindowModel& Model() const { return model; }
    nlohmann::json DumpState() const;

    tf::GameObject* objCloseShop = nullptr;
    tf::Button* btnCloseShop = nullptr;
    tf::Transform* traDiamonIcon = nullptr;
    tf::Text* txtDiamon = nullptr;
    tf::Button* btnDiamon = nullptr;
    tf::Transform* traGoldIcon = nullptr;
    tf::Text* txtGold = nullptr;
    tf::Button* btnGold = nullptr;
    tf::GameObject* objSetting = nullptr;
    tf::Button* btnSetting = nullptr;

  private:
    void Apply();
    void OpenShop();
    void OnGoldChange(MsgArgs);
    void OnDiamondChange(MsgArgs);
    void OnShowTopClose(MsgArgs);
    void OnHideTopClose(MsgArgs);
    void OnShowFlyCoin(MsgArgs args);
    void OnRefreshTutorial(MsgArgs);

    TopDataWindowModel model;
};

}  // namespace game
