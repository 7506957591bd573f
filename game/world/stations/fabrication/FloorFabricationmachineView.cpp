/*
 * Drives a fabrication machine's level models, product trigger and print effect from its
 * FloorInfo. SetData binds the trigger to this view and refreshes the models, and ClerData undoes
 * the binding before the base class clears its own data. At special levels SpecialLevelFx plays
 * the print, or queues one on the effect's EndAnimatorProxy when a print is already running. The
 * scene parts are held by handles and checked at each use, so a prefab lacking one of them just
 * loses that feature.
 */
#include "game/world/stations/fabrication/FloorFabricationmachineView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/data/RefEnums.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/WorldMgr.h"
#include "game/world/production/FabricationmachineCollor.h"
#include "game/world/stations/FloorLevelView.h"
#include "game/world/stations/fabrication/EndAnimatorProxy.h"

namespace game {

FloorFabricationmachineView::FloorFabricationmachineView(tf::GameObject* item, FloorChildType type)
    : FloorView(item, type) {
    tf::GameObject* root = item;
    if (root == nullptr) {
        return;
    }
    if (tf::GameObject* trigger = root->Find("Item/OnTrigger")) {
        fabcollor = trigger->GetComponent<FabricationmachineCollor>();
    }
    if (tf::GameObject* level = root->Find("Item/Level")) {
        atorLevel = level->GetComponent<tf::Animator>();
    }
    if (tf::GameObject* img = root->Find("Item/PrintUI/Root/Canvas/Img")) {
        imgSpecial = img->GetComponent<tf::Image>();
    }
    if (tf::GameObject* print = root->Find("Item/PrintUI")) {
        atorSpecial = print->GetComponent<tf::Animator>();
        endProxy = print->GetComponent<EndAnimatorProxy>();
        // The effect rests hidden; PrintNow shows it and the animation's end event hides it again.
        print->SetActive(false);
    }
}

void FloorFabricationmachineView::SetData(FloorInfo* info) {
    // Forgets the count made for earlier data, so the early return in UpdateLevelObjects can't
    // mistake those models for the new ones.
    shownModels = -1;
    FloorView::SetData(info);
    RefreshLevel(false);
    Refresh();
    if (FabricationmachineCollor* trigger = fabcollor.get()) {
        // The trigger keeps plain pointers to this view and its data, so ClerData has to take both
        // back.
        trigger->view = this;
        trigger->floorInfo = info;
    }
}

void FloorFabricationmachineView::ClerData() {
    if (FabricationmachineCollor* trigger = fabcollor.get()) {
        trigger->view = nullptr;
        trigger->floorInfo = nullptr;
    }
    // A queued print captures this view; dropping it keeps it from running after the data is gone.
    if (EndAnimatorProxy* proxy = endProxy.get()) {
        proxy->endevent = nullptr;
    }
    FloorView::ClerData();
}

// Returns true only when the shown models were set anew; a locked machine, a level without a model
// and an unchanged level all give false.
bool FloorFabricationmachineView::UpdateLevelObjects(int level, bool isNew) {
    if (!IsUnlock()) {
        for (auto& [n, view] : objLevels) {
            view->ClearData();
        }
        floorLevelView = nullptr;
        shownModels = 0;
        return false;
    }
    const auto it = objLevels.find(level);
    if (it == objLevels.end()) {
        if (floorLevelView != nullptr) {
            floorLevelView->ClearData();
            floorLevelView = nullptr;
        }
        return false;
    }
    // With models 1 to 5 at level 3, models 1, 2 and 3 are shown and counted, so a second call
    // with 3 stops here.
    if (floorLevelView == it->second.get() && shownModels == level) {
        return false;
    }
    floorLevelView = it->second.get();
    // The machine grows: every model up to its level shows together.
    shownModels = 0;
    for (auto& [n, view] : objLevels) {
        if (n <= level) {
            view->SetData();
            ++shownModels;
        } else {
            view->ClearData();
        }
    }
    if (isNew) {
        if (tf::Animator* animator = atorLevel.get()) {
            // The cast keeps the fraction: level 3 gives 2 / 5 = 0.4, where whole-number division
            // would give 0.
            animator->Play("upgrade", 0, static_cast<float>(level - 1) / 5.0f);
        }
    }
    return true;
}

void FloorFabricationmachineView::UpdateBasicVisibility(int level) {
    FloorView::UpdateBasicVisibility(level);
    if (tf::GameObject* fx = fxRootGO.get()) {
        fx->SetActive(IsUnlock());
    }
}

void FloorFabricationmachineView::UpdateSpecificFeatures(int, bool) {
    if (FabricationmachineCollor* trigger = fabcollor.get()) {
        trigger->gameObject().SetActive(floorInfo != nullptr && floorInfo->FloorLevel() > 0);
    }
}

void FloorFabricationmachineView::SetAdditionalUI() {
    if (tf::GameObject* tip = objNoUnlockTip.get()) {
        tip->SetActive(floorInfo != nullptr && floorInfo->Childid != 1);
    }
}

void FloorFabricationmachineView::RefreshAnimatorSpeed() {
    if (tf::Animator* animator = atorLevel.get()) {
        animator->speed = WorldMgr::Instance().GetCurrentBoostSpeed();
    }
}

// A hidden effect or one in transition doesn't count as printing, so SpecialLevelFx then starts a
// print at once.
bool FloorFabricationmachineView::IsPrinting() const {
    const tf::Animator* animator = atorSpecial.get();
    return animator != nullptr && animator->gameObject().activeInHierarchy() &&
           animator->IsPlaying("PrintUI") && !animator->IsInTransition(0);
}

bool FloorFabricationmachineView::HasQueuedPrint() const {
    const EndAnimatorProxy* proxy = endProxy.get();
    return proxy != nullptr && static_cast<bool>(proxy->endevent);
}

void FloorFabricationmachineView::SpecialLevelFx() {
    if (floorInfo == nullptr) {
        return;
    }
    const auto& special = FloorInfo::SpecialSoundLevels;
    if (std::find(special.begin(), special.end(), floorInfo->FloorLevel()) == special.end()) {
        return;
    }
    if (IsPrinting()) {
        // A print still running: one more follows when it ends.
        if (EndAnimatorProxy* proxy = endProxy.get()) {
            // Assigning replaces an earlier entry, so several special levels reached during one
            // print queue a single extra print. The entry clears itself first, or each later end
            // would print again; it can go on afterwards because the proxy runs a copy.
            proxy->endevent = [this] {
                if (EndAnimatorProxy* p = endProxy.get()) {
                    p->endevent = nullptr;
                }
                if (floorInfo != nullptr) {
                    PrintNow();
                }
            };
        }
        return;
    }
    PrintNow();
}

// Needs floorInfo to be set; both callers check it beforehand.
void FloorFabricationmachineView::PrintNow() {
    tf::Animator* animator = atorSpecial.get();
    if (animator == nullptr) {
        return;
    }
    // The proxy hid the object when the last print ended, so it has to be active again before the
    // animation plays.
    animator->gameObject().SetActive(true);
    if (tf::Image* img = imgSpecial.get()) {
        img->SetSprite("UI", fmt::format("{}_{}", EnumName(floorInfo->floorChildType),
                                         floorInfo->FloorSkin()));
    }
    animator->Play("PrintUI", 0, 0.0f);
}

}  // namespace game
