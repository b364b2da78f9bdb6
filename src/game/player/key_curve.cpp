/*
 * Finds the pair of keys around the asked time and blends their values with slopes taken from
 * neighbouring keys.
 */
#include "game/player/key_curve.h"

namespace rv::game {

// Slope at key i, from the key before to the key after; an end key stands in for its missing
// neighbour. Keys (0,0), (1,2), (2,0) give slopes 2, 0 and -2.
float KeyCurve::tangent(size_t i) const {
    const size_t last = keys_.size() - 1;
    const glm::vec2 a = keys_[i == 0 ? 0 : i - 1];
    const glm::vec2 b = keys_[i == last ? last : i + 1];
    return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0.f;
}

float KeyCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (time <= keys_.front().x) return keys_.front().y;
    if (time >= keys_.back().x) return keys_.back().y;
    size_t i = 1;
    while (keys_[i].x < time) ++i;
    const glm::vec2 k0 = keys_[i - 1], k1 = keys_[i];
    const float span = k1.x - k0.x;
    if (span <= 0.f) return k1.y;
    const float t = (time - k0.x) / span, t2 = t * t, t3 = t2 * t;
    // Cubic Hermite between the two keys.
    return (2 * t3 - 3 * t2 + 1) * k0.y + (t3 - 2 * t2 + t) * span * tangent(i - 1) + (-2 * t3 + 3 * t2) * k1.y +
           (t3 - t2) * span * tangent(i);
}

}  // namespace rv::game
