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

void FixedTouchField::update() {
    if (!Pressed) {
        TouchDist = glm::vec2(0.f);
        return;
    }
    const Input* in = engine().find<Input>();
    if (!in) return;
    // The pointer id is used as an index into this frame's touches; a mouse press (-1) or a
    // finger that is gone reads the mouse instead.
    const glm::vec2 p = PointerId >= 0 && PointerId < in->touchCount() ? in->touch(PointerId).position : in->mousePosition();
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
    Pressed = false;
    distance = glm::distance(startPos, e.position);
    if (distance > kLookDistance)
        if (auto* tutorial = asLookFieldListener(lookFieldListenerOnCamera(engine())))
            engine().guarded(this, "look field tutorial", [&] { tutorial->FirstTutorialCompleted(); });
    setClick(false);
}

void FixedTouchField::onPointerClick(const PointerEvent&) { setClick(distance < kTapDistance); }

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
