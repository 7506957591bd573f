/*
 * Restarts the economy and counts the restarts in the local save. A reset comes from the
 * TryResetWorld message, or from StartBattle when Init found an old save that had got far enough.
 * Both paths end in Reset, which raises the count, clears the gold, resets the other managers and
 * then announces the new world.
 */
#include "game/economy/ResetWorldMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/economy/AchievementMgr.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/MissionMgr.h"
#include "game/economy/UpgradeMgr.h"
#include "game/economy/WorldMgr.h"

namespace game {

void ResetWorldMgr::Init() {
    m_resetWorldLevel = LocalSave::GetInt(RESET_WORLD_LEVEL, 0);
    if (m_resetWorldLevel < 0) {
        tf::LogWarning(fmt::format("Saved reset count {} is negative, using 0", m_resetWorldLevel));
        m_resetWorldLevel = 0;
        LocalSave::SetInt(RESET_WORLD_LEVEL, 0);
    }
    InitOlderReset();
    Send::RegisterMsg(SendType::TryResetWorld,
                      BroadcastCallBack::Bind<&ResetWorldMgr::OnTryResetWorld>(this));
}

void ResetWorldMgr::InitOlderReset() {
    // The default of 1 means a save without the old key is left alone.
    if (LocalSave::GetInt(CUR_WORLD_ID_KEY, 1) >= 30) {
        IsReset = true;
        CurrencyMgr::Instance().SetGold(0.0);
        // Nothing writes the old key any more: without removing it, every later start would
        // wipe the gold again.
        LocalSave::DeleteKey(CUR_WORLD_ID_KEY);
    }
}

void ResetWorldMgr::StartBattle() {
    // Init only sets the flag; the full reset waits until here.
    if (IsReset) {
        Reset();
    } else {
        WorldMgr::Instance().CheckAllComplete();
    }
}

void ResetWorldMgr::SetResetWorldLevel(int level) {
    m_resetWorldLevel = level;
    LocalSave::SetInt(RESET_WORLD_LEVEL, level);
    Send::SendMsg(SendType::ResetWorldLevelChange);
}

void ResetWorldMgr::OnTryResetWorld(MsgArgs) {
    Reset();
}

void ResetWorldMgr::Reset() {
    if (openCongratulationWindow) {
        openCongratulationWindow();
    }
    // Cleared so that the next StartBattle does not reset again.
    IsReset = false;
    SetResetWorldLevel(m_resetWorldLevel + 1);
    CurrencyMgr::Instance().SetGold(0.0);
    CEOMgr::Instance().Reset();
    UpgradeMgr::Instance().Reset();
    MissionMgr::Instance().Reset();
    AchievementMgr::Instance().Reset();
    WorldMgr::Instance().Reset();
    FloorMgr::Instance().Reset();
    // Sent last, so listeners find the managers already reset.
    Send::SendMsg(SendType::NewWorld);
}

}  // namespace game
