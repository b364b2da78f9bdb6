/*
 * Turns anchors, pivot, size delta and anchored position into a local rect and a Transform
 * position, and takes moves made on the Transform back into the anchored position. Setters store
 * their value and go through replace, which lays the rect out again with the last parent rect,
 * while a layout calls place with a new one. Each placement remembers the position it wrote and
 * the parent it had, and syncFromTransform compares against these to find outside moves. A canvas
 * root takes no part in this: its rect comes from placeAsCanvas alone.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/scene/object.h"

namespace rv {

// The anchored values go through the getter, so a move made on the Transform since the last layout
// is already included.
void RectTransform::describe(TypeBuilder<RectTransform>& b) {
    b.field("anchoredX", std::function<FieldValue(const RectTransform&)>(
                             [](const RectTransform& r) { return FieldValue(r.anchoredPosition().x); }));
    b.field("anchoredY", std::function<FieldValue(const RectTransform&)>(
                             [](const RectTransform& r) { return FieldValue(r.anchoredPosition().y); }));
    b.field("width", std::function<FieldValue(const RectTransform&)>(
                         [](const RectTransform& r) { return FieldValue(r.rect().width()); }));
    b.field("height", std::function<FieldValue(const RectTransform&)>(
                          [](const RectTransform& r) { return FieldValue(r.rect().height()); }));
}

// Const because plain reads need it too; the fields it changes are mutable. With (10, 0) written
// and (15, 0) found, the anchored x grows by 5.
void RectTransform::syncFromTransform() const {
    if (!hasWritten_ || isCanvasRoot_) return;
    const glm::vec3 lp = transform().localPosition();
    const glm::vec2 cur(lp.x, lp.y);
    if (cur == written_) return;
    if (object().parent() != writtenParent_) {
        // Re-parented keeping the world position: the anchor point is the new parent's, so
        // the anchored position is worked out again at the next layout.
        reanchor_ = true;
        return;
    }
    anchoredPosition_ += cur - written_;
    // Without this the same move would be added again at the next read.
    written_ = cur;
}

glm::vec2 RectTransform::anchoredPosition() const {
    syncFromTransform();
    return anchoredPosition_;
}

// Example on x: a parent from -100 to 100, anchors 0 and 1, pivot 0.5 and size delta -20 give an
// anchor point of 0, a width of 180 and a rect from -90 to 90. The sync has to come first, since
// the Transform is overwritten below.
void RectTransform::place(const Rect& parentRect) {
    syncFromTransform();
    parentRect_ = parentRect;
    hasParentRect_ = true;
    isCanvasRoot_ = false;
    const glm::vec2 aMin = parentRect.min + anchorMin_ * parentRect.size;
    const glm::vec2 aMax = parentRect.min + anchorMax_ * parentRect.size;
    const glm::vec2 anchorPoint = aMin + (aMax - aMin) * pivot_;
    Transform& t = transform();
    const glm::vec3 lp = t.localPosition();
    if (reanchor_) {
        // Solves pos = anchorPoint + anchoredPosition for the position the Transform has now, so
        // the object stays where it was put under the new parent.
        anchoredPosition_ = glm::vec2(lp.x, lp.y) - anchorPoint;
        reanchor_ = false;
    }
    const glm::vec2 size = aMax - aMin + sizeDelta_;
    rect_ = {-pivot_ * size, size};
    const glm::vec2 pos = anchorPoint + anchoredPosition_;
    // Depth is kept, and an unchanged position is not written again.
    if (lp.x != pos.x || lp.y != pos.y) t.setLocalPosition({pos.x, pos.y, lp.z});
    written_ = pos;
    hasWritten_ = true;
    writtenParent_ = object().parent();
}

void RectTransform::replace() {
    if (isCanvasRoot_) return;
    if (!hasParentRect_) {
        // New under a parent that is laid out already: place it now, not at the next layout.
        Object* p = object().parent();
        RectTransform* pr = p ? p->getComponent<RectTransform>() : nullptr;
        // With no laid-out parent the setter's value is just stored, and takes effect when place
        // is called.
        if (!pr || !(pr->hasParentRect_ || pr->isCanvasRoot_)) return;
        parentRect_ = pr->rect_;
        hasParentRect_ = true;
    }
    place(parentRect_);
}

void RectTransform::placeAsCanvas(glm::vec2 size) {
    // Stops syncFromTransform and replace from acting on this rect until a call of place clears
    // the flag.
    isCanvasRoot_ = true;
    anchorMin_ = anchorMax_ = pivot_ = glm::vec2(0.5f);
    sizeDelta_ = size;
    anchoredPosition_ = glm::vec2(0.f);
    rect_ = {-0.5f * size, size};
    hasWritten_ = false;
}

// Size delta and anchored position keep their values, so a new anchor moves or resizes the rect
// within its parent.
void RectTransform::setAnchorMin(glm::vec2 v) {
    syncFromTransform();
    anchorMin_ = v;
    replace();
}
void RectTransform::setAnchorMax(glm::vec2 v) {
    syncFromTransform();
    anchorMax_ = v;
    replace();
}
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    syncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    replace();
}
void RectTransform::setPivot(glm::vec2 v) {
    syncFromTransform();
    pivot_ = v;
    replace();
}
void RectTransform::setSizeDelta(glm::vec2 v) {
    syncFromTransform();
    sizeDelta_ = v;
    replace();
}
void RectTransform::setAnchoredPosition(glm::vec2 v) {
    // Under an unchanged parent, a pending Transform move is absorbed here and then replaced by v;
    // left to the sync in place, it would be added on top of v.
    syncFromTransform();
    anchoredPosition_ = v;
    reanchor_ = false;
    replace();
}

// Moves the lower-left corner and leaves the upper-right one. With pivot 0.5, size delta 100 and
// anchored position 0, going from -50 to -40 gives d = 10, size delta 90 and position 5: the
// corners are then at -40 and 50.
void RectTransform::setOffsetMin(glm::vec2 v) {
    const glm::vec2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += d * (glm::vec2(1.f) - pivot_);
    replace();
}

// The mirror case, with the lower-left corner fixed: the position shifts by the pivot's share of
// the growth.
void RectTransform::setOffsetMax(glm::vec2 v) {
    const glm::vec2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += d * pivot_;
    replace();
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    syncFromTransform();
    const float parentSize = hasParentRect_ ? parentRect_.size[axis] : 0.f;
    // The size formula solved for the delta: 150 wanted in a parent of 400 with anchors half the
    // parent apart gives 150 - 200 = -50.
    sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    replace();
}

void RectTransform::stretchToParent() {
    syncFromTransform();
    anchorMin_ = glm::vec2(0.f);
    anchorMax_ = glm::vec2(1.f);
    sizeDelta_ = anchoredPosition_ = glm::vec2(0.f);
    replace();
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    const Transform& t = transform();
    const glm::vec2 lo = rect_.min, hi = rect_.max();
    return {t.transformPoint({lo.x, lo.y, 0.f}), t.transformPoint({lo.x, hi.y, 0.f}),
            t.transformPoint({hi.x, hi.y, 0.f}), t.transformPoint({hi.x, lo.y, 0.f})};
}

// A rotated rect gets the upright box around its four corners, which is larger than the rect
// itself.
Rect RectTransform::screenRect() const {
    const auto c = worldCorners();
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo, hi - lo};
}

glm::vec2 RectTransform::screenToLocal(glm::vec2 p) const {
    const Transform& t = transform();
    const glm::vec3 l = t.inverseTransformPoint({p.x, p.y, t.position().z});
    return {l.x, l.y};
}

bool RectTransform::containsScreenPoint(glm::vec2 p) const {
    const glm::vec2 l = screenToLocal(p);
    if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;
    // A size delta can make the size negative: -20 with pivot 0.5 runs from 10 to -10. Sorting the
    // corners keeps such a rect hittable.
    return Rect::fromCorners(rect_.min, rect_.max()).contains(l);
}

}  // namespace rv
