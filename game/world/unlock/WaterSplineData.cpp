/*
 * Gathers one lane's water bands from the children of a scene object and shows, hides or clips
 * them, passing over a band whose handle has gone empty.
 */
#include "game/world/unlock/WaterSplineData.h"

#include "engine/render/RibbonRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

WaterSplineData::WaterSplineData(tf::GameObject* itemGO) : ItemGO_(itemGO) {
    if (itemGO == nullptr) {
        return;
    }
    for (int i = 0; i < itemGO->childCount(); ++i) {
        // An entry is added for a child even if it has no ribbon, so the index given to Segment
        // stays equal to the child's position in the scene.
        splineMeshList.emplace_back(itemGO->GetChild(i)->GetComponent<tf::RibbonRenderer>());
    }
}

void WaterSplineData::SetSplineState(bool show) {
    for (const auto& band : splineMeshList) {
        if (tf::RibbonRenderer* r = band.get()) {
            r->gameObject().SetActive(show);
        }
    }
}

void WaterSplineData::SetSplineRange() {
    for (const auto& band : splineMeshList) {
        SetRange(band.get(), 0.0f, 1.0f);
    }
}

tf::RibbonRenderer* WaterSplineData::Segment(int index) const {
    if (index < 0 || index >= static_cast<int>(splineMeshList.size())) {
        return nullptr;
    }
    return splineMeshList[static_cast<std::size_t>(index)].get();
}

void WaterSplineData::SetRange(tf::RibbonRenderer* band, float from, float to) {
    if (band != nullptr) {
        band->clipStart = from;
        band->clipEnd = to;
        band->MarkChanged();
    }
}

}  // namespace game
