#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/MsgValue.h"
#include "game/ui/framework/BaseWindowWrapper.h"
#include "game/ui/windows/kit/ClaimButton.h"
#include "game/ui/windows/sign/SignDayView.h"

namespace tf {
class Button;
class GameObject;
}  // namespace tf

namespace game {

// The daily sign-in calendar: one card per day of the sign-in list with its reward and state,
// and the claim button, lit while today's gift is there. The game ships no calendar, so it
// shows a friendly note instead; nothing in play opens it.
class SignWindow : public BaseWindowWrapper<SignWindow> {
  public:
    static constexpr std::string_view kWindowName = "SignWindow";

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    void OnClaim();
    bool EmptyShown() const { return emptyShown_; }
    bool CanClaimShown() const { return canClaimShown_; }
    // The shown days, in calendar order.
    std::vector<const SignDayShown*> Days() const;
    nlohmann::json DumpState() const;

  private:
    void OnRefresh(MsgArgs);
    SignDayView& Day(std::size_t i);

    tf::Button* btnClose = nullptr;
    tf::Button* btnOK = nullptr;
    ClaimButton claim_;
    tf::GameObject* scroll_ = nullptr;
    tf::GameObject* empty_ = nullptr;
    tf::GameObject* txtDesc_ = nullptr;
    tf::GameObject* dayTemplate_ = nullptr;
    std::vector<std::unique_ptr<SignDayView>> days_;
    std::size_t shownCount_ = 0;
    bool emptyShown_ = false;
    bool canClaimShown_ = false;
};

}  // namespace game
