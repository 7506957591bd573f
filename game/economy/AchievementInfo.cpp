/*
 * Holds one world's achievements and sums the profit of the completed ones. Actions are passed on
 * to every entry, and each entry decides whether it counts. TotalProfit is a stored sum used to
 * detect changes, while GetProfit works out the bonus of one floor type afresh.
 */
#include "game/economy/AchievementInfo.h"

#include "game/core/Send.h"
#include "game/data/RefAchievement.h"
#include "game/economy/AchievementData.h"

namespace game {

AchievementInfo::AchievementInfo(int factoryId) : FactoryID(factoryId) {}
// Defined here because the header only forward-declares AchievementData, and destroying the
// unique_ptr list needs the full type.
AchievementInfo::~AchievementInfo() = default;
AchievementInfo::AchievementInfo(AchievementInfo&&) noexcept = default;

// Takes ownership; data must not be null. Profit of an achievement restored as Complete is added
// without sending a message.
void AchievementInfo::Add(std::unique_ptr<AchievementData> data) {
    if (data->State() == AchievementState::Complete) {
        TotalProfit += data->refAchievement->Profit;
    }
    dataList.push_back(std::move(data));
}

void AchievementInfo::AddAchievement(AchievementType type, int productId, int amount) {
    for (auto& data : dataList) {
        data->AddValue(type, productId, amount);
    }
}

void AchievementInfo::CheckProfit() {
    float total = 0.0f;
    for (const auto& data : dataList) {
        if (data->State() == AchievementState::Complete) {
            total += data->refAchievement->Profit;
        }
    }
    // Exact comparison works because the same entries are summed in the same order each time.
    if (total != TotalProfit) {
        TotalProfit = total;
        Send::SendMsg(SendType::AchievementProfitChange);
    }
}

float AchievementInfo::GetProfit(FloorType type) const {
    float total = 0.0f;
    for (const auto& data : dataList) {
        if (data->State() == AchievementState::Complete &&
            data->refAchievement->ProductID == static_cast<int>(type)) {
            // Profit is a factor, so only the part above 1 is added: completed rows of 1.25 and
            // 1.5 give 0.75.
            total += data->refAchievement->Profit - 1.0f;
        }
    }
    return total;
}

void AchievementInfo::SaveData() {
    for (auto& data : dataList) {
        data->SaveData();
    }
}

void AchievementInfo::Reset() {
    for (auto& data : dataList) {
        data->Reset();
    }
    // No entry is Complete any more, so zero matches a fresh sum; no message is sent.
    TotalProfit = 0.0f;
}

}  // namespace game
