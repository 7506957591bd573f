#pragma once

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace tf {
class Animator;
class GameObject;
}  // namespace tf

namespace game {

// One tree of a logging yard: standing or felled, reserved by the lumberjack walking to it,
// growing back 30 s of boosted time after it fell.
class FloorTree {
  public:
    static constexpr float ShowTime = 30.0f;

    FloorTree(tf::GameObject* tree, int groupId);
    FloorTree(const FloorTree&) = delete;
    FloorTree& operator=(const FloorTree&) = delete;
    ~FloorTree();

    // Felled: shrinks away and hides.
    void MineHp();
    void Update(float speed, float deltaTime);
    void Show(bool isAnimator);
    // One chop hit: the tree shakes.
    void PlayChop();
    void SetAnimatorSpeed(float speed);

    tf::GameObject* ItemGo() const { return ItemGo_.get(); }
    bool IsVisible() const;

    int curHp = 1;
    bool isChop = false;
    int id = 0;
    float curTime = 0.0f;
    bool isHide = true;

  private:
    tf::Handle<tf::GameObject> ItemGo_;
    tf::Handle<tf::Animator> atorTree;
    tf::Tween fall_;
};

}  // namespace game
