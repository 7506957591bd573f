#pragma once

#include <memory>
#include <vector>

#include "game/data/RefEnums.h"

namespace game {

class AchievementData;

// The achievements of one world and the profit factor its completed ones grant.
class AchievementInfo {
  public:
    explicit AchievementInfo(int factoryId);
    ~AchievementInfo();
    AchievementInfo(AchievementInfo&&) noexcept;

    void Add(std::unique_ptr<AchievementData> data);
    void AddAchievement(AchievementType type, int productId, int amount);
    // Recomputes the total; sends the change when it moved.
    void CheckProfit();
    float GetProfit(FloorType type) const;
    void SaveData();
    void Reset();

    int FactoryID = 0;
    std::vector<std::unique_ptr<AchievementData>> dataList;
    float TotalProfit = 0.0f;
};

}  // namespace game
