/*
 * Binds one crane station's scene objects to a GantrycraneCycle and a FloorWoodStack and keeps
 * both in step with the station's data. The constructor looks up the scene points, SetData binds a
 * station, and Update ticks the cycle once the floor is unlocked. A change of level model or boost
 * goes through SetupHybridChain, which restarts the cycle on the robot now in use. The view owns
 * the pile, while the cycle works with a plain pointer to it.
 */
#include "game/world/stations/crane/FloorGantrycraneView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ik/IkChain.h"
#include "engine/scene/GameObject.h"
#include "game/economy/FloorInfo.h"
#include "game/world/stations/crane/FloorLevelGantrycraneView.h"
#include "game/world/stations/crane/FloorWoodStack.h"
#include "game/world/stations/crane/GantryCraneDetector.h"
#include "game/world/stations/crane/LevelDataProxy.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

namespace game {

namespace {
// The list is built on the first call and holds plain pointers: the constructor adds a view and
// the destructor takes it out, so no entry outlives its view.
std::vector<FloorGantrycraneView*>& Registry() {
    static std::vector<FloorGantrycraneView*> views;
    return views;
}
}  // namespace

const std::vector<FloorGantrycraneView*>& FloorGantrycraneView::All() {
    return Registry();
}

// A null item stops the setup right after registration, so woodStack is never made. SetData,
// ClerData and SetAdditionalUI use woodStack unchecked and therefore need a view built on an item.
FloorGantrycraneView::FloorGantrycraneView(tf::GameObject* item, FloorChildType type)
    : FloorView(item, type) {
    Registry().push_back(this);
    if (item == nullptr) {
        return;
    }
    shadowGO = item->Find("Item/PR_shadow");
    traGetWoodPoint = item->Find("GetWoodPoint");
    if (tf::GameObject* point = traGetWoodPoint.get()) {
        GantryCraneDetector* detector = point->GetComponent<GantryCraneDetector>();
        if (detector == nullptr) {
            detector = point->AddComponent<GantryCraneDetector>();
        }
        woodDetector = detector;
    }
    tf::GameObject* trigger = item->Find("TriggerPoint");
    cycle_.traMoveTrigger = trigger;
    // The trigger doubles as the moving hook, so its rest position has to be read here, before a
    // cycle moves it.
    cycle_.defGetWoodPoint = trigger != nullptr ? trigger->transform().position() : glm::vec3(0.0f);
    cycle_.woodDetector = woodDetector;
    cycle_.traShowGoldTipPoint = item->Find("WoodStack/ShowGoldTipPoint");
    cycle_.stationTR = item;
    woodStack = std::make_unique<FloorWoodStack>(item->Find("WoodStack"));
    cycle_.woodStack = woodStack.get();
    // The level models carry the two robot variants.
    if (tf::GameObject* model = ModelRoot.get()) {
        objLevels.clear();
        for (int i = 0; i < model->childCount(); ++i) {
            // Levels count from 1 while children count from 0: the first child becomes level 1.
            objLevels[i + 1] =
                std::make_unique<FloorLevelGantrycraneView>(model->GetChild(i), i + 1, this);
        }
    }
}

FloorGantrycraneView::~FloorGantrycraneView() {
    std::erase(Registry(), this);
}

tf::Transform* FloorGantrycraneView::GetWoodPoint() const {
    return traGetWoodPoint ? &traGetWoodPoint->transform() : nullptr;
}

ILoadStation* FloorGantrycraneView::LoadStation() {
    return floorInfo != nullptr ? woodStack.get() : nullptr;
}

// Hands the station to the base view, the cycle and the pile. Childid 1 to 3 maps to lane values 0
// to 2, so 2 gives 1 and an out-of-range 5 is clamped to 3 and gives 2. The radius comes last
// because it depends on the appearance level after the refreshes.
void FloorGantrycraneView::SetData(FloorInfo* info) {
    FloorView::SetData(info);
    cycle_.floorInfo = info;
    cycle_.curActionTime = 0.0f;
    cycle_.addWoodCount = 1;
    // The crane serves the lane of the yard with the same lane number.
    cycle_.laneWood =
        info != nullptr
            ? std::optional(static_cast<FloorChildType>(std::clamp(info->Childid, 1, 3) - 1))
            : std::nullopt;
    if (WorldView* view = WorldViewMgr::Instance().GetCurBattleView()) {
        if (tf::Transform* office = view->officeLookTR()) {
            cycle_.officeLookTR = &office->gameObject();
        }
    }
    woodStack->SetData(info);
    RefreshLevel(false);
    Refresh();
    UpdateDetectorRadius();
}

// Logs chosen but not yet grabbed go back to WoodManager here; otherwise the cycle would keep
// pointers to them after the station is gone.
void FloorGantrycraneView::ClerData() {
    FloorView::ClerData();
    cycle_.PutHookAtRest();
    cycle_.RecycleSelectWoods();
    cycle_.isShowWood = false;
    cycle_.isAnimationRunning = false;
    cycle_.floorInfo = nullptr;
    woodStack->ClearData();
    if (LevelDataProxy* data = cycle_.levelData.get()) {
        tf::GameObject* dyik = data->gameObject().Find("Dyik");
        if (auto* chain = dyik != nullptr ? dyik->GetComponent<tf::IkChain>() : nullptr) {
            // The hook is already back at rest, so this single solve works towards the rest
            // target.
            chain->ResetToRest();
            chain->ProcessOnce();
        }
    }
}

// The speed argument reaches the base class alone; the cycle advances by the frame's delta time.
void FloorGantrycraneView::Update(float speed) {
    if (floorInfo == nullptr) {
        return;
    }
    FloorView::Update(speed);
    if (floorInfo->IsUnlockFloor()) {
        cycle_.Tick(tf::Time::deltaTime());
    }
}

void FloorGantrycraneView::UpdateDetectorRadius() {
    GantryCraneDetector* detector = woodDetector.get();
    if (detector == nullptr || floorInfo == nullptr) {
        return;
    }
    // An appearance level of 0 is treated as level 1.
    detector->SetRadius(GantrycraneCycle::DetectorRadius(std::max(1, GetCurrentAppearanceLevel())));
}

int FloorGantrycraneView::GetCurrentAppearanceLevel() const {
    viewLevel = FloorView::GetCurrentAppearanceLevel();
    return viewLevel;
}

bool FloorGantrycraneView::UpdateLevelObjects(int level, bool isNew) {
    const bool changed = FloorView::UpdateLevelObjects(level, isNew);
    if (changed && floorLevelView != nullptr) {
        // SetAdState must precede GetUseObj, because it selects the robot that GetUseObj returns.
        floorLevelView->SetAdState(floorInfo != nullptr && floorInfo->IsAdBoost());
        SetupHybridChain(floorLevelView->GetUseObj());
        UpdateDetectorRadius();
    }
    return changed;
}

void FloorGantrycraneView::RefreshAd() {
    FloorView::RefreshAd();
    if (floorLevelView != nullptr) {
        floorLevelView->SetAdState(floorInfo != nullptr && floorInfo->IsAdBoost());
        SetupHybridChain(floorLevelView->GetUseObj());
    }
    UpdateDetectorRadius();
}

// Moves the cycle to another robot model. The first Restart lets go of the old model, so a null
// levelObj leaves the cycle without one. Collect runs before the second Restart, which already
// calls ShowWoods on the same proxy.
void FloorGantrycraneView::SetupHybridChain(tf::GameObject* levelObj) {
    cycle_.Restart(nullptr);
    if (levelObj == nullptr) {
        return;
    }
    LevelDataProxy* data = levelObj->GetComponent<LevelDataProxy>();
    if (data != nullptr) {
        data->Collect();
    }
    if (tf::GameObject* dyik = levelObj->Find("Dyik")) {
        if (auto* chain = dyik->GetComponent<tf::IkChain>()) {
            chain->ResetToRest();
            chain->ProcessOnce();
            // The arm reaches for the trigger object, so the cycle animates the whole arm by
            // moving that one point.
            chain->SetTarget(cycle_.traMoveTrigger.get());
        }
    }
    cycle_.Restart(data);
}

void FloorGantrycraneView::RefreshUnlockedState() {
    FloorView::RefreshUnlockedState();
    if (tf::GameObject* shadow = shadowGO.get()) {
        shadow->SetActive(true);
    }
}

void FloorGantrycraneView::RefreshLockedState() {
    FloorView::RefreshLockedState();
    if (tf::GameObject* shadow = shadowGO.get()) {
        // The locked refresh can also run for an unlocked floor, whose shadow then stays visible.
        shadow->SetActive(floorInfo != nullptr && floorInfo->IsUnlockFloor());
    }
}

void FloorGantrycraneView::SetAdditionalUI() {
    if (tf::GameObject* pile = woodStack->ItemGo()) {
        pile->SetActive(floorInfo != nullptr && floorInfo->FloorLevel() > 0);
    }
}

void FloorGantrycraneView::RefreshSwitchEvent() {
    // Moves the hook and both path points but leaves the clock and the carried load alone.
    cycle_.PutHookAtRest();
}

}  // namespace game
