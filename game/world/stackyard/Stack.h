#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace game {

class StackData;

// One stack of the stack yard: up to six logs, saved in the world record.
class Stack {
  public:
    static constexpr int MaxWoodCount = 6;

    Stack(tf::GameObject* item, int id);
    void SetData(StackData* data);
    int WoodCount() const;
    void SetWoodCount(int count);
    void Refresh();
    // The highest shown log model, or nullptr.
    tf::GameObject* GetTopActiveWood() const;
    // The lowest hidden log model, or the last one when all show.
    tf::GameObject* GetTopNoActiveWood() const;

    tf::GameObject* ItemGO() const { return itemGO; }
    tf::Transform* PutPoint() const { return traPut; }
    int Id() const { return id; }
    bool isAtor = false;

  private:
    tf::GameObject* itemGO = nullptr;
    tf::Transform* traPut = nullptr;
    std::vector<tf::GameObject*> woods;
    StackData* stackData = nullptr;
    int id = 0;
};

}  // namespace game
