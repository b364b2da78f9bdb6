#pragma once
// A scroll bar (also used as a plain progress bar): value 0..1 places the handle along the
// track, size 0..1 is the handle's share of the track. The handle's anchors follow value and
// size; dragging the handle changes the value.
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace rv {

class Scrollbar : public ComponentT<Scrollbar, Selectable>,
                  public InitializePotentialDragHandler,
                  public BeginDragHandler,
                  public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar&) = default;

    Ref<RectTransform> handleRect;  // a child of the track; its parent is the track
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;  // > 1: the value snaps to that many steps

    float value() const { return value_; }
    void setValue(float v);  // listeners get the new value
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);  // clamped to [0, 1]
    UiEvent& onValueChanged() { return onValueChanged_; }

    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    void onInitializePotentialDrag(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEnable() override;

    static void describe(TypeBuilder<Scrollbar>& b);

private:
    void set(float v, bool notify);
    void updateVisuals();
    float value_ = 0.f;
    float size_ = 0.2f;
    glm::vec2 grabOffset_{0.f};
    UiEvent onValueChanged_;
};

}  // namespace rv
