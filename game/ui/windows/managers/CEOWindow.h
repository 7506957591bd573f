#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/kit/PriceButton.h"
#include "game/ui/windows/kit/TapGuard.h"
#include "game/ui/windows/managers/CEOView.h"

namespace tf {
class Button;
class GameObject;
class Text;
}  // namespace tf

namespace game {

// The managers window: every manager of the table (locked until hired) with its level and
// skills, a level-up button for each hired one, and the hire button that draws a new one.
class CEOWindow : public BaseWindowWrapper<CEOWindow> {
  public:
    static constexpr std::string_view kWindowName = "CEOWindow";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    void OnHire();
    void OnLevelUp(CEOView& view);
    const std::vector<std::unique_ptr<CEOView>>& Views() const { return views_; }
    bool HireShown() const { return hireShown_; }
    const std::string& HireCostText() const { return hireCost_; }
    nlohmann::json DumpState() const;

    // The level-up answer shared with the level-up window: pay and level, or say what is short.
    static bool TryLevelUp(CEOInfo* info, TapGuard& guard);

  private:
    void OnRefresh(MsgArgs);
    CEOView& View(std::size_t i);

    tf::Button* btnClose = nullptr;
    tf::GameObject* objHire = nullptr;
    tf::Button* btnHire = nullptr;
    tf::Text* txtHireCost = nullptr;
    tf::GameObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<CEOView>> views_;
    TapGuard guard_;
    bool hireShown_ = false;
    std::string hireCost_;
};

}  // namespace game
