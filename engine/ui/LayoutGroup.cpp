/*
 * Arranges the direct children of a UI object in a row, a column or a grid, and sizes objects to
 * their content. Arrange writes child rectangles, while Preferred only measures; both filter
 * children through Participates, and the linear groups take sizes from ChildSize. ChildSize asks a
 * nested group for its Preferred size, so measuring can recurse down the tree, whereas Arrange
 * places one level only. ContentSizeFitter applies the same measurements to its own rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/prefab/ComponentBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace tf {
namespace {

// Fraction of the free space before the block, from an alignment, per axis.
glm::vec2 AlignmentShare(TextAnchor a) {
    // Anchor values run row by row, three to a row: value 5 is column 2, row 1, giving shares of
    // 1.0 across and 0.5 down.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

// Callers dereference the child's RectTransform without a check, relying on this test having
// passed. Only the child's own active flag matters, not whether its parents are active.
bool LayoutGroup::Participates(const GameObject& child) {
    if (!child.activeSelf() ||
        FindOfKind<RectTransform>(child, ComponentKind::RectTransform) == nullptr) {
        return false;
    }
    const auto* le = FindOfKind<LayoutElement>(child, ComponentKind::LayoutElement);
    return le == nullptr || !le->ignoreLayout;
}

// The first source that applies wins: a LayoutElement preference, then, if the axis is controlled,
// a nested group or a graphic, and last the current rectangle.
float LayoutGroup::ChildSize(const RectTransform& child, int axis, bool controlled) {
    const GameObject& go = child.gameObject();
    if (const auto* le = FindOfKind<LayoutElement>(go, ComponentKind::LayoutElement)) {
        const float p = axis == 0 ? le->preferredWidth : le->preferredHeight;
        // Negative means unset, while zero is a real size. The preference holds even on an axis
        // that the group does not control.
        if (p >= 0.0f) {
            return p;
        }
    }
    if (controlled) {
        if (const auto* group = FindOfKind<LayoutGroup>(go, ComponentKind::LayoutGroup)) {
            return group->Preferred()[axis];
        }
        if (const auto* g = FindGraphic(go)) {
            return g->PreferredSize()[axis];
        }
    }
    return child.rect().size[axis];
}

// `topLeft` is measured right and down from the parent's top-left corner.
void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    // Both anchors sit on the parent's top-left corner, so the size delta is the full size and
    // later changes of the parent's size don't stretch the child.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const glm::vec2 pivot = child.pivot();
    // The position refers to the pivot, and y points up, hence the minus sign. For topLeft (10,
    // 20), size (100, 40) and a centred pivot, the result is (60, -40).
    child.SetAnchoredPosition(
        {topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

void LinearLayoutGroup::Arrange() {
    auto* self = FindOfKind<RectTransform>(gameObject(), ComponentKind::RectTransform);
    if (self == nullptr) {
        return;
    }
    // Axis 0 is horizontal and 1 vertical, so one routine serves both rows and columns by indexing
    // vectors with main and cross.
    const int main = axis_;
    const int cross = 1 - axis_;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
    // Padding is ordered left, right, top, bottom in x, y, z, w.
    const glm::vec2 inner =
        self->rect().size - glm::vec2(padding.x + padding.y, padding.z + padding.w);

    // A first pass totals the sizes, because the free space must be known before any child can be
    // placed.
    int count = 0;
    float total = 0.0f;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().GetChild(i);
        if (!Participates(*c)) {
            continue;
        }
        total += ChildSize(*FindOfKind<RectTransform>(*c, ComponentKind::RectTransform), main,
                           controlMain);
        ++count;
    }
    if (count == 0) {
        return;
    }
    total += spacing * static_cast<float>(count - 1);
    const float free = inner[main] - total;
    float extraEach = 0.0f;
    float offset = 0.0f;
    // Expanding needs control of the main axis. With 300 inside, two children of 100 and spacing
    // 20, 80 is free: each child grows by 40, or, without expansion, centring starts the block at
    // 40.
    if (controlMain && expandMain && free > 0.0f) {
        extraEach = free / static_cast<float>(count);
    } else if (free > 0.0f) {
        // When the children overflow, free is negative and the offset stays 0, so they start at
        // the padding and run past the far end.
        const float share = AlignmentShare(childAlignment)[main];
        offset = free * share;
    }
    float cursor = offset;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().GetChild(i);
        if (!Participates(*c)) {
            continue;
        }
        auto& rt = *FindOfKind<RectTransform>(*c, ComponentKind::RectTransform);
        glm::vec2 size;
        size[main] = ChildSize(rt, main, controlMain) + extraEach;
        // Across the line a child is stretched to the inner size only if that axis is both
        // controlled and expanded.
        size[cross] =
            controlCross && expandCross ? inner[cross] : ChildSize(rt, cross, controlCross);
        const float crossFree = inner[cross] - size[cross];
        const float crossOffset =
            crossFree > 0.0f ? crossFree * AlignmentShare(childAlignment)[cross] : 0.0f;
        glm::vec2 topLeft;
        topLeft[main] = cursor;
        topLeft[cross] = crossOffset;
        // The cursor and cross offset count from inside the padding, so the left and top padding
        // are added last.
        topLeft += glm::vec2(padding.x, padding.z);
        Place(rt, topLeft, size);
        cursor += size[main] + spacing;
    }
}

// Sums sizes along the main axis and takes the largest across it. Forced expansion is left out
// because it depends on space the group has yet to receive; with no participating children the
// result is the padding alone.
glm::vec2 LinearLayoutGroup::Preferred() const {
    const int main = axis_;
    const int cross = 1 - axis_;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    float sum = 0.0f;
    float widest = 0.0f;
    int count = 0;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().GetChild(i);
        if (!Participates(*c)) {
            continue;
        }
        const auto& rt = *FindOfKind<RectTransform>(*c, ComponentKind::RectTransform);
        sum += ChildSize(rt, main, controlMain);
        widest = std::max(widest, ChildSize(rt, cross, controlCross));
        ++count;
    }
    if (count > 1) {
        sum += spacing * static_cast<float>(count - 1);
    }
    glm::vec2 out;
    out[main] = sum;
    out[cross] = widest;
    return out + glm::vec2(padding.x + padding.y, padding.z + padding.w);
}

int GridLayoutGroup::Columns(int count) const {
    if (constraint == Constraint::FixedColumnCount) {
        return std::max(1, constraintCount);
    }
    if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up, so 5 children in 2 rows need 3 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    const auto* self = FindOfKind<RectTransform>(gameObject(), ComponentKind::RectTransform);
    const float width = self != nullptr ? self->rect().size.x - padding.x - padding.y : 0.0f;
    // Each column takes a cell plus a gap except the last, which has no gap; adding one spacing to
    // the width evens this out. Width 320, cells of 100 and spacing 10 give 330 / 110 = 3. A width
    // too narrow for one cell still gets one column.
    return std::max(1, static_cast<int>((width + spacing.x) / (cellSize.x + spacing.x)));
}

void GridLayoutGroup::Arrange() {
    auto* self = FindOfKind<RectTransform>(gameObject(), ComponentKind::RectTransform);
    if (self == nullptr) {
        return;
    }
    int count = 0;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        count += Participates(*gameObject().GetChild(i)) ? 1 : 0;
    }
    if (count == 0) {
        return;
    }
    // Capping at the child count keeps empty columns out of the block, so two children in a
    // four-column grid are aligned as a block two cells wide.
    const int cols = std::min(Columns(count), count);
    const int rows = (count + cols - 1) / cols;
    const glm::vec2 block(
        static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x,
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
    const glm::vec2 inner =
        self->rect().size - glm::vec2(padding.x + padding.y, padding.z + padding.w);
    // A block larger than the inner area gets no free space, so it starts at the top-left padding
    // whatever the alignment.
    const glm::vec2 free = glm::max(inner - block, glm::vec2(0.0f));
    const glm::vec2 origin =
        glm::vec2(padding.x, padding.z) + free * AlignmentShare(childAlignment);
    // Counts participating children only, so skipped ones leave no holes in the grid.
    int n = 0;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        GameObject* c = gameObject().GetChild(i);
        if (!Participates(*c)) {
            continue;
        }
        // Fills row by row: with 3 columns, child 4 (counting from 0) lands in column 1, row 1.
        const int col = n % cols;
        const int row = n / cols;
        Place(*FindOfKind<RectTransform>(*c, ComponentKind::RectTransform),
              origin + glm::vec2(static_cast<float>(col) * (cellSize.x + spacing.x),
                                 static_cast<float>(row) * (cellSize.y + spacing.y)),
              cellSize);
        ++n;
    }
}

// Repeats the column and row counts of Arrange so both agree on the block's size. Without a fixed
// constraint, Columns reads the current width, so the answer depends on the rectangle as it
// stands.
glm::vec2 GridLayoutGroup::Preferred() const {
    int count = 0;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        count += Participates(*gameObject().GetChild(i)) ? 1 : 0;
    }
    const glm::vec2 pad(padding.x + padding.y, padding.z + padding.w);
    if (count == 0) {
        return pad;
    }
    const int cols = std::min(Columns(count), count);
    const int rows = (count + cols - 1) / cols;
    return pad +
           glm::vec2(
               static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x,
               static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
}

void ContentSizeFitter::Fit() {
    auto* rt = FindOfKind<RectTransform>(gameObject(), ComponentKind::RectTransform);
    if (rt == nullptr) {
        return;
    }
    // Starting from the current size means an object with neither a group nor a graphic is left
    // unchanged.
    glm::vec2 preferred = rt->rect().size;
    // A group takes precedence over a graphic on the same object, so a panel with a background
    // image is sized by its children and not by its sprite.
    if (const auto* group = FindOfKind<LayoutGroup>(gameObject(), ComponentKind::LayoutGroup)) {
        preferred = group->Preferred();
    } else if (const auto* g = FindGraphic(gameObject())) {
        preferred = g->PreferredSize();
    }
    // Each axis is fitted on its own, and a size that already matches is not written again.
    if (horizontalFit == FitMode::PreferredSize && rt->rect().size.x != preferred.x) {
        rt->SetSizeWithCurrentAnchors(0, preferred.x);
    }
    if (verticalFit == FitMode::PreferredSize && rt->rect().size.y != preferred.y) {
        rt->SetSizeWithCurrentAnchors(1, preferred.y);
    }
}

TF_REGISTER_COMPONENT(LayoutElement, [](auto& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight);
})

#define TF_LINEAR_LAYOUT_FIELDS(T)                                        \
    [](auto& t) {                                                         \
        t.Field("padding", &T::padding)                                   \
            .Field("childAlignment", &T::childAlignment)                  \
            .Field("spacing", &T::spacing)                                \
            .Field("childControlWidth", &T::childControlWidth)            \
            .Field("childControlHeight", &T::childControlHeight)          \
            .Field("childForceExpandWidth", &T::childForceExpandWidth)    \
            .Field("childForceExpandHeight", &T::childForceExpandHeight); \
    }
TF_REGISTER_COMPONENT(HorizontalLayoutGroup, TF_LINEAR_LAYOUT_FIELDS(HorizontalLayoutGroup))
TF_REGISTER_COMPONENT(VerticalLayoutGroup, TF_LINEAR_LAYOUT_FIELDS(VerticalLayoutGroup))
#undef TF_LINEAR_LAYOUT_FIELDS

TF_REGISTER_COMPONENT(GridLayoutGroup, [](auto& t) {
    t.Field("padding", &GridLayoutGroup::padding)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
})

TF_REGISTER_COMPONENT(ContentSizeFitter, [](auto& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
})

}  // namespace tf
