#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/core/Singleton.h"

namespace game {

// Earnings while the game is away: the absence is stamped on leaving, measured on return and,
// when long enough, paid once through the offline window (plain, doubled for an advertisement,
// tripled for diamonds).
class OfflineMgr : public Singleton<OfflineMgr> {
  public:
    static constexpr std::string_view OFFLINE_DATE_KEY = "OfflineDate";
    static constexpr int diamondCost = 50;

    void Init();
    void OnPause(bool isPause);
    // While the game runs, the periodic flush keeps the leave stamp current: a process that
    // is killed is then paid at most one flush interval of played time as an absence.
    void KeepLeaveStamp();
    std::int64_t CountOffTime() const;

    // The offline window's choices. Each pays the pending reward once and closes the offer.
    void Collect(int mul);
    // ×3 for diamonds; false (nothing paid, offer kept) when diamonds are short.
    bool CollectForDiamonds();
    bool IsWindowOpen() const { return windowOpen; }

    std::int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(std::int64_t stamp);

    // Opens the offline window; set by the interface once it exists.
    std::function<void()> openOfflineWindow;

    bool hasInit = false;
    int maxOffTime = 300;
    int showWindowTime = 60;
    double Reward = 0.0;

  private:
    std::int64_t m_offlineDate = 0;
    bool windowOpen = false;
    bool absenceCounted_ = false;
};

}  // namespace game
