#pragma once
// A smooth curve through (time, value) keys, for the head bob and the field-of-view kick.
// Between keys it is a cubic with tangents from the neighbouring keys, so a curve through the
// peaks of a wave comes out wave-like; before the first key and after the last it holds.
#include <initializer_list>
#include <vector>

#include <glm/vec2.hpp>

namespace rv::game {

class KeyCurve {
public:
    KeyCurve() = default;
    KeyCurve(std::initializer_list<glm::vec2> keys) : keys_(keys) {}

    float Evaluate(float time) const;
    const std::vector<glm::vec2>& keys() const { return keys_; }
    float lastTime() const { return keys_.empty() ? 0.f : keys_.back().x; }

private:
    float tangent(size_t i) const;
    std::vector<glm::vec2> keys_;  // in time order
};

}  // namespace rv::game
