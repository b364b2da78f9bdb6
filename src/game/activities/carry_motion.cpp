/*
 * Turns the look controller's last drag deltas into a level velocity for carried things, and finds
 * the camera that velocity is measured against.
 */
#include "game/activities/carry_motion.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/core/play_parts.h"
#include "game/player/first_person_controller.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace rv::game {
namespace {

glm::vec3 level(glm::vec3 v) {
    v.y = 0.f;
    const float n = glm::length(v);
    // Looking straight up or down leaves no level part; the zero vector then avoids dividing by a
    // length near zero.
    return n > 1e-6f ? v / n : glm::vec3(0.f);
}

}  // namespace

Object* mainCameraObject(Engine& engine) {
    if (Camera* cam = Camera::main(engine)) return &cam->object();
    if (auto c = findPlayParts(engine)) return c->object().parent();
    return nullptr;
}

glm::vec3 dragVelocity(const Transform& camera, float speed) {
    const float x = std::clamp(FirstPersonController::rotations.x, -1.f, 1.f);
    const float y = std::clamp(FirstPersonController::rotations.y, -1.f, 1.f);
    // At speed 2, rotations of (0.5, -3) clamp to (0.5, -1): 1 forward and 2 to the left.
    return (level(camera.forward()) * x + level(camera.right()) * y) * speed;
}

bool oneFingerDown(Engine& engine) {
    const Input* in = engine.find<Input>();
    if (!in) return false;
    if (in->touchCount() > 0) return in->touchCount() == 1;
    return in->mouseButton(0);
}

}  // namespace rv::game
