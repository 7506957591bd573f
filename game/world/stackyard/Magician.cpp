/*
 * Shows the magician's object while the world's magicTime is above zero, and switches the casting
 * animation and orbs. Refresh acts just when the shown and hired states differ, so repeated calls
 * raise no extra smoke.
 */
#include "game/world/stackyard/Magician.h"

#include "engine/animation/Animator.h"
#include "game/core/Send.h"
#include "game/economy/WorldInfo.h"

namespace game {

Magician::Magician(tf::GameObject* item) : itemGo(item) {
    if (item == nullptr) {
        return;
    }
    if (tf::GameObject* man = item->Find("Man_02")) {
        atorMagician = man->GetComponent<tf::Animator>();
    }
    objFx = item->Find("Orbs_2");
}

bool Magician::IsHired() const {
    return worldInfo != nullptr && worldInfo->magicTime > 0.0f;
}

void Magician::SetData(WorldInfo* info) {
    worldInfo = info;
    // Refresh comes first because SetCasting skips an animator that is inactive in the hierarchy.
    Refresh();
    SetCasting(false);
}

void Magician::SetCasting(bool casting) {
    if (atorMagician != nullptr && atorMagician->gameObject().activeInHierarchy()) {
        atorMagician->SetBool("isMagician", casting);
    }
    if (objFx != nullptr && objFx->activeSelf() != casting) {
        objFx->SetActive(casting);
    }
}

void Magician::Refresh() {
    if (itemGo == nullptr) {
        return;
    }
    const bool hired = IsHired();
    if (hired == itemGo->activeSelf()) {
        return;
    }
    Send::SendMsg(SendType::PlayShowSmoke,
                  {itemGo->transform().position() + glm::vec3(0, 1, 0), 3.0f});
    // Orbs left on from an earlier cast would otherwise reappear with the magician.
    if (objFx != nullptr) {
        objFx->SetActive(false);
    }
    itemGo->SetActive(hired);
}

}  // namespace game
