/*
 * Keeps one text label in step with the advertisement counter in NoAdsMgr. Bind registers for
 * three messages and draws the line at once; each message then leads to Refresh, which rebuilds
 * the string and writes it only when it differs.
 */
#include "game/ui/windows/research/RewardPlusBtnProxy.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/core/Send.h"
#include "game/data/RefLanguage.h"
#include "game/economy/NoAdsMgr.h"

namespace game {

void RewardPlusBtnProxy::Bind() {
    for (SendType type :
         {SendType::RewadPlusCountChange, SendType::RefreshSecondTime, SendType::LangChange}) {
        Send::RegisterMsg(type, BroadcastCallBack::Bind<&RewardPlusBtnProxy::OnChange>(this));
    }
    Refresh();
}

// The messages hold a pointer to this object, so call this before it is destroyed, and keep the
// list equal to the one in Bind.
void RewardPlusBtnProxy::Unbind() {
    for (SendType type :
         {SendType::RewadPlusCountChange, SendType::RefreshSecondTime, SendType::LangChange}) {
        Send::UnregisterMsg(type, BroadcastCallBack::Bind<&RewardPlusBtnProxy::OnChange>(this));
    }
}

void RewardPlusBtnProxy::OnChange(MsgArgs) {
    Refresh();
}

bool RewardPlusBtnProxy::AtLimit() const {
    return NoAdsMgr::Instance().IsMaxRewardPlusCount(type_);
}

void RewardPlusBtnProxy::Refresh() {
    const NoAdsMgr& ads = NoAdsMgr::Instance();
    std::string value = fmt::format("{} {}/{}", RefLanguage::GetValue("Free Ads:"),
                                    ads.GetRewardPlusCount(type_), ads.GetMaxLimitCount(type_));
    // The built line is never empty, so the first Refresh always gets past this test.
    if (value == shown_) {
        return;
    }
    shown_ = std::move(value);
    if (text_ != nullptr) {
        text_->SetText(shown_);
    }
}

}  // namespace game
