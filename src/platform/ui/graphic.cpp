/*
 * Finds a graphic's rect and tests whether a screen point falls in its press area, measured in the
 * rect's local units.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include <glm/common.hpp>

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace rv {

RectTransform* Graphic::rectTransform() const { return object().getComponent<RectTransform>(); }

Rect Graphic::hitRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect r = Rect::fromCorners(rt->rect().min, rt->rect().max());
    // Growth is per axis: a 20 by 80 rect with a 50 by 50 minimum becomes 50 by 80 about the same
    // centre.
    const glm::vec2 size = glm::max(r.size, minHitSize);
    return {r.center() - size * 0.5f, size};
}

bool Graphic::hitsScreenPoint(glm::vec2 p) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const glm::vec2 l = rt->screenToLocal(p);
    if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;
    return hitRect().contains(l);
}

}  // namespace rv
