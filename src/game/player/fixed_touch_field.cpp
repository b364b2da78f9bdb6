#include "game/player/fixed_touch_field.h"

#include <glm/geometric.hpp>

#include "game/player/play_controller_link.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace rv::game {

void FixedTouchField::onEnable() {
    rayCaster = findLookFieldListener(engine());
    setClick(false);
}

// Hidden by a panel, the field no longer hears its finger lift: the press ends here, or the
// view would jump and follow a pointer nobody presses once the field is back.
void FixedTouchField::onDisable() {
    Pressed = false;
    TouchDist = glm::vec2(0.f);
}

void FixedTouchField::update() {
    if (!Pressed) {
        TouchDist = glm::vec2(0.f);
        return;
    }
    const Input* in = engine().find<Input>();
    if (!in) return;
    // The press's own finger, found by its id (the touch list's order changes as other fingers
    // come and go); the mouse for a mouse press. A finger not in this frame's list stays still.
    glm::vec2 p = PointerOld;
    if (PointerId < 0) {
        p = in->mousePosition();
    } else {
        for (const Touch& t : in->touches())
            if (t.fingerId == PointerId) p = t.position;
    }
    TouchDist = p - PointerOld;
    PointerOld = p;
}

void FixedTouchField::onPointerDown(const PointerEvent& e) {
    Pressed = true;
    PointerId = e.pointerId;
    PointerOld = startPos = e.position;
    setClick(false);
}

void FixedTouchField::onPointerUp(const PointerEvent& e) {
    // Another finger lifting (or one whose press ended when a panel hid the field) leaves the
    // tracked press as it is.
    tapPending_ = Pressed && e.pointerId == PointerId;
    if (!tapPending_) return;
    Pressed = false;
    distance = glm::distance(startPos, e.position);
    if (distance > kLookDistance)
        if (auto* tutorial = asLookFieldListener(lookFieldListenerOnCamera(engine())))
            engine().guarded(this, "look field tutorial", [&] { tutorial->FirstTutorialCompleted(); });
    setClick(false);
}

void FixedTouchField::onPointerClick(const PointerEvent& e) {
    // Only the release that ended the tracked press can be a tap.
    if (!tapPending_ || e.pointerId != PointerId) return;
    tapPending_ = false;
    setClick(distance < kTapDistance);
}

void FixedTouchField::setClick(bool on) {
    // The controller may come into the scene after the field (a scene built in parts).
    if (!rayCaster) rayCaster = findLookFieldListener(engine());
    if (auto* controller = asLookFieldListener(rayCaster.get()))
        engine().guarded(this, "look field click", [&] { controller->setClick(on); });
}

void FixedTouchField::describe(TypeBuilder<FixedTouchField>& b) {
    using F = FixedTouchField;
    auto vec = [](glm::vec2 v) { return FieldValue(glm::vec3(v, 0.f)); };
    b.field("TouchDist", std::function<FieldValue(const F&)>([vec](const F& f) { return vec(f.TouchDist); }));
    b.field("PointerOld", std::function<FieldValue(const F&)>([vec](const F& f) { return vec(f.PointerOld); }));
    b.field("PointerId", &F::PointerId).field("Pressed", &F::Pressed);
    b.field("startPos", std::function<FieldValue(const F&)>([vec](const F& f) { return vec(f.startPos); }));
    b.field("distance", &F::distance).field("rayCaster", &F::rayCaster);
}

}  // namespace rv::game
