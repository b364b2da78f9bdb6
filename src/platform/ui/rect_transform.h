#pragma once
// The rectangle of a UI object, placed by anchors in its parent's rectangle.
//
// Units: canvas units, the reference pixels of the 1920 x 1080 layout; the canvas scales them
// to the window. The object's Transform carries the result: its local position is the pivot
// relative to the parent's pivot, so its world position is the pivot in screen pixels (origin
// bottom left, y up). Moving the object through its Transform (a tween, setPosition) moves the
// rectangle: the move is taken into the anchored position at the next read or layout.
//
// Semantics as the classic engines have them: the anchors are fractions of the parent's rect;
// size = (anchorMax - anchorMin) * parentSize + sizeDelta; the pivot (fractions of the own
// rect) sits at the anchor point lerp(anchorMin, anchorMax, pivot) plus anchoredPosition.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace rv {

class RectTransform : public ComponentT<RectTransform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    // Corners relative to the anchor corners.
    glm::vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.f) - pivot_); }

    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 v);
    void setSizeDelta(glm::vec2 v);
    void setAnchoredPosition(glm::vec2 v);
    void setOffsetMin(glm::vec2 v);
    void setOffsetMax(glm::vec2 v);
    // Makes the rect `size` long on an axis (0 = x, 1 = y) with the current anchors.
    void setSizeWithCurrentAnchors(int axis, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void stretchToParent();

    // The laid-out rect in local units relative to the pivot (min = -pivot * size).
    Rect rect() const { return rect_; }
    // The world corners: bottom left, top left, top right, bottom right (screen pixels).
    std::array<glm::vec3, 4> worldCorners() const;
    // The bounds of the world corners in screen pixels.
    Rect screenRect() const;
    // A screen point in the local space of the rect (relative to the pivot); NaN when the
    // object is scaled to nothing.
    glm::vec2 screenToLocal(glm::vec2 screenPoint) const;
    bool containsScreenPoint(glm::vec2 screenPoint) const;

    // The parent's rect the last layout used (local units of the parent).
    Rect parentRect() const { return parentRect_; }
    // True while a layout group or a size fitter sets this rect.
    bool driven() const { return driven_; }

    static void describe(TypeBuilder<RectTransform>& b);

private:
    friend class LayoutPass;
    // Takes a move made through the Transform into the anchored position.
    void syncFromTransform() const;
    // Places the rect in parentRect (local units of the parent) and writes the local position.
    void place(const Rect& parentRect);
    // As place, with the last parent rect (right after a setter).
    void replace();
    // The canvas root: the whole screen in canvas units, pivot in the middle.
    void placeAsCanvas(glm::vec2 size);
    float sizeAlong(int axis, float parentSize) const {
        return (anchorMax_[axis] - anchorMin_[axis]) * parentSize + sizeDelta_[axis];
    }

    glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f, 100.f};
    mutable glm::vec2 anchoredPosition_{0.f};

    Rect rect_{{-50.f, -50.f}, {100.f, 100.f}};
    Rect parentRect_;
    bool hasParentRect_ = false;
    bool driven_ = false;
    bool isCanvasRoot_ = false;
    // What the last placement wrote into the Transform, to tell moves made there.
    mutable glm::vec2 written_{0.f};
    mutable bool hasWritten_ = false;
    mutable const Object* writtenParent_ = nullptr;
    mutable bool reanchor_ = false;
};

}  // namespace rv
