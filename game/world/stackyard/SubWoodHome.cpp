/*
 * Mirrors the stored log count of the current world onto the storage house's scene objects. The
 * count itself is not kept here: WoodCount() and SetWoodCount() work directly on the data bound by
 * SetData(), and with no data the count reads as 0 and writes are dropped. Writing a count changes
 * nothing on screen until RefreshWood() runs.
 */
#include "game/world/stackyard/SubWoodHome.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/economy/SubWoodHomeData.h"
#include "game/economy/WorldInfo.h"

namespace game {

SubWoodHome::SubWoodHome(tf::GameObject* item) : itemGO(item) {
    if (item == nullptr) {
        return;
    }
    if (tf::GameObject* trigger = item->Find("Trigger")) {
        atroEndTra = &trigger->transform();
    }
    if (tf::GameObject* models = item->Find("Modle")) {
        for (int i = 0; i < models->childCount(); ++i) {
            objWoodList.push_back(models->GetChild(i));
        }
    }
    objWoodUi = item->Find("WoodUI");
    if (tf::GameObject* text = item->Find("WoodUI/Canvas/TextEfficiency")) {
        txtWoodCount = text->GetComponent<tf::Text>();
    }
    objMajicCap = item->Find("PR_MajicCap");
    if (objMajicCap != nullptr) {
        atorMajicCap = objMajicCap->GetComponentInChildren<tf::Animator>(true);
        objMajicCap->SetActive(false);
    }
}

void SubWoodHome::SetData(WorldInfo* info) {
    battleInfo = info;
    subWoodHomeData = info != nullptr ? info->subWoodHomeData.get() : nullptr;
    // No real count is -1, so the next refresh with logs writes the number again for the newly
    // bound world.
    shownCount = -1;
}

int SubWoodHome::WoodCount() const {
    return subWoodHomeData != nullptr ? subWoodHomeData->SubWoodCount() : 0;
}

void SubWoodHome::SetWoodCount(int count) {
    if (subWoodHomeData != nullptr) {
        // The count is held at 0 or above: a request for -3 stores 0.
        subWoodHomeData->SetSubWoodCount(std::max(0, count));
    }
}

void SubWoodHome::RefreshWood() {
    const int count = WoodCount();
    if (count <= 0) {
        for (tf::GameObject* wood : objWoodList) {
            wood->SetActive(false);
        }
        if (objWoodUi != nullptr) {
            objWoodUi->SetActive(false);
        }
        return;
    }
    if (objWoodUi != nullptr) {
        objWoodUi->SetActive(true);
    }
    for (std::size_t i = 0; i < objWoodList.size(); ++i) {
        // The models cap what is shown, not what is stored: with 5 models, a count of 3 shows the
        // first three, and a count of 12 shows all five while the text reads 12.
        const bool show = static_cast<int>(i) < count;
        if (objWoodList[i]->activeSelf() != show) {
            objWoodList[i]->SetActive(show);
        }
    }
    if (txtWoodCount != nullptr && shownCount != count) {
        shownCount = count;
        txtWoodCount->SetText(fmt::format("{}", count));
    }
    const bool hired = battleInfo != nullptr && battleInfo->magicTime > 0.0f;
    // Rebind() runs only on the step from hidden to shown, so repeated refreshes do not restart
    // the animation.
    if (objMajicCap != nullptr && !objMajicCap->activeSelf() && !hired) {
        objMajicCap->SetActive(true);
        if (atorMajicCap != nullptr) {
            atorMajicCap->Rebind();
        }
    }
}

}  // namespace game
