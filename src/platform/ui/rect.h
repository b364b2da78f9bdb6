#pragma once
// An axis-aligned rectangle: the lower-left corner and the size.
#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace rv {

struct Rect {
    glm::vec2 min{0.f};
    glm::vec2 size{0.f};

    static Rect fromCorners(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Edges count as inside, so a rect is hit on its border too.
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    Rect intersect(const Rect& o) const {
        const glm::vec2 lo = glm::max(min, o.min);
        const glm::vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return {lo, hi - lo};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace rv
