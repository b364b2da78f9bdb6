#pragma once
// Carried things (a furniture copy, a bucket on the floor) slide with the look drag: the
// vertical part of the drag pushes them along the view's level forward direction, the
// horizontal part sideways.
#include <glm/fwd.hpp>

namespace rv {
class Engine;
class Object;
class Transform;
}  // namespace rv

namespace rv::game {

// The main camera's object: the render world's main camera, else the play controller's parent
// (the controller sits on the camera's first child).
Object* mainCameraObject(Engine& engine);

// Velocity from the last look deltas (each clamped to [-1, 1]) relative to the camera, times speed.
glm::vec3 dragVelocity(const Transform& camera, float speed);

// True while exactly one finger is on the screen; on the desktop a held left mouse button
// with no touches counts as that finger.
bool oneFingerDown(Engine& engine);

}  // namespace rv::game
