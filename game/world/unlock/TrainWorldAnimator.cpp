/*
 * Shows or hides one water object per lane and drops a newly opened lane's water in with a tween.
 * The animating flag is set before the drop and cleared on its completion or by ClearData.
 */
#include "game/world/unlock/TrainWorldAnimator.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/world/unlock/LaneFloors.h"

namespace game {

TrainWorldAnimator::TrainWorldAnimator(tf::GameObject* itemGO, int worldId)
    : SceneAnimator(itemGO, worldId) {
    if (tf::GameObject* lines = itemGO != nullptr ? itemGO->Find("Line_Water") : nullptr) {
        for (int i = 0; i < lines->childCount(); ++i) {
            // Child 0 becomes lane 1, so the order of the children in the template decides which
            // water belongs to which yard.
            waterLineDic[i + 1] = lines->GetChild(i);
        }
    }
}

TrainWorldAnimator::~TrainWorldAnimator() {
    // The drop's callback uses this object, so the tween must not outlive it.
    if (drop_.IsActive()) {
        drop_.Kill();
    }
}

tf::GameObject* TrainWorldAnimator::Lane(int lineID) const {
    auto it = waterLineDic.find(lineID);
    return it != waterLineDic.end() ? it->second.get() : nullptr;
}

void TrainWorldAnimator::SetDefSlide() {
    for (const LaneFloor& lane : LaneFloors::CurrentWorld()) {
        if (tf::GameObject* water = Lane(lane.lineId)) {
            water->SetActive(lane.unlocked);
        }
    }
}

void TrainWorldAnimator::SetData(PathManager*) {
    SetDefSlide();
    if (tf::GameObject* go = ItemGO()) {
        go->SetActive(true);
    }
}

void TrainWorldAnimator::PlayUnlockAnimation(int lineID) {
    tf::GameObject* water = Lane(lineID);
    if (water == nullptr) {
        tf::LogError(fmt::format("waterLineDic is not LineID {}", lineID));
        SetAnimating(false);
        return;
    }
    SetAnimating(true);
    // The buttons follow the animating flag, so the refresh has to come after it is set.
    RefreshWorldButtons();
    water->SetActive(true);
    tf::Transform& t = water->transform();
    // The resting place is the tween's target: water resting at height 2 starts at 27 and falls
    // back to 2 in one second.
    const glm::vec3 rest = t.localPosition();
    t.SetLocalPosition(rest + glm::vec3(0.0f, DropHeight, 0.0f));
    if (drop_.IsActive()) {
        drop_.Kill();
    }
    drop_ = tf::DOLocalMove(t, rest, DropTime).SetEase(tf::Ease::Linear).OnComplete([this] {
        // Sets the lanes from the yards' levels again, so the dropped water stays visible only if
        // its yard counts as unlocked.
        SetDefSlide();
        SetAnimating(false);
        RefreshWorldButtons();
    });
}

void TrainWorldAnimator::PlayUnlockNoAnim(int lineID) {
    tf::GameObject* water = Lane(lineID);
    if (water == nullptr) {
        tf::LogError(fmt::format("waterLineDic is not LineID {}", lineID));
        return;
    }
    water->SetActive(true);
    RefreshWorldButtons();
}

void TrainWorldAnimator::ClearData() {
    if (drop_.IsActive()) {
        drop_.Kill(true);
    }
    SetAnimating(false);
    if (tf::GameObject* go = ItemGO()) {
        go->SetActive(false);
    }
}

}  // namespace game
