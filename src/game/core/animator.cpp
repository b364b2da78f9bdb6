/*
 * Moves its object in a repeating stroke around a rest pose. awake records that pose, and update
 * rebuilds position and rotation from it each frame, so errors do not add up. aim and aimTurn
 * shift the stroke until onDisable resets them.
 */
#include "game/core/animator.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/scene/engine.h"

namespace rv::game {

void Animator::awake() {
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
}

void Animator::onEnable() { phase_ = 0.f; }

void Animator::update() {
    // phase_ counts strokes: at 0.25, a is a quarter turn, so z stands at reach.z, y at -reach.y
    // and x at 0.
    phase_ += strokesPerSecond * engine().time().deltaTime();
    const float a = phase_ * 6.2831853f;
    // A push and pull along z with a small figure-of-eight across, starting from rest.
    const glm::vec3 offset{reach.x * std::sin(2.f * a) * 0.5f, -reach.y * std::fabs(std::sin(a)),
                           reach.z * std::sin(a)};
    transform().setLocalPosition(restPosition_ + aim + offset);
    const glm::quat tilt = glm::angleAxis(glm::radians(tiltDegrees * std::sin(a)), glm::vec3(1.f, 0.f, 0.f));
    // The order matters: tilt acts about the object's own x axis, aimTurn in the parent's space.
    transform().setLocalRotation(aimTurn * restRotation_ * tilt);
}

void Animator::onDisable() {
    transform().setLocalRotation(restRotation_);
    aim = glm::vec3(0.f);
    aimTurn = glm::quat(1.f, 0.f, 0.f, 0.f);
}

void Animator::describe(TypeBuilder<Animator>& b) {
    b.field("strokesPerSecond", &Animator::strokesPerSecond);
    b.field("tiltDegrees", &Animator::tiltDegrees);
    b.field("enabled",
            std::function<FieldValue(const Animator&)>([](const Animator& a) { return FieldValue(a.enabled()); }));
}

}  // namespace rv::game
