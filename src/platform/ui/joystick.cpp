#include "platform/ui/joystick.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace rv {

void Joystick::describe(TypeBuilder<Joystick>& b) {
    b.field("Horizontal",
            std::function<FieldValue(const Joystick&)>([](const Joystick& j) { return FieldValue(j.horizontal()); }));
    b.field("Vertical",
            std::function<FieldValue(const Joystick&)>([](const Joystick& j) { return FieldValue(j.vertical()); }));
}

RectTransform* Joystick::backgroundRect() const {
    if (RectTransform* b = background.get()) return b;
    return object().getComponent<RectTransform>();
}

glm::vec2 Joystick::screenCenter() const {
    RectTransform* b = backgroundRect();
    return b ? glm::vec2(b->transform().position()) : glm::vec2(transform().position());
}

glm::vec2 Joystick::screenRadius() const {
    RectTransform* b = backgroundRect();
    return b ? b->screenRect().size * 0.5f : glm::vec2(0.f);
}

float Joystick::snap(float value, bool horizontalAxis, glm::vec2 in) const {
    if (value == 0) return 0;
    if (axisOptions == AxisOptions::Both) {
        // Snapping with both axes picks the nearer direction of the eight.
        const float angle = std::abs(std::atan2(in.y, in.x)) * 180.f / 3.14159265f;
        const bool nearHorizontal = angle < 22.5f || angle > 157.5f;
        const bool nearVertical = angle > 67.5f && angle < 112.5f;
        if (horizontalAxis && nearVertical) return 0;
        if (!horizontalAxis && nearHorizontal) return 0;
    }
    return value > 0 ? 1.f : -1.f;
}

glm::vec2 Joystick::shape(glm::vec2 in) const {
    if (axisOptions == AxisOptions::Horizontal) in.y = 0;
    if (axisOptions == AxisOptions::Vertical) in.x = 0;
    const float m = std::sqrt(in.x * in.x + in.y * in.y);
    if (!(m > deadZone)) return glm::vec2(0.f);
    return m > 1 ? in / m : in;
}

glm::vec2 Joystick::keyInput() const {
    if (held_ || !keyboardControl) return glm::vec2(0.f);
    // The keys stand in for a thumb on the stick, so they work only while the stick is on
    // screen: not while a panel has hidden it or its canvas is switched off.
    if (!isActiveAndEnabled()) return glm::vec2(0.f);
    for (const Canvas* c = object().getComponentInParent<Canvas>(); c; c = c->parentCanvas())
        if (!c->enabled()) return glm::vec2(0.f);
    const Input* in = engine().find<Input>();
    if (!in) return glm::vec2(0.f);
    return shape({in->axis("Horizontal"), in->axis("Vertical")});
}

// Keys are read at the moment of asking, so a walker reading the axes in its own frame step
// sees this frame's keys whichever component runs first.
glm::vec2 Joystick::input() const {
    const glm::vec2 k = keyInput();
    return k != glm::vec2(0.f) ? k : input_;
}

float Joystick::horizontal() const {
    const glm::vec2 in = input();
    return snapX ? snap(in.x, true, in) : in.x;
}

float Joystick::vertical() const {
    const glm::vec2 in = input();
    return snapY ? snap(in.y, false, in) : in.y;
}

void Joystick::moveHandle(glm::vec2 in) {
    RectTransform* h = handle.get();
    if (!h) return;
    RectTransform* b = backgroundRect();
    const glm::vec2 radius = b ? b->rect().size * 0.5f : glm::vec2(0.f);
    const glm::vec2 want = in * radius * handleRange;
    if (h->anchoredPosition() != want) h->setAnchoredPosition(want);
}

void Joystick::setInput(glm::vec2 in) {
    input_ = shape(in);
    moveHandle(input_);
}

void Joystick::onPointerDown(const PointerEvent& e) {
    held_ = true;
    pointerId_ = e.pointerId;
    onDrag(e);
}

void Joystick::onDrag(const PointerEvent& e) {
    if (!held_ || e.pointerId != pointerId_) return;
    const glm::vec2 r = screenRadius();
    if (r.x <= 0 || r.y <= 0) return;
    setInput((e.position - screenCenter()) / r);
}

void Joystick::onPointerUp(const PointerEvent& e) {
    if (held_ && e.pointerId != pointerId_) return;
    held_ = false;
    setInput(glm::vec2(0.f));
}

void Joystick::onDisable() {
    held_ = false;
    input_ = glm::vec2(0.f);
}

// The handle shows the keys too.
void Joystick::update() {
    if (!held_) moveHandle(input());
}

}  // namespace rv
