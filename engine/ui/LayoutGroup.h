#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace tf {

class RectTransform;

// Overrides what a layout group reads of one child.
class LayoutElement : public Component {
  public:
    LayoutElement() { SetKind(ComponentKind::LayoutElement); }
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;  // < 0: not set
    float preferredHeight = -1.0f;
};

// Arranges the active children of its object. Children are placed from the top-left corner of
// the padded rectangle; the block as a whole is aligned by `childAlignment`.
class LayoutGroup : public Component {
  public:
    LayoutGroup() { SetKind(ComponentKind::LayoutGroup); }
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    // The size this group needs for its children.
    virtual glm::vec2 Preferred() const = 0;

    // What a layout reads as a child's size along one axis.
    static float ChildSize(const RectTransform& child, int axis, bool controlled);
    static bool Participates(const GameObject& child);
    // Puts a child's top-left corner at (x, y) below the parent's top-left, with a size.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
};

// A row (axis 0) or column (axis 1) of children with spacing.
class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void Arrange() override;
    glm::vec2 Preferred() const override;

  protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

  private:
    int axis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of one size, filled left to right, then top to bottom.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    glm::vec2 Preferred() const override;

  private:
    int Columns(int count) const;
};

// Sizes its rectangle to its content: a layout group's needs or a graphic's preferred size.
class ContentSizeFitter : public Component {
  public:
    ContentSizeFitter() { SetKind(ComponentKind::ContentSizeFitter); }
    enum class FitMode { Unconstrained = 0, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();
};

}  // namespace tf
