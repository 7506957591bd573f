#include "game/ui/framework/components/FreeVerticalLayoutGroup.h"

#include <vector>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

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
            if (auto* rt = tf::FindOfKind<tf::RectTransform>(*gameObject().GetChild(i),
                                                             tf::ComponentKind::RectTransform)) {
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
    // Each child keeps its size and x; only its y is stacked from the top inset down: each
    // child's top edge sits below the previous one's bottom edge, whatever its anchors and
    // pivot, so a child that grows (a list of buttons) pushes the next ones down, not itself.
    const auto* own =
        tf::FindOfKind<tf::RectTransform>(gameObject(), tf::ComponentKind::RectTransform);
    const float parentHeight = own != nullptr ? own->size().y : 0.0f;
    float top = -padding.z;  // below the parent's top edge
    for (int i = 0; i < gameObject().childCount(); ++i) {
        tf::GameObject* child = gameObject().GetChild(i);
        auto* rt = tf::FindOfKind<tf::RectTransform>(*child, tf::ComponentKind::RectTransform);
        if (rt == nullptr || !Participates(*child)) {
            continue;
        }
        const float height = rt->size().y;
        // The parent's top edge in the child's anchored coordinates.
        const float parentTop = (1.0f - rt->anchorMin().y) * parentHeight;
        rt->SetAnchoredPosition(
            {rt->anchoredPosition().x, parentTop + top - (1.0f - rt->pivot().y) * height});
        top -= height + spacing;
    }
}

TF_REGISTER_COMPONENT(FreeVerticalLayoutGroup, [](auto& t) {
    t.Field("padding", &FreeVerticalLayoutGroup::padding)
        .Field("spacing", &FreeVerticalLayoutGroup::spacing)
        .Field("UnlockVertical", &FreeVerticalLayoutGroup::UnlockVertical)
        .Field("UnlockHorizontal", &FreeVerticalLayoutGroup::UnlockHorizontal);
})

}  // namespace game
