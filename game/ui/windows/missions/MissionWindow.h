#pragma once

#include <array>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/kit/TapGuard.h"
#include "game/ui/windows/missions/MissionView.h"

namespace tf {
class Button;
}

namespace game {

// The mission board: three goals at a time, each paying diamonds when claimed; a claimed slot
// takes the next mission at once.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
  public:
    static constexpr std::string_view kWindowName = "MissionWindow";
    static constexpr std::size_t kSlots = 3;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    void OnClaim(MissionView& view);
    MissionView* View(std::size_t i) const { return i < kSlots ? views_[i].get() : nullptr; }
    nlohmann::json DumpState() const;

  private:
    void OnRefresh(MsgArgs);

    tf::Button* btnClose = nullptr;
    std::array<std::unique_ptr<MissionView>, kSlots> views_;
    TapGuard guard_;
};

}  // namespace game
