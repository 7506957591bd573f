/*
 * Moves logs from the river to the storage house while the boost runs. Init subscribes to the
 * refresh message and RefreshLook switches between the two looks; Update steps only while the
 * Unlock object is active. Step picks one log as curWood, a tween carries it to the pipe's head,
 * and OnWoodArrived swaps it for a pooled item in atorWoodList, which Step then slides down to
 * PipeEnd. One log is drawn in at a time, but several can be in the pipe.
 */
#include "game/world/aditem/WoodNewLineView.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ObjectPool.h"
#include "game/core/Send.h"
#include "game/economy/SceneAdItemMgr.h"
#include "game/economy/WorldMgr.h"
#include "game/world/office/SceneWindowLinks.h"
#include "game/world/river/WaterWood.h"
#include "game/world/river/WoodManager.h"
#include "game/world/river/WoodState.h"
#include "game/world/stackyard/StackWoodView.h"
#include "game/world/stations/crane/GantryCraneDetector.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

namespace game {

TF_REGISTER_COMPONENT(WoodNewLineView)

namespace {

StackWoodView* CurrentStack() {
    if (!WorldViewMgr::Exists()) {
        return nullptr;
    }
    WorldView* view = WorldViewMgr::Instance().GetCurBattleView();
    return view != nullptr ? view->GetStackWoodView() : nullptr;
}

// A missing marker reads as the world origin.
glm::vec3 PositionOf(const tf::Handle<tf::GameObject>& go) {
    return go.get() != nullptr ? go.get()->transform().position() : glm::vec3(0.0f);
}

}  // namespace

void WoodNewLineView::Awake() {
    SeceneItemBass::Awake();
    objUnlock = gameObject().Find("Unlock");
    traUnlockHand = gameObject().Find("Unlock/SM_suction_01");
    objNoUnlock = gameObject().Find("NoUnlock");
    getWoodPotin = gameObject().Find("Unlock/GetWoodPotin");
    pipeEnd = gameObject().Find("Unlock/PipeEnd");
}

GantryCraneDetector* WoodNewLineView::Detector() {
    if (GantryCraneDetector* d = detector.get()) {
        return d;
    }
    tf::GameObject* at = gameObject().Find("WoodDetector");
    if (at == nullptr) {
        return nullptr;
    }
    GantryCraneDetector* d = at->GetComponent<GantryCraneDetector>();
    // The shape is set only on a detector added here; one already on the object keeps its own.
    if (d == nullptr) {
        d = at->AddComponent<GantryCraneDetector>();
        // Train worlds' logs drift in a long box along the track's river; Truck worlds' near by.
        if (WorldMgr::Instance().GetCurrentWorldType() == WorldType::Train) {
            d->SetBox({80.0f, 3.0f, 250.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        } else {
            d->SetRadius(36.0f);
        }
    }
    detector = d;
    return d;
}

void WoodNewLineView::Init(ADItemManager* manager) {
    SeceneItemBass::Init(manager);
    // The flag keeps a repeated Init from registering the same callback twice.
    if (!subscribed) {
        Send::RegisterMsg(SendType::RefreshWoodNewLine,
                          BroadcastCallBack::Bind<&WoodNewLineView::OnRefreshWoodNewLine>(this));
        subscribed = true;
    }
    getWoodTime = 0.0f;
    RefreshLook();
}

// Logs are settled and the callback is removed while the item is still in use;
// SeceneItemBass::Close recycles the object and so comes last.
void WoodNewLineView::Close() {
    ClearCurWood();
    CloseAllAnimatorWoods();
    if (subscribed) {
        Send::UnregisterMsg(SendType::RefreshWoodNewLine,
                            BroadcastCallBack::Bind<&WoodNewLineView::OnRefreshWoodNewLine>(this));
        subscribed = false;
    }
    SeceneItemBass::Close();
}

void WoodNewLineView::ClickEvent() {
    if (SceneWindowLinks::Instance().openSuctionWindow) {
        SceneWindowLinks::Instance().openSuctionWindow();
    }
}

// The log still on its way to the head is dropped on every refresh; logs in the pipe are delivered
// early only once the boost is over.
void WoodNewLineView::OnRefreshWoodNewLine(MsgArgs) {
    RefreshLook();
    ClearCurWood();
    if (!SceneAdItemMgr::Instance().IsWoodNewLine()) {
        CloseAllAnimatorWoods();
        tf::LogWarning("清除木头");
    }
}

void WoodNewLineView::RefreshLook() {
    const bool running = SceneAdItemMgr::Instance().IsWoodNewLine();
    if (tf::GameObject* on = objUnlock.get()) {
        on->SetActive(running);
    }
    if (tf::GameObject* off = objNoUnlock.get()) {
        off->SetActive(!running);
    }
}

void WoodNewLineView::Update() {
    const tf::GameObject* on = objUnlock.get();
    if (on != nullptr && on->activeSelf()) {
        Step(tf::Time::deltaTime());
    }
}

void WoodNewLineView::Step(float deltaTime) {
    const glm::vec3 from = PositionOf(getWoodPotin);
    const glm::vec3 to = PositionOf(pipeEnd);
    for (std::size_t i = 0; i < atorWoodList.size();) {
        AnimatorWood& wood = atorWoodList[i];
        // A 45-unit pipe takes 1.5 s at 30 units per second. The length was fixed when the log
        // entered, and a length of 0 finishes at once.
        wood.progress += PIPE_SPEED * deltaTime;
        if (tf::GameObject* go = wood.ItemGO.get()) {
            const float t =
                wood.lineLinght > 0.0f ? std::min(wood.progress / wood.lineLinght, 1.0f) : 1.0f;
            go->transform().SetPosition(from + (to - from) * t);
        }
        if (wood.progress >= wood.lineLinght) {
            CloseAnimatorWood(wood);
            // The next log slides into this index, so i moves on only when nothing was erased.
            atorWoodList.erase(atorWoodList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // The wait counts only while no log is on its way: with 49 logs in the river a cycle is about
    // 1 s of flight plus 0.25 s, with 50 it is about 1.0125 s.
    if (curWood != nullptr) {
        return;
    }
    getWoodTime += deltaTime;
    const int logs = WoodManager::Exists() ? WoodManager::Instance().GetWoodInWaterCount() : 0;
    if (getWoodTime < SuctionInterval(logs)) {
        return;
    }
    GantryCraneDetector* d = Detector();
    if (d == nullptr) {
        return;
    }
    found.clear();
    d->GetNearestWood(1, found);
    // The timer is reset only when a log was found, so after an empty search the next frame tries
    // again.
    if (!found.empty() && found.front() != nullptr) {
        curWood = found.front();
        GetCurWood();
        getWoodTime = 0.0f;
    }
}

void WoodNewLineView::GetCurWood() {
    WaterWood* wood = curWood;
    wood->ChangeState(WoodState::Idle);
    wood->MoveToPoint();
    wood->DisableCollider();
    tf::Transform* t = wood->Trans();
    if (t == nullptr) {
        // With no transform to move, the log counts as arrived at once.
        OnWoodArrived();
        return;
    }
    suckTween = tf::DOMove(*t, PositionOf(getWoodPotin), SUCK_TIME)
                    .SetTarget(wood->ItemGO())
                    .OnComplete([this] { OnWoodArrived(); });
}

void WoodNewLineView::OnWoodArrived() {
    if (curWood != nullptr) {
        curWood->Clear(false);
        curWood = nullptr;
    }
    if (tf::GameObject* head = traUnlockHand.get()) {
        // A pulse still running is stopped first, so that quick arrivals don't leave two sequences
        // scaling the head.
        tf::KillTweens(head);
        tf::Tween pulse = tf::DOSequence();
        pulse.Append(tf::DOScale(head->transform(), 1.2f, 0.1f));
        pulse.Append(tf::DOScale(head->transform(), 0.9f, 0.1f));
        pulse.Append(tf::DOScale(head->transform(), 1.0f, 0.1f));
        pulse.SetTarget(head);
    }
    tf::GameObject* item =
        ObjectPool::Instance().GetGO("SceneItem", "AdWoodItem", &gameObject(), true);
    if (item == nullptr) {
        return;
    }
    item->transform().SetPosition(PositionOf(getWoodPotin));
    atorWoodList.push_back(
        {item, 0.0f, glm::length(PositionOf(pipeEnd) - PositionOf(getWoodPotin))});
}

// A log at the pipe's end (or still in it when the pipe is put away) reaches the storage house.
void WoodNewLineView::CloseAnimatorWood(AnimatorWood& wood) {
    if (tf::GameObject* go = wood.ItemGO.get()) {
        ObjectPool::Instance().Recycle(go, true);
    }
    wood.ItemGO = nullptr;
    // Without a current world view the item still goes back to the pool, but no log is added.
    if (StackWoodView* stack = CurrentStack()) {
        stack->AddSubWoodHome();
    }
}

void WoodNewLineView::ClearCurWood() {
    if (curWood != nullptr) {
        // Killed before the log is let go: OnWoodArrived would put an item into the pipe even with
        // curWood null.
        suckTween.Kill();
        curWood->Clear(false);
        curWood = nullptr;
    }
}

void WoodNewLineView::CloseAllAnimatorWoods() {
    // CloseAnimatorWood leaves the list itself alone, so it can be looped over here and emptied
    // afterwards.
    for (AnimatorWood& wood : atorWoodList) {
        CloseAnimatorWood(wood);
    }
    atorWoodList.clear();
}

}  // namespace game
