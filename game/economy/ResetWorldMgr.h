#pragma once

#include <string_view>

#include "game/core/MsgValue.h"
#include "game/core/Singleton.h"

namespace game {

// Clearing the last world starts the whole economy again from world 1; this counts how often.
class ResetWorldMgr : public Singleton<ResetWorldMgr> {
  public:
    static constexpr std::string_view RESET_WORLD_LEVEL = "RESET_WORLD_LEVEL";
    static constexpr std::string_view CUR_WORLD_ID_KEY = "CUR_WORLD_ID_KEY";

    void Init();
    void InitOlderReset();
    void StartBattle();
    void Reset();

    int ResetWorldLevel() const { return m_resetWorldLevel; }
    void SetResetWorldLevel(int level);

    // Opens the congratulation window; set by the interface once it exists.
    void (*openCongratulationWindow)() = nullptr;

    bool IsReset = false;

  private:
    void OnTryResetWorld(MsgArgs args);
    int m_resetWorldLevel = 0;
};

}  // namespace game
