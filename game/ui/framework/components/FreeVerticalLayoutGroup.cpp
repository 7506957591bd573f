#include "game/ui/framework/components/FreeVerticalLayoutGroup.h"

#include <vector>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

struct Kept {
    tf::RectTransform* rt;
    glm::vec2 position;
    glm::vec2 size;
};

}  // namespace

void FreeVerticalLayoutGroup::Arrange() {
    if (!UnlockVertical || !UnlockHorizontal) {
        // The locked axis is laid out as a standard column; the free one is put back after.
        std::vector<Kept> kept;
        for (int i = 0; i < gameObject().childCount(); ++i) {
            if (auto* rt = gameObject().GetChild(i)->GetComponent<tf::RectTransform>()) {
                kept.push_back({rt, rt->anchoredPosition(), rt->sizeDelta()});
            }
        }
        tf::VerticalLayoutGroup::Arrange();
        for (const Kept& k : kept) {
            if (UnlockHorizontal) {
                k.rt->SetAnchoredPosition({k.position.x, k.rt->anchoredPosition().y});
                k.rt->SetSizeDelta({k.size.x, k.rt->sizeDelta().y});
            } else if (UnlockVertical) {
                k.rt->SetAnchoredPosition({k.rt->anchoredPosition().x, k.position.y});
                k.rt->SetSizeDelta({k.rt->sizeDelta().x, k.size.y});
            }
        }
    }
    if (!UnlockVertical) {
        return;
    }
    // Each child keeps its size and x; only its y is stacked from the top inset down.
    float y = 0.0f;
    bool first = true;
    float previousHeight = 0.0f;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        tf::GameObject* child = gameObject().GetChild(i);
        auto* rt = child->GetComponent<tf::RectTransform>();
        if (rt == nullptr || !Participates(*child)) {
            continue;
        }
        const float height = rt->size().y;
        if (first) {
            y = padding.z - height * 0.5f;
            first = false;
        } else {
            y -= previousHeight + spacing;
        }
        previousHeight = height;
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
    }
}

TF_REGISTER_COMPONENT(FreeVerticalLayoutGroup, [](auto& t) {
    t.Field("padding", &FreeVerticalLayoutGroup::padding)
        .Field("spacing", &FreeVerticalLayoutGroup::spacing)
        .Field("UnlockVertical", &FreeVerticalLayoutGroup::UnlockVertical)
        .Field("UnlockHorizontal", &FreeVerticalLayoutGroup::UnlockHorizontal);
})

}  // namespace game
