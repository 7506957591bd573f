/*
 * Drives the box through waiting, gliding in and bobbing, one phase per Update. Init resets the
 * state and MoveAniamtor then sets the delay that starts it; without that delay Update does
 * nothing. A tap hands the supplies window a callback that drops the logs, and both this reward
 * and the clock's end go through Finish, which sends the message that resets the item.
 */
#include "game/world/aditem/FlyWoodBoxView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/Send.h"
#include "game/economy/SceneAdItem.h"
#include "game/economy/WorldMgr.h"
#include "game/world/office/SceneWindowLinks.h"
#include "game/world/view/WorldView.h"
#include "game/world/view/WorldViewMgr.h"

namespace game {

TF_REGISTER_COMPONENT(FlyWoodBoxView)

void FlyWoodBoxView::Init(ADItemManager* manager) {
    isMove = false;
    clock.Start();
    ++showing;
    SeceneItemBass::Init(manager);
}

// The box drops onto the water (Truck worlds) or glides in from up the river (Train worlds),
// and can be tapped half a second later.
void FlyWoodBoxView::MoveAniamtor() {
    trainWorld = WorldMgr::Instance().GetCurrentWorldType() == WorldType::Train;
    tf::Transform& t = gameObject().transform();
    t.SetLocalPosition(glm::vec3(0.0f));
    restPosition = t.localPosition();
    t.SetLocalScale(glm::vec3(1.0f));
    isClick = false;
    delay = ARRIVE_DELAY;
    moveProgress = 0.0f;
    // The 60 units at 30 per second take 2 s; in Truck worlds the length is 0, so the box counts
    // as arrived on its first moving frame.
    moveLineSize = trainWorld ? MOVE_DISTANCE : 0.0f;
    if (trainWorld) {
        t.SetLocalPosition(restPosition + glm::vec3(-MOVE_DISTANCE, 0.0f, 0.0f));
    }
}

void FlyWoodBoxView::Update() {
    const float dt = tf::Time::deltaTime();
    if (!isMove) {
        if (delay > 0.0f) {
            delay -= dt;
            if (delay <= 0.0f) {
                isMove = true;
                // A Train box becomes tappable only at the end of its glide.
                isClick = !trainWorld;
            }
        }
        return;
    }
    tf::Transform& t = gameObject().transform();
    const bool arrived = moveProgress >= moveLineSize;
    if (!arrived) {
        moveProgress = std::min(moveProgress + MOVE_SPEED * dt, moveLineSize);
        t.SetLocalPosition(restPosition + glm::vec3(moveProgress - moveLineSize, 0.0f, 0.0f));
        if (moveProgress >= moveLineSize) {
            isClick = true;
        }
        return;
    }
    if (clock.Update(dt, true)) {
        Finish();
        return;
    }
    // At 58 s, for instance, the bob height is 1.4 and the scale 0.4.
    t.SetLocalPosition(restPosition + glm::vec3(0.0f, clock.BobHeight(), 0.0f));
    t.SetLocalScale(glm::vec3(clock.Scale()));
}

void FlyWoodBoxView::ClickEvent() {
    if (!isClick) {
        return;
    }
    auto& links = SceneWindowLinks::Instance();
    if (!links.openSuppliesWindow) {
        return;
    }
    // The reward is for this showing of the box only: gone or shown anew, the offer lapses.
    tf::Handle<tf::Component> self(this);
    // Init and Finish both raise the number, so a callback kept from an earlier showing no longer
    // matches even though the pooled object is the same.
    const int mine = showing;
    links.openSuppliesWindow([self, mine] {
        auto* box = static_cast<FlyWoodBoxView*>(self.get());
        if (box != nullptr && box->showing == mine && box->gameObject().activeInHierarchy()) {
            box->AdEvent();
        }
    });
}

void FlyWoodBoxView::AdEvent() {
    if (WorldViewMgr::Exists()) {
        if (WorldView* view = WorldViewMgr::Instance().GetCurBattleView()) {
            view->CreactNotPathWood(gameObject().transform().position(), WOOD_COUNT);
        }
    }
    Finish();
}

void FlyWoodBoxView::Finish() {
    ++showing;
    isMove = false;
    Send::SendMsg(SendType::ResetSceneAd, {SceneAdItem::FlyWoodBox});
}

}  // namespace game
