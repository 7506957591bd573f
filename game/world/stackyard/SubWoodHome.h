#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace tf {
class Animator;
class Text;
}  // namespace tf

namespace game {

class SubWoodHomeData;
class WorldInfo;

// The storage house beside the stacks: takes the logs that find every stack full, without a
// limit, and hands them back as the stacks empty.
class SubWoodHome {
  public:
    explicit SubWoodHome(tf::GameObject* item);
    void SetData(WorldInfo* info);
    int WoodCount() const;
    void SetWoodCount(int count);
    void RefreshWood();

    tf::Transform* Trigger() const { return atroEndTra; }
    tf::GameObject* ItemGO() const { return itemGO; }

  private:
    tf::GameObject* itemGO = nullptr;
    WorldInfo* battleInfo = nullptr;
    SubWoodHomeData* subWoodHomeData = nullptr;
    tf::Transform* atroEndTra = nullptr;
    std::vector<tf::GameObject*> objWoodList;
    tf::GameObject* objWoodUi = nullptr;
    tf::Text* txtWoodCount = nullptr;
    tf::GameObject* objMajicCap = nullptr;
    tf::Animator* atorMajicCap = nullptr;
    int shownCount = -1;
};

}  // namespace game
