/*
 * Tracks one achievement's counter and state in one world, with both kept in the local save under
 * keys built from the row index and the world. AddValue raises the counter in memory until the
 * condition is met, and Complete then claims it. State changes are written at once, while counted
 * progress waits for SaveData.
 */
#include "game/economy/AchievementData.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/LocalSave.h"
#include "game/core/Send.h"
#include "game/data/RefAchievement.h"

namespace game {

// Keeps a pointer to the row, which must outlive this object. The row and world are set before the
// body runs because both save keys need them.
AchievementData::AchievementData(const RefAchievement& row, int world)
    : refAchievement(&row), worldId(world) {
    m_curValue = std::max(0, LocalSave::GetInt(ValueKey(), 0));
    const int state = LocalSave::GetInt(StateKey(), static_cast<int>(AchievementState::Doing));
    // A saved number outside 1 to 3 is read as Doing, and a negative counter as 0.
    m_state =
        state >= 1 && state <= 3 ? static_cast<AchievementState>(state) : AchievementState::Doing;
}

std::string AchievementData::ValueKey() const {
    return fmt::format("AchievementCurValue_{}_{}", refAchievement->Index, worldId);
}

std::string AchievementData::StateKey() const {
    return fmt::format("AchievementState_{}_{}", refAchievement->Index, worldId);
}

void AchievementData::SetCurValue(int value) {
    m_curValue = value;
    LocalSave::SetInt(ValueKey(), value);
}

void AchievementData::SetState(AchievementState state) {
    m_state = state;
    LocalSave::SetInt(StateKey(), static_cast<int>(state));
}

// Each world after the first adds 0.1 to the difficulty. With Difficulty 1, Condition 50 and world
// 6 the factor is 1.5 and the result 75; fractions are cut off.
int AchievementData::GetCondition() const {
    const float factor = refAchievement->Difficulty + static_cast<float>(worldId - 1) * 0.1f;
    return static_cast<int>(factor * static_cast<float>(refAchievement->Condition));
}

// Can exceed 1, since the last addition may overshoot: 90 of 75 gives 1.2. A condition of zero or
// less counts as full.
float AchievementData::GetProgress() const {
    const int condition = GetCondition();
    return condition > 0 ? static_cast<float>(m_curValue) / static_cast<float>(condition) : 1.0f;
}

bool AchievementData::CanComplete() const {
    return m_state == AchievementState::Doing && m_curValue >= GetCondition();
}

void AchievementData::AddValue(AchievementType type, int productId, int amount) {
    if (type != refAchievement->AchievementType) {
        return;
    }
    // A row with ProductID 0 accepts every product.
    if (refAchievement->ProductID != productId && refAchievement->ProductID != 0) {
        return;
    }
    const int condition = GetCondition();
    // Counting stops once the condition is met, so the message below goes out only on the
    // crossing. At 70 of 75, adding 10 stores 80 and sends it; the next call returns here.
    if (m_state != AchievementState::Doing || m_curValue >= condition) {
        return;
    }
    m_curValue += amount;
    if (m_state == AchievementState::Doing && m_curValue >= condition) {
        Send::SendMsg(SendType::AchievementCanComplete);
    }
}

bool AchievementData::Complete() {
    if (!CanComplete()) {
        return false;
    }
    SetState(AchievementState::Complete);
    SaveData();
    return true;
}

void AchievementData::SaveData() {
    LocalSave::SetInt(ValueKey(), m_curValue);
}

void AchievementData::Reset() {
    SetCurValue(0);
    SetState(AchievementState::Doing);
}

}  // namespace game
