/*
 * Takes the workshop model from the object pool, looks up its parts once and then drives them:
 * which building child is shown, the compressor, the belt speed and the dig effects. SetData
 * builds the model and picks the level; until it has run, the cached pointers are null and the
 * play methods show nothing. Products on the belt call the compressor and dig methods as they
 * move. ClearData hands the model back to the pool.
 */
#include "game/world/production/BuildingManager.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/ObjectPool.h"
#include "game/economy/FloorMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/world/production/ConveyorBeltAnimation.h"

namespace game {

namespace {

// Stations unlocked in order → building level, largest first.
constexpr std::array<std::pair<int, int>, 5> kFloorToLevel = {
    {{10, 4}, {9, 3}, {6, 2}, {3, 1}, {0, 0}}};

// Null when the root, the path or the effect is missing; callers keep that null and skip the
// effect later.
tf::ParticleSystem* EffectAt(tf::GameObject* root, std::string_view path) {
    tf::GameObject* go = root != nullptr ? root->Find(path) : nullptr;
    return go != nullptr ? go->GetComponentInChildren<tf::ParticleSystem>(true) : nullptr;
}

}  // namespace

BuildingManager::BuildingManager(tf::GameObject* buildingRoot, WorldType type)
    : parentGO(buildingRoot), worldType(type) {}

// The table runs from the largest threshold down, so the first one that fits is the highest level
// earned. For 7 floors, 10 and 9 are too many and 6 fits, giving level 2.
int BuildingManager::LevelForUnlockedFloors(int unlockedFloors) {
    for (const auto& [floors, level] : kFloorToLevel) {
        if (floors <= unlockedFloors) {
            return level;
        }
    }
    // Reached only for a negative count, since the last row's threshold is 0.
    return 0;
}

void BuildingManager::CreateModle() {
    // Emptied before the pool is asked, so a failed request leaves no children of an earlier model
    // to be switched on or off.
    buildingLevels.clear();
    const std::string name = fmt::format("Building_{}", WorldMgr::Instance().GetLoopWorldId());
    tf::GameObject* go = ObjectPool::Instance().Get("Building", name, parentGO, true);
    itemGO = go;
    if (go == nullptr) {
        return;
    }
    // A pooled object can come back with the transform of its last use, so position and scale are
    // set afresh.
    go->transform().SetLocalPosition(glm::vec3(0.0f));
    go->transform().SetLocalScale(glm::vec3(1.0f));
    buildingLineTR = go->Find("Line");
    compressorRoot = go->Find("Compress/Root");
    compressorAnimator =
        compressorRoot != nullptr ? compressorRoot->GetComponent<tf::Animator>() : nullptr;
    digParticleSystem = EffectAt(go, "digFX");
    // The second dig effect is not part of the building model: it is looked up from the parent of
    // the building root.
    tf::GameObject* scene = parentGO != nullptr ? parentGO->parent() : nullptr;
    digTopParticleSystem = EffectAt(scene, "StackWood/Orbs/digFX");
    tf::GameObject* box = go->Find("BoxPoint");
    boxPoint = box != nullptr ? &box->transform() : nullptr;
    conveyorBeltAnimation =
        buildingLineTR != nullptr ? buildingLineTR->GetComponent<ConveyorBeltAnimation>() : nullptr;
    tf::GameObject* fx = go->Find("Compress/FX_CompressExplosion");
    compressEffectTR = fx != nullptr ? &fx->transform() : nullptr;
    if (buildingLineTR != nullptr) {
        // The child's position under "Line" is its building level, so the order of the children in
        // the model must follow the levels 0 to 4.
        for (int i = 0; i < buildingLineTR->childCount(); ++i) {
            buildingLevels[i] = buildingLineTR->GetChild(i);
        }
    }
}

void BuildingManager::SetData() {
    CreateModle();
    // The flags must agree with the stopped effects below; a flag left true would make the next
    // play call do nothing.
    isPlayingDig = false;
    isTopPlayingDig = false;
    if (digParticleSystem != nullptr) {
        digParticleSystem->Stop();
    }
    if (digTopParticleSystem != nullptr) {
        digTopParticleSystem->Stop();
    }
    // Stands for no level chosen yet, and stays so if the refresh below finds no model or no
    // matching child.
    currentBuildingLevel = -1;
    RefreshBuildingDisplay();
    if (tf::GameObject* go = itemGO.get()) {
        go->SetActive(true);
    }
    saveStrObj = nullptr;
}

// With the handle reset and the map empty, a later refresh logs an error and returns until SetData
// builds a model again.
void BuildingManager::ClearData() {
    if (tf::GameObject* go = itemGO.get()) {
        go->SetActive(false);
        ObjectPool::Instance().Recycle(go, true);
    }
    itemGO.reset();
    saveStrObj = nullptr;
    buildingLevels.clear();
}

void BuildingManager::RefreshBuildingDisplay() {
    if (itemGO.get() == nullptr || buildingLevels.empty()) {
        tf::LogError(fmt::format("BuildingManager.RefreshBuildingDisplay: {} or buildingLevels :{}",
                                 itemGO.get() == nullptr, buildingLevels.size()));
        return;
    }
    SetBuildingLevel(LevelForUnlockedFloors(FloorMgr::Instance().GetCurrentUnlockFloor()));
}

void BuildingManager::SetBuildingLevel(int level) {
    auto it = buildingLevels.find(level);
    // Checked before the loop: without it an unknown level would hide all the children, whereas
    // now the building shown stays as it is.
    if (it == buildingLevels.end()) {
        tf::LogWarning(
            fmt::format("BuildingManager.SetBuildingLevel: 不存在等级 {} 的建筑", level));
        return;
    }
    for (auto& [index, go] : buildingLevels) {
        go->SetActive(index == level);
    }
    currentBuildingLevel = level;
}

// Compressor and belt texture take the same multiplier, which keeps them in step.
void BuildingManager::UpdateAnimationSpeed(float speedMultiplier, float) {
    if (compressorAnimator != nullptr) {
        compressorAnimator->speed = speedMultiplier;
    }
    if (conveyorBeltAnimation != nullptr) {
        conveyorBeltAnimation->animationSpeed = speedMultiplier;
    }
}

// Several products can be near the compressor at once, so it follows one of them: the first to
// call while none is followed. The others' calls are ignored until that place is free.
void BuildingManager::PlayCompressorAnimation(float progress, tf::GameObject* product) {
    if (saveStrObj == nullptr) {
        saveStrObj = product;
    }
    // Progress 1 frees the compressor for the next product. The pose is not played on that call,
    // as the product no longer matches; the return animation takes over from there.
    if (progress >= 1.0f) {
        saveStrObj = nullptr;
    }
    if (saveStrObj == product && compressorAnimator != nullptr) {
        // Progress serves as the normalised time of the clip, so the compressor's pose follows the
        // product's place on the belt.
        compressorAnimator->Play("SM_Compress_Move", 0, progress);
    }
}

void BuildingManager::PlayCompressorReturnAnimation() {
    if (compressorAnimator != nullptr) {
        compressorAnimator->Play("SM_Compress_Back", 0, 0.0f);
    }
}

void BuildingManager::PlayCompressEffect() {
    // The burst lives on the compressor itself, so the world needs no effect pool for it.
    if (compressEffectTR != nullptr) {
        if (auto* burst =
                compressEffectTR->gameObject().GetComponentInChildren<tf::ParticleSystem>(true)) {
            // Activated first, in case the burst object is hidden in the model.
            burst->gameObject().SetActive(true);
            burst->Play();
        }
    }
}

// The flag lets a call through only when the effect is not running, so a second log cut meanwhile
// does not restart it.
void BuildingManager::PlayDigParticleEffect() {
    if (digParticleSystem != nullptr && !isPlayingDig) {
        digParticleSystem->Play();
        isPlayingDig = true;
    }
}

void BuildingManager::StopDigParticleEffect() {
    if (digParticleSystem != nullptr && isPlayingDig) {
        digParticleSystem->Stop();
        isPlayingDig = false;
    }
}

// The top effect has its own flag, so starting or stopping it leaves the lower one alone.
void BuildingManager::PlayTopParticleEffect() {
    if (digTopParticleSystem != nullptr && !isTopPlayingDig) {
        digTopParticleSystem->Play();
        isTopPlayingDig = true;
    }
}

void BuildingManager::StopTopDigParticleEffect() {
    if (digTopParticleSystem != nullptr && isTopPlayingDig) {
        digTopParticleSystem->Stop();
        isTopPlayingDig = false;
    }
}

}  // namespace game
