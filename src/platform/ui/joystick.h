#pragma once
// The on-screen joystick (fixed position): a UI object whose background holds a handle. A
// press on it and the drag after it move the handle toward the pointer, within handleRange
// times the background's radius; Horizontal and Vertical are the pointer's offset from the
// background's centre in radii, each in [-1, 1] (a longer offset is cut to length 1), and 0
// inside the dead zone. Releasing the press centres the handle and zeroes the axes.
// On the desktop W A S D and the arrow keys drive the axes too while no pointer holds it.
//
// Game code extends it by deriving (ComponentT<MyStick, Joystick>) and overriding
// onPointerDown, onDrag or onPointerUp, calling the Joystick's own from its override.
#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"

namespace rv {

class Joystick : public ComponentT<Joystick>, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    Joystick() = default;
    Joystick(const Joystick& o)
        : ComponentT(o),
          handleRange(o.handleRange),
          deadZone(o.deadZone),
          axisOptions(o.axisOptions),
          snapX(o.snapX),
          snapY(o.snapY),
          keyboardControl(o.keyboardControl),
          background(o.background),
          handle(o.handle) {}

    float handleRange = 1.f;  // how far the handle goes, in background radii
    float deadZone = 0.f;     // offsets shorter than this (in radii) read 0
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false, snapY = false;  // axes read -1, 0 or 1
    bool keyboardControl = true;
    Ref<RectTransform> background;  // null: this object's rect
    Ref<RectTransform> handle;

    float horizontal() const;
    float vertical() const;
    glm::vec2 direction() const { return {horizontal(), vertical()}; }
    // A pointer is holding it.
    bool held() const { return held_; }
    int heldBy() const { return pointerId_; }

    // The background's centre and radius in screen pixels (scenario runner, game code).
    glm::vec2 screenCenter() const;
    glm::vec2 screenRadius() const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void update() override;
    void onDisable() override;

    static void describe(TypeBuilder<Joystick>& b);

protected:
    // Sets the pointer's input from an offset in radii and moves the handle.
    void setInput(glm::vec2 offset);
    // The input the axes read: the keys while they are down and no pointer holds it, else
    // the pointer's.
    glm::vec2 input() const;

private:
    RectTransform* backgroundRect() const;
    glm::vec2 shape(glm::vec2 offset) const;  // axis options, dead zone, at most length 1
    glm::vec2 keyInput() const;
    void moveHandle(glm::vec2 input);
    float snap(float value, bool horizontalAxis, glm::vec2 input) const;

    glm::vec2 input_{0.f};
    bool held_ = false;
    int pointerId_ = 0;
};

}  // namespace rv
