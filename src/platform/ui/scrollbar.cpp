/*
 * Turns a value and a handle size, both held in 0..1, into anchors for the handle, and turns drags
 * back into a value. The setters clamp, drop input that changes nothing, then move the handle. A
 * drag stores where the handle was gripped when it begins, and later drag events subtract that
 * offset and go through the notifying setter, as a call from code would.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace rv {

void Scrollbar::describe(TypeBuilder<Scrollbar>& b) {
    b.field("value", &Scrollbar::value_);
    b.field("size", &Scrollbar::size_);
}

void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

void Scrollbar::set(float v, bool notify) {
    // Clamping would let a NaN through, and as NaN equals nothing the unchanged test below would
    // not stop it either.
    v = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    // With 5 steps the value snaps to quarters: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
    if (numberOfSteps > 1)
        v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged_.invoke(*this, Value(value_));
}

void Scrollbar::setSize(float s) {
    s = std::isnan(s) ? 0.f : std::clamp(s, 0.f, 1.f);
    if (s == size_) return;
    size_ = s;
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    glm::vec2 lo(0.f), hi(1.f);
    const int a = axis();
    // The handle travels only over the track it does not cover: value 0.5 with size 0.2 gives 0.4,
    // so the anchors are 0.4 and 0.6.
    const float movement = value_ * (1.f - size_);
    if (reversed()) {
        lo[a] = 1.f - movement - size_;
        hi[a] = 1.f - movement;
    } else {
        lo[a] = movement;
        hi[a] = movement + size_;
    }
    h->setAnchors(lo, hi);
}

void Scrollbar::onInitializePotentialDrag(const PointerEvent&) {}

void Scrollbar::onBeginDrag(const PointerEvent& e) {
    grabOffset_ = glm::vec2(0.f);
    RectTransform* h = handleRect.get();
    if (!h || !isInteractable()) return;
    // After a press outside the handle the offset stays zero, so dragging centres the handle on
    // the pointer.
    if (h->containsScreenPoint(e.pressPosition)) grabOffset_ = h->screenToLocal(e.pressPosition) - h->rect().center();
}

void Scrollbar::onDrag(const PointerEvent& e) {
    RectTransform* h = handleRect.get();
    if (!h || !isInteractable() || !h->object().parent()) return;
    RectTransform* track = h->object().parent()->getComponent<RectTransform>();
    if (!track) return;
    const int a = axis();
    const glm::vec2 local = track->screenToLocal(e.position);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    const float trackLength = track->rect().size[a];
    const float remaining = trackLength * (1.f - size_);
    if (remaining <= 0) return;
    // The handle's lower corner, from the track's lower corner.
    const float corner = local[a] - grabOffset_[a] - track->rect().min[a] - size_ * trackLength * 0.5f;
    const float f = std::clamp(corner / remaining, 0.f, 1.f);
    setValue(reversed() ? 1.f - f : f);
}

}  // namespace rv
