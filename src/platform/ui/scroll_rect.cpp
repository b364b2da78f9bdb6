/*
 * Scrolls by rewriting the content's anchored position. Content and view are both measured in the
 * viewport's local units, and calculateOffset tells how far a proposed move would uncover the
 * view; drag, wheel and glide add that correction to their target before setting it. update ties
 * the rest together in a fixed order: moves made on the scroll bars, the glide, the speed of a
 * running drag, and last the bars and listeners if anything differs from the stored previous
 * state.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/scene/engine.h"

namespace rv {

void ScrollRect::describe(TypeBuilder<ScrollRect>& b) {
    b.field("horizontalNormalizedPosition", std::function<FieldValue(const ScrollRect&)>([](const ScrollRect& s) {
                return FieldValue(s.horizontalNormalizedPosition());
            }));
    b.field("verticalNormalizedPosition", std::function<FieldValue(const ScrollRect&)>([](const ScrollRect& s) {
                return FieldValue(s.verticalNormalizedPosition());
            }));
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return object().getComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    RectTransform* v = viewRect();
    if (!v) return {};
    return {v->rect().min, v->rect().max()};
}

// Measured through the world corners, so a scaled content counts at the size it has in the
// viewport's space.
ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return {};
    Bounds b;
    bool first = true;
    for (const glm::vec3& w : c->worldCorners()) {
        const glm::vec2 l = v->screenToLocal(glm::vec2(w));
        b.min = first ? l : glm::min(b.min, l);
        b.max = first ? l : glm::max(b.max, l);
        first = false;
    }
    const Bounds view = viewBounds();
    const glm::vec2 excess = view.size() - b.size();
    const glm::vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // Widens a short content so that its pivot decides which side keeps its place. View
            // 100 wide, content at 0..40, pivot 0: the excess is 60, the centre 20 + 30 = 50 and
            // the result 0..100, left edge kept. With pivot 1 it is -60..40, right edge kept.
            const float center = (b.min[a] + b.max[a]) * 0.5f - excess[a] * (pivot[a] - 0.5f);
            b.min[a] = center - view.size()[a] * 0.5f;
            b.max[a] = center + view.size()[a] * 0.5f;
        }
    return b;
}

float ScrollRect::normalizedPosition(int a) const {
    const Bounds view = viewBounds(), cont = contentBounds();
    const float hidden = cont.size()[a] - view.size()[a];
    // With nothing hidden there is nothing to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return view.min[a] > cont.min[a] + 0.001f ? 1.f : 0.f;
    // View 0..100 and content -50..250: 200 units are hidden, 50 of them before the view, giving
    // 0.25.
    return (view.min[a] - cont.min[a]) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return normalizedPosition(0); }
float ScrollRect::verticalNormalizedPosition() const { return normalizedPosition(1); }

// The inverse of normalizedPosition: finds where the content's lower edge must lie and shifts by
// the difference. A shift within 0.01 is dropped and leaves the velocity alone; a real one ends
// the glide on that axis, which would otherwise carry the content off again.
void ScrollRect::setNormalizedPosition(float v, int a) {
    RectTransform* c = content.get();
    if (!c) return;
    const Bounds view = viewBounds(), cont = contentBounds();
    const float hidden = cont.size()[a] - view.size()[a];
    const float wantMin = view.min[a] - v * hidden;
    glm::vec2 p = c->anchoredPosition();
    const float d = wantMin - cont.min[a];
    if (std::abs(d) <= 0.01f) return;
    p[a] += d;
    c->setAnchoredPosition(p);
    velocity_[a] = 0;
}

// Returns the correction to add after moving the content by delta, zero on an axis that doesn't
// scroll. View 0..100, content 0..300, delta +20: the left edge would land at 20, so x is -20.
glm::vec2 ScrollRect::calculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = viewBounds(), cont = contentBounds();
    if (horizontal) {
        const float minOffset = view.min.x - (cont.min.x + delta.x);
        const float maxOffset = view.max.x - (cont.max.x + delta.x);
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        // Top first: a list shorter than its view sticks to the top.
        const float minOffset = view.min.y - (cont.min.y + delta.y);
        const float maxOffset = view.max.y - (cont.max.y + delta.y);
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::scrollToShow(const Rect& target) {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return;
    const Rect view = v->screenRect();
    const glm::vec2 local = v->rect().size;
    // Both sizes are divisors or factors in the pixel-to-unit conversion below, so an empty view
    // ends here.
    if (local.x <= 0 || local.y <= 0 || view.size.x <= 0 || view.size.y <= 0) return;
    glm::vec2 shift(0.f);  // screen pixels the content moves
    for (int a = 0; a < 2; ++a) {
        // The lower or left side is tested first, so it wins for a target that sticks out at both
        // ends.
        if (target.min[a] < view.min[a]) shift[a] = view.min[a] - target.min[a];
        else if (target.max()[a] > view.max()[a]) shift[a] = view.max()[a] - target.max()[a];
    }
    if (shift == glm::vec2(0.f)) return;
    stopMovement();
    // Converts pixels to local units: a view 200 units wide covering 400 pixels turns a shift of
    // -60 pixels into -30 units.
    setContentAnchoredPosition(c->anchoredPosition() + shift * local / view.size);
}

void ScrollRect::setContentAnchoredPosition(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const glm::vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->setAnchoredPosition(p);
}

// Halts a running glide here because onBeginDrag leaves the velocity as it is.
void ScrollRect::onInitializePotentialDrag(const PointerEvent&) { velocity_ = glm::vec2(0.f); }

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return;
    pointerStartLocal_ = v->screenToLocal(e.position);
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(const PointerEvent& e) {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!dragging_ || !v || !c) return;
    const glm::vec2 local = v->screenToLocal(e.position);
    // screenToLocal yields NaN for a viewport scaled to nothing; it must not reach the anchored
    // position.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    // Measured from the start of the drag rather than summed per event, so after pulling past an
    // edge the content stays put until the pointer has come back by the same distance.
    glm::vec2 p = contentStartPosition_ + (local - pointerStartLocal_);
    p += calculateOffset(p - c->anchoredPosition());
    setContentAnchoredPosition(p);
}

void ScrollRect::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::onScroll(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c) return;
    // Wheel away from the user shows what lies above: the content moves down.
    glm::vec2 d(e.scrollDelta.x, -e.scrollDelta.y);
    // In a view with one axis the stronger wheel direction drives it, so a sideways wheel can
    // scroll a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(d.x) > std::abs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(d.y) > std::abs(d.x)) d.x = d.y;
        d.y = 0;
    }
    glm::vec2 p = c->anchoredPosition() + d * scrollSensitivity;
    p += calculateOffset(p - c->anchoredPosition());
    setContentAnchoredPosition(p);
}

void ScrollRect::updateScrollbars(glm::vec2 offset) {
    const Bounds view = viewBounds(), cont = contentBounds();
    auto apply = [&](Scrollbar* bar, int a, float& written) {
        if (!bar) return;
        // The handle shrinks while the content is out of place: view 100, content 300 gives 0.33,
        // and 20 units of overshoot give 80 / 300 = 0.27.
        const float size = cont.size()[a] > 0 ? (view.size()[a] - std::abs(offset[a])) / cont.size()[a] : 1.f;
        bar->setSize(size);
        bar->setValueWithoutNotify(normalizedPosition(a));
        // Read back from the bar, which may have snapped the value to its steps; update would take
        // any difference from this for a move by the player.
        written = bar->value();
    };
    apply(horizontalScrollbar.get(), 0, writtenH_);
    apply(verticalScrollbar.get(), 1, writtenV_);
}

void ScrollRect::update() {
    RectTransform* c = content.get();
    if (!c) return;
    // A scroll bar moved by the player moves the content.
    if (Scrollbar* h = horizontalScrollbar.get(); h && writtenH_ >= 0 && h->value() != writtenH_)
        setNormalizedPosition(h->value(), 0);
    // A written value of -1 means the bar hasn't been filled yet, so its initial value doesn't
    // move the content.
    if (Scrollbar* v = verticalScrollbar.get(); v && writtenV_ >= 0 && v->value() != writtenV_)
        setNormalizedPosition(v->value(), 1);

    const float dt = engine().time().unscaledDeltaTime();
    const glm::vec2 offset = calculateOffset(glm::vec2(0.f));
    if (!dragging_ && (offset != glm::vec2(0.f) || velocity_ != glm::vec2(0.f))) {
        glm::vec2 p = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (inertia && dt > 0) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second however many frames it took.
                velocity_[a] *= std::pow(decelerationRate, dt);
                // Decay alone only approaches zero; this cutoff lets the glide end.
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                p[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) p += calculateOffset(p - c->anchoredPosition());
        setContentAnchoredPosition(p);
    }
    if (dragging_ && inertia && dt > 0) {
        // Must run before prevPosition_ is overwritten below. The blend smooths out jerky frames:
        // at 60 frames a second the weight is about 0.17, so a steady 600 units a second raises
        // the velocity from 0 to about 100 in the first frame.
        const glm::vec2 v = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (v - velocity_) * std::min(1.f, dt * 10.f);
    }
    const Bounds view = viewBounds(), cont = contentBounds();
    const glm::vec2 pos = c->anchoredPosition();
    // The first pass fills the bars without calling listeners. Later a resized view or content
    // counts as a change too.
    if (!havePrev_ || view != prevView_ || cont != prevContent_ || pos != prevPosition_) {
        updateScrollbars(offset);
        // pos was read before this call, so a move made by a listener shows up as a change in the
        // next update.
        if (havePrev_) onValueChanged_.invoke(*this);
        prevView_ = view;
        prevContent_ = cont;
        prevPosition_ = pos;
        havePrev_ = true;
    }
}

}  // namespace rv
