/*
 * Runs one logging yard by passing its economy state down to a forest of trees and a crew of
 * lumberjacks. SetData binds the floor info, fills the crew from the object pool, then pushes
 * level and boost speed to crew and trees. After that, Update advances the lumberjacks first and
 * the trees second. The forest is made in the constructor and lent to the lumberjacks as a raw
 * pointer. A shared registry lists the views currently alive.
 */
#include "game/world/stations/lumberyard/FloorLumberyardsView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/core/EnumTraits.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/stations/lumberyard/FloorLumberjack.h"
#include "game/world/stations/lumberyard/FloorTree.h"
#include "game/world/stations/lumberyard/LumberyardForest.h"
#include "game/world/unlock/SceneAnimatorManager.h"

namespace game {

namespace {
// A function-local static is built on first use, so a view can register itself whatever the order
// of static initialisation.
std::vector<FloorLumberyardsView*>& Registry() {
    static std::vector<FloorLumberyardsView*> views;
    return views;
}
}  // namespace

const std::vector<FloorLumberyardsView*>& FloorLumberyardsView::All() {
    return Registry();
}

FloorLumberyardsView::FloorLumberyardsView(tf::GameObject* item, FloorChildType type)
    : FloorView(item, type), forest_(std::make_unique<LumberyardForest>(item)) {
    objUnlock = ModelRoot;
    if (item != nullptr) {
        traOutlet = item->Find("Outlet");
    }
    Registry().push_back(this);
}

FloorLumberyardsView::~FloorLumberyardsView() {
    // Removes this view's entry and keeps the others in order, so All() holds no pointer to a
    // destroyed view.
    std::erase(Registry(), this);
}

// Prefers the first lumberjack's transform and falls back to start point 0. A yard with no start
// points gives null even if it has lumberjacks, so callers must handle null.
tf::Transform* FloorLumberyardsView::GetLookAtTR() const {
    if (forest_->LumberjackPointCount() == 0) {
        tf::LogError("lumberjackPoint count error");
        return nullptr;
    }
    if (!lumberjacks.empty() && lumberjacks[0]->Trans() != nullptr) {
        return lumberjacks[0]->Trans();
    }
    return forest_->LumberjackPoint(0);
}

// The lumberjacks must exist before RefreshLevel and RefreshAnimatorSpeed, because both loop over
// the list. In another order, a first call would leave the new crew without its tools and boost
// speed.
void FloorLumberyardsView::SetData(FloorInfo* info) {
    FloorView::SetData(info);
    SetLumberjack();
    Refresh();
    RefreshLevel(false);
    RefreshAnimatorSpeed();
}

// Can be called again: existing lumberjacks are only given the current floor info, and just the
// absent ones are created. If the pool returns null at id 2, ids 0 and 1 stay, and the next call
// carries on from id 2.
void FloorLumberyardsView::SetLumberjack() {
    tf::GameObject* station = ItemGo();
    const std::string name = "Floor_" + std::string(EnumName(childType));
    for (int id = 0; id < LumberjackCount; ++id) {
        if (static_cast<int>(lumberjacks.size()) <= id) {
            tf::GameObject* go = ObjectPool::Instance().Get("SceneItem", name, station, false);
            if (go == nullptr) {
                return;
            }
            // The class declares forest_ before lumberjacks, and members are destroyed in reverse
            // order, so the lent forest pointer outlives each lumberjack.
            lumberjacks.push_back(std::make_unique<FloorLumberjack>(go, forest_.get(), id));
            // floorInfo is read when the throw happens, not when the callback is set, so a view
            // reused for another floor plays that floor's road animation.
            lumberjacks.back()->onTutorialThrow = [this] {
                if (floorInfo != nullptr) {
                    SceneAnimatorManager::Instance().PlayUnlockRoadAnimation(floorInfo->Childid);
                }
            };
        }
        lumberjacks[static_cast<std::size_t>(id)]->SetData(floorInfo);
    }
}

// The lumberjacks are cleared but stay in the list, so the next SetData reuses them instead of
// asking the pool again.
void FloorLumberyardsView::ClerData() {
    FloorView::ClerData();
    for (const auto& jack : lumberjacks) {
        jack->ClearData();
    }
}

void FloorLumberyardsView::Update(float speed) {
    if (floorInfo == nullptr) {
        return;
    }
    FloorView::Update(speed);
    UpdateLumberjacks(speed);
    forest_->UpdateTrees(speed, tf::Time::deltaTime());
}

void FloorLumberyardsView::UpdateLumberjacks(float speed) {
    const float dt = tf::Time::deltaTime();
    for (const auto& jack : lumberjacks) {
        jack->Update(speed, dt);
    }
}

void FloorLumberyardsView::SetAdditionalUI() {
    // Level 0 means locked, and so does a view with no floor info; both hide the model and the
    // outlet.
    const bool unlocked = floorInfo != nullptr && floorInfo->FloorLevel() > 0;
    if (tf::GameObject* model = objUnlock.get()) {
        model->SetActive(unlocked);
    }
    if (tf::GameObject* outlet = traOutlet.get()) {
        outlet->SetActive(unlocked);
    }
}

void FloorLumberyardsView::RefreshLevel(bool isNew) {
    // The camp's level model follows the appearance level like every station's.
    FloorView::RefreshLevel(isNew);
    RefreshTreePar();
    for (const auto& jack : lumberjacks) {
        jack->RefreshShow();
        jack->SetTool();
    }
}

void FloorLumberyardsView::RefreshTreePar() {
    if (floorInfo == nullptr) {
        return;
    }
    forest_->RefreshTreePar(floorInfo->FloorLevel(), floorInfo->GetCurrentAppearanceLevel());
}

void FloorLumberyardsView::RefreshSwitchEvent() {
    forest_->ShowAllTrees();
}

// The argument is ignored and the base class receives false whatever the caller passes.
void FloorLumberyardsView::PlayUnlcokEffect(bool) {
    FloorView::PlayUnlcokEffect(false);
    PlaySpecialFx();
}

void FloorLumberyardsView::PlayUpgradeEffect() {
    FloorView::PlayUpgradeEffect();
    PlaySpecialFx();
}

// Needs an exact match with specialLevels: reaching level 10 sends the smoke message, level 11
// does not.
void FloorLumberyardsView::PlaySpecialFx() {
    if (floorInfo == nullptr) {
        return;
    }
    const int level = floorInfo->FloorLevel();
    if (std::find(specialLevels.begin(), specialLevels.end(), level) == specialLevels.end()) {
        return;
    }
    tf::GameObject* model = objUnlock.get();
    // The smoke sits 10 units above the model, so a model at height 2 gives 12. Without a model it
    // is placed above the world origin.
    const glm::vec3 at = (model != nullptr ? model->transform().position() : glm::vec3(0.0f)) +
                         glm::vec3(0.0f, 10.0f, 0.0f);
    Send::SendMsg(SendType::PlayUpdataSmoke, {at, 15.0f});
}

// The boost speed is read once here, so a later change reaches the animators only when this is
// called again.
void FloorLumberyardsView::RefreshAnimatorSpeed() {
    const float speed = WorldMgr::Instance().GetCurrentBoostSpeed();
    for (const auto& jack : lumberjacks) {
        jack->SetAnimatorSpeed(speed);
    }
    forest_->SetTreeAnimatorSpeed(speed);
}

FloorTree* FloorLumberyardsView::GetPointTree(const glm::vec3& point) const {
    return forest_->GetPointTree(point);
}

}  // namespace game
