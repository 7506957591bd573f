#pragma once

#include <string>

#include "game/data/RefEnums.h"
#include "game/economy/AchievementState.h"

namespace game {

class RefAchievement;

// One achievement in one world: a counter of station actions towards a condition.
class AchievementData {
  public:
    AchievementData(const RefAchievement& row, int worldId);

    void AddValue(AchievementType type, int productId, int amount);
    int GetCondition() const;
    float GetProgress() const;
    bool CanComplete() const;
    // Claims it; true when it was completable.
    bool Complete();
    void SaveData();
    void Reset();

    int CurValue() const { return m_curValue; }
    void SetCurValue(int value);
    AchievementState State() const { return m_state; }
    void SetState(AchievementState state);

    const RefAchievement* refAchievement = nullptr;
    int worldId = 0;

  private:
    std::string ValueKey() const;
    std::string StateKey() const;
    int m_curValue = 0;
    AchievementState m_state = AchievementState::Doing;
};

}  // namespace game
