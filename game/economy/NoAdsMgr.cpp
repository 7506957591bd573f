/*
 * Keeps a count of rewarded advertisements per type in the local save and compares it with a fixed
 * table of caps. A type missing from that table is neither counted nor limited. Counts go back to
 * zero on the daily refresh message, or at start when at least one day has passed.
 */
#include "game/economy/NoAdsMgr.h"

#include <fmt/format.h>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/economy/TimeMgr.h"

namespace game {

namespace {
std::string Key(AdType type) {
    return fmt::format("Reward_Plus_{}", EnumName(type));
}
}  // namespace

void NoAdsMgr::Init() {
    limitRewardADDic = {{AdType::FreeUpgrade, 15}, {AdType::Spin, 15}, {AdType::CEO, 10}};
    if (TimeMgr::Exists() && TimeMgr::Instance().DayInterval() >= 1) {
        ResetRewardPlusCount();
    }
    Send::RegisterMsg(SendType::RefreshDaily,
                      BroadcastCallBack::Bind<&NoAdsMgr::OnRefreshDaily>(this));
}

void NoAdsMgr::OnRefreshDaily(MsgArgs) {
    ResetRewardPlusCount();
}

bool NoAdsMgr::IsMaxRewardPlusCount(AdType type) const {
    auto it = limitRewardADDic.find(type);
    // With a cap of 15, a count of 14 still allows one more and 15 blocks.
    return it != limitRewardADDic.end() && GetRewardPlusCount(type) >= it->second;
}

int NoAdsMgr::GetRewardPlusCount(AdType type) const {
    return LocalSave::GetInt(Key(type), 0);
}

int NoAdsMgr::GetMaxLimitCount(AdType type) const {
    auto it = limitRewardADDic.find(type);
    // Here 0 means that the type has no cap, not that none are allowed.
    return it == limitRewardADDic.end() ? 0 : it->second;
}

void NoAdsMgr::AddRewardPlusCount(AdType type, int n) {
    if (!limitRewardADDic.contains(type)) {
        return;
    }
    LocalSave::SetInt(Key(type), GetRewardPlusCount(type) + n);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

void NoAdsMgr::ResetRewardPlusCount() {
    for (const auto& [type, cap] : limitRewardADDic) {
        LocalSave::SetInt(Key(type), 0);
    }
    Send::SendMsg(SendType::RewadPlusCountChange);
}

}  // namespace game
