#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/kit/TapGuard.h"
#include "game/ui/windows/managers/CEOView.h"

namespace tf {
class Button;
}

namespace game {

// One hired manager's page, opened from the managers panel of the main screen: the portrait,
// level and skills, and the level-up button ("Max" at the top level).
class CEOUpgradeWindow : public BaseWindowWrapper<CEOUpgradeWindow> {
  public:
    static constexpr std::string_view kWindowName = "CEOUpgradeWindow";

    // Opens the page of `info`; without one, the first hired manager's.
    static void Open(CEOInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void SetData(CEOInfo* info) { info_ = info; }
    void Refresh();
    void OnLevelUp();
    const CEOView* View() const { return view_.get(); }
    nlohmann::json DumpState() const;

  private:
    void OnRefresh(MsgArgs);

    tf::Button* btnClose = nullptr;
    std::unique_ptr<CEOView> view_;
    CEOInfo* info_ = nullptr;
    TapGuard guard_;
};

}  // namespace game
