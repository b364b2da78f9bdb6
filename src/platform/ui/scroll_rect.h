#pragma once
// A scroll view: moves its content rect inside the viewport by dragging and by the mouse
// wheel. Normalized positions: horizontal 0 shows the content's left edge, 1 its right edge;
// vertical 0 its bottom, 1 its top. Clamped movement keeps the content covering the viewport
// (content smaller than the viewport stays put by its pivot). After a drag the content glides
// on and slows down (inertia, on real time). Give the viewport a RectMask to clip the content.
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_event.h"

namespace rv {

class ScrollRect : public ComponentT<ScrollRect>,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 30.f;   // canvas units per wheel step
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalizedPosition(v, 0); }
    void setVerticalNormalizedPosition(float v) { setNormalizedPosition(v, 1); }
    glm::vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = glm::vec2(0.f); }
    // Moves the content by the least that brings a screen rect (a child that took the key
    // focus) inside the view, along the axes this view scrolls.
    void scrollToShow(const Rect& screenRect);
    bool isDragging() const { return dragging_; }
    // Called (no value) whenever the content moved.
    UiEvent& onValueChanged() { return onValueChanged_; }

    void onInitializePotentialDrag(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void onScroll(const PointerEvent& e) override;
    void update() override;

    static void describe(TypeBuilder<ScrollRect>& b);

private:
    struct Bounds {
        glm::vec2 min{0.f}, max{0.f};
        glm::vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* viewRect() const;
    // Both in the viewport's local units; content smaller than the view is widened to it.
    Bounds viewBounds() const;
    Bounds contentBounds() const;
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(float v, int axis);
    glm::vec2 calculateOffset(glm::vec2 delta) const;
    void setContentAnchoredPosition(glm::vec2 p);
    void updateScrollbars(glm::vec2 offset);

    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0.f}, contentStartPosition_{0.f};
    glm::vec2 velocity_{0.f};
    glm::vec2 prevPosition_{0.f};
    Bounds prevView_, prevContent_;
    bool havePrev_ = false;
    float writtenH_ = -1.f, writtenV_ = -1.f;  // values last put into the scroll bars
    UiEvent onValueChanged_;
};

}  // namespace rv
