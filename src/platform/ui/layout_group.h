#pragma once
// Automatic layout of a rect's children, done by the UI system's layout pass each frame.
//
// Every child rect has a minimum, a preferred and a flexible size per axis: from its
// LayoutElement where that sets them, else from its own layout group, its text (the text's
// extent) or its image (the sprite's pixels), else 0. Inactive children and children whose
// LayoutElement says ignoreLayout are left out. A group sets its children's anchors to the top
// left and their positions and (when it controls child size) their sizes.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/ui/text_layout.h"

namespace rv {

// Sizes < 0 are unset.
class LayoutElement : public ComponentT<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
};

// Children one after another, top to bottom (vertical) or left to right (horizontal).
// Along the line: with childControl the children get sizes between their minimum and preferred
// sizes, plus a share of any space left by their flexible sizes (childForceExpand makes every
// flexible size at least 1); without it they keep their sizes. Across: a child gets the full
// width when flexible, else its preferred size (capped by the space), aligned by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    virtual bool isVertical() const = 0;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    bool isVertical() const override { return true; }
};

class HorizontalLayoutGroup : public ComponentT<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    bool isVertical() const override { return false; }
};

// Children in cells of one size, filled row by row (startAxis Horizontal) or column by column
// from the start corner; the constraint fixes the number of columns or rows, else as many
// columns fit the width.
class GridLayoutGroup : public ComponentT<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.f, 100.f};
    glm::vec2 spacing{0.f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

// Sizes its own rect to its content: the preferred (or minimum) size of its layout group or
// text, per axis.
class ContentSizeFitter : public ComponentT<ContentSizeFitter> {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
    Fit fit(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
};

}  // namespace rv
