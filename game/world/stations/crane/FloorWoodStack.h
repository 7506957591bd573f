#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/world/transport/ILoadStation.h"

namespace tf {
class GameObject;
class Text;
class Transform;
}  // namespace tf

namespace game {

class FloorInfo;

// The pile of logs beside a crane: up to 99 logs, saved per station, drawn as the first
// `count` log models under "Wood", with a count sign.
class FloorWoodStack : public ILoadStation {
  public:
    static constexpr std::string_view SaveWoodCountName = "SaveWoodCount";
    static constexpr int MaxWood = 99;

    explicit FloorWoodStack(tf::GameObject* itemGo);
    ~FloorWoodStack() override;

    void SetData(FloorInfo* info);
    void ClearData() { floorInfo = nullptr; }
    void AddWood(int count);
    void MinusWood(int count) override;
    int WoodCount() const override { return m_WoodCount; }
    // Stores and saves without redrawing.
    void SetWoodCount(int count);
    void Refresh();
    // The topmost shown log; null while the pile is empty.
    tf::Transform* GetTopWood() override;
    // The last log model: the top of a full pile.
    tf::Transform* GetTopWoodPoint() const;
    tf::GameObject* ItemGo() const { return ItemGo_.get(); }
    int ModelCount() const { return static_cast<int>(objWoods.size()); }

  private:
    std::string SaveKey() const;
    void AddAnimaotr();

    tf::Handle<tf::GameObject> ItemGo_;
    FloorInfo* floorInfo = nullptr;
    tf::Handle<tf::GameObject> objWood;
    tf::Handle<tf::Text> txtWoodCount;
    std::vector<tf::Handle<tf::GameObject>> objWoods;
    int m_WoodCount = 0;
    int shownCount_ = -1;
    std::string saveKey_;  // SaveKey() of the bound station
    tf::Tween pulse_;
};

}  // namespace game
