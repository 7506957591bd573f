#pragma once

#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/data/RefEnums.h"

namespace tf {
class Animator;
class ParticleSystem;
}  // namespace tf

namespace game {

class ConveyorBeltAnimation;

// The world's workshop: its model grows with the number of stations unlocked, its compressor
// takes in the finished products at the belt's end, its dig effects play while a log is cut.
class BuildingManager {
  public:
    BuildingManager(tf::GameObject* buildingRoot, WorldType worldType);

    void SetData();
    void ClearData();
    void RefreshBuildingDisplay();
    void UpgradeBuilding() { RefreshBuildingDisplay(); }
    void SetBuildingLevel(int level);
    int GetCurrentBuildingLevel() const { return currentBuildingLevel; }
    // The building level of `unlockedFloors` stations unlocked in order.
    static int LevelForUnlockedFloors(int unlockedFloors);
    void UpdateAnimationSpeed(float speedMultiplier, float endAnimatorSpeed);

    void PlayCompressorAnimation(float progress, tf::GameObject* product);
    void PlayCompressEffect();
    void PlayCompressorReturnAnimation();
    void PlayDigParticleEffect();
    void StopDigParticleEffect();
    void PlayTopParticleEffect();
    void StopTopDigParticleEffect();
    tf::Transform* GetBackBoxPoint() const { return boxPoint; }
    tf::GameObject* ItemGO() const { return itemGO.get(); }
    tf::GameObject* FollowedProduct() const { return saveStrObj; }

  private:
    void CreateModle();

    tf::GameObject* parentGO = nullptr;
    WorldType worldType = WorldType::Truck;
    tf::Handle<tf::GameObject> itemGO;
    tf::GameObject* buildingLineTR = nullptr;
    tf::GameObject* compressorRoot = nullptr;
    tf::Animator* compressorAnimator = nullptr;
    tf::ParticleSystem* digParticleSystem = nullptr;
    tf::ParticleSystem* digTopParticleSystem = nullptr;
    tf::Transform* boxPoint = nullptr;
    ConveyorBeltAnimation* conveyorBeltAnimation = nullptr;
    tf::Transform* compressEffectTR = nullptr;
    std::map<int, tf::GameObject*> buildingLevels;
    int currentBuildingLevel = -1;
    tf::GameObject* saveStrObj = nullptr;
    bool isPlayingDig = false;
    bool isTopPlayingDig = false;
};

}  // namespace game
