/*
 * Measures how long the player was away and turns it into one pending reward. Pausing writes a
 * time stamp, resuming compares it with the clock, and a long enough absence multiplied by the
 * income of all stations becomes Reward. The offer stays open until Collect pays it, directly or
 * through the diamond purchase. Init must run first, since pause events are ignored before it.
 */
#include "game/economy/OfflineMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/core/TextParse.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/EconomyClock.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/PriceFormulas.h"

namespace game {

void OfflineMgr::Init() {
    const std::string text = LocalSave::GetString(OFFLINE_DATE_KEY, "0");
    const auto stamp = text::ParseInt64(text);
    if (!stamp || *stamp < 0) {
        tf::LogWarning(fmt::format("Saved OfflineDate \"{}\" is not a time, using 0", text));
    }
    m_offlineDate = stamp && *stamp > 0 ? *stamp : 0;
    // A stamp after now (a clock that was ahead in an earlier run) is taken as now.
    m_offlineDate = std::min(m_offlineDate, EconomyClock::Now());
    hasInit = true;
}

void OfflineMgr::KeepLeaveStamp() {
    // Not before the return has been counted: the stamp still measures the absence then.
    if (hasInit && absenceCounted_) {
        SetOfflineDate(EconomyClock::Now());
    }
}

void OfflineMgr::SetOfflineDate(std::int64_t stamp) {
    m_offlineDate = stamp;
    LocalSave::SetString(OFFLINE_DATE_KEY, std::to_string(stamp));
}

std::int64_t OfflineMgr::CountOffTime() const {
    const std::int64_t now = EconomyClock::Now();
    // A stamp of 0 means no leave time is known, so a first run counts no absence.
    std::int64_t off = m_offlineDate == 0 ? 0 : now - m_offlineDate;
    // A clock set back gives no absence rather than a negative one.
    if (off < 0) {
        off = 0;
    }
    // Without manager additions the cap is 300 seconds; an addition of 10 minutes raises it to
    // 900.
    const std::int64_t cap =
        prices::OfflineCap(CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime));
    return off > cap ? cap : off;
}

void OfflineMgr::OnPause(bool isPause) {
    if (!hasInit) {
        return;
    }
    if (isPause) {
        SetOfflineDate(EconomyClock::Now());
        return;
    }
    // An offer still open keeps its Reward; this return is not counted, so it cannot overwrite the
    // amount.
    if (windowOpen) {
        return;
    }
    const std::int64_t off = CountOffTime();
    tf::Log(fmt::format("OffTime :{}", off));
    // Stamped again at once, so a second resume without a pause does not count the same absence
    // twice.
    SetOfflineDate(EconomyClock::Now());
    absenceCounted_ = true;
    Send::SendMsg(SendType::OfflineTimeGain, {off});
    // Short absences do not add up: the stamp has already moved, so two returns of 40 seconds pay
    // nothing.
    if (off < showWindowTime) {
        return;
    }
    const double profit = FloorMgr::Instance().allBattleProfit;
    if (std::isinf(profit)) {
        tf::LogError("allBattleProfit 是无穷大");
        return;
    }
    const double reward = profit * static_cast<double>(off);
    if (std::isinf(reward)) {
        tf::LogError("计算结果是无穷大");
        return;
    }
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // amounts.
    if (!(reward > 0.0)) {
        return;
    }
    Reward = reward;
    windowOpen = true;
    if (openOfflineWindow) {
        openOfflineWindow();
    }
}

void OfflineMgr::Collect(int mul) {
    if (!windowOpen) {
        return;
    }
    // Closed before paying, so a repeated call finds no offer and pays nothing.
    windowOpen = false;
    CurrencyMgr::Instance().AddCoin(Reward * static_cast<double>(mul));
    Reward = 0.0;
}

bool OfflineMgr::CollectForDiamonds() {
    if (!windowOpen || CurrencyMgr::Instance().Diamond() < diamondCost) {
        return false;
    }
    CurrencyMgr::Instance().AddDiamond(-static_cast<double>(diamondCost));
    Collect(3);
    return true;
}

}  // namespace game
