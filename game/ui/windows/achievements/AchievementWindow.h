#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/achievements/AchievementView.h"
#include "game/ui/windows/kit/TapGuard.h"

namespace tf {
class Button;
class GameObject;
}  // namespace tf

namespace game {

// The current world's achievements: each counts station actions towards its goal and, once
// claimed, raises the profit of one station kind in this world for good.
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
  public:
    static constexpr std::string_view kWindowName = "AchievementWindow";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Rebuild();
    void Refresh();
    void OnClaim(AchievementView& view);
    const std::vector<std::unique_ptr<AchievementView>>& Views() const { return views_; }
    std::size_t ShownCount() const { return shownCount_; }
    nlohmann::json DumpState() const;

  private:
    void OnRefresh(MsgArgs);
    void OnNewWorld(MsgArgs);
    AchievementView& View(std::size_t i);

    tf::Button* btnClose = nullptr;
    tf::GameObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<AchievementView>> views_;
    std::size_t shownCount_ = 0;
    TapGuard guard_;
};

}  // namespace game
