#pragma once
// Spins its object about the world's vertical axis at 100 degrees per second (pick-ups,
// pointers and other things that should catch the eye).
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace rv::game {

class Rotate : public ComponentT<Rotate> {
public:
    static constexpr float kDegreesPerSecond = 100.f;

    glm::vec3 angle{0.f};  // world Euler angles, degrees

    void start() override;
    void update() override;

    static void describe(TypeBuilder<Rotate>& b) { b.field("angle", &Rotate::angle); }
};

}  // namespace rv::game
