/*
 * Switches one crane level model between its two robots. The constructor finds both below the
 * model, SetAdState shows one and hides the other, and GetUseObj hands the current one to the
 * station view, which attaches the cycle to it.
 */
#include "game/world/stations/crane/FloorLevelGantrycraneView.h"

#include "engine/scene/GameObject.h"
#include "game/world/WorldLinks.h"
#include "game/world/stations/FloorView.h"

namespace game {

namespace {
// Searches depth first and returns the first match; the root's own name is not tested, and a null
// root yields null.
tf::GameObject* FindNamed(tf::GameObject* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < root->childCount(); ++i) {
        tf::GameObject* child = root->GetChild(i);
        if (child->name() == name) {
            return child;
        }
        if (tf::GameObject* found = FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

FloorLevelGantrycraneView::FloorLevelGantrycraneView(tf::GameObject* model, int level,
                                                     FloorView* owner)
    : FloorLevelView(model, level, owner) {
    normalRobot = FindNamed(model, "NoAD");
    adRobot = FindNamed(model, "YesAD");
    UseRobot = normalRobot;
}

void FloorLevelGantrycraneView::SetAdState(bool isShowAd) {
    if (tf::GameObject* normal = normalRobot.get()) {
        normal->SetActive(!isShowAd);
    }
    if (tf::GameObject* ad = adRobot.get()) {
        ad->SetActive(isShowAd);
    }
    // Read before UseRobot changes, so the confetti marks the switch to the gold robot and is not
    // repeated while that robot stays in use.
    const bool wasAd = UseRobot == adRobot && adRobot;
    if (isShowAd && !wasAd && floorView != nullptr && floorView->PasUnlockTR() != nullptr) {
        WorldLinks::Instance().spawnEffect("FX_ConfettiExplosion",
                                           &floorView->PasUnlockTR()->gameObject());
    }
    UseRobot = isShowAd ? adRobot : normalRobot;
}

tf::GameObject* FloorLevelGantrycraneView::GetUseObj() const {
    return UseRobot.get();
}

}  // namespace game
