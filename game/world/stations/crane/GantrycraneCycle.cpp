/*
 * Runs the crane's repeating work: search for logs, lower the hook, carry them to the pile, drop
 * and pay. Tick drives it with one clock, curActionTime, which times the search while idle and the
 * animation while isAnimationRunning is set. Chosen logs wait in selectWoods until the grab; from
 * then on isShowWood alone says that the hook is loaded. The drop clears both flags, and the next
 * Tick goes back to searching.
 */
#include "game/world/stations/crane/GantrycraneCycle.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/Send.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/TutorialMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/world/river/WaterWood.h"
#include "game/world/river/WoodManager.h"
#include "game/world/stations/crane/FloorWoodStack.h"
#include "game/world/stations/crane/GantryCraneDetector.h"
#include "game/world/stations/crane/LevelDataProxy.h"

namespace game {

namespace {
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
}

GantrycraneCycle::GantrycraneCycle() {
    selectWoods.reserve(4);
}

// Falls back to 1 for a zero or negative period, because the progress is computed by dividing by
// it.
float GantrycraneCycle::ActionPeriod() const {
    const float period = floorInfo != nullptr ? floorInfo->actionSpeed : 1.0f;
    return period > 0.0f ? period : 1.0f;
}

glm::vec3 GantrycraneCycle::HookPosition() const {
    tf::GameObject* t = traMoveTrigger.get();
    return t != nullptr ? t->transform().position() : defGetWoodPoint;
}

// Interpolates from temMoveStartPoint to end. The clamp stops the hook at the end point after a
// long frame: from height 0 to 10, t = 0.3 gives 3 and t = 1.4 gives 10.
void GantrycraneCycle::SetHook(const glm::vec3& end, float t) {
    if (tf::GameObject* hook = traMoveTrigger.get()) {
        const float k = std::clamp(t, 0.0f, 1.0f);
        hook->transform().SetPosition(temMoveStartPoint + (end - temMoveStartPoint) * k);
    }
}

// Uses the last log model, so the hook aims at the height of a full pile whatever the count;
// without models it aims at the pile object, and without a pile at the rest point.
glm::vec3 GantrycraneCycle::PileTop() const {
    if (woodStack != nullptr) {
        if (tf::Transform* top = woodStack->GetTopWoodPoint()) {
            return top->position();
        }
        if (tf::GameObject* pile = woodStack->ItemGo()) {
            return pile->transform().position();
        }
    }
    return defGetWoodPoint;
}

void GantrycraneCycle::Tick(float deltaTime) {
    curActionTime += deltaTime;
    if (isAnimationRunning) {
        PlayAnimatorUpdate();
    } else if (curActionTime >= SEARCH_INTERVAL) {
        // Reset before the search, so a search that finds nothing waits a full interval before the
        // next.
        curActionTime = 0.0f;
        TryGetWaterWood();
    }
}

void GantrycraneCycle::TryGetWaterWood() {
    GantryCraneDetector* detector = woodDetector.get();
    if (isAnimationRunning || detector == nullptr) {
        return;
    }
    // The boost asks for two logs, but addWoodCount takes the number found, so a boosted crane may
    // still carry one.
    const int count = floorInfo != nullptr && floorInfo->IsAdBoost() ? 2 : 1;
    detector->GetNearestWood(count, selectWoods, laneWood);
    addWoodCount = static_cast<int>(selectWoods.size());
    if (addWoodCount == 0) {
        return;
    }
    if (TutorialMgr::Instance().IsEqualsTutorial(TutorialType::LookAtGantrycrane)) {
        if (tf::GameObject* station = stationTR.get()) {
            Send::SendMsg(SendType::StartCameraLookat, {&station->transform(), 15.0f});
        }
    }
    // Chosen logs leave the floating state and lose their collider, so the overlap query of
    // another crane no longer finds them.
    for (WaterWood* wood : selectWoods) {
        wood->ChangeState(WoodState::Idle);
        wood->MoveToPoint();
        wood->DisableCollider();
    }
    temMoveStartPoint = HookPosition();
    isAnimationRunning = true;
    // The search timer becomes the animation clock, so progress has to start at 0 here.
    curActionTime = 0.0f;
}

// Splits the period into pickup below 0.25, placement up to 0.75 and the drop after that. With a
// period of 2 s the grab comes at 0.5 s and the drop just after 1.5 s.
void GantrycraneCycle::PlayAnimatorUpdate() {
    const float p = curActionTime / ActionPeriod();
    const float h = ANIM_HEIGHT;
    if (p >= 0.25f && p <= 0.75f) {
        HandleWoodPlacementPhase(p, h);
    } else if (p > 0.75f) {
        HandleLiftingPhase(p, h);
    } else {
        HandleWoodPickupPhase(p, h);
    }
}

void GantrycraneCycle::HandleWoodPickupPhase(float progress, float height) {
    if (selectWoods.empty()) {
        return;
    }
    // The hook follows the first, nearest log; a second one is taken along at the grab.
    const glm::vec3 log = selectWoods.front()->Position();
    if (progress <= 0.15f) {
        temMoveEndPoint = log + height * kUp;
        SetHook(temMoveEndPoint, progress / 0.15f);
        return;
    }
    // Starts the descent once: the old end point above the log becomes the start and the log the
    // end. On later frames the end already equals the log, so the test fails and the start stays
    // fixed. The limit on the squared distance equals 0.00001 units.
    const glm::vec3 d = temMoveEndPoint - log;
    if (glm::dot(d, d) >= 1e-10f) {
        temMoveStartPoint = temMoveEndPoint;
        temMoveEndPoint = log;
    }
    SetHook(temMoveEndPoint, CalculateSubProgress(progress, 0.15f, 0.1f));
}

// Carries the load in three legs whose windows meet: 0.25 + 0.15 = 0.4, 0.4 + 0.2 = 0.6 and 0.6 +
// 0.15 = 0.75. The grab is requested on every frame here but takes effect once.
void GantrycraneCycle::HandleWoodPlacementPhase(float progress, float height) {
    OnAnimtorOneEvent();
    const glm::vec3 top = PileTop();
    if (progress <= 0.4f) {
        temMoveEndPoint = temMoveStartPoint + glm::vec3(0.0f, top.y + height, 0.0f);
        SetHook(temMoveEndPoint, CalculateSubProgress(progress, 0.25f, 0.15f));
    } else if (progress <= 0.6f) {
        const glm::vec3 target = top + height * kUp;
        const glm::vec3 d = temMoveEndPoint - target;
        // Same one-time switch as in the pickup: without it the start would be overwritten each
        // frame and the hook would jump to the target.
        if (glm::dot(d, d) >= 1e-10f) {
            temMoveStartPoint = temMoveEndPoint;
            temMoveEndPoint = target;
        }
        SetHook(temMoveEndPoint, CalculateSubProgress(progress, 0.4f, 0.2f));
    } else {
        // The end point stays above the pile during this leg, so repeating the assignment each
        // frame does no harm.
        temMoveStartPoint = temMoveEndPoint;
        SetHook(top, CalculateSubProgress(progress, 0.6f, 0.15f));
    }
}

void GantrycraneCycle::HandleLiftingPhase(float progress, float height) {
    // A frame long enough to jump from the pickup past the placement would skip the grab, and
    // the drop would find nothing carried: grab first, so the cycle always ends with its drop.
    OnAnimtorOneEvent();
    if (!isShowWood) {
        // Nothing chosen and nothing carried (the logs were handed back): end without paying.
        isAnimationRunning = false;
        temMoveStartPoint = HookPosition();
        return;
    }
    OnAnimtorTwoEvent();
    const float t = std::clamp((progress - 0.75f) * 4.0f, 0.0f, 1.0f);
    if (tf::GameObject* hook = traMoveTrigger.get()) {
        hook->transform().SetPosition(temMoveStartPoint + t * height * kUp);
    }
}

// Swaps the river logs for the log models on the hook. The guard makes repeated calls harmless,
// since the first one empties selectWoods and sets isShowWood. addWoodCount is kept, because the
// drop still needs it.
void GantrycraneCycle::OnAnimtorOneEvent() {
    if (selectWoods.empty() || isShowWood) {
        return;
    }
    for (WaterWood* wood : selectWoods) {
        wood->ClearData();
    }
    selectWoods.clear();
    UpdateWoodVisibility(true);
    temMoveStartPoint = HookPosition();
}

// Books the load once: clearing isShowWood first turns a second call into a no-op. The pile grows
// before the message is sent, so the message carries the new count. Two logs still earn a single
// AddSceneMoney call.
void GantrycraneCycle::OnAnimtorTwoEvent() {
    if (!isShowWood) {
        return;
    }
    UpdateWoodVisibility(false);
    if (woodStack != nullptr) {
        woodStack->AddWood(addWoodCount);
    }
    if (!WorldMgr::Instance().IsClickFreeCar() && woodStack != nullptr) {
        Send::SendMsg(SendType::WoodInputGanrycrane, {woodStack->WoodCount()});
    }
    selectWoods.clear();
    if (floorInfo != nullptr) {
        floorInfo->AddSceneMoney();
    }
    ++dropCount;
    isAnimationRunning = false;
    if (floorInfo != nullptr) {
        tf::GameObject* tip = traShowGoldTipPoint.get();
        const glm::vec3 at = tip != nullptr ? tip->transform().position() : PileTop();
        Send::SendMsg(SendType::PlayShowADFlyCoin,
                      {at, floorInfo->getMoney, floorInfo->IsAdBoost()});
    }
    temMoveStartPoint = HookPosition();
    TutorialMgr& tutorial = TutorialMgr::Instance();
    // The tutorial step that turned the camera to the crane at the start of the run ends with this
    // drop, and the camera moves on to the office.
    if (tutorial.IsEqualsTutorial(TutorialType::LookAtGantrycrane)) {
        tutorial.NextTutorial();
        if (tf::GameObject* office = officeLookTR.get()) {
            Send::SendMsg(SendType::StartCameraLookat, {&office->transform(), 15.0f});
        }
    }
}

// After the grab the list is empty, so logs already cleared there are not handed back a second
// time.
void GantrycraneCycle::RecycleSelectWoods() {
    for (WaterWood* wood : selectWoods) {
        WoodManager::Instance().RecycleWood(wood);
    }
    selectWoods.clear();
}

void GantrycraneCycle::UpdateWoodVisibility(bool isShow) {
    isShowWood = isShow;
    if (LevelDataProxy* data = levelData.get()) {
        data->ShowWoods(isShow);
    }
}

// Aborts any run and attaches another model, or none for null. Ungrabbed logs are handed back, and
// a load already on the hook is hidden without being added to the pile. levelData is set before
// the visibility call so that the new model's logs are the ones hidden.
void GantrycraneCycle::Restart(LevelDataProxy* model) {
    curActionTime = std::max(curActionTime, 0.0f);
    isAnimationRunning = false;
    RecycleSelectWoods();
    levelData = model;
    UpdateWoodVisibility(false);
    PutHookAtRest();
    curActionTime = 0.0f;
}

// Both path points move along with the hook, so the next interpolation does not start from an old
// path.
void GantrycraneCycle::PutHookAtRest() {
    if (tf::GameObject* hook = traMoveTrigger.get()) {
        hook->transform().SetPosition(defGetWoodPoint);
    }
    temMoveStartPoint = defGetWoodPoint;
    temMoveEndPoint = defGetWoodPoint;
}

}  // namespace game
